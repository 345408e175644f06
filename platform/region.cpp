// Regions as bands of pixel spans: combining, testing and polygon scan conversion.
#include "platform/internal/region.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi.h"

namespace {

using Row = std::vector<Span>;

// Merges two sorted span lists under a boolean rule on "in a" / "in b".
template <typename Rule>
Row combineRows(const Row& a, const Row& b, Rule rule) {
    if (a.empty() && b.empty()) return Row();
    // With one side empty, the rule has a single answer for the whole row, so the other list is
    // kept or dropped as it is.
    if (b.empty()) return rule(true, false) ? a : Row();
    if (a.empty()) return rule(false, true) ? b : Row();
    std::vector<int> edges;
    edges.reserve((a.size() + b.size()) * 2);
    for (const Span& s : a) { edges.push_back(s.x0); edges.push_back(s.x1); }
    for (const Span& s : b) { edges.push_back(s.x0); edges.push_back(s.x1); }
    std::sort(edges.begin(), edges.end());
    // Between two neighbouring distinct edges, membership in both lists is constant, so one test
    // at the left edge settles the piece. Subtracting [4, 6) from [0, 10) gives edges 0, 4, 6, 10
    // and leaves [0, 4) and [6, 10).
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    Row out;
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        int x = edges[i];
        while (ia < a.size() && a[ia].x1 <= x) ++ia;
        while (ib < b.size() && b[ib].x1 <= x) ++ib;
        bool inA = ia < a.size() && a[ia].x0 <= x;
        bool inB = ib < b.size() && b[ib].x0 <= x;
        // Gaps outside both lists reach the rule too, so it must answer false for (false, false).
        if (!rule(inA, inB)) continue;
        // Touching pieces grow into one span: [0, 4) united with [4, 8) comes out as [0, 8).
        if (!out.empty() && out.back().x1 == x) out.back().x1 = edges[i + 1];
        else out.push_back({x, edges[i + 1]});
    }
    return out;
}

// Appends rows [y0, y1) with these spans, joining the previous band when it matches.
void appendBand(Region& r, int y0, int y1, Row spans) {
    // Rows without spans are never stored, which is what lets box() take the front and back span
    // of each band unchecked.
    if (y1 <= y0 || spans.empty()) return;
    // Joining equal neighbours gives the same area the same bands however it was built; operator==
    // and kind() depend on that. A vertical gap prevents the join.
    if (!r.bands.empty() && r.bands.back().y1 == y0 && r.bands.back().spans == spans) {
        r.bands.back().y1 = y1;
        return;
    }
    r.bands.push_back(Band{y0, y1, std::move(spans)});
}

// The same sweep as combineRows, turned on its side: the distinct band edges cut the plane into
// strips in which neither region changes. Bands 0 to 10 and 5 to 15 give the strips 0-5, 5-10 and
// 10-15.
template <typename Rule>
Region combine(const Region& a, const Region& b, Rule rule) {
    Region out;
    std::vector<int> ys;
    ys.reserve((a.bands.size() + b.bands.size()) * 2);
    for (const Band& x : a.bands) { ys.push_back(x.y0); ys.push_back(x.y1); }
    for (const Band& x : b.bands) { ys.push_back(x.y0); ys.push_back(x.y1); }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // A named empty row lets ra and rb bind by reference, without copying spans.
    static const Row none;
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int y = ys[i];
        while (ia < a.bands.size() && a.bands[ia].y1 <= y) ++ia;
        while (ib < b.bands.size() && b.bands[ib].y1 <= y) ++ib;
        const Row& ra = (ia < a.bands.size() && a.bands[ia].y0 <= y) ? a.bands[ia].spans : none;
        const Row& rb = (ib < b.bands.size() && b.bands[ib].y0 <= y) ? b.bands[ib].spans : none;
        appendBand(out, y, ys[i + 1], combineRows(ra, rb, rule));
    }
    return out;
}

}  // namespace

Region Region::rect(int left, int top, int right, int bottom) {
    Region r;
    // A reversed or zero-sized rectangle gives the empty region; its sides are not swapped.
    if (right <= left || bottom <= top) return r;
    r.bands.push_back(Band{top, bottom, Row{{left, right}}});
    return r;
}

