// The picture catalogue of the building view: the program-wide tables of picture handles through
// which everything in the main window is drawn, their loading at start-up and their release at
// the end, and the low-memory mode that keeps most zoom frames out of memory between zoom views.
#pragma once

#include <cstdint>

#include "platform/types.h"
#include "sim/game_state.h"

// Index enumerations of the tables (the office kinds are the record's, OfficeKind).
enum ZoomKind : int16_t { ZOOM_MANAGER = 0, ZOOM_SELLER = 1, ZOOM_ASSEMBLER = 2, ZOOM_SHIPPER = 3,
                          ZOOM_THIEF = 4 };
enum Direction : int16_t { DIR_UP = 0, DIR_RIGHT = 1, DIR_DOWN = 2, DIR_LEFT = 3 };

constexpr int ZOOM_KIND_COUNT = 5;
constexpr int DIRECTION_COUNT = 4;
constexpr int PERSON_POSE_COUNT = 6;
constexpr int TERRORIST_STEP_COUNT = 3;
constexpr int ELEVATOR_STEP_COUNT = 4;
constexpr int FIRE_PICTURE_COUNT = 6;
constexpr int FIRE_FLOOR_PICTURE_COUNT = 7;  // 0 ashes, 1..6 flames
constexpr int SCENE_COUNT = 4;
constexpr int SCENE_FRAME_COUNT = 12;
constexpr int ZOOM_FRAME_COUNT = 4;

// The catalogue: every entry holds a picture handle or 0 (never loaded, failed to load, or freed).
struct Pictures {
    // 1 when free memory was short at start-up: the zoom frames are then loaded on demand.
    int16_t lowMemory = 0;
    HBITMAP floorPicture = 0;     // "FLOOR_PICT", 530 x 300
    HBITMAP buildingPicture = 0;  // "BUILD_PICT", 130 x 277
    HBITMAP boxPicture = 0;       // "BOX_PICT", 13 x 12
    HBITMAP emailPicture = 0;     // "EMAIL", 6 x 5
    HBITMAP officePictures[OFFICE_KIND_COUNT][FURNISHING_COUNT] = {};  // 53 x 53
    // The wreck of each furnishing: "BOMB_MANAGER" for the first, "BOMB_MANAGER_2" and "_3" for the
    // others.
    HBITMAP bombPictures[OFFICE_KIND_COUNT][FURNISHING_COUNT] = {};  // 53 x 53
    // The seated people wear their job's costume: the manager's set is "MAN_UP_1".., the others'
    // "SELLER_MAN_UP_1".., "ASSEMBLER_MAN_UP_1".., "SHIPPER_MAN_UP_1"..
    HBITMAP personPictures[OFFICE_KIND_COUNT][DIRECTION_COUNT][PERSON_POSE_COUNT] = {};  // 13x10 / 10x13
    HBITMAP terroristPictures[DIRECTION_COUNT][TERRORIST_STEP_COUNT] = {};  // 22 x 22
    HBITMAP elevatorPictures[ELEVATOR_STEP_COUNT] = {};                     // 31 x 46
    HBITMAP firePictures[FIRE_PICTURE_COUNT] = {};                          // 28 x 14
    HBITMAP fireFloorPictures[FIRE_FLOOR_PICTURE_COUNT] = {};               // 27 x 27
    HBITMAP scenePictures[SCENE_COUNT][SCENE_FRAME_COUNT] = {};             // 28 x 14
    HBITMAP zoomPictures[ZOOM_KIND_COUNT][ZOOM_FRAME_COUNT] = {};           // 305 x 195
};
// The program's one picture catalogue.
Pictures& pictures();

// Loads every picture of the catalogue, in the catalogue's order; in low-memory mode zoom frames
// 2 to 4 stay empty. A picture that fails to load leaves its entry 0 and nothing is reported.
void loadPictures(HINSTANCE instance);

// Low-memory mode only (they do nothing otherwise): frames 2 to 4 of one zoom kind, loaded before
// its zoom view opens and deleted (with a memory compaction) when it closes. A kind outside 0..4
// is ignored.
void loadZoomFrames(int kind);
void freeZoomFrames(int kind);

// Deletes every picture the tables hold and empties the entries; a second call deletes nothing.
void freePictures();

// The resource name of an entry, for the loader and the tests (nullptr for an index outside the
// table). The buffer forms write into `out`, which holds at least PICTURE_NAME_SIZE characters.
constexpr int PICTURE_NAME_SIZE = 24;
void officePictureName(int kind, int furnishing, char* out);
void zoomPictureName(int kind, int frame, char* out);

// Copies `width` x `height` of `picture`, from (srcX, srcY) in the picture, to (x, y) of `dest`
// with SRCCOPY through a memory context. A missing picture (0) is drawn as a plain placeholder of
// the same size: a `fillColour` box with a black frame, so the scene keeps its layout.
void drawPicture(HDC dest, int x, int y, int width, int height, HBITMAP picture, int srcX = 0,
                 int srcY = 0, uint8_t fillColour = 7);
// The same through a memory context the caller made (a paint that draws many pictures makes one).
void drawPictureThrough(HDC memory, HDC dest, int x, int y, int width, int height, HBITMAP picture,
                        int srcX = 0, int srcY = 0, uint8_t fillColour = 7);
