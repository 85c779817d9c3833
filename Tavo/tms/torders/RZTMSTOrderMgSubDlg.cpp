// The T-order page: its def (query bar, grid columns, button row), query words, data events, the
// new-order poll, row colours and editable columns.

#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/RowsById.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/ListColumnRuns.h"
#include "Tavo/tms/TmsCaptionRowForm.h"
#include "platform/windows/Hooks.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

BEGIN_MESSAGE_MAP(CRZTMSTOrderMgSubDlg, CRZTMSMainClientSubDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTOrderListLayout = "ui_table_rz_t_order";
constexpr const char* kTOrderQueryWords = "income|cargo";

constexpr auto kTOrderColumns = JoinColumns({"order_time",
                                             "order_number",
                                             "wio_number",
                                             "b_t",
                                             "order_type",
                                             "tos",
                                             "p_state",
                                             "p_count",
                                             "m_state",
                                             "m_count",
                                             "d_state",
                                             "d_count",
                                             "s_state",
                                             "update_count",
                                             "note_count",
                                             "uc",
                                             "urgent",
                                             "td_count",
                                             "is_submit",
                                             "is_reconciled",
                                             "project_name",
                                             "project_type",
                                             "customer_name",
                                             "consignor_province",
                                             "consignor_city",
                                             "consignor_county",
                                             "consignee_province",
                                             "consignee_city",
                                             "consignee_county",
                                             "origin_station",
                                             "dest_station",
                                             "consignor_name",
                                             "goods_name",
                                             "package_name",
                                             "piece",
                                             "weight",
                                             "volume",
                                             "vehicle_type",
                                             "total_fee",
                                             "real_total_fee"},
                                            kWaybillPaymentColumns,
                                            {"rebate", "r_total_fee", "r_delivery_fee", "r_transit_fee",
                                             "r_loading_fee", "r_warehouse_in_fee", "receipt_require"},
                                            kPartyColumns, {"remark", "error_msg"});

const QueryFieldDef kTOrderBar[] = {
    {.name = "order_number", .flags = kFmtFramed},
    {.name = "customer_name", .kind = "combo", .flags = kFmtFramed | kFmtComboEmptyEntry},
    {.name = "tos", .kind = "combo", .flags = kFmtFramed | kFmtReadOnly | kFmtCoded | kFmtComboSelectFirst},
    {.name = "dest_station", .kind = "combo", .flags = kFmtFramed | kFmtComboEmptyEntry},
};

// The company's own accounts work the orders' legs, and only online.
bool OperationsOpen()
{
    const CDialogEnvironment& session = DialogEnvironment();
    return session.GetUserType() != "custom" && !session.IsOffline();
}

// The room after 订单操作, 出库 and 派单 stays whether or not the buttons around it show.
const ToolButtonDef kTOrderTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_t_order_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_t_order_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_t_order_delete"},
    {.id = kCmdOrderActions, .caption = "订单操作", .roomAfter = 8},
    {.id = kCmdTakeIntoStock, .caption = "入库", .right = "wms_order_in_insert"},
    {.id = kCmdTakeOutOfStock, .caption = "出库", .right = "wms_order_out_insert", .roomAfter = 8},
    {.id = kCmdPickUp, .caption = "提货", .right = "transport_pickup", .shownWhen = OperationsOpen},
    {.id = kCmdPickUpBox, .caption = "提箱", .right = "transport_pick_box", .shownWhen = OperationsOpen},
    {.id = kCmdDeliver, .caption = "送货", .right = "transport_delivery", .shownWhen = OperationsOpen},
    {.id = kCmdDeliverBox, .caption = "送箱", .right = "transport_delivery_box", .shownWhen = OperationsOpen},
    {.id = kCmdDispatchOrder,
     .caption = "派单",
     .right = "transport_disp",
     .roomAfter = 8,
     .shownWhen = OperationsOpen},
    {.id = kCmdDone, .caption = "完成", .right = "rz_t_order_done", .shownWhen = OperationsOpen},
    {.id = kCmdUndone, .caption = "取消完成", .right = "rz_t_order_undone", .shownWhen = OperationsOpen},
    {.id = kCmdEnterFees,
     .caption = "重量录入",
     .right = "rz_t_order_weight_update",
     .shownWhen = OperationsOpen},
    {.id = kCmdSaveFees,
     .caption = "重量保存",
     .right = "rz_t_order_weight_update",
     .shownWhen = OperationsOpen},
    {.id = kCmdSubmit, .caption = "提交", .right = "rz_t_order_submit", .shownWhen = OperationsOpen},
    {.id = kCmdReject, .caption = "驳回", .right = "rz_t_order_reject", .shownWhen = OperationsOpen},
};

