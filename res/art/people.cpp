// The little people of the floor plan: the seated office workers (six poses, facing four ways)
// and the walking terrorist (three steps, four ways). Both stand on the corridor grey, which
// is also the carpet under every seat, so a figure copied over the plan leaves no trail.
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

// A seated worker facing down, 13 x 10: chair back at the top, shoulders, the head, and the
// arms reaching forward to the desk. The poses move the head and the arms.
Canvas seatedFacingDown(int pose) {
    Canvas c(13, 10, CORRIDOR);
    c.fill(3, 0, 7, 2, GREY);  // chair back
    c.hline(3, 9, 0, BLACK);
    const int headShift[6] = {0, -1, 1, 0, 0, 1};
    int hx = 6 + headShift[pose];
    // shoulders and body
    c.fill(2, 2, 9, 4, BLUE);
    c.hline(3, 9, 2, NAVY);
    // arms: forward, one raised to the ear (on the phone), crossed, or apart
    auto arm = [&](int x0, int y0, int x1, int y1) {
        c.line(x0, y0, x1, y1, BLUE);
        c.set(x1, y1 + 1, SKIN);
    };
    switch (pose) {
    case 0: arm(2, 5, 2, 7); arm(10, 5, 10, 7); break;
    case 1: arm(2, 5, 1, 7); arm(10, 5, 8, 3); c.set(8, 4, SKIN); c.set(8, 4, SKIN); break;
    case 2: arm(2, 5, 4, 3); c.set(4, 4, SKIN); arm(10, 5, 11, 7); break;
    case 3: arm(2, 5, 5, 7); arm(10, 5, 7, 7); break;
    case 4: arm(2, 5, 0, 6); arm(10, 5, 12, 6); break;
    default: arm(2, 5, 3, 8); arm(10, 5, 9, 6); break;
    }
    // the head, hair on top, a little face toward the front
    c.ellipse(hx, 5, 2, 2, BLACK);
    c.fill(hx - 1, 6, 3, 2, SKIN);
    c.set(hx - 2, 6, SKIN);
    c.set(hx + 2, 6, SKIN);
    c.hline(hx - 1, hx + 1, 8, SKIN);
    return c;
}

// The terrorist, 22 x 22: a small man in a dark coat and hat carrying a case, 18 rows tall with
// his outline, seen from behind walking up, from the front walking down and from the side walking
// right or left. The three steps put the left foot forward, the right foot forward and the feet
// together, so the first two alternate. Four rows (or columns) behind him stay bare corridor: the
// next step is drawn four pixels further on and covers all the rest, so the walk leaves no trail.
constexpr uint8_t COAT = GREY, HAT = BLACK, CASE = MAROON;

// Draws a black line round everything on the canvas that is not corridor, as a sprite is drawn.
void outline(Canvas& c) {
    Canvas before = c;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (before.get(x, y) != CORRIDOR) continue;
            auto figure = [&](int xx, int yy) { return before.inside(xx, yy) && before.get(xx, yy) != CORRIDOR; };
            if (figure(x + 1, y) || figure(x - 1, y) || figure(x, y + 1) || figure(x, y - 1)) c.set(x, y, BLACK);
        }
}

// The case: a brown box with a dark rim, a brass catch and a black handle above it.
void briefcase(Canvas& c, int x, int y, int w) {
    c.fill(x, y, w, 4, CASE);
    c.frame(x, y, w, 4, BLACK);
    c.set(x + w / 2, y + 1, YELLOW);
    c.set(x + w / 2, y - 1, BLACK);
}

// The hat: a crown with a band over a brim, rows 0 to 2 from (x, y).
void hat(Canvas& c, int x, int y, int brimLeft, int brimRight) {
    c.fill(x + 3, y, 4, 2, HAT);
    c.hline(x + 3, x + 6, y + 1, MAROON);
    c.hline(x + brimLeft, x + brimRight, y + 2, HAT);
}

// Seen from the front (walking down) or from behind (walking up): the coat, head and hat, with
// (x, y) the top left of the figure inside its outline, 10 wide.
void terroristFacing(Canvas& c, int x, int y, bool front, int step) {
    // the coat: shoulders, sleeves either side, a belt, the hem
    c.fill(x + 1, y + 5, 8, 1, COAT);
    c.fill(x, y + 6, 10, 5, COAT);
    c.fill(x + 1, y + 11, 8, 2, COAT);
    c.vline(x + 1, y + 8, y + 10, BLACK);
    c.vline(x + 8, y + 8, y + 10, BLACK);
    c.hline(x + 2, x + 7, y + 9, BLACK);
    // his hands: the free one swings with the step, the other carries the case (his right: on
    // the picture's left from the front, on its right from behind)
    int freeX = front ? x + 9 : x, caseX = front ? x : x + 9;
    c.set(freeX, y + 11 - (step == 0), SKIN);
    c.set(caseX, y + 11, SKIN);
    if (front) {
        c.fill(x + 4, y + 5, 2, 2, WHITE);  // the shirt in the collar's V
        c.set(x + 5, y + 11, BLACK);        // a button
        c.fill(x + 3, y + 3, 4, 2, SKIN);   // the face, shaded by the brim
        c.hline(x + 3, x + 6, y + 3, OLIVE);
        c.set(x + 4, y + 4, BLACK);
        c.set(x + 6, y + 4, BLACK);
    } else {
        c.vline(x + 5, y + 10, y + 12, BLACK);  // the vent
        c.fill(x + 3, y + 3, 4, 1, BLACK);      // hair under the hat
        c.fill(x + 3, y + 4, 4, 1, SKIN);       // the nape
    }
    hat(c, x, y, 1, 8);
}

