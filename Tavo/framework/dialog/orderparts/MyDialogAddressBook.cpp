// The address-book memory of order forms: a combo's clear icon forgets the value it shows, in
// the local address book of the department and in the service's history, and the form's combos
// are brought in line; plus the small set-ups of the same combos and their pinyin forms.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Forgets one remembered value of a station, party or warehouse combo. OnForgetHistoryKey finds
// the combo, ForgetHistoryValue picks the path by its name, and that path asks the user before it
// deletes anything. Station and party values leave the service's history when online, the tables
// of theLogisticsDB and the combos on the form. Each combo entry may carry a CRZTable pointer as
// item data, owned by the combo's table container or, without one, by the combo, so entries are
// taken out through RemoveComboEntry or RefillComboItem. The last methods prepare the same combos
// and add pinyin to a record.
struct StationTable {
    const char* combo;
    const char* table;
};
// The table names are joined into the SQL text and not bound, so they must come from a fixed list
// like this one. Each table is expected to have the columns department_id and name, which
// ForgetStation filters by.
constexpr StationTable kStationTables[] = {
    {"origin_station", "RZ_ORIGIN_STATION"},
    {"via_station", "RZ_VIA_STATION"},
    {"dest_station", "RZ_DEST_STATION"},
};

// The words the question names a party field by.
struct FieldCaption {
    const char* field;
    const char* caption;
};
// An entry here does more than name a field: it sends the combo to ForgetPartyValue and makes
// OpenAddressCombosUpward include it. Each field has to start with its party and an underscore,
// since the party is cut from the name.
constexpr FieldCaption kPartyCaptions[] = {
    {"consignor_name", "发货单位"},  {"consignor_contact", "发货联系人"},
    {"consignor_phone", "发货电话"}, {"consignor_address", "发货地址"},
    {"consignee_name", "收货单位"},  {"consignee_contact", "收货联系人"},
    {"consignee_phone", "收货电话"}, {"consignee_address", "收货地址"},
};

// The combos whose delete mark SetupAddressBookCombos hides. via_station and origin_warehouse are
// not among them, so their marks are left alone.
constexpr const char* kAddressBookCombos[] = {
    "origin_station",    "dest_station",   "consignor_name",    "consignor_contact", "consignor_phone",
    "consignor_address", "consignee_name", "consignee_contact", "consignee_phone",   "consignee_address",
};

bool IsAddressBookCombo(const CString& name)
{
    for (const char* combo : kAddressBookCombos) {
        if (name == combo)
            return true;
    }
    return false;
}

// Null means the combo is no station. ForgetHistoryValue uses that as its test, and ForgetStation
// relies on the test having passed when it joins the result into SQL.
const char* StationTableOf(const CString& combo)
{
    for (const StationTable& station : kStationTables) {
        if (combo == station.combo)
            return station.table;
    }
    return nullptr;
}

const char* PartyCaptionOf(const CString& field)
{
    for (const FieldCaption& entry : kPartyCaptions) {
        if (field == entry.field)
            return entry.caption;
    }
    return nullptr;
}

// "您确认要删除【caption】为【value】的记忆吗?", joined piece by piece: the value is data and
// never a format.
CString ForgetQuestion(const CString& caption, const CString& value, const char* ending)
{
    CString question("您确认要删除【");
    question += caption;
    question += "】为【";
    question += value;
    question += ending;
    return question;
}

