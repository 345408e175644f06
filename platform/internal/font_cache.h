// Opened faces and their glyphs: a LOGFONT is mapped to a strike of the bitmap fonts of Windows 3.x
// metrics, or to a Liberation face for serif and large lettering; each glyph is rendered once and
// kept with its advance, so drawing and measuring text never render or shape it again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi.h"

typedef struct _TTF_Font TTF_Font;

// A run of ink along one row of a glyph: columns [x0, x1) of row `row`.
struct InkRun {
    int16_t row, x0, x1;
};

// One character of a face: its ink as runs along its rows, placed at (left, top) from the pen
// position and the top of the cell, and the pen's advance.
struct Glyph {
    bool ready = false;
    int advance = 0;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<InkRun> runs;  // row by row, left to right
};

struct FontFace {
    std::string name;            // the file and strike, for messages
    TTF_Font* font = nullptr;    // null when no file could be opened: text then draws nothing
    int height = 14, ascent = 11, descent = 3, avgWidth = 7, maxWidth = 14, internalLeading = 2;
    bool emboldened = false;     // bold asked of a face that has no bold: each glyph is overstruck
    int spaceAdvance = 4;

    FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    // The glyph of a code point; characters the face lacks are blanks of the space's width.
    // Inline for the common case, a Latin-1 glyph already rendered: text looks up every character.
    const Glyph& glyph(uint32_t codePoint) {
        if (codePoint < 256 && latin_[codePoint].ready) return latin_[codePoint];
        return glyphSlow(codePoint);
    }

private:
    const Glyph& glyphSlow(uint32_t codePoint);
    std::array<Glyph, 256> latin_;
    std::unordered_map<uint32_t, Glyph> others_;
    void render(uint32_t codePoint, Glyph& g);
};

FontFace* fontFaceFor(const LOGFONT& lf);

// Calls fn(codePoint) for each character of the first `count` bytes of `text`: UTF-8 when the
// bytes form UTF-8, Latin-1 otherwise.
template <typename Fn>
void forEachCodePoint(const char* text, int count, Fn fn) {
    const unsigned char* p = (const unsigned char*)text;
    // Plain ASCII, the common case, needs no decoding.
    int ascii = 0;
    while (ascii < count && p[ascii] < 0x80) ++ascii;
    if (ascii == count) {
        for (int i = 0; i < count; ++i) fn((uint32_t)p[i]);
        return;
    }
    bool utf8 = true;
    for (int i = 0; i < count && utf8;) {
        unsigned char c = p[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > count) utf8 = false;
        for (int k = 1; utf8 && k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) utf8 = false;
        i += len ? len : 1;
    }
    for (int i = 0; i < count;) {
        unsigned char c = p[i];
        if (!utf8 || c < 0x80) {
            fn((uint32_t)c);
            ++i;
            continue;
        }
        int len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        uint32_t cp = c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
        fn(cp);
        i += len;
    }
}

// The directories searched for font files, in order: the one chosen when the program was built,
// the system's font directories and a "fonts" directory beside the executable.
std::vector<std::string> defaultFontDirs();
// Replaces the search list (an empty list restores the default) and forgets every opened face.
void setFontDirs(const std::vector<std::string>& dirs);
// Closes every face and frees every glyph; faces are opened again when next asked for.
void closeAllFonts();
