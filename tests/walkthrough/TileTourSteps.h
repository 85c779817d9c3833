#pragma once
// The menu's tiles as a tour takes them: the tiles the session shows under each heading, each
// wheeled into sight and clicked as a user clicks it, and the tab (or the box saying it has no
// page) it opens; the groups cut into stretches of a few tiles, each a walkthrough of its own.

#include "tests/walkthrough/EveryDialogCreator.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/RZMenuSubDlg.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "platform/base/CString.h"
#include "platform/base/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace tile_tour
{

// A tile the session's menu shows: what it reads, the heading it stands under, how many tiles of
// the same caption stand before it under that heading, and what its page's tab is titled (none:
// the tile says in a box it has no page).
struct TourTile {
    int id = 0;
    std::string caption;
    std::string heading;
    size_t ordinal = 0;
    std::string title;
    bool hasPage = false;
    bool designer = false;
};

// The shown tiles under a heading (and the headless groups that follow it), asked on the
// program's thread.
inline std::vector<TourTile> TilesUnder(Walkthrough& w, const std::string& heading)
{
    std::vector<TourTile> tiles;
    (void)w.WaitUntil([&] {
        bool inside = false;
        for (const MenuGroup& group : MenuGroups()) {
            if (group.caption != nullptr)
                inside = heading == group.caption;
            if (!inside || !MenuGroupShown(group))
                continue;
            for (const MenuTile& tile : group.tiles) {
                if (!MenuTileShown(tile))
                    continue;
                const std::string caption = MenuTileCaption(tile).GetString();
                const size_t ordinal = static_cast<size_t>(std::count_if(
                    tiles.begin(), tiles.end(), [&](const TourTile& t) { return t.caption == caption; }));
                const PageEntry* entry = FindPageEntry(tile.id);
                const bool hasPage = entry != nullptr && entry->action != PageAction::SelectOnly &&
                                     entry->action != PageAction::RightOnly;
                tiles.push_back({tile.id, caption, heading, ordinal,
                                 hasPage && entry->title != nullptr ? entry->title : caption, hasPage,
                                 entry != nullptr && entry->action == PageAction::BillDesign});
            }
        }
        return true;
    });
    return tiles;
}

inline bool IsTile(Walkthrough& w, HWND window)
{
    const RECT box = WindowRectOf(w, window);
    return box.right - box.left == kMenuTileWidth && box.bottom - box.top == kMenuTileHeight;
}

// Where the first tile in reading order stands: it moves while the wheel moves the menu.
inline int FirstTileTop(Walkthrough& w, HWND main)
{
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == main && IsTile(w, s.window))
            return s.box.top;
    return 0;
}

// The tile on the menu tab, wheeled fully into sight below the tab strip: from the top of the
// menu down past its group's heading (a heading may read as a tile does), the tiles of its
// caption under the heading taken in reading order, each known by its window.
inline Spot TileInSight(Walkthrough& w, const Spot& homeTab, const TourTile& tile)
{
    w.Click("三");
    const HWND main = w.Root(homeTab.window);
    const int foot = WindowRectOf(w, main).bottom - 10;
    const int head = homeTab.box.bottom + 40;
    const POINT over{homeTab.box.left + 300, homeTab.box.bottom + 300};
    // The heading's neighbourhood first, then up to where it stands above the sight.
    (void)w.ScrollTo(tile.heading, over, 200);
    for (int notch = 0; notch < 8; ++notch)
        w.Wheel(over, 120);
    bool passed = false;
    bool down = false;
    std::vector<HWND> mine;
    for (int turn = 0; turn < 200; ++turn) {
        const std::vector<Spot> texts = w.Texts();
        int headingTop = -1;
        for (const Spot& s : texts)
            if (s.text == tile.heading && w.Root(s.window) == main && !IsTile(w, s.window))
                headingTop = s.box.top;
        passed = passed || headingTop >= 0;
        std::vector<Spot> below;
        for (const Spot& s : texts)
            if (passed && s.text == tile.caption && w.Root(s.window) == main && s.box.top > headingTop &&
                IsTile(w, s.window))
                below.push_back(s);
        std::sort(below.begin(), below.end(), [](const Spot& a, const Spot& b) {
            return a.box.top != b.box.top ? a.box.top < b.box.top : a.box.left < b.box.left;
        });
        for (const Spot& s : below)
            if (std::find(mine.begin(), mine.end(), s.window) == mine.end())
                mine.push_back(s.window);
        if (mine.size() > tile.ordinal) {
            for (const Spot& s : below)
                if (s.window == mine[tile.ordinal]) {
                    if (s.box.top >= head && s.box.bottom <= foot)
                        return s;
                    w.Wheel(over, s.box.top < head ? 120 : -120);
                    break;
                }
            if (std::none_of(below.begin(), below.end(),
                             [&](const Spot& s) { return s.window == mine[tile.ordinal]; }))
                w.Wheel(over, 120);
            continue;
        }
        // Before the heading shows the menu goes up to it, or down from the menu's top (where the
        // wheel moves nothing) when it stands lower; after, down to the tile.
        if (!passed && !down) {
            const int before = FirstTileTop(w, main);
            w.Wheel(over, 120);
            down = FirstTileTop(w, main) == before;
            continue;
        }
        w.Wheel(over, -120);
    }
    return Spot{};
}

