#include "Tavo/wms/movetasks/RZWMSMovingTaskSubDlg.h"

#include "Tavo/wms/movetasks/MovingTaskColours.h"

namespace
{

constexpr CWmsTaskListSubDlg::TaskButton kMovingTaskButtons[] = {
    {kCmdNew, "新建", "wms_moving_new", 0},
    {kCmdDelete, "删除", "wms_moving_delete", 0},
    {kCmdCancelPicking, "取消拣货", "wms_moving_unpick", 70},
    {kCmdDone, "完成", "wms_moving_done", 70},
    {kCmdUndone, "取消完成", "wms_moving_undone", 70},
    {kCmdClose, "关闭", "wms_moving_close", 0},
    {kCmdUnclose, "取消关闭", "wms_moving_unclose", 70},
};

// The questions name the action; the count comes only on the detail tab.
constexpr CWmsTaskListSubDlg::TaskCommand kMovingTaskCommands[] = {
    {kCmdClose, "wms_moving_close", "DN", "/api/closeWMSMovingTask",
     "您确认要对所选中的移库任务做关闭操作吗？"},
    {kCmdUnclose, "wms_moving_unclose", "CS", "/api/uncloseWMSMovingTask",
     "您确认要对所选中的移库任务做取消关闭操作吗？"},
    {kCmdDone, "wms_moving_done", "PK", "/api/doneWMSMovingTask", "您确认要对所选中的移库任务做完成操作吗？"},
    {kCmdUndone, "wms_moving_undone", "DN", "/api/undoneWMSMovingTask",
     "您确认要对所选中的移库任务做取消完成操作吗？"},
    {kCmdCancelPicking, "wms_moving_unpick", "PK", "/api/unpickWMSMovingTask",
     "您确认要对所选中的移库任务做取消拣货操作吗？"},
    {kCmdDelete, "wms_moving_delete", "WT", "/api/deleteWMSMovingTask", "您确认要删除所选中的移库任务吗？"},
};

const ApiPathDef kMovingTaskPaths[] = {
    {kPathMainQuery, "/api/queryWMSMovingTask"}, {kPathDelete, "/api/deleteWMSMovingTask"},
    {kPathDone, "/api/doneWMSMovingTask"},       {kPathUndone, "/api/undoneWMSMovingTask"},
    {kPathClose, "/api/closeWMSMovingTask"},     {kPathUnclose, "/api/uncloseWMSMovingTask"},
};

// A moving form's saves reach the list through this event.
const char* const kMovingTaskEvents[] = {"wms_moving_task"};

const CWmsTaskListSubDlg::TaskPageDef kMovingTaskPage{
    .page = TaskListDef({.table = "WMS_MOVING_TASK",
                         .mainList = CRZWMSMovingTaskSubDlg::kList,
                         .uiTable = "ui_wms_moving_task",
                         .caption = "移库拣货任务列表:",
                         .stateField = "moving_status",
                         .paths = kMovingTaskPaths,
                         .events = kMovingTaskEvents}),
    .bar = {"制单日期从:", "moving_number", 100, "moving_status"},
    .buttons = kMovingTaskButtons,
    .askFirst = kMovingTaskCommands,
};

} // namespace

CRZWMSMovingTaskSubDlg::CRZWMSMovingTaskSubDlg(CWnd* pParentWnd) : CWmsTaskListSubDlg(pParentWnd, kMovingTaskPage)
{
}

void CRZWMSMovingTaskSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintMovingTaskRow(grid, rowId, record);
}
