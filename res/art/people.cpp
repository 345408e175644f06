// The little people of the floor plan: the seated office workers (six poses, facing four ways)
// and the walking terrorist (three steps, four ways). Both stand on the corridor grey, which
// is also the carpet under every seat, so a figure copied over the plan leaves no trail.
#include <string>

#include "catalogue.h"
#include "style.h"

namespace {

// The costume of each job, as the toolbar buttons and the zoom views wear it: the cloth, its lit
// and shaded partners (light from the top left), the hair and what sits on the head, and the
// colour at the collar.
struct Costume {
    uint8_t cloth, lit, shade, hair, hat, hatShade, collar;
};
// manager: navy suit, grey hair, red tie; seller: red suit, long maroon hair; assembler: blue
// overalls under a yellow hard hat; shipper: green overall and a red cap.
const Costume COSTUMES[4] = {
    {NAVY, BLUE, NAVY, GREY, 0, 0, RED},
    {RED, RED, MAROON, MAROON, 0, 0, WHITE},
    {BLUE, BLUE, NAVY, BLACK, YELLOW, OLIVE, NAVY},
    {GREEN, LIME, GREEN, BLACK, RED, MAROON, GREEN},
};

// A seated worker facing down, 13 x 10, seen from above: the crown of the head (the face a sliver
// at its front edge), the shoulders either side, and the arms reaching forward to the desk.
// o outline, h hair (or hat), k skin, s cloth, t collar. The head and shoulders are the same in
// every pose; the poses move the arms below them, and two change a little above them.
const std::vector<std::string> HEAD_AND_SHOULDERS = {
    "....ooooo....",
    "...ohhhhho...",
    ".oohhhhhhhoo.",
    "osshhhhhhhsso",
    "osshhhhhhhsso",
    "osshkkkkkhsso",
    "osssotttossso",
};

// A pose: its arms in the three rows under the shoulders, what it changes of the head and
// shoulders (drawn over them at `at`), or the pose it is left for right of.
struct Pose {
    std::vector<std::string> arms;
    Point at;
    std::vector<std::string> change;
    int mirrorOf = -1;
};

const std::vector<std::string> HANDS_ON_THE_DESK = {
    "osso.....osso",
    "okko.....okko",
    ".oo.......oo.",
};

// Both hands on the desk, a hand at either ear (on the telephone), the hands together (writing),
// spread wide, and the head turned aside.
const Pose POSES[6] = {
    {HANDS_ON_THE_DESK, {0, 0}, {}},
    {{".ooo.....osso",
      ".........okko",
      "..........oo."}, {0, 3}, {"okk",
                                 "okk",
                                 "osk"}},
    {{}, {0, 0}, {}, 1},
    {{".osso...osso.",
      "..okko.okko..",
      "...oo...oo..."}, {0, 0}, {}},
    {{"okko.....okko",
      ".oo.......oo.",
      "............."}, {0, 0}, {}},
    {HANDS_ON_THE_DESK, {4, 5}, {"hkkkkk",
                                 "sottoo"}},
};

// What each pixel of a figure is made of, drawn before the colours so that the light can be
// put on after the figure is turned to face its way.
enum Stuff : uint8_t { BARE = 0, EDGE = 1, HAIR = 2, FACE = 3, CLOTH = 4, COLLAR = 5 };

// A seated worker facing down, 13 x 10, as stuff.
Canvas seatedFacingDown(int pose) {
    const Pose& p = POSES[pose];
    if (p.mirrorOf >= 0) return seatedFacingDown(p.mirrorOf).mirrored();
    const std::string keys = "ohkst";
    const std::vector<uint8_t> stuff = {EDGE, HAIR, FACE, CLOTH, COLLAR};
    Canvas c(13, 10, BARE);
    sprite(c, 0, 0, HEAD_AND_SHOULDERS, keys, stuff);
    sprite(c, 0, 7, p.arms, keys, stuff);
    sprite(c, p.at.x, p.at.y, p.change, keys, stuff);
    return c;
}

// A figure's stuff in its colours on the corridor grey, lit from the top left whichever way it
// faces: `paint` gives each pixel's colour from its stuff and whether it lies on the figure's upper
// or left edge (lit) or its lower or right edge (shaded), the edges where the stuff next to it, or
// the picture's edge, is `open` (no part of the body).
template <typename Open, typename Paint>
Canvas coloured(const Canvas& stuff, Open open, Paint paint) {
    Canvas c(stuff.width, stuff.height, CORRIDOR);
    auto openAt = [&](int x, int y) { return !stuff.inside(x, y) || open(stuff.get(x, y)); };
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            bool litEdge = openAt(x, y - 1) || openAt(x - 1, y);
            bool darkEdge = openAt(x, y + 1) || openAt(x + 1, y);
            c.set(x, y, paint(stuff.get(x, y), litEdge, darkEdge));
        }
    return c;
}

// The figure in its job's colours: cloth along its upper and left edges in the lit partner, along
// its lower and right edges in the shade, the hat's lower right edge in its shade.
Canvas dressed(const Canvas& stuff, int kind) {
    const Costume& k = COSTUMES[kind];
    return coloured(
        stuff, [](uint8_t s) { return s <= EDGE; },
        [&](uint8_t s, bool litEdge, bool darkEdge) -> uint8_t {
            switch (s) {
            case EDGE: return BLACK;
            case HAIR: return k.hat ? (darkEdge && !litEdge ? k.hatShade : k.hat) : k.hair;
            case FACE: return SKIN;
            case CLOTH: return litEdge ? k.lit : darkEdge ? k.shade : k.cloth;
            case COLLAR: return k.collar;
            default: return CORRIDOR;
            }
        });
}