// The legs below the coat and the case, drawn after the outline so the legs stay apart: the
// foot put forward reaches lower than the other.
void terroristFacingLegs(Canvas& c, int x, int y, bool front, int step) {
    int left = step == 1 ? 2 : 3, right = step == 0 ? 2 : 3;
    c.fill(x + 2, y + 13, 2, left, BLACK);
    c.fill(x + 6, y + 13, 2, right, BLACK);
    briefcase(c, front ? x - 5 : x + 9, y + 12, 6);  // clear of the legs
}

// Seen from the side walking right: the coat, head and hat.
void terroristWalkingRight(Canvas& c, int x, int y) {
    c.fill(x + 3, y + 5, 5, 6, COAT);  // the coat, flaring at the hem
    c.fill(x + 2, y + 11, 6, 2, COAT);
    c.hline(x + 3, x + 7, y + 9, BLACK);
    c.set(x + 7, y + 5, WHITE);  // the collar
    c.fill(x + 4, y + 3, 3, 2, SKIN);  // head in profile under the hat, the brim longer in front
    c.set(x + 3, y + 3, BLACK);  // the back of his head
    c.set(x + 3, y + 4, BLACK);
    c.set(x + 7, y + 4, SKIN);   // the nose
    c.set(x + 6, y + 3, BLACK);  // the eye
    hat(c, x, y, 1, 9);
}

// The side view's legs, a stride or the feet together (the far leg in the coat's grey, the near
// leg black), and the near arm carrying the case.
void terroristWalkingRightLegs(Canvas& c, int x, int y, int step) {
    auto leg = [&](int hipX, int footX, uint8_t colour) {
        c.line(x + hipX, y + 13, x + footX, y + 15, colour);
        c.line(x + hipX + 1, y + 13, x + footX + 1, y + 15, colour);
        c.set(x + footX + 2, y + 15, colour);  // the toe
    };
    if (step == 2) {
        leg(3, 3, COAT);
        leg(5, 5, BLACK);
    } else {
        leg(4, step == 0 ? 1 : 7, COAT);
        leg(5, step == 0 ? 8 : 2, BLACK);
    }
    // the arm swings against the near leg: back, forward, or hanging straight with the feet together
    const Point hands[3] = {{1, 10}, {9, 10}, {5, 10}};
    Point h{x + hands[step].x, y + hands[step].y};
    c.line(x + 5, y + 6, h.x, h.y - 1, BLACK);
    c.set(h.x, h.y, SKIN);
    briefcase(c, h.x - 3, h.y + 1, 6);
}

Canvas terroristWalking(int direction, int step) {
    Canvas c(22, 22, CORRIDOR);
    switch (direction) {
    case 0:  // up: rows 0 to 17
        terroristFacing(c, 6, 1, false, step);
        outline(c);
        terroristFacingLegs(c, 6, 1, false, step);
        break;
    case 1:  // right: clear of columns 0 to 3
        terroristWalkingRight(c, 6, 3);
        outline(c);
        terroristWalkingRightLegs(c, 6, 3, step);
        break;
    case 2:  // down: rows 4 to 21
        terroristFacing(c, 6, 5, true, step);
        outline(c);
        terroristFacingLegs(c, 6, 5, true, step);
        break;
    default:  // left: clear of columns 18 to 21
        return terroristWalking(1, step).mirrored();
    }
    return c;
}

}  // namespace

void drawPeoplePictures(Catalogue& cat) {
    const char* dirs[4] = {"UP", "RIGHT", "DOWN", "LEFT"};
    for (int d = 0; d < 4; ++d)
        for (int pose = 0; pose < 6; ++pose) {
            Canvas down = seatedFacingDown(pose);
            Canvas pic = d == 0 ? down.flipped() : d == 1 ? down.rotatedLeft() : d == 2 ? down : down.rotatedRight();
            addNamed(cat, std::string("MAN_") + dirs[d] + "_" + std::to_string(pose + 1), pic);
        }
    for (int d = 0; d < 4; ++d)
        for (int step = 0; step < 3; ++step)
            addNamed(cat, std::string("TERROR_") + dirs[d] + "_" + std::to_string(step + 1), terroristWalking(d, step));
}
