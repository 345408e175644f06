// MMSYSTEM's wave playback: sndPlaySound plays a wave file by name, waiting for its end or in the
// background, and stops the playing wave when called without a name. One wave plays at a time.
#pragma once

#include "platform/types.h"

#define SND_SYNC 0x0000       // play to the end before returning
#define SND_ASYNC 0x0001      // start the wave and return at once
#define SND_NODEFAULT 0x0002  // no default sound when the file cannot be played

// Plays the wave file `soundName`: a bare name is looked up beside the executable, a name with a
// '/' is taken as a path. Any wave already playing is cut off at once. Returns FALSE (and plays
// nothing) when the file is missing, cannot be read or is not a whole, decodable wave. With a null
// name, stops the playing wave and returns TRUE. Without SND_ASYNC, presents what has been drawn
// and holds the program for the wave's length. There is no system default sound here, so
// SND_NODEFAULT changes nothing but is accepted.
BOOL sndPlaySound(LPCSTR soundName, UINT flags);

// Mutes or unmutes the program's output: waves and notes go on playing (and end when they would),
// but nothing is heard. The setting survives the stopping and starting of sounds.
void setSoundMuted(bool muted);
bool soundMuted();
