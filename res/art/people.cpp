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

// The terrorist walking up, 22 x 22: a stocky figure in a dark coat and a red cap, a gun held
// forward; the step moves the feet. The bottom four rows stay bare corridor: the next step is drawn
// four pixels further on and covers all the rest, so the walk leaves no trail (the other directions
// are this picture turned, and a turn covers the same way).
Canvas terroristWalkingUp(int step) {
    Canvas c(22, 22, CORRIDOR);
    const int footShift[3] = {0, 2, -2};
    int f = footShift[step];
    // feet and legs, reaching below the coat
    c.fill(7, 12 - f, 3, 4, BLACK);
    c.fill(12, 12 + f, 3, 4, BLACK);
    // the coat
    c.ellipse(11, 9, 7, 5, GREY);
    c.ellipseOutline(11, 9, 7, 5, BLACK);
    c.fill(6, 6, 11, 6, GREY);
    c.vline(11, 8, 14, BLACK);
    // arms forward holding the gun
    c.thickLine(5, 8, 8, 3, 2, GREY);
    c.thickLine(17, 8, 13, 3, 2, GREY);
    c.fill(9, 2, 4, 3, SKIN);
    c.fill(10, 0, 2, 4, BLACK);  // the barrel
    c.set(10, 0, GREY);
    // head with a red cap, seen from above
    c.ellipse(11, 8, 3, 3, RED);
    c.ellipseOutline(11, 8, 3, 3, MAROON);
    c.hline(9, 13, 5, MAROON);
    c.set(11, 8, WHITE);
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
        for (int step = 0; step < 3; ++step) {
            Canvas up = terroristWalkingUp(step);
            Canvas pic = d == 0 ? up : d == 1 ? up.rotatedRight() : d == 2 ? up.rotatedRight().rotatedRight()
                                                                        : up.rotatedLeft();
            addNamed(cat, std::string("TERROR_") + dirs[d] + "_" + std::to_string(step + 1), pic);
        }
}
