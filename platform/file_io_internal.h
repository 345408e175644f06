// Path helpers shared by the file services and the directory listing of the layer.
#pragma once

#include <string>

// The absolute, lexically cleaned path of `name` taken against the current directory; false for
// an empty name or when the current directory cannot be read.
bool resolveFilePath(const char* name, std::string& out);
// The current directory, "" when it cannot be read.
std::string currentDirectoryPath();
// Removes ".", empty parts and each ".." with the part before it from an absolute path.
std::string normalizePath(const std::string& path);
