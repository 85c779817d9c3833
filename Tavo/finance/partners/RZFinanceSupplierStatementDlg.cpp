/*
 * Looks up suppliers for the statement's period, adds up its lines and keeps the tax in step with
 * the payable. ComputeTotals sums the lines and then refreshes the tax; the two item handlers
 * refresh it when the payable or the tax rate changes during an edit. A derived dialog reuses all
 * of this by passing its own statement type to the second constructor.
 */
#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"

CRZFinanceSupplierStatementDlg::CRZFinanceSupplierStatementDlg(CWnd* parent)
    : CRZFinancePartnerStatementDlg(parent, SupplierStatementType())
{
}

CRZFinanceSupplierStatementDlg::CRZFinanceSupplierStatementDlg(CWnd* parent, const StatementEditorType& type)
    : CRZFinancePartnerStatementDlg(parent, type)
{
}

CRZFinanceSupplierStatementDlg::~CRZFinanceSupplierStatementDlg() = default;

const char* CRZFinanceSupplierStatementDlg::PartyPath() const
{
    return "/api/queryRZSupplier";
}

void CRZFinanceSupplierStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards adds nothing; the lookup goes without it.
    (void)AddStatementDateParams(&params);
    params.AddChild("department_id",
                    theSession != nullptr ? theSession->GetDepartmentIds().str() : std::string());
    SendQuery(PartyPath(), "supplier_name", &params, 0, 200, kFlagQuiet);
}

void CRZFinanceSupplierStatementDlg::PresetPicker(DialogOpenArgs& args) const
{
    // The picker takes the name under customer_name, although the form keeps it as supplier_name.
    args.SetField("customer_name", GetItemValue(m_tableName, "supplier_name"));
}

void CRZFinanceSupplierStatementDlg::ComputeTotals()
{
    // Two counted lines of 100.00 and 50.00, with 30.00 written off on the first, give a payable
    // of 150.00 and 30.00 written off.
    const auto sums = SumValidLines([](const CRZTable& line, LineSums& into) {
        into.payable.AddField(line, "r_total_fee");
        into.writtenOff.AddField(line, "v_r_total_fee");
    });
    // The tax follows the payable it is taken on.
    if (sums && ShowLineSums(*sums) && Editable())
        UpdateTaxAmounts();
}

void CRZFinanceSupplierStatementDlg::OnItemModified(int code, int id)
{
    // Under the lock or outside an edit the base handler is skipped as well as the tax.
    if (!Editable() || m_changeLock)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "payable")
        UpdateTaxAmounts();
    CRZFinancePartnerStatementDlg::OnItemModified(code, id);
}

void CRZFinanceSupplierStatementDlg::OnItemChanged(int code, int id)
{
    if (!Editable() || m_changeLock)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "tax_rate")
        UpdateTaxAmounts();
    // Goes straight to CMyOrderDlg, past any handler of the classes between.
    CMyOrderDlg::OnItemChanged(code, id);
}

CString CRZFinanceSupplierStatementDlg::PrintTitleHead() const
{
    return PartyTitleOr("supplier_name");
}
