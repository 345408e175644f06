// Text through SDL2_ttf's solid (unsmoothed) renderer; fonts are opened once per face and size.
// Plain lettering of a size the dialogs' bitmap fonts have is drawn in those fonts (the small
// font, or one of the three sizes of the sans serif), so the pictures' words and the dialogs'
// words look alike; bold is made as the display does it, by doubling each letter one pixel on.
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <utility>

namespace {
std::string fontFolder, pixelFontFolder;
std::map<std::pair<int, int>, TTF_Font*> openedFonts;
std::map<int, TTF_Font*> openedPixelFonts;

// A bitmap font: the file and which of its sizes.
struct PixelFont {
    const char* file;
    int index;
};

// The bitmap font that stands in for a face at a size, or nullptr when the outline font is kept:
// sizes 8 and 9 take the small font, 10 to 19 the sans serif's 8, 10 and 12 point sizes. Upright
// serif lettering up to 12 takes them too, as the dialogs' text does; larger serif lettering
// (titles, mastheads) and the italics keep their outline faces.
const PixelFont* pixelFontFor(Face face, int size) {
    static const PixelFont SMALL{"smalle.fon", 0}, SANS8{"sserife.fon", 0}, SANS10{"sserife.fon", 1},
        SANS12{"sserife.fon", 2};
    if (pixelFontFolder.empty()) return nullptr;
    bool sans = face == SANS || face == SANS_BOLD;
    bool serif = face == SERIF || face == SERIF_BOLD;
    if (size < 8) return nullptr;
    if (size <= 9) return sans || serif ? &SMALL : nullptr;
    if (size <= 12) return sans || serif ? &SANS8 : nullptr;
    if (!sans) return nullptr;
    if (size <= 15) return &SANS10;
    if (size <= 19) return &SANS12;
    return nullptr;
}

bool bold(Face face) { return face == SANS_BOLD || face == SERIF_BOLD || face == SERIF_BOLD_ITALIC; }

TTF_Font* pixelFont(const PixelFont& p) {
    int key = p.index * 2 + (std::string(p.file) == "smalle.fon");
    auto it = openedPixelFonts.find(key);
    if (it != openedPixelFonts.end()) return it->second;
    std::string path = pixelFontFolder + "/" + p.file;
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 10, p.index);
    if (!f) {
        std::fprintf(stderr, "art: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        std::exit(1);
    }
    openedPixelFonts[key] = f;
    return f;
}

const char* fileOf(Face face) {
    switch (face) {
    case SANS: return "LiberationSans-Regular.ttf";
    case SANS_BOLD: return "LiberationSans-Bold.ttf";
    case SANS_ITALIC: return "LiberationSans-Italic.ttf";
    case SERIF: return "LiberationSerif-Regular.ttf";
    case SERIF_BOLD: return "LiberationSerif-Bold.ttf";
    case SERIF_ITALIC: return "LiberationSerif-Italic.ttf";
    case SERIF_BOLD_ITALIC: return "LiberationSerif-BoldItalic.ttf";
    case MONO: return "LiberationMono-Regular.ttf";
    }
    return "LiberationSans-Regular.ttf";
}

TTF_Font* outlineFont(Face face, int size) {
    auto key = std::make_pair(int(face), size);
    auto it = openedFonts.find(key);
    if (it != openedFonts.end()) return it->second;
    std::string path = fontFolder + "/" + fileOf(face);
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        std::fprintf(stderr, "art: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        std::exit(1);
    }
    TTF_SetFontHinting(f, TTF_HINTING_MONO);
    openedFonts[key] = f;
    return f;
}

TTF_Font* font(Face face, int size) {
    const PixelFont* p = pixelFontFor(face, size);
    return p ? pixelFont(*p) : outlineFont(face, size);
}

// Bitmap letters are emboldened by hand: one pixel wider.
int boldExtra(Face face, int size) { return pixelFontFor(face, size) && bold(face) ? 1 : 0; }
}  // namespace

bool openFonts(const std::string& folder, const std::string& pixelFolder) {
    fontFolder = folder;
    pixelFontFolder = pixelFolder;
    if (TTF_Init() != 0) return false;
    std::string probe = folder + "/" + fileOf(SANS);
    if (FILE* f = std::fopen(probe.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

void closeFonts() {
    for (auto& [key, f] : openedFonts) TTF_CloseFont(f);
    openedFonts.clear();
    for (auto& [key, f] : openedPixelFonts) TTF_CloseFont(f);
    openedPixelFonts.clear();
    TTF_Quit();
}

int textWidth(const std::string& s, Face face, int size) {
    int w = 0, h = 0;
    if (s.empty()) return 0;
    TTF_SizeUTF8(font(face, size), s.c_str(), &w, &h);
    return w + boldExtra(face, size);
}

int textHeight(Face face, int size) { return TTF_FontHeight(font(face, size)); }

Canvas textCanvas(const std::string& s, Face face, int size, uint8_t colour, uint8_t key) {
    if (s.empty()) return Canvas(0, 0, key);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Solid(font(face, size), s.c_str(), white);
    if (!surface) return Canvas(0, 0, key);
    int extra = boldExtra(face, size);
    Canvas out(surface->w + extra, surface->h, key);
    SDL_LockSurface(surface);
    const uint8_t* base = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (base[y * surface->pitch + x] != 0)
                for (int dx = 0; dx <= extra; ++dx) out.set(x + dx, y, colour);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

int drawText(Canvas& c, int x, int y, const std::string& s, Face face, int size, uint8_t colour) {
    uint8_t key = colour == MAGENTA ? CYAN : MAGENTA;
    Canvas t = textCanvas(s, face, size, colour, key);
    c.blit(t, x, y, key);
    return t.width;
}

void drawTextCentred(Canvas& c, int centreX, int y, const std::string& s, Face face, int size, uint8_t colour) {
    drawText(c, centreX - textWidth(s, face, size) / 2, y, s, face, size, colour);
}

void drawTextRight(Canvas& c, int rightX, int y, const std::string& s, Face face, int size, uint8_t colour) {
    drawText(c, rightX - textWidth(s, face, size), y, s, face, size, colour);
}

void drawTextOutlined(Canvas& c, int x, int y, const std::string& s, Face face, int size, uint8_t colour,
                      uint8_t outline) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx || dy) drawText(c, x + dx, y + dy, s, face, size, outline);
    drawText(c, x, y, s, face, size, colour);
}