// The terrorist, 22 x 22, seen from above like the people at their desks and at their scale: the
// crown and brim of his hat, the shoulders of his coat, the arm that swings and the case carried
// at his right side, and his shoes showing ahead of and behind him as he strides. The three steps
// put the left foot forward, the right foot forward and the feet together, so the first two
// alternate and his free arm swings against the foot put forward. Four rows (or columns) behind
// him stay bare corridor: the next step is drawn four pixels further on and covers all the rest,
// so the walk leaves no trail. He is drawn walking up and turned for the other ways.
enum TerrorStuff : uint8_t { T_BARE = 0, T_EDGE, T_COAT, T_HAT, T_BAND, T_CASE, T_HAND, T_SHOE, T_CATCH, T_LEG };

Canvas terroristWalkingUp(int step) {
    Canvas c(22, 22, T_BARE);
    const int cx = 10, cy = 10;
    // the free arm (his left, on the picture's left) swings against the foot put forward
    int swing = step == 0 ? 2 : step == 1 ? -2 : 0;
    c.fill(cx - 7, cy - 1 + swing, 2, 3, T_COAT);
    c.set(cx - 7, swing < 0 ? cy - 2 + swing : cy + 2 + swing, T_HAND);
    // the case hanging at his right side, its handle in his hand
    c.fill(cx + 6, cy - 2, 2, 6, T_CASE);
    c.set(cx + 6, cy - 3, T_HAND);
    c.set(cx + 7, cy + 1, T_CATCH);
    // his legs in dark trousers, the one put forward reaching out ahead of him, the other behind
    auto leg = [&](int x, int reach) {
        if (reach < 0) c.fill(x, cy + reach, 2, -reach, T_LEG);
        else c.fill(x, cy, 2, reach + 1, T_LEG);
    };
    int leftReach = step == 0 ? -8 : step == 1 ? 6 : -6, rightReach = step == 0 ? 6 : step == 1 ? -8 : -6;
    leg(cx - 3, leftReach);
    leg(cx + 2, rightReach);
    // the coat's shoulders, then the hat over them: brim, band and crown
    c.ellipse(cx, cy, 5, 3, T_COAT);
    c.ellipse(cx, cy - 1, 3, 3, T_HAT);
    c.ellipse(cx, cy - 1, 2, 2, T_BAND);
    c.ellipse(cx, cy - 1, 1, 1, T_HAT);
    c.set(cx - 1, cy - 2, T_COAT);  // the light on the crown
    // a black line round him
    Canvas before = c;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (before.get(x, y) != T_BARE) continue;
            auto body = [&](int xx, int yy) { return before.inside(xx, yy) && before.get(xx, yy) != T_BARE; };
            if (body(x + 1, y) || body(x - 1, y) || body(x, y + 1) || body(x, y - 1)) c.set(x, y, T_EDGE);
        }
    // the shoes at the ends of the legs
    auto shoe = [&](int x, int reach) { c.fill(x, reach < 0 ? cy + reach : cy + reach - 1, 2, 2, T_SHOE); };
    shoe(cx - 3, leftReach);
    shoe(cx + 2, rightReach);
    return c;
}

// His colours, with the light on his case from the top left whichever way he walks.
Canvas terroristColoured(const Canvas& stuff) {
    return coloured(
        stuff, [](uint8_t s) { return s <= T_EDGE || s == T_SHOE; },
        [](uint8_t s, bool litEdge, bool darkEdge) -> uint8_t {
            switch (s) {
            case T_EDGE: return BLACK;
            case T_COAT: return GREY;
            case T_HAT: return BLACK;
            case T_BAND: return MAROON;
            case T_CASE: return litEdge && !darkEdge ? RED : MAROON;
            case T_CATCH: return YELLOW;
            case T_HAND: return SKIN;
            case T_SHOE: return BLACK;
            case T_LEG: return NAVY;
            default: return CORRIDOR;
            }
        });
}

Canvas terroristWalking(int direction, int step) {
    Canvas up = terroristWalkingUp(step);
    Canvas turned = direction == 0 ? up : direction == 1 ? up.rotatedRight() : direction == 2
                        ? up.rotatedRight().rotatedRight() : up.rotatedLeft();
    return terroristColoured(turned);
}

}  // namespace

void drawPeoplePictures(Catalogue& cat) {
    const char* dirs[4] = {"UP", "RIGHT", "DOWN", "LEFT"};
    // The manager's set carries the plain names; the other jobs' sets their job's name in front.
    const char* jobs[4] = {"", "SELLER_", "ASSEMBLER_", "SHIPPER_"};
    for (int kind = 0; kind < 4; ++kind)
        for (int d = 0; d < 4; ++d)
            for (int pose = 0; pose < 6; ++pose) {
                Canvas down = seatedFacingDown(pose);
                Canvas pic = d == 0 ? down.flipped() : d == 1 ? down.rotatedLeft() : d == 2 ? down : down.rotatedRight();
                addNamed(cat, std::string(jobs[kind]) + "MAN_" + dirs[d] + "_" + std::to_string(pose + 1),
                         dressed(pic, kind));
            }
    for (int d = 0; d < 4; ++d)
        for (int step = 0; step < 3; ++step)
            addNamed(cat, std::string("TERROR_") + dirs[d] + "_" + std::to_string(step + 1), terroristWalking(d, step));
}
