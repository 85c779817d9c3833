// The order-task list: its def, the buttons' enabling by the acting rows, fee entry in the grid,
// the grid's supplier editor and the expense entry of a row.

#include "Tavo/tms/ordertasks/RZTMSTOrderTaskMgSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/DispatchLinesForm.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

BEGIN_MESSAGE_MAP(CRZTMSTOrderTaskMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

// The fees a row's total is made of, in the order they are added.
constexpr const char* kOrderTaskFees[] = {
    "r_freight",       "r_pickup_fee",    "r_delivery_fee",  "r_package_fee",  "r_point_fee",
    "r_insurance",     "r_warehouse_in_fee", "r_storage_fee", "r_upstairs_fee", "r_enter_door_fee",
    "r_advanced_fee",  "r_loading_fee",   "r_forklift_fee",  "r_customs_fee",  "r_pallet_fee",
    "r_road_fee",      "r_sorting_fee",   "r_packing_fee",   "r_palletizing_fee", "r_process_fee",
    "r_materials_fee", "r_in_fee",        "r_out_fee",       "r_labeling_fee", "r_unstuffing_fee",
    "r_manage_fee",    "r_express_fee",   "r_other_fee"};

constexpr const char* kOrderTaskHead[] = {
    "order_time",  "order_number", "b_t",          "making_time",  "disp_time",    "arrived_time",
    "t_number",    "t_s",          "t_t",          "origin_address", "dest_address", "supplier",
    "carrier_number", "vehicle_number", "vehicle_type", "driver_name", "driver_phone", "goods_name",
    "package_name", "r_piece",     "r_weight",     "r_volume",     "r_freight",    "r_other_fee",
    "r_total_fee", "tos",          "is_submit",    "project_name", "project_type", "customer_name"};

constexpr QueryFieldDef kOrderTaskBar[] = {
    {.name = "t_s", .kind = "combo"},
    {.name = "b_t", .kind = "combo"},
    {.name = "supplier", .kind = "combo", .captionLess = 20},
};

// A command that arrives by key, menu or post is held to the same right as its button. The
// buttons are as wide as their captions: padded, the full row of an account with every right
// runs under the layout buttons at the row's right end.
constexpr ToolButtonDef kOrderTaskTools[] = {
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "order_task_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "order_task_delete"},
    {.id = kCmdDepart, .caption = "发车", .right = "order_task_depart", .gap = 8},
    {.id = kCmdUndepart, .caption = "取消发车", .right = "order_task_undepart"},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new"},
    {.id = kCmdConfirmArrival, .caption = "到货确认", .right = "order_task_arrived"},
    {.id = kCmdCancelArrival, .caption = "取消到货", .right = "order_task_unarrived"},
    {.id = kCmdEnterFees, .caption = "费用录入", .right = "order_task_fee_update", .gap = 8},
    {.id = kCmdSaveFees, .caption = "费用保存", .right = "order_task_fee_update"},
    {.id = kCmdVerify, .caption = "审核", .right = "order_task_verify", .gap = 16},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "order_task_unverify"},
};

constexpr ApiPathDef kOrderTaskPaths[] = {
    {kPathMainQuery, "/api/v1/OrderTask/query"}, {kPathInvalidate, "/api/v1/OrderTask/invalid"},
    {kPathDelete, "/api/v1/OrderTask/delete"},   {kPathVerify, "/api/v1/OrderTask/verify"},
    {kPathUnverify, "/api/v1/OrderTask/unverify"},
};

constexpr const char* kOrderTaskEvents[] = {"event_department_changed"};

constexpr ListPageDef kOrderTaskPage = DispatchLinesForm({.table = CRZTMSTOrderTaskMgSubDlg::kTable,
                                                          .mainList = CRZTMSTOrderTaskMgSubDlg::kList,
                                                          .uiTable = CRZTMSTOrderTaskMgSubDlg::kLayout,
                                                          .caption = "运输记录:",
                                                          .stateField = "t_s",
                                                          .profileSection = "/tms/t_order_task_mg",
                                                          .paths = kOrderTaskPaths,
                                                          .events = kOrderTaskEvents,
                                                          .tools = kOrderTaskTools,
                                                          .queryFields = kOrderTaskBar,
                                                          .ticks = false});

