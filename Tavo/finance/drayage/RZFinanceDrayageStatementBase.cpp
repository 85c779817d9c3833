// The drayage statements' shared lookups, line query and totals.

#include "Tavo/finance/drayage/RZFinanceDrayageStatementBase.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

// The fees are copied as pointers and spans, not as the lists behind them, so the arrays a derived
// statement passes must outlive the dialog; static constexpr arrays do.
CRZFinanceDrayageStatementBase::CRZFinanceDrayageStatementBase(CWnd* parent, const StatementEditorType& type,
                                                               const DrayageStatementFees& fees)
    : CRZFinanceFamilyStatementDlg(parent, type), m_fees(fees)
{
}

const char* CRZFinanceDrayageStatementBase::PartyPath() const
{
    return "/api/queryRZDrayageOrderDriver";
}

void CRZFinanceDrayageStatementBase::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards asks for nothing; the lists keep their entries.
    if (!AddStatementDateParams(&params))
        return;
    params.AddChild("rz_query_type", m_fees.partyQueryType);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // One parameter set serves both lookups, so the drivers and vehicles offered belong to the
    // same period, department and query type.
    SendQuery("/api/queryRZDrayageOrderDriver", "carrier_name", &params, 0, 200, kFlagQuiet);
    SendQuery("/api/queryRZDrayageOrderVehicle", "vehicle_number", &params, 0, 200, kFlagQuiet);
}

void CRZFinanceDrayageStatementBase::QueryItems()
{
    // A statement without a positive id has no stored lines to ask for. Leaving before
    // MarkLinesLoading matters: no query follows that could bring the marked lines a reply.
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild(m_type.statementIdKey, m_record.GetValue("id").str());
    // The login's department goes out here, not the record's as in QueryParties; without a session
    // it is sent empty.
    params.AddChild("department_id", theSession != nullptr ? theSession->departmentId.str() : std::string());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

// Sums every listed fee and its "v_" twin over the lines SumValidLines passes in. With the
// by-order lists, a line with prepay 100, v_prepay 40 and increase_fee 10 adds 110 to payable, 40
// to writtenOff and 10 to receivable, as increase_fee stands in both lists.
void CRZFinanceDrayageStatementBase::ComputeTotals()
{
    const auto sums = SumValidLines([this](const CRZTable& line, LineSums& into) {
        for (const char* fee : m_fees.payables) {
            into.payable.AddField(line, fee);
            into.writtenOff.AddField(line, (std::string("v_") + fee).c_str());
        }
        for (const char* fee : m_fees.receivables) {
            into.receivable.AddField(line, fee);
            into.received.AddField(line, (std::string("v_") + fee).c_str());
        }
    });
    // Without a result the amounts on the form are left as they are.
    if (sums)
        (void)ShowLineSums(*sums);
}
