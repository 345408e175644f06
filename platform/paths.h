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
// $XDG_DATA_HOME/quberon, or ~/.local/share/quberon when XDG_DATA_HOME is unset, empty or not
// absolute; "" when neither it nor $HOME is usable.
std::string dataHomeDirectory();
// Makes the data home (mode 0700 for what it creates) and changes the current directory to it.
// Says on stderr why, in one line, and leaves the current directory alone when it cannot.
bool enterDataHome();