const ApiPathDef kTOrderPaths[] = {
    {kPathMainQuery, "/api/queryRZTOrder"},   {kPathImport, "/api/insertRZTOrder"},
    {kPathUpdate, "/api/updateRZTOrder"},     {kPathInvalidate, "/api/invalidRZTOrder"},
    {kPathRestore, "/api/uninvalidRZTOrder"}, {kPathDelete, "/api/deleteRZTOrder"},
    {kPathVerify, "/api/verifyRZTOrder"},     {kPathUnverify, "/api/unverifyRZTOrder"},
};

const char* const kTOrderEvents[] = {"rz_t_order", "event_department_changed", "rz_transport"};

// The orders are ticked and opened, never typed into; the transport pages' rules enable the
// buttons, the page's own rules after them (UpdateButtons).
constexpr ListPageDef kTOrderPage = TmsCaptionRowForm({
    .table = "RZ_T_ORDER",
    .mainList = CRZTMSTOrderMgSubDlg::kMainList,
    .uiTable = kTOrderListLayout,
    .caption = "订单列表:",
    .stateField = "tos",
    .profileSection = "/tms/t_order_mg",
    .paths = kTOrderPaths,
    .events = kTOrderEvents,
    .tools = kTOrderTools,
    .queryFields = kTOrderBar,
    .columns = kTOrderColumns,
    .excel = {.importKind = "t_order", .importUITable = "ui_table_rz_t_order_import"},
    .combos = {.project = true},
    .readOnlyList = true,
    .baseButtonRules = true,
    .dateCaption = "下单时间从:",
    .captionRow = {.width = 100, .excelOnRow = true},
    .toolRow = {.layoutToolsFirst = true},
    .ownColumns = true,
    .lookups = {.customers = true, .destStations = true, .projectUsers = true},
    .queryType = kTOrderQueryWords,
});

// The tracking page of T orders sits beside the waybills' on the same web host.
constexpr const char* kTOrderWaybillTrackingPath = "/spc.html?gn=";
constexpr const char* kTOrderTrackingPath = "/odpc.html?gn=";

bool TOrderNewOrderNotify()
{
    return theSession != nullptr && theSession->newOrderNotify;
}

CString TOrderCompanyBusinessType()
{
    return theSession != nullptr ? theSession->companyBusinessType : CString();
}

} // namespace

CRZTMSTOrderMgSubDlg::CRZTMSTOrderMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd, kTOrderPage)
{
    m_attachmentType = "t_receipt";
    m_keyColumn = "order_number";
    std::string prefix = m_trackingPagePrefix.str();
    if (const size_t at = prefix.rfind(kTOrderWaybillTrackingPath); at != std::string::npos)
        m_trackingPagePrefix = (prefix.substr(0, at) + kTOrderTrackingPath).c_str();
}

CRZTMSTOrderMgSubDlg::~CRZTMSTOrderMgSubDlg()
{
    // The hook's procedure belongs to this class: it may not outlive the page.
    if (m_keyboardHook != nullptr)
        (void)UnhookWindowsHookEx(m_keyboardHook);
}

BOOL CRZTMSTOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    if (TOrderNewOrderNotify())
        SetTimer(kPollTimer, kPollPeriod);
    return TRUE;
}

void CRZTMSTOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string words = kTOrderQueryWords;
    if (const CControlItem* list = FindItem(kMainList)) {
        const auto shows = [list](const char* column) { return list->FindItemSz(column) != nullptr; };
        // A grid column named like a non-id column of the table asks for that table's part.
        const auto showsColumnOf = [&](const char* tableName) {
            const CControlItem* definition = theTableContainer.FindTable(tableName);
            if (definition == nullptr)
                return false;
            for (const CControlItem* column : definition->GetChildren())
                if (column->name != "id" && shows(column->name.str().c_str()))
                    return true;
            return false;
        };
        const CString business = TOrderCompanyBusinessType();
        const bool dispatch =
            (business == "IWD" || business == "3PL") &&
            (shows("d_number") || shows("vehicle_number") || shows("driver_name") || shows("dispatch_time"));
        const std::pair<const char*, bool> parts[] = {{"fee", showsColumnOf("RZ_T_ORDER_FEE")},
                                                      {"expense", showsColumnOf("RZ_T_ORDER_EXPENSE")},
                                                      {"receipt", showsColumnOf("RZ_T_ORDER_RECEIPT")},
                                                      {"dispatch", dispatch}};
        for (const auto& [word, wanted] : parts)
            if (wanted)
                words += std::string("|") + word;
    }
    params->SetChildValue("rz_query_type", words);
}

void CRZTMSTOrderMgSubDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZTMSTOrderMgSubDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZTMSTOrderMgSubDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    if (eventName == "rz_t_order") {
        CMyDialog::RefreshEventRow(eventName, row);
        return;
    }
    if (eventName == "rz_transport" && row != nullptr)
        QueryRowsOfDocument(*this, "transport_id", row->GetChildValue("id"), kTOrderQueryWords);
}

void CRZTMSTOrderMgSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kPollTimer) {
        CAPPParamItem params;
        (void)SendQuery("/api/queryRZTOrderNew", kPollTag, &params, 0, 20, kFlagQuiet);
    }
    CMyDialog::OnTimer(nIDEvent);
}

void CRZTMSTOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    ++m_rowsFormatted;
    // The page's colours first, the list base's invalid and closed rows over them, the counter
    // marks, and marked and checked rows last. A column's own colour stands above every row
    // colour, so the grid, which lets a row colour reach each cell, gets the column colours again.
    PaintRowState(grid, rowId, record);
    (void)ColorRowByState(grid, rowId, record);
    MarkRowCounters(grid, rowId, record);
    ColorMarkedOrCheckedRow(grid, rowId, record);
    PaintColumnColours(grid, rowId, record);
}

void CRZTMSTOrderMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = list != nullptr && list->name == kMainList ? GetMainListControl() : nullptr;
    if (const int rowId = MergeRowById(grid, row); rowId >= 0) {
        FormatRow(grid, rowId, grid->GetItemData(rowId));
        return;
    }
    CRZTMSMainClientSubDlg::ApplyRowToList(list, row);
}

void CRZTMSTOrderMgSubDlg::OnQueryFinished(int /*code*/, const char* /*tag*/)
{
}

void CRZTMSTOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    EditTOrder(1);
}

void CRZTMSTOrderMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "f_weight") {
            column->type = "edit";
        } else if (column->name == "order_number") {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

CRZTable* CRZTMSTOrderMgSubDlg::CurrentOrder() const
{
    CControlItem* list = FindItem(kMainList);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}

void CRZTMSTOrderMgSubDlg::AdjustPlacedLayout(const ListLayoutPlan& plan)
{
    MoveExcelButtonsPast(*this, *plan.list, plan.toolsEnd + 8);
}

template <>
const PageRegistration kPageRegistration<CRZTMSTOrderMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 277,
                                       .keys = "rz_t_order_mg",
                                       .title = "订单管理",
                                       .className = "CRZTMSTOrderMgSubDlg",
                                       .tile = {.icon = 336, .iconColor = kPaletteCoralTile}};
    RegisterPage<CRZTMSTOrderMgSubDlg>(kRow);
}};
