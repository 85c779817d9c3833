// What an entry form does when the user picks a value: one table of reactions by item name,
// searched in order. The first row whose name (and kind) matches is the only one tried; when its
// condition fails the pick ends there. The base's own handling follows every row but one.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"

#include <initializer_list>

namespace
{

// Carries a picked value into the fields that depend on it. OnItemChanged finds the item,
// FindReaction finds its row, and the row's condition decides whether the reaction runs; several
// reactions dereference without a test what their condition has proved. A reaction may fill fields
// from the selected entry's record, recalculate fees, queue a history lookup in the form's
// m_pendingInfo members for the timer, or send a contract lookup tagged with the combo it is for.
// Where a party is filled from a record, the key must be taken from that record before the filling
// starts.
constexpr int kContractLookupRows = 50;
constexpr int kBoxTypeRows = 100;

CMyComboBox* ReactionComboOf(const CControlItem* item)
{
    // The cast gives null for an item without a window and for a window of another class, so
    // callers need a single test.
    return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
}

// The record of the combo's selected entry; null without a selection or a record.
CRZTable* ChosenRecord(const CControlItem* item)
{
    CMyComboBox* box = ReactionComboOf(item);
    // A missing combo is given -1, the same value a combo returns when nothing is selected, so one
    // comparison covers both cases.
    const int selected = box != nullptr ? box->GetCurSel() : -1;
    return selected >= 0 ? static_cast<CRZTable*>(box->GetItemData(selected)) : nullptr;
}

// The history lookup of the item becomes due on the next tick of the lookup timer.
void ScheduleInfoLookup(CMyOrderDlg& form, const char* item, const char* keyName, const CString& keyValue)
{
    // There is one pending slot: a second call before the timer has fired replaces the item and
    // key of the first. The slot is filled before the timer is armed.
    form.m_pendingInfoKeyValue = keyValue;
    form.m_pendingInfoKeyName = keyName;
    form.m_pendingInfoItem = item;
    form.m_infoLookupDue = 1;
    form.ArmLookupTimer();
}

// The contract keys of the form that hold a value, in the order named.
void AddFormValues(CMyOrderDlg& form, CAPPParamItem& params, std::initializer_list<const char*> names)
{
    // Each name serves both as the form field to read and as the name of the request parameter.
    // Empty fields are left out instead of being sent as blanks, which is what lets
    // SendContractLookup see that there is nothing to ask.
    for (const char* name : names) {
        const CString value = form.GetItemValue(form.m_tableName, name);
        if (!value.IsEmpty())
            params.AddChild(name, value.str());
    }
}

// A contract lookup for the combo the tag names; nothing when no key holds a value.
void SendContractLookup(CMyOrderDlg& form, const char* api, const char* tag, CAPPParamItem& params, int rows)
{
    if (!params.children.empty())
        (void)form.SendQuery(api, tag, &params, 0, rows, kFlagQuiet);
}

bool Editing(const CMyOrderDlg& form)
{
    return form.m_editNew || form.m_editModify;
}

using Condition = bool (*)(CMyOrderDlg& form, CControlItem* item);
// Returns false only when the base's handling must not follow.
using Reaction = bool (*)(CMyOrderDlg& form, CControlItem* item);

struct ReactionRow {
    std::initializer_list<const char*> names;
    // When set, the row is invisible to an item that is not a combo, and the search goes on to the
    // rows after it.
    bool comboOnly;
    // Tested after the row has been chosen. When it fails, the reaction is skipped but the base's
    // handling still runs.
    Condition condition; // null: none
    Reaction reaction;
};

bool HasSelectedRecord(CMyOrderDlg& /*form*/, CControlItem* item)
{
    return item_windows::GetSelectedRecord(*item) != nullptr;
}

bool PartyReaction(CMyOrderDlg& form, CControlItem* item)
{
    (void)form.OnPartyItemChosen(item);
    return true;
}

// The party's key is read before the filling, which may empty the party's combos.
bool ConsignorNameChosen(CMyOrderDlg& form, CControlItem* item)
{
    // The row for this name also accepts items that are not combos. Such an item gets the party
    // handling, but no history lookup.
    const CRZTable* record = item->type == ControlKind::Combo ? ChosenRecord(item) : nullptr;
    const CString id = record != nullptr ? record->GetValue("id") : CString();
    (void)form.OnPartyItemChosen(item);
    // After the filling the record pointer is merely compared with null; the lookup uses the
    // copied id.
    if (record != nullptr)
        ScheduleInfoLookup(form, "consignor_info", "consignor_id", id);
    return true;
}

bool ConsignorChosenAndConsigneeEmpty(CMyOrderDlg& form, CControlItem* /*item*/)
{
    // This proves that the item exists and has a selected record, and DestStationChosen relies on
    // both.
    const CControlItem* consignor = form.FindItemIn(form.m_tableName, "consignor_name");
    return consignor != nullptr && consignor->type == ControlKind::Combo &&
           ChosenRecord(consignor) != nullptr && form.ConsigneeFieldsEmpty(nullptr);
}

bool DestStationChosen(CMyOrderDlg& form, CControlItem* /*item*/)
{
    // Picking a destination asks for the consignor's history again, using the consignor already
    // selected. The record is not tested here because the row's condition has done so.
    const CRZTable* consignor = ChosenRecord(form.FindItemIn(form.m_tableName, "consignor_name"));
    ScheduleInfoLookup(form, "consignor_info", "consignor_id", consignor->GetValue("id"));
    return true;
}

bool ConsigneeNameChosen(CMyOrderDlg& form, CControlItem* item)
{
    const CRZTable* record = ChosenRecord(item);
    // The id is copied out before OnPartyItemChosen, for the same reason as with the consignor's
    // name.
    const CString id = record != nullptr ? record->GetValue("id") : CString();
    (void)form.OnPartyItemChosen(item);
    if (record != nullptr)
        ScheduleInfoLookup(form, "consignee_info", "consignee_id", id);
    return true;
}

bool ConsigneeEmptyWithRecord(CMyOrderDlg& form, CControlItem* item)
{
    return form.ConsigneeFieldsEmpty(item) && item_windows::GetSelectedRecord(*item) != nullptr;
}

bool ConsignorEmptyWithRecord(CMyOrderDlg& form, CControlItem* item)
{
    return form.ConsignorFieldsEmpty(item) && item_windows::GetSelectedRecord(*item) != nullptr;
}

bool ConsignorPhoneChosen(CMyOrderDlg& form, CControlItem* item)
{
    // The key is read before the filling empties the other consignor combos.
    const CString consignorId = item_windows::GetSelectedRecord(*item)->GetValue("consignor_id");
    (void)form.OnPartyItemChosen(item);
    ScheduleInfoLookup(form, "consignor_info", "consignor_id", consignorId);
    return true;
}

bool UnitChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.UpdateUnitCaptions(item, TRUE);
    return true;
}

