// Faces and glyphs: which font file and strike a LOGFONT gets, where font files are looked for,
// and each face's glyphs rendered once by SDL_ttf (no antialiasing) and kept with their advances.
#include "platform/internal/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sys/stat.h>
#include <strings.h>

#include "platform/internal/gdi_state.h"

#ifndef QUBERON_RUNTIME_FONT_DIR
#define QUBERON_RUNTIME_FONT_DIR ""
#endif

namespace {

// One size of a bitmap font: its file, the face index of the strike, its cell height and the
// height of its letters without the internal leading (what a negative lfHeight asks for).
struct Strike {
    const char* file;
    int index;
    int cell;
    int em;
};

const Strike SANS_STRIKES[] = {{"sserife.fon", 0, 13, 11}, {"sserife.fon", 1, 16, 13}, {"sserife.fon", 2, 20, 16}};
const Strike SYSTEM_STRIKES[] = {{"vgasys.fon", 0, 16, 13}};
const Strike SMALL_STRIKES[] = {{"smalle.fon", 0, 11, 9}};
const Strike COURIER_STRIKES[] = {{"coure.fon", 0, 13, 12}};

// The serif faces ("Times New Roman", "MS Serif", "Tms Rmn") take the X11 bitmap Times, whose
// strikes at 75 and 100 dots per inch lie in the two folders of the X11 font directory; each
// strike's file is "tim" + R, B, I or BI + its point size. Ordered by the height of the letters;
// the scalable serif stands in above the largest and where the files are missing.
struct SerifStrike {
    const char* folder;
    const char* points;
    int cell;
    int em;
};
const SerifStrike SERIF_STRIKES[] = {
    {"75dpi", "08", 9, 8},    {"75dpi", "10", 12, 10},  {"75dpi", "12", 14, 12},  {"100dpi", "10", 15, 14},
    {"100dpi", "12", 17, 17}, {"75dpi", "18", 19, 18},  {"100dpi", "14", 20, 20}, {"75dpi", "24", 26, 24},
    {"100dpi", "24", 34, 34},
};

// The serif strike nearest in size (the smaller of two as near), or none for lettering well above
// the largest.
const SerifStrike* nearestSerif(int size, bool byEm) {
    const SerifStrike* pick = nullptr;
    int best = 0;
    for (const SerifStrike& s : SERIF_STRIKES) {
        int d = std::abs((byEm ? s.em : s.cell) - size);
        if (pick == nullptr || d < best) pick = &s, best = d;
    }
    const SerifStrike& largest = SERIF_STRIKES[std::size(SERIF_STRIKES) - 1];
    if (size * 4 > (byEm ? largest.em : largest.cell) * 5) return nullptr;
    return pick;
}

std::string serifFile(const SerifStrike& s, bool bold, bool italic) {
    return std::string(s.folder) + "/tim" + (bold ? "B" : "") + (italic ? "I" : "") + (bold || italic ? "" : "R") +
           s.points + "-ISO8859-1.pcf.gz";
}

enum class Family { SANS, SERIF, SERIF_BITMAP, MONO, SYSTEM, SMALL };

Family familyOf(const LOGFONT& lf) {
    const char* f = lf.lfFaceName;
    auto is = [&](const char* n) { return strcasecmp(f, n) == 0; };
    if (is("System")) return Family::SYSTEM;
    if (is("Small Fonts")) return Family::SMALL;
    if (is("MS Serif") || is("Tms Rmn")) return Family::SERIF_BITMAP;
    if (is("Times New Roman") || is("Times") || is("Roman") || is("Serif")) return Family::SERIF;
    if (is("Courier") || is("Courier New") || is("Fixedsys") || is("Terminal") || is("Mono"))
        return Family::MONO;
    if (f[0] == 0) {
        if ((lf.lfPitchAndFamily & 0xF0) == FF_ROMAN) return Family::SERIF;
        if ((lf.lfPitchAndFamily & 0xF0) == FF_MODERN || (lf.lfPitchAndFamily & 3) == FIXED_PITCH)
            return Family::MONO;
    }
    return Family::SANS;
}

// The system font's cell is 16 pixels high, as on a VGA display.
const int DEFAULT_CELL = 16;

std::vector<std::string>& searchDirs() {
    static std::vector<std::string> dirs = defaultFontDirs();
    return dirs;
}

// Font files already named on stderr as found nowhere.
std::set<std::string>& reportedMissing() {
    static std::set<std::string> files;
    return files;
}

bool ttfReady() {
    if (TTF_WasInit()) return true;
    return TTF_Init() == 0;
}

// Opens `file` at `ptsize` (face `index`) from the first directory of the search list that has
// it; a file found nowhere is named on stderr once.
TTF_Font* openFile(const char* file, int ptsize, int index, const char* faceName) {
    if (!ttfReady()) return nullptr;
    for (const std::string& dir : searchDirs()) {
        std::string path = dir + "/" + file;
        // Only a regular file is opened: a FIFO or a device in its place would be waited on.
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (TTF_Font* font = TTF_OpenFontIndex(path.c_str(), ptsize, index)) return font;
    }
    if (reportedMissing().insert(file).second) {
        std::string where;
        for (const std::string& dir : searchDirs()) where += (where.empty() ? "" : ":") + dir;
        fprintf(stderr, "quberon: cannot open the font \"%s\" (%s) in %s\n", faceName, file,
                where.empty() ? "(no directory)" : where.c_str());
    }
    return nullptr;
}

std::string liberationFile(Family family, bool bold, bool italic) {
    std::string base = family == Family::SERIF ? "LiberationSerif"
                       : family == Family::MONO ? "LiberationMono"
                                                : "LiberationSans";
    std::string style = bold && italic ? "BoldItalic" : bold ? "Bold" : italic ? "Italic" : "Regular";
    return base + "-" + style + ".ttf";
}

const char* liberationName(Family family) {
    return family == Family::SERIF ? "Liberation Serif" : family == Family::MONO ? "Liberation Mono" : "Liberation Sans";
}

// Every face opened, by file, strike, size and style.
struct FaceCache {
    std::map<std::string, std::unique_ptr<FontFace>> faces;
    std::map<std::string, int> pointsForCell;  // TrueType file and cell height -> point size
    ~FaceCache() { close(); }
    void close() {
        faces.clear();
        pointsForCell.clear();
        if (TTF_WasInit()) TTF_Quit();
    }
};

FaceCache& cache() {
    static FaceCache c;
    return c;
}

// Fills in the metrics of an opened face from its font (or estimates without one).
void measureFace(FontFace* f, int ptsize) {
    if (f->font == nullptr) {
        f->height = std::max(1, ptsize * 9 / 8);
        f->ascent = ptsize * 7 / 8;
        f->descent = f->height - f->ascent;
        f->avgWidth = std::max(1, ptsize / 2);
        f->maxWidth = ptsize;
        f->spaceAdvance = f->avgWidth;
        f->internalLeading = std::max(0, f->height - ptsize);
        return;
    }
    f->height = TTF_FontHeight(f->font);
    f->ascent = TTF_FontAscent(f->font);
    f->descent = -TTF_FontDescent(f->font);
    f->internalLeading = std::max(0, f->height - ptsize);
    int advance = 0;
    f->spaceAdvance = TTF_GlyphMetrics32(f->font, ' ', nullptr, nullptr, nullptr, nullptr, &advance) == 0
                          ? advance + (f->emboldened ? 1 : 0)
                          : std::max(1, f->height / 4);
    int sum = 0;
    for (char c = 'a'; c <= 'z'; ++c) sum += f->glyph((uint32_t)c).advance + f->glyph((uint32_t)(c - 'a' + 'A')).advance;
    f->avgWidth = std::max(1, sum / 52);
    f->maxWidth = std::max(1, f->glyph('W').advance);
}

FontFace* openFace(const std::string& key, const char* file, int ptsize, int index, const char* faceName,
                   bool embolden) {
    auto& faces = cache().faces;
    auto it = faces.find(key);
    if (it != faces.end()) return it->second.get();
    auto f = std::make_unique<FontFace>();
    f->name = std::string(file) + "#" + std::to_string(index) + "@" + std::to_string(ptsize);
    f->emboldened = embolden;
    f->font = openFile(file, ptsize, index, faceName);
    measureFace(f.get(), ptsize);
    return faces.emplace(key, std::move(f)).first->second.get();
}

// A Liberation face whose letters are `ptsize` pixels high, or (cell > 0) whose cell fits `cell`.
FontFace* openLiberation(Family family, bool bold, bool italic, int ptsize, int cell) {
    std::string file = liberationFile(family, bold, italic);
    if (cell > 0) {
        std::string sizeKey = file + "/" + std::to_string(cell);
        auto& known = cache().pointsForCell;
        auto found = known.find(sizeKey);
        if (found == known.end()) {
            // The largest size whose cell fits the asked height.
            int best = 1;
            for (int pt = 1; pt <= cell; ++pt) {
                TTF_Font* probe = openFile(file.c_str(), pt, 0, liberationName(family));
                if (probe == nullptr) break;
                bool fits = TTF_FontHeight(probe) <= cell;
                TTF_CloseFont(probe);
                if (!fits) break;
                best = pt;
            }
            found = known.emplace(sizeKey, best).first;
        }
        ptsize = found->second;
    }
    std::string key = file + "@" + std::to_string(ptsize);
    return openFace(key, file.c_str(), ptsize, 0, liberationName(family), false);
}

template <size_t N>
const Strike* nearestStrike(const Strike (&strikes)[N], int size, bool byEm) {
    const Strike* pick = &strikes[0];
    for (const Strike& s : strikes)
        if ((byEm ? s.em : s.cell) <= size) pick = &s;
    const Strike& largest = strikes[N - 1];
    // Lettering well above the largest strike is left to the scalable faces.
    if (size * 4 > (byEm ? largest.em : largest.cell) * 5) return nullptr;
    return pick;
}

}  // namespace

