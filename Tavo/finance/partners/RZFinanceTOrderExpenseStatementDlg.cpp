/*
 * Adapts the supplier statement dialog to T-order expenses by passing another statement type and
 * replacing the two queries and the form. Totals, tax handling and the print title stay with the
 * supplier class, so a change to its ComputeTotals reaches this dialog too. The queries use
 * different branches: the supplier lookup takes those of the record, the lines the login branch.
 */
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr UINT kTSupplierPickOnly = 0x2;

} // namespace

CRZFinanceTOrderExpenseStatementDlg::CRZFinanceTOrderExpenseStatementDlg(CWnd* parent)
    : CRZFinanceSupplierStatementDlg(parent, TSupplierStatementType())
{
}

CRZFinanceTOrderExpenseStatementDlg::~CRZFinanceTOrderExpenseStatementDlg() = default;

void CRZFinanceTOrderExpenseStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards adds nothing; the lookup goes without it.
    (void)AddStatementDateParams(&params);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(PartyPath(), "supplier_name", &params, 0, 500, kFlagQuiet);
}

void CRZFinanceTOrderExpenseStatementDlg::QueryItems()
{
    const CString id = m_record.GetValue("id");
    // Without a saved id there are no lines to ask for, and the loading mark is not set.
    if (!IsPositiveIntString(id.str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    // The lines are asked for under the login branch, whichever branch holds the statement.
    params.AddChild("department_id", theSession != nullptr ? theSession->departmentId.str() : std::string());
    params.AddChild(m_type.statementIdKey, id.str());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceTOrderExpenseStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    KeepOneBranchInForm(*c.form);
    c.captionWidth = c.captionWidth < 80 ? 80 : c.captionWidth;
    AddSupplierRows(c, false);

    // The amounts rows share the form's width out in seven.
    c.NextRow();
    // Set after the supplier rows, which keep the earlier value width, and after the caption is
    // widened, since the caption is subtracted. With a width of 1420 and margins of 10, 1400 / 7 =
    // 200, less a caption of 80, leaves 120.
    c.valueWidth = (m_requestedWidth - 2 * m_buttonMargin[0]) / 7 - c.captionWidth;
    c.Field("r_total_fee", "合计金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("payable", "应付金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_payable", "应付已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    AddOutstandingAndWriteOff(c, "应付核销");

    c.NextRow();
    const int taxRow = c.y;
    // ComputeTotals does not sum this field or the two after it; they show what is stored.
    c.Field("collect_freight", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("collection_fee", nullptr, "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("back", "返款金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("tax_rate", nullptr, "combo", c.captionWidth, c.valueWidth, kTSupplierPickOnly);
    // Without kFmtReadOnly, so the tax can be typed.
    c.Field("taxes", nullptr, "edit", c.captionWidth, c.valueWidth);
    (void)AddPartnerSettlementRow(taxRow);
    FinishForm(c, taxRow);
}
