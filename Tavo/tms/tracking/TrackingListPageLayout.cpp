// The shared query bar and grid of the two tracking lists.

#include "Tavo/tms/tracking/TrackingListPageLayout.h"

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kTrackingX = 10;
constexpr int kTrackingY = 8;
constexpr int kTrackingRowHeight = 32;
// Height of the strip above the grid that holds the caption.
constexpr int kTrackingCaptionRow = 28;
constexpr UINT kTrackingFieldFlags = kFmtFramed;
constexpr UINT kTrackingCaptionAlign = kAlignRight;

} // namespace

// Lays out the query bar and the grid under it, and returns the grid's item. A repeated call moves
// the existing fields; flags, lookups and styling are set when a field is first made.
CControlItem* PlaceTrackingList(CRZMainClientSubDlg& page, const TrackingListLayout& layout)
{
    CSize measured;
    const int W = page.FitLabelWidth(80);
    const int D = page.FitDateWidth(100);
    const int h = kTrackingRowHeight;
    const int y = kTrackingY;

    CControlItem* bar = ListQueryBar(page);
    // The grid's own column definitions also describe the query fields, looked up by the same
    // layout name.
    const UITableDef* fields = theTableContainer.FindUITable(layout.uiTable);
    int x = kTrackingX;
    x += page.AddDateRange(bar, layout.dateCaption, W, D, x, y, h, false);
    for (const TrackingQueryField& field : layout.fields) {
        // A field found here was made by an earlier layout and now belongs to the bar.
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        // With W at 80, a field that asks for 20 less gets a caption of 60, which brings its box
        // closer to the left.
        const int caption = W - field.captionNarrower;
        // Runs for old and new fields alike, since positions change with each layout; the returned
        // x is where the next field starts.
        x = page.ApplyColumnDef(item, fields, field.kind, x, y, caption, D - 10, h, true);
        if (!made)
            continue;
        // From here on the steps concern new fields only. Repeating them would add the same child
        // to the bar again.
        item->fmt |= kTrackingFieldFlags;
        item->namealign = kTrackingCaptionAlign;
        if (std::string_view(field.kind) == "combo") {
            if (std::string_view(field.name) == "vehicle_number")
                item->fmt |= kFmtComboEmptyEntry;
            // The lookup's code comes from "id", and the text shown from the column named like the
            // field.
            item->table_code_item_name = "id";
            item->table_descr_item_name = field.name;
        }
        // The bar owns the item once AddChild accepts it; a refused item is still ours and has to
        // be freed here.
        if (!bar->AddChild(item)) {
            delete item;
            continue;
        }
        // The lookup table is requested after the item has joined the bar, so a refused item does
        // not leave one behind.
        if (std::string_view(field.kind) == "combo")
            (void)page.GetOrAddTableContainer(*item);
        if (std::string_view(field.name) == "vehicle_number")
            page.StyleFormItems(bar);
    }
    page.MakeItemWindow(bar);
    page.AddQueryButtons(x + 8, y, h);

    // 8 + 32 + 5 + 28 puts the grid at 73, with its caption from 45 to 73.
    const int listY = y + h + 5 + kTrackingCaptionRow;
    CControlItem* list =
        PlaceTmsPageGrid(page, {layout.listName, layout.table, layout.uiTable, layout.listCaption, layout.fmt},
                         kTrackingX, listY);
    page.MeasureText(layout.listCaption, measured);
    list->name_rc.SetRect(kTrackingX, listY - kTrackingCaptionRow, kTrackingX + measured.cx + 30, listY);
    // The last argument is true only when the page already has a window.
    page.AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                         page.GetSafeHwnd() != nullptr);
    return list;
}
