#include "Tavo/tms/distribution/DistributionPageParts.h"

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>

namespace
{

constexpr int kDistributionPageX = 10;
constexpr int kDistributionPageY = 8;
constexpr int kDistributionRowHeight = 32;
constexpr int kDistributionListY = kDistributionPageY + 45 + kListCaptionHeight;

} // namespace

CControlItem* PlaceDistributionPage(CRZMainClientSubDlg& page, const char* listName, const char* uiTable,
                                    const char* caption, bool departments)
{
    CSize measured;
    page.MeasureText("受理日期从:", measured);
    const int L = std::max(80, static_cast<int>(measured.cx) + 4);
    page.MeasureTextExact("2017-07-21", measured);
    const int F = std::max(100, static_cast<int>(measured.cx) + 24);
    const int h = kDistributionRowHeight;
    const int y = kDistributionPageY;

    CControlItem* bar = ListQueryBar(page);
    int x = kDistributionPageX + page.AddDateRange(bar, "受理日期从", L, F, kDistributionPageX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    CControlItem* number = bar->FindItemSz("number");
    if (number == nullptr)
        number = bar->AddItem("number", "单号:", "", "string", "edit", 32);
    place(number, L / 2, F);
    CControlItem* state = bar->FindItemSz("shipping_order_state");
    if (state == nullptr) {
        state = bar->AddItem("shipping_order_state", "状态:", "", "string", "combo", 32);
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "shipping_order_state";
        (void)state->AddItem("", "全部", "", "", "", 0);
    }
    place(state, L - 30, F);
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    if (departments) {
        if (CControlItem* department = page.AddDepartmentCombo(x, y, L - 20, F, h, FALSE, FALSE))
            x = department->value_rc.right;
    }
    page.AddQueryButtons(x + 8, y, h);

    CControlItem* list = page.FindItem(listName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = listName;
        list->ui_table = uiTable;
        list->table_name = page.m_tableName;
        list->displayname = caption;
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        page.PlaceQueryItem(list, kDistributionPageX, kDistributionListY);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, kDistributionPageX, kDistributionListY);
    list->name_rc.SetRect(kDistributionPageX, kDistributionListY - kListCaptionHeight, kDistributionPageX + 120,
                          kDistributionListY);
    page.AddLayoutButtons(list, true);
    return list;
}

int PlaceDistributionToolbar(CRZMainClientSubDlg& page, const CControlItem& list, const ListToolbarButton* buttons,
                             std::size_t count)
{
    // The caption "…:" takes the start of the row.
    return PlaceListToolbar(page, list, list.value_rc.left + 10 + 100, buttons, count);
}
