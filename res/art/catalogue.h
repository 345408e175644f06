// The list the picture families fill: every named or numbered bitmap and every cursor, in the
// order the generator writes them.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

struct Picture {
    std::string name;   // resource name; empty for a picture addressed only by number
    int id = 0;         // resource number; 0 for a named picture
    Canvas canvas;
    bool cursor = false;
    int hotX = 0, hotY = 0;

    // The file name under generated/art/: the name, or the number.
    std::string fileName() const { return name.empty() ? std::to_string(id) : name; }
};

using Catalogue = std::vector<Picture>;

inline void addNamed(Catalogue& cat, const std::string& name, Canvas c) {
    cat.push_back(Picture{name, 0, std::move(c)});
}
inline void addNumbered(Catalogue& cat, int id, Canvas c) { cat.push_back(Picture{"", id, std::move(c)}); }
inline void addCursor(Catalogue& cat, int id, Canvas c, int hotX, int hotY) {
    cat.push_back(Picture{"", id, std::move(c), true, hotX, hotY});
}

// Pixel sizes of dialog controls given in dialog units, truncated as the dialog manager does.
inline int unitsToPixelsX(int units) { return units * 7 / 4; }
inline int unitsToPixelsY(int units) { return units * 14 / 8; }

// The picture families, one file each.
void drawFloorPictures(Catalogue& cat);     // FLOOR_PICT, BUILD_PICT, BOX_PICT, EMAIL, elevator doors
void drawOfficePictures(Catalogue& cat);    // the twelve offices, the bomb damage, the floor fires
void drawPeoplePictures(Catalogue& cat);    // seated people and the walking terrorist
void drawWindowPictures(Catalogue& cat);    // the window scenes and the window flames
void drawZoomPictures(Catalogue& cat);      // the close-ups of the zoom view
void drawPlanPictures(Catalogue& cat);      // title, financing, plan titles and scales
void drawStatementPictures(Catalogue& cat); // statements, advisors, zoom frame, hall of fame
void drawNoticePictures(Catalogue& cat);    // memo, newspaper, strike, bankruptcy, audit
void drawChallengePictures(Catalogue& cat); // the challenges' title and their two notices
void drawCursorPictures(Catalogue& cat);    // the program cursors and the program icon