// Gives null unless the item is a combo with a created window of class CMyComboBox; the callers
// take null as nothing to do.
CMyComboBox* ComboBoxOf(const CControlItem* item)
{
    if (!item || item->type != ControlKind::Combo || !item->window || !item->window->GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMyComboBox*>(item->window);
}

// GetCurSel returns -1 when nothing is selected, which becomes null here. The cast holds only as
// long as the entries' item data is a CRZTable or null.
CRZTable* EntryRecord(const CMyComboBox* box, int index)
{
    return box && index >= 0 ? static_cast<CRZTable*>(box->GetItemData(index)) : nullptr;
}

// A party's table: "RZ_SHIPPING_ORDER_CONSIGNOR_" + part.
std::string PartyTable(const std::string& party, const char* part)
{
    // "consignee" with "NAME" becomes "RZ_SHIPPING_ORDER_CONSIGNEE_NAME". Only the letters a to z
    // are raised, so the result does not depend on the locale.
    std::string table = "RZ_SHIPPING_ORDER_" + party + "_" + part;
    for (char& c : table)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return table;
}

// delete from table where <key>=id [and <column>=value]; both bound.
bool DeleteRows(const std::string& table, const std::string& key, const std::string& id,
                const std::string& column = {}, const std::string& value = {})
{
    // Only id and value are bound; table, key and column become part of the statement and must be
    // fixed words. Without a column every row of that id goes, which is how a forgotten party
    // loses its contacts, phones and addresses.
    CSqlText sql("delete from " + table + " where " + key + "=");
    sql.BindNumber(id);
    if (!column.empty())
        sql.Add(" and " + column + "=").BindText(value);
    return theLogisticsDB.Execute(sql);
}

// update table set column='' where <key>=id and column=value; both bound.
bool BlankValue(const std::string& table, const std::string& key, const std::string& id,
                const std::string& column, const std::string& value)
{
    // The row stays and loses one column, and only where that column still holds the forgotten
    // value; a row with another value is not touched.
    CSqlText sql("update " + table + " set " + column + "='' where " + key + "=");
    sql.BindNumber(id).Add(" and " + column + "=").BindText(value);
    return theLogisticsDB.Execute(sql);
}

} // namespace

// Reached with a control id. Blank shown text ends it here, while ForgetHistoryValue makes its own
// test on the item's value.
void CMyDialog::OnForgetHistoryKey(int /*code*/, int id)
{
    if (id == 0)
        return;
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    CString shown = item->GetText();
    shown.Trim();
    if (!shown.IsEmpty())
        ForgetHistoryValue(item);
}

// The value decides what is deleted, the shown text only appears in the question. A combo that is
// no station, no party field and not origin_warehouse falls through with nothing done.
void CMyDialog::ForgetHistoryValue(CControlItem* combo)
{
    if (!combo)
        return;
    const CString value = combo->GetValue();
    if (value.IsEmpty())
        return;
    if (StationTableOf(combo->name)) {
        ForgetStation(combo, value);
        return;
    }
    if (PartyCaptionOf(combo->name)) {
        ForgetPartyValue(combo, value);
        return;
    }
    if (combo->name == "origin_warehouse") {
        if (AskYesNo(ForgetQuestion("提货仓库", ShownText(combo), "】的记录吗?")) != 1)
            return;
        CAPPParamItem request;
        // A warehouse travels as order_type "order" with its value under "name"; stations and
        // parties use "shipping" and put the value under the field's own name.
        CAPPParamItem* item = request.AddArray("items")->AddObject("item");
        item->AddChild("order_type", "order");
        item->AddChild("type", combo->name.str());
        item->AddChild("name", value.str());
        item->AddChild("department_id", m_record.GetValue("department_id").str());
        // The warehouse memory lives only on the service: it is asked also when offline.
        (void)PostDelete(m_apiPaths[kPathHistoryDelete], "delete_history", &request);
    }
}

CString CMyDialog::ShownText(const CControlItem* combo)
{
    CString shown = combo->GetText();
    shown.Trim();
    return shown;
}

void CMyDialog::ForgetStation(CControlItem* combo, const CString& value)
{
    if (AskYesNo(ForgetQuestion(combo->displayname, ShownText(combo), "】的记忆吗?")) != 1)
        return;
    const CString department = m_record.GetValue("department_id");
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("order_type", "shipping");
    item->AddChild("type", combo->name.str());
    item->AddChild(combo->name.str(), value.str());
    item->AddChild("department_id", department.str());
    if (!SessionIsOffline())
        (void)PostDelete(m_apiPaths[kPathHistoryDelete], "delete_history", &request);
    // A value that was typed and not picked has no selected entry, so the list stays as it is, but
    // the stored row is still deleted below.
    if (CMyComboBox* box = ComboBoxOf(combo); box && box->GetCurSel() >= 0)
        RemoveComboEntry(combo, box->GetCurSel());
    // Department and name together select the row, so the same station remembered for another
    // department stays.
    CSqlText sql(std::string("delete from ") + StationTableOf(combo->name) + " where department_id=");
    sql.BindNumber(department.str()).Add(" and name=").BindText(value);
    if (!theLogisticsDB.Execute(sql))
        theLog.Write(kLogError, "%s,%d\n forgetting a station failed.", "Tavo", __LINE__);
}

