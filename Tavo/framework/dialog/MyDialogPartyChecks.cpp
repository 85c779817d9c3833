// Whether the consignor or consignee fields of a form are still blank, leaving out the field
// that just changed, so a pick from the address book may fill the others.
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/PartyFields.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <initializer_list>
#include <string>

namespace
{

// Both tables must keep four names. PartyFieldNamed accepts only arrays of that size, but
// PartyFieldsBlank sees bare pointers and counts to a fixed 4, so a fifth name there would go
// unread without an error.
constexpr const char* kConsigneeFields[] = {"consignee_name", "consignee_contact", "consignee_phone",
                                            "consignee_address"};
constexpr const char* kConsignorFields[] = {"consignor_name", "consignor_contact", "consignor_phone",
                                            "consignor_address"};

bool PartyFieldNamed(const CControlItem* item, const char* const (&fields)[4])
{
    if (item == nullptr)
        return false;
    for (const char* field : fields)
        if (item->name == field)
            return true;
    return false;
}

} // namespace

// A null item belongs to neither party and gives 0.
int IsConsigneeField(const CControlItem* item)
{
    return PartyFieldNamed(item, kConsigneeFields) ? 1 : 0;
}

int IsConsignorField(const CControlItem* item)
{
    return PartyFieldNamed(item, kConsignorFields) ? 1 : 0;
}

namespace
{

// Stops at the first field that holds text. If consignee_name has just changed and the other three
// consignee fields are empty, the consignee counts as blank.
bool PartyFieldsBlank(const CMyDialog& dialog, const CString& form, const CControlItem* changed,
                      std::initializer_list<const char* const*> parties)
{
    for (const char* const* fields : parties) {
        for (int i = 0; i < 4; ++i) {
            // The changed field is matched by name; with a null item no field is left out.
            if (changed != nullptr && changed->name == fields[i])
                continue;
            // Trimmed first, so a field holding only spaces counts as blank.
            CString text = dialog.GetItemValue(form, fields[i]);
            if (!text.Trim().IsEmpty())
                return false;
        }
    }
    return true;
}

} // namespace

int CMyDialog::IsConsigneeBlank(const CControlItem* changed) const
{
    return PartyFieldsBlank(*this, m_tableName, changed, {kConsigneeFields}) ? 1 : 0;
}

int CMyDialog::IsConsignorBlank(const CControlItem* changed) const
{
    return PartyFieldsBlank(*this, m_tableName, changed, {kConsignorFields}) ? 1 : 0;
}

// All eight fields must be blank, less the changed one: after a change to consignor_name the whole
// consignee is still checked.
int CMyDialog::IsPartyBlank(const CControlItem* changed) const
{
    return PartyFieldsBlank(*this, m_tableName, changed, {kConsignorFields, kConsigneeFields}) ? 1 : 0;
}