// Commands without a control of their own, each moving the acting rows of one state.
struct OrderTaskLineMove {
    int id;
    int menuId;
    const char* path;
    const char* state;
};
constexpr OrderTaskLineMove kOrderTaskMoves[] = {
    {kCmdReject, kCmdMenuReject, "/api/v1/OrderTask/reject", "working"},
    {kCmdUnreject, kCmdMenuUnreject, "/api/v1/OrderTask/unreject", "rejected"},
    {kCmdRunEmpty, kCmdMenuRunEmpty, "/api/v1/OrderTask/cancel", "working"},
    {kCmdCancelRunEmpty, kCmdMenuCancelRunEmpty, "/api/v1/OrderTask/uncancel", "cancelled"}};

int OrderTaskColumnIndex(const CMyListCtrl& grid, const char* name)
{
    for (int index = 0; index < grid.GetColumnCount(); ++index) {
        const ColumnInfo* column = grid.GetColumn(index);
        if (column != nullptr && column->m_item != nullptr && column->Name() == name)
            return index;
    }
    return -1;
}

} // namespace

CRZTMSTOrderTaskMgSubDlg::CRZTMSTOrderTaskMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kOrderTaskPage)
{
    m_arrivalPath = "/api/v1/OrderTask/arrived";
    m_cancelArrivalPath = "/api/v1/OrderTask/unarrived";
    m_queryType = "order|fee";
    m_keyColumn = "order_number";
}

BOOL CRZTMSTOrderTaskMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    QuerySupplierNameCondition();
    QuerySuppliers("supplier");
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    return TRUE;
}

void CRZTMSTOrderTaskMgSubDlg::BuildListColumns(CControlItem* list)
{
    const CString named = list != nullptr && !list->ui_table.IsEmpty() ? list->ui_table : CString(kLayout);
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(named.str()) : nullptr;
    AddDispatchLineColumns(*this, list, layout, kOrderTaskHead);
}

void CRZTMSTOrderTaskMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    int invalid = 0, loaded = 0, working = 0, arrived = 0, verified = 0;
    const int considered = CountSelectedByState(invalid, loaded, working, arrived, verified);
    // The record 运输跟踪 and the row moves look at: the current row without ticks, else the
    // last shown row.
    const CRZTable* reference = grid->GetCheckedCount() == 0
                                    ? CurrentRow()
                                    : (grid->GetItemCount() > 0
                                           ? grid->GetItemData(grid->GetRowId(grid->GetItemCount() - 1))
                                           : nullptr);
    const auto enable = [this](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdInvalidateEntry, working + loaded > 0);
    enable(kCmdDelete, invalid > 0);
    enable(kCmdDepart, loaded > 0);
    enable(kCmdUndepart, working > 0);
    enable(kCmdConfirmArrival, working > 0);
    enable(kCmdCancelArrival, arrived > 0);
    enable(kCmdTrack, reference != nullptr);
    enable(kCmdVerify, verified < considered);
    enable(kCmdUnverify, verified > 0);
    const CString kind = reference != nullptr ? reference->GetValue("t_t") : CString();
    const CString state = reference != nullptr ? reference->GetValue("t_s") : CString();
    enable(kCmdRunEmpty, kind == "pickup" && state == "working");
    enable(kCmdCancelRunEmpty, kind == "pickup" && state == "cancelled");
    enable(kCmdReject, kind == "delivery" && state == "working");
    enable(kCmdUnreject, kind == "delivery" && state == "rejected");
}

void CRZTMSTOrderTaskMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(800, 660);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", row->GetValue("order_expense_id"));
    (void)OpenDialogModal("CRZTMSTOrderExpenseDlg", args);
}

