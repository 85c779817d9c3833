// The v1 drayage statement's fees, its print title and its print heading.

#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"

#include "Tavo/finance/drayage/DrayageV1StatementFamily.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/CodePage.h"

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
    : CRZFinanceDrayageStatementBase(parent, DrayageV1StatementType(),
                                     {"statement|v1", kDrayageV1Payables, kDrayageV1Receivables})
{
}

CRZFinanceDrayageV1StatementDlg::~CRZFinanceDrayageV1StatementDlg() = default;





CString CRZFinanceDrayageV1StatementDlg::PrintTitleHead() const
{
    // Ticked, the vehicle heads the title (empty when the statement names none).
    if (FindItem("title_use_custom") != nullptr && GetItemText("title_use_custom") == "1")
        return CString(platform::Utf8ToGbkString(GetItemValue(m_tableName, "vehicle_number").str()).c_str());
    return CRZFinanceDrayageStatementBase::PrintTitleHead();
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
