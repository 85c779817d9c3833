#include "Tavo/admin/master/quotations/QuotationListRules.h"

#include "Tavo/schema/registry/RZTable.h"

namespace
{

CString QuotationState(const CRZTable* row)
{
    return row != nullptr ? row->GetValue("quotation_state") : CString();
}

} // namespace

bool QuotationMayDisable(const CRZTable* row)
{
    const CString state = QuotationState(row);
    return state == "enabled" || state.IsEmpty();
}

bool QuotationMayInvalidate(const CRZTable* row)
{
    const CString state = QuotationState(row);
    return state == "disabled" || state.IsEmpty();
}

bool QuotationMayDelete(const CRZTable* row)
{
    return row != nullptr && row->GetValue("is_invalid") != "0";
}
