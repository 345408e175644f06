// Office life on the current floor: the seated people of one slot per tick, in new random poses so
// that they seem to fidget, and the conveyor of a shipper office. Assemblers and shippers sit only
// while the workers are on the job; during a strike their rooms stay empty and the belts stand.
#include "view/office_life.h"

#include "dialogs/app.h"
#include "platform/win16.h"
#include "sim/game_state.h"
#include "sim/random.h"
#include "view/scene.h"

namespace {

// Each heartbeat tick redraws the people of one office slot on the current floor, straight into
// the main window, without waiting for a paint. The slot comes from the shared scene life and is
// moved on after every tick; the office's kind then selects a fixed seat table, and each seat
// becomes one picture at an offset from the room's corner. Shipper rooms also advance their
// parcels, whose position is kept in the game's own office record rather than in the scene life.
struct Seat {
    int x, y;
    Direction facing;
};

constexpr Seat MANAGER_SEATS[] = {{22, 12, DIR_DOWN}};
constexpr Seat SELLER_SEATS[] = {{25, 6, DIR_DOWN}, {15, 36, DIR_UP}, {6, 15, DIR_RIGHT}, {37, 25, DIR_LEFT}};
constexpr Seat ASSEMBLER_SEATS[] = {{9, 12, DIR_UP}, {31, 15, DIR_RIGHT}, {31, 32, DIR_RIGHT}};
constexpr Seat SHIPPER_SEATS[] = {{29, 30, DIR_RIGHT}, {16, 12, DIR_LEFT}};

// Taking the table by array reference keeps its length in N, so the seat tables can differ in size
// without a separate count.
template <size_t N>
void seatPeople(HDC dc, int slot, int kind, const Seat (&seats)[N]) {
    for (const Seat& seat : seats) drawPerson(dc, slot, kind, seat.x, seat.y, seat.facing);
}

bool workersAtWork() { return game.workersOnJob == 1; }

void drawOfficePeople(HDC dc, int slot, int kind) {
    switch (kind) {
        case KIND_MANAGER: seatPeople(dc, slot, kind, MANAGER_SEATS); break;
        case KIND_SELLER: seatPeople(dc, slot, kind, SELLER_SEATS); break;
        case KIND_ASSEMBLER:
            if (workersAtWork()) seatPeople(dc, slot, kind, ASSEMBLER_SEATS);
            break;
        case KIND_SHIPPER:
            // The belt moves only from here, so during a strike animationTicks keeps its value and
            // the parcels resume from the same row afterwards.
            if (workersAtWork()) {
                seatPeople(dc, slot, kind, SHIPPER_SEATS);
                conveyorStep(dc, slot);
            }
            break;
        default: break;  // a kind outside the tables has nobody to draw
    }
}

bool validFloor(int floor) { return floor >= 0 && floor < FLOOR_COUNT; }

}  // namespace

void drawPerson(HDC dc, int slot, int kind, int x, int y, Direction direction) {
    bool upright = direction == DIR_UP || direction == DIR_DOWN;
    int d = direction >= 0 && direction < DIRECTION_COUNT ? direction : DIR_UP;
    int job = kind >= 0 && kind < OFFICE_KIND_COUNT ? kind : KIND_MANAGER;
    // The pose is drawn afresh for each person on each visit, so the same pose can come up twice
    // running.
    HBITMAP picture = pictures().personPictures[job][d][randomBelow(PERSON_POSE_COUNT)];
    const RECT& room = mainView().officeSlotRects[slot];
    // Pictures facing up or down are 13 wide and 10 high; those facing sideways are 10 wide and 13
    // high.
    drawPicture(dc, room.left + x, room.top + y, upright ? 13 : 10, upright ? 10 : 13, picture);
}

void conveyorStep(HDC dc, int slot) {
    if (!validFloor(game.currentFloor) || slot < 0 || slot >= OFFICE_SLOT_COUNT) return;
    OfficeSlot& office = game.offices[game.currentFloor][slot];
    // The tick count doubles as the parcels' row below the room's top: a stored 38 gives 39 and is
    // drawn there, while the next visit reaches 40, draws nothing and stores 0, so the visit after
    // that starts at row 1.
    int t = office.animationTicks + 1;
    const RECT& room = mainView().officeSlotRects[slot];
    RECT first = {int16_t(room.left + PARCEL_LEFT), int16_t(room.top + t),
                  int16_t(room.left + PARCEL_LEFT + PARCEL_WIDTH), int16_t(room.top + t + PARCEL_HEIGHT)};
    RECT second = first;
    OffsetRect(&second, PARCEL_GAP, 0);
    if (t < CONVEYOR_LENGTH) {
        drawPicture(dc, first.left, first.top, PARCEL_WIDTH, PARCEL_HEIGHT, pictures().boxPicture);
        drawPicture(dc, second.left, second.top, PARCEL_WIDTH, PARCEL_HEIGHT, pictures().boxPicture);
    } else {
        t = 0;
        InvalidateRect(app().mainWindow, &first, FALSE);
        InvalidateRect(app().mainWindow, &second, FALSE);
    }
    office.animationTicks = int16_t(t);
}

void animateOfficePeople() {
    // An index outside the slots falls back to 0 before it is used to address the office tables.
    int slot = sceneLife().peopleSlot >= 0 && sceneLife().peopleSlot < OFFICE_SLOT_COUNT ? sceneLife().peopleSlot : 0;
    if (validFloor(game.currentFloor)) {
        const OfficeSlot& office = game.offices[game.currentFloor][slot];
        if (office.furnishing >= 1) {
            HDC dc = GetDC(app().mainWindow);
            drawOfficePeople(dc, slot, office.kind);
            ReleaseDC(app().mainWindow, dc);
        }
    }
    // The turn passes on even when the slot was empty or the floor invalid, so an unfurnished
    // office uses up its tick; after slot 15 comes slot 0.
    sceneLife().peopleSlot = int16_t(slot + 1);
    if (sceneLife().peopleSlot > OFFICE_SLOT_COUNT - 1) sceneLife().peopleSlot = 0;
}
