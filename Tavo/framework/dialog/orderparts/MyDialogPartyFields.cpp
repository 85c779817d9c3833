// Whether the user has started on a party of the record form: the automatic filling of the
// consignor and consignee asks it before it fills anything.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

bool PartyFieldsBlank(const CMyDialog& dialog, const char* const (&fields)[4], const CControlItem* except)
{
    for (const char* field : fields) {
        const CControlItem* item = dialog.FindItemIn(dialog.m_tableName, field);
        if (item == nullptr || item == except)
            continue;
        // The live value comes trimmed, so an address of blanks counts as empty.
        if (!item->GetValue().IsEmpty())
            return false;
    }
    return true;
}

} // namespace

bool CMyDialog::ConsignorFieldsEmpty(const CControlItem* except) const
{
    static const char* const fields[4] = {"consignor_name", "consignor_contact", "consignor_phone",
                                          "consignor_address"};
    return PartyFieldsBlank(*this, fields, except);
}

bool CMyDialog::ConsigneeFieldsEmpty(const CControlItem* except) const
{
    static const char* const fields[4] = {"consignee_name", "consignee_contact", "consignee_phone",
                                          "consignee_address"};
    return PartyFieldsBlank(*this, fields, except);
}
