#include "Tavo/dormant/tasks/RZWMSAssignTaskDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/tasks/TaskListItems.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <iterator>

namespace
{

const TaskColumn kDeviceColumns[] = {{"username", "设备账号", 16, 100, nullptr},
                                     {"device_name", "设备名称", 16, 100, nullptr}};

} // namespace

CRZWMSAssignTaskDlg::CRZWMSAssignTaskDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "分配任务";
    m_mainListName = kList;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
}

CRZWMSAssignTaskDlg::~CRZWMSAssignTaskDlg() = default;

CRZTable* CRZWMSAssignTaskDlg::CreateRecordTable()
{
    return new CRZTable;
}

BOOL CRZWMSAssignTaskDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    if (!orderId.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("order_id", orderId.str());
        params.AddChild("wms_task_type", taskType.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery("/api/queryWMSTaskDevice", kList, &params, 0, 50, kFlagQuiet);
    }
    return TRUE;
}

void CRZWMSAssignTaskDlg::OnLayout()
{
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int margin = m_buttonMargin[0];
    const int y = m_buttonMargin[1] + 20;
    CControlItem* list = FindItem(kList);
    if (!list) {
        list = MakeTaskList(kList, kFmtFramed | kFmtListCheckBoxes, kDeviceColumns,
                            static_cast<int>(std::size(kDeviceColumns)));
        AddItem(list);
        (void)GetOrAddTableContainer(*list);
    }
    list->name_rc = CRect(margin, y, width - margin, y);
    list->value_rc = CRect(margin, y, width - margin, height - 50 - y);
    AddSaveExitButtons(false);
}

void CRZWMSAssignTaskDlg::UpdateButtons()
{
    const CMyListCtrl* grid = GetMainListControl();
    EnableItemById(kCmdSave, grid && grid->GetCheckedCount() > 0 ? TRUE : FALSE);
}

int CRZWMSAssignTaskDlg::OnCommandId(int code, int id)
{
    if (id == kCmdSave) {
        AssignTicked();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZWMSAssignTaskDlg::AssignTicked()
{
    CMyListCtrl* grid = GetMainListControl();
    if (!grid || grid->GetCheckedCount() <= 0)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (!grid->GetCheck(rowId, 0))
            continue;
        // The service takes the account name as the grid shows it (GBK), the device name in
        // UTF-8 like the rest of the request.
        const CString username = grid->GetItemTextByName(rowId, "username");
        CString deviceName = grid->GetItemTextByName(rowId, "device_name");
        GbkToUtf8(deviceName);
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("order_id", orderId.str());
        item->AddChild("wms_task_type", taskType.str());
        item->AddChild("username", username.str());
        item->AddChild("device_name", deviceName.str());
    }
    if (!items->children.empty())
        (void)PostSave("/api/insertWMSTask", kList, &request, 0);
}

void CRZWMSAssignTaskDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    if (code == 0)
        PostMessage(WM_CLOSE);
}
