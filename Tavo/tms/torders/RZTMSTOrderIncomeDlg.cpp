// The T-order income editor: its form of twelve rows, loaded by the order's id and saved to the
// fee-only update.

#include "Tavo/tms/torders/RZTMSTOrderIncomeDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kIncomeMargin = 22;
constexpr int kIncomeHeaderTop = 10;
constexpr int kIncomeFeeTop = 132;
constexpr int kIncomeRowStep = 35;
constexpr int kIncomeFieldHeight = 29;

// The order's header, rows 1 to 3, in half cells.
constexpr const char* kIncomeHeaderRows[3][2] = {
    {"order_number", "order_type"}, {"customer_name", nullptr}, {"origin_station", "dest_station"}};

// The fees, rows 4 to 12, in quarter cells.
constexpr const char* kTOrderIncomeFeeRows[9][4] = {
    {"freight", "back_freight", "pickup_fee", "delivery_fee"},
    {"loading_fee", "unloading_fee", "forklift_fee", "point_fee"},
    {"warehouse_in_fee", "upstairs_fee", "enter_door_fee", "road_fee"},
    {"customs_fee", "manage_fee", "express_fee", "pallet_fee"},
    {"in_fee", "out_fee", "packing_fee", "process_fee"},
    {"materials_fee", "labeling_fee", "sorting_fee", "palletizing_fee"},
    {"increase_fee", "decrease_fee", "damaged_fee", "other_fee"},
    {"rebate", "info_fee", "collection_fee", "advanced_fee"},
    {"prepay", "monthly", "total_fee", nullptr},
};

} // namespace

CRZTMSTOrderIncomeDlg::CRZTMSTOrderIncomeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "订单收入";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrder";
    m_apiPaths[kPathUpdate] = "/api/updateRZTOrderFee";
    m_buttonMargin[3] = 50;
}

void CRZTMSTOrderIncomeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int dialogWidth = RequestedWidthOr(*this, 800);
    int t = 0;
    int th = 0;
    MeasureButtonText("edit", "进仓费增加", t, th, nullptr);
    const int left = std::max(80, t + 4);
    const int half = (dialogWidth - 44) / 2;
    const int quarter = half / 2;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);

    CControlItem* form = NewFormItem(kTable, "table");
    (void)AddHiddenField(*form, "id", m_record.GetValue("id"), HiddenOnReset::KeepsValue);
    (void)AddHiddenField(*form, "order_id", m_record.GetValue("order_id"), HiddenOnReset::KeepsValue);
    (void)AddHiddenField(*form, "department_id", DialogEnvironment().GetLoginDepartmentId(),
                         HiddenOnReset::KeepsValue);

    const auto place = [&](const char* name, int x, int y, int width, bool readOnly) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, "edit", x, y, left, width - left, kIncomeFieldHeight, true);
        if (readOnly)
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item))
            delete item;
    };
    int y = kIncomeHeaderTop;
    for (const auto& row : kIncomeHeaderRows) {
        int x = kIncomeMargin;
        for (const char* name : row) {
            if (name != nullptr)
                place(name, x, y, half, true);
            x += half;
        }
        y += kIncomeRowStep;
    }
    y = kIncomeFeeTop;
    for (const auto& row : kTOrderIncomeFeeRows) {
        int x = kIncomeMargin;
        for (const char* name : row) {
            if (name != nullptr)
                place(name, x, y, quarter, std::string_view(name) == "total_fee");
            x += quarter;
        }
        y += kIncomeRowStep;
    }
    // The total is the sum of the fees the order editor counts as the order's fees: the payment
    // shares, taxes and verified amounts stay out of it.
    CRZTMSTOrderDlg::FillFeeContainer(form->FindItemSz("total_fee"));
    // Joined whole, so that every field takes its control id and its edits are heard.
    AddItem(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

BOOL CRZTMSTOrderIncomeDlg::OnInitDialog()
{
    BuildLayout();
    ++m_changeLock;
    CRZBaseDlg::OnInitDialog();
    --m_changeLock;
    // Viewing until 修改.
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, FALSE);
    ReloadRecord("fee");
    return TRUE;
}