// The selected entry of the party's name combo tells whose value is forgotten; without one the
// method ends before the question. A party with a positive id is cleared locally and on the
// service, one known only by name on the service alone.
void CMyDialog::ForgetPartyValue(CControlItem* combo, const CString& value)
{
    // ForgetHistoryValue lets only the fields of kPartyCaptions in. Each has its first underscore
    // at index 9, so "consignee_phone" gives "consignee".
    const std::string field = combo->name.str();
    const std::string party = field.substr(0, field.find('_')); // "consignor" or "consignee"
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("order_type", "shipping");
    item->AddChild("type", field);
    CControlItem* consignorCombo = FindItemIn(m_tableName, "consignor_name");
    const CRZTable* consignor = consignorCombo ? item_windows::GetSelectedRecord(*consignorCombo) : nullptr;
    // The selected consignor goes into the request for a consignee's value too: by id when that is
    // positive, else by name, and not at all when both are missing.
    if (consignor) {
        const CString consignorId = consignor->GetValue("id");
        if (IsPositiveIntString(consignorId.str()))
            item->AddChild("consignor_id", consignorId.str());
        else if (!consignor->GetValue("consignor_name").IsEmpty())
            item->AddChild("consignor_name", consignor->GetValue("consignor_name").str());
    }

    CControlItem* nameCombo = FindItemIn(m_tableName, CString(party + "_name"));
    CMyComboBox* nameBox = ComboBoxOf(nameCombo);
    CRZTable* partyRecord = nameBox ? EntryRecord(nameBox, nameBox->GetCurSel()) : nullptr;
    if (!partyRecord)
        return;
    // On a form with a consignor combo, a consignee's value can be forgotten only while a
    // consignor is selected. A form without that combo goes on.
    if (party == "consignee" && consignorCombo && !consignor)
        return;
    // The question comes before the first deletion, so a refusal leaves service, tables and combos
    // unchanged.
    if (AskYesNo(ForgetQuestion(PartyCaptionOf(combo->name), ShownText(combo), "】的记忆吗?")) != 1)
        return;
    item->AddChild(field, value.str());
    const std::string partyId = partyRecord->GetValue("id").str();
    // For consignee_phone of id "7" the request gets consignee_id=7 and the local rows of 7 are
    // cleared. Without a positive id it gets consignee_name and the local tables are not touched.
    if (IsPositiveIntString(partyId)) {
        item->AddChild(party + "_id", partyId);
        ForgetPartyValueLocally(party, field, partyId, value.str());
    } else {
        const std::string partyName = partyRecord->GetValue(CString(party + "_name")).str();
        // With neither id nor name the party cannot be identified, so the service is not asked and
        // the combos stay.
        if (partyName.empty())
            return;
        item->AddChild(party + "_name", partyName);
    }
    item->AddChild("department_id", m_record.GetValue("department_id").str());
    if (!SessionIsOffline())
        (void)PostDelete(m_apiPaths[kPathHistoryDelete], "delete_history", &request);
    // Has to come after the local deletion, which still reads the selected contact entry that this
    // call removes.
    AlignPartyCombos(combo, party, field, value);
}