bool SettlementChosen(CMyOrderDlg& form, CControlItem* item)
{
    // The tax is worked out first, so whatever it writes is in place when the payment is
    // calculated for the new settlement type.
    form.CalcTax("total_fee");
    form.CalcShippingOrderPayment(item);
    return true;
}

bool HasOwningTable(CMyOrderDlg& /*form*/, CControlItem* item)
{
    return item->FindOwningTable() != nullptr;
}

bool RSettlementChosen(CMyOrderDlg& form, CControlItem* item)
{
    // The r_ fields belong to a group, and the total must come from the same group as the changed
    // item. HasOwningTable has made sure that there is one.
    CControlItem* group = item->FindOwningTable();
    const CString code = item->GetValue();
    form.UpdateRPrepayType(group, code);
    // A group without a total field passes an empty text on, so the settlement type is still
    // applied.
    const CControlItem* total = group->FindItemSz("r_total_fee");
    form.ApplyRSettlementType(group, code, total != nullptr ? total->GetValue() : CString());
    return true;
}

bool ReceiptTypeChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.OnReceiptTypeChanged(item);
    return true;
}

bool BusinessTypeChosen(CMyOrderDlg& form, CControlItem* item)
{
    if (item->window != nullptr)
        form.UpdateComboModified(item);
    return true;
}

bool DriverRateChosen(CMyOrderDlg& form, CControlItem* /*item*/)
{
    form.UpdateDriverNoTax();
    form.UpdateDriverTaxFee();
    return true;
}

