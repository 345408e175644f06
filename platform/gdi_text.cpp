// Fonts and text: LOGFONT faces mapped to the Liberation fonts, rendered by SDL_ttf without
// antialiasing into palette indices; TextOut, extents, metrics and DrawText.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <strings.h>
#include <tuple>

#include "platform/internal/gdi_state.h"
#include "quberon_config.h"

#ifndef QUBERON_FONT_DIR
// Turns font requests and strings into palette-indexed pixels on a drawing target. A font object's
// LOGFONT goes through fontFaceFor to a FontFace kept in a cache by file, size and style, and the
// object then remembers that pointer without owning it. Strings pass through toUtf8 and go on to
// extentOf for their width or to renderedText for their ink, and both keep results per face and
// string. TextOut and DrawText work out logical positions and meet in textAt, which adds the
// target's offset, fills the background and draws the glyphs. Faces live until closeAllFonts
// deletes them.
#define QUBERON_FONT_DIR "/usr/share/fonts/truetype/liberation2"
#endif

// Metrics are in pixels and are filled by openFace, from the font or as estimates from the size,
// so layout code can use them even when font is null. The descent is kept as a positive distance
// below the baseline.
struct FontFace {
    TTF_Font* font = nullptr;  // null when the font file is missing: text then draws nothing
    int ptsize = 12;
    int height = 14, ascent = 11, descent = 3, avgWidth = 7, maxWidth = 14;
    bool bold = false;
};

namespace {

enum class Family { SANS, SERIF, MONO };

// Explicit face names win over the pitch and family bits, and names compare without regard to
// case. A name that is not listed gives SANS whatever the bits say.
Family familyOf(const LOGFONT& lf) {
    const char* f = lf.lfFaceName;
    auto is = [&](const char* n) { return strcasecmp(f, n) == 0; };
    if (is("MS Serif") || is("Times New Roman") || is("Tms Rmn") || is("Times") ||
        is("Roman") || is("Serif"))
        return Family::SERIF;
    if (is("Courier") || is("Courier New") || is("Fixedsys") || is("Terminal") || is("Mono"))
        return Family::MONO;
    // The bits decide only for an empty name: the high nibble holds the family and the low two
    // bits the pitch.
    if (f[0] == 0) {
        if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) return Family::SERIF;
        if ((lf.lfPitchAndFamily & 0xF0) == FF_MODERN || (lf.lfPitchAndFamily & 3) == FIXED_PITCH)
            return Family::MONO;
    }
    return Family::SANS;
}

// For example MONO with bold set and italic clear gives "LiberationMono-Bold.ttf" in the font
// directory.
std::string fontFile(Family family, bool bold, bool italic) {
    std::string base = family == Family::SERIF ? "LiberationSerif"
                       : family == Family::MONO ? "LiberationMono"
                                                : "LiberationSans";
    // The combination is tested first, since either flag alone would pick a single style.
    std::string style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    return std::string(QUBERON_FONT_DIR) + "/" + base + "-" + style + ".ttf";
}

// Tries to start SDL_ttf once and remembers the outcome, so a failed start is not repeated for
// each face. A library that is already running is used as it is.
bool ttfReady() {
    static bool tried = false, ok = false;
    if (!tried) {
        tried = true;
        ok = TTF_WasInit() || TTF_Init() == 0;
    }
    return ok;
}

// Owner of the FontFace objects. The pointers are raw, so entries have to be deleted before they
// are dropped, as closeAllFonts does.
std::map<std::tuple<std::string, int, int>, FontFace*>& faceCache() {
    static std::map<std::tuple<std::string, int, int>, FontFace*> cache;
    return cache;
}