void CMyDialog::ForgetPartyValueLocally(const std::string& party, const std::string& field,
                                        const std::string& id, const std::string& value)
{
    const std::string names = PartyTable(party, "NAME");
    const std::string contacts = PartyTable(party, "CONTACT");
    const std::string phones = PartyTable(party, "PHONE");
    const std::string addresses = PartyTable(party, "ADDRESS");
    // The name table knows a party by "id", the other three refer to it by this key, such as
    // "consignee_id"; hence the different key arguments below.
    const std::string key = party + "_id";
    const std::string contactColumn = party + "_contact";
    const std::string phoneColumn = party + "_phone";
    const std::string addressColumn = party + "_address";

    // All statements belong to one transaction, so the tables change together or not at all. If it
    // does not open, ok is false from the start, each statement is skipped by its && and the
    // failure is logged.
    CStoreTransaction unit(theLogisticsDB);
    bool ok = unit.IsOpen();
    if (field == party + "_name") {
        ok = ok && DeleteRows(names, "id", id, field, value);
        for (const std::string* table : {&contacts, &phones, &addresses})
            ok = ok && DeleteRows(*table, key, id);
    } else if (field == contactColumn) {
        ok = ok && DeleteRows(contacts, key, id, contactColumn, value);
        // The phone and address that came with the chosen contact go with it.
        const CMyComboBox* contactBox = ComboBoxOf(FindItemIn(m_tableName, CString(contactColumn)));
        if (const CRZTable* entry = contactBox ? EntryRecord(contactBox, contactBox->GetCurSel()) : nullptr) {
            const std::string phone = entry->GetValue(CString(phoneColumn)).str();
            const std::string address = entry->GetValue(CString(addressColumn)).str();
            // An empty phone must not reach DeleteRows, as it would match the party's rows whose
            // phone is blank.
            if (!phone.empty())
                ok = ok && DeleteRows(phones, key, id, phoneColumn, phone);
            if (!address.empty())
                ok = ok && DeleteRows(addresses, key, id, addressColumn, address);
        }
        ok = ok && BlankValue(names, "id", id, contactColumn, value);
    } else {
        // Phone and address remain here. Forgetting phone "555" of consignee 7 deletes its phone
        // rows with that number and blanks the number in the name and contact rows of 7; other
        // numbers stay.
        const bool phone = field == phoneColumn;
        ok = ok && DeleteRows(phone ? phones : addresses, key, id, field, value);
        ok = ok && BlankValue(names, "id", id, field, value);
        ok = ok && BlankValue(contacts, key, id, field, value);
    }
    if (ok) {
        // A commit that fails turns ok false again, so it is logged like a failed statement.
        ok = unit.Commit();
    } else {
        unit.Rollback();
    }
    if (!ok)
        theLog.Write(kLogError, "%s,%d\n forgetting %s failed; the address book is unchanged.", "Tavo",
                     __LINE__, field.c_str());
}

// Brings the form's combos in line with the deletion; how far a change reaches depends on the
// field. Forgetting a consignor's address touches only its own combo, while a consignee's name
// also empties the three combos that depend on it.
void CMyDialog::AlignPartyCombos(CControlItem* combo, const std::string& party, const std::string& field,
                                 const CString& value)
{
    CMyComboBox* box = ComboBoxOf(combo);
    // Read once before anything changes, because removing or refilling entries alters the
    // selection.
    const int selected = box ? box->GetCurSel() : -1;
    auto removeSelected = [&] {
        if (selected >= 0)
            RemoveComboEntry(combo, selected);
    };
    auto clearForgotten = [&] {
        if (party == "consignor")
            ClearForgottenConsignorValue(CString(field), value);
        else
            ClearForgottenConsigneeValue(CString(field), value);
    };
    if (field == "consignor_name" || field == "consignor_contact") {
        removeSelected();
        clearForgotten();
    } else if (field == "consignor_phone") {
        if (selected >= 0) {
            for (const char* name : {"consignor_contact", "consignor_phone", "consignor_address"})
                RefillComboItem(name);
            // The refill may have emptied the list; remove the entry only when it is still there.
            if (box->GetCurSel() == selected)
                RemoveComboEntry(combo, selected);
        }
    } else if (field == "consignor_address") {
        removeSelected();
    } else if (field == "consignee_name") {
        // Contacts, phones and addresses listed for the forgotten consignee have no owner left, so
        // their lists are emptied as well.
        if (selected >= 0) {
            RemoveComboEntry(combo, selected);
            for (const char* name : {"consignee_contact", "consignee_phone", "consignee_address"})
                RefillComboItem(name);
        }
    } else {
        if (field == "consignee_address") {
            CMyComboBox* nameBox = ComboBoxOf(FindItemIn(m_tableName, "consignee_name"));
            if (CRZTable* entry = nameBox ? EntryRecord(nameBox, nameBox->GetCurSel()) : nullptr;
                entry && entry->GetValue("consignee_address") == value)
                entry->RemoveValue("consignee_address");
        }
        removeSelected();
        clearForgotten();
    }
}

