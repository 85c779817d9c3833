#include "Tavo/workspace/PageCatalogue.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/workspace/TileCatalogue.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// The bill designer: a tab under each command id that opens it (114, the menu's, with its tile).
constexpr PageEntry BillDesignRow(int id, PageTile tile = {})
{
    return {.id = id,
            .action = PageAction::BillDesign,
            .keys = "bill_design",
            .orOffline = true,
            .title = "单据设计",
            .className = "CFormDesignSubDlg",
            .kind = PageKind::SelfHosted,
            .remembered = false,
            .tile = tile};
}

// The tab area's own rows: the menu, the home page, the bill designer and the ids that ask a right
// or select a tab only. Every page registers its row beside its class (PageRows.h).
constexpr PageEntry kPages[] = {
    {.id = 100,
     .title = "三",
     .width = 70,
     .className = "CRZMenuPage",
     .kind = PageKind::SelfHosted,
     .remembered = false},
    {.id = 101,
     .keys = "welcome",
     .title = "首页",
     .width = 70,
     .className = "CRZHomePage",
     .kind = PageKind::SelfHosted,
     .remembered = false},
    {.id = 113,
     .action = PageAction::RightOnly,
     .keys = "wms_report_form",
     .width = 0,
     .kind = PageKind::None,
     .remembered = false},
    BillDesignRow(114, {.icon = 382, .iconColor = kPaletteDodgerBlueTile}),
    {.id = 236,
     .action = PageAction::RightOnly,
     .keys = "vehicle_location",
     .width = 0,
     .kind = PageKind::None,
     .remembered = false,
     .tile = {.icon = 373, .iconColor = kPaletteSalmon2Tile, .keys = "", .caption = "车辆定位"}},
    BillDesignRow(330),
    BillDesignRow(331),
    BillDesignRow(332),
    BillDesignRow(333),
    BillDesignRow(334),
    BillDesignRow(335),
    BillDesignRow(336),
    BillDesignRow(337),
    BillDesignRow(338),
    BillDesignRow(340),
    // Select only: a tab with one of these ids is selected when it is open; nothing opens.
    {.id = 223, .action = PageAction::SelectOnly, .width = 0, .kind = PageKind::None, .remembered = false},
    {.id = 324, .action = PageAction::SelectOnly, .width = 0, .kind = PageKind::None, .remembered = false},
};

// The catalogue in order of command id, the select-only ids last: these rows and the rows the
// page folders registered, gathered again after each registration.
struct GatheredPages {
    std::vector<PageEntry> rows;
    unsigned generation = ~0u;
};

const std::vector<PageEntry>& Gathered()
{
    static GatheredPages gathered;
    if (gathered.generation != PageRowsGeneration()) {
        gathered.rows.assign(std::begin(kPages), std::end(kPages));
        for (const PageEntry& registered : RegisteredPageRows()) {
            const auto same =
                std::find_if(gathered.rows.begin(), gathered.rows.end(),
                             [&registered](const PageEntry& row) { return row.id == registered.id; });
            if (same != gathered.rows.end())
                *same = registered;
            else
                gathered.rows.push_back(registered);
        }
        std::stable_sort(gathered.rows.begin(), gathered.rows.end(),
                         [](const PageEntry& a, const PageEntry& b) {
                             const bool aSelects = a.action == PageAction::SelectOnly;
                             const bool bSelects = b.action == PageAction::SelectOnly;
                             return aSelects != bSelects ? bSelects : aSelects ? false : a.id < b.id;
                         });
        gathered.generation = PageRowsGeneration();
    }
    return gathered.rows;
}

} // namespace

std::span<const PageEntry> PageEntries()
{
    return Gathered();
}

const PageEntry* FindPageEntry(int id)
{
    const std::vector<PageEntry>& rows = Gathered();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [id](const PageEntry& entry) { return entry.id == id; });
    return found != rows.end() ? &*found : nullptr;
}

bool PageAllowed(const PageEntry& entry)
{
    return MenuKeysHeld(entry.keys, entry.orOffline);
}
