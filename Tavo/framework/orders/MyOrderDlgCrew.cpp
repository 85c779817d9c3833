// Crew, vehicle and oil-card fields of an entry form filled from the record a picked combo
// entry carries. The session's dispatch type says whether a driver or a vehicle pick leads.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <initializer_list>

namespace
{

// The first non-empty of the record's fields; empty without a record.
CString FirstOf(const CRZTable* record, std::initializer_list<const char*> fields)
{
    if (record == nullptr)
        return {};
    // The order of the names is their priority, so callers put the most specific field first; a
    // field that is present but empty is passed over like a missing match.
    for (const char* field : fields) {
        CString value = record->GetValue(field);
        if (!value.IsEmpty())
            return value;
    }
    return {};
}

// The record is the item data of the chosen entry, handed out as a plain pointer and not copied.
// Null means no chosen entry, a window that is not a CMyComboBox, or an entry without data. The
// combo itself must not be null; callers check that first.
CRZTable* SelectedRecord(const CControlItem* combo)
{
    auto* box = dynamic_cast<CMyComboBox*>(combo->window);
    const int index = box != nullptr ? box->GetCurSel() : -1;
    return index >= 0 ? static_cast<CRZTable*>(box->GetItemData(index)) : nullptr;
}

// One form item and the record fields that may fill it, tried from left to right by FirstOf. An
// initializer_list does not own its array, so rules must stay namespace-scope constants like those
// below; one assigned from a temporary list would be left pointing at a dead array.
struct FieldRule {
    const char* item;
    std::initializer_list<const char*> sources;
};

// The prefixed names come first because the same record may describe several people when a driver
// or vehicle pick leads. Phone and mobile stand in for each other: a record with just
// co_pilot_mobile filled puts that number in both items.
const FieldRule kCoPilotFields[] = {
    {"co_pilot_idnumber", {"co_pilot_idnumber", "idnumber"}},
    {"co_pilot_phone", {"co_pilot_phone", "co_pilot_mobile", "phone", "mobile"}},
    {"co_pilot_mobile", {"co_pilot_mobile", "co_pilot_phone", "phone", "mobile"}},
    {"co_pilot_address", {"co_pilot_address", "address"}},
};

const FieldRule kSupercargoFields[] = {
    {"suppercargo_idnumber", {"suppercargo_idnumber", "idnumber"}},
    {"suppercargo_phone", {"suppercargo_phone", "phone", "mobile"}},
};

// These are the fields that the keepFilled flag of FillDriver protects.
const FieldRule kDriverKeptFields[] = {
    {"driver_idnumber", {"driver_idnumber", "idnumber"}},
    {"driver_phone", {"driver_phone", "driver_mobile", "phone", "mobile"}},
    {"driver_mobile", {"driver_mobile", "driver_phone", "phone", "mobile"}},
    {"driver_address", {"driver_address", "address"}},
};

// The record's dr_ account goes into the form's bk_ items here; FillDriver also copies it to the
// dr_ items, under a different rule for empty values.
const FieldRule kDriverBankFields[] = {
    {"bk_name", {"dr_bank"}}, {"bk_number", {"dr_bk_number"}}, {"bk_account", {"dr_bk_account"}}};

} // namespace

namespace
{

// A block follows the leading pick when its lead item is shown and empty, or no combo, or the
// record is new: in a stored record a chosen crew member or vehicle stays.
bool FollowsLead(const CMyOrderDlg& dialog, const char* leadItem)
{
    const CControlItem* lead = dialog.FindLiveItem(dialog.m_tableName, leadItem);
    return lead != nullptr &&
           (lead->GetValue().IsEmpty() || lead->type != ControlKind::Combo || dialog.m_editNew);
}

// Steps 1 and 2 of a pick: the combo's modified mark, then the record of the chosen entry.
CRZTable* TakePick(CControlItem* combo)
{
    const CString live = combo->GetValue();
    // Going back to the stored value clears the mark again, since it follows the comparison and
    // not the act of picking.
    combo->SetModified(live != combo->value ? TRUE : FALSE);
    // Null covers both an emptied combo and typed text that matches no chosen entry; the fills
    // then empty the fields they own.
    return live.IsEmpty() ? nullptr : SelectedRecord(combo);
}

} // namespace

