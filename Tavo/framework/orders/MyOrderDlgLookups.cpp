// Delayed lookups of an entry form: an edit only marks a type-ahead or history lookup as due;
// the next tick of timer 10 sends one of each, built from the fields as they are then. The
// same edit hook keeps the contact marks and the payment split and taxes in step.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Row limit sent with each type-ahead query: a longer match is cut at 50 rows.
constexpr int kLookupTypeAheadRows = 50;
// Quiet, and the drop list opens when the reply fills the combo.
constexpr int kLookupTypeAheadFlags = 3;
constexpr const char* kHistoryPath = "/api/queryHistory";

bool IsReadOnly(const CControlItem* item)
{
    return (item->fmt & kFmtReadOnly) != 0;
}

// Gives the state a contact mark takes after an edit: 1 once the field holds text, -1 once it is
// emptied. Only -1 lets a picked record fill the field, so clearing a field hands it back to
// automatic filling.
int Mark(const CControlItem* item)
{
    return item->GetValue().IsEmpty() ? -1 : 1;
}

// Leaves the parameter out altogether when the value is empty, so a blank form field means no
// filter instead of a filter on an empty string.
void AddLookupValueIfSet(CAPPParamItem& params, const char* name, const CString& value)
{
    if (!value.IsEmpty())
        params.AddChild(name, value.str());
}

// The code of the combo's chosen entry, when the combo shows a value and has one chosen.
CString ChosenCode(const CControlItem* combo)
{
    // The cast gives null both for an item without a window and for a window of another class, so
    // one test below covers them all.
    auto* box = combo != nullptr ? dynamic_cast<CMyComboBox*>(combo->window) : nullptr;
    // A selection below 0 means the text was typed and not picked. Such a value has no code, and
    // callers fall back to the name.
    if (box == nullptr || combo->GetValue().IsEmpty() || box->GetCurSel() < 0)
        return {};
    const char* code = box->GetItemCode(box->GetCurSel());
    return code != nullptr ? CString(code) : CString();
}

// An editable combo hands the focus to its inner edit window, so both handles are compared.
// Testing the combo alone would miss a user who is typing in it.
bool HasFocusIn(CMyComboBox& box)
{
    const CWnd* focus = CWnd::GetFocus();
    return focus != nullptr &&
           (focus->GetSafeHwnd() == box.GetSafeHwnd() || focus->GetSafeHwnd() == box.GetEdit().GetSafeHwnd());
}

} // namespace

// Routes an edit in three steps: type-ahead combos, then party fields, then money fields. The
// first step that claims the item keeps the later ones from seeing it. Nothing is sent here; the
// lookups only leave marks that OnTimer picks up. Items that are unknown or have no window are
// dropped before the base handler.
void CMyOrderDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->window == nullptr)
        return;
    const CString& name = item->name;
    // Either flag counts as editing: a new record or a change to a stored one.
    const bool editing = m_editNew || m_editModify;
    if (!editing) {
        // Showing a record fills the form's fields: that is no edit.
        if (m_tableName.IsEmpty() || FindItemIn(m_tableName, name) != item)
            CMyDialog::OnItemModified(code, id);
        // Outside editing the base handler hears only of items that are not the main table's own
        // field of that name. No mark, lookup or fee is touched.
        return;
    }
    if (item->type == ControlKind::Combo &&
        IsOneOf(name, {"carrier_name", "vehicle_number", "driver_name", "vehicle_company", "supplier",
                       "serial", "project_name", "project_type"})) {
        // There is one slot for the pending name. Editing driver_name and then vehicle_number
        // before the tick leaves only vehicle_number to be asked, with the text it holds at the
        // tick.
        m_lookupDue = 1;
        m_pendingLookupItem = name;
        ArmLookupTimer();
    } else if (!OnPartyFieldEdited(item) && item->type == ControlKind::Edit && !OnMoneyFieldEdited(item)) {
        // Reached for edit controls whose money handler returned false, which it does for
        // total_fee and r_total_fee. The freight step and the base handler are skipped for them.
        // Other kinds of control never get to the money handler and go on to the base.
        return;
    }
    // These four inputs come through the money handler first, which returns true for them, so the
    // freight is worked out after the taxes and before the base handler runs.
    if (IsOneOf(name, {"r_price", "r_weight", "r_piece", "r_volume"}))
        CalcReceivableFreight(item);
    CMyDialog::OnItemModified(code, id);
}

