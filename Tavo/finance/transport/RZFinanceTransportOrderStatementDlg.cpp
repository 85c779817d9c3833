#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"

#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/finance/writeoff/WriteOffChecks.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/ParamItem.h"

CRZFinanceTransportOrderStatementDlg::CRZFinanceTransportOrderStatementDlg(CWnd* parent)
    : CRZFinanceFamilyStatementDlg(parent, TruckStatementType())
{
}

CRZFinanceTransportOrderStatementDlg::~CRZFinanceTransportOrderStatementDlg() = default;

const char* CRZFinanceTransportOrderStatementDlg::PartyPath() const
{
    return GetItemText("use_vehicle_company") == "1" ? "/api/queryRZTransportOrderCarrier"
                                                      : "/api/queryRZTransportOrderDriver";
}

void CRZFinanceTransportOrderStatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    CStatementExactSum payable(decimals);
    CStatementExactSum writtenOff(decimals);
    // Every line of the record list, also those the settlement filter hides.
    for (const CRZTable* line : lines->Records()) {
        if (line->GetValue("is_invalid") == "1")
            continue;
        for (const char* fee : {"receipt_pay", "monthly", "owed"})
            payable.AddField(*line, fee);
        for (const char* done : {"v_receipt_pay", "v_monthly", "v_owed"})
            writtenOff.AddField(*line, done);
    }
    CStatementExactSum open = payable;
    open.SubtractSum(writtenOff);
    if (!open.Fits() || !writtenOff.Fits()) {
        RefuseTotals();
        return;
    }
    AcceptTotals();
    ShowHeaderAmount("payable", payable.Value());
    ShowHeaderAmount("v_payable", writtenOff.Value());
    ShowHeaderAmount("receivable", 0);
    ShowHeaderAmount("v_receivable", 0);
    if (CControlItem* pending = FindItem("c_v_payable"))
        pending->SetValue(FormatFixed(open.Value()));
}

void ClearFeeValues(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    for (const char* fee : {"prepay", "collect", "monthly", "receipt_pay", "rebate", "card", "oil_card", "owed",
                            "total_fee", "c_amount"}) {
        if (CAPPParamItem* field = row->FindChild(fee))
            field->value.clear();
    }
}

void CRZFinanceTransportOrderStatementDlg::FormatRecord(CAPPParamItem* row)
{
    CRZFinanceFamilyStatementDlg::FormatRecord(row);
    if (row == nullptr)
        return;
    const std::string type = row->GetChildValue("ssi_type");
    if (type != "increase" && type != "decrease")
        return;
    ClearFeeValues(row);
    row->SetChildValue(type == "increase" ? "decrease_fee" : "increase_fee", "0");
}

void CRZFinanceTransportOrderStatementDlg::AddPrintHeading(CControlItem& root, int W) const
{
    struct Heading {
        const char* name;
        const char* caption;
        const char* kind;
        CRect caption_rc;
        CRect value_rc;
        UINT fmt;
        UINT captionAlign;
    };
    const Heading headings[] = {
        {"start_date", "账单周期:", "string", CRect(80, 190, 230, 260), CRect(230, 190, 422, 260), 0x280, kPrintAlignLeft},
        {"stop_date", "至", "string", CRect(422, 190, 459, 260), CRect(459, 190, 651, 260), 0x280, kPrintAlignLeft},
        {"amount", "应付:", "money", CRect(651, 190, 761, 260), CRect(761, 190, 881, 260), 0x280, kPrintAlignRight},
        {"carrier_name", "司机名称:", "string", CRect(881, 190, 1031, 260), CRect(1031, 190, W - 690, 260), 0,
         kPrintAlignCentre},
        {"carrier_phone", "司机电话:", "string", CRect(W - 690, 190, W - 540, 260), CRect(W - 540, 190, W - 300, 260),
         0x200, kPrintAlignRight},
        {"number", "单号:", "string", CRect(W - 380, 190, W - 230, 260), CRect(W - 230, 190, W + 10, 260), 0x200,
         kPrintAlignRight},
    };
    for (const Heading& h : headings) {
        if (CControlItem* item =
                AddStatementPrintItem(root, h.name, h.caption, "edit", h.kind, h.caption_rc, h.value_rc, h.fmt,
                                      kPrintAlignLeft))
            item->namealign = h.captionAlign;
    }
}
