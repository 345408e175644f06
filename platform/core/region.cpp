// Regions as bands of pixel spans: combining, testing and polygon scan conversion.
#include "platform/internal/region.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi.h"

namespace {

using Row = std::vector<Span>;

// Merges two sorted span lists under a boolean rule on "in a" / "in b" into `out`.
template <typename Rule>
void combineRows(Row& out, const Row& a, const Row& b, Rule rule) {
    out.clear();
    if (a.empty() && b.empty()) return;
    if (b.empty()) {
        if (rule(true, false)) out = a;
        return;
    }
    if (a.empty()) {
        if (rule(false, true)) out = b;
        return;
    }
    static std::vector<int> edges;  // scratch, kept between calls
    edges.clear();
    for (const Span& s : a) { edges.push_back(s.x0); edges.push_back(s.x1); }
    for (const Span& s : b) { edges.push_back(s.x0); edges.push_back(s.x1); }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        int x = edges[i];
        while (ia < a.size() && a[ia].x1 <= x) ++ia;
        while (ib < b.size() && b[ib].x1 <= x) ++ib;
        bool inA = ia < a.size() && a[ia].x0 <= x;
        bool inB = ib < b.size() && b[ib].x0 <= x;
        if (!rule(inA, inB)) continue;
        if (!out.empty() && out.back().x1 == x) out.back().x1 = edges[i + 1];
        else out.push_back({x, edges[i + 1]});
    }
}

// Span lists of bands that were dropped, kept (up to a bound) with their storage for the bands
// of the next region built: regions are remade many times a tick and stay small.
std::vector<Row>& spareRows() {
    static std::vector<Row> spare;
    return spare;
}
constexpr size_t SPARE_ROWS = 256;

void keepRows(std::vector<Band>& bands, size_t from) {
    auto& spare = spareRows();
    for (size_t i = from; i < bands.size() && spare.size() < SPARE_ROWS; ++i)
        if (bands[i].spans.capacity() > 0) spare.push_back(std::move(bands[i].spans));
    bands.resize(from);
}

// A new band at the end, its span list taken from the spare ones when there are any.
Band& addBand(std::vector<Band>& bands, int y0, int y1, const Row& spans) {
    auto& spare = spareRows();
    Band b{y0, y1, {}};
    if (!spare.empty()) {
        b.spans = std::move(spare.back());
        spare.pop_back();
    }
    b.spans.assign(spans.begin(), spans.end());
    bands.push_back(std::move(b));
    return bands.back();
}

// Builds a region band by band into the storage of an existing one: bands already there are
// overwritten in turn, the rest are dropped at the end.
struct BandWriter {
    Region& r;
    size_t used = 0;
    explicit BandWriter(Region& region) : r(region) {}
    // Appends rows [y0, y1) with these spans, joining the previous band when it matches.
    void append(int y0, int y1, const Row& spans) {
        if (y1 <= y0 || spans.empty()) return;
        if (used > 0 && r.bands[used - 1].y1 == y0 && r.bands[used - 1].spans == spans) {
            r.bands[used - 1].y1 = y1;
            return;
        }
        if (used < r.bands.size()) {
            Band& b = r.bands[used];
            b.y0 = y0;
            b.y1 = y1;
            b.spans = spans;
        } else {
            addBand(r.bands, y0, y1, spans);
        }
        ++used;
    }
    void finish() { keepRows(r.bands, used); }
};

// Appends rows [y0, y1) with these spans, joining the previous band when it matches.
void appendBand(Region& r, int y0, int y1, Row spans) {
    if (y1 <= y0 || spans.empty()) return;
    if (!r.bands.empty() && r.bands.back().y1 == y0 && r.bands.back().spans == spans) {
        r.bands.back().y1 = y1;
        return;
    }
    r.bands.push_back(Band{y0, y1, std::move(spans)});
}

template <typename Rule>
void combine(Region& out, const Region& a, const Region& b, Rule rule) {
    static std::vector<int> ys;  // scratch, kept between calls
    static Row row;
    ys.clear();
    for (const Band& x : a.bands) { ys.push_back(x.y0); ys.push_back(x.y1); }
    for (const Band& x : b.bands) { ys.push_back(x.y0); ys.push_back(x.y1); }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    static const Row none;
    BandWriter writer(out);
    size_t ia = 0, ib = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int y = ys[i];
        while (ia < a.bands.size() && a.bands[ia].y1 <= y) ++ia;
        while (ib < b.bands.size() && b.bands[ib].y1 <= y) ++ib;
        const Row& ra = (ia < a.bands.size() && a.bands[ia].y0 <= y) ? a.bands[ia].spans : none;
        const Row& rb = (ib < b.bands.size() && b.bands[ib].y0 <= y) ? b.bands[ib].spans : none;
        combineRows(row, ra, rb, rule);
        writer.append(y, ys[i + 1], row);
    }
    writer.finish();
}

constexpr auto BOTH = [](bool a, bool b) { return a && b; };
constexpr auto EITHER = [](bool a, bool b) { return a || b; };
constexpr auto FIRST_ONLY = [](bool a, bool b) { return a && !b; };
constexpr auto ONE_OF = [](bool a, bool b) { return a != b; };

}  // namespace