// The page's tab in the strip of 首页, or the box saying the tile has no page.
inline Spot TabOrBox(Walkthrough& w, const Spot& homeTab, const TourTile& tile, bool* box)
{
    const std::string missing = "【" + tile.caption + "】页面在本版本中暂不可用！";
    Spot shown;
    (void)w.WaitFor([&] {
        for (const Spot& s : w.Texts()) {
            if (s.text == missing || (s.text == tile.title && s.box.left > homeTab.box.left &&
                                      std::abs(s.box.top - homeTab.box.top) <= 4)) {
                *box = s.text == missing;
                shown = s;
                return true;
            }
        }
        return false;
    });
    return shown;
}

inline bool TabShown(Walkthrough& w, const Spot& homeTab, const std::string& title)
{
    const std::vector<Spot> texts = w.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const Spot& s) {
        return s.text == title && s.box.left > homeTab.box.left && std::abs(s.box.top - homeTab.box.top) <= 4;
    });
}

// Closes a tile's tab by its close mark, back to the menu for the next tile.
inline void CloseTileTab(Walkthrough& w, const Spot& homeTab, HWND tab, const std::string& title)
{
    const RECT box = WindowRectOf(w, tab);
    w.ClickAt(POINT{box.right - 10, (box.top + box.bottom) / 2});
    EXPECT_TRUE(w.WaitFor([&] { return !TabShown(w, homeTab, title); })) << "its tab did not close";
}

// A stretch of a group's tiles: a group is toured in stretches of a few tiles each, so that each
// stretch is a walkthrough of its own (a long group in one would hold one run for most of a minute).
struct TourStretch {
    std::string heading;
    size_t first = 0;
};

constexpr size_t kTilesPerStretch = 4;

inline void PrintTo(const TourStretch& stretch, std::ostream* out)
{
    *out << platform::GbkToUtf8String(stretch.heading) << " from tile " << stretch.first + 1;
}

// Stretches enough for every tile the catalogue places under each heading (a session shows as
// many or fewer, so a last stretch may find none).
inline std::vector<TourStretch> Stretches()
{
    // Most tiles stand in their pages' rows, which the folders register with their classes.
    RegisterEveryDialogCreator();
    std::vector<TourStretch> stretches;
    std::string heading;
    size_t tiles = 0;
    const auto close = [&] {
        for (size_t first = 0; !heading.empty() && first < tiles; first += kTilesPerStretch)
            stretches.push_back({heading, first});
    };
    for (const MenuGroup& group : MenuGroups()) {
        if (group.caption != nullptr) {
            close();
            heading = group.caption;
            tiles = 0;
        }
        tiles += group.tiles.size();
    }
    close();
    return stretches;
}

// A group's test name from its heading's item name: "wms_mg_title" gives "WmsMg".
inline std::string GroupName(const std::string& heading)
{
    for (const MenuGroup& group : MenuGroups()) {
        if (group.caption == nullptr || heading != group.caption)
            continue;
        std::string name;
        bool upper = true;
        for (const char* c = group.itemName; *c != '\0'; ++c) {
            if (*c == '_') {
                upper = true;
                continue;
            }
            name.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c);
            upper = false;
        }
        return name.ends_with("Title") ? name.substr(0, name.size() - 5) : name;
    }
    return "Group";
}

// A stretch's test name: its group's and its place in the group.
inline std::string StretchName(const ::testing::TestParamInfo<TourStretch>& info)
{
    return GroupName(info.param.heading) + "_" + std::to_string(info.param.first / kTilesPerStretch + 1);
}

} // namespace tile_tour