// Scans one pixel row at a time: finds where the edges cross the row's centre line, sorts the
// crossings and fills between neighbours by the winding or the alternate rule.
Region Region::polygon(const POINT* points, int count, bool winding) {
    Region r;
    if (points == nullptr || count < 3) return r;
    int minY = points[0].y, maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min<int>(minY, points[i].y);
        maxY = std::max<int>(maxY, points[i].y);
    }
    struct Crossing { double x; int dir; };
    std::vector<Crossing> crossings;
    for (int y = minY; y < maxY; ++y) {
        double cy = y + 0.5;  // a pixel belongs to the polygon when its centre does
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const POINT& p = points[i];
            const POINT& q = points[(i + 1) % count];
            if (p.y == q.y) continue;
            double y0 = p.y, y1 = q.y;
            // The half-open range counts an edge's upper end but not its lower one, so a vertex
            // joining two edges is not crossed twice on the way down.
            if ((cy < std::min(y0, y1)) || (cy >= std::max(y0, y1))) continue;
            // For an edge from (0, 0) to (4, 8), row 2 has cy 2.5 and crosses at x = 1.25; the
            // first pixel inside is then 1, whose centre is 1.5.
            double x = p.x + (cy - y0) * (q.x - p.x) / (y1 - y0);
            crossings.push_back({x, q.y > p.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        Row row;
        int wind = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            wind += crossings[i].dir;
            // Two nested squares drawn in the same direction give wind 1, 2, 1: the winding rule
            // fills all three pieces, the alternate rule leaves out the middle one (i = 1).
            bool inside = winding ? wind != 0 : (i % 2) == 0;
            if (!inside) continue;
            // Pixels x with centre x + 0.5 in [xa, xb).
            int x0 = (int)std::ceil(crossings[i].x - 0.5);
            int x1 = (int)std::ceil(crossings[i + 1].x - 0.5);
            if (x1 <= x0) continue;
            // Neighbouring filled pieces round to the same boundary pixel, so they are joined to
            // keep the row's spans apart.
            if (!row.empty() && row.back().x1 >= x0) row.back().x1 = std::max(row.back().x1, x1);
            else row.push_back({x0, x1});
        }
        appendBand(r, y, y + 1, std::move(row));
    }
    return r;
}

RECT Region::box() const {
    if (bands.empty()) return RECT{0, 0, 0, 0};
    // Spans run left to right, so only the first and last of each band can reach furthest out.
    int l = bands.front().spans.front().x0, rt = bands.front().spans.back().x1;
    for (const Band& b : bands) {
        l = std::min(l, b.spans.front().x0);
        rt = std::max(rt, b.spans.back().x1);
    }
    // The sides are narrowed to 16 bits, so the region's coordinates must fit in that range.
    return RECT{(int16_t)l, (int16_t)bands.front().y0, (int16_t)rt, (int16_t)bands.back().y1};
}

bool Region::contains(int x, int y) const {
    for (const Band& b : bands) {
        if (y >= b.y1) continue;
        // Bands run from top to bottom, so a row above this one lies in a gap and no later band
        // can hold it.
        if (y < b.y0) return false;
        for (const Span& s : b.spans)
            if (x >= s.x0 && x < s.x1) return true;
        return false;
    }
    return false;
}

bool Region::intersectsRect(int left, int top, int right, int bottom) const {
    bool hit = false;
    // Right and left are compared strictly: a span ending at 5 does not meet a rectangle starting
    // at 5.
    forEachBand(top, bottom, [&](int, int, const Row& spans) {
        for (const Span& s : spans)
            if (s.x0 < right && s.x1 > left) hit = true;
    });
    return hit;
}

int Region::kind() const {
    if (bands.empty()) return NULLREGION;
    return bands.size() == 1 && bands[0].spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Every band and span moves by the same amount, so their order and the joins between them stay
// valid.
void Region::offset(int dx, int dy) {
    for (Band& b : bands) {
        b.y0 += dy;
        b.y1 += dy;
        if (dx != 0)
            for (Span& s : b.spans) { s.x0 += dx; s.x1 += dx; }
    }
}

bool Region::operator==(const Region& other) const {
    if (bands.size() != other.bands.size()) return false;
    // Comparing band by band is enough because appendBand leaves equal areas with equal bands.
    for (size_t i = 0; i < bands.size(); ++i)
        if (bands[i].y0 != other.bands[i].y0 || bands[i].y1 != other.bands[i].y1 ||
            !(bands[i].spans == other.bands[i].spans))
            return false;
    return true;
}

Region Region::united(const Region& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return combine(*this, other, [](bool a, bool b) { return a || b; });
}
Region Region::intersected(const Region& other) const {
    if (empty() || other.empty()) return Region();
    return combine(*this, other, [](bool a, bool b) { return a && b; });
}
Region Region::subtracted(const Region& other) const {
    if (empty() || other.empty()) return *this;
    return combine(*this, other, [](bool a, bool b) { return a && !b; });
}
Region Region::xored(const Region& other) const {
    // Needs no shortcut for an empty side: combineRows then passes the other side's rows through.
    return combine(*this, other, [](bool a, bool b) { return a != b; });
}

Region Region::intersectedRect(int left, int top, int right, int bottom) const {
    Region out;
    if (right <= left) return out;
    forEachBand(top, bottom, [&](int y0, int y1, const Row& spans) {
        Row cut;
        for (const Span& s : spans) {
            int a = std::max(s.x0, left), b = std::min(s.x1, right);
            if (a < b) cut.push_back({a, b});
        }
        // Cutting can make neighbouring bands alike, so they go through appendBand again: spans
        // [0, 10) and [0, 20) cut at right = 10 become one band.
        appendBand(out, y0, y1, std::move(cut));
    });
    return out;
}