Region Region::rect(int left, int top, int right, int bottom) {
    Region r;
    if (right <= left || bottom <= top) return r;
    r.bands.push_back(Band{top, bottom, Row{{left, right}}});
    return r;
}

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
            if ((cy < std::min(y0, y1)) || (cy >= std::max(y0, y1))) continue;
            double x = p.x + (cy - y0) * (q.x - p.x) / (y1 - y0);
            crossings.push_back({x, q.y > p.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        Row row;
        int wind = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            wind += crossings[i].dir;
            bool inside = winding ? wind != 0 : (i % 2) == 0;
            if (!inside) continue;
            // Pixels x with centre x + 0.5 in [xa, xb).
            int x0 = (int)std::ceil(crossings[i].x - 0.5);
            int x1 = (int)std::ceil(crossings[i + 1].x - 0.5);
            if (x1 <= x0) continue;
            if (!row.empty() && row.back().x1 >= x0) row.back().x1 = std::max(row.back().x1, x1);
            else row.push_back({x0, x1});
        }
        appendBand(r, y, y + 1, std::move(row));
    }
    return r;
}

RECT Region::box() const {
    if (bands.empty()) return RECT{0, 0, 0, 0};
    int l = bands.front().spans.front().x0, rt = bands.front().spans.back().x1;
    for (const Band& b : bands) {
        l = std::min(l, b.spans.front().x0);
        rt = std::max(rt, b.spans.back().x1);
    }
    return RECT{(int16_t)l, (int16_t)bands.front().y0, (int16_t)rt, (int16_t)bands.back().y1};
}

bool Region::contains(int x, int y) const {
    for (const Band& b : bands) {
        if (y >= b.y1) continue;
        if (y < b.y0) return false;
        for (const Span& s : b.spans)
            if (x >= s.x0 && x < s.x1) return true;
        return false;
    }
    return false;
}

bool Region::intersectsRect(int left, int top, int right, int bottom) const {
    bool hit = false;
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
    for (size_t i = 0; i < bands.size(); ++i)
        if (bands[i].y0 != other.bands[i].y0 || bands[i].y1 != other.bands[i].y1 ||
            !(bands[i].spans == other.bands[i].spans))
            return false;
    return true;
}

Region Region::united(const Region& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    Region out;
    combine(out, *this, other, EITHER);
    return out;
}
Region Region::intersected(const Region& other) const {
    Region out;
    out.assignIntersection(*this, other);
    return out;
}
Region Region::subtracted(const Region& other) const {
    if (empty() || other.empty()) return *this;
    Region out;
    combine(out, *this, other, FIRST_ONLY);
    return out;
}
Region Region::xored(const Region& other) const {
    Region out;
    combine(out, *this, other, ONE_OF);
    return out;
}

void Region::clear() { keepRows(bands, 0); }

void Region::copyFrom(const Region& other) {
    if (&other == this) return;
    BandWriter writer(*this);
    for (const Band& b : other.bands) writer.append(b.y0, b.y1, b.spans);
    writer.finish();
}

void Region::assignIntersection(const Region& a, const Region& b) {
    if (a.empty() || b.empty()) {
        clear();
        return;
    }
    // With a rectangle (the common case: a window's client area, an update rectangle) the other
    // region is cut in place, which gives the same bands as merging the two.
    const Region* one = a.kind() == SIMPLEREGION ? &a : (b.kind() == SIMPLEREGION ? &b : nullptr);
    if (one != nullptr) {
        const Band& band = one->bands[0];
        int left = band.spans[0].x0, right = band.spans[0].x1, top = band.y0, bottom = band.y1;
        copyFrom(one == &a ? b : a);
        intersectRect(left, top, right, bottom);
        return;
    }
    combine(*this, a, b, BOTH);
}
void Region::assignUnion(const Region& a, const Region& b) {
    if (b.empty()) copyFrom(a);
    else if (a.empty()) copyFrom(b);
    else combine(*this, a, b, EITHER);
}
void Region::assignDifference(const Region& a, const Region& b) {
    if (a.empty() || b.empty()) copyFrom(a);
    else combine(*this, a, b, FIRST_ONLY);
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
        appendBand(out, y0, y1, std::move(cut));
    });
    return out;
}

void Region::setRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        clear();
        return;
    }
    static Row one(1);  // scratch, kept between calls
    one[0] = Span{left, right};
    BandWriter writer(*this);
    writer.append(top, bottom, one);
    writer.finish();
}

// Cuts in place: every band is narrowed to the rows and columns of the rectangle, and bands that
// end up empty or equal to the one above them are dropped or joined, as a rebuilt region would be.
void Region::intersectRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        clear();
        return;
    }
    size_t used = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        Band& b = bands[i];
        int y0 = std::max(b.y0, top), y1 = std::min(b.y1, bottom);
        if (y1 <= y0) continue;
        size_t kept = 0;
        for (const Span& s : b.spans) {
            int a = std::max(s.x0, left), c = std::min(s.x1, right);
            if (a < c) b.spans[kept++] = Span{a, c};
        }
        b.spans.resize(kept);
        if (kept == 0) continue;
        if (used > 0 && bands[used - 1].y1 == y0 && bands[used - 1].spans == b.spans) {
            bands[used - 1].y1 = y1;
            continue;
        }
        b.y0 = y0;
        b.y1 = y1;
        if (used != i) std::swap(bands[used], b);
        ++used;
    }
    keepRows(bands, used);
}
