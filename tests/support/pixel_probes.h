// Single pixels of a captured picture checked against the colours they must show, a table of them
// to a call; each miss names its point and what stands there.
#pragma once

#include <cstdint>
#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace testsupport {

struct PixelProbe {
    int x, y;
    uint8_t colour;
    const char* what = "";
};

inline void expectPixels(const HeadlessImage& image, std::initializer_list<PixelProbe> probes) {
    for (const PixelProbe& p : probes) {
        if (!image.inside(p.x, p.y)) {
            ADD_FAILURE() << "(" << p.x << ", " << p.y << ") " << p.what << " lies outside the "
                          << image.width << " x " << image.height << " picture";
            continue;
        }
        EXPECT_EQ(+image.at(p.x, p.y), +p.colour) << "at (" << p.x << ", " << p.y << ") " << p.what;
    }
}

}  // namespace testsupport
