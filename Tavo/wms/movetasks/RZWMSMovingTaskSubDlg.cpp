#include "Tavo/wms/movetasks/RZWMSMovingTaskSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/movetasks/MovingTaskColours.h"

#include <iterator>
#include <map>
#include <string>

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

const CWmsTaskListSubDlg::TaskBarShape kMovingTaskBar = {
    "制单日期从:", "moving_number", 100, "moving_status", "移库拣货任务列表:", "ui_wms_moving_task", 0};

} // namespace

CRZWMSMovingTaskSubDlg::CRZWMSMovingTaskSubDlg(CWnd* pParentWnd) : CWmsTaskListSubDlg(pParentWnd)
{
    m_tableName = "WMS_MOVING_TASK";
    m_mainListName = kList;
    m_stateField = "moving_status";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSMovingTask";
    m_apiPaths[kPathDelete] = "/api/deleteWMSMovingTask";
    m_apiPaths[kPathDone] = "/api/doneWMSMovingTask";
    m_apiPaths[kPathUndone] = "/api/undoneWMSMovingTask";
    m_apiPaths[kPathClose] = "/api/closeWMSMovingTask";
    m_apiPaths[kPathUnclose] = "/api/uncloseWMSMovingTask";
    m_deletePath = "/api/deleteWMSMovingTask";
}

BOOL CRZWMSMovingTaskSubDlg::OnInitDialog()
{
    CWmsTaskListSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("wms_moving_task", GetDialogId());
    return TRUE;
}

void CRZWMSMovingTaskSubDlg::OnLayout()
{
    LayoutTaskPage(kMovingTaskBar, kMovingTaskButtons, std::size(kMovingTaskButtons));
}

int CRZWMSMovingTaskSubDlg::OnCommandId(int code, int id)
{
    if (id != kCmdDelete) {
        if (const TaskCommand* command = FindCommand(kMovingTaskCommands, std::size(kMovingTaskCommands), id)) {
            RunAskFirst(*command, "moving_status");
            return 1;
        }
    }
    return CWmsTaskListSubDlg::OnCommandId(code, id);
}

void CRZWMSMovingTaskSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    RunAskFirst(*FindCommand(kMovingTaskCommands, std::size(kMovingTaskCommands), 1903), "moving_status");
}

void CRZWMSMovingTaskSubDlg::UpdateButtons()
{
    std::map<std::string, int> counts;
    ForEachActingRecord([&](const CRZTable& record) { ++counts[record.GetValue("moving_status").str()]; });
    EnableItemById(kCmdCancelPicking, counts["PK"] > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDone, counts["PK"] > 0 ? TRUE : FALSE);
    EnableItemById(kCmdDelete, counts["WT"] > 0 ? TRUE : FALSE);
    EnableItemById(kCmdUndone, counts["DN"] > 0 ? TRUE : FALSE);
    EnableItemById(kCmdClose, counts["DN"] > 0 ? TRUE : FALSE);
    EnableItemById(kCmdUnclose, counts["CS"] > 0 ? TRUE : FALSE);
}

void CRZWMSMovingTaskSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintMovingTaskRow(grid, rowId, record);
}
