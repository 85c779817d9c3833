#include "Tavo/admin/master/projects/RZProjectDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr int kProjectCaption = 80;
constexpr int kProjectRow = 40;

struct ProjectField {
    const char* name;
    const char* kind;
    bool pickOnly;
};

// customer_name is placed apart: its kind follows the editor's mode.
constexpr ProjectField kProjectFields[] = {
    {"project_name", "edit", false},
    {"project_type", "edit", false},
    {"tax_rate", "combo", true},
    {"remark", "edit", false},
};

} // namespace

CRZProjectDlg::CRZProjectDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, " 项目信息", kTable, "/api/queryProject", "/api/insertProject",
                      "/api/updateProject");
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 20;
    m_buttonMargin[3] = 50;
}

BOOL CRZProjectDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (IsSavedRecordId(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    if (m_editNew != 0)
        QueryCustomers("customer_name", CString(), CString());
    return TRUE;
}

void CRZProjectDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    const int m = m_buttonMargin[0];
    const int valueWidth = width - 140;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_project");

    auto* form = NewFormItem(kTable, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    if (CControlItem* key = form->AddItem("id", "", "", "id", "id", 0))
        key->value = m_record.GetValue("id");
    if (CControlItem* department = form->AddItem("department_id", "", "", "id", "id", 0)) {
        const CString owner = m_record.GetValue("department_id");
        department->value = owner.IsEmpty() ? DialogEnvironment().GetCurrentDepartmentId() : owner;
    }
    int y = m_buttonMargin[1];
    const auto place = [&](const char* name, const char* kind, bool readOnly) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, kind, m, y, kProjectCaption, valueWidth, kProjectRow - 10, true);
        if (readOnly)
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item)) {
            delete item;
            return;
        }
        y += kProjectRow;
    };
    // A stored project keeps its customer: shown, never changed here.
    const bool isNew = m_editNew != 0;
    place("customer_name", isNew ? "combo" : "edit", !isNew);
    if (isNew)
        if (CControlItem* customer = form->FindItemSz("customer_name"))
            GetOrAddTableContainer(*customer);
    for (const ProjectField& field : kProjectFields)
        place(field.name, field.kind, field.pickOnly);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
