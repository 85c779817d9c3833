#include "Tavo/wms/counts/RZWMSCountTaskMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/listparts/RowStateColors.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/counts/RZWMSCountTaskDlg.h"
#include "Tavo/wms/tasks/TaskRowPainter.h"

#include <iterator>

namespace
{

const ToolButtonDef kCountTaskTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_count_task_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_count_delete"},
    {.id = kCmdStartCount, .caption = "开始盘点", .right = "wms_count_start"},
    {.id = kCmdDone, .caption = "盘点完成", .right = "wms_count_done"},
    {.id = kCmdUndone, .caption = "取消完成", .right = "wms_count_undone"},
    {.id = kCmdClose, .caption = "关闭", .right = "wms_count_close"},
    {.id = kCmdUnclose, .caption = "取消关闭", .right = "wms_count_unclose"},
};

constexpr CWmsTaskListSubDlg::TaskCommand kCountTaskCommands[] = {
    {kCmdStartCount, "WT", "/api/startWMSCountTask", "您确认要开始执行所选中的盘点任务吗？"},
    {kCmdDone, "CI", "/api/doneWMSCountTask", "您确认要对所选中的盘点任务做完成操作吗？"},
    {kCmdUndone, "DN", "/api/undoneWMSCountTask", "您确认要对所选中的盘点任务做取消完成操作吗？"},
    {kCmdClose, "DN", "/api/closeWMSCountTask", "您确认要对所选中的盘点任务做关闭操作吗？"},
    {kCmdUnclose, "CS", "/api/uncloseWMSCountTask", "您确认要对所选中的盘点任务做取消关闭操作吗？"},
    {kCmdDelete, "WT", "/api/deleteWMSCountTask", "您确认要删除所选中的盘点任务吗？"},
};

const QueryFieldDef kCountTaskFields[] = {
    {.name = "task_number"},
    kTaskCustomer,
    {.name = "task_status", .kind = "combo", .halfCaption = true, .constantType = "count_task_status"}};

constexpr TaskStateColour kCountTaskColours[] = {
    {"CI", kRowWorkingColors.background},
    {"WT", kRowWaitingColors.background},
    {"CS", kRowServedColors.background},
    {"DN", kRowArrivedColors.background},
};

const ApiPathDef kCountTaskPaths[] = {
    {kPathMainQuery, "/api/queryWMSCountTask"}, {kPathDelete, "/api/deleteWMSCountTask"},
    {kPathDone, "/api/doneWMSCountTask"},       {kPathUndone, "/api/undoneWMSCountTask"},
    {kPathClose, "/api/closeWMSCountTask"},     {kPathUnclose, "/api/uncloseWMSCountTask"},
};

// The task form's saves reach the list through this event.
const char* const kCountTaskEvents[] = {"wms_count_task"};

const CWmsTaskListSubDlg::TaskPageDef kCountTaskPage{
    .page = TaskListDef({.table = "WMS_COUNT_TASK",
                         .mainList = CRZWMSCountTaskMgSubDlg::kList,
                         .uiTable = "ui_wms_count_task",
                         .caption = "盘点任务列表:",
                         .stateField = "task_status",
                         .paths = kCountTaskPaths,
                         .events = kCountTaskEvents,
                         .tools = kCountTaskTools,
                         .queryFields = kCountTaskFields,
                         .dateCaption = "制单日期"}),
    .askFirst = kCountTaskCommands,
};

} // namespace

CRZWMSCountTaskMgSubDlg::CRZWMSCountTaskMgSubDlg(CWnd* pParentWnd)
    : CWmsTaskListSubDlg(pParentWnd, kCountTaskPage)
{
}

void CRZWMSCountTaskMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    if (MayRun(kCmdNew))
        OpenTaskDlg(1);
}

void CRZWMSCountTaskMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // The form edits and saves the task: a customer's own account, which runs no command here,
    // does not reach it by Enter either.
    if (!IsCustomerAccount())
        OpenTaskDlg(3);
}

void CRZWMSCountTaskMgSubDlg::OpenTaskDlg(int mode)
{
    CString id;
    if (mode != 1) {
        const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
        if (current == nullptr)
            return;
        id = current->GetValue("id");
    }
    CRZWMSCountTaskDlg form(this);
    const CSize size = FitSizeToScreen(400, 500);
    form.SetDialogSize(size.cx, size.cy);
    if (mode == 1)
        form.m_editNew = 1;
    else
        form.SetRecordId(id.str().c_str());
    // The form's saves reach this list through the task event.
    (void)form.DoModal();
}

void CRZWMSCountTaskMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (record == nullptr)
        return;
    const CString state = record->GetValue("task_status");
    PaintTaskRow(grid, rowId,
                 TaskStateBackground(state.str().c_str(), kCountTaskColours, std::size(kCountTaskColours)),
                 "task_status");
}
