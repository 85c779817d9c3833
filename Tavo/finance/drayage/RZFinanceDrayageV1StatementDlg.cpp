// The v1 drayage statement's driver and vehicle lookups, its goods rows, its totals and its
// print heading.

#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/drayage/DrayageV1StatementFamily.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/finance/writeoff/WriteOffChecks.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

namespace
{

// What the driver is paid for a goods row, each with its written-off twin "v_" + fee.
constexpr const char* kDrayageV1Payables[] = {"d_freight",          "d_forklift_fee", "d_loading_fee",
                                              "d_unloading_fee",    "d_warehouse_in_fee", "d_park_fee",
                                              "d_customs_fee",      "d_other_fee"};
// What the driver owes for it: damage, and the goods payment and freight he collected.
constexpr const char* kDrayageV1Receivables[] = {"d_damaged_fee", "c_collection_fee", "c_collect"};

} // namespace

CRZFinanceDrayageV1StatementDlg::CRZFinanceDrayageV1StatementDlg(CWnd* parent)
    : CRZFinanceFamilyStatementDlg(parent, DrayageV1StatementType())
{
}

CRZFinanceDrayageV1StatementDlg::~CRZFinanceDrayageV1StatementDlg() = default;

const char* CRZFinanceDrayageV1StatementDlg::PartyPath() const
{
    return "/api/queryRZDrayageOrderDriver";
}

void CRZFinanceDrayageV1StatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards asks for nothing; the lists keep their entries.
    if (!AddStatementDateParams(&params))
        return;
    params.AddChild("rz_query_type", "statement|v1");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery("/api/queryRZDrayageOrderDriver", "carrier_name", &params, 0, 200, kFlagQuiet);
    SendQuery("/api/queryRZDrayageOrderVehicle", "vehicle_number", &params, 0, 200, kFlagQuiet);
}

void CRZFinanceDrayageV1StatementDlg::QueryItems()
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

void CRZFinanceDrayageV1StatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    CStatementExactSum payable(decimals);
    CStatementExactSum paid(decimals);
    CStatementExactSum receivable(decimals);
    CStatementExactSum received(decimals);
    // Every row of the record list, also those the settlement filter hides.
    for (const CRZTable* line : lines->Records()) {
        if (line->GetValue("is_invalid") == "1")
            continue;
        for (const char* fee : kDrayageV1Payables) {
            payable.AddField(*line, fee);
            paid.AddField(*line, (std::string("v_") + fee).c_str());
        }
        for (const char* fee : kDrayageV1Receivables) {
            receivable.AddField(*line, fee);
            received.AddField(*line, (std::string("v_") + fee).c_str());
        }
    }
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

CString CRZFinanceDrayageV1StatementDlg::PrintTitleHead() const
{
    // Ticked, the vehicle heads the title (empty when the statement names none).
    if (FindItem("title_use_custom") != nullptr && GetItemText("title_use_custom") == "1")
        return CString(platform::Utf8ToGbkString(GetItemValue(m_tableName, "vehicle_number").str()).c_str());
    return CRZFinanceFamilyStatementDlg::PrintTitleHead();
}

void CRZFinanceDrayageV1StatementDlg::AddPrintHeading(CControlItem& root, int W) const
{
    struct Heading {
        const char* name;
        const char* caption;
        const char* kind;
        CRect caption_rc;
        CRect value_rc;
        UINT captionAlign;
    };
    const Heading headings[] = {
        {"statement_start_date", "账单周期:", "string", CRect(80, 190, 230, 260), CRect(230, 190, 422, 260),
         kPrintAlignLeft},
        {"statement_date", "至", "string", CRect(422, 190, 459, 260), CRect(459, 190, 651, 260), kPrintAlignLeft},
        {"amount", "应付:", "money", CRect(651, 190, 761, 260), CRect(761, 190, 881, 260), kPrintAlignRight},
        {"carrier_name", "短驳司机:", "string", CRect(881, 190, 1031, 260), CRect(1031, 190, W - 690, 260),
         kPrintAlignCentre},
        {"carrier_phone", "短驳电话:", "string", CRect(W - 690, 190, W - 540, 260), CRect(W - 540, 190, W - 300, 260),
         kPrintAlignRight},
        {"number", "对账单号:", "string", CRect(W - 380, 190, W - 230, 260), CRect(W - 230, 190, W + 10, 260),
         kPrintAlignRight},
    };
    for (const Heading& h : headings) {
        if (CControlItem* item = AddStatementPrintItem(root, h.name, h.caption, "edit", h.kind, h.caption_rc,
                                                       h.value_rc, 0, kPrintAlignLeft))
            item->namealign = h.captionAlign;
    }
}
