// The distribution centre's fee lists: the query bar, the grid and its caption row, and the
// columns open for fee entry.

#include "Tavo/tms/distribution/DistributionListPage.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/distribution/DistributionPageParts.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>

namespace
{

constexpr int kDistributionPageX = 10;
constexpr int kDistributionPageY = 8;
constexpr int kDistributionRowHeight = 32;
constexpr int kDistributionListY = kDistributionPageY + 45 + kListCaptionHeight;
constexpr int kDistributionCaptionWidth = 120;

} // namespace

CRZTMSDistributionListPage::CRZTMSDistributionListPage(CWnd* pParentWnd, const DistributionListVariant& variant)
    : CRZTMSMainClientSubDlg(pParentWnd, variant.def), m_variant(variant)
{
    m_queryType = variant.queryType;
}

void CRZTMSDistributionListPage::OnLayout()
{
    const ListPageDef& def = m_variant.def;
    CSize measured;
    MeasureText("受理日期从:", measured);
    const int L = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int F = std::max(100, static_cast<int>(measured.cx) + 24);
    const int h = kDistributionRowHeight;
    const int y = kDistributionPageY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kDistributionPageX + AddDateRange(bar, "受理日期从", L, F, kDistributionPageX, y, h, false);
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
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (def.departmentCombo) {
        if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, FALSE, FALSE))
            x = department->value_rc.right;
    }
    AddQueryButtons(x + 8, y, h);

    CControlItem* list =
        PlaceListItem(def.mainList, def.uiTable, m_tableName, def.caption, kFmtOwnColumns | kFmtListCheckBoxes,
                      kDistributionPageX, kDistributionListY);
    list->name_rc.SetRect(kDistributionPageX, kDistributionListY - kListCaptionHeight,
                          kDistributionPageX + kDistributionCaptionWidth, kDistributionListY);
    AddLayoutButtons(list, true);
    (void)PlaceDistributionTools(*this, *list, def.tools);
    AddExcelButtons(list, def.excelKind, kDistributionListY - kListCaptionHeight, 0, kCmdExportWorkbook,
                    kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDistributionListPage::SetupEditableColumns(CControlItem* list)
{
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren())
        for (const char* edited : m_variant.editedColumns)
            if (column->name == edited)
                column->type = "edit";
}