// Returns true when the edit belongs to a party field, which keeps OnItemModified from trying it
// as a money field. It updates the field's mark and decides whether a history lookup is worth
// scheduling. The mark changes even when no lookup follows.
bool CMyOrderDlg::OnPartyFieldEdited(CControlItem* item)
{
    const CString& name = item->name;
    // Like the type-ahead, history has a single pending slot: a later party edit replaces the name
    // an earlier one left there.
    const auto schedule = [&] {
        m_infoLookupDue = 1;
        m_pendingInfoItem = name;
        ArmLookupTimer();
    };
    const bool combo = item->type == ControlKind::Combo;
    const bool filled = !item->GetValue().IsEmpty();
    const auto empty = [&](const char* other) { return GetItemText(other).IsEmpty(); };
    // Names outside the list end here. number_of_receipt is claimed with no further work, so its
    // edit skips the money handler and goes straight on to the base.
    if (!IsOneOf(name, {"consignor_name", "consignee_name", "consignee_contact", "consignee_phone",
                        "consignee_address", "consignor_phone", "consignor_contact", "consignor_address",
                        "dest_station", "customer_name"}))
        return name == "number_of_receipt";
    // A read-only party field counts as handled, but its mark stays as it was and no lookup is
    // scheduled.
    if (IsReadOnly(item))
        return true;
    if (name == "consignor_name") {
        schedule();
        m_consignorNameMark = 1;
    } else if (name == "consignee_name") {
        m_consigneeNameMark = Mark(item);
        if (combo)
            schedule();
    } else if (name == "consignee_contact") {
        // The consignee lookups go from the name down to the phone: a contact is searched only
        // while no name is given, a phone only while both name and contact are missing.
        // SendHistoryLookup checks the name again at the tick.
        m_consigneeContactMark = Mark(item);
        if (combo && empty("consignee_name") && filled)
            schedule();
    } else if (name == "consignee_phone") {
        m_consigneePhoneMark = Mark(item);
        if (combo && empty("consignee_name") && empty("consignee_contact") && filled)
            schedule();
    } else if (name == "consignee_address") {
        auto* box = combo ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
        if (box != nullptr && filled) {
            const int entries = box->GetCount();
            // With a name, contact or phone present, the loaded list normally serves. It is asked
            // again when it holds exactly 50 entries, the row limit of the address lookup, or at
            // least 100. With 30 entries and a name set nothing is scheduled; with 30 entries and
            // all three fields empty a lookup is.
            if (entries >= 100 || entries == 50 ||
                (empty("consignee_name") && empty("consignee_contact") && empty("consignee_phone")))
                schedule();
        }
        m_consigneeAddressMark = Mark(item);
    } else if (name == "consignor_phone") {
        if (empty("consignor_name"))
            schedule();
        m_consignorPhoneMark = Mark(item);
    } else if (name == "consignor_contact") {
        m_consignorContactMark = Mark(item);
    } else if (name == "consignor_address") {
        m_consignorAddressMark = filled ? 1 : -1;
        if (filled)
            schedule();
    } else if (name == "dest_station") {
        schedule();
    } else {
        // Only customer_name is left for this branch, since the list at the top lets no other name
        // through.
        ArmCustomerLookup();
    }
    return true;
}

