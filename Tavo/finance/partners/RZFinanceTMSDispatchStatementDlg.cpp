/*
 * Handles a carrier's statement: it looks up carriers, loads the dispatch bills of a saved
 * statement, totals them and asks the service to work their freight out again. QueryItems needs an
 * id in m_record, so a new statement sends no query for lines. ComputeTotals reads the line
 * records and hands four sums to the base class for display, while the recalculation goes out as a
 * save request that names just the statement.
 */
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZFinanceTMSDispatchStatementDlg::CRZFinanceTMSDispatchStatementDlg(CWnd* parent)
    : CRZFinancePartnerStatementDlg(parent, DispatchStatementType())
{
}

CRZFinanceTMSDispatchStatementDlg::~CRZFinanceTMSDispatchStatementDlg() = default;

const char* CRZFinanceTMSDispatchStatementDlg::PartyPath() const
{
    return "/api/v1/tms/dispatch/statement/carrier/query";
}

void CRZFinanceTMSDispatchStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards adds nothing; the lookup goes without it.
    (void)AddStatementDateParams(&params);
    // The record may hold several branches joined, so the lookup covers them together.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(PartyPath(), "carrier_name", &params, 0, 500, kFlagQuiet);
}

void CRZFinanceTMSDispatchStatementDlg::QueryItems()
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    MarkLinesLoading();
    // The statement's own branch when it names one, so that another branch's lines are not
    // asked for under the login branch.
    CString department = m_record.GetValue("department_id");
    // Joined branches are not one positive number either, so they also give way to the login
    // branch.
    if (!IsPositiveIntString(department.str()) && theSession != nullptr)
        department = theSession->departmentId;
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild("department_id", department.str());
    params.AddChild(m_type.statementIdKey, id.str());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceTMSDispatchStatementDlg::PreparePickedLine(CRZTable& line) const
{
    CString back;
    // A line for which PositiveLineBack finds nothing keeps its back field untouched.
    if (PositiveLineBack(line, back))
        line.SetValue("back", back);
}

void CRZFinanceTMSDispatchStatementDlg::ComputeTotals()
{
    // increase_fee counts on both sides. A line with increase_fee 10, monthly 200, owed 40 and
    // collection_fee 30 adds 250 to the payable and 40 to the receivable.
    const auto sums = SumValidLines([](const CRZTable& line, LineSums& into) {
        for (const char* fee : {"increase_fee", "monthly", "collect", "receipt_pay", "owed"})
            into.payable.AddField(line, fee);
        for (const char* done : {"v_increase_fee", "v_prepay", "v_receipt_pay", "v_collect", "v_monthly",
                                 "v_owed", "v_card", "v_oil_card"})
            into.writtenOff.AddField(line, done);
        for (const char* fee : {"increase_fee", "collection_fee", "collect_freight"})
            into.receivable.AddField(line, fee);
        for (const char* done : {"v_increase_fee", "v_collection_fee", "v_collect_freight"})
            into.received.AddField(line, done);
    });
    if (sums)
        (void)ShowLineSums(*sums);
}

int CRZFinanceTMSDispatchStatementDlg::OnCommandId(int code, int id)
{
    // Handled here in full; the base class does not see this command.
    if (id == kCmdCalculateFees) {
        RecalculateDispatchFreight();
        return 1;
    }
    return CRZFinancePartnerStatementDlg::OnCommandId(code, id);
}

void CRZFinanceTMSDispatchStatementDlg::RecalculateDispatchFreight()
{
    // A posted command reaches here without its button: the right is checked again.
    if (!HasPermission(kDispatchFreightCalcRight))
        return;
    // Checked before the question, so a statement without an id asks nothing and sends nothing.
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    if (AskYesNo("您确认要重新计算该对账单内的派车单的【运费】吗？重新计算后，之前的运费将会被【修改】！") !=
        1)
        return;
    CAPPParamItem params;
    // One item with the statement's id; the bills themselves are not listed.
    params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    PostSave(kDispatchFreightCalcPath, m_tableName, &params, 0);
}
