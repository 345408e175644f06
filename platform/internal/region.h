// Regions as rows of sorted, disjoint pixel spans: the form in which update areas and clipping
// are kept, combined and tested.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

struct Span {
    int x0, x1;  // [x0, x1)
};

struct Region {
    int top = 0;                         // y of rows[0]
    std::vector<std::vector<Span>> rows; // one entry per pixel row, top to bottom

    static Region rect(int left, int top, int right, int bottom);
    // Pixels whose centres lie inside the polygon, with the alternate or winding rule.
    static Region polygon(const POINT* points, int count, bool winding);

    bool empty() const;
    RECT box() const;  // (0,0,0,0) when empty
    bool contains(int x, int y) const;
    bool intersectsRect(int left, int top, int right, int bottom) const;
    int kind() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
    void offset(int dx, int dy);
    void clear();
    bool operator==(const Region& other) const;

    Region united(const Region& other) const;
    Region intersected(const Region& other) const;
    Region subtracted(const Region& other) const;
    Region xored(const Region& other) const;
    Region intersectedRect(int left, int top, int right, int bottom) const;
    void normalize();  // drops empty rows at both ends
};
