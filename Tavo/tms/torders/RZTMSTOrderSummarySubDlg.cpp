// The T-order summary page: configuration, query bar, the grouped default columns and the tool
// row; paging, the query and the export are the list base's.

#include "Tavo/tms/torders/RZTMSTOrderSummarySubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/windows/MessageMap.h"

#include <algorithm>
#include <string>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZTMSTOrderSummarySubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kSummaryX = 10;
constexpr int kSummaryY = 8;
constexpr int kSummaryRowHeight = 32;
constexpr int kSummaryToolRow = 28;
constexpr int kSummaryListY = kSummaryY + kSummaryRowHeight + 5 + kSummaryToolRow;
// The group captions stand over their fee columns in a header this high.
constexpr int kSummaryHeaderHeight = 50;

constexpr const char* kSummaryLeadColumns[] = {"order_time",   "order_number", "b_t",          "tos",
                                               "project_name", "project_type", "customer_name"};
constexpr const char* kSummaryPlaceColumns[] = {"consignor_province", "consignor_city", "consignor_county",
                                                "consignee_province", "consignee_city", "consignee_county"};
constexpr const char* kSummaryStationColumns[] = {"origin_station", "dest_station"};
constexpr const char* kSummaryGoodsColumns[] = {"consignor_name", "goods_name", "package_name", "piece",
                                                "weight",         "volume",     "vehicle_type"};
// Fees of the order that are what it pays out, shown under expense rather than income.
constexpr const char* kSummaryPaidOutFees[] = {"rebate", "info_fee", "tax_amount"};
constexpr const char* kSummaryTailColumns[] = {"profit", "profit_rate", "remark"};

bool IsPaidOutFee(std::string_view name)
{
    return std::any_of(std::begin(kSummaryPaidOutFees), std::end(kSummaryPaidOutFees),
                       [name](const char* fee) { return name == fee; });
}

bool IsIncomeFee(const CControlItem& column)
{
    const std::string name = column.name.str();
    return column.db_type == "money" && !IsPaidOutFee(name) && name.rfind("v_", 0) != 0 &&
           name.rfind("n_", 0) != 0;
}

} // namespace

CRZTMSTOrderSummarySubDlg::CRZTMSTOrderSummarySubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_T_ORDER";
    m_mainListName = kMainList;
    m_stateField = "tos";
    m_apiPaths[kPathMainQuery] = "/api/queryTOrderSummary";
    m_apiPaths[kPathVerify] = "/api/verifyRZTOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZTOrder";
    m_profileSection = "/tms/rz_t_order_summary";
    m_keyColumn = "order_number";
    m_pagingMode = 1;
}

BOOL CRZTMSTOrderSummarySubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_t_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    QueryCustomerNameCondition();
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    RecalcLayout();
    return TRUE;
}

void CRZTMSTOrderSummarySubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    const auto addAll = [&](auto& names) {
        for (const char* name : names)
            (void)AddTableItem(list, layout, name);
    };
    addAll(kSummaryLeadColumns);
    if (DialogEnvironment().GetWmsGridOptions().tOrderPlaces)
        addAll(kSummaryPlaceColumns);
    else
        addAll(kSummaryStationColumns);
    addAll(kSummaryGoodsColumns);
    // The fee columns come from the table definitions each time, so a fee the service adds to
    // them shows without a change here.
    if (CControlItem* income = AddTableItem(list, layout, "income")) {
        if (const CControlItem* fees = theTableContainer.FindTable("RZ_T_ORDER_FEE"))
            for (const CControlItem* column : fees->GetChildren())
                if (IsIncomeFee(*column))
                    (void)AddTableItem(income, layout, column->name.str().c_str());
    }
    if (CControlItem* expense = AddTableItem(list, layout, "expense")) {
        if (const CControlItem* fees = theTableContainer.FindTable("RZ_T_ORDER_EXPENSE"))
            for (const CControlItem* column : fees->GetChildren())
                if (column->db_type == "money")
                    (void)AddTableItem(expense, layout, column->name.str().c_str());
        for (const char* name : kSummaryPaidOutFees)
            (void)AddTableItem(expense, layout, name);
    }
    addAll(kSummaryTailColumns);
    if (list->GetChildCount() > 0) {
        CControlItem* first = list->GetChild(0);
        first->name_rc.top = 0;
        first->name_rc.bottom = kSummaryHeaderHeight;
    }
}

void CRZTMSTOrderSummarySubDlg::OnLayout()
{
    CSize measured;
    const int Lc = FitLabelWidth(80);
    const int Ld = FitDateWidth(100);
    const int h = kSummaryRowHeight;
    const int y = kSummaryY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("tos") == nullptr;
    int x = kSummaryX;
    x += AddDateRange(bar, "下单时间从:", Lc, Ld, x, y, h, false);
    x = AddProjectCombo(bar, x, y, h);
    const UITableDef* fields = theTableContainer.FindUITable("ui_table_rz_t_order");
    struct SummaryQueryField {
        const char* name;
        const char* kind;
        int captionWidth;
        int valueWidth;
    };
    // The customer's caption is narrower than the others, yet never narrower than its text.
    const int customerCaption =
        std::max(Lc - 20, static_cast<int>(MeasureQueryBarText("客户名称:", true).cx) + 4);
    const SummaryQueryField queryFields[] = {{"order_number", "edit", Lc, Ld},
                                             {"customer_name", "combo", customerCaption, Ld * 3 / 2},
                                             {"tos", "combo", Lc - 30, Ld}};
    for (const SummaryQueryField& field : queryFields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next = ApplyColumnDef(item, fields, field.kind, x, y, field.captionWidth, field.valueWidth, h, true);
        if (made && !bar->AddChild(item)) {
            delete item;
            continue;
        }
        if (made && std::string_view(field.name) == "customer_name") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
            (void)GetOrAddTableContainer(*item);
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kMainList, "RZ_T_ORDER", kLayout, "运单管理:", kFmtOwnColumns | kFmtListCheckBoxes},
        kSummaryX, kSummaryListY);
    MeasureText("运单管理:", measured);
    list->name_rc.SetRect(kSummaryX, kSummaryListY - kSummaryToolRow, kSummaryX + measured.cx + 30, kSummaryListY);
    AddExcelButtons(list, 1, kSummaryListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);

    const CSize size = TmsToolButtonSize(*this, true);
    const int w = size.cx + size.cx / 5;
    const int top = kSummaryListY - kSummaryToolRow + (kSummaryToolRow - size.cy) / 2;
    const int viewX = AddShowSelectedOnlyCheck(list->name_rc.right + 10, top);
    MakeItemWindow(FindItem("show_select_only"));
    CControlItem* view = FindItemById(kCmdView);
    if (view == nullptr)
        view = AddButtonItem("small_button", "查看", kCmdView, viewX, top, w, size.cy);
    if (view != nullptr) {
        view->name_rc.SetRect(viewX, top, viewX + w, top + size.cy);
        if (view->window != nullptr && view->window->GetSafeHwnd() != nullptr)
            view->window->MoveWindow(viewX, top, w, size.cy, TRUE);
        MakeItemWindow(view);
    }
    CRZTMSMainClientSubDlg::OnLayout();
}

int CRZTMSTOrderSummarySubDlg::OnCommandId(int code, int id)
{
    // 查看 opens the current row's order as Enter in the grid does.
    if (id == kCmdView) {
        OnListActivate(code, id);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}