// Keeps the payment split and the taxes in step with the edited amount. The result steers
// OnItemModified: false for the two totals ends the handling there, true lets the edit go on to
// the freight step and the base handler.
bool CMyOrderDlg::OnMoneyFieldEdited(CControlItem* item)
{
    const CString& name = item->name;
    const CString settlement = GetItemValue(m_tableName, "settlement_type");
    if (name == "total_fee") {
        // Without a settlement type there is nothing to split the total by, so the parts stay as
        // they are.
        if (!settlement.IsEmpty())
            OnPaymentChanged(settlement, item, item->GetValue());
        return false;
    }
    if (name == "r_total_fee") {
        // The receivable fields are looked up through the table that owns the edited item, so the
        // type and the total come from the same group as the edit.
        if (CControlItem* group = item->FindOwningTable()) {
            const CControlItem* type = group->FindItemSz("r_settlement_type");
            if (type != nullptr && !type->GetValue().IsEmpty())
                OnRPaymentChanged(group, type->GetValue(), item, item->GetValue());
        }
        return false;
    }
    // A rebate changes the tax of total_fee and nothing else: the block below, with the split and
    // the receivable side, is skipped for it.
    if (name == "rebate")
        CalcTax("total_fee");
    CControlItem* total = FindItemIn(m_tableName, "total_fee");
    if (name != "rebate" && total != nullptr) {
        if (IsOneOf(name, {"prepay", "collect", "receipt_pay", "monthly", "goods_payment", "owed", "oil_card",
                           "collect_card", "card"})) {
            // A payment part was edited, so the edited part goes in as the item while the amount
            // passed is that of the total. For total_fee itself, item and amount belong to the
            // same field.
            if (!settlement.IsEmpty())
                OnPaymentChanged(settlement, item, total->GetValue());
        } else if (total->FindItemSz(name) != nullptr && total->FindItemSz(name)->parent == total) {
            // Runs for a field that is a direct child of total_fee. One found deeper, under
            // another parent, leaves the tax alone.
            CalcTax("total_fee");
        }
        if (IsOneOf(name, {"r_prepay", "r_collect", "r_receipt_pay", "r_monthly", "r_owed", "r_oil_card",
                           "r_collect_card", "r_card"})) {
            CControlItem* group = item->FindOwningTable();
            const CControlItem* type = group != nullptr ? group->FindItemSz("r_settlement_type") : nullptr;
            CControlItem* rTotal = group != nullptr ? group->FindItemSz("r_total_fee") : nullptr;
            // The type and the total must both be present in the group and the type filled, or the
            // receivable split stays unchanged.
            if (type != nullptr && rTotal != nullptr && !type->GetValue().IsEmpty())
                OnRPaymentChanged(group, type->GetValue(), item, rTotal->GetValue());
        } else if (CControlItem* rTotal = FindItemIn(m_tableName, "r_total_fee")) {
            const CControlItem* part = rTotal->FindItemSz(name);
            // The same direct-child test as on the payable side, here deciding whether the
            // receivable tax is recalculated.
            if (part != nullptr && part->parent == rTotal)
                CalcRTax(rTotal);
        }
    }
    if (name == "card")
        UpdateCardRemark();
    return true;
}

// Sends the due history lookup first and the type-ahead second, both from the values the form
// holds now. Other timers go straight to the base. The base also gets this timer's tick when no
// type-ahead is due, even if a history lookup has just gone out.
void CMyOrderDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kLookupTimer) {
        CMyDialog::OnTimer(nIDEvent);
        return;
    }
    if (m_infoLookupDue) {
        if (!m_pendingInfoItem.IsEmpty()) {
            SendHistoryLookup();
            // The key value and text serve one lookup only. Left in place, they would narrow the
            // next consignor_info or consignee_all request to an earlier party.
            m_pendingInfoKeyValue.Empty();
            m_pendingInfoKeyText.Empty();
        }
        // Cleared even when SendHistoryLookup returned without asking, so a lookup whose
        // conditions no longer hold is dropped, not retried on each tick.
        m_infoLookupDue = 0;
    }
    // A mark left with a name outside the TypeAheadDue list stays set, and the tick is passed to
    // the base handler.
    if (!TypeAheadDue()) {
        CMyDialog::OnTimer(nIDEvent);
        return;
    }
    SendTypeAhead();
    m_lookupDue = 0;
}

