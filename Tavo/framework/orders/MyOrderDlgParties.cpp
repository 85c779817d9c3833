// Consignor and consignee fields of an entry form filled from the record a picked combo entry
// carries. The eight contact marks keep what the user typed: a field whose mark is 1 is never
// filled automatically.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/StrUtil.h"

namespace
{

// One party's fields besides its name, with the marks that free them for automatic filling.
struct PartyFields {
    const char* name;
    // The position ties a field to its mark: marks[i] decides whether others[i] may be filled.
    const char* others[3];
    // These point into the dialog, so a mark changed after the struct was built is seen through
    // it. The struct must not outlive the dialog.
    int* marks[3];
};

PartyFields ConsignorFields(CMyOrderDlg& dialog)
{
    return {"consignor_name",
            {"consignor_contact", "consignor_phone", "consignor_address"},
            {&dialog.m_consignorContactMark, &dialog.m_consignorPhoneMark, &dialog.m_consignorAddressMark}};
}

PartyFields ConsigneeFields(CMyOrderDlg& dialog)
{
    return {"consignee_name",
            {"consignee_contact", "consignee_phone", "consignee_address"},
            {&dialog.m_consigneeContactMark, &dialog.m_consigneePhoneMark, &dialog.m_consigneeAddressMark}};
}

// The record of the combo's selected entry, when the dialog keeps the entries' records in a
// container named after the combo; null otherwise.
CRZTable* ChosenPartyRecord(CMyOrderDlg& dialog, CMyComboBox& box, const CString& comboName)
{
    const int selected = box.GetCurSel();
    // Without the container the entry's item data cannot be taken for a record pointer, so the
    // cast below is never reached.
    if (selected < 0 || dialog.FindTableContainer(comboName) == nullptr)
        return nullptr;
    return static_cast<CRZTable*>(box.GetItemData(selected));
}

// The name when the form's is empty, then each free field: a new record takes the record's
// value, a stored one only where the field is still empty.
void FillPartyFromRecord(CMyOrderDlg& dialog, const PartyFields& party, const CRZTable& record)
{
    const char* table = dialog.m_tableName;
    if (CControlItem* name = dialog.FindItemIn(table, party.name);
        name != nullptr && name->GetValue().IsEmpty())
        name->ShowValue(record.GetValue(party.name));
    for (int i = 0; i < 3; ++i) {
        CControlItem* item = dialog.FindItemIn(table, party.others[i]);
        // Any mark other than -1 protects the field, not just 1. The name above has no such test:
        // there an empty field is the only condition.
        if (*party.marks[i] != -1 || item == nullptr)
            continue;
        if (dialog.m_editNew || item->GetValue().IsEmpty())
            item->ShowValue(record.GetValue(party.others[i]));
    }
}

} // namespace

// Returns true when the item is a party field that this method answers for, even if nothing was
// filled. Marks are freed before a fill and reset after it, since the fill methods read them to
// decide what they may overwrite.
bool CMyOrderDlg::OnPartyItemChosen(CControlItem* item)
{
    if (item == nullptr)
        return false;
    const CString& name = item->name;
    const bool combo = item->type == ControlKind::Combo;
    const auto consignorMarks = [this](int mark) {
        m_consignorNameMark = m_consignorContactMark = m_consignorPhoneMark = m_consignorAddressMark = mark;
    };
    const auto consigneeMarks = [this](int mark) {
        m_consigneeNameMark = m_consigneeContactMark = m_consigneePhoneMark = m_consigneeAddressMark = mark;
    };
    if (name == "consignor_name") {
        m_consignorNameMark = -1;
        FillConsignorFromChoice();
        // Set to 1 only after the fill. Done earlier, the contact, phone and address would count
        // as typed by the user and stay unfilled.
        consignorMarks(1);
        return true;
    }
    if (name == "consignee_name") {
        if (m_editNew) {
            FillConsigneeFromChoice();
            // The consignee marks end at -1, so picking another consignee may replace the details
            // again. On a stored record the pick is accepted but no field changes.
            consigneeMarks(-1);
        }
        return true;
    }
    const bool phoneOrAddress = name == "consignee_phone" || name == "consignee_address";
    // Contacts are taken from any kind of control, phones and the consignee address only from
    // combos. consignor_address falls through to false.
    if (name != "consignor_contact" && name != "consignee_contact" &&
        !(combo && (name == "consignor_phone" || phoneOrAddress)))
        return false;
    // A phone or address fills only a party whose other fields are still empty.
    if (name == "consignor_phone" && !ConsignorFieldsEmpty(item))
        return true;
    if (phoneOrAddress && !ConsigneeFieldsEmpty(item))
        return true;
    const CRZTable* record = item_windows::GetSelectedRecord(*item);
    // Typed text or an entry without a record fills nothing, yet the item still counts as handled.
    if (record == nullptr)
        return true;
    if (name == "consignor_contact" || name == "consignor_phone") {
        // Only the other combos are emptied, so the picked entry's record stays alive.
        ResetConsignorCombos(item);
        if (name == "consignor_contact")
            m_consignorContactMark = -1;
        FillConsignorFromRecord(*record);
        consignorMarks(1);
        return true;
    }
    if (name == "consignee_contact") {
        // Only the contact is freed here: a phone or address the user typed keeps its mark of 1
        // and its text.
        m_consigneeContactMark = -1;
        FillConsigneeFromRecord(*record);
        RefillConsignorNames(*record, false);
        return true;
    }
    if (name == "consignee_phone")
        m_consigneePhoneMark = -1;
    else
        m_consigneeAddressMark = -1;
    FillConsigneeFromRecord(*record);
    consigneeMarks(-1);
    // A picked address offers consignor names only while the consignor is still blank; a picked
    // phone does so whenever the record names another consignor.
    RefillConsignorNames(*record, name == "consignee_address");
    return true;
}

