// The voice-note sound driver: a queue of notes and accents played on one square-wave voice, like
// the speaker of an old PC, plus a noise generator. Calls return 0 on success or one of the
// negative S_SER* codes; every call but OpenSound fails with S_SERDVNA while the driver is closed.
#pragma once

#include "platform/types.h"

// Error codes.
#define S_SERDVNA (-1)  // device not available (driver not open, or already open for OpenSound)
#define S_SEROFM (-2)   // out of memory: queue size refused
#define S_SERMACT (-3)  // music active: the queue cannot be resized while it plays
#define S_SERQFUL (-4)  // queue full
#define S_SERBDNT (-5)  // bad note value
#define S_SERDLN (-6)   // bad note length
#define S_SERDCC (-7)   // bad dot count
#define S_SERDTP (-8)   // bad tempo
#define S_SERDVL (-9)   // bad volume
#define S_SERDMD (-10)  // bad mode
#define S_SERDPT (-12)  // bad pitch
#define S_SERDDR (-14)  // bad duration
#define S_SERDSR (-15)  // bad noise source
#define S_SERDST (-16)  // bad state
#define S_SERBVN (-17)  // bad voice number (there is only voice 1)

// Accent modes: legato sounds a note for its whole length, normal for seven eighths, staccato for
// half, with silence for the rest.
#define S_NORMAL 0
#define S_LEGATO 1
#define S_STACCATO 2

// Noise sources: periodic noise clocked at 1/512, 1/1024, 1/2048 of the noise clock or at the
// voice's pitch, and white noise at the same rates.
#define S_PERIOD512 0
#define S_PERIOD1024 1
#define S_PERIOD2048 2
#define S_PERIODVOICE 3
#define S_WHITE512 4
#define S_WHITE1024 5
#define S_WHITE2048 6
#define S_WHITEVOICE 7

// WaitSoundState: the queue has played to its end.
#define S_QUEUEEMPTY 0

// Opens the driver; returns the number of voices (1), or S_SERDVNA when it is open already.
int OpenSound();
// Stops all sound, empties the queue and closes the driver.
void CloseSound();
// Sets the room of the voice's queue in bytes (each note or accent takes 6; the default is 192).
// What is queued stays: a size too small for it, or above 65536, fails with S_SEROFM. Resizing
// while the queue plays fails with S_SERMACT.
int SetVoiceQueueSize(int voice, int bytes);
// Queues a note: value 1 to 84 in semitones (0 is a rest), length 1 to 256 (4 a quarter note),
// dots 0 to 2. Fails with S_SERQFUL when the queue has no room.
int SetVoiceNote(int voice, int value, int length, int dots);
// Queues an accent for the notes that follow: tempo 32 to 255 quarter notes a minute, volume 0 to
// 255, mode S_NORMAL/S_LEGATO/S_STACCATO, pitch 0 to 83 added to every note value (modulo 84).
int SetVoiceAccent(int voice, int tempo, int volume, int mode, int pitch);
// Sounds noise from `source` for `duration` milliseconds (1 to 5000), starting at once.
int SetSoundNoise(int source, int duration);
// Starts playing the queue; notes queued later play on after it.
int StartSound();
// Silences the voice and the noise and empties the queue.
int StopSound();
// Waits, presenting first and without spinning, until the queue has played to its end. Returns at
// once when the queue is empty or has not been started.
int WaitSoundState(int state);
