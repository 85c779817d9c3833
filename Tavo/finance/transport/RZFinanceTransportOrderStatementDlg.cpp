/*
 * Sums what is owed on a truck statement and prepares its adjustment lines. The party query
 * follows the use_vehicle_company choice, the totals are counted afresh on each call, and
 * FormatRecord strips document fees from increase and decrease rows.
 */
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"

#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"

CRZFinanceTransportOrderStatementDlg::CRZFinanceTransportOrderStatementDlg(CWnd* parent)
    : CRZFinanceFamilyStatementDlg(parent, TruckStatementType())
{
}

CRZFinanceTransportOrderStatementDlg::~CRZFinanceTransportOrderStatementDlg() = default;

const char* CRZFinanceTransportOrderStatementDlg::PartyPath() const
{
    // Read at each call, so a changed choice takes effect with the next query; a value other than
    // "1", also an empty one, means drivers.
    return GetItemText("use_vehicle_company") == "1" ? "/api/queryRZTransportOrderCarrier"
                                                     : "/api/queryRZTransportOrderDriver";
}

void CRZFinanceTransportOrderStatementDlg::ComputeTotals()
{
    // Nothing is receivable on a truck statement: its header shows 0 for it.
    const auto sums = SumValidLines([](const CRZTable& line, LineSums& into) {
        // A line with receipt_pay 300, monthly 200, owed 50 and v_monthly 200 adds 550 to payable
        // and 200 to writtenOff.
        for (const char* fee : {"receipt_pay", "monthly", "owed"})
            into.payable.AddField(line, fee);
        for (const char* done : {"v_receipt_pay", "v_monthly", "v_owed"})
            into.writtenOff.AddField(line, done);
    });
    // The result of ShowLineSums can be ignored here, as no sums are kept between counts that a
    // failure would spoil.
    if (sums)
        (void)ShowLineSums(*sums);
}

void ClearFeeValues(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    for (const char* fee : {"prepay", "collect", "monthly", "receipt_pay", "rebate", "card", "oil_card",
                            "owed", "total_fee", "c_amount"}) {
        // Only fields the row already has are emptied; a missing one is not created.
        if (CAPPParamItem* field = row->FindChild(fee))
            field->value.clear();
    }
}

void CRZFinanceTransportOrderStatementDlg::FormatRecord(CAPPParamItem* row)
{
    // The base formats first, so fee values it may write are emptied below as well.
    CRZFinanceFamilyStatementDlg::FormatRecord(row);
    if (row == nullptr)
        return;
    const std::string type = row->GetChildValue("ssi_type");
    if (type != "increase" && type != "decrease")
        return;
    ClearFeeValues(row);
    // The kind the row is not gets "0": an increase row has its decrease_fee zeroed and keeps its
    // increase_fee.
    row->SetChildValue(type == "increase" ? "decrease_fee" : "increase_fee", "0");
}
