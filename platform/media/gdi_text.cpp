// Text output: TextOut, extents, metrics and DrawText, drawn from the glyphs of the font cache into
// palette indices.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "platform/internal/font_cache.h"
#include "platform/internal/gdi_state.h"

namespace {

// A negative count means the text ends at its NUL. Any other count is an upper limit, since
// strnlen stops at an earlier NUL: "abc" gives 3 for a count of 10 and 2 for a count of 2. Null
// text gives 0, and extentOf and GlyphLine return on 0 before they read the pointer.
int textCount(const char* text, int count) {
    if (text == nullptr) return 0;
    if (count < 0) return (int)strlen(text);
    return (int)strnlen(text, (size_t)count);
}

// Handle 0 and a handle that is no font both end at the system font, so callers get null just when
// that object is missing too.
FontFace* faceOfHandle(HFONT font) {
    if (font == 0) font = GetStockObject(SYSTEM_FONT);
    GdiObject* o = gdiObject(font, GdiKind::FONT);
    if (o == nullptr) o = gdiObject(GetStockObject(SYSTEM_FONT), GdiKind::FONT);
    if (o == nullptr) return nullptr;
    // The face belongs to the font cache and the object merely borrows it. closeAllFonts nulls
    // this pointer before it destroys the faces, and the lookup here then runs again on the next
    // use.
    if (o->face == nullptr) o->face = fontFaceFor(o->logfont);
    return o->face;
}

// The sum of the glyphs' advances: no kerning, as the old system's text output had none.
SIZE extentOf(FontFace* f, const char* text, int count) {
    // Empty text still reports the face's height; without a face both sides are 0.
    SIZE s{0, f ? f->height : 0};
    if (f == nullptr || count <= 0) return s;
    int width = 0;
    forEachCodePoint(text, count, [&](uint32_t cp) { width += f->glyph(cp).advance; });
    s.cx = width;
    return s;
}

// The glyphs of a line of text, looked up once and used both to measure the line and to draw it.
class GlyphLine {
public:
    GlyphLine(FontFace* f, const char* text, int count) {
        if (f == nullptr || count <= 0) return;
        // The buffer is sized from count, so forEachCodePoint must call back at most count times.
        // The vector is sized once, before its address is taken, and must not grow afterwards.
        if (count > INLINE) {
            more_.resize((size_t)count);
            glyphs_ = more_.data();
        }
        forEachCodePoint(text, count, [&](uint32_t cp) {
            const Glyph& g = f->glyph(cp);
            // The glyph's address is kept, so a reference from glyph() has to stay valid while the
            // later characters are looked up.
            glyphs_[size_++] = &g;
            width_ += g.advance;
        });
    }
    // glyphs_ may point into this object's own inline_ array; a memberwise copy would point into
    // the array of the object it was copied from.
    GlyphLine(const GlyphLine&) = delete;
    GlyphLine& operator=(const GlyphLine&) = delete;

