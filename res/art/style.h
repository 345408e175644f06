// Shared pieces of the pictures' look: the corridor grey, framed panels, lettered plates and the
// little figures that appear in several families, so the tower and the dialogs look of a piece.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

// The grey of the floor plan's corridors, behind the people and the terrorist.
constexpr uint8_t CORRIDOR = SILVER;
// Skin, hair and clothes of the little people.
constexpr uint8_t SKIN = YELLOW;

// A picture not drawn yet: its size, a frame, a cross and its label.
Canvas placeholder(int w, int h, const std::string& label);

// A grey panel with a raised or sunken edge.
void panel(Canvas& c, int x, int y, int w, int h, bool raised);
// A white field with a sunken edge, for text the program writes over the picture.
void field(Canvas& c, int x, int y, int w, int h);
// A dark bar with light lettering across a dialog picture.
void titleBar(Canvas& c, int x, int y, int w, int h, const std::string& text, Face face, int size,
              uint8_t back, uint8_t fore);
// The title picture of a dialog, 121 x 18 units: capitals in navy with a white highlight and a
// dark shadow on the dialog grey, underlined in maroon, as large as fits.
Canvas dialogTitle(const std::string& text);

// A little person seen from the front, head centre at (cx, top + r): for icons and small scenes.
void frontFigure(Canvas& c, int cx, int top, int headRadius, uint8_t shirt, uint8_t hair, bool tie);
// Draws a tiny picture given as rows of characters, each mapped through `key` to a colour
// ("." and " " are left alone).
void sprite(Canvas& c, int x, int y, const std::vector<std::string>& rows, const std::string& keys,
            const std::vector<uint8_t>& colours);

// A face for the portraits and close-ups: eyes open or shut, mouth open or shut, and where the
// eyes look (-1 to the picture's left, 0 ahead, 1 to its right).
struct Look {
    bool eyesOpen, mouthOpen;
    int gaze = 0;
};
enum class Hair { Short, Long, Cap, HardHat, Mask, Bald };
// A head of about 30 x 38 pixels centred at (cx, cy).
void head(Canvas& c, int cx, int cy, Look f, Hair hair, uint8_t hairColour);
// Shoulders and chest from `top` down to the bottom of the picture.
void torso(Canvas& c, int cx, int top, int halfWidth, uint8_t cloth, uint8_t shade);
// An arm in a sleeve from the shoulder to the hand, outlined, ending in a hand of skin (or of
// `glove` when it is not SKIN).
void arm(Canvas& c, int sx, int sy, int ex, int ey, int hx, int hy, uint8_t sleeve, uint8_t glove = SKIN);