int CRZTMSTOrderTaskMgSubDlg::OnCommandId(int code, int id)
{
    // Checked here too: verification is run before the transport base sees the command.
    if (ToolRefused(kOrderTaskTools, id))
        return 1;
    for (const OrderTaskLineMove& move : kOrderTaskMoves) {
        if (id != move.id && id != move.menuId)
            continue;
        CString remark;
        if (move.id == kCmdReject) {
            CInputNameDlg prompt(this);
            prompt.m_captionText = "拒收备注";
            prompt.m_label = "拒收备注";
            prompt.m_lengthLimit = 128;
            const CSize size = FitSizeToScreen(400, 320);
            prompt.SetDialogSize(size.cx, size.cy);
            if (prompt.DoModal() != IDOK)
                return 1;
            // The prompt holds GBK; the request carries UTF-8.
            remark = platform::GbkToUtf8String(prompt.m_value).c_str();
        }
        PostRowsInStates(move.path, move.state, "t_s", move.id == kCmdReject ? "reject_remark" : "", remark);
        return 1;
    }
    if (id == kCmdNew) {
        OpenTransportDlg(1, "m");
        return 1;
    }
    // Verification asks first, naming how many tasks it takes.
    if (id == kCmdVerify) {
        VerifyChecked(code, id);
        return 1;
    }
    if (id == kCmdUnverify) {
        UnverifyChecked(code, id);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

void CRZTMSTOrderTaskMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        const CString& name = column->name;
        if (name == "r_freight" || name == "r_other_fee" || name == "r_other_fee_remark" || name == "carrier_number") {
            column->type = "edit";
        } else if (name == "supplier") {
            column->type = "combo";
            column->table_descr_item_name = "name";
        }
    }
    m_feeColumnsFor = -1;
}

const std::vector<int>& CRZTMSTOrderTaskMgSubDlg::FeeColumns()
{
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    const int stamp = grid != nullptr ? grid->GetColumnCount() : 0;
    if (stamp != m_feeColumnsFor) {
        m_feeColumns.clear();
        for (const char* fee : kOrderTaskFees)
            m_feeColumns.push_back(grid != nullptr ? OrderTaskColumnIndex(*grid, fee) : -1);
        m_feeColumnsFor = stamp;
    }
    return m_feeColumns;
}

void CRZTMSTOrderTaskMgSubDlg::RecomputeRowTotal(int rowId)
{
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    if (grid == nullptr || grid->FindColumnByName("r_total_fee") == nullptr)
        return;
    const CRZTable* record = grid->GetItemData(rowId);
    const std::vector<int>& columns = FeeColumns();
    const int decimals = GetFeeDecimals();
    INT64 total = 0;
    m_cellsRead = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        ++m_cellsRead;
        // A fee the layout hides still counts with the value the record holds.
        const CString text = columns[i] >= 0 ? grid->GetItemTextByName(rowId, kOrderTaskFees[i])
                                             : (record != nullptr ? record->GetValue(kOrderTaskFees[i]) : CString());
        total += ParseFixedPoint(text.str(), decimals);
    }
    grid->SetItemTextByName(rowId, "r_total_fee", FormatFixed(total), 0);
}

void CRZTMSTOrderTaskMgSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = list != nullptr && list->name == kList ? GridOfList(FindItem(kList)) : nullptr;
    if (grid != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        const CString name = column != nullptr ? column->Name() : CString();
        if (name != "carrier_number" && name != "supplier")
            RecomputeRowTotal(rowId);
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue("is_dirty", "1");
    }
    CRZTMSMainClientSubDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSTOrderTaskMgSubDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    OnListRowChanged(listId, lParam);
}

void CRZTMSTOrderTaskMgSubDlg::OnQueryData(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != "supplier") {
        CRZTMSMainClientSubDlg::OnQueryData(reply);
        return;
    }
    if (!ReplySucceeded(reply)) {
        ShowBusyText("查询信息失败，" + GetErrorText(std::atoi(GetParamValue(reply, "code").c_str())), 0);
        return;
    }
    FillSupplierColumn(reply);
}

void CRZTMSTOrderTaskMgSubDlg::FillSupplierColumn(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    const ColumnInfo* column = grid != nullptr ? grid->FindColumnByName("supplier") : nullptr;
    CControlItem* editor = column != nullptr ? column->m_item : nullptr;
    CMyComboBox* box = editor != nullptr && editor->type == "combo" ? item_windows::LiveComboOf(editor) : nullptr;
    if (items == nullptr || box == nullptr)
        return;
    box->ResetContent();
    while (CAPPParamItem* child = items->PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> row(child);
        if (row->name != "item")
            continue;
        box->AddItem(platform::Utf8ToGbkString(row->GetChildValue("name")).c_str(), row->GetChildValue("id").c_str(), "",
                     FALSE);
    }
}