    const Glyph* const* begin() const { return glyphs_; }
    const Glyph* const* end() const { return glyphs_ + size_; }
    int width() const { return width_; }  // the sum of the advances

private:
    static constexpr int INLINE = 256;  // characters held without an allocation
    const Glyph* inline_[INLINE];
    std::vector<const Glyph*> more_;
    const Glyph** glyphs_ = inline_;
    int size_ = 0, width_ = 0;
};

// A glyph's ink with its top-left at (gx, gy), cut to the clip.
void inkClipped(const DrawTarget& t, const Glyph& g, int gx, int gy, uint8_t index) {
    t.clip->forEachBand(gy, gy + g.height, [&](int y0, int y1, const std::vector<Span>& spans) {
        for (const InkRun& r : g.runs) {
            int py = gy + r.row;
            // Bands and spans are half-open: y1 and x1 are the first row and column outside.
            if (py < y0 || py >= y1) continue;
            uint8_t* row = t.surface->row(py);
            for (const Span& s : spans) {
                // A run covering 8 to 13 against a span of 10 to 20 is cut to 10 to 13, so 3
                // pixels are set. The test a < b must come before memset, because a negative
                // difference cast to size_t would become a huge length.
                int a = std::max(s.x0, gx + r.x0), b = std::min(s.x1, gx + r.x1);
                if (a < b) memset(row + a, index, (size_t)(b - a));
            }
        }
    });
}

// Sets n > 0 bytes to v. Runs of ink are mostly one to three pixels long: a few stores, some of
// them overlapping, do them in a few instructions where memset costs a call and its dispatch.
inline void fillRun(uint8_t* p, unsigned n, uint8_t v) {
    // One, two and three bytes share these stores: n = 2 writes offsets 0, 1, 1 and n = 3 writes
    // 0, 1, 2. With n = 0 the last store would land before p.
    if (n <= 3) {
        p[0] = v;
        p[n >> 1] = v;
        p[n - 1] = v;
    } else if (n <= 8) {
        // The multiplication copies the byte into all four places: 0x0F becomes 0x0F0F0F0F. Two
        // stores cover 4 to 8 bytes; for n = 5 they write offsets 0 to 3 and 1 to 4.
        uint32_t v4 = 0x01010101u * v;
        memcpy(p, &v4, 4);
        memcpy(p + n - 4, &v4, 4);
    } else if (n <= 16) {
        uint64_t v8 = 0x0101010101010101ull * v;
        memcpy(p, &v8, 8);
        memcpy(p + n - 8, &v8, 8);
    } else {
        memset(p, v, n);
    }
}

// A glyph's ink where every pixel of it is inside the clip: no cutting.
// Kept out of line: inlined into the loop over the glyphs, its loop runs short of registers.
[[gnu::noinline]] void inkWhole(Surface& s, const Glyph& g, int gx, int gy, uint8_t index) {
    uint8_t* origin = s.row(gy) + gx;
    // Stepping by the width relies on the surface's rows lying back to back without padding.
    size_t stride = (size_t)s.width;
    for (const InkRun& r : g.runs)
        fillRun(origin + r.row * stride + r.x0, (unsigned)(r.x1 - r.x0), index);
}

// Draws glyph pixels in `index` with the cell's top-left at (x, y) in surface pixels.
void renderText(const DrawTarget& t, FontFace* f, const GlyphLine& line, int x, int y,
                uint8_t index) {
    // A face whose file could not be opened has estimated metrics, so text in it is still measured
    // and laid out, but it has no ink to draw.
    if (f == nullptr || f->font == nullptr) return;
    // Glyphs without ink (spaces) and glyphs outside the clip's bounds draw nothing; those inside a
    // clip that is one rectangle need no cutting.
    const Region& clip = *t.clip;
    RECT box = clip.box();
    // For a clip of one rectangle the bounding box is the clip itself, so comparing a glyph with
    // the box proves that no pixel needs cutting. With several spans the box also covers holes.
    bool oneRect = clip.bands.size() == 1 && clip.bands[0].spans.size() == 1;
    // The changed area starts as the full cell height with no width; glyphs with ink widen it,
    // also beyond the cell when they overhang.
    int left = x, right = x, top = y, bottom = y + f->height;
    int pen = x;
    for (const Glyph* g : line) {
        if (g->width > 0) {
            int gx = pen + g->left, gy = y + g->top;
            int gr = gx + g->width, gb = gy + g->height;
            left = std::min(left, gx);
            right = std::max(right, gr);
            top = std::min(top, gy);
            bottom = std::max(bottom, gb);
            if (!g->runs.empty() && gx < box.right && gr > box.left && gy < box.bottom &&
                gb > box.top) {
                if (oneRect && gx >= box.left && gr <= box.right && gy >= box.top &&
                    gb <= box.bottom)
                    inkWhole(*t.surface, *g, gx, gy, index);
                else
                    inkClipped(t, *g, gx, gy, index);
            }
        }
        pen += g->advance;
    }
    // A line of spaces leaves right equal to left and marks nothing. The bounds are not cut to the
    // clip here.
    if (right > left) markDrawn(t, left, top, right, bottom);
}

// Text with its cell's top-left at logical (x, y), background per the context's mode.
void textAt(DeviceContext* dc, const DrawTarget& t, int x, int y, const GlyphLine& line,
            FontFace* f) {
    SIZE size{line.width(), f->height};
    // The background has to be filled before the glyphs, or it would cover them. It spans the sum
    // of the advances, so ink overhanging the last advance lies outside it.
    if (dc->bkMode == OPAQUE)
        fillRectIndex(t, x + t.ox, y + t.oy, x + t.ox + size.cx, y + t.oy + size.cy,
                      nearestPaletteIndex(dc->bkColor));
    uint8_t ink = nearestPaletteIndex(dc->textColor);
    renderText(t, f, line, x + t.ox, y + t.oy, ink);
    // Underlined and struck-out faces: one-pixel lines under the baseline and through the letters.
    GdiObject* o = gdiObject(dc->font, GdiKind::FONT);
    int left = x + t.ox, right = left + size.cx, top = y + t.oy;
    if (o && o->logfont.lfUnderline)
        fillRectIndex(t, left, top + f->ascent + 1, right, top + f->ascent + 2, ink);
    if (o && o->logfont.lfStrikeOut) {
        // The line sits a third of the letter height above the baseline: with an ascent of 13 and
        // an internal leading of 3 it is 13 - 10 / 3 = 10 rows below the cell's top.
        int sy = top + f->ascent - (f->ascent - f->internalLeading) / 3;
        fillRectIndex(t, left, sy, right, sy + 1, ink);
    }
}

void underline(DeviceContext* dc, const DrawTarget& t, int x, int y, int width, FontFace* f) {
    // This is the same row textAt uses for an underlined font, so the two lines coincide when both
    // apply.
    int uy = y + f->ascent + 1;
    fillRectIndex(t, x + t.ox, uy + t.oy, x + t.ox + width, uy + t.oy + 1,
                  nearestPaletteIndex(dc->textColor));
}

// One line of DrawText after prefix processing: the shown text and the underlined character.
struct PrefixedLine {
    std::string text;
    // A byte offset into text, counted after the markers are removed; -1 when no character is
    // marked.
    int underlineAt = -1;
};

// "S&ave &As" becomes "Save As" with underlineAt 5, because a later marker replaces an earlier
// one. "A&&B" becomes "A&B" with nothing marked, and a lone & at the very end is kept as text.
PrefixedLine stripPrefix(const std::string& s, bool prefix) {
    PrefixedLine out;
    if (!prefix) {
        out.text = s;
        return out;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) {
            if (s[i + 1] != '&') out.underlineAt = (int)out.text.size();
            // Stepping over the marker makes the append below take the character after it, so the
            // second & of a pair is copied and not read as a marker itself.
            ++i;
        }
        out.text += s[i];
    }
    return out;
}

