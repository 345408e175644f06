// Watching what SDL allocates while a piece of code runs, for the tests that a file's header
// cannot make the layer take more memory than the file needs. Header-only: this folder is no
// test program.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <functional>

namespace testsupport {

namespace sdlwatch {
inline size_t largest = 0;
inline SDL_malloc_func realMalloc;
inline SDL_calloc_func realCalloc;
inline SDL_realloc_func realRealloc;
inline SDL_free_func realFree;

inline void* watchedMalloc(size_t size) {
    largest = std::max(largest, size);
    return realMalloc(size);
}
inline void* watchedCalloc(size_t count, size_t size) {
    largest = std::max(largest, count * size);
    return realCalloc(count, size);
}
inline void* watchedRealloc(void* block, size_t size) {
    largest = std::max(largest, size);
    return realRealloc(block, size);
}
}  // namespace sdlwatch

// The largest block SDL was asked for while `run` ran. The watching functions hand every call on
// to SDL's own, so blocks may be freed on either side of the watch.
inline size_t largestSdlAllocationDuring(const std::function<void()>& run) {
    using namespace sdlwatch;
    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, realFree);
    largest = 0;
    run();
    SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
    return largest;
}

}  // namespace testsupport
