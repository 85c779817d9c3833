/*
 * Lays out a front-warehouse list page from two descriptions: the page's def, which names the
 * list, the UI table and the import right, and a form, which names the query fields and the
 * options. The label and value widths are measured once, then the fields go from left to right
 * through one x that each placement moves on. The query buttons take the x left over, and the list
 * hangs below the bar.
 */
#include "Tavo/wms/front/FrontPageLayout.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>

GoodsBarWidths MeasureFrontBar(CMyDialog& page)
{
    GoodsBarWidths widths = MeasureGoodsBar(page);
    widths.label = std::max(widths.label, 80);
    return widths;
}

CControlItem* PlaceFrontBarItem(CMyDialog& page, CControlItem& bar, const char* uiTable, const char* name,
                                const char* kind, int& x, int labelWidth, int valueWidth)
{
    // Without the UI table or the column the field is still placed: its name serves as caption and
    // its length is 0.
    const UITableDef* layout = theTableContainer.FindUITable(uiTable);
    const CControlItem* column = layout != nullptr ? layout->FindColumn(name) : nullptr;
    CString caption = column != nullptr ? column->displayname : CString(name);
    caption += ":";
    const int length = column != nullptr ? column->length : 0;
    // A caption longer than the bar's label width keeps its whole text.
    CSize measured;
    page.MeasureText(caption, measured);
    labelWidth = std::max(labelWidth, static_cast<int>(measured.cx) + 8);
    CControlItem* item = bar.FindItemSz(name);
    // Only an item made by this call takes the column's db_type; one already in the bar keeps its
    // own.
    const bool made = item == nullptr;
    const int left = x;
    item = PlaceGoodsBarItem(page, bar, name, caption, kind, length, x, labelWidth, valueWidth);
    if (made && item != nullptr && column != nullptr)
        item->db_type = column->db_type;
    // Measured again in the caption's own font, which may be larger than the page's.
    CSize drawn;
    if (item != nullptr && item->window != nullptr) {
        page.MeasureItemCaption(item, drawn);
        if (drawn.cx + 4 > labelWidth) {
            // The first placing has moved x on, so it goes back before the item is placed again. A
            // caption drawn 90 px wide under a label of 80 is placed anew with a label of 94.
            x = left;
            item = PlaceGoodsBarItem(page, bar, name, caption, kind, length, x, drawn.cx + 4, valueWidth);
        }
    }
    return item;
}

CControlItem* LayOutFrontPage(CRZMainClientSubDlg& page, const FrontPageForm& form)
{
    constexpr int kFrontListTop = kGoodsBarTop + kGoodsBarHeight + 8 + kGoodsCaptionRow;
    const ListPageDef& def = *page.Def();
    const GoodsBarWidths widths = MeasureFrontBar(page);
    CControlItem* bar = ListQueryBar(page);
    int x = kFrontPageLeft;
    // With a label of 80 and a value of 100, a wide field's box is 180 px.
    for (const FrontBarField& field : form.fields)
        (void)PlaceFrontBarItem(page, *bar, def.uiTable, field.name, field.kind, x, widths.label,
                                field.wide ? widths.label + widths.value : widths.value);
    page.AddQueryButtons(x + 8, kGoodsBarTop, kGoodsBarHeight);
    CControlItem* list = PlaceGoodsList(page, def.mainList, form.listCaption, def.uiTable, "", kFrontPageLeft,
                                        kFrontListTop, form.ticks);
    if (list == nullptr)
        return nullptr;
    if (form.tools)
        (void)PlaceGoodsToolButtons(page, list->value_rc.left + 110, kFrontListTop - kGoodsCaptionRow,
                                    def.tools);
    page.AddLayoutButtons(list, true);
    // A def that names no import right lets everyone import. Otherwise a login without the right
    // gets 0 in place of the import command.
    const bool imports = def.excel.importRight == nullptr || HasPermission(def.excel.importRight);
    page.AddExcelButtons(list, imports ? 3 : 1, kFrontListTop, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                         imports ? kCmdImportWorkbook : 0, page.GetSafeHwnd() != nullptr);
    return list;
}
