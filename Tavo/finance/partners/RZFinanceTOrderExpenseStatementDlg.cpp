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
    c.L = c.L < 80 ? 80 : c.L;
    AddSupplierRows(c, false);

    // The amounts rows share the form's width out in seven.
    NextFormRow(c);
    c.W = (m_requestedWidth - 2 * m_buttonMargin[0]) / 7 - c.L;
    FormField(c, "r_total_fee", "合计金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "payable", "应付金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "v_payable", "应付已核:", "edit", c.L, c.W, kFmtReadOnly);
    AddOutstandingAndWriteOff(c, "应付核销");

    NextFormRow(c);
    const int taxRow = c.y;
    FormField(c, "collect_freight", nullptr, "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "collection_fee", nullptr, "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "back", "返款金额:", "edit", c.L, c.W, kFmtReadOnly);
    FormField(c, "tax_rate", nullptr, "combo", c.L, c.W, kTSupplierPickOnly);
    FormField(c, "taxes", nullptr, "edit", c.L, c.W);
    (void)AddPartnerSettlementRow(taxRow);
    FinishForm(c, taxRow);
}
