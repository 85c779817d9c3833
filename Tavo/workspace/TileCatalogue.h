#pragma once
// The tiles of the menu page: groups under headings, in placement order, each tile with the
// keys that show it, its command id, caption, icon and icon colour. The groups and the order of
// their tiles are the workspace's; a tile's own row stands in its page's (PageEntry::tile). Read
// by the menu panel and by the tests.

#include "Tavo/framework/dialog/PageRows.h"
#include "platform/base/WinTypes.h"

#include <span>

class CString;

struct MenuTile {
    int id = 0;
    // Keys joined by "|", any one of which shows the tile; empty: shown with its group.
    const char* keys = "";
    // The session's offline mode shows it too.
    bool orOffline = false;
    // Null for the drayage tiles, whose caption follows "drayage_type".
    const char* caption = nullptr;
    UINT icon = 0;
    // 0: no coloured circle behind the icon.
    COLORREF iconColor = 0;
    TileChoice choice = TileChoice::None;
};

struct MenuGroup {
    // Null for the tiles that follow the finance group without a heading of their own.
    const char* itemName;
    const char* caption;
    const char* keys;
    bool orOffline;
    // Gap above the heading: when it is the first shown, and after another group.
    int firstGap;
    int laterGap;
    std::span<const MenuTile> tiles;
};

// The groups with the tiles of the pages this program registered.
[[nodiscard]] std::span<const MenuGroup> MenuGroups();

// Any one of the "|"-joined keys is held (an empty text holds), or offline grants it.
[[nodiscard]] bool MenuKeysHeld(const char* keys, bool orOffline);
[[nodiscard]] bool MenuGroupShown(const MenuGroup& group);
// The tile's own condition with its choice; asked only while its group is shown.
[[nodiscard]] bool MenuTileShown(const MenuTile& tile);
// The tile's caption, the drayage ones by the session's "drayage_type".
[[nodiscard]] CString MenuTileCaption(const MenuTile& tile);
// The first tile of a command id in placement order; null when no tile sends it.
[[nodiscard]] const MenuTile* FindMenuTile(int id);