// Takes out one entry together with its record. An index outside the list is ignored, and callers
// need not know who owns the record.
void CMyDialog::RemoveComboEntry(CControlItem* combo, int index)
{
    CMyComboBox* box = ComboBoxOf(combo);
    if (!box || index < 0 || index >= box->GetCount())
        return;
    CRZTable* record = EntryRecord(box, index);
    // The pointer is cleared before the entry goes and the record is released last, so the box
    // never refers to a freed record.
    box->SetItemData(index, nullptr);
    box->DeleteItem(index);
    if (!record)
        return;
    // A record in a container must be removed through it; only a record without one is deleted
    // here, otherwise the container would keep a pointer to freed memory.
    if (CRZTableContainer* container = FindTableContainer(combo->name))
        container->RemoveTable(record);
    else
        delete record;
}

// Loads no rows: afterwards the combo's list, stored value and window text are empty.
void CMyDialog::RefillComboItem(const char* name)
{
    CControlItem* combo = FindItemIn(m_tableName, name);
    CMyComboBox* box = ComboBoxOf(combo);
    if (!box)
        return;
    // The entries' records belong to the combo's container when it has one, else to the combo.
    CRZTableContainer* container = FindTableContainer(combo->name);
    for (int index = 0; index < box->GetCount(); ++index) {
        CRZTable* record = EntryRecord(box, index);
        box->SetItemData(index, nullptr);
        if (!container)
            delete record;
    }
    // Comes after the loop, when no entry points to a record of the container any more.
    if (container)
        container->Clear();
    box->ResetContent();
    combo->value.Empty();
    box->SetWindowText("");
}

void CMyDialog::ClearForgottenConsignorValue(const CString& field, const CString& value)
{
    ClearForgottenPartyValue("consignor", field, value);
}

void CMyDialog::ClearForgottenConsigneeValue(const CString& field, const CString& value)
{
    ClearForgottenPartyValue("consignee", field, value);
}

// Name and contact entries stay and only the selected one loses the field; phone and address
// entries holding the value are removed. For consignee_phone "555" every matching phone entry
// goes, but only the first matching address entry.
void CMyDialog::ClearForgottenPartyValue(const std::string& party, const CString& field, const CString& value)
{
    for (const char* part : {"_name", "_contact"}) {
        CMyComboBox* box = ComboBoxOf(FindItemIn(m_tableName, CString(party + part)));
        if (CRZTable* entry = box ? EntryRecord(box, box->GetCurSel()) : nullptr;
            entry && entry->Has(field) && entry->GetValue(field) == value)
            entry->RemoveValue(field);
    }
    auto removeMatching = [&](const char* part, bool all) {
        CControlItem* combo = FindItemIn(m_tableName, CString(party + part));
        CMyComboBox* box = ComboBoxOf(combo);
        // After a removal the next entry slides into the same index, so index moves on only when
        // nothing was removed. With matches at 2 and 3, removing 2 brings the old 3 to 2, where it
        // is checked next. The count is read anew each round for the same reason.
        for (int index = 0; box && index < box->GetCount();) {
            const CRZTable* entry = EntryRecord(box, index);
            if (entry && entry->Has(field) && entry->GetValue(field) == value) {
                RemoveComboEntry(combo, index);
                if (!all)
                    return;
                continue;
            }
            ++index;
        }
    };
    removeMatching("_phone", true);
    removeMatching("_address", false);
}

// Does nothing without a form item. Only combos that carry kFmtDeleteMark are handed to
// HideDeleteMark.
void CMyDialog::SetupAddressBookCombos()
{
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    if (!form)
        return;
    for (CControlItem* child : form->GetChildren()) {
        if (child->type != ControlKind::Combo || !IsAddressBookCombo(child->name))
            continue;
        if (child->fmt & kFmtDeleteMark)
            item_windows::HideDeleteMark(*child);
    }
}

// Covers the eight party combos, not the stations. A combo without a window is skipped, so the
// windows must exist before this is called.
void CMyDialog::OpenAddressCombosUpward()
{
    for (const FieldCaption& party : kPartyCaptions) {
        if (CMyComboBox* box = ComboBoxOf(FindItemIn(m_tableName, party.field)))
            box->m_openUpward = TRUE;
    }
}

// Names and contacts get pinyin forms, phones and addresses do not. A field missing from the
// record is passed over, so AddPinyinFields is called only for fields that are there.
void CMyDialog::AddAddressPinyin(CAPPParamItem* record)
{
    if (!record)
        return;
    for (const char* field : {"consignor_name", "consignor_contact", "consignee_name", "consignee_contact"}) {
        if (record->FindChild(field))
            AddPinyinFields(record, field);
    }
}