// The list has to match the branches of SendTypeAhead: a name with a branch there but missing here
// would never be sent by the timer.
bool CMyOrderDlg::TypeAheadDue() const
{
    return m_lookupDue != 0 &&
           IsOneOf(m_pendingLookupItem,
                   {"oil_card_number", "vehicle_number", "driver_name", "carrier_name", "vehicle_company",
                    "supplier", "serial", "project_name", "project_type"});
}

// Adds this form's two kinds of lookup to whatever the base has waiting.
bool CMyOrderDlg::LookupDue() const
{
    return CMyDialog::LookupDue() || m_infoLookupDue != 0 || TypeAheadDue();
}

// Turns the pending name into a service path and its filters, then sends one query. A branch that
// sets no path sends nothing, and the branch for the company's own drivers returns early with a
// different query.
void CMyOrderDlg::SendTypeAhead()
{
    const CControlItem* item = FindItemIn(m_tableName, m_pendingLookupItem);
    if (item == nullptr || item->type != ControlKind::Combo)
        return;
    CString text = item->GetValue();
    // Trimmed before the comparison, so typing a blank after a word does not ask the same question
    // again.
    text.Trim();
    if (text == m_lastLookupText)
        return;
    m_lastLookupText = text;
    const CString& pending = m_pendingLookupItem;
    // The carrier contract paths are meant for this table alone. In other tables project_name and
    // project_type find no path at all.
    const bool contracts = m_tableName == "RZ_3PL_ORDER";
    const auto form = [&](const char* name) { return GetItemValue(m_tableName, name); };
    CAPPParamItem params;
    const char* path = nullptr;
    if (pending == "oil_card_number") {
        // An emptied field still asks; the number filter is simply left out.
        AddLookupValueIfSet(params, "number", text);
        path = "/api/queryOilCard";
    } else if (pending == "vehicle_number") {
        AddLookupValueIfSet(params, "number", text);
        params.AddChild("rz_query_type", "driver");
        path = "/api/queryVehicle";
    } else if (pending == "driver_name") {
        // The company's own drivers are staff, not vehicle drivers.
        if (form("out_type") == "self" || form("vehicle_source") == "own") {
            QueryEmployeesByPosition("driver", "driver_name", false);
            return;
        }
        AddLookupValueIfSet(params, "driver_name", text);
        // Only these two tables narrow the drivers by business type; for the others the filter is
        // absent.
        if (m_tableName == "RZ_TRANSPORT_ORDER")
            params.AddChild("vehicle_business_type", "line");
        else if (m_tableName == "RZ_DRAYAGE_ORDER")
            params.AddChild("vehicle_business_type", "distribution");
        path = "/api/queryVehicleDriver";
    } else if (pending == "carrier_name" || pending == "vehicle_company") {
        if (contracts) {
            AddLookupValueIfSet(params, "supplier", text);
            AddLookupValueIfSet(params, "project_name", form("project_name"));
            AddLookupValueIfSet(params, "project_type", form("project_type"));
            AddLookupValueIfSet(params, "supplier", form("supplier"));
            path = "/api/queryCarrierContractCarrier";
        } else {
            AddLookupValueIfSet(params, "name", text);
            path = m_tableName == "RZ_TMS_DISPATCH" ? "/api/queryRZSupplier" : "/api/queryRZCarrier";
        }
    } else if (pending == "supplier") {
        if (contracts) {
            AddLookupValueIfSet(params, "supplier", text);
            AddLookupValueIfSet(params, "project_name", form("project_name"));
            AddLookupValueIfSet(params, "project_type", form("project_type"));
            path = "/api/queryCarrierContractSupplier";
        } else {
            AddLookupValueIfSet(params, "name", text);
            path = "/api/queryRZSupplier";
        }
    } else if (pending == "serial") {
        AddLookupValueIfSet(params, "serial", text);
        // The fields beside the serial narrow the contracts as well, each only when it is filled.
        // With only project_name set, just serial and project_name are sent.
        for (const char* name : {"project_name", "project_type", "supplier", "carrier_name"})
            AddLookupValueIfSet(params, name, form(name));
        path = contracts ? "/api/queryCarrierContractItem" : "/api/queryCustomerContractItem";
    } else if (pending == "project_name" && contracts) {
        AddLookupValueIfSet(params, "project_name", text);
        path = "/api/queryCarrierContractProjectName";
    } else if (pending == "project_type" && contracts) {
        AddLookupValueIfSet(params, "project_type", text);
        AddLookupValueIfSet(params, "project_name", form("project_name"));
        path = "/api/queryCarrierContractProjectType";
    }
    if (path == nullptr)
        return; // the text is remembered, nothing is asked
    // The department comes from the loaded record, not from a form field, and is set last so that
    // every path carries it.
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendQuery(path, pending, &params, 0, kLookupTypeAheadRows, kLookupTypeAheadFlags);
}

