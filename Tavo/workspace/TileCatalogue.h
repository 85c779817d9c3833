#pragma once
// The tiles of the menu page: groups under headings, in placement order, each tile with the
// keys that show it, its command id, caption, icon and icon colour. One table, read by the
// menu panel and by the tests.

#include "platform/base/WinTypes.h"

#include <span>

class CString;

// Three either-or choices: while the user holds a first-branch key the first-branch tiles are
// considered (each by its own key) and the else tile is not.
enum class TileChoice : unsigned char { None, AFirst, AElse, CFirst, CElse, DFirst, DElse };

struct MenuTile {
    int id;
    // Keys joined by "|", any one of which shows the tile; empty: shown with its group.
    const char* keys;
    // The session's offline mode shows it too.
    bool orOffline;
    // Null for the drayage tiles, whose caption follows "drayage_type".
    const char* caption;
    UINT icon;
    // 0: no coloured circle behind the icon.
    COLORREF iconColor;
    TileChoice choice;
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