bool VehicleChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.OnVehicleSelected(item);
    return true;
}

bool ProjectChosen(CMyOrderDlg& form, CControlItem* item)
{
    // These values depend on the project, so they are cleared before the selection is examined,
    // even when no project remains selected.
    for (const char* name :
         {"project_type", "b_t", "charge_type", "price_type", "price_mode", "origin_station", "dest_station"})
        form.ClearComboItem(name);
    CMyComboBox* box = ReactionComboOf(item);
    // Typed text that matches no entry, or a cleared combo, leaves no project: its code, type and
    // name are blanked.
    if (box == nullptr || box->GetCurSel() < 0) {
        for (const char* name : {"project_code", "project_type", "project_name"})
            form.SetItemValue(form.m_tableName, name, "");
        return true;
    }
    const CRZTable* record = ChosenRecord(item);
    // An entry without a record has nothing to copy. The dependent combos stay cleared and
    // project_code keeps its value.
    if (record == nullptr)
        return true;
    form.SetItemValue(form.m_tableName, "project_code", record->GetValue("project_code"));
    // The query is for the project_type combo, so it is made when the form has that item. The
    // value is blanked afterwards, which leaves the choice to the user.
    if (form.FindItemIn(form.m_tableName, "project_type") != nullptr)
        form.QueryProjectUsersOf(record->GetValue("project_name"), "project_type");
    form.SetItemValue(form.m_tableName, "project_type", "");
    return true;
}

bool DriverChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.OnDriverSelected(item, FALSE);
    return true;
}

bool CoPilotChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.OnCoPilotSelected(item);
    return true;
}

bool SupercargoPhoneAndRecord(CMyOrderDlg& form, CControlItem* item)
{
    // Both the target field and the source record are required, because SupercargoChosen uses them
    // without testing.
    return form.FindItemIn(form.m_tableName, "suppercargo_phone") != nullptr && ChosenRecord(item) != nullptr;
}

bool SupercargoChosen(CMyOrderDlg& form, CControlItem* item)
{
    const CRZTable* record = ChosenRecord(item);
    const CString mobile = record->GetValue("mobile");
    // The mobile number is preferred and phone fills in when it is empty.
    form.FindItemIn(form.m_tableName, "suppercargo_phone")
        ->ShowValue(mobile.IsEmpty() ? record->GetValue("phone") : mobile);
    return true;
}

bool HasInsurance(CMyOrderDlg& form, CControlItem* /*item*/)
{
    return form.FindItemIn(form.m_tableName, "insurance") != nullptr;
}

bool SelfInsuranceChosen(CMyOrderDlg& form, CControlItem* item)
{
    CControlItem* insurance = form.FindItemIn(form.m_tableName, "insurance");
    CMyComboBox* box = ReactionComboOf(item);
    // The second entry means the shipper insures the goods himself: no insured value here.
    if (box != nullptr && box->GetCurSel() == 1) {
        insurance->ShowValue("");
        item_windows::Enable(*insurance, FALSE);
    } else {
        // Another entry, no selection or a missing combo unlocks the field again. A value blanked
        // earlier is not brought back.
        item_windows::Enable(*insurance, TRUE);
    }
    return true;
}

bool VehicleTypeChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.OnVehicleTypeSelected(item);
    return true;
}

bool HasWindowAndSelection(CMyOrderDlg& /*form*/, CControlItem* item)
{
    CMyComboBox* box = ReactionComboOf(item);
    // This asks for a selection and not for a record, so OilCardChosen can hand a null record to
    // FillOilCardInfo.
    return box != nullptr && box->GetSafeHwnd() != nullptr && box->GetCurSel() >= 0;
}

bool OilCardChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.FillOilCardInfo(ChosenRecord(item));
    return true;
}

