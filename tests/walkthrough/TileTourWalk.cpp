// A tour of the menu on the narrow screen at the largest 字体大小: every tile of a group is
// clicked as a user clicks it, and the page it opens is read as drawn: no caption, button or
// date cut at its box's edge, no text over a button, nothing off the window's side. Each page
// leaves its picture (tile-tour-<tile id>.png).

#include "tests/walkthrough/PageFaults.h"
#include "tests/walkthrough/TileTourSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace tile_tour_walk
{

using namespace tile_tour;

class TileTour : public ::testing::TestWithParam<TourStretch>
{
};

// Shows: at 1366×768 and the largest font every tile of each menu group, a few tiles at a time, opens its page, pictured; every page shows no caption, button or date cut and nothing over a button
TEST_P(TileTour, EveryPageOfTheGroupShowsItsCaptionsAndButtonsWholeAndClear)
{
    Walkthrough walk(1366, 768);
    walk.Service().SetLoginFontSize(2);
    const TourStretch stretch = GetParam();
    walk.Run([&stretch](Walkthrough& w) {
        // The administrator of the sample company holds every page key: the tour reaches every tile.
        w.LogIn("admin", "Adm1n/+=");
        const Spot homeTab = w.Expect("首页");
        const HWND main = w.Root(homeTab.window);
        const std::vector<TourTile> shown = TilesUnder(w, stretch.heading);
        const auto from = shown.begin() + static_cast<std::ptrdiff_t>(std::min(stretch.first, shown.size()));
        const auto to = shown.begin() +
                        static_cast<std::ptrdiff_t>(std::min(stretch.first + kTilesPerStretch, shown.size()));
        const std::vector<TourTile> tiles(from, to);
        ::testing::Test::RecordProperty("tiles", static_cast<int>(tiles.size()));
        for (const TourTile& tile : tiles) {
            const std::string where =
                platform::GbkToUtf8String(tile.caption) + " (" + std::to_string(tile.id) + ")";
            SCOPED_TRACE(where);
            // The designer opens on a chooser of its own; its walkthroughs read its pages.
            if (tile.designer)
                continue;
            const Spot face = TileInSight(w, homeTab, tile);
            ASSERT_TRUE(face) << "the tile did not come into sight";
            w.ClickAt(face.Centre());
            bool box = false;
            const Spot shown = TabOrBox(w, homeTab, tile, &box);
            ASSERT_TRUE(shown) << "neither its tab nor the box showed";
            EXPECT_EQ(box, !tile.hasPage);
            if (box) {
                w.Click("确定", w.Root(shown.window));
                w.ExpectGone(shown.text);
                continue;
            }
            (void)w.WaitUntilDone();
            // The page, not a box or an editor over it, is what shows.
            EXPECT_EQ(w.Root(w.Texts().front().window), main) << "a window stands over the page";
            w.SavePng(main, "tile-tour-" + std::to_string(tile.id));
            const std::vector<std::string> faults = page_faults::PageFaults(w, main, homeTab.box.bottom);
            EXPECT_EQ(Joined(faults), "");
            CloseTileTab(w, homeTab, shown.window, tile.title);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Groups, TileTour, ::testing::ValuesIn(Stretches()), StretchName);

} // namespace tile_tour_walk