// The returned lines still contain their & markers; DrawText strips them again when it measures
// and draws.
std::vector<std::string> splitLines(FontFace* f, const std::string& text, UINT format, int width) {
    std::vector<std::string> lines;
    std::string t = text;
    if (format & DT_EXPANDTABS) {
        std::string e;
        // A tab pads to the next multiple of 8 characters: after "ab" it adds 6 spaces, and at a
        // multiple it adds a full 8.
        for (char c : t) e += c == '\t' ? std::string(8 - (e.size() % 8), ' ') : std::string(1, c);
        t = e;
    }
    if (format & DT_SINGLELINE) {
        std::string s;
        // Line breaks are dropped without a space in their place, so "a\r\nb" becomes "ab".
        // Returning here also means DT_SINGLELINE wins over DT_WORDBREAK.
        for (char c : t) if (c != '\r' && c != '\n') s += c;
        lines.push_back(s);
        return lines;
    }
    size_t start = 0;
    // The comparison includes the end of the text, so empty text gives one empty line and "a\n"
    // gives "a" and an empty line.
    while (start <= t.size()) {
        size_t nl = t.find('\n', start);
        std::string para = t.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (!(format & DT_WORDBREAK)) {
            lines.push_back(para);
        } else {
            // Greedy word wrap on spaces; a word wider than the line stands alone.
            std::string line;
            size_t i = 0;
            // The loop below does not run for an empty paragraph, which must still take up a line.
            if (para.empty()) lines.push_back("");
            while (i < para.size()) {
                size_t j = para.find(' ', i);
                std::string word = para.substr(i, j == std::string::npos ? std::string::npos : j - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // The width is tested on the text as it will be shown, since counting the &
                // markers would wrap lines too early.
                PrefixedLine pc = stripPrefix(candidate, !(format & DT_NOPREFIX));
                // With a width of 60, "one two" at 50 and "one two three" at 85, "one two" is
                // stored and "three" begins the next line. The check for an empty line keeps an
                // overlong first word from storing a blank line before it.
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
        // This exit is needed: npos + 1 wraps to 0 and would start the text over again.
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* lf) {
    if (lf == nullptr) return 0;
    auto o = std::make_unique<GdiObject>();
    o->kind = GdiKind::FONT;
    o->logfont = *lf;
    // The caller may have filled the whole name array, and familyOf compares the name as a
    // NUL-terminated string.
    o->logfont.lfFaceName[LF_FACESIZE - 1] = 0;
    HANDLE h = allocateObjectHandle();
    // The table owns the object from here on. No font file has been opened yet; faceOfHandle does
    // that on first use.
    gdi().objects[h] = std::move(o);
    return h;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face) {
    LOGFONT lf{};
    // The sign survives the narrowing and matters: fontFaceFor takes a negative height as the
    // height of the letters and a positive one as the height of the cell.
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
    // A pointer that is really a small integer is not read as a string. The structure starts
    // zeroed and at most LF_FACESIZE - 1 bytes are copied, so the name stays terminated; without a
    // name, familyOf chooses by pitch and family.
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
    GlyphLine line(f, text, count);
    // TA_CENTER contains the bit of TA_RIGHT, so the masked value is compared as a whole.
    UINT h = dc->textAlign & 6;
    if (h == TA_RIGHT) x -= line.width();
    else if (h == TA_CENTER) x -= line.width() / 2;
    // TA_BASELINE contains the bit of TA_BOTTOM and has to be tested first, or baseline text would
    // be raised by the full cell height.
    if ((dc->textAlign & TA_BASELINE) == TA_BASELINE) y -= f->ascent;
    else if (dc->textAlign & TA_BOTTOM) y -= f->height;
    textAt(dc, t, x, y, line, f);
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    SIZE s{0, 0};
    if (!GetTextExtentPoint(hdc, text, count, &s)) return 0;
    // The width goes in the low word and the height in the high word: 100 by 16 gives 0x00100064.
    // Each keeps just its low 16 bits.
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
    GdiObject* o = gdiObject(dc->font, GdiKind::FONT);
    if (f == nullptr) return FALSE;
    *tm = TEXTMETRIC{};
    tm->tmHeight = (int16_t)f->height;
    tm->tmAscent = (int16_t)f->ascent;
    tm->tmDescent = (int16_t)f->descent;
    tm->tmInternalLeading = (int16_t)f->internalLeading;
    tm->tmAveCharWidth = (int16_t)f->avgWidth;
    tm->tmMaxCharWidth = (int16_t)f->maxWidth;
    // A requested weight of 0 leaves the choice open and is reported as normal, as is a context
    // whose font handle has no font object.
    tm->tmWeight = (int16_t)(o && o->logfont.lfWeight ? (int)o->logfont.lfWeight : (int)FW_NORMAL);
    tm->tmFirstChar = 32;
    tm->tmLastChar = 255;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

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
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const std::string& l : lines) {
            PrefixedLine p = stripPrefix(l, prefix);
            widest = std::max(widest, (int)extentOf(f, p.text.c_str(), (int)p.text.size()).cx);
        }
        // Measuring moves just the right and bottom edges and draws nothing.
        rect->right = (int16_t)(rect->left + widest);
        rect->bottom = (int16_t)(rect->top + total);
        return total;
    }
    DrawTarget t;
    if (!drawTarget(dc, &t)) return total;
    int y = rect->top;
    if (format & DT_SINGLELINE) {
        // A 16-pixel line in a 20-pixel rectangle starts 2 rows down; in a 10-pixel one it starts
        // 3 rows above the top, and the clip below cuts it unless DT_NOCLIP is set.
        if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
    }
    // Unless DT_NOCLIP, the text stays inside the rectangle.
    Region saved = *t.clip;
    // Declared outside the condition because ct.clip points to it throughout the drawing loop.
    Region clipped;
    DrawTarget ct = t;
    if (!(format & DT_NOCLIP)) {
        clipped = saved.intersectedRect(rect->left + t.ox, rect->top + t.oy, rect->right + t.ox,
                                        rect->bottom + t.oy);
        ct.clip = &clipped;
    }
    for (const std::string& l : lines) {
        PrefixedLine p = stripPrefix(l, prefix);
        GlyphLine line(f, p.text.c_str(), (int)p.text.size());
        int w = line.width();
        int x = rect->left;
        if (format & DT_CENTER) x = rect->left + (width - w) / 2;
        else if (format & DT_RIGHT) x = rect->right - w;
        textAt(dc, ct, x, y, line, f);
        if (p.underlineAt >= 0) {
            // The underline starts after the advances of the characters before the marked one and
            // is as wide as that character's own advance.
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
    DeviceContext* dc = deviceContext(hdc);
    DrawTarget t;
    if (dc == nullptr || !drawTarget(dc, &t)) return;
    count = textCount(text, count);
    // Here handle 0 means the context's own font, while in measureText it means the system font.
    // Pass the same nonzero handle to both when the sizes must agree.
    FontFace* f = faceOfHandle(font != 0 ? font : dc->font);
    // No background, alignment or underline is applied, and the mask keeps the index within the 16
    // colours.
    renderText(t, f, GlyphLine(f, text, count), x + t.ox, y + t.oy, index & 15);
}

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
