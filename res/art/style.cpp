// The shared drawing helpers of the picture families.
#include "style.h"

#include "catalogue.h"

// Paints panels, lettered plates and small figures straight onto a Canvas, working back to front,
// so a later shape hides whatever it overlaps and the order of calls inside a helper is part of
// the picture. Placeholders and dialog titles come back as new canvases; the other helpers change
// the one passed in. Lettering goes through the text module, so openFonts must have run before
// anything with words is drawn. The front figure and the large head also read pixels back, taking
// SKIN as the sign of bare face.
Canvas placeholder(int w, int h, const std::string& label) {
    Canvas c(w, h, SILVER);
    c.frame(0, 0, w, h, GREY);
    c.line(0, 0, w - 1, h - 1, GREY);
    c.line(w - 1, 0, 0, h - 1, GREY);
    if (w > 30 && h > 12) drawTextCentred(c, w / 2, h / 2 - 6, label, SANS, 9, BLACK);
    return c;
}

void panel(Canvas& c, int x, int y, int w, int h, bool raised) {
    c.fill(x, y, w, h, SILVER);
    c.bevel(x, y, w, h, raised);
}

// The light edges go on after the dark ones, so the top right and bottom left corners end up WHITE
// outside and SILVER inside.
void field(Canvas& c, int x, int y, int w, int h) {
    c.fill(x, y, w, h, WHITE);
    c.hline(x, x + w - 1, y, GREY);
    c.vline(x, y, y + h - 1, GREY);
    c.hline(x + 1, x + w - 2, y + 1, BLACK);
    c.vline(x + 1, y + 1, y + h - 2, BLACK);
    c.hline(x, x + w - 1, y + h - 1, WHITE);
    c.vline(x + w - 1, y, y + h - 1, WHITE);
    c.hline(x + 1, x + w - 2, y + h - 2, SILVER);
    c.vline(x + w - 2, y + 1, y + h - 2, SILVER);
}

// Centres the text both ways but never shrinks it: lettering taller than the bar starts above y,
// since the halved difference goes negative.
void titleBar(Canvas& c, int x, int y, int w, int h, const std::string& text, Face face, int size,
              uint8_t back, uint8_t fore) {
    c.fill(x, y, w, h, back);
    drawTextCentred(c, x + w / 2, y + (h - textHeight(face, size)) / 2, text, face, size, fore);
}

Canvas dialogTitle(const std::string& text) {
    Canvas c(unitsToPixelsX(121), unitsToPixelsY(18), SILVER);
    // Tries sizes from 22 down until the text leaves 6 pixels spare. The search stops at 10 even
    // if the text is still too wide, and x can then be negative.
    int size = 22;
    while (size > 10 && textWidth(text, SERIF_BOLD, size) > c.width - 6) --size;
    int x = (c.width - textWidth(text, SERIF_BOLD, size)) / 2, y = (c.height - textHeight(SERIF_BOLD, size)) / 2;
    // Shadow and highlight are the same words shifted one pixel down-right and up-left; the navy
    // copy must come last to leave only their rims showing.
    drawText(c, x + 1, y + 1, text, SERIF_BOLD, size, GREY);
    drawText(c, x - 1, y - 1, text, SERIF_BOLD, size, WHITE);
    drawText(c, x, y, text, SERIF_BOLD, size, NAVY);
    c.hline(x, c.width - x, c.height - 3, MAROON);
    return c;
}

