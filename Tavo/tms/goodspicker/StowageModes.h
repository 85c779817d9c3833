#pragma once
// What the loading document that opens the goods picker decides through its mode: the rows on
// offer (waybills, T orders, cash rows), their lists and tables, the key that links a loaded row
// to its source, the query bar, the fixed query conditions and the columns.

#include "platform/base/CString.h"

#include <string>
#include <utility>
#include <vector>

// Shown when a row, or the remainder of a split row, is already in the loaded list.
inline constexpr const char* kStowageAlreadyLoaded =
    "    该货物已经配载，要把该货物从【装车货物列表】移除后才能重新配载!";

enum class StowageRows { Waybills, TOrders, Cash };

// The fields of the query bar a mode shows (besides the date range and the buttons).
enum class StowageQueryBar { SiteAndConsignor, Supplier, Customer, None };

struct StowageLists {
    const char* stockList;
    const char* loadedList;
    const char* table;
    const char* uiTable;
};

// The picker's choices as the opener set them, and the record values the conditions read.
struct StowageSetup {
    int mode = -1;
    int originSide = 1;
    int showSupplier = 1;
    int allWaybills = 0;
    bool useTransfer = false;
    bool useLine = false;
    CString transportType; // the record's transport_type
    CString tt;            // the record's t_t
};

using StowageConditions = std::vector<std::pair<std::string, std::string>>;

[[nodiscard]] StowageRows StowageRowsOf(int mode);
[[nodiscard]] const StowageLists& StowageListsOf(int mode);
// "order_id", "id", "cash_id" or "shipping_order_id".
[[nodiscard]] const char* StowageKeyField(int mode);
[[nodiscard]] StowageQueryBar StowageQueryBarOf(int mode, int showSupplier);
// The caption of the date range; empty in the cash mode, which has none.
[[nodiscard]] const char* StowageDateCaption(int mode);
[[nodiscard]] bool StowageHasSplitRow(int mode);
// The initial site_type: "origin" for mode 3 or the origin side, else "dest".
[[nodiscard]] const char* StowageInitialSite(const StowageSetup& setup);
// The query path; siteType is the query bar's site_type where it has one.
[[nodiscard]] CString StowageQueryPath(const StowageSetup& setup, const CString& siteType);
[[nodiscard]] const char* StowageQueryType(int mode);
// The fixed conditions with a value, in the order they are sent.
[[nodiscard]] StowageConditions StowageHiddenConditions(const StowageSetup& setup);
// The column names of both lists, in order; tOrderUi is the option "t_order_ui".
[[nodiscard]] std::vector<const char*> StowageColumnNames(int mode, const CString& tOrderUi);
