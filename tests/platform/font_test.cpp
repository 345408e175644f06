// Fonts: which strike or scalable face each asked face and size gets, glyphs drawn from the cache
// exactly as the font draws them, characters a face lacks drawn as blanks, a clear dollar sign in
// the statements' face, and the search list with its one line for a face found nowhere.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal/font_cache.h"
#include "platform/win16.h"

namespace {

LOGFONT logFont(const char* face, int height, int weight = FW_NORMAL) {
    LOGFONT lf{};
    lf.lfHeight = (int16_t)height;
    lf.lfWeight = (int16_t)weight;
    snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
    return lf;
}

// A line of text drawn by TextOut on a white bitmap: true where a pixel took the ink.
struct Ink {
    int width = 0, height = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return on[size_t(y) * width + x]; }
    int rowsWithInk(int* first, int* last, int x0, int x1) const {
        *first = height;
        *last = -1;
        for (int y = 0; y < height; ++y)
            for (int x = x0; x < x1; ++x)
                if (at(x, y)) {
                    *first = std::min(*first, y);
                    *last = std::max(*last, y);
                }
        return *last - *first + 1;
    }
    bool operator==(const Ink&) const = default;
};

Ink drawn(const LOGFONT& lf, const std::string& text, int width = 200) {
    HDC dc = CreateCompatibleDC(0);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    Ink ink{width, tm.tmHeight, {}};
    HBITMAP canvas = CreateCompatibleBitmap(dc, ink.width, ink.height);
    HGDIOBJ oldBitmap = SelectObject(dc, canvas);
    RECT all{0, 0, int16_t(ink.width), int16_t(ink.height)};
    FillRect(dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, 0, 0, text.c_str(), (int)text.size());
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x) ink.on.push_back(GetPixel(dc, x, y) == RGB(0, 0, 0));
    SelectObject(dc, oldBitmap);
    SelectObject(dc, oldFont);
    DeleteObject(canvas);
    DeleteObject(font);
    DeleteDC(dc);
    return ink;
}

int extentOf(const LOGFONT& lf, const std::string& text) {
    HDC dc = CreateCompatibleDC(0);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    return size.cx;
}

class Fonts : public ::testing::Test {
protected:
    void SetUp() override { headlessReset(); }
    void TearDown() override { setFontDirs({}); }
};

// The faces and sizes the templates and the code ask for, and the cell each gets: the strikes of
// the bitmap fonts where one is near, the scalable faces for serif text and large lettering.
TEST_F(Fonts, EachAskedFaceGetsTheNearestStrike) {
    const struct {
        const char* face;
        int height, weight;
        int cell;
        bool bitmap;
    } cases[] = {
        {"MS Sans Serif", -11, FW_NORMAL, 13, true},  // the stock variable font
        {"MS Sans Serif", -12, FW_NORMAL, 13, true},  // 8 points as the dialog templates ask
        {"MS Sans Serif", 13, 500, 13, true},         // the tower's name plate
        {"MS Sans Serif", -13, FW_NORMAL, 16, true},
        {"MS Sans Serif", -16, FW_NORMAL, 20, true},
        {"MS Sans Serif", -40, FW_NORMAL, 0, false},  // large lettering
        {"Arial", -11, FW_NORMAL, 13, true},          // the advisors' 8 points
        {"System", 16, FW_BOLD, 16, true},
        {"System", 14, FW_BOLD, 16, true},            // dialogs without a font of their own
        {"Small Fonts", -9, FW_NORMAL, 11, true},
        {"Courier", -12, FW_NORMAL, 13, true},
        {"MS Serif", -11, FW_NORMAL, 12, true},       // the statements' 7 points: X11 Times
        {"Times New Roman", -13, FW_NORMAL, 14, true},  // the newspaper's 10 points
        {"Times New Roman", -13, FW_BOLD, 14, true},
        {"Times New Roman", -60, FW_NORMAL, 0, false},  // large lettering: Liberation Serif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.face << " " << c.height);
        FontFace* f = fontFaceFor(logFont(c.face, c.height, c.weight));
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->font, nullptr) << f->name;
        bool bitmapFile = f->name.find(".fon") != std::string::npos || f->name.find(".pcf") != std::string::npos;
        EXPECT_EQ(bitmapFile, c.bitmap) << f->name;
        if (c.cell) {
            EXPECT_EQ(f->height, c.cell);
        } else {
            EXPECT_GT(f->height, 13);
        }
        if (c.bitmap) {
            EXPECT_EQ(f->ascent + f->descent, f->height);
        }
    }
    // Bold of a face without a bold strike is overstruck: one pixel wider a letter.
    const int regular = extentOf(logFont("MS Sans Serif", -11), "Gross Profit");
    const int bold = extentOf(logFont("MS Sans Serif", -11, FW_BOLD), "Gross Profit");
    EXPECT_EQ(bold, regular + 12);
}

