#pragma once
// The row a page registers where it is written: the command id that opens it from the tab area,
// the keys that allow it, its tab's title and width, the class made for it (one name, which the
// factory registers too), and its tile in the menu. The page's own file registers the row with its
// creator while the program loads (kPageRegistration); the workspace gathers the rows into its page
// catalogue and places the tiles in the menu's groups, by command id, without including the page.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/base/WinTypes.h"

#include <span>

enum class PageAction : unsigned char { Open, BillDesign, RightOnly, SelectOnly };
enum class PageKind : unsigned char { None, Hosted, SelfHosted };

// Three either-or choices of the menu: while the user holds a first-branch key the first-branch
// tiles are considered (each by its own key) and the else tile is not.
enum class TileChoice : unsigned char { None, AFirst, AElse, CFirst, CElse, DFirst, DElse };

// Most tabs are this wide.
inline constexpr int kStandardTabWidth = 90;

// The page's tile in the menu. Where the tile says nothing of its keys or caption it shows with
// the page's keys and title.
struct PageTile {
    // 0: the page has no tile.
    UINT icon = 0;
    // 0: no coloured circle behind the icon.
    COLORREF iconColor = 0;
    // Keys joined by "|", any one of which shows the tile; null: the page's keys; empty: shown
    // with its group.
    const char* keys = nullptr;
    // Null: the page's title (the drayage pages have none: "drayage_type" chooses it).
    const char* caption = nullptr;
    TileChoice choice = TileChoice::None;
};

struct PageEntry {
    int id = 0;
    PageAction action = PageAction::Open;
    // Keys joined by "|", any one of which allows the page, tested in order; empty: none asked.
    const char* keys = "";
    // The session's offline mode allows it too.
    bool orOffline = false;
    // Null where "drayage_type" chooses the title.
    const char* title = nullptr;
    int width = kStandardTabWidth;
    const char* className = nullptr;
    PageKind kind = PageKind::Hosted;
    // Whether the tab comes back at the next start: every page's does but the menu's and the home
    // page's, which every session opens anyway.
    bool remembered = true;
    // The setting handed to the page class before its window exists, as a named field.
    const char* settingName = nullptr;
    const char* settingValue = nullptr;
    PageTile tile{};
};

// Keeps the row (or replaces the row of its command id) for the catalogue.
void RegisterPageRow(const PageEntry& row);
// Every registered row, in the order registered.
[[nodiscard]] std::span<const PageEntry> RegisteredPageRows();
// Counts the registrations, so that what is gathered from the rows is gathered again after one.
[[nodiscard]] unsigned PageRowsGeneration();

// Registers the page's row and its class under the row's class name, made on the opener's window.
template <class Page> void RegisterPage(const PageEntry& row)
{
    RegisterDialogClass<Page>(row.className);
    RegisterPageRow(row);
}

// Registers the page's row and its class, made with the common arguments applied.
template <class Page> void RegisterPageWithOpenArgs(const PageEntry& row)
{
    RegisterDialogClassWithOpenArgs<Page>(row.className);
    RegisterPageRow(row);
}

// Registers the page's row and its class, made by a creator of its own.
void RegisterPage(const PageEntry& row, DialogCreator creator);

// The same for a class that serves several rows (its tabs told apart by their ids and settings):
// every row, and the class once under the rows' one class name.
template <class Page> void RegisterPage(std::span<const PageEntry> rows)
{
    RegisterDialogClass<Page>(rows.front().className);
    for (const PageEntry& row : rows)
        RegisterPageRow(row);
}

template <class Page> void RegisterPageWithOpenArgs(std::span<const PageEntry> rows)
{
    RegisterDialogClassWithOpenArgs<Page>(rows.front().className);
    for (const PageEntry& row : rows)
        RegisterPageRow(row);
}

void RegisterPage(std::span<const PageEntry> rows, DialogCreator creator);

// A page file's registration, made while the program loads, so that the page's own file is all
// that registers it. The rows and the factory's creators are kept in stores made on first use, so
// the order the files load in does not matter, and the catalogue gathers the rows once main runs.
struct PageRegistration {
    explicit PageRegistration(void (*registerPage)()) { registerPage(); }
};

// One per page class, defined in the page's file (a name of its class, so no two files compiled
// together clash):
//     template <> const PageRegistration kPageRegistration<CPage>{[] { RegisterPage<CPage>({...}); }};
// The page folders are linked whole into every binary (tavo_keep_pages), or nothing would call
// into the file and the linker would leave it out.
template <class Page> extern const PageRegistration kPageRegistration;