bool CarrierChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.FillCarrierDetails(item);
    // Three names share this reaction, but the lookup of order kinds below belongs to
    // carrier_name; for the other two the work ends with the carrier's details.
    if (item->name != "carrier_name")
        return true;
    CAPPParamItem params;
    AddFormValues(form, params, {"project_name", "project_type", "supplier"});
    const CString carrier = form.GetItemValue(form.m_tableName, "carrier_name");
    if (carrier.IsEmpty()) {
        // A cleared carrier offers every order kind again; the combo's marks stay as they were.
        if (CControlItem* odType = form.FindItemIn(form.m_tableName, "od_type"))
            item_windows::FillComboFromLookup(*odType);
        // This is the one place where a reaction returns false, which keeps the base's handling
        // from running after the list has been refilled.
        return false;
    }
    // The carrier is known to be non-empty here, so the parameter list is never empty and the
    // lookup is sent.
    params.AddChild("carrier_name", carrier.str());
    SendContractLookup(form, "/api/queryCarrierContractOdType", "od_type", params, kContractLookupRows);
    return true;
}

bool ProjectTypeChosen(CMyOrderDlg& form, CControlItem* item)
{
    const CString& table = form.m_tableName;
    // The supplier lookup is for a form being entered or modified that actually has a supplier
    // item; a form in neither mode sends nothing.
    if (table == "RZ_3PL_ORDER" && Editing(form) && form.FindItemIn(table, "supplier") != nullptr) {
        CAPPParamItem params;
        AddFormValues(form, params, {"project_name", "project_type"});
        SendContractLookup(form, "/api/queryCarrierContractSupplier", "supplier", params,
                           kContractLookupRows);
    }
    if (table == "RZ_TRANSPORT") {
        form.QueryCarrierContractItemParams("supplier", "supplier", form.GetItemValue(table, "project_name"),
                                            form.GetItemValue(table, "project_type"), "", "", "", "", "", "",
                                            "", "");
    } else if (table == "RZ_CUSTOMER_CONTRACT" || table == "RZ_CARRIER_CONTRACT") {
        // Contract forms take the code and the customer from the record behind the chosen type.
        // Without a record both fields keep their values.
        if (const CRZTable* record = ChosenRecord(item)) {
            form.SetItemValue(table, "project_code", record->GetValue("project_code"));
            form.SetItemValue(table, "customer_name", record->GetValue("customer_name"));
        }
    }
    return true;
}

bool HasWindowAndRecord(CMyOrderDlg& /*form*/, CControlItem* item)
{
    return item->window != nullptr && ChosenRecord(item) != nullptr;
}

bool SerialChosen(CMyOrderDlg& form, CControlItem* item)
{
    const CRZTable* record = ChosenRecord(item);
    // The record and the form use the same names for these values, so one list drives the copying;
    // a name added here must exist under the same spelling on both sides.
    for (const char* name : {"box_type", "model", "specification", "factory", "pieces", "cases",
                             "origin_address", "dest_address", "price_type"})
        form.SetItemValue(form.m_tableName, name, record->GetValue(name));
    form.FillPackageQuantities(record);
    return true;
}

bool OrderKindChosen(CMyOrderDlg& form, CControlItem* item)
{
    const CString kind = item->GetValue();
    // For ocean the box sizes come from a local fill, for back_box from a contract lookup. Any
    // other kind leaves the box_type list as it is.
    if (kind == "ocean") {
        CControlItem* boxType = form.FindItemIn(form.m_tableName, "box_type");
        if (Editing(form) && boxType != nullptr)
            item_windows::FillContainerSizeCombo(*boxType);
    } else if (kind == "back_box") {
        CAPPParamItem params;
        AddFormValues(form, params, {"project_name", "project_type", "supplier", "carrier_name"});
        params.AddChild("strict", "1");
        SendContractLookup(form, "/api/queryCarrierContractBoxType", "box_type", params, kBoxTypeRows);
    }
    return true;
}

bool TaxRateChosen(CMyOrderDlg& form, CControlItem* /*item*/)
{
    form.CalcTax("total_fee");
    return true;
}

bool HasChosenRecord(CMyOrderDlg& /*form*/, CControlItem* item)
{
    return ChosenRecord(item) != nullptr;
}

bool KeeperChosen(CMyOrderDlg& form, CControlItem* item)
{
    // The form shows keeper_name but also stores the keeper's username, which is taken from the
    // same entry so that the two agree.
    form.SetItemValue(form.m_tableName, "keeper", ChosenRecord(item)->GetValue("username"));
    return true;
}

