// Regions remade in place, into storage that held another region before, give exactly the bands
// that the operations making a new region give, for a table of shapes: rectangles, overlapping and
// apart, a polygon with a cut corner, a region of two holes, the empty region.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi.h"
#include "platform/internal/region.h"

namespace {

Region rect(int l, int t, int r, int b) { return Region::rect(l, t, r, b); }

Region cutCorner() {
    const POINT outline[] = {{365, 44}, {486, 44}, {495, 53}, {495, 321}, {365, 321}, {365, 44}};
    return Region::polygon(outline, 6, false).subtracted(rect(0, 320, 530, 600));
}

Region twoHoles() {
    return rect(0, 0, 100, 80).subtracted(rect(10, 10, 30, 30)).subtracted(rect(50, 20, 90, 70));
}

std::vector<Region> shapes() {
    return {Region(),          rect(0, 0, 540, 345), rect(29, 27, 35, 32), rect(20, 20, 60, 60),
            rect(40, 10, 120, 50), cutCorner(),       twoHoles(),           rect(480, 40, 500, 400)};
}

// Every region of the table is first written into `target`, so that it holds stale bands.
TEST(RegionInPlace, OperationsIntoUsedStorageMatchTheOnesThatMakeANewRegion) {
    std::vector<Region> all = shapes();
    Region target;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = 0; j < all.size(); ++j) {
            const Region& a = all[i];
            const Region& b = all[(j + 3) % all.size()];
            SCOPED_TRACE(testing::Message() << "shapes " << i << " and " << (j + 3) % all.size());
            target.copyFrom(all[j]);
            EXPECT_TRUE(target == all[j]);
            // The intersection against a less (a less b), made by another rule.
            target.assignIntersection(a, b);
            EXPECT_TRUE(target == a.subtracted(a.subtracted(b)));
            target.assignUnion(a, b);
            EXPECT_TRUE(target == a.united(b));
            target.assignDifference(a, b);
            EXPECT_TRUE(target == a.subtracted(b));
            RECT box = b.box();
            target.copyFrom(a);
            target.intersectRect(box.left, box.top, box.right, box.bottom);
            EXPECT_TRUE(target == a.intersectedRect(box.left, box.top, box.right, box.bottom));
            target.setRect(box.left, box.top, box.right, box.bottom);
            EXPECT_TRUE(target == Region::rect(box.left, box.top, box.right, box.bottom));
            target.clear();
            EXPECT_TRUE(target.empty());
        }
}

// Cutting a region to a rectangle joins bands that have become alike, as building it anew would.
TEST(RegionInPlace, CuttingJoinsBandsThatBecomeAlike) {
    Region steps = rect(0, 0, 10, 5).united(rect(0, 5, 20, 10)).united(rect(0, 10, 30, 15));
    ASSERT_EQ(steps.bands.size(), 3u);
    steps.intersectRect(0, 0, 10, 15);
    ASSERT_EQ(steps.bands.size(), 1u);
    EXPECT_TRUE(steps == rect(0, 0, 10, 15));
    steps.intersectRect(20, 0, 30, 15);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
