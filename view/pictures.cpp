// The picture tables of the building view, filled once after the main window exists and emptied
// when the program ends; in low-memory mode zoom frames 2 to 4 live only while a zoom view is open.
#include "view/pictures.h"

#include <cstdarg>
#include <cstdio>

#include "dialogs/app.h"
#include "platform/win16.h"

// Bitmaps are loaded by resource names built from kind, direction and frame numbers, kept as
// handles in one shared catalogue, and copied to the screen through a memory device context. The
// catalogue owns its handles: loading fills the entries, and releasing deletes each bitmap and
// sets its entry to 0. That 0 also stands for a picture that failed to load, and drawing then
// paints a framed coloured box instead. Loading overwrites entries without releasing them, so they
// must be empty beforehand, and the low-memory flag must be settled before the first load.
Pictures& pictures() {
    static Pictures catalogue;
    return catalogue;
}

namespace {

const char* const OFFICE_NAMES[OFFICE_KIND_COUNT] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER"};
const char* const ZOOM_NAMES[ZOOM_KIND_COUNT] = {"MANAGER", "SELLER", "ASSEMBLER", "SHIPPER",
                                                 "THIEF"};
const char* const DIRECTION_NAMES[DIRECTION_COUNT] = {"UP", "RIGHT", "DOWN", "LEFT"};
// In front of a seated person's picture name: the manager's set has none.
const char* const JOB_PREFIXES[OFFICE_KIND_COUNT] = {"", "SELLER_", "ASSEMBLER_", "SHIPPER_"};

HBITMAP load(HINSTANCE instance, const char* name) { return LoadBitmap(instance, name); }

// Loads the picture whose name the format gives; names are short, so the buffer always holds them.
__attribute__((format(printf, 2, 3))) HBITMAP loadNamed(HINSTANCE instance, const char* format,
                                                         ...) {
    char name[PICTURE_NAME_SIZE];
    va_list args;
    va_start(args, format);
    // The size limit makes an overlong name come out cut short but still terminated.
    std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    return load(instance, name);
}

// Clearing the entry makes a second release harmless and sends later drawing to the placeholder
// instead of a deleted bitmap.
void release(HBITMAP& entry) {
    if (entry != 0) DeleteObject(entry);
    entry = 0;
}

template <size_t N>
void releaseAll(HBITMAP (&table)[N]) {
    for (HBITMAP& entry : table) release(entry);
}

// Each overload peels off one dimension and hands the rows to the one above, so the smaller
// overloads have to be declared first.
template <size_t N, size_t M>
void releaseAll(HBITMAP (&table)[N][M]) {
    for (auto& row : table) releaseAll(row);
}

template <size_t N, size_t M, size_t K>
void releaseAll(HBITMAP (&table)[N][M][K]) {
    for (auto& plane : table) releaseAll(plane);
}

bool validZoomKind(int kind) { return kind >= 0 && kind < ZOOM_KIND_COUNT; }

// Starts at frame 1 because frame 0, whose resource name ends in 1, is loaded for every kind at
// startup and stays loaded in low-memory mode too. Old handles are overwritten, so the caller must
// have released them.
void loadZoomFramesOf(HINSTANCE instance, int kind) {
    for (int frame = 1; frame < ZOOM_FRAME_COUNT; ++frame)
        pictures().zoomPictures[kind][frame] = loadNamed(instance, "ZOOM_%s%d", ZOOM_NAMES[kind], frame + 1);
}

// The standard 16-colour palette, by index.
COLORREF paletteColour(uint8_t index) {
    // Bits 0, 1 and 2 of the index stand for red, green and blue, and from 9 upwards the
    // components are at full strength: 3 is dark yellow (128, 128, 0) and 11 bright yellow (255,
    // 255, 0). Indexes 7 and 8 are the two greys.
    static const COLORREF colours[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    // The mask keeps any byte inside the table; 17, for instance, wraps to 1.
    return colours[index & 15];
}

void drawPlaceholder(HDC dest, int x, int y, int width, int height, uint8_t fillColour) {
    RECT box = {int16_t(x), int16_t(y), int16_t(x + width), int16_t(y + height)};
    HBRUSH fill = CreateSolidBrush(paletteColour(fillColour));
    FillRect(dest, &box, fill);
    // The fill brush was created here and must be deleted, whereas the black frame brush is a
    // stock object and is left alone.
    DeleteObject(fill);
    FrameRect(dest, &box, (HBRUSH)GetStockObject(BLACK_BRUSH));
}

}  // namespace

// The caller's buffer must hold PICTURE_NAME_SIZE characters. Kind 1 with furnishing 0 gives
// "SELLER_OFFICE_1", since names count from 1; an index out of range leaves an empty string.
void officePictureName(int kind, int furnishing, char* out) {
    out[0] = 0;
    if (kind < 0 || kind >= OFFICE_KIND_COUNT || furnishing < 0 || furnishing >= FURNISHING_COUNT)
        return;
    std::snprintf(out, PICTURE_NAME_SIZE, "%s_OFFICE_%d", OFFICE_NAMES[kind], furnishing + 1);
}

// Follows the same buffer and range rules as officePictureName; kind 4, frame 2 gives
// "ZOOM_THIEF3".
void zoomPictureName(int kind, int frame, char* out) {
    out[0] = 0;
    if (!validZoomKind(kind) || frame < 0 || frame >= ZOOM_FRAME_COUNT) return;
    std::snprintf(out, PICTURE_NAME_SIZE, "ZOOM_%s%d", ZOOM_NAMES[kind], frame + 1);
}

// A resource that cannot be found leaves 0 in its entry and loading carries on, so one missing
// picture doesn't stop the rest.
void loadPictures(HINSTANCE instance) {
    pictures().floorPicture = load(instance, "FLOOR_PICT");
    pictures().buildingPicture = load(instance, "BUILD_PICT");
    pictures().boxPicture = load(instance, "BOX_PICT");
    pictures().emailPicture = load(instance, "EMAIL");
    for (int kind = 0; kind < ZOOM_KIND_COUNT; ++kind)
        pictures().zoomPictures[kind][0] = loadNamed(instance, "ZOOM_%s%d", ZOOM_NAMES[kind], 1);
    // In low-memory mode the later zoom frames stay 0 until loadZoomFrames is called for a kind.
    if (!pictures().lowMemory)
        for (int kind = 0; kind < ZOOM_KIND_COUNT; ++kind) loadZoomFramesOf(instance, kind);
    for (int kind = 0; kind < OFFICE_KIND_COUNT; ++kind)
        for (int f = 0; f < FURNISHING_COUNT; ++f)
            pictures().officePictures[kind][f] = loadNamed(instance, "%s_OFFICE_%d", OFFICE_NAMES[kind], f + 1);
    for (int i = 0; i < ELEVATOR_STEP_COUNT; ++i)
        pictures().elevatorPictures[i] = loadNamed(instance, "ELEVATOR_%d", i + 1);
    for (int i = 0; i < FIRE_PICTURE_COUNT; ++i)
        pictures().firePictures[i] = loadNamed(instance, "FIRE%d", i + 1);
    // Ashes take index 0, so the flame pictures' numbers match their indexes and need no +1,
    // unlike the other numbered sets.
    pictures().fireFloorPictures[0] = load(instance, "FIRE_ASHES");
    for (int i = 1; i < FIRE_FLOOR_PICTURE_COUNT; ++i)
        pictures().fireFloorPictures[i] = loadNamed(instance, "FIRE_FLOOR%d", i);
    for (int scene = 0; scene < SCENE_COUNT; ++scene)
        for (int frame = 0; frame < SCENE_FRAME_COUNT; ++frame)
            pictures().scenePictures[scene][frame] = loadNamed(instance, "SCENE%d_%d", scene + 1, frame + 1);
    // The prefix joins directly onto MAN: a manager facing up in the first pose is "MAN_UP_1", a
    // seller "SELLER_MAN_UP_1".
    for (int kind = 0; kind < OFFICE_KIND_COUNT; ++kind)
        for (int d = 0; d < DIRECTION_COUNT; ++d)
            for (int pose = 0; pose < PERSON_POSE_COUNT; ++pose)
                pictures().personPictures[kind][d][pose] = loadNamed(instance, "%sMAN_%s_%d", JOB_PREFIXES[kind],
                                                          DIRECTION_NAMES[d], pose + 1);
    for (int d = 0; d < DIRECTION_COUNT; ++d)
        for (int step = 0; step < TERRORIST_STEP_COUNT; ++step)
            pictures().terroristPictures[d][step] =
                loadNamed(instance, "TERROR_%s_%d", DIRECTION_NAMES[d], step + 1);
    // The first furnishing's picture carries no number, so a seller's office runs "BOMB_SELLER",
    // "BOMB_SELLER_2" and so on.
    for (int kind = 0; kind < OFFICE_KIND_COUNT; ++kind)
        for (int f = 0; f < FURNISHING_COUNT; ++f)
            pictures().bombPictures[kind][f] = f == 0 ? loadNamed(instance, "BOMB_%s", OFFICE_NAMES[kind])
                                           : loadNamed(instance, "BOMB_%s_%d", OFFICE_NAMES[kind], f + 1);
}

// Does nothing outside low-memory mode, where the frames are already loaded. Releasing first means
// that opening the same kind twice without freeing it does not leak bitmaps.
void loadZoomFrames(int kind) {
    if (!pictures().lowMemory || !validZoomKind(kind)) return;
    for (int frame = 1; frame < ZOOM_FRAME_COUNT; ++frame) release(pictures().zoomPictures[kind][frame]);
    loadZoomFramesOf(app().instance, kind);
}

// Frame 0 is kept, so the kind still has its first picture. Outside low-memory mode the call does
// nothing, and the frames stay until freePictures.
void freeZoomFrames(int kind) {
    if (!pictures().lowMemory || !validZoomKind(kind)) return;
    for (int frame = 1; frame < ZOOM_FRAME_COUNT; ++frame) release(pictures().zoomPictures[kind][frame]);
    GlobalCompact(DWORD(-1));
}

// Covers every table loadPictures fills, including zoom frames still open in low-memory mode; a
// table added there needs its release here. Since entries become 0, calling it twice is harmless.
void freePictures() {
    releaseAll(pictures().officePictures);
    releaseAll(pictures().terroristPictures);
    releaseAll(pictures().zoomPictures);
    releaseAll(pictures().scenePictures);
    releaseAll(pictures().elevatorPictures);
    releaseAll(pictures().firePictures);
    releaseAll(pictures().fireFloorPictures);
    releaseAll(pictures().bombPictures);
    releaseAll(pictures().personPictures);
    release(pictures().floorPicture);
    release(pictures().buildingPicture);
    release(pictures().boxPicture);
    release(pictures().emailPicture);
}

// Creates and deletes a memory context for each call, which suits single pictures; a caller
// drawing many can keep one context and use drawPictureThrough. The empty handle is tested first
// so that no context is made for a placeholder.
void drawPicture(HDC dest, int x, int y, int width, int height, HBITMAP picture, int srcX,
                 int srcY, uint8_t fillColour) {
    if (picture == 0) {
        drawPlaceholder(dest, x, y, width, height, fillColour);
        return;
    }
    HDC memory = CreateCompatibleDC(dest);
    drawPictureThrough(memory, dest, x, y, width, height, picture, srcX, srcY, fillColour);
    DeleteDC(memory);
}

// Copies without scaling: width and height give the size of both the source area, starting at
// (srcX, srcY), and the destination. The fill colour matters only when the picture is missing.
void drawPictureThrough(HDC memory, HDC dest, int x, int y, int width, int height, HBITMAP picture,
                        int srcX, int srcY, uint8_t fillColour) {
    if (picture == 0) {
        drawPlaceholder(dest, x, y, width, height, fillColour);
        return;
    }
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(dest, x, y, width, height, memory, srcX, srcY, SRCCOPY);
    // Putting the earlier bitmap back leaves the context ready for the next picture and frees this
    // one from it; a bitmap still selected into a context cannot be properly deleted.
    if (previous != 0) SelectObject(memory, previous);
}