bool ReceivablePriceTypeChosen(CMyOrderDlg& form, CControlItem* item)
{
    form.CalcReceivableFreight(item);
    return true;
}

// The choice is saved as a setting and not just kept in the form. The result of saving is ignored,
// so the base's handling follows either way.
bool BillFormatChosen(CMyOrderDlg& /*form*/, CControlItem* item)
{
    (void)SetConfigValue("bill_fmt", item->GetValue());
    return true;
}

// No name occurs in two rows at present, so the order has no effect yet. A second row for a name
// would be reached only if the first is for combos and the item is not one. When pairing
// functions, check that the condition covers every pointer the reaction uses untested.
const ReactionRow kReactions[] = {
    {{"consignor_name"}, false, nullptr, ConsignorNameChosen},
    {{"dest_station"}, false, ConsignorChosenAndConsigneeEmpty, DestStationChosen},
    {{"consignor_contact"}, false, HasSelectedRecord, PartyReaction},
    {{"consignee_name"}, false, nullptr, ConsigneeNameChosen},
    {{"consignee_contact"}, false, HasSelectedRecord, PartyReaction},
    {{"consignee_phone"}, true, ConsigneeEmptyWithRecord, PartyReaction},
    {{"consignee_address"}, true, ConsigneeEmptyWithRecord, PartyReaction},
    {{"consignor_phone"}, true, ConsignorEmptyWithRecord, ConsignorPhoneChosen},
    {{"unit_of_weight", "unit_of_volume"}, false, nullptr, UnitChosen},
    {{"settlement_type"}, false, nullptr, SettlementChosen},
    {{"r_settlement_type"}, false, HasOwningTable, RSettlementChosen},
    {{"receipt_type"}, false, nullptr, ReceiptTypeChosen},
    {{"business_type"}, true, nullptr, BusinessTypeChosen},
    {{"dr_rate"}, false, nullptr, DriverRateChosen},
    {{"vehicle_number"}, true, nullptr, VehicleChosen},
    {{"project_name"}, true, nullptr, ProjectChosen},
    {{"driver_name"}, true, nullptr, DriverChosen},
    {{"co_pilot_name", "copilot_name"}, true, nullptr, CoPilotChosen},
    {{"suppercargo_name"}, true, SupercargoPhoneAndRecord, SupercargoChosen},
    {{"is_self_insurance"}, true, HasInsurance, SelfInsuranceChosen},
    {{"vehicle_type"}, false, nullptr, VehicleTypeChosen},
    {{"oil_card_number"}, false, HasWindowAndSelection, OilCardChosen},
    {{"carrier_name", "c_carrier_name", "supplier"}, true, nullptr, CarrierChosen},
    {{"project_type"}, true, nullptr, ProjectTypeChosen},
    {{"serial"}, false, HasWindowAndRecord, SerialChosen},
    {{"od_type"}, true, nullptr, OrderKindChosen},
    {{"tax_rate"}, false, nullptr, TaxRateChosen},
    {{"keeper_name"}, false, HasChosenRecord, KeeperChosen},
    {{"r_price_type"}, false, nullptr, ReceivablePriceTypeChosen},
    {{"bill_fmt"}, false, nullptr, BillFormatChosen},
};

const ReactionRow* FindReaction(const CControlItem& item)
{
    for (const ReactionRow& row : kReactions) {
        // The kind is tested before the names, so a text field called project_name, for example,
        // finds no row and gets the base's handling alone.
        if (row.comboOnly && item.type != ControlKind::Combo)
            continue;
        for (const char* name : row.names) {
            if (item.name == name)
                return &row;
        }
    }
    return nullptr;
}

} // namespace

void CMyOrderDlg::OnItemChanged(int code, int id)
{
    // While the lock is set the change is dropped entirely: neither a reaction nor the base's
    // handling runs.
    CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item == nullptr)
        return;
    const ReactionRow* row = FindReaction(*item);
    // The tests run from left to right, so the reaction is called only after its condition has
    // passed. No row, a failed condition and a reaction returning true all lead on to the base.
    if (row != nullptr && (row->condition == nullptr || row->condition(*this, item)) &&
        !row->reaction(*this, item))
        return;
    CMyDialog::OnItemChanged(code, id);
}
