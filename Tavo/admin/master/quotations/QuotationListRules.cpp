#include "Tavo/admin/master/quotations/QuotationListRules.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

struct QuotationRow {
    CString state;
    bool invalid = false;
};

QuotationRow CurrentQuotation(CMyDialog& page)
{
    QuotationRow current;
    const CRZTable* row =
        page.m_mainListName.IsEmpty() ? nullptr : page.GetCurrentRecord(page.FindItem(page.m_mainListName));
    if (row != nullptr) {
        current.state = row->GetValue("quotation_state");
        current.invalid = row->GetValue("is_invalid") != "0";
    }
    return current;
}

} // namespace

void UpdateCarrierQuotationButtons(CMyDialog& page)
{
    const QuotationRow row = CurrentQuotation(page);
    page.EnableItemById(kCmdEnable, row.state == "disabled" ? TRUE : FALSE);
    page.EnableItemById(kCmdDisable, row.state == "enabled" || row.state.IsEmpty() ? TRUE : FALSE);
}

void UpdateQuotationButtons(CMyDialog& page)
{
    const QuotationRow row = CurrentQuotation(page);
    page.EnableItemById(kCmdEnable, row.state == "disabled" ? TRUE : FALSE);
    page.EnableItemById(kCmdDisable, row.state == "enabled" || row.state.IsEmpty() ? TRUE : FALSE);
    page.EnableItemById(kCmdInvalidate, row.state == "disabled" || row.state.IsEmpty() ? TRUE : FALSE);
    page.EnableItemById(kCmdDelete, row.invalid ? TRUE : FALSE);
}