void frontFigure(Canvas& c, int cx, int top, int r, uint8_t shirt, uint8_t hair, bool tie) {
    int headY = top + r;
    int shoulderY = headY + r + 1;
    int bodyW = r * 2 + 3;
    // shoulders and body
    c.ellipse(cx, shoulderY + r, bodyW, r + 1, shirt);
    // Squares off the body from the widest row of the shoulder ellipse downwards.
    c.fill(cx - bodyW, shoulderY + r, bodyW * 2 + 1, r * 3, shirt);
    if (tie) {
        c.set(cx, shoulderY, WHITE);
        c.vline(cx, shoulderY + 1, shoulderY + r * 2 + 1, RED);
        c.set(cx - 1, shoulderY, WHITE);
        c.set(cx + 1, shoulderY, WHITE);
    }
    // Painted after the body, so the chin overlaps the collar.
    c.ellipse(cx, headY, r, r + 1, SKIN);
    c.ellipseOutline(cx, headY, r, r + 1, BLACK);
    // hair on the crown, above the eyes
    for (int dy = -r - 1; dy < -r / 2 + (r >= 5 ? 0 : 1) - 1; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (c.get(cx + dx, headY + dy) == SKIN) c.set(cx + dx, headY + dy, hair);
    // Eyes and mouth scale with r: for r = 5 the eyes sit 2 pixels either side of cx and the mouth
    // 3 rows below them. Heads under 4 get no mouth.
    c.set(cx - r / 2, headY, BLACK);
    c.set(cx + r / 2, headY, BLACK);
    if (r >= 4) c.hline(cx - 1, cx + 1, headY + r / 2 + 1, MAROON);
}

// A character's position in `keys` is its index in `colours`, so with keys "ab" a 'b' takes
// colours[1]. The index is not checked: `colours` must reach every key used. Characters not in
// `keys` are skipped, and rows may differ in length.
void sprite(Canvas& c, int x, int y, const std::vector<std::string>& rows, const std::string& keys,
            const std::vector<uint8_t>& colours) {
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < rows[j].size(); ++i) {
            size_t k = keys.find(rows[j][i]);
            if (k == std::string::npos || rows[j][i] == '.' || rows[j][i] == ' ') continue;
            c.set(x + int(i), y + int(j), colours[k]);
        }
}

// A head of about 30 x 38 pixels centred at (cx, cy).
void head(Canvas& c, int cx, int cy, Look f, Hair hair, uint8_t hairColour) {
    const int rx = 15, ry = 19;
    // The ears come first so that the face covers their inner halves.
    c.ellipse(cx - rx, cy + 2, 3, 5, SKIN);  // ears
    c.ellipse(cx + rx, cy + 2, 3, 5, SKIN);
    c.ellipseOutline(cx - rx, cy + 2, 3, 5, BLACK);
    c.ellipseOutline(cx + rx, cy + 2, 3, 5, BLACK);
    c.ellipse(cx, cy, rx, ry, SKIN);
    c.ellipseOutline(cx, cy, rx, ry, BLACK);
    // shading down the right cheek
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx + rx / 2; x <= cx + rx; ++x)
            if (c.get(x, y) == SKIN && c.get(x + 2, y) != SKIN && ((x + y) & 1)) c.set(x, y, OLIVE);
    switch (hair) {
    case Hair::Short:
        c.ellipse(cx, cy - ry + 6, rx, 8, hairColour);
        c.fill(cx - rx, cy - ry + 6, 4, 8, hairColour);
        c.fill(cx + rx - 3, cy - ry + 6, 4, 8, hairColour);
        break;
    case Hair::Long:
        c.ellipse(cx, cy - ry + 6, rx + 3, 10, hairColour);
        c.fill(cx - rx - 4, cy - ry + 6, 7, ry * 2 + 2, hairColour);
        c.fill(cx + rx - 2, cy - ry + 6, 7, ry * 2 + 2, hairColour);
        // Reopens the face between the curtains of hair; this oval is slightly larger than the one
        // the other styles get after the switch.
        c.ellipse(cx, cy + 3, rx - 2, ry - 5, SKIN);
        break;
    case Hair::Cap:
        c.ellipse(cx, cy - ry + 5, rx + 1, 8, hairColour);
        c.fill(cx - rx - 1, cy - ry + 5, rx * 2 + 3, 5, hairColour);
        c.fill(cx - rx - 1, cy - ry + 9, rx * 2 + 12, 3, hairColour);  // the peak
        c.hline(cx - rx - 1, cx + rx + 11, cy - ry + 12, BLACK);
        break;
    case Hair::HardHat:
        // The hat is YELLOW whatever hairColour says.
        c.ellipse(cx, cy - ry + 6, rx + 3, 10, YELLOW);
        c.fill(cx - rx - 6, cy - ry + 9, rx * 2 + 13, 4, YELLOW);
        c.ellipseOutline(cx, cy - ry + 6, rx + 3, 10, BLACK);
        c.hline(cx - rx - 6, cx + rx + 6, cy - ry + 13, BLACK);
        // Wipes the dome's outline where it crosses the brim.
        c.fill(cx - rx - 3, cy - ry + 10, rx * 2 + 7, 3, YELLOW);
        c.vline(cx, cy - ry - 3, cy - ry + 9, OLIVE);
        break;
    case Hair::Mask:
        c.ellipse(cx, cy - ry + 6, rx, 8, BLACK);
        break;
    case Hair::Bald:
        c.fill(cx - rx, cy - 8, 4, 9, hairColour);
        c.fill(cx + rx - 3, cy - 8, 4, 9, hairColour);
        c.set(cx - 4, cy - ry + 4, WHITE);
        c.set(cx - 3, cy - ry + 3, WHITE);
        break;
    }
    // Clears the face again after the hair, leaving hair only as a rim. The eye mask and the
    // features must follow, or this oval would cover them.
    if (hair != Hair::Long) c.ellipse(cx, cy + 3, rx - 3, ry - 6, SKIN);
    if (hair == Hair::Mask) c.fill(cx - rx + 1, cy - 6, rx * 2 - 1, 8, BLACK);  // the eye mask
    // eyes
    for (int side = -1; side <= 1; side += 2) {
        int ex = cx + side * 6, ey = cy - 2;
        if (f.eyesOpen) {
            c.ellipse(ex, ey, 3, 2, WHITE);
            // The pupils lean towards the nose: with gaze 0 they cover cx - 6 to cx - 5 and cx + 5
            // to cx + 6. Gaze shifts both the same way.
            c.fill(ex - 1 + (side > 0 ? 0 : 1) + f.gaze, ey - 1, 2, 3, BLACK);
        } else {
            // Shut lids lie within the black eye mask, so they turn GREY there to stay visible.
            c.hline(ex - 3, ex + 3, ey + 1, hair == Hair::Mask ? GREY : BLACK);
            c.set(ex - 3, ey, hair == Hair::Mask ? GREY : BLACK);
            c.set(ex + 3, ey, hair == Hair::Mask ? GREY : BLACK);
        }
        c.hline(ex - 3, ex + 2, ey - 5, hair == Hair::Mask ? GREY : BLACK);  // brows
    }
    // nose
    c.line(cx, cy, cx - 2, cy + 5, OLIVE);
    c.hline(cx - 2, cx + 1, cy + 6, OLIVE);
    // mouth
    if (f.mouthOpen) {
        c.ellipse(cx, cy + 11, 5, 3, BLACK);
        c.hline(cx - 3, cx + 3, cy + 9, WHITE);
        c.hline(cx - 2, cx + 2, cy + 13, RED);
    } else {
        c.hline(cx - 5, cx + 5, cy + 11, MAROON);
        c.set(cx - 6, cy + 10, MAROON);
        c.set(cx + 6, cy + 10, MAROON);
    }
}

