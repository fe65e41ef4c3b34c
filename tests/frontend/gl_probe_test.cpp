/*
 * Checks IsSoftwareRasterizer against a table of OpenGL renderer names. Looking for "LLVM" alone
 * would not do: the AMD row carries that word too and still counts as hardware. An empty name is
 * not software either.
 */
#include "frontend/gl_probe.h"

#include <gtest/gtest.h>

namespace frontend {
namespace {

TEST(GlProbe, OnlyTheSoftwareRasterizersCountAsSoftware) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"Mali-G78", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
    }
}

}  // namespace
}  // namespace frontend
