#include "Tavo/dormant/tasks/RZWMSTaskDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/dormant/tasks/TaskListItems.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

// Shown, never typed into; the coded ones show their constant's text.
constexpr UINT kTaskShown = kFmtFramed | kFmtReadOnly;
constexpr FormField kTaskFields[] = {
    {.name = "number", .caption = "任务编号:", .fmt = kTaskShown, .at = {0, 0}, .length = 16},
    {.name = "wms_task_type",
     .caption = "任务类型:",
     .fmt = kTaskShown | kFmtCoded,
     .at = {0, 1},
     .length = 32},
    {.name = "wms_task_state", .caption = "任务状态:", .fmt = kTaskShown | kFmtCoded, .at = {1, 0}},
    {.name = "order_number", .caption = "单号:", .fmt = kTaskShown, .at = {1, 1}, .length = 16},
    {.name = "device_username", .caption = "设备账号:", .fmt = kTaskShown, .at = {2, 0}, .length = 16},
    {.name = "username", .caption = "执行人账号:", .fmt = kTaskShown, .at = {2, 1}, .length = 16},
    {.name = "dispatch_time", .caption = "派单时间:", .fmt = kTaskShown, .at = {3, 0}},
    {.name = "done_time", .caption = "完成时间:", .fmt = kTaskShown, .at = {3, 1}},
};
// The coded fields' constant lists, named as the fields are.
constexpr const char* kTaskConstants[] = {"wms_task_type", "wms_task_state"};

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
    const FormGrid grid{
        .left = margin, .top = formTop, .captionWidth = 80, .valueWidth = 120, .rowHeight = 28};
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
        PlaceFormCells(*this, *form, nullptr, grid, kTaskFields);
        for (const FormField& field : kTaskFields) {
            if (CControlItem* item = form->FindItemSz(field.name))
                item->namealign = kAlignRight;
        }
        for (const char* coded : kTaskConstants)
            SetConstantLookup(form->FindItemSz(coded), coded, 0);
        if (CControlItem* state = form->FindItemSz("wms_task_state")) {
            state->value = "waiting";
            state->value_color = kPaletteEmphasisCaption;
        }
        AddItem(form);
    }
    form->name_rc = CRect(0, formTop, width, 0);
    form->value_rc = CRect(0, formTop, width, height);
    PlaceFormCells(*this, *form, nullptr, grid, kTaskFields);
    AddOkButton(false, false);
}
