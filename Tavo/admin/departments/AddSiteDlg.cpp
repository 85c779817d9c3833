#include "Tavo/admin/departments/AddSiteDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/admin/departments/InfoFormCells.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

namespace
{

constexpr int kSiteMargin = 40;
constexpr int kSiteRow = 32;

} // namespace

CAddSiteDlg::CAddSiteDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = " 添加卸货点";
    m_tableName = kTable;
    m_apiPaths[kPathInsert] = "/api/insertDepartment";
    m_buttonMargin[0] = kSiteMargin;
    m_buttonMargin[3] = 50;
    m_editNew = 1;
}

std::unique_ptr<CMyDialog> CAddSiteDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CAddSiteDlg>(args);
    dialog->m_editNew = 1;
    return dialog;
}

void CAddSiteDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kTable) != nullptr)
        return;
    auto* form = NewFormItem(kTable, "table");
    (void)form->AddItem("id", "", "", "id", "id", 0);
    CControlItem* name = NewTextItem("name", "edit", "卸货点:");
    name->length = 64;
    name->value_color = kPaletteRequiredCaption;
    const int top = m_buttonMargin[1] + kSiteRow;
    const int width = RequestedWidthOr(*this, 320) - 2 * kSiteMargin - 80;
    name->name_rc.SetRect(kSiteMargin, top, kSiteMargin + 60, top + kSiteRow);
    name->value_rc.SetRect(kSiteMargin + 60, top, kSiteMargin + 60 + width, top + kSiteRow);
    (void)form->AddChild(name);
    // No control: every site this dialog makes is of type "site".
    auto* type = new CControlItem;
    type->name = "department_type";
    type->db_type = "string";
    type->value = "site";
    type->default_value = "site";
    (void)form->AddChild(type);
    AddItem(form);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

BOOL CAddSiteDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The opener's name (GBK), as the user typed it there, stands in the box to be saved.
    if (const CString typed = m_record.GetValue("name"); !typed.IsEmpty()) {
        if (CControlItem* name = FindItemIn(kTable, "name"))
            name->SetValue(CString(platform::GbkToUtf8String(typed.str()).c_str()));
    }
    if (m_requestedWidth > 0 && m_requestedHeight > 0)
        SetWindowPos(nullptr, 0, 0, m_requestedWidth, m_requestedHeight, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CAddSiteDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code == 0)
        EndDialog(IDOK);
}
