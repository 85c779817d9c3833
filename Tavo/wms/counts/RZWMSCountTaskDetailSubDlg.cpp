#include "Tavo/wms/counts/RZWMSCountTaskDetailSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/listparts/RowStateColors.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/tasks/TaskRowPainter.h"

namespace
{

// A detail may change the stock only once its count is finished.
bool IsOfFinishedTask(const CRZTable& record)
{
    return record.GetValue("task_status") == "DN";
}

bool AwaitsAdjustment(const CRZTable* record)
{
    return record->GetValue("count_status") == "WA" && IsOfFinishedTask(*record);
}

// As for 库存调整, only details of a finished count: a closed count's stock stays as it closed.
bool IsAdjusted(const CRZTable* record)
{
    return record->GetValue("count_status") == "AD" && IsOfFinishedTask(*record);
}

// Each enabled while an acting detail is one its command takes.
const ToolButtonDef kCountDetailTools[] = {
    {.id = kCmdAdjustStock,
     .caption = "库存调整",
     .right = "wms_stock_adjust",
     .enable = ToolEnable::WhenActingRule,
     .rule = AwaitsAdjustment},
    {.id = kCmdCancelAdjustment,
     .caption = "取消调整",
     .right = "wms_stock_unadjust",
     .enable = ToolEnable::WhenActingRule,
     .rule = IsAdjusted},
};

const QueryFieldDef kCountDetailFields[] = {
    {.name = "task_number"},
    kTaskCustomer,
    {.name = "count_status", .kind = "combo", .halfCaption = true, .constantType = "count_status"}};

const ApiPathDef kCountDetailPaths[] = {{kPathMainQuery, "/api/queryWMSCountTaskDetail"}};

const CWmsTaskListSubDlg::TaskPageDef kCountDetailPage{
    .page = TaskListDef({.table = "WMS_COUNT_TASK_DETAIL",
                         .mainList = CRZWMSCountTaskDetailSubDlg::kList,
                         .uiTable = "ui_wms_count_task_detail",
                         .caption = "盘点明细列表:",
                         .stateField = "count_status",
                         .paths = kCountDetailPaths,
                         .tools = kCountDetailTools,
                         .queryFields = kCountDetailFields,
                         .dateCaption = "制单日期"}),
};

constexpr const char* kCopyableColumns[] = {
    "name",     "in_name",  "customer_name",   "model", "number", "number_1",
    "number_2", "number_3", "contract_number", "spec",  "batch",  "trace_code"};

} // namespace

CRZWMSCountTaskDetailSubDlg::CRZWMSCountTaskDetailSubDlg(CWnd* pParentWnd)
    : CWmsTaskListSubDlg(pParentWnd, kCountDetailPage)
{
}

void CRZWMSCountTaskDetailSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        for (const char* name : kCopyableColumns) {
            if (column->name == name) {
                column->type = "edit";
                column->fmt |= kFmtReadOnly;
                break;
            }
        }
    }
}

int CRZWMSCountTaskDetailSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdjustStock) {
        AdjustStock();
        return 1;
    }
    if (id == kCmdCancelAdjustment) {
        UnadjustStock();
        return 1;
    }
    return CWmsTaskListSubDlg::OnCommandId(code, id);
}

void CRZWMSCountTaskDetailSubDlg::AdjustStock()
{
    if (!MayRun(kCmdAdjustStock))
        return;
    // Counted details of a count still running are left out: their quantities are not final.
    RunCollectFirst("/api/adjustWMSStock", "您确认要对所选中的%d条盘点明细做库存调整操作吗？", true,
                    [](const CRZTable& record) { return AwaitsAdjustment(&record); });
}

void CRZWMSCountTaskDetailSubDlg::UnadjustStock()
{
    if (!MayRun(kCmdCancelAdjustment))
        return;
    RunCollectFirst("/api/unadjustWMSStock", "您确认要对所选中的%d条盘点明细做取消库存调整操作吗？", true,
                    [](const CRZTable& record) { return IsAdjusted(&record); });
}

void CRZWMSCountTaskDetailSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (record == nullptr)
        return;
    const CString state = record->GetValue("count_status");
    COLORREF background = 0;
    if (state == "WA")
        background = kRowWorkingColors.background;
    else if (state == "WT")
        background = kRowWaitingColors.background;
    else if (state == "DN" || state == "AD")
        background = kRowServedColors.background;
    else if (!state.IsEmpty() && record->GetValue("task_status") == "CS")
        background = kRowServedColors.background;
    PaintTaskRow(grid, rowId, background, "count_status");
}