void CMyOrderDlg::OnDriverSelected(CControlItem* combo, BOOL keepFilled)
{
    if (combo == nullptr || combo->type != ControlKind::Combo)
        return;
    const CRZTable* record = TakePick(combo);
    // The fill also runs without a record, so that clearing the driver clears the previous
    // driver's details.
    FillDriver(record, FALSE, keepFilled);
    if (DialogEnvironment().GetOrderFormOptions().dispatchType == "driver") {
        const auto leads = [&](const char* leadItem) { return FollowsLead(*this, leadItem); };
        if (leads("vehicle_number"))
            FillVehicle(record, TRUE);
        if (leads("co_pilot_name"))
            FillCoPilot(record, TRUE);
        if (leads("suppercargo_name"))
            FillSupercargo(record, TRUE);
    }
    if (record == nullptr)
        return;
    // Read after the blocks above, because FillVehicle may already have written the carrier. If it
    // ran with a record holding vehicle_company "B" and carrier_name "A", the carrier is "B" by
    // now and "A" is not used.
    const bool noCarrier = GetItemValue(m_tableName, "carrier_name").IsEmpty();
    if (!record->GetValue("carrier_name").IsEmpty() && noCarrier)
        SetItemValue(m_tableName, "carrier_name", record->GetValue("carrier_name"));
    else if (!record->GetValue("vehicle_company").IsEmpty() && noCarrier)
        SetItemValue(m_tableName, "carrier_name", record->GetValue("vehicle_company"));
    if (!record->GetValue("company_phone").IsEmpty() && GetItemValue(m_tableName, "carrier_phone").IsEmpty())
        SetItemValue(m_tableName, "carrier_phone", record->GetValue("company_phone"));
}

void CMyOrderDlg::OnCoPilotSelected(CControlItem* combo)
{
    if (combo == nullptr || combo->type != ControlKind::Combo)
        return;
    // The name is not written back: for typed text without an entry the record is null, and
    // writing it would erase what the user typed.
    FillCoPilot(TakePick(combo), FALSE);
}

void CMyOrderDlg::OnVehicleSelected(CControlItem* combo)
{
    if (combo == nullptr || combo->type != ControlKind::Combo)
        return;
    const CRZTable* record = TakePick(combo);
    FillVehicle(record, FALSE);
    if (DialogEnvironment().GetOrderFormOptions().dispatchType == "vehicle") {
        const auto leads = [&](const char* leadItem) { return FollowsLead(*this, leadItem); };
        // keepFilled is off, so the previous driver's number and phones do not stay beside the new
        // name.
        if (leads("driver_name"))
            FillDriver(record, TRUE, FALSE);
        if (leads("co_pilot_name"))
            FillCoPilot(record, TRUE);
        if (leads("suppercargo_name"))
            FillSupercargo(record, TRUE);
    }
    // A driver pick fills the carrier when it is empty, but a vehicle pick replaces one that is
    // already there. Without a record the carrier stays.
    if (record != nullptr)
        SetItemValue(m_tableName, "carrier_name", record->GetValue("vehicle_company"));
}

void CMyOrderDlg::OnVehicleTypeSelected(CControlItem* combo)
{
    auto* box = combo != nullptr && combo->type == ControlKind::Combo
                    ? dynamic_cast<CMyComboBox*>(combo->window)
                    : nullptr;
    if (box == nullptr || m_tableName.IsEmpty())
        return;
    const bool selected = box->GetCurSel() >= 0;
    const CRZTable* record = selected ? SelectedRecord(combo) : nullptr;
    // A chosen entry without a record leaves the limits and the marks untouched, whereas no
    // selection at all goes on and empties both limits.
    if (selected && record == nullptr)
        return;
    for (const char* field : {"max_volume", "max_weight"}) {
        if (CControlItem* item = FindItemIn(m_tableName, field)) {
            item->SetValue(record != nullptr ? record->GetValue(field) : CString());
            item->SetModified(TRUE);
        }
    }
    combo->SetModified(TRUE);
}

void CMyOrderDlg::FillOilCardInfo(const CRZTable* record)
{
    // The item oil_card shows the record's balance, so the item and field names must not be
    // assumed to match.
    const struct {
        const char* item;
        const char* field;
    } fields[] = {{"oil_company", "company"}, {"oil_card", "balance"}};
    for (const auto& field : fields) {
        if (CControlItem* item = FindItemIn(m_tableName, field.item))
            item->SetValue(record != nullptr ? record->GetValue(field.field) : CString());
    }
}

