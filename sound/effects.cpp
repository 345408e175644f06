// The sound effects: every one stops what sounds, tries its wave file, and falls back to its voice
// notes when the wave cannot be played. The effects that hold the program play their wave to the
// end before returning, which paces the elevator ride, a floor's construction and the terrorist.
#include "sound/effects.h"

#include "platform/win16.h"
#include "res/data/theme_tune.h"

namespace {

constexpr int VOICE = 1;

// Steps one to three of every effect; true when the wave plays (or has played).
bool startWave(LPCSTR fileName, bool holds) {
    StopSound();
    sndPlaySound(nullptr, SND_ASYNC);
    return sndPlaySound(fileName, holds ? SND_NODEFAULT : SND_NODEFAULT | SND_ASYNC) != FALSE;
}

// The noise test: some fallbacks only queue their notes when the driver can make noise.
bool noiseTest() { return SetSoundNoise(S_PERIOD2048, 800) == 0; }

// One staccato accent at full volume, one note, and the start when the note was queued.
void singleNote(int tempo, int pitch, int value, int length) {
    SetVoiceAccent(VOICE, tempo, 255, S_STACCATO, pitch);
    if (SetVoiceNote(VOICE, value, length, 0) == 0) StartSound();
}

void clickNote() {
    SetVoiceAccent(VOICE, 240, 10, S_STACCATO, 10);
    if (SetVoiceNote(VOICE, 10, 128, 0) == 0) StartSound();
}

void themeTune() {
    if (!noiseTest()) return;
    SetVoiceAccent(VOICE, 140, 255, S_STACCATO, 55);
    SetVoiceQueueSize(VOICE, 1024);
    for (const TuneNote& note : THEME_TUNE) SetVoiceNote(VOICE, note.value, note.length, 0);
    StartSound();
}

void siren() {
    SetVoiceQueueSize(VOICE, 8192);
    SetVoiceAccent(VOICE, 255, 255, S_LEGATO, 70);
    for (int round = 0; round < 10; ++round) {
        for (int value = 33; value <= 72; ++value) SetVoiceNote(VOICE, value, 128, 0);
        for (int value = 73; value >= 34; --value) SetVoiceNote(VOICE, value, 128, 0);
    }
    StartSound();
}

void twelveClicks() {
    SetVoiceAccent(VOICE, 120, 255, S_STACCATO, 80);
    for (int i = 0; i < 12; ++i) clickNote();
    WaitSoundState(S_QUEUEEMPTY);
}

void terrorMotif() {
    if (!noiseTest()) return;
    SetVoiceAccent(VOICE, 140, 255, S_STACCATO, 55);
    static const TuneNote MOTIF[] = {{44, 12}, {40, 12}, {39, 12}, {37, 4}, {32, 4}};
    for (const TuneNote& note : MOTIF) SetVoiceNote(VOICE, note.value, note.length, 0);
    StartSound();
}

}  // namespace

void playTheme() {
    if (!startWave("theme.wav", false)) themeTune();
}

void playFireAlarm() {
    if (!startWave("onfire.wav", false)) siren();
}

void playStrike() { startWave("strike.wav", false); }

void playClick() {
    if (!startWave("click.wav", false)) clickNote();
}

void playStepClick() {
    if (!startWave("click.wav", false)) twelveClicks();
}

void playElevator() {
    if (!startWave("elevator.wav", true)) singleNote(120, 80, 55, 4);
    playStepClick();
}

void playTaxOffice() { startWave("irs.wav", false); }

void playGotcha() { startWave("gotcha.wav", true); }

void playDismissal() {
    if (!startWave("fired.wav", false) && noiseTest()) singleNote(180, 44, 44, 4);
}

void playBankruptcy() { startWave("bankrupt.wav", false); }

void playAudit() { startWave("audit.wav", false); }

void playSpray() {
    if (!startWave("spray.wav", false)) singleNote(240, 60, 60, 4);
}

void playHammer() { startWave("hammer1.wav", true); }

void playChhhk() { startWave("chhhk.wav", true); }

void playConstruction() {
    playHammer();
    playHammer();
    playChhhk();
    playHammer();
    playHammer();
    playChhhk();
    playChhhk();
}

void playTerrorist() {
    if (!startWave("terror.wav", true)) terrorMotif();
}

void playGunfire() { startWave("lowuzi.wav", true); }

void playExplosion() { startWave("explode.wav", true); }
