// The seam, held by the compiler: forced (-include) into every source of the game's libraries (res
// data, sim, sound, dialogs, view, files, shell and the program's entry), never into the layer or
// the tests. Game code reaches the host only through the layer: the tick count and the calendar,
// the layer's files, its settings and its start options. A direct call of the C library's clock,
// files, random numbers, environment or way out, a thread, std::filesystem, std::this_thread or
// anything of SDL is a compile error from here on ("attempt to use poisoned ...").
//
// A poisoned name is an error wherever it is spelled after this point, in a system header as much
// as in game code. So the standard headers that spell them (for their own declarations) come first,
// and their include guards keep them from being read again; a header that is read only for a
// forbidden service (<thread>, <filesystem>, <fstream>, SDL's) fails where the game includes it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cwchar>
#include <iosfwd>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

// The C library's and the system's files.
#pragma GCC poison fopen freopen fdopen tmpfile fclose fread fwrite fgets fputs fscanf fseek ftell
#pragma GCC poison FILE ifstream ofstream fstream unlink opendir readdir creat
// Its clocks (the layer's tick count and calendar stand for them).
#pragma GCC poison clock gettimeofday clock_gettime localtime gmtime mktime sleep usleep nanosleep
#pragma GCC poison steady_clock system_clock high_resolution_clock
// Its random numbers (the game has its own generator, so that a seed replays a game).
#pragma GCC poison rand srand random srandom drand48 rand_r random_device
// The environment and the way out (the layer's settings and start options; WinMain returns).
#pragma GCC poison getenv secure_getenv setenv putenv system exit _exit _Exit quick_exit atexit
// Threads and the host's file system: the game runs on one thread, over the layer's files.
#pragma GCC poison thread jthread this_thread pthread_create filesystem
// SDL: its include guards (every SDL header reads SDL_stdinc.h) and the calls most often reached for.
#pragma GCC poison SDL_h_ SDL_stdinc_h_ SDL_TTF_H_
#pragma GCC poison SDL_Init SDL_Quit SDL_GetTicks SDL_GetTicks64 SDL_GetPerformanceCounter SDL_Delay
#pragma GCC poison SDL_RWFromFile SDL_GetBasePath SDL_GetPrefPath SDL_getenv SDL_setenv SDL_CreateThread

// `time` is also the name of a field (a message's time, a window scene's time), so only its call
// is refused: time(...) and std::time(...) name something that does not exist.
#define time(...) time_is_the_layers__use_GetTickCount_or_calendarSeconds(__VA_ARGS__)
