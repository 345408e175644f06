// Character-set services for file names: names are UTF-8 here, so the OEM and ANSI sets are one
// and the stepping routines move by whole UTF-8 characters.
#include <cstring>

#include "platform/file_io.h"

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

void OemToAnsi(LPCSTR oem, LPSTR ansi) {
    if (!oem || !ansi || oem == ansi) return;
    std::memmove(ansi, oem, std::strlen(oem) + 1);
}

void AnsiToOem(LPCSTR ansi, LPSTR oem) { OemToAnsi(ansi, oem); }

// A lead byte followed by its continuation bytes is one character; a stray continuation byte
// counts as a character of its own, so the walk always moves.
LPSTR AnsiNext(LPCSTR current) {
    if (!current || !*current) return (LPSTR)current;
    const unsigned char* p = (const unsigned char*)current + 1;
    if (*current & 0x80) {
        while (*p && isContinuation(*p)) ++p;
    }
    return (LPSTR)p;
}

LPSTR AnsiPrev(LPCSTR start, LPCSTR current) {
    if (!start || !current || current <= start) return (LPSTR)start;
    const unsigned char* p = (const unsigned char*)current - 1;
    while (p > (const unsigned char*)start && isContinuation(*p)) --p;
    return (LPSTR)p;
}
