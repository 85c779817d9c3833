/*
 * Runs the header dialog for both TMS contract kinds, taking table names and rights from the kind
 * it is given. Opening builds the header and item grid, then the button row, and only then
 * initialises the base, subscribes to changes of the item table and sets the buttons. The form
 * shape is computed afresh for each of the two building steps, so both must get it from the same
 * method.
 */
#include "Tavo/tms/fees/RZTMSContractDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

namespace
{

// Two rows of three; the customer and the carrier form differ in their first row.
constexpr FormField kCustomerRows[] = {
    {.name = "project_name", .kind = "combo", .colour = FieldColour::RequiredValue, .at = {0, 0}},
    {.name = "project_type", .fmt = kFmtReadOnly, .at = {0, 1}},
    {.name = "customer_name", .fmt = kFmtReadOnly, .at = {0, 2}},
    {.name = "start_date", .kind = "date", .colour = FieldColour::RequiredValue, .at = {1, 0}},
    {.name = "end_date", .kind = "date", .colour = FieldColour::RequiredValue, .at = {1, 1}},
    {.name = "remark", .at = {1, 2}},
};
// Project and type are plain fields here, while the customer form picks the project from a combo
// and shows its type and customer read-only.
constexpr FormField kCarrierRows[] = {
    {.name = "project_name", .colour = FieldColour::RequiredValue, .at = {0, 0}},
    {.name = "project_type", .colour = FieldColour::RequiredValue, .at = {0, 1}},
    {.name = "supplier", .colour = FieldColour::RequiredValue, .at = {0, 2}},
    {.name = "start_date", .kind = "date", .colour = FieldColour::RequiredValue, .at = {1, 0}},
    {.name = "end_date", .kind = "date", .colour = FieldColour::RequiredValue, .at = {1, 1}},
    {.name = "remark", .at = {1, 2}},
};

} // namespace

// The kind is held by reference and not copied, so it must outlive the dialog.
CRZTMSContractDlg::CRZTMSContractDlg(CWnd* owner, const TmsContractKind& kind)
    : CRZContractDlg(owner, kind), m_kind(kind)
{
}

bool CRZTMSContractDlg::IsCustomerKind() const
{
    // Kinds are told apart by address, not content: a copy of the customer kind would count as a
    // carrier and get the carrier form.
    return &m_kind == &TmsCustomerContractKind();
}

BOOL CRZTMSContractDlg::OnInitDialog()
{
    BuildLayout();
    CRZContractDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(CString(m_kind.itemTable).MakeLower(), GetDialogId());
    // Only the customer form has a project combo to fill; the carrier's project_name is typed.
    if (IsCustomerKind())
        QueryProjects("project_name", CString());
    UpdateButtons();
    return TRUE;
}

void CRZTMSContractDlg::OnItemModified(int code, int id)
{
    // Changes outside the editing modes, such as values being loaded, and ids without an item are
    // dropped here.
    if (!IsEditing() || FindItemById(id) == nullptr)
        return;
    CMyDialog::OnItemModified(code, id);
}

ContractFormShape CRZTMSContractDlg::Shape() const
{
    const bool customer = IsCustomerKind();
    // The spans point at the namespace-level tables, so the returned shape stays valid after this
    // method ends.
    ContractFormShape shape{customer ? std::span<const FormField>(kCustomerRows)
                                     : std::span<const FormField>(kCarrierRows),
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