// Offers the names of the consignor that the consignee's record points to. It needs a positive
// consignor_id; without one the current list stays.
void CMyOrderDlg::RefillConsignorNames(const CRZTable& consignee, bool onlyWithoutConsignor)
{
    const CString consignorId = consignee.GetValue("consignor_id");
    if (!IsPositiveIntString(consignorId.str()))
        return;
    if (onlyWithoutConsignor) {
        if (!ConsignorFieldsEmpty(nullptr))
            return;
    } else {
        const CString consignorName = consignee.GetValue("consignor_name");
        // A record of consignor North refills the list while the form shows South. If the form
        // already shows North, or the record has no consignor name, the list is left alone.
        if (consignorName.IsEmpty() || consignorName == GetItemValue(m_tableName, "consignor_name"))
            return;
    }
    // The consignor's own names are offered; the form's consignor fields stay as they are.
    FillAddressBookCombo("consignor_name", m_orderType, "consignor_name", "consignor_id", consignorId, 0);
}

// Handles three cases: an entry with a record copies its details, an entry without one empties the
// free fields, and a typed name also empties the lists behind them. A form that has no
// consignor_name field takes the details from the customer.
void CMyOrderDlg::FillConsignorFromChoice()
{
    CControlItem* nameItem = FindItemIn(m_tableName, "consignor_name");
    if (nameItem == nullptr) {
        FillConsignorFromCustomer();
        return;
    }
    CMyComboBox* box = item_windows::LiveComboOf(nameItem);
    if (box == nullptr)
        return;
    const bool nothingChosen = box->GetCurSel() < 0;
    const CRZTable* record = ChosenPartyRecord(*this, *box, "consignor_name");
    if (nothingChosen)
        ClearPartyCombo("consignee_name");
    // With nothing chosen the consignor's name counts too.
    if (m_editNew && ConsignorFieldsEmpty(nothingChosen ? nullptr : nameItem))
        m_consignorContactMark = -1;
    // The contact's mark is the gate for the whole fill. A new order whose contact is marked 1
    // keeps its phone, address and terms too, unless the other consignor fields were found empty
    // just above.
    if (!m_editNew || m_consignorContactMark != -1)
        return;
    const PartyFields party = ConsignorFields(*this);
    if (record != nullptr) {
        for (int i = 0; i < 3; ++i) {
            CControlItem* item = FindItemIn(m_tableName, party.others[i]);
            // Past the gate each field still obeys its own mark, so a typed phone survives while
            // the contact is replaced.
            if (item != nullptr && *party.marks[i] == -1)
                item->SetValue(record->GetValue(party.others[i]));
        }
        for (const char* term : {"settlement_type", "delivery_type"}) {
            CControlItem* item = FindItemIn(m_tableName, term);
            // Terms are copied only when the record has them; a blank one would wipe out what the
            // form already holds.
            if (item != nullptr && !record->GetValue(term).IsEmpty())
                item->SetValue(record->GetValue(term));
        }
        return;
    }
    for (int i = 0; i < 3; ++i) {
        CControlItem* item = FindItemIn(m_tableName, party.others[i]);
        // With no record the free fields are emptied, so details of the consignor chosen before do
        // not stay beside a new name.
        if (item == nullptr || *party.marks[i] != -1)
            continue;
        if (nothingChosen)
            ClearPartyCombo(party.others[i]);
        item->SetValue("");
    }
    if (CControlItem* settlement = FindItemIn(m_tableName, "settlement_type"))
        settlement->SetValue("");
}

