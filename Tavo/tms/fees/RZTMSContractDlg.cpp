#include "Tavo/tms/fees/RZTMSContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

// Two rows of three; the customer and the carrier form differ in their first row.
constexpr ContractHeaderRow kCustomerRows[] = {
    {{"project_name", "combo", true, true},
     {"project_type", "edit", false, false, true},
     {"customer_name", "edit", false, false, true},
     {}},
    {{"start_date", "date", true, false},
     {"end_date", "date", true, false},
     {"remark", "edit", false, false},
     {}},
};
constexpr ContractHeaderRow kCarrierRows[] = {
    {{"project_name", "edit", true, false},
     {"project_type", "edit", true, false},
     {"supplier", "edit", true, false},
     {}},
    {{"start_date", "date", true, false},
     {"end_date", "date", true, false},
     {"remark", "edit", false, false},
     {}},
};

} // namespace

CRZTMSContractDlg::CRZTMSContractDlg(CWnd* owner, const TmsContractKind& kind)
    : CRZContractDlg(owner, kind), m_kind(kind)
{
}

bool CRZTMSContractDlg::IsCustomerKind() const
{
    return &m_kind == &TmsCustomerContractKind();
}

BOOL CRZTMSContractDlg::OnInitDialog()
{
    BuildLayout();
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(CString(m_kind.itemTable).MakeLower(), GetDialogId());
    if (IsCustomerKind())
        QueryProjects("project_name", CString());
    UpdateButtons();
    return TRUE;
}

void CRZTMSContractDlg::OnItemModified(int code, int id)
{
    if (!IsEditing() || FindItemById(id) == nullptr)
        return;
    CMyDialog::OnItemModified(code, id);
}

ContractFormShape CRZTMSContractDlg::Shape() const
{
    const bool customer = IsCustomerKind();
    ContractFormShape shape{customer ? std::span<const ContractHeaderRow>(kCustomerRows)
                                     : std::span<const ContractHeaderRow>(kCarrierRows),
                            customer ? 4 : 5,
                            customer ? 80 : 90,
                            "只显示选中",
                            m_kind.rightPrefix,
                            false};
    // 删除 would have no path to act through in the header dialog: it is not shown.
    shape.deleteButton = false;
    shape.refreshButton = true;
    shape.listCaption = "";
    return shape;
}

void CRZTMSContractDlg::BuildLayout()
{
    BuildContractHeaderAndItems(m_kind, Shape());
    AddButtonRow();
}

void CRZTMSContractDlg::AddButtonRow()
{
    AddContractButtons(Shape());
}
