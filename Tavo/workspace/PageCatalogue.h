#pragma once
// The page catalogue: for every command id of the tab area, what it does (open a page, open
// the bill designer, ask a right only, or only select an open tab), the keys that allow it, the
// tab's title and width, the page class and whether it hosts itself, whether the tab comes
// back at the next start, and the one setting a page gets before its window exists.

#include <span>

enum class PageAction : unsigned char { Open, BillDesign, RightOnly, SelectOnly };
enum class PageKind : unsigned char { None, Hosted, SelfHosted };

struct PageEntry {
    int id;
    PageAction action;
    // Keys joined by "|", any one of which allows the page, tested in order; empty: none asked.
    const char* keys;
    bool orOffline;
    // Null where "drayage_type" chooses the title.
    const char* title;
    int width;
    const char* className;
    PageKind kind;
    // Whether the tab comes back at the next start: every page's does but the menu's and the home
    // page's, which every session opens anyway.
    bool remembered;
    // The setting handed to the page class before its window exists, as a named field.
    const char* settingName = nullptr;
    const char* settingValue = nullptr;
};

inline constexpr int kMenuTabId = 100;
inline constexpr int kHomeTabId = 101;
inline constexpr int kOfflineWaybillTabId = 215;
// The offline waybill list, hosted in the tab that an offline session opens with the menu.
inline constexpr const char* kOfflineWaybillClass = "CRZTMSOfflineShippingOrderMgSubDlg";

[[nodiscard]] std::span<const PageEntry> PageEntries();
// The entry of a command id; null for an id the catalogue does not know.
[[nodiscard]] const PageEntry* FindPageEntry(int id);
// The entry's keys allow it for the session (offline mode where the entry says so).
[[nodiscard]] bool PageAllowed(const PageEntry& entry);
