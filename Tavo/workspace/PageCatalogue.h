#pragma once
// The page catalogue: for every command id of the tab area, what it does (open a page, open
// the bill designer, ask a right only, or only select an open tab), the keys that allow it, the
// tab's title and width, the page class and whether it hosts itself, whether the tab comes
// back at the next start, and the one setting a page gets before its window exists. The rows are
// the pages' own (PageRows.h), registered beside each page, and the tab area's.

#include "Tavo/framework/dialog/PageRows.h"

#include <span>

inline constexpr int kMenuTabId = 100;
inline constexpr int kHomeTabId = 101;
inline constexpr int kOfflineWaybillTabId = 215;
// The offline waybill list, hosted in the tab that an offline session opens with the menu.
inline constexpr const char* kOfflineWaybillClass = "CRZTMSOfflineShippingOrderMgSubDlg";

// In order of command id, the select-only ids last.
[[nodiscard]] std::span<const PageEntry> PageEntries();
// The entry of a command id; null for an id the catalogue does not know.
[[nodiscard]] const PageEntry* FindPageEntry(int id);
// The entry's keys allow it for the session (offline mode where the entry says so).
[[nodiscard]] bool PageAllowed(const PageEntry& entry);