// Picks the request by the pending name. Each branch adds its own filters and ends in finish, in
// FillAddressBookCombo or in SendConsigneeNameLookup, or returns when the form no longer fits the
// question.
void CMyOrderDlg::SendHistoryLookup()
{
    const CString& pending = m_pendingInfoItem;
    const bool online = !SessionIsOffline();
    const auto form = [&](const char* name) { return GetItemValue(m_tableName, name); };
    const auto formItem = [&](const char* name) { return FindItemIn(m_tableName, name); };
    CAPPParamItem params;
    params.AddChild("order_type", m_orderType.str());
    // Completes the shared params and sends them, so a branch must add its filters before calling
    // it.
    const auto finish = [&](const char* type, const char* tag, int rows) {
        params.SetChildValue("department_id", m_record.GetValue("department_id").str());
        params.AddChild("type", type);
        (void)ApiQuery(RequestIdentity(kRequestHistory, 0, kHistoryPath, tag, kLookupTypeAheadFlags), &params,
                       0, rows);
    };
    // The party whose history is asked: its id when the chosen entry has a real one, else its name.
    const char* partyName =
        m_tableName == "RZ_T_ORDER" || m_tableName == "RZ_ORDER" ? "customer_name" : "consignor_name";
    const CString partyText = form(partyName);
    const CString partyCode = ChosenCode(formItem(partyName));
    // A chosen entry with code 17 is asked by id 17. Typed text has no code, so the name is sent
    // instead, if there is one.
    const bool partyId = IsPositiveIntString(partyCode.str());
    const auto addPartyKey = [&](const char* idName) {
        if (partyId)
            params.AddChild(idName, partyCode.str());
        else
            AddLookupValueIfSet(params, "consignor_name", partyText);
    };
    const auto addCity = [&] { AddLookupValueIfSet(params, "city", form("dest_station")); };

    if (pending == "consignor_info") {
        // The stored key wins over the stored text. With both empty the request carries no party
        // filter, only the city if one is filled.
        if (!m_pendingInfoKeyValue.IsEmpty())
            params.AddChild(m_pendingInfoKeyName.str(), m_pendingInfoKeyValue.str());
        else
            AddLookupValueIfSet(params, "consignor_name", m_pendingInfoKeyText);
        addCity();
        finish("consignor_other", m_tableName, 100);
    } else if (pending == "consignee_all") {
        if (!m_pendingInfoKeyValue.IsEmpty())
            params.AddChild("consignor_id", m_pendingInfoKeyValue.str());
        else
            AddLookupValueIfSet(params, "consignor_name", m_pendingInfoKeyText);
        addCity();
        if (m_tableName == "WMS_ORDER")
            AddLookupValueIfSet(params, "customer_id", m_record.GetValue("customer_id"));
        finish("consignee_all", "consignee_all", 50);
    } else if (pending == "consignee_info") {
        // Unlike the two branches above, this one asks nothing when neither key nor text is set.
        if (!m_pendingInfoKeyValue.IsEmpty())
            FillAddressBookCombo(m_tableName, m_orderType, "consignee_other", m_pendingInfoKeyName,
                                 m_pendingInfoKeyValue, kLookupTypeAheadFlags);
        else if (!m_pendingInfoKeyText.IsEmpty())
            FillAddressBookCombo(m_tableName, m_orderType, "consignee_other", "consignee_name",
                                 m_pendingInfoKeyText, kLookupTypeAheadFlags);
    } else if (IsOneOf(pending, {"consignee_contact", "consignee_phone", "consignee_address"})) {
        // The form may have changed between the edit and the tick: once a consignee name is there,
        // the contact, phone or address search is given up.
        if (formItem(pending) == nullptr || !form("consignee_name").IsEmpty() || !online)
            return;
        addPartyKey("consignor_id");
        AddLookupValueIfSet(params, pending, form(pending));
        addCity();
        finish(pending, pending, 50);
    } else if (pending == "consignee_name") {
        SendConsigneeNameLookup(partyCode, partyId, partyText);
    } else if (IsOneOf(pending, {"consignor_contact", "consignor_phone", "consignor_address"})) {
        const CControlItem* consignor = formItem("consignor_name");
        if (formItem(pending) == nullptr || consignor == nullptr || consignor->type != ControlKind::Combo ||
            !online)
            return;
        // Read from the consignor combo itself, because the party resolved above is the customer
        // for RZ_T_ORDER and RZ_ORDER.
        const CString code = ChosenCode(consignor);
        if (IsPositiveIntString(code.str()))
            params.AddChild("consignor_id", code.str());
        else
            AddLookupValueIfSet(params, "consignor_name", consignor->GetValue());
        AddLookupValueIfSet(params, pending, form(pending));
        finish(pending, pending, 50);
    } else if (pending == "dest_station_address") {
        const CControlItem* station = formItem("dest_station_name");
        if (formItem("consignee_address") == nullptr || station == nullptr ||
            station->type != ControlKind::Combo || !online)
            return;
        AddLookupValueIfSet(params, "dest_station_name", station->GetValue());
        AddLookupValueIfSet(params, "consignee_address", form("consignee_address"));
        // The request's type and its tag differ here: the tag is consignee_address, which is why
        // the form must have that field.
        finish("dest_station_address", "consignee_address", 50);
    } else {
        // Takes the remaining names, such as consignor_name and dest_station. A form with no table
        // name is searched without one.
        const CControlItem* item = m_tableName.IsEmpty() ? FindItemIn(nullptr, pending) : formItem(pending);
        if (item == nullptr)
            return;
        const CString value = item->GetValue();
        // A filled field filters by its own name and value. An empty one passes an empty filter
        // name too.
        FillAddressBookCombo(pending, m_orderType, pending, value.IsEmpty() ? "" : pending.str().c_str(),
                             value, kLookupTypeAheadFlags);
    }
}

