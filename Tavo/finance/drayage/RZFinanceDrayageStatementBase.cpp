// The drayage statements' shared lookups, line query and totals.

#include "Tavo/finance/drayage/RZFinanceDrayageStatementBase.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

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
    SendQuery("/api/queryRZDrayageOrderDriver", "carrier_name", &params, 0, 200, kFlagQuiet);
    SendQuery("/api/queryRZDrayageOrderVehicle", "vehicle_number", &params, 0, 200, kFlagQuiet);
}

void CRZFinanceDrayageStatementBase::QueryItems()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild(m_type.statementIdKey, m_record.GetValue("id").str());
    params.AddChild("department_id", theSession != nullptr ? theSession->departmentId.str() : std::string());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceDrayageStatementBase::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    CStatementExactSum payable(decimals);
    CStatementExactSum paid(decimals);
    CStatementExactSum receivable(decimals);
    CStatementExactSum received(decimals);
    // Every line of the record list, also those the settlement filter hides.
    for (const CRZTable* line : lines->Records()) {
        if (line->GetValue("is_invalid") == "1")
            continue;
        for (const char* fee : m_fees.payables) {
            payable.AddField(*line, fee);
            paid.AddField(*line, (std::string("v_") + fee).c_str());
        }
        for (const char* fee : m_fees.receivables) {
            receivable.AddField(*line, fee);
            received.AddField(*line, (std::string("v_") + fee).c_str());
        }
    }
    CountLinesVisited(static_cast<long long>(lines->Records().size()));
    CStatementExactSum open = payable;
    open.SubtractSum(paid);
    if (!open.Fits() || !paid.Fits() || !receivable.Fits() || !received.Fits()) {
        RefuseTotals();
        return;
    }
    AcceptTotals();
    ShowHeaderAmount("payable", payable.Value());
    ShowHeaderAmount("v_payable", paid.Value());
    ShowHeaderAmount("receivable", receivable.Value());
    ShowHeaderAmount("v_receivable", received.Value());
    if (CControlItem* pending = FindItem("c_v_payable"))
        pending->SetValue(FormatFixed(open.Value()));
}