// The groups differ in what they overwrite. The contact fields obey keepFilled; the licence and
// dr_ fields are replaced regardless, and emptied without a record; the bk_ and vehicle fields are
// touched just when there is a record.
void CMyOrderDlg::FillDriver(const CRZTable* record, BOOL withName, BOOL keepFilled)
{
    const auto live = [&](const char* name) { return FindLiveItem(m_tableName, name); };
    if (withName) {
        if (CControlItem* item = live("driver_name"))
            item->SetValue(FirstOf(record, {"driver_name", "name"}));
    }
    for (const FieldRule& rule : kDriverKeptFields) {
        CControlItem* item = live(rule.item);
        if (item != nullptr && (!keepFilled || item->GetValue().IsEmpty()))
            item->SetValue(FirstOf(record, rule.sources));
    }
    for (const char* name : {"driving_license", "dr_bank", "dr_bk_number", "dr_bk_account"}) {
        if (CControlItem* item = live(name))
            item->SetValue(FirstOf(record, {name}));
    }
    if (record == nullptr)
        return;
    // A stored record keeps what the driver's record leaves empty; a new one takes it as it is.
    const auto newOrValue = [&](CControlItem* item, const CString& value) {
        if (item != nullptr && (!value.IsEmpty() || m_editNew))
            item->SetValue(value);
    };
    // With an empty dr_bank and dr_bk_number "123", a stored record keeps its bk_name and takes
    // "123", while a new one has bk_name emptied.
    for (const FieldRule& rule : kDriverBankFields)
        newOrValue(live(rule.item), FirstOf(record, rule.sources));
    for (const char* name : {"vehicle_number", "trailer_number", "vehicle_type"}) {
        CControlItem* item = live(name);
        // The trailer follows the driver even when filled, the other two fill gaps. A form with
        // vehicle "V1" and trailer "T1" given "V2" and "T2" ends with "V1" and "T2", unless a
        // FillVehicle with the number follows.
        if (item != nullptr && (CString(name) == "trailer_number" || item->GetValue().IsEmpty()))
            newOrValue(item, record->GetValue(name));
    }
}

void CMyOrderDlg::FillCoPilot(const CRZTable* record, BOOL withName)
{
    if (withName) {
        if (CControlItem* item = FindItemIn(m_tableName, "co_pilot_name"))
            item->SetValue(FirstOf(record, {"co_pilot_name", "name"}));
    }
    for (const FieldRule& rule : kCoPilotFields) {
        if (CControlItem* item = FindItemIn(m_tableName, rule.item))
            item->SetValue(FirstOf(record, rule.sources));
    }
}

void CMyOrderDlg::FillSupercargo(const CRZTable* record, BOOL withName)
{
    if (withName) {
        if (CControlItem* item = FindItemIn(m_tableName, "suppercargo_name"))
            item->SetValue(FirstOf(record, {"suppercargo_name", "name"}));
    }
    for (const FieldRule& rule : kSupercargoFields) {
        if (CControlItem* item = FindItemIn(m_tableName, rule.item))
            item->SetValue(FirstOf(record, rule.sources));
    }
}

// Unlike FillDriver, this has no keep rule: each listed field is overwritten, with empty text when
// the record is null or lacks a value. Items the form does not have are skipped.
void CMyOrderDlg::FillVehicle(const CRZTable* record, BOOL withNumber)
{
    const auto write = [&](const char* name, const CString& value) {
        if (CControlItem* item = FindItemIn(m_tableName, name))
            item->SetValue(value);
    };
    if (withNumber)
        write("vehicle_number", FirstOf(record, {"vehicle_number"}));
    for (const char* name : {"rear_number", "vehicle_type", "vehicle_company", "max_weight", "max_volume",
                             "auto_number", "frame_number", "vehicle_license", "veh_color"})
        write(name, FirstOf(record, {name}));
    // The test is for the field's presence, not its content: a record with an empty
    // vehicle_company empties the carrier, one without the field leaves it alone, and so does a
    // null record.
    if (record != nullptr && record->Has("vehicle_company"))
        write("carrier_name", record->GetValue("vehicle_company"));
    if (record != nullptr && record->Has("company_phone"))
        write("carrier_phone", record->GetValue("company_phone"));
}