FontFace::~FontFace() {
    if (font != nullptr && TTF_WasInit()) TTF_CloseFont(font);
}

const Glyph& FontFace::glyphSlow(uint32_t codePoint) {
    Glyph& g = codePoint < 256 ? latin_[codePoint] : others_[codePoint];
    if (!g.ready) render(codePoint, g);
    return g;
}

void FontFace::render(uint32_t codePoint, Glyph& g) {
    g.ready = true;
    g.advance = spaceAdvance;
    if (font == nullptr || codePoint < 0x20 || !TTF_GlyphIsProvided32(font, codePoint)) return;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return;
    g.advance = advance + (emboldened ? 1 : 0);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Solid(font, codePoint, white);
    if (s == nullptr) return;
    // The glyph is drawn as a line of one character: its pen starts right of any ink left of it,
    // and the cell's top is lowered by any ink above the ascent.
    g.left = -std::max(0, -minx);
    g.top = -std::max(0, maxy - ascent);
    int extra = emboldened ? 1 : 0;
    g.width = s->w + extra;
    g.height = s->h;
    SDL_LockSurface(s);
    std::vector<uint8_t> ink((size_t)g.width);
    for (int y = 0; y < s->h; ++y) {
        const uint8_t* src = (const uint8_t*)s->pixels + (size_t)y * s->pitch;
        std::fill(ink.begin(), ink.end(), 0);
        for (int x = 0; x < s->w; ++x) {
            if (src[x] == 0) continue;
            ink[x] = 1;
            if (extra) ink[x + 1] = 1;  // bold made from the regular strike: overstruck one pixel right
        }
        for (int x = 0; x < g.width;) {
            if (!ink[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < g.width && ink[end]) ++end;
            g.runs.push_back(InkRun{int16_t(y), int16_t(x), int16_t(end)});
            x = end;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

std::vector<std::string> defaultFontDirs() {
    std::vector<std::string> dirs;
    if (QUBERON_RUNTIME_FONT_DIR[0] != 0) dirs.push_back(QUBERON_RUNTIME_FONT_DIR);
    for (const char* d : {"/usr/share/wine/fonts", "/usr/share/fonts/X11", "/usr/share/fonts/truetype/liberation2",
                          "/usr/share/fonts/truetype/liberation"})
        if (std::find(dirs.begin(), dirs.end(), d) == dirs.end()) dirs.push_back(d);
    if (char* base = SDL_GetBasePath()) {
        std::string beside = base;
        SDL_free(base);
        if (!beside.empty() && beside.back() == '/') beside.pop_back();
        dirs.push_back(beside + "/fonts");
    }
    return dirs;
}

void setFontDirs(const std::vector<std::string>& dirs) {
    closeAllFonts();
    reportedMissing().clear();
    searchDirs() = dirs.empty() ? defaultFontDirs() : dirs;
}

void closeAllFonts() {
    for (auto& [handle, object] : gdi().objects)
        if (object && object->kind == GdiKind::FONT) object->face = nullptr;
    cache().close();
}

FontFace* fontFaceFor(const LOGFONT& lf) {
    Family family = familyOf(lf);
    bool bold = lf.lfWeight >= FW_SEMIBOLD;
    bool italic = lf.lfItalic != 0;
    int h = lf.lfHeight;
    bool byEm = h < 0;
    int size = byEm ? std::clamp(-h, 1, 200) : h == 0 ? DEFAULT_CELL : std::min(h, 240);

    const Strike* strike = nullptr;
    switch (family) {
        case Family::SANS: strike = nearestStrike(SANS_STRIKES, size, byEm); break;
        case Family::SYSTEM: strike = nearestStrike(SYSTEM_STRIKES, size, byEm); break;
        case Family::SMALL: strike = nearestStrike(SMALL_STRIKES, size, byEm); break;
        case Family::MONO: strike = nearestStrike(COURIER_STRIKES, size, byEm); break;
        case Family::SERIF_BITMAP:
        case Family::SERIF: {
            if (const SerifStrike* serif = nearestSerif(size, byEm)) {
                std::string file = serifFile(*serif, bold, italic);
                FontFace* f = openFace(file, file.c_str(), serif->em, 0, lf.lfFaceName, false);
                if (f->font != nullptr) return f;  // else the scalable serif stands in
            }
            break;
        }
    }
    if (strike != nullptr) {
        // The system face is bold as drawn; the others are made bold by overstriking.
        bool embolden = bold && family != Family::SYSTEM;
        std::string key = std::string(strike->file) + "#" + std::to_string(strike->index) + (embolden ? "b" : "");
        FontFace* f = openFace(key, strike->file, strike->em, strike->index, lf.lfFaceName, embolden);
        if (f->font != nullptr) return f;  // else the scalable face stands in
    }
    if (family == Family::SYSTEM) bold = true;
    if (family == Family::SYSTEM || family == Family::SMALL) family = Family::SANS;
    if (family == Family::SERIF_BITMAP) family = Family::SERIF;
    return openLiberation(family, bold, italic, byEm ? size : 0, byEm ? 0 : size);
}
