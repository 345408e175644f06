// Regions as bands: runs of pixel rows that share the same sorted, disjoint spans. The form in
// which update areas and clipping are kept, combined and tested; a rectangle is one band. Copying
// into an existing region reuses its storage.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

struct Span {
    int x0, x1;  // [x0, x1)
    bool operator==(const Span& o) const { return x0 == o.x0 && x1 == o.x1; }
};

struct Band {
    int y0, y1;  // rows [y0, y1)
    std::vector<Span> spans;
};

struct Region {
    std::vector<Band> bands;  // top to bottom, not overlapping, no empty bands

    static Region rect(int left, int top, int right, int bottom);
    // Pixels whose centres lie inside the polygon, with the alternate or winding rule.
    static Region polygon(const POINT* points, int count, bool winding);

    bool empty() const { return bands.empty(); }
    RECT box() const;  // (0,0,0,0) when empty
    bool contains(int x, int y) const;
    bool intersectsRect(int left, int top, int right, int bottom) const;
    int kind() const;  // NULLREGION, SIMPLEREGION or COMPLEXREGION
    void offset(int dx, int dy);
    void clear();  // keeps the storage of its bands for the next region that needs some
    bool operator==(const Region& other) const;

    Region united(const Region& other) const;
    Region intersected(const Region& other) const;
    Region subtracted(const Region& other) const;
    Region xored(const Region& other) const;
    Region intersectedRect(int left, int top, int right, int bottom) const;

    // The same in place, reusing this region's storage, so that a region remade over and over (a
    // context's clip, a window's update area) stops allocating once it has grown to its size.
    void setRect(int left, int top, int right, int bottom);
    void intersectRect(int left, int top, int right, int bottom);
    void copyFrom(const Region& other);  // as `*this = other`, reusing storage
    // This region becomes a with b, or a less b; neither may be this region.
    void assignIntersection(const Region& a, const Region& b);
    void assignUnion(const Region& a, const Region& b);
    void assignDifference(const Region& a, const Region& b);

    // Calls fn(y0, y1, spans) for each band cut to the rows [top, bottom).
    template <typename Fn>
    void forEachBand(int top, int bottom, Fn fn) const {
        for (const Band& b : bands) {
            if (b.y1 <= top) continue;
            if (b.y0 >= bottom) break;
            fn(b.y0 < top ? top : b.y0, b.y1 > bottom ? bottom : b.y1, b.spans);
        }
    }
};