// Finds or creates the face and does not return null. A file that cannot be opened still gets a
// cached face, with font null and estimated metrics, so the open is not tried again for that key.
FontFace* openFace(const std::string& file, int ptsize, int style) {
    auto key = std::make_tuple(file, ptsize, style);
    auto& cache = faceCache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    FontFace* f = new FontFace;
    f->ptsize = ptsize;
    if (ttfReady()) f->font = TTF_OpenFont(file.c_str(), ptsize);
    // Keyed by file alone: fontFaceFor tries many sizes of one file, and a missing file should
    // give one message and not one for each size.
    static std::set<std::string> reported;
    if (f->font == nullptr && reported.insert(file).second)
        std::fprintf(stderr, "quberon: cannot open the font %s (%s); its text is not drawn\n", file.c_str(),
                     SDL_GetError());
    if (f->font != nullptr) {
        TTF_SetFontStyle(f->font, style);
        // Normal hinting keeps the small digits round; the monochrome hinter notches the sides of
        // "0" at dialog sizes so that it reads as "{}".
        TTF_SetFontHinting(f->font, TTF_HINTING_NORMAL);
        f->height = TTF_FontHeight(f->font);
        f->ascent = TTF_FontAscent(f->font);
        // SDL_ttf reports the descent as a negative offset from the baseline, so the sign is
        // turned.
        f->descent = -TTF_FontDescent(f->font);
        int w = 0, h = 0;
        TTF_SizeUTF8(f->font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", &w, &h);
        // The sample holds 52 letters, so this is their mean width. The floor of 1 keeps the width
        // from becoming zero at tiny sizes.
        f->avgWidth = std::max(1, w / 52);
        TTF_SizeUTF8(f->font, "W", &w, &h);
        f->maxWidth = std::max(1, w);
    } else {
        // Estimates for a face without a font. A size of 16 gives height 18, ascent 14, descent 4,
        // average width 8 and maximum width 16.
        f->height = std::max(1, ptsize * 9 / 8);
        f->ascent = ptsize * 7 / 8;
        f->descent = f->height - f->ascent;
        f->avgWidth = std::max(1, ptsize / 2);
        f->maxWidth = ptsize;
    }
    cache[key] = f;
    return f;
}

// The system font's cell is 16 pixels high, as on a VGA display.
const int DEFAULT_CELL = 16;

// Texts of the program are UTF-8; bytes that do not form UTF-8 are read as Latin-1.
std::string toUtf8(const char* text, int count) {
    // The decision covers the whole string: a single malformed sequence makes every byte be read
    // as Latin-1, including sequences that were well formed.
    std::string s(text, count);
    const unsigned char* p = (const unsigned char*)s.data();
    size_t n = s.size();
    bool valid = true;
    for (size_t i = 0; i < n && valid;) {
        unsigned char c = p[i];
        // The lead byte gives the length of the sequence: 0xC3 >> 5 is 6, so two bytes. A
        // continuation byte in the lead position matches no case and gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the text is invalid. This test must come before the
        // loop below, which reads up to p[i + len - 1].
        if (len == 0 || i + len > n) valid = false;
        for (int k = 1; valid && k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) valid = false;
        i += len ? len : 1;
    }
    if (valid) return s;
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = p[i];
        if (c < 0x80) out += (char)c;
        else {
            // Code points 0x80 to 0xFF need two bytes: 0xE9 becomes 0xC3 0xA9.
            out += (char)(0xC0 | (c >> 6));
            out += (char)(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Turns a caller's count into a length that stays within the string: null gives 0, a negative
// count means up to the terminator, and a count beyond the terminator is cut there.
int textCount(const char* text, int count) {
    if (text == nullptr) return 0;
    if (count < 0) return (int)strlen(text);
    return (int)strnlen(text, (size_t)count);
}

// A zero handle, or one that names no font object, falls back to the system font. The result is
// null only when the system font has no object either.
FontFace* faceOfHandle(HFONT font) {
    if (font == 0) font = GetStockObject(SYSTEM_FONT);
    GdiObject* o = gdiObject(font, GdiKind::FONT);
    if (o == nullptr) o = gdiObject(GetStockObject(SYSTEM_FONT), GdiKind::FONT);
    if (o == nullptr) return nullptr;
    // The face is looked up on first use and kept in the object, so the size search in fontFaceFor
    // runs once for each font object.
    if (o->face == nullptr) o->face = fontFaceFor(o->logfont);
    return o->face;
}

// Empty text has no width but still the full line height, which callers use for blank lines.
SIZE extentOf(FontFace* f, const char* text, int count) {
    SIZE s{0, f ? f->height : 0};
    if (f == nullptr || count <= 0) return s;
    std::string u = toUtf8(text, count);
    if (f->font == nullptr) {
        // Without a font the width is the average width times the number of UTF-8 bytes.
        s.cx = f->avgWidth * (int)u.size();
        return s;
    }
    static std::map<std::pair<FontFace*, std::string>, int> widths;
    auto key = std::make_pair(f, u);
    auto it = widths.find(key);
    if (it == widths.end()) {
        // The map is emptied as a whole at 4096 entries to bound its memory. This happens before
        // the insertion, so the iterator taken afterwards stays valid.
        if (widths.size() >= 4096) widths.clear();
        int w = 0, h = 0;
        TTF_SizeUTF8(f->font, u.c_str(), &w, &h);
        it = widths.emplace(key, w).first;
    }
    s.cx = it->second;
    return s;
}

// A rendered line of text: one byte a pixel, non-zero where the glyphs have ink.
struct TextMask {
    // The pitch equals the width here, as renderedText packs the rows. A width of 0 means that
    // there is nothing to draw.
    int width = 0, height = 0, pitch = 0;
    std::vector<uint8_t> ink;
};

// Texts are drawn again and again (labels, the date strip, menus), so rendered lines are kept.
const TextMask* renderedText(FontFace* f, const std::string& u) {
    static std::map<std::pair<FontFace*, std::string>, TextMask> cache;
    auto key = std::make_pair(f, u);
    auto it = cache.find(key);
    if (it != cache.end()) return &it->second;
    // Clearing destroys masks handed out earlier, so a returned pointer may be used only until the
    // next call.
    if (cache.size() >= 1024) cache.clear();
    TextMask m;
    SDL_Color white{255, 255, 255, 255};
    // When rendering fails the mask stays empty and is cached as such, so the same text is not
    // tried again.
    if (SDL_Surface* g = TTF_RenderUTF8_Solid(f->font, u.c_str(), white)) {
        SDL_LockSurface(g);
        m.width = g->w;
        m.height = g->h;
        m.pitch = g->w;
        m.ink.resize((size_t)g->w * g->h);
        // Copied row by row because the surface's pitch may be larger than its width.
        for (int y = 0; y < g->h; ++y)
            memcpy(m.ink.data() + (size_t)y * g->w, (const uint8_t*)g->pixels + (size_t)y * g->pitch, g->w);
        SDL_UnlockSurface(g);
        SDL_FreeSurface(g);
    }
    return &cache.emplace(key, std::move(m)).first->second;
}

// Draws glyph pixels in `index` with their cell's top-left at (x, y) in surface pixels.
void renderText(const DrawTarget& t, FontFace* f, int x, int y, const char* text, int count,
                uint8_t index) {
    if (f == nullptr || f->font == nullptr || count <= 0) return;
    const TextMask* g = renderedText(f, toUtf8(text, count));
    if (g->width == 0) return;
    // The clip region supplies bands of rows with the spans visible in them, and pixels outside
    // those spans are left alone.
    t.clip->forEachBand(y, y + g->height, [&](int y0, int y1, const std::vector<Span>& spans) {
        for (int py = y0; py < y1; ++py) {
            const uint8_t* src = g->ink.data() + (size_t)(py - y) * g->pitch;
            uint8_t* row = t.surface->row(py);
            for (const Span& s : spans) {
                // Cuts the span to the text's columns. When they do not meet, a is not below b and
                // the loop below does nothing.
                int a = std::max(s.x0, x), b = std::min(s.x1, x + g->width);
                for (int px = a; px < b; ++px)
                    if (src[px - x]) row[px] = index;
            }
        }
    });
    // Marks the whole text cell, not just the part that the clip let through.
    if (t.top) markSurfaceDirtyRect(t.top, x, y, x + g->width, y + g->height);
}

// Text with its cell's top-left at logical (x, y), background per the context's mode.
void textAt(DeviceContext* dc, const DrawTarget& t, int x, int y, const char* text, int count,
            FontFace* f) {
    SIZE size = extentOf(f, text, count);
    // The fill covers the full cell, including spaces, and has to come before the glyphs, which it
    // would otherwise cover.
    if (dc->bkMode == OPAQUE)
        fillRectIndex(t, x + t.ox, y + t.oy, x + t.ox + size.cx, y + t.oy + size.cy,
                      nearestPaletteIndex(dc->bkColor));
    renderText(t, f, x + t.ox, y + t.oy, text, count, nearestPaletteIndex(dc->textColor));
}

void underline(DeviceContext* dc, const DrawTarget& t, int x, int y, int width, FontFace* f) {
    // With y at the top of the cell and an ascent of 11, the line lies in row y + 12.
    int uy = y + f->ascent + 1;
    fillRectIndex(t, x + t.ox, uy + t.oy, x + t.ox + width, uy + t.oy + 1,
                  nearestPaletteIndex(dc->textColor));
}

// One line of DrawText after prefix processing: the shown text and the underlined character.
struct PrefixedLine {
    std::string text;
    // Byte index into text, or -1 when nothing is underlined.
    int underlineAt = -1;
};

// "&File" gives "File" with index 0, and "A && B" gives "A & B" with no underline. With several
// marked characters the last one wins, and a lone '&' at the very end is kept as text.
PrefixedLine stripPrefix(const std::string& s, bool prefix) {
    PrefixedLine out;
    if (!prefix) {
        out.text = s;
        return out;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) {
            // Taken before the character is appended, so the size is the index the character is
            // about to get.
            if (s[i + 1] != '&') out.underlineAt = (int)out.text.size();
            ++i;
        }
        out.text += s[i];
    }
    return out;
}

// Tabs are expanded first, then the text is cut at line breaks, then wrapped if asked. The
// returned lines still hold their '&' marks, so callers must run stripPrefix before measuring or
// drawing.
std::vector<std::string> splitLines(FontFace* f, const std::string& text, UINT format, int width) {
    std::vector<std::string> lines;
    std::string t = text;
    if (format & DT_EXPANDTABS) {
        std::string e;
        // Adds one to eight spaces: after "ab" the tab becomes six.
        for (char c : t) e += c == '\t' ? std::string(8 - (e.size() % 8), ' ') : std::string(1, c);
        t = e;
    }
    if (format & DT_SINGLELINE) {
        std::string s;
        // Line breaks are dropped, not replaced, so the parts on either side join without a space.
        for (char c : t) if (c != '\r' && c != '\n') s += c;
        lines.push_back(s);
        return lines;
    }
    size_t start = 0;
    // The test includes t.size() so that empty text gives one empty line and text ending in a
    // newline gives an empty last line.
    while (start <= t.size()) {
        size_t nl = t.find('\n', start);
        std::string para = t.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Removes the '\r' of a "\r\n" pair; the '\n' was already left out by the cut.
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (!(format & DT_WORDBREAK)) {
            lines.push_back(para);
        } else {
            // Greedy word wrap on spaces; a word wider than the line stands alone.
            std::string line;
            size_t i = 0;
            if (para.empty()) lines.push_back("");
            while (i < para.size()) {
                size_t j = para.find(' ', i);
                std::string word = para.substr(i, j == std::string::npos ? std::string::npos : j - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // Measured without its '&' marks, since they take no room when drawn.
                PrefixedLine pc = stripPrefix(candidate, !(format & DT_NOPREFIX));
                // The test for an empty line lets an overlong word through; without it an empty
                // line would be added before that word.
                if (!line.empty() && extentOf(f, pc.text.c_str(), (int)pc.text.size()).cx > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (j == std::string::npos) break;
                i = j + 1;
            }
            if (!line.empty()) lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

FontFace* fontFaceFor(const LOGFONT& lf) {
    bool bold = lf.lfWeight >= FW_SEMIBOLD || (lf.lfWeight == 0 && strcasecmp(lf.lfFaceName, "System") == 0);
    // "System" is bold at any weight, even when the request names a lighter one.
    if (strcasecmp(lf.lfFaceName, "System") == 0) bold = true;
    bool italic = lf.lfItalic != 0;
    Family family = familyOf(lf);
    std::string file = fontFile(family, bold, italic);
    int style = (lf.lfUnderline ? TTF_STYLE_UNDERLINE : 0) | (lf.lfStrikeOut ? TTF_STYLE_STRIKETHROUGH : 0);
    int h = lf.lfHeight;
    // A negative height asks for a character size and not a cell height: -13 opens the face at
    // size 13, with no search.
    if (h < 0) return openFace(file, std::clamp(-h, 1, 200), style);
    int cell = h == 0 ? DEFAULT_CELL : std::min(h, 240);
    // The largest size whose cell fits the asked height.
    int best = 1;
    // Relies on heights not shrinking as the size grows, so the first size that is too tall ends
    // the search. With the estimated metrics and a cell of 16, size 15 gives height 16 and size 16
    // gives 18, so 15 is chosen. Sizes tried stay in the cache.
    for (int pt = 1; pt <= cell; ++pt) {
        FontFace* f = openFace(file, pt, style);
        if (f->height <= cell) best = pt;
        else break;
    }
    return openFace(file, best, style);
}

// Each FontFace pointer obtained before this call is invalid after it.
void closeAllFonts() {
    for (auto& [key, f] : faceCache()) {
        if (f->font) TTF_CloseFont(f->font);
        delete f;
    }
    faceCache().clear();
}

// Only stores a copy of the request; the face is resolved when the font is first used. The object
// table owns the new object.
HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (lf == nullptr) return 0;
    auto o = std::make_unique<GdiObject>();
    o->kind = GdiKind::FONT;
    o->logfont = *lf;
    // Guarantees a terminator, because the name is later compared as a C string.
    o->logfont.lfFaceName[LF_FACESIZE - 1] = 0;
    HANDLE h = allocateObjectHandle();
    gdi().objects[h] = std::move(o);
    return h;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT lf{};
    lf.lfHeight = (int16_t)height;
    lf.lfWidth = (int16_t)width;
    lf.lfEscapement = (int16_t)escapement;
    lf.lfOrientation = (int16_t)orientation;
    lf.lfWeight = (int16_t)weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // A small integer passed in place of a pointer must not be read as a string. The name then
    // stays empty and the pitch and family bits choose the face. The zeroed structure keeps a name
    // cut at LF_FACESIZE - 1 terminated.
    if (face != nullptr && !IS_INTRESOURCE(face)) strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (dc == nullptr || !drawTarget(dc, &t)) return FALSE;
    count = textCount(text, count);
    FontFace* f = faceOfHandle(dc->font);
    if (f == nullptr) return FALSE;
    SIZE size = extentOf(f, text, count);
    // TA_CENTER contains the bit of TA_RIGHT, so both bits are taken together and compared as a
    // value.
    UINT h = dc->textAlign & 6;
    if (h == TA_RIGHT) x -= size.cx;
    else if (h == TA_CENTER) x -= size.cx / 2;
    // TA_BASELINE contains the bit of TA_BOTTOM and must be tested first, with all its bits. An
    // ascent of 11 and y = 50 put the top of the cell at 39.
    if ((dc->textAlign & TA_BASELINE) == TA_BASELINE) y -= f->ascent;
    else if (dc->textAlign & TA_BOTTOM) y -= size.cy;
    textAt(dc, t, x, y, text, count, f);
    return TRUE;
}

// Width in the low word and height in the high word: 40 by 16 gives 0x00100028. Failure gives 0.
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    SIZE s{0, 0};
    if (!GetTextExtentPoint(hdc, text, count, &s)) return 0;
    return (DWORD)MAKELONG(s.cx, s.cy);
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr || size == nullptr) return FALSE;
    *size = extentOf(faceOfHandle(dc->font), text, textCount(text, count));
    return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr || tm == nullptr) return FALSE;
    FontFace* f = faceOfHandle(dc->font);
    // May be null although f is not, because faceOfHandle falls back to the system font; the
    // weight below then becomes FW_NORMAL.
    GdiObject* o = gdiObject(dc->font, GdiKind::FONT);
    if (f == nullptr) return FALSE;
    *tm = TEXTMETRIC{};
    tm->tmHeight = (int16_t)f->height;
    tm->tmAscent = (int16_t)f->ascent;
    tm->tmDescent = (int16_t)f->descent;
    // The part of the cell above the nominal size: height 14 at size 12 gives 2.
    tm->tmInternalLeading = (int16_t)std::max(0, f->height - f->ptsize);
    tm->tmAveCharWidth = (int16_t)f->avgWidth;
    tm->tmMaxCharWidth = (int16_t)f->maxWidth;
    tm->tmWeight = (int16_t)(o && o->logfont.lfWeight ? (int)o->logfont.lfWeight : (int)FW_NORMAL);
    tm->tmFirstChar = 32;
    tm->tmLastChar = 255;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

// Returns the height of all lines, whether or not anything was drawn. A failed lookup or a null
// argument gives 0.
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* dc = deviceContext(hdc);
    if (dc == nullptr || rect == nullptr || text == nullptr) return 0;
    FontFace* f = faceOfHandle(dc->font);
    if (f == nullptr) return 0;
    count = textCount(text, count);
    std::string all(text, count);
    int width = rect->right - rect->left;
    std::vector<std::string> lines = splitLines(f, all, format, width);
    bool prefix = !(format & DT_NOPREFIX);
    int lineHeight = f->height;
    int total = lineHeight * (int)lines.size();
    // Handled before the drawing target is asked for, as measuring needs just the font. The left
    // and top edges stay as they are.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const std::string& l : lines) {
            PrefixedLine p = stripPrefix(l, prefix);
            widest = std::max(widest, (int)extentOf(f, p.text.c_str(), (int)p.text.size()).cx);
        }
        rect->right = (int16_t)(rect->left + widest);
        rect->bottom = (int16_t)(rect->top + total);
        return total;
    }
    DrawTarget t;
    if (!drawTarget(dc, &t)) return total;
    int y = rect->top;
    // Vertical alignment applies to single-line text; other text starts at the top. A rectangle 40
    // high with a line of 16 starts 12 below its top.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
    }
    // Unless DT_NOCLIP, the text stays inside the rectangle.
    Region saved = *t.clip;
    Region clipped;
    DrawTarget ct = t;
    if (!(format & DT_NOCLIP)) {
        // The clip region is in surface pixels, so the target's offset is added to the logical
        // rectangle. The narrowed region is a local reached through the copy ct, which leaves the
        // context's own clip unchanged.
        clipped = saved.intersectedRect(rect->left + t.ox, rect->top + t.oy, rect->right + t.ox,
                                        rect->bottom + t.oy);
        ct.clip = &clipped;
    }
    for (const std::string& l : lines) {
        PrefixedLine p = stripPrefix(l, prefix);
        int w = extentOf(f, p.text.c_str(), (int)p.text.size()).cx;
        int x = rect->left;
        // A line wider than the rectangle gets a negative offset and sticks out on both sides.
        if (format & DT_CENTER) x = rect->left + (width - w) / 2;
        else if (format & DT_RIGHT) x = rect->right - w;
        textAt(dc, ct, x, y, p.text.c_str(), (int)p.text.size(), f);
        if (p.underlineAt >= 0) {
            // The width of the text before the marked character is its offset from the start of
            // the line.
            int ux = extentOf(f, p.text.c_str(), p.underlineAt).cx;
            int uw = extentOf(f, p.text.c_str() + p.underlineAt, 1).cx;
            underline(dc, ct, x + ux, y, uw, f);
        }
        y += lineHeight;
    }
    return total;
}

// ---- Helpers for the layer's controls.

void drawTextAt(HDC hdc, int x, int y, const char* text, int count, HFONT font, uint8_t index) {
    // Draws glyphs without a background and ignores the context's colours and alignment. A zero
    // font means the context's own font.
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (dc == nullptr || !drawTarget(dc, &t)) return;
    count = textCount(text, count);
    FontFace* f = faceOfHandle(font != 0 ? font : dc->font);
    // The mask keeps the index within the 16 palette entries.
    renderText(t, f, x + t.ox, y + t.oy, text, count, index & 15);
}

// Needs no device context; a zero font measures with the system font.
SIZE measureText(HFONT font, const char* text, int count) {
    return extentOf(faceOfHandle(font), text, textCount(text, count));
}

int fontHeight(HFONT font) {
    FontFace* f = faceOfHandle(font);
    return f ? f->height : 0;
}

int fontAscent(HFONT font) {
    FontFace* f = faceOfHandle(font);
    return f ? f->ascent : 0;
}

HFONT systemFont() { return GetStockObject(SYSTEM_FONT); }
