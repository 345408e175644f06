// The theme tune of the voice-note fallback: a jaunty march in G, 43 notes. The wave generator
// plays the same melody in the theme's wave, so both sound like one tune.
#pragma once

struct TuneNote {
    int value;   // voice-note value (semitones; 1 is the lowest C)
    int length;  // 4 a quarter note, 8 an eighth, 16 a sixteenth, 3 a long closing note
};

inline constexpr TuneNote THEME_TUNE[] = {
    {44, 8},  {49, 8},  {51, 8},  {53, 8},  {56, 4},  {53, 8},  {56, 8},  {60, 4},  {56, 4},
    {58, 16}, {60, 16}, {61, 8},  {60, 8},  {58, 8},  {56, 4},  {53, 4},  {51, 3},
    {49, 8},  {51, 8},  {53, 8},  {56, 8},  {60, 4},  {63, 8},  {61, 8},  {60, 4},  {58, 4},
    {60, 16}, {61, 16}, {63, 8},  {65, 8},  {67, 8},  {68, 4},  {65, 8},  {63, 8},  {60, 8},
    {56, 8},  {53, 8},  {56, 8},  {60, 4},  {51, 4},  {56, 4},  {44, 4},  {56, 3},
};
inline constexpr int THEME_TUNE_NOTES = sizeof(THEME_TUNE) / sizeof(THEME_TUNE[0]);
static_assert(THEME_TUNE_NOTES == 43);
