// The v1 drayage statement's fees, its print title and its print heading.

#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"

#include "Tavo/finance/drayage/DrayageV1StatementFamily.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

namespace
{

// What the driver is paid for a goods row, each with its written-off twin "v_" + fee.
constexpr const char* kDrayageV1Payables[] = {"d_freight",       "d_forklift_fee",     "d_loading_fee",
                                              "d_unloading_fee", "d_warehouse_in_fee", "d_park_fee",
                                              "d_customs_fee",   "d_other_fee"};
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
