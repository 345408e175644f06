// The directory of the running executable, as SDL finds it; the one call of the layer's core that
// needs SDL outside drawing and decoding, so it sits with them in the media sources.
#include <SDL.h>

#include "platform/paths.h"

std::string executableDirectory() {
    static const std::string directory = [] {
        char* base = SDL_GetBasePath();
        std::string path = base ? base : "./";
        SDL_free(base);
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        return path;
    }();
    return directory;
}
