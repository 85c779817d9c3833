#include "Tavo/wms/movetasks/RZWMSMovingTaskDetailSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/movetasks/MovingTaskColours.h"
#include "Tavo/wms/movetasks/MovingTaskQueryRow.h"
#include "src/numbers/FixedPoint.h"

#include <limits>
#include <string>

namespace
{

// Empty reads as 0. A quantity beyond 64 bits saturates: wrapped, a huge quantity could read
// as 0 and its line be offered for deletion.
INT64 PutawayQuantity(const CRZTable& record)
{
    const std::string text = record.GetValue("putaway_qty").str();
    INT64 quantity = 0;
    if (ParseFixedPointChecked(text.c_str(), 6, quantity))
        return quantity;
    const size_t first = text.find_first_not_of(" +");
    const bool negative = first != std::string::npos && text[first] == '-';
    return negative ? std::numeric_limits<INT64>::min() : std::numeric_limits<INT64>::max();
}

bool NothingPutAway(const CRZTable* record)
{
    return PutawayQuantity(*record) == 0;
}

// Any quantity but none, a negative one too.
bool SomethingPutAway(const CRZTable* record)
{
    return PutawayQuantity(*record) != 0;
}

// 删除 enabled by lines with nothing put away, 取消上架 by lines with a quantity other than 0.
const ToolButtonDef kMovingDetailTools[] = {
    {.id = kCmdCancelPutAway,
     .caption = "取消上架",
     .right = "wms_moving_unputaway",
     .enable = ToolEnable::WhenActingRule,
     .rule = SomethingPutAway},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "wms_moving_detail_delete",
     .enable = ToolEnable::WhenActingRule,
     .rule = NothingPutAway},
};

constexpr const char* kMovingDetailColumns[] = {
    "moving_number", "warehouse_name",          "op_time",    "number",      "name",        "in_name",
    "number_1",      "warehouse_location_code", "picked_qty", "to_location", "putaway_qty", "executor",
    "executor_name"};

const ApiPathDef kMovingDetailPaths[] = {
    {kPathMainQuery, "/api/queryWMSMovingTaskDetail"},
    {kPathDelete, "/api/deleteWMSMovingTaskDetail"},
};

// The query field is the task-number column the lines carry, so that it has a caption and the
// service filters by it; the list builds its own columns.
const CWmsTaskListSubDlg::TaskPageDef kMovingDetailPage{
    .page = TaskListDef({.table = "WMS_MOVING_TASK_DETAIL",
                         .mainList = CRZWMSMovingTaskDetailSubDlg::kList,
                         .uiTable = "ui_wms_moving_task_detail",
                         .caption = "移库上架任务列表:",
                         .stateField = "moving_status",
                         .paths = kMovingDetailPaths,
                         .tools = kMovingDetailTools,
                         .queryFields = kMovingTaskFields,
                         .columns = kMovingDetailColumns,
                         .dateCaption = "制单日期从:",
                         .listFlags = kFmtOwnColumns}),
};

} // namespace

CRZWMSMovingTaskDetailSubDlg::CRZWMSMovingTaskDetailSubDlg(CWnd* pParentWnd)
    : CWmsTaskListSubDlg(pParentWnd, kMovingDetailPage)
{
}

int CRZWMSMovingTaskDetailSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdCancelPutAway) {
        UnputawayDetails();
        return 1;
    }
    return CWmsTaskListSubDlg::OnCommandId(code, id);
}

void CRZWMSMovingTaskDetailSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDetails();
}

void CRZWMSMovingTaskDetailSubDlg::UnputawayDetails()
{
    if (!MayRun(kCmdCancelPutAway))
        return;
    RunCollectFirst("/api/unputawayWMSMovingTaskDetail",
                    "您确认要对所选中的%d条移库上架明细做取消上架操作吗？", false,
                    [](const CRZTable& record) { return PutawayQuantity(record) > 0; });
}

void CRZWMSMovingTaskDetailSubDlg::DeleteDetails()
{
    if (!MayRun(kCmdDelete))
        return;
    RunCollectFirst("/api/deleteWMSMovingTaskDetail", "您确认要对所选中的%d条移库上架明细做删除操作吗？",
                    false, [](const CRZTable& record) { return NothingPutAway(&record); });
}

void CRZWMSMovingTaskDetailSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintMovingTaskRow(grid, rowId, record);
}