// Drawing from the glyph cache gives the pixels the font itself gives for the whole line (the
// bitmap faces do not kern), and measuring gives the width drawn.
TEST_F(Fonts, GlyphsFromTheCacheDrawAsTheFontDrawsTheLine) {
    const std::string line = "Acme Widgets $1,013 (50) Qtr 1901 jgy";
    for (const char* face : {"MS Sans Serif", "System", "Small Fonts", "Courier"}) {
        SCOPED_TRACE(face);
        LOGFONT lf = logFont(face, face == std::string("System") ? 16 : -11);
        FontFace* f = fontFaceFor(lf);
        ASSERT_NE(f->font, nullptr);
        Ink ours = drawn(lf, line, 320);
        SDL_Surface* whole = TTF_RenderUTF8_Solid(f->font, line.c_str(), SDL_Color{255, 255, 255, 255});
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(whole->h, ours.height);
        ASSERT_LE(whole->w, ours.width);
        for (int y = 0; y < whole->h; ++y)
            for (int x = 0; x < ours.width; ++x) {
                bool theirs = x < whole->w && ((const uint8_t*)whole->pixels)[y * whole->pitch + x] != 0;
                ASSERT_EQ(ours.at(x, y), theirs) << "at (" << x << ", " << y << ")";
            }
        EXPECT_EQ(extentOf(lf, line), whole->w);
        SDL_FreeSurface(whole);
    }
}

// Tabs and other characters a face has no glyph for are blanks of the space's width: the
// ticker's starting text shows no boxes.
TEST_F(Fonts, CharactersWithoutAGlyphAreBlanks) {
    const struct {
        const char* face;
        int height;
    } faces[] = {{"System", 16}, {"MS Sans Serif", -11}, {"Times New Roman", -13}, {"Courier", -12}, {"Small Fonts", -9}};
    for (const auto& c : faces) {
        SCOPED_TRACE(c.face);
        LOGFONT lf = logFont(c.face, c.height);
        EXPECT_EQ(drawn(lf, "\t\tAB\x01" "C"), drawn(lf, "  AB C"));
        EXPECT_EQ(extentOf(lf, "\t"), extentOf(lf, " "));
        EXPECT_GT(extentOf(lf, "\t"), 0);
    }
}

// In the statements' face and size "$" is not read as "5": it reaches above or below the
// digits and its ink differs from the digit's.
TEST_F(Fonts, TheDollarSignIsNotAFive) {
    for (LOGFONT lf : {logFont("MS Serif", -11), logFont("MS Sans Serif", -12), logFont("Arial", -11)}) {
        SCOPED_TRACE(lf.lfFaceName);
        Ink dollar = drawn(lf, "$", 20), five = drawn(lf, "5", 20);
        int dollarTop, dollarBottom, fiveTop, fiveBottom;
        dollar.rowsWithInk(&dollarTop, &dollarBottom, 0, 20);
        five.rowsWithInk(&fiveTop, &fiveBottom, 0, 20);
        EXPECT_TRUE(dollarTop < fiveTop || dollarBottom > fiveBottom)
            << "$ rows " << dollarTop << "-" << dollarBottom << ", 5 rows " << fiveTop << "-" << fiveBottom;
        EXPECT_NE(dollar, five);
    }
}

// The serif faces take the X11 bitmap Times at the strike nearest their size, its bold and italic
// from their own files; without the X11 fonts the scalable Liberation Serif stands in.
TEST_F(Fonts, SerifFacesTakeTheBitmapTimesAndFallBackToLiberation) {
    FontFace* regular = fontFaceFor(logFont("Times New Roman", -13));
    FontFace* bold = fontFaceFor(logFont("Times New Roman", -13, FW_BOLD));
    FontFace* serif = fontFaceFor(logFont("MS Serif", -16));
    EXPECT_NE(regular->name.find("75dpi/timR12"), std::string::npos) << regular->name;
    EXPECT_NE(bold->name.find("75dpi/timB12"), std::string::npos) << bold->name;
    EXPECT_FALSE(bold->emboldened);
    EXPECT_NE(serif->name.find("timR"), std::string::npos) << serif->name;
    setFontDirs({"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"});
    testing::internal::CaptureStderr();
    FontFace* fallback = fontFaceFor(logFont("Times New Roman", -13));
    testing::internal::GetCapturedStderr();
    EXPECT_NE(fallback->name.find("LiberationSerif"), std::string::npos) << fallback->name;
    EXPECT_NE(fallback->font, nullptr);
    setFontDirs({});
}

// Fonts are looked for in each directory of the list in turn; a face found in none is named once
// on stderr, and the scalable face stands in for it when that is found.
TEST_F(Fonts, TheSearchListFindsFontsAndNamesAFaceFoundNowhere) {
    const LOGFONT sans = logFont("MS Sans Serif", -11);
    const std::vector<std::string> defaults = defaultFontDirs();
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), "/usr/share/wine/fonts"), defaults.end());
    EXPECT_EQ(defaults.back().substr(defaults.back().size() - 6), "/fonts");  // beside the program

    setFontDirs({"/nonexistent-fonts", "/usr/share/wine/fonts"});
    EXPECT_NE(fontFaceFor(sans)->font, nullptr);  // found in the second directory

    setFontDirs({"/nonexistent-fonts"});
    testing::internal::CaptureStderr();
    Ink nothing = drawn(sans, "Cash");
    drawn(sans, "Cash again");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;  // the face and its stand-in
    EXPECT_NE(said.find("MS Sans Serif"), std::string::npos) << said;
    EXPECT_NE(said.find("sserife.fon"), std::string::npos) << said;
    EXPECT_NE(said.find("/nonexistent-fonts"), std::string::npos) << said;
    EXPECT_EQ(std::count(nothing.on.begin(), nothing.on.end(), true), 0);

    setFontDirs({"/nonexistent-fonts", "/usr/share/fonts/truetype/liberation2"});
    testing::internal::CaptureStderr();
    Ink standIn = drawn(sans, "Cash");
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("sserife.fon"), std::string::npos) << said;
    EXPECT_GT(std::count(standIn.on.begin(), standIn.on.end(), true), 20);
}

}  // namespace