// Shoulders and chest down to the bottom of the picture.
void torso(Canvas& c, int cx, int top, int halfWidth, uint8_t cloth, uint8_t shade) {
    c.ellipse(cx, top + 14, halfWidth, 16, cloth);
    c.ellipseOutline(cx, top + 14, halfWidth, 16, BLACK);
    // below the shoulders' curve the body goes straight down: no outline across it
    c.fill(cx - halfWidth + 1, top + 14, halfWidth * 2 - 1, c.height, cloth);
    for (int y = top + 14; y < c.height; ++y) {
        c.set(cx - halfWidth, y, BLACK);
        c.set(cx + halfWidth, y, BLACK);
        for (int x = cx + halfWidth - 6; x < cx + halfWidth; ++x)
            if ((x + y) & 1) c.set(x, y, shade);
    }
    c.fill(cx - 5, top - 2, 11, 6, SKIN);  // the neck
}

void arm(Canvas& c, int sx, int sy, int ex, int ey, int hx, int hy, uint8_t sleeve, uint8_t glove) {
    // Both BLACK segments come before either sleeve, so no outline cuts across the elbow; the
    // 9-wide sleeve over the 11-wide line leaves a one-pixel edge on each side.
    c.thickLine(sx, sy, ex, ey, 11, BLACK);
    c.thickLine(ex, ey, hx, hy, 11, BLACK);
    c.thickLine(sx, sy, ex, ey, 9, sleeve);
    c.thickLine(ex, ey, hx, hy, 9, sleeve);
    // Rounds the elbow where the two segments meet.
    c.ellipse(ex, ey, 4, 4, sleeve);
    c.ellipse(hx, hy, 6, 5, glove);
    c.ellipseOutline(hx, hy, 6, 5, BLACK);
    c.line(hx - 3, hy - 1, hx + 2, hy - 1, glove == SKIN ? OLIVE : BLACK);
}
