#include "Tavo/admin/departments/DepartmentInfoDlg.h"

#include "Tavo/admin/departments/InfoFormCells.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <vector>

namespace
{

const InfoFormRow kDepartmentRows[] = {
    {{{.name = "title", .span = 2}}},
    {{{.name = "short_name"}, {.name = "name", .required = true}}},
    {{{.name = "department_type", .kind = "combo", .required = true, .readOnly = true},
      {.name = "d_business_type", .readOnly = true},
      {.name = "contact"}}},
    {{{.name = "phone"}, {.name = "mobile"}, {.name = "fax"}}},
    {{{.name = "bank"}, {.name = "bank_account"}, {.name = "account_title"}}},
    {{{.name = "address", .span = 2}}},
    {{{.name = "province", .kind = "combo"},
      {.name = "city", .kind = "combo"},
      {.name = "county", .kind = "combo"}}},
    {{{.name = "query_phone"}, {.name = "hotline"}, {.name = "hotperson"}}},
    {{{.name = "query_title", .span = 2}}},
    {{{.name = "is_project", .kind = "checkbox"}}},
};

} // namespace

CDepartmentInfoDlg::CDepartmentInfoDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, " 部门信息", kTable, "/api/queryDepartment", "/api/insertDepartment",
                       "/api/updateDepartment")
{
    m_buttonMargin[0] = 20;
    m_buttonMargin[1] = 50;
}

void CDepartmentInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    CControlItem* form = FindItem(kTable);
    const bool made = form == nullptr;
    if (made) {
        form = NewFormItem(kTable, "table");
        (void)form->AddItem("id", "", "", "id", "id", 0);
    }
    const InfoFormGrid grid{m_buttonMargin[0], m_buttonMargin[1], RequestedWidthOr(*this, 800)};
    PlaceInfoFormRows(*this, *form, theTableContainer.FindUITable("ui_table_department"), grid,
                      kDepartmentRows, std::size(kDepartmentRows));
    if (made)
        AddItem(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CDepartmentInfoDlg::ShowRecord()
{
    CControlItem* form = FindItem(kTable);
    // The row the list page handed shows at once; the service's copy follows.
    for (CControlItem* child : form != nullptr ? form->GetChildren() : std::vector<CControlItem*>{})
        if (const CString* value = m_record.FindValue(child->name.str());
            value != nullptr && !value->IsEmpty())
            child->SetValue(*value);
    if (m_editNew == 0 && form != nullptr) {
        item_windows::Enable(*form, FALSE);
        if (IsPositiveIntString(m_record.GetValue("id").str())) {
            CAPPParamItem params;
            params.AddChild("id", m_record.GetValue("id").str());
            params.AddChild("department_id", m_record.GetValue("department_id").str());
            (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
        }
    }
    FillRegionCombos(FALSE);
    RecalcLayout();
    ResetItemStates();
    UpdateButtons();
}
