/*
 * Describes the moving-task list almost wholly as tables: tool buttons, commands that ask first,
 * service paths and reload events. They are gathered in one page definition that the constructor
 * passes to CWmsTaskListSubDlg, which runs the list. The command ids link the tables, and the only
 * behaviour added here is the colouring of rows.
 */
#include "Tavo/wms/movetasks/RZWMSMovingTaskSubDlg.h"

#include "Tavo/wms/movetasks/MovingTaskColours.h"
#include "Tavo/wms/movetasks/MovingTaskQueryRow.h"

namespace
{

// An id ties a button to its row in kMovingTaskCommands; kCmdNew has no row there, so it is not
// among the commands that ask first.
const ToolButtonDef kMovingTaskTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_moving_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_moving_delete"},
    {.id = kCmdCancelPicking, .caption = "取消拣货", .right = "wms_moving_unpick", .minWidth = 70},
    {.id = kCmdDone, .caption = "完成", .right = "wms_moving_done", .minWidth = 70},
    {.id = kCmdUndone, .caption = "取消完成", .right = "wms_moving_undone", .minWidth = 70},
    {.id = kCmdClose, .caption = "关闭", .right = "wms_moving_close"},
    {.id = kCmdUnclose, .caption = "取消关闭", .right = "wms_moving_unclose", .minWidth = 70},
};

// The questions name the action; the count comes only on the detail tab.
constexpr CWmsTaskListSubDlg::TaskCommand kMovingTaskCommands[] = {
    {kCmdClose, "DN", "/api/closeWMSMovingTask", "您确认要对所选中的移库任务做关闭操作吗？"},
    {kCmdUnclose, "CS", "/api/uncloseWMSMovingTask", "您确认要对所选中的移库任务做取消关闭操作吗？"},
    {kCmdDone, "PK", "/api/doneWMSMovingTask", "您确认要对所选中的移库任务做完成操作吗？"},
    {kCmdUndone, "DN", "/api/undoneWMSMovingTask", "您确认要对所选中的移库任务做取消完成操作吗？"},
    {kCmdCancelPicking, "PK", "/api/unpickWMSMovingTask", "您确认要对所选中的移库任务做取消拣货操作吗？"},
    {kCmdDelete, "WT", "/api/deleteWMSMovingTask", "您确认要删除所选中的移库任务吗？"},
};

// Apart from the query, these addresses also stand in kMovingTaskCommands, so a changed address
// must be changed in both tables. Cancel picking has its address only there.
const ApiPathDef kMovingTaskPaths[] = {
    {kPathMainQuery, "/api/queryWMSMovingTask"}, {kPathDelete, "/api/deleteWMSMovingTask"},
    {kPathDone, "/api/doneWMSMovingTask"},       {kPathUndone, "/api/undoneWMSMovingTask"},
    {kPathClose, "/api/closeWMSMovingTask"},     {kPathUnclose, "/api/uncloseWMSMovingTask"},
};

// A moving form's saves reach the list through this event.
const char* const kMovingTaskEvents[] = {"wms_moving_task"};

// The state code in each command decides which tasks it takes: a task in PK can be done or
// unpicked, one in DN undone or closed, one in CS unclosed, one in WT deleted.
const CWmsTaskListSubDlg::TaskPageDef kMovingTaskPage{
    .page = TaskListDef({.table = "WMS_MOVING_TASK",
                         .mainList = CRZWMSMovingTaskSubDlg::kList,
                         .uiTable = "ui_wms_moving_task",
                         .caption = "移库拣货任务列表:",
                         .stateField = "moving_status",
                         .paths = kMovingTaskPaths,
                         .events = kMovingTaskEvents,
                         .tools = kMovingTaskTools,
                         .queryFields = kMovingTaskFields,
                         .dateCaption = "制单日期从:"}),
    .askFirst = kMovingTaskCommands,
};

} // namespace

CRZWMSMovingTaskSubDlg::CRZWMSMovingTaskSubDlg(CWnd* pParentWnd)
    : CWmsTaskListSubDlg(pParentWnd, kMovingTaskPage)
{
}

void CRZWMSMovingTaskSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintMovingTaskRow(grid, rowId, record);
}