// Offers consignee names for the party already resolved by the caller. Online it sends a request
// and returns without touching the list; offline it reads the local database and fills the combo
// at once.
void CMyOrderDlg::SendConsigneeNameLookup(const CString& partyCode, bool partyId, const CString& partyText)
{
    CControlItem* combo = FindItemIn(m_tableName, "consignee_name");
    auto* box = combo != nullptr && combo->type == ControlKind::Combo
                    ? dynamic_cast<CMyComboBox*>(combo->window)
                    : nullptr;
    if (box == nullptr)
        return;
    CAPPParamItem params;
    params.AddChild("order_type", m_orderType.str());
    AddLookupValueIfSet(params, "consignee_name", combo->GetValue());
    if (!SessionIsOffline()) {
        // The drop list already holds every consignee the service has.
        if (m_consigneeTotal != 0 && box->GetCount() >= m_consigneeTotal)
            return;
        // For RZ_ORDER the resolved party came from customer_name, so its id goes out as
        // customer_id.
        if (partyId)
            params.AddChild(m_tableName == "RZ_ORDER" ? "customer_id" : "consignor_id", partyCode.str());
        else
            AddLookupValueIfSet(params, "consignor_name", partyText);
        AddLookupValueIfSet(params, "city", GetItemValue(m_tableName, "dest_station"));
        if (m_tableName == "WMS_ORDER")
            AddLookupValueIfSet(params, "customer_id", m_record.GetValue("customer_id"));
        params.SetChildValue("department_id", m_record.GetValue("department_id").str());
        params.AddChild("type", "consignee_name");
        (void)ApiQuery(
            RequestIdentity(kRequestHistory, 0, kHistoryPath, "consignee_name", kLookupTypeAheadFlags),
            &params, 0, 50);
        return;
    }
    if (partyId)
        params.AddChild("consignor_id", partyCode.str());
    else
        AddLookupValueIfSet(params, "consignor_name", partyText);
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    params.AddChild("type", "consignee_name");
    CAPPParamItem rows;
    // The query fills this array inside rows, and the combo is then loaded from rows as a whole.
    CAPPParamItem* items = rows.AddArray("items");
    (void)theLogisticsDB.QueryConsigneeNames(&params, items);
    item_windows::LoadComboRows(&rows, *box, "consignee_name", FindTableContainer("consignee_name"));
    // The list opens only when there is a choice to make and the user is still in this combo.
    // Otherwise it would drop down while another field is being typed in.
    if (box->GetCount() > 1 && HasFocusIn(*box))
        box->ShowDropDown();
}

