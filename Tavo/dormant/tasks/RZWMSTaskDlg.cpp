#include "Tavo/dormant/tasks/RZWMSTaskDlg.h"

#include "Tavo/framework/items/FormItem.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/dormant/tasks/TaskListItems.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

struct TaskField {
    int row;
    int column;
    const char* name;
    const char* caption;
    const char* constantType;
    int length;
};

const TaskField kTaskFields[] = {
    {1, 1, "number", "任务编号:", nullptr, 16},          {1, 2, "wms_task_type", "任务类型:", "wms_task_type", 32},
    {2, 1, "wms_task_state", "任务状态:", "wms_task_state", 0}, {2, 2, "order_number", "单号:", nullptr, 16},
    {3, 1, "device_username", "设备账号:", nullptr, 16}, {3, 2, "username", "执行人账号:", nullptr, 16},
    {4, 1, "dispatch_time", "派单时间:", nullptr, 0},    {4, 2, "done_time", "完成时间:", nullptr, 0},
};

} // namespace

CRZWMSTaskDlg::CRZWMSTaskDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "任务信息";
    m_tableName = "WMS_TASK";
}

CRZWMSTaskDlg::~CRZWMSTaskDlg() = default;

BOOL CRZWMSTaskDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    return TRUE;
}

void CRZWMSTaskDlg::OnLayout()
{
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int margin = m_buttonMargin[0];
    const int formTop = m_buttonMargin[1];
    CControlItem* form = FindItem("WMS_TASK");
    if (!form) {
        form = new CControlItem;
        form->name = "WMS_TASK";
        form->table_name = "WMS_TASK";
        form->type = "table";
        form->db_type = "table";
        form->alias = "t";
        form->namealign = kAlignCenter;
        form->valuealign = kAlignCenter;
        UseDocumentFormFonts(*form);
        for (const char* hidden : {"id", "customer_id", "warehouse_id"})
            (void)form->AddItem(hidden, "", "", "id", "", 0);
        for (const TaskField& field : kTaskFields) {
            CControlItem* item = form->AddItem(field.name, field.caption, "", "string", "edit", field.length);
            item->namealign = kAlignRight;
            item->fmt |= field.constantType ? 0x1202 : 0x1200;
            if (field.constantType)
                SetConstantLookup(item, field.constantType, 0);
            if (std::string(field.name) == "wms_task_state") {
                item->value = "waiting";
                item->value_color = kPaletteEmphasisCaption;
            }
        }
        AddItem(form);
    }
    form->name_rc = CRect(0, formTop, width, 0);
    form->value_rc = CRect(0, formTop, width, height);
    for (const TaskField& field : kTaskFields) {
        CControlItem* item = form->FindItemSz(field.name);
        const int left = margin + (field.column - 1) * 200;
        const int top = formTop + 28 * (field.row - 1);
        item->name_rc = CRect(left, top, left + 80, top + 28);
        item->value_rc = CRect(left + 80, top, left + 200, top + 28);
    }
    AddOkButton(false, false);
}
