#pragma once
// What a user must see in a window's picture, whatever its exact pixels: a window's size, no
// black area, a light face carrying dark text.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

inline void ExpectReadablePicture(Walkthrough& w, HWND window, const std::string& name)
{
    const platform::test::Snapshot shot = w.Render(window);
    ASSERT_GE(shot.width, 300) << name;
    ASSERT_GE(shot.height, 200) << name;
    long long black = 0;
    long long light = 0;
    long long ink = 0;
    for (const uint32_t pixel : shot.argb) {
        const int r = static_cast<int>((pixel >> 16) & 0xFF);
        const int g = static_cast<int>((pixel >> 8) & 0xFF);
        const int b = static_cast<int>(pixel & 0xFF);
        const int high = r > g ? (r > b ? r : b) : (g > b ? g : b);
        const int low = r < g ? (r < b ? r : b) : (g < b ? g : b);
        black += high < 16 ? 1 : 0;
        light += low > 200 ? 1 : 0;
        ink += r + g + b < 3 * 110 ? 1 : 0;
    }
    const long long all = static_cast<long long>(shot.argb.size());
    EXPECT_LT(black * 20, all) << name << ": more than 5% black";
    EXPECT_GT(light * 10, all * 3) << name << ": less than 30% light";
    EXPECT_GT(ink, 500) << name << ": hardly any text";
}
