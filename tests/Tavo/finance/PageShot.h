#pragma once
// A page drawn as it shows, kept as a PNG under the folder TAVO_WALK_PNG names (when set), and
// checked for being drawn at all: some pixels differ from the first.

#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

inline void ShootPage(HWND page, const std::string& name)
{
    const platform::test::Snapshot shot = platform::test::RenderWindow(page);
    ASSERT_GT(shot.width, 0) << name;
    ASSERT_FALSE(shot.argb.empty()) << name;
    const uint32_t first = shot.argb.front();
    EXPECT_TRUE(std::any_of(shot.argb.begin(), shot.argb.end(), [first](uint32_t pixel) {
        return pixel != first;
    })) << name;
    if (const char* folder = std::getenv("TAVO_WALK_PNG"))
        (void)shot.SavePng((std::string(folder) + "/" + name + ".png").c_str());
}
