// The wave generator: a build-time program that synthesises every wave file of the game into the
// directory beside the executable, with the spoken lines recorded into the voices directory by the
// speech synthesiser. Usage: wave_generator --out DIR --voices DIR
#include <cstdio>
#include <cstring>
#include <string>

#include "waves.h"

int main(int argc, char** argv) {
    std::string out, voices;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
        else if (!std::strcmp(argv[i], "--voices")) voices = argv[i + 1];
    }
    if (out.empty() || voices.empty()) {
        std::fprintf(stderr, "usage: wave_generator --out DIR --voices DIR\n");
        return 2;
    }
    double total = 0;
    for (int i = 0; i < WAVE_RECIPE_COUNT; ++i) {
        const WaveRecipe& r = WAVE_RECIPES[i];
        Buffer b = r.make(voices);
        if (b.empty() || !writeWave(out + "/" + r.fileName, b)) {
            std::fprintf(stderr, "wave_generator: cannot write %s/%s\n", out.c_str(), r.fileName);
            return 1;
        }
        total += (double)b.size() / RATE;
    }
    std::printf("waves: %d files, %.1f s of sound\n", WAVE_RECIPE_COUNT, total);
    return 0;
}