// Takes the bank text appended earlier off the remark, trims the end, and appends the text again
// while the card amount is above 0. Removing first keeps repeated calls from piling up copies:
// "call first    A,12" becomes "call first" and then the same line again.
void CMyOrderDlg::UpdateCardRemark()
{
    CControlItem* remark = FindItemIn(m_tableName, "remark");
    if (remark == nullptr)
        return;
    // Only the bank text this form appended goes, never the same words the user typed.
    std::string kept = remark->GetValue().str();
    const std::string appended = m_cardRemarkText.str();
    if (!appended.empty()) {
        const std::string withBlanks = "    " + appended;
        // Only an ending made of the four separating blanks and the remembered text is cut. A
        // remark that is nothing but the text is emptied instead.
        if (kept.size() >= withBlanks.size() &&
            kept.compare(kept.size() - withBlanks.size(), withBlanks.size(), withBlanks) == 0)
            kept.erase(kept.size() - withBlanks.size());
        else if (kept == appended)
            kept.clear();
    }
    // Values are UTF-8: trailing blanks are single bytes that no character continues.
    while (!kept.empty() &&
           (kept.back() == ' ' || kept.back() == '\t' || kept.back() == '\r' || kept.back() == '\n'))
        kept.pop_back();
    const CControlItem* card = FindItemIn(m_tableName, "card");
    // A missing, zero or negative card amount leaves the remark without bank text.
    if (card == nullptr || ParseFee(card->GetValue()) <= 0) {
        remark->SetValue(CString(kept.c_str()));
        return;
    }
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    if (const CAPPParamItem* departments = DialogEnvironment().GetDepartmentList()) {
        for (const auto& node : departments->children) {
            if (CString(node->GetChildValue("id").c_str()) != department)
                continue;
            std::string text = node->GetChildValue("account_title");
            for (const char* part : {"bank", "bank_account"}) {
                const std::string value = node->GetChildValue(part);
                // Empty parts add no comma: title A, no bank and account 12 give "A,12".
                if (!value.empty())
                    text += (text.empty() ? "" : ",") + value;
            }
            m_cardRemarkText = CString(text.c_str());
            break;
        }
    }
    // The four blanks go in only after kept text, matching what the removal above looks for. If no
    // department matched, the text remembered from before is used.
    remark->SetValue(CString((kept + (kept.empty() ? "" : "    ") + m_cardRemarkText.str()).c_str()));
}
