// The order-task list: its def and variant row, the row moves and the expense entry of a row.

#include "Tavo/tms/ordertasks/RZTMSTOrderTaskMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/DispatchLinesForm.h"
#include "Tavo/tms/RowRemovalPrompts.h"
#include "src/params/ParamItem.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CRZTMSTOrderTaskMgSubDlg, CDispatchLinesPage)
END_MESSAGE_MAP()

namespace
{

constexpr auto kOrderTaskColumns =
    JoinColumns({"order_time", "order_number", "b_t", "making_time", "disp_time", "arrived_time", "t_number",
                 "t_s", "t_t", "origin_address", "dest_address", "supplier"},
                kDispatchLineCarriedColumns, kDispatchLineMoneyColumns, kDispatchLineOrderColumns,
                kDispatchLineStations, kDispatchLineParties);

constexpr QueryFieldDef kOrderTaskBar[] = {
    {.name = "t_s", .kind = "combo"},
    {.name = "b_t", .kind = "combo"},
    {.name = "supplier", .kind = "combo", .captionLess = 20},
};

// A command that arrives by key, menu or post is held to the same right as its button. The
// buttons are as wide as their captions: padded, the full row of an account with every right
// runs under the layout buttons at the row's right end. The transport rules enable them, then
// each its own over the acting rows' states.
constexpr ToolButtonDef kOrderTaskTools[] = {
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "order_task_invalid",
     .enable = ToolEnable::WhenActingState,
     .value = "working|loaded"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "order_task_delete",
     .enable = ToolEnable::WhenActingState,
     .value = "invalid"},
    {.id = kCmdDepart,
     .caption = "发车",
     .right = "order_task_depart",
     .gap = 8,
     .enable = ToolEnable::WhenActingState,
     .value = "loaded"},
    {.id = kCmdUndepart,
     .caption = "取消发车",
     .right = "order_task_undepart",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new", .enable = ToolEnable::WithActingRow},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "order_task_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "order_task_unarrived",
     .enable = ToolEnable::WhenActingState,
     .value = "arrived"},
    {.id = kCmdEnterFees, .caption = "费用录入", .right = "order_task_fee_update", .gap = 8},
    {.id = kCmdSaveFees, .caption = "费用保存", .right = "order_task_fee_update"},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "order_task_verify",
     .gap = 16,
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "is_verified",
     .value = "1"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "order_task_unverify",
     .enable = ToolEnable::WhenActingField,
     .field = "is_verified",
     .value = "1"},
};

constexpr ApiPathDef kOrderTaskPaths[] = {
    {kPathMainQuery, "/api/v1/OrderTask/query"},   {kPathInvalidate, "/api/v1/OrderTask/invalid"},
    {kPathDelete, "/api/v1/OrderTask/delete"},     {kPathVerify, "/api/v1/OrderTask/verify"},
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
                                                          .columns = kOrderTaskColumns,
                                                          .ticks = false});

// Typing the carrier's number or choosing the supplier leaves the total as it stands.
constexpr const char* kOrderTaskTotalKeptBy[] = {"carrier_number", "supplier"};

constexpr DispatchLinesVariant kOrderTaskLines{.page = &kOrderTaskPage,
                                               .queryType = "order|fee",
                                               .totalKeptBy = kOrderTaskTotalKeptBy,
                                               .dropRefilledSuppliers = false};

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

} // namespace

CRZTMSTOrderTaskMgSubDlg::CRZTMSTOrderTaskMgSubDlg(CWnd* pParentWnd)
    : CDispatchLinesPage(pParentWnd, kOrderTaskLines)
{
    m_arrivalPath = "/api/v1/OrderTask/arrived";
    m_cancelArrivalPath = "/api/v1/OrderTask/unarrived";
}

void CRZTMSTOrderTaskMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 800, 660);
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
        if (move.id == kCmdReject && !AskRejectRemark(this, remark, FitSizeToScreen(400, 320)))
            return 1;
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
    return CDispatchLinesPage::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZTMSTOrderTaskMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 157,
                                       .keys = "order_task_mg",
                                       .title = "发包记录",
                                       .className = "CRZTMSTOrderTaskMgSubDlg",
                                       .tile = {.icon = 339, .iconColor = kPaletteDodgerBlue3Tile}};
    RegisterPageWithOpenArgs<CRZTMSTOrderTaskMgSubDlg>(kRow);
}};