// Used when the form has no consignor_name field. The customer's record names its fields
// differently, hence the pairs. The marks are not consulted: contact, phone and address are
// overwritten even by empty values, while the terms need a value.
void CMyOrderDlg::FillConsignorFromCustomer()
{
    CControlItem* customer = FindItemIn(m_tableName, "customer_name");
    CMyComboBox* box = item_windows::LiveComboOf(customer);
    const CRZTable* record = box != nullptr ? ChosenPartyRecord(*this, *box, "customer_name") : nullptr;
    if (record == nullptr)
        return;
    const struct {
        const char* item;
        const char* field;
    } fields[] = {
        {"consignor_contact", "contact"}, {"consignor_phone", "phone"}, {"consignor_address", "address"}};
    for (const auto& field : fields) {
        if (CControlItem* item = FindItemIn(m_tableName, field.item))
            item->SetValue(record->GetValue(field.field));
    }
    for (const char* term : {"settlement_type", "delivery_type"}) {
        CControlItem* item = FindItemIn(m_tableName, term);
        if (item != nullptr && !record->GetValue(term).IsEmpty())
            item->SetValue(record->GetValue(term));
    }
}

// Fills the consignee's free fields from the chosen entry, or empties them when there is no
// record. As with the consignor, only a new record with the contact's mark at -1 gets that far.
void CMyOrderDlg::FillConsigneeFromChoice()
{
    CControlItem* nameItem = FindItemIn(m_tableName, "consignee_name");
    CMyComboBox* box = item_windows::LiveComboOf(nameItem);
    if (box == nullptr)
        return;
    CRZTable* record = ChosenPartyRecord(*this, *box, "consignee_name");
    // A form without a contact field shows a nameless consignee by its contact person.
    if (record != nullptr && FindItemIn(m_tableName, "consignee_contact") == nullptr &&
        record->GetValue("consignee_name").IsEmpty()) {
        // Written into the kept record itself, so the test for a nameless record further down
        // passes and the other details are filled too.
        record->SetValue("consignee_name", record->GetValue("consignee_contact"));
        nameItem->ShowValue(record->GetValue("consignee_name"));
    }
    if (m_editNew && ConsigneeFieldsEmpty(nameItem))
        m_consigneeContactMark = -1;
    if (!m_editNew || m_consigneeContactMark != -1)
        return;
    // On a form that does have a contact field, a nameless record changes nothing.
    if (record != nullptr && record->GetValue("consignee_name").IsEmpty())
        return;
    const PartyFields party = ConsigneeFields(*this);
    for (int i = 0; i < 3; ++i) {
        CControlItem* item = FindItemIn(m_tableName, party.others[i]);
        if (item != nullptr && *party.marks[i] == -1)
            item->ShowValue(record != nullptr ? record->GetValue(party.others[i]) : CString());
    }
}

void CMyOrderDlg::FillConsignorFromRecord(const CRZTable& record)
{
    FillPartyFromRecord(*this, ConsignorFields(*this), record);
}

void CMyOrderDlg::FillConsigneeFromRecord(const CRZTable& record)
{
    FillPartyFromRecord(*this, ConsigneeFields(*this), record);
}

// Empties the lists that belonged to another consignor. For a name that is all three detail
// combos; for a contact or phone it is the ones other than the picked item.
void CMyOrderDlg::ResetConsignorCombos(CControlItem* item)
{
    if (item == nullptr)
        return;
    const PartyFields party = ConsignorFields(*this);
    if (item->name == "consignor_name") {
        for (const char* name : party.others)
            ClearPartyCombo(name);
        return;
    }
    if (item->name != "consignor_contact" && item->name != "consignor_phone")
        return;
    const CRZTable* record = item_windows::GetSelectedRecord(*item);
    // When the picked record has the same consignor as the form, the other lists still fit and are
    // kept.
    if (record == nullptr ||
        record->GetValue("consignor_name") == GetItemValue(m_tableName, "consignor_name"))
        return;
    for (const char* name : party.others) {
        // Emptying the picked combo as well would drop the selection whose record the caller goes
        // on to read.
        if (item->name != name)
            ClearPartyCombo(name);
    }
}

void CMyOrderDlg::ClearConsigneeCombos()
{
    for (const char* name : {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"})
        ClearComboItem(name);
}

void CMyOrderDlg::ClearPartyCombo(const char* name)
{
    CControlItem* item = FindItemIn(m_tableName, name);
    CMyComboBox* box = item_windows::LiveComboOf(item);
    if (box == nullptr)
        return;
    // Read before the clearing, which drops the selection; afterwards there would be no telling
    // whether a choice was lost.
    const bool hadChoice = box->GetCurSel() >= 0;
    item_windows::ClearCombo(*item);
    // The dropped choice changes the combo's value as the base sees it; the party reactions
    // would find no record in it, so only the base's mark follows.
    if (hadChoice)
        CMyDialog::OnItemChanged(static_cast<int>(NOTIFY_ITEM_CHANGED), item->id);
}
