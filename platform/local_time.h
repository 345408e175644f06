// The host's local date and time of a moment, as a player reads it on a list of files.
#pragma once

#include <cstdint>
#include <string>

// "2027-01-02 14:03" for a moment in nanoseconds since 1970, in the host's time zone; "" for a
// moment before 1970.
std::string localDateTimeText(int64_t nanosecondsSince1970);
