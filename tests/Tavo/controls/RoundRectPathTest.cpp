// The rounded-rectangle path of the push buttons' faces.

#include "Tavo/controls/RoundRectPath.h"

#include <gtest/gtest.h>

namespace
{

TEST(RoundRectPathTest, HoldsTheRectangleItWasMadeWith)
{
    struct Case {
        int x, y, width, height, rx, ry;
    };
    // The last case has a negative origin and unequal corner sizes, so a mix-up of the two axes
    // would show in the bounds.
    const Case cases[] = {{10, 20, 100, 50, 5, 5}, {0, 0, 80, 32, 3, 3}, {-4, 7, 30, 12, 6, 2}};
    for (const Case& c : cases) {
        CRoundRectPath path(c.x, c.y, c.width, c.height, c.rx, c.ry);
        EXPECT_EQ(path.GetLastStatus(), Gdiplus::Ok);
        Gdiplus::RectF bounds;
        ASSERT_EQ(path.GetBounds(&bounds), Gdiplus::Ok);
        // The bounds are floating-point numbers, hence a small tolerance and not equality.
        EXPECT_NEAR(bounds.X, c.x, 0.01);
        EXPECT_NEAR(bounds.Y, c.y, 0.01);
        EXPECT_NEAR(bounds.Width, c.width, 0.01);
        EXPECT_NEAR(bounds.Height, c.height, 0.01);
    }
}

TEST(RoundRectPathTest, AFailedStepStaysTheLastStatusWhileLaterStepsRun)
{
    CRoundRectPath path;
    EXPECT_EQ(path.GetLastStatus(), Gdiplus::Ok);
    // Corners without a size cannot be arcs; the edges are still added after them.
    path.AddRoundRect(10, 10, 60, 40, 0, 0);
    EXPECT_EQ(path.GetLastStatus(), Gdiplus::InvalidParameter);
    Gdiplus::RectF bounds;
    ASSERT_EQ(path.GetBounds(&bounds), Gdiplus::Ok);
    // The full 60 x 40 comes from the edges alone, which shows that the steps after the failed arc
    // still ran.
    EXPECT_NEAR(bounds.Width, 60, 0.01);
    EXPECT_NEAR(bounds.Height, 40, 0.01);
    // This shape is valid, yet the earlier failure stays: a good step does not clear the status.
    path.AddRoundRect(0, 0, 20, 20, 2, 2);
    EXPECT_EQ(path.GetLastStatus(), Gdiplus::InvalidParameter);
}

} // namespace
