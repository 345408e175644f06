// The recipes of the program's wave files, each made from the toolkit and, where a line is
// spoken, from a voice clip recorded at build time.
#pragma once

#include <string>

#include "dsp.h"

struct WaveRecipe {
    const char* fileName;
    // Builds the wave; `voices` is the directory of the spoken clips.
    Buffer (*make)(const std::string& voices);
};

extern const WaveRecipe WAVE_RECIPES[];
extern const int WAVE_RECIPE_COUNT;
