#include "Tavo/dormant/tasks/RZWMSTaskMgDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/tasks/TaskListItems.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

const TaskColumn kTaskColumns[] = {
    {"number", "任务编号", 16, 76, nullptr},
    {"wms_task_type", "任务类型", 32, 68, "wms_task_type"},
    {"wms_task_state", "状态", 32, 68, "wms_task_state"},
    {"order_number", "单号", 64, 76, nullptr},
    {"username", "设备账号", 0, 76, nullptr},
    {"device_name", "设备名称", 0, 76, nullptr},
    {"dispatch_time", "派单时间", 32, 152, nullptr},
    {"done_time", "完成时间", 32, 152, nullptr},
};

} // namespace

CRZWMSTaskMgDlg::CRZWMSTaskMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "任务管理";
    m_mainListName = kList;
    m_buttonMargin[1] = 20;
    m_stateField = "wms_task_state";
}

CRZWMSTaskMgDlg::~CRZWMSTaskMgDlg() = default;

CRZTable* CRZWMSTaskMgDlg::CreateRecordTable()
{
    return new CRZTable;
}

BOOL CRZWMSTaskMgDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    QueryTasks();
    return TRUE;
}

void CRZWMSTaskMgDlg::QueryTasks()
{
    CAPPParamItem params;
    if (!orderId.IsEmpty())
        params.AddChild("order_id", orderId.str());
    if (!taskType.IsEmpty())
        params.AddChild("wms_task_type", taskType.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/queryWMSTask", kList, &params, 0, 50, kFlagQuiet);
}

void CRZWMSTaskMgDlg::OnLayout()
{
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int margin = m_buttonMargin[0];
    const int t = m_buttonMargin[1];
    CControlItem* cancel = FindItemById(kCmdInvalidateForm);
    if (!cancel)
        cancel = AddButtonItem("small_button", "取消任务", kCmdInvalidateForm, margin, t, 70, 22);
    if (cancel) {
        cancel->name_rc = CRect(margin, t, margin + 70, t + 22);
        cancel->value_rc = CRect(0, 0, 70, 22);
    }
    CControlItem* list = FindItem(kList);
    if (!list) {
        list = MakeTaskList(kList, kFmtFramed | kFmtNumeric, kTaskColumns,
                            static_cast<int>(std::size(kTaskColumns)));
        AddItem(list);
        (void)GetOrAddTableContainer(*list);
    }
    list->name_rc = CRect(margin, t + 24, width - margin, t + 24);
    list->value_rc = CRect(margin, t + 24, width - margin, height - m_buttonMargin[2]);
    if (m_editNew)
        AddSaveExitButtons(false);
}

void CRZWMSTaskMgDlg::UpdateButtons()
{
    const CRZTable* current = GetMainListControl() ? GetCurrentRecord(FindItem(kList)) : nullptr;
    EnableItemById(kCmdInvalidateForm,
                   current && current->GetValue("wms_task_state") == "waiting" ? TRUE : FALSE);
}

int CRZWMSTaskMgDlg::OnCommandId(int code, int id)
{
    if (id == kCmdInvalidateForm) {
        CancelCurrentTask();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZWMSTaskMgDlg::CancelCurrentTask()
{
    const CRZTable* current = GetCurrentRecord(FindItem(kList));
    if (!current)
        return;
    // The service refuses a task that is no longer waiting; nothing is asked first.
    CAPPParamItem request;
    request.AddChild("items", "")->AddChild("item", "")->AddChild("id", current->GetValue("id").str());
    (void)PostSave("/api/invalidWMSTask", kList, &request, 0);
}
