#include "Tavo/tms/fees/RZContractDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"
#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSOilLinkMgDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "src/ParamItem.h"

#include <memory>
#include <string>

CRZContractDlg::CRZContractDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
}

bool CRZContractDlg::IsSavedContract() const
{
    return IsSavedRecordId(m_record.GetValue("id").str());
}

BOOL CRZContractDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    if (IsSavedContract())
        ReloadRecord(CString());
    return TRUE;
}

void CRZContractDlg::ReloadItems()
{
    const CString id = m_record.GetValue("id");
    if (!IsSavedRecordId(id.str()) || m_itemQueryPath.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("contract_id", id.str());
    SendQuery(m_itemQueryPath, m_mainListName, &params, 0, GetPageSize(), kFlagQuiet);
}

int CRZContractDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case 1620:
        OpenOilLink();
        return 1;
    case 1913:
        ReloadItems();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZContractDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // An item, and an oil-price range, needs the contract it belongs to.
    if (!IsSavedContract())
        EnableItemById(1912, FALSE);
    EnableItemById(1620, IsSavedContract() ? TRUE : FALSE);
    EnableItemById(1933, IsSavedContract() ? TRUE : FALSE);
    EnableItemById(1913, TRUE);
}

void CRZContractDlg::OnQueryFinished(int code, const char* tag)
{
    if (code == 0 && tag != nullptr && m_tableName == tag)
        ReloadItems();
}

void CRZContractDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (code == 0 && tag != nullptr && m_tableName == tag)
        ReloadItems();
    UpdateButtons();
}

void CRZContractDlg::ImportFromExcel(int /*code*/, int id)
{
    if (!IsSavedContract()) {
        ShowWarning("请先保存合同，再导入明细!");
        return;
    }
    RunImport(id, false, m_record.GetValue("id"));
}

void CRZContractDlg::OnImported()
{
    ReloadItems();
}

void CRZContractDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || !IsEditing())
        return;
    if (item->name != "project_name") {
        CMyOrderDlg::OnItemChanged(code, id);
        return;
    }
    CString projectType;
    CString customer;
    if (item->type == "combo" && item->window != nullptr) {
        auto* box = static_cast<CMyComboBox*>(item->window);
        const int selected = box->GetCurSel();
        if (const auto* project = selected >= 0 ? static_cast<const CRZTable*>(box->GetItemData(selected)) : nullptr) {
            projectType = project->GetValue("project_type");
            customer = project->GetValue("customer_name");
        }
    }
    SetItemValue(m_tableName, "project_type", projectType);
    SetItemValue(m_tableName, "customer_name", customer);
    CMyDialog::OnItemChanged(code, id);
}

void CRZContractDlg::OpenOilLink()
{
    CRZTMSOilLinkMgDlg ranges(this);
    ranges.SetDialogSize(600, 500);
    ranges.m_record.SetValue("type", m_tableName == "RZ_CARRIER_CONTRACT" ? "carrier" : "customer");
    ranges.m_record.SetValue("contract_id", m_record.GetValue("id"));
    (void)ranges.DoModal();
    if (ranges.GetSafeHwnd())
        ranges.DestroyWindow();
}

void CRZContractDlg::OnAdd(int /*code*/, int /*id*/)
{
    OpenItemDialog(1);
}

void CRZContractDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenItemDialog(3);
}

void CRZContractDlg::OpenItemDialog(int mode)
{
    if (mode != 1 && mode != 2 && mode != 3)
        return;
    std::unique_ptr<CRZBaseDlg> made;
    int width = 900;
    int height = 640;
    if (m_tableName == CustomerContractKind().table) {
        made = std::make_unique<CRZCustomerContractItemDlg>(this);
        height = 600;
    } else if (m_tableName == CarrierContractKind().table) {
        made = std::make_unique<CRZCarrierContractItemDlg>(this);
        width = 800;
        height = 600;
    } else if (const TmsContractKind* kind = FindTmsContractKind(m_tableName)) {
        made = std::make_unique<CRZTMSContractItemDlg>(this);
        made->SetTableName(kind->itemTable);
    } else {
        return;
    }
    CRZBaseDlg& editor = *made;
    if (mode == 1) {
        // An item saved before its contract would belong to none.
        if (!IsSavedContract())
            return;
        editor.m_editNew = 1;
        editor.m_record.SetValue("contract_id", m_record.GetValue("id"));
        editor.m_record.SetValue("department_id", m_record.GetValue("department_id"));
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
        if (row == nullptr)
            return;
        editor.SetRecordId(row->GetValue("id"));
    }
    editor.SetDialogSize(width, height);
    (void)editor.DoModal();
    // A new item saved (its editor left the new state) joins the item grid: the item event
    // re-reads the contract form, not its items, so they are asked for again.
    const bool added = mode == 1 && editor.m_editNew == 0;
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
    if (added)
        ReloadItems();
}
