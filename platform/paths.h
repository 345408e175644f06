// Where the program finds its installed data and where the player's files go: the wave files are
// looked up in the install's data directory, beside the executable, then in $QUBERON_DATA_DIR
// (only ever read from); saves and the hall of fame may be moved to $XDG_DATA_HOME/quberon.
#pragma once

#include <string>
#include <vector>

// The directories that may hold the wave files, in the order they are tried.
std::vector<std::string> waveDirectoryCandidates();
// The first of `candidates` that holds at least one ".wav" file; "" when none does.
std::string firstDirectoryWithWaves(const std::vector<std::string>& candidates);
// The directory of the running executable, without a trailing '/'.
std::string executableDirectory();

// Whether files can be made in the current directory.
bool currentDirectoryWritable();
// Makes the user's data directory (platform/user_dirs.h: $XDG_DATA_HOME/quberon on the real
// backend) and changes the current directory to it. Says on stderr why, in one line, and leaves
// the current directory alone when it cannot. Needs a backend.
bool enterDataHome();
