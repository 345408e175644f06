// The desktop icons, also the window's icon at 32: the company's office tower with a Q on its sign,
// at 16, 32, 48, 64, 128 and 256 pixels. The three small ones are drawn pixel by pixel; from 64 up
// the tower is a drawing that gains floors, lit windows and shading as it grows, never an enlarged
// copy of a small one.
#include "icons.h"

#include <algorithm>

#include "style.h"
#include "text.h"

namespace {

// Outside the drawing; the PNG marks this colour transparent, so no icon may use it inside.
constexpr uint8_t CLEAR = MAGENTA;

const std::string KEYS = "kncsywtgdo";
const std::vector<uint8_t> COLOURS = {BLACK, NAVY, CYAN, SILVER, YELLOW, WHITE, TEAL, GREEN, GREY, OLIVE};

// A small icon drawn by hand, one string of KEYS a row of pixels.
Canvas drawnByHand(const std::vector<std::string>& rows) {
    Canvas c(int(rows[0].size()), int(rows.size()), CLEAR);
    sprite(c, 0, 0, rows, KEYS, COLOURS);
    return c;
}

// The 16-pixel icon: the tower under its sign with the Q, a lower building either side.
const std::vector<std::string> ICON16 = {
    "...kkkkkkkkkk...",
    "...knnnyynnnk...",
    "...knnynnynnk...",
    "...knnynnynnk...",
    "...knnnyyynnk...",
    "...knnnnnnynk...",
    "...kkkkkkkkkk...",
    "...kwcswcswck...",
    "kkkkccsccsyckkkk",
    "kttkssssssssktyk",
    "kytkwcsyysccktdk",
    "kttkccsyysccktyk",
    "kytkssssssssktdk",
    "kttkwcskkswcktyk",
    "kttkccskkscckttk",
    "gggggggggggggggg",
};

// The 32-pixel icon, also the window's: the tower with its antenna, its sign with the Q and its
// door, a lower building either side.
const std::vector<std::string> ICON32 = {
    "..............kk................",
    "..............kk................",
    ".......kkkkkkkkkkkkkkkkkk.......",
    ".......knnnnnnnnnnnnnnnnk.......",
    ".......knnnnnnyyyyynnnnnk.......",
    ".......knnnnnyykkkyynnnnk.......",
    ".......knnnnyyknnnkyynnnk.......",
    ".......knnnnyyknnnkyynnnk.......",
    ".......knnnnyyknyykyynnnk.......",
    ".......knnnnnyykkyyynnnnk.......",
    ".......knnnnnnyyyyyyynnnk.......",
    ".......knnnnnnnnnnnkyynnk.......",
    ".......kkkkkkkkkkkkkkkkkk.......",
    ".......kswwcsswwcsswwcsdk.......",
    ".......kswccsswccsswccsdk.......",
    ".......ksssssssssssssssdkkkkkkkk",
    "kkkkkkkkswwcsswyyyswwcsdkttyytdk",
    "kttytttkswccsswyyyswccsdkttyytdk",
    "kttytttksssssssssssssssdktttttdk",
    "kttttttksyyysswwcsswwcsdkttyytdk",
    "kttytttksyyysswccsswccsdkttyytdk",
    "kttytttksssssssssssssssdktttttdk",
    "kttttttkswwcsswwcsswwcsdkttyytdk",
    "kttytttkswccsswccsswccsdkttyytdk",
    "kttytttksssssssssssssssdktttttdk",
    "kttttttkswwcsswwcssyyysdkttyytdk",
    "kttytttkswccsswccssyyysdkttyytdk",
    "kttytttksssssssssssssssdktttttdk",
    "kttttttkssssskkkkksssssdkttyytdk",
    "kttytttkssssskyyyksssssdkttyytdk",
    "gggggggggggggggggggggggggggggggg",
    "oooooooooooooooooooooooooooooooo",
};

// The 48-pixel icon, drawn by hand like the two smaller ones: the tower under its navy sign with
// the Q (its tail kicked out to the lower right, clear of the bowl), a lit door and a lower
// building either side.
const std::vector<std::string> ICON48 = {
    "........................k.......................",
    "........................k.......................",
    "........................k.......................",
    "........................k.......................",
    "..........kkkkkkkkkkkkkkkkkkkkkkkkkkk...........",
    "..........knnnnnnnnnnnnnnnnnnnnnnnnnk...........",
    "..........knnnnnnnnnkkkkkknnnnnnnnnnk...........",
    "..........knnnnnnnkkkyyyykkknnnnnnnnk...........",
    "..........knnnnnnnkyyykkyyyknnnnnnnnk...........",
    "..........knnnnnnnkyykkkkyyknnnnnnnnk...........",
    "..........knnnnnnnkyyknnkyyknnnnnnnnk...........",
    "..........knnnnnnnkyyknnkyyknnnnnnnnk...........",
    "..........knnnnnnnkyyknnkyyknnnnnnnnk...........",
    "..........knnnnnnnkyykkkkyyknnnnnnnnk...........",
    "..........knnnnnnnkyyykkyyyknnnnnnnnk...........",
    "..........knnnnnnnkkkyyyykkknnnnnnnnk...........",
    "..........knnnnnnnnnkkkyyykknnnnnnnnk...........",
    "..........knnnnnnnnnnnkkyyyknnnnnnnnk...........",
    "..........kkkkkkkkkkkkkkkkkkkkkkkkkkk...........",
    "..........kwsssssssssssssssssssssssdk...........",
    "..........kwssyyyyscwccscwccscwccssdk...........",
    "..........kwssyyyyswcccswcccswcccssdkkkkkkkkkkkk",
    "..........kwssyyyysccccsccccsccccssdkttttttttttk",
    "..........kwsssssssssssssssssssssssdkttttttttttk",
    "..........kwsscwccscwccscwccscwccssdkttnnttnnttk",
    "..........kwsswcccswcccswcccswcccssdkttnnttnnttk",
    "..........kwssccccsccccsccccsccccssdkttttttttttk",
    "kkkkkkkkkkkwsssssssssssssssssssssssdkttttttttttk",
    "ktttttttttkwsscwccsyyyyscwccsyyyyssdkttyyttyyttk",
    "ktttttttttkwsswcccsyyyyswcccsyyyyssdkttyyttyyttk",
    "kttnnttyytkwssccccsyyyysccccsyyyyssdkttttttttttk",
    "kttnnttyytkwsssssssssssssssssssssssdkttttttttttk",
    "ktttttttttkwsscwccscwccscwccscwccssdkttnnttnnttk",
    "ktttttttttkwsswcccswcccswcccswcccssdkttnnttnnttk",
    "kttnnttnntkwssccccsccccsccccsccccssdkttttttttttk",
    "kttnnttnntkwsssssssssssssssssssssssdkttttttttttk",
    "ktttttttttkwsscwccscwccsyyyyscwccssdkttnnttnnttk",
    "ktttttttttkwsswcccswcccsyyyyswcccssdkttnnttnnttk",
    "kttyyttyytkwssccccsccccsyyyysccccssdkttttttttttk",
    "kttyyttyytkwsssssssssssssssssssssssdkttttttttttk",
    "ktttttttttkwssssssssskkkkksssssssssdkttnnttnnttk",
    "ktttttttttkwssssssssskykyksssssssssdkttnnttnnttk",
    "ktttttttttkwssssssssskykyksssssssssdkttttttttttk",
    "ktttttttttkwssssssssskykyksssssssssdkttttttttttk",
    "kkkkkkkkkkkkkkkkkkkkkkykykkkkkkkkkkkkkkkkkkkkkkk",
    "gggggggggggggggggggggggggggggggggggggggggggggggg",
    "gggggggggggggggggggggggggggggggggggggggggggggggg",
    "oooooooooooooooooooooooooooooooooooooooooooooooo",
};

// A lower building beside the tower: teal, outlined, with rows of windows of which some are lit.
void sideBuilding(Canvas& c, int x, int y, int w, int h, int line, int seed) {
    c.fill(x, y, w, h, TEAL);
    c.frame(x, y, w, h, BLACK);
    for (int i = 0; i < line; ++i) c.frame(x + i, y + i, w - 2 * i, h, BLACK);
    int pane = std::max(2, w / 6), step = pane * 2;
    Rng rng{uint32_t(seed)};
    for (int wy = y + line + pane; wy + pane < y + h - line; wy += step)
        for (int wx = x + line + pane / 2 + 1; wx + pane <= x + w - line - 1; wx += step)
            c.fill(wx, wy, pane, pane, rng.below(3) == 0 ? YELLOW : NAVY);
}

// One window of the tower: cyan glass with a white glint in its top-left corner, or lit, with
// someone at work in it when the window is large enough to show them.
void towerWindow(Canvas& c, int x, int y, int w, int h, bool lit) {
    c.fill(x, y, w, h, lit ? YELLOW : CYAN);
    if (lit) {
        if (h >= 10) {
            int r = std::max(2, h / 6), cx = x + w / 3;
            c.ellipse(cx, y + h - 3 * r - 1, r, r, BLACK);
            c.fill(cx - 2 * r, y + h - 2 * r, 4 * r + 1, 2 * r, BLACK);
        }
        return;
    }
    int glint = std::max(1, std::min(w, h) / 3);
    for (int i = 0; i < glint; ++i) c.line(x + i, y + glint - i, x + i + 1, y + glint - 1 - i, WHITE);
    if (w >= 8) c.dither(x + w / 2, y + h / 2, w - w / 2, h - h / 2, CYAN, TEAL);
}

// The tower from 48 pixels up: `floors` rows of `columns` windows under a navy sign with the Q.
Canvas largeIcon(int size, int floors, int columns) {
    Canvas c(size, size, CLEAR);
    int line = std::max(1, size / 64);  // outline thickness
    int ground = std::max(2, size / 16);
    int groundTop = size - ground;
    c.fill(0, groundTop, size, ground, GREEN);
    c.fill(0, size - ground / 2, size, ground / 2, OLIVE);

    int towerW = size * 9 / 16, towerX = (size - towerW) / 2;
    int signTop = size / 12, signH = size >= 128 ? size / 4 : size * 5 / 16;
    int bodyTop = signTop + signH;
    sideBuilding(c, 0, size * 9 / 16, towerX + line, groundTop - size * 9 / 16, line, size);
    sideBuilding(c, towerX + towerW - line, size * 7 / 16, size - towerX - towerW + line, groundTop - size * 7 / 16,
                 line, size + 1);

    // the antenna, with its warning light on the larger towers
    int mast = std::max(1, size / 32);
    c.fill(size / 2 - mast / 2, 0, mast, signTop, BLACK);
    if (size >= 128) c.fill(size / 2 - mast, 0, mast * 2, mast * 2, YELLOW);

    // the sign with its Q, the letter outlined in black like the lettering on the tower pictures
    c.fill(towerX, signTop, towerW, signH, NAVY);
    for (int i = 0; i < line; ++i) c.frame(towerX + i, signTop + i, towerW - 2 * i, signH - 2 * i, BLACK);
    int letter = signH * 9 / 10;
    Canvas q = textCanvas("Q", SERIF_BOLD, letter, YELLOW, CLEAR);
    int qx = towerX + (towerW - q.width) / 2, qy = signTop + (signH - q.height) / 2 + signH / 20;
    for (int dy = -line; dy <= line; ++dy)
        for (int dx = -line; dx <= line; ++dx)
            for (int y = 0; y < q.height; ++y)
                for (int x = 0; x < q.width; ++x)
                    if (q.get(x, y) == YELLOW) c.set(qx + x + dx, qy + y + dy, BLACK);
    c.blit(q, qx, qy, CLEAR);
    // the Q's tail kicked out past the bowl's lower right, so the letter never reads as an O
    int tx0 = qx + q.width * 11 / 20, ty0 = qy + q.height * 13 / 20;
    int tx1 = qx + q.width + line, ty1 = qy + q.height * 19 / 20;
    int stroke = std::max(2, letter / 8);
    c.thickLine(tx0, ty0, tx1, ty1, stroke + 2 * line, BLACK);
    c.thickLine(tx0, ty0, tx1, ty1, stroke, YELLOW);

    // the body: silver with a light left edge and a shaded right one
    int bodyH = groundTop - bodyTop;
    c.fill(towerX, bodyTop, towerW, bodyH, SILVER);
    int edge = std::max(1, size / 48);
    c.fill(towerX + line, bodyTop, edge, bodyH, WHITE);
    c.fill(towerX + towerW - line - edge, bodyTop, edge, bodyH, GREY);
    for (int i = 0; i < line; ++i) c.frame(towerX + i, bodyTop - line + i, towerW - 2 * i, bodyH + line, BLACK);

    // the entrance at the foot of the tower
    int doorW = towerW / 5, doorH = size / 8 - line;
    int doorX = towerX + (towerW - doorW) / 2, doorY = groundTop - doorH;
    c.fill(doorX, doorY, doorW, doorH, BLACK);
    c.fill(doorX + line, doorY + line, doorW - 2 * line, doorH - line, YELLOW);
    c.fill(doorX + doorW / 2 - line / 2, doorY + line, std::max(1, line), doorH - line, BLACK);

    // the floors, from under the sign down to above the entrance, each a row of windows
    int inner = towerW - 2 * (line + edge);
    int floorH = (doorY - bodyTop - line) / floors;
    int gapX = std::max(1, inner / 16), paneW = (inner - gapX * (columns + 1)) / columns;
    int paneH = std::max(2, floorH - std::max(1, floorH / 4));
    int gridX = towerX + line + edge + (inner - (paneW * columns + gapX * (columns + 1))) / 2 + gapX;
    Rng rng{uint32_t(size * 7 + floors)};
    for (int f = 0; f < floors; ++f) {
        int floorTop = bodyTop + line + f * floorH;
        if (f > 0 && floorH >= 6) c.hline(towerX + line + edge, towerX + towerW - line - edge - 1, floorTop - 1, GREY);
        for (int col = 0; col < columns; ++col)
            towerWindow(c, gridX + col * (paneW + gapX), floorTop + (floorH - paneH) / 2, paneW, paneH,
                        rng.below(5) == 0);
    }
    return c;
}

}  // namespace

std::vector<DesktopIcon> drawDesktopIcons() {
    return {
        {16, drawnByHand(ICON16)},
        {32, drawnByHand(ICON32)},
        {48, drawnByHand(ICON48)},
        {64, largeIcon(64, 6, 4)},
        {128, largeIcon(128, 8, 4)},
        {256, largeIcon(256, 9, 5)},
    };
}

uint8_t desktopIconClearColour() { return CLEAR; }
