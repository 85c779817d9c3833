// The embedded warehouse order form: typing marks a look-up as due and timer 10 sends it on its
// next tick (drivers and carriers, consignee addresses, goods by number, locations by code), so
// that a burst of keystrokes costs one request; a value picked in a drop list acts at once.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Quiet look-ups that fill a drop list.
constexpr int kLookupFlags = 3;
// The most rows that one look-up asks for.
constexpr int kLookupRows = 50;

// Works on a copy, so the text in the control keeps its spaces.
CString TrimmedText(const CString& text)
{
    std::string value = text.str();
    TrimString(value);
    return value.c_str();
}

// What a pending look-up of the selected goods row comes to once taken: nothing to do (none is
// pending, no grid or no row selected), a row without its record, or the row to look up.
enum class PendingRow { None, NoRecord, Row };

// Row is filled in whenever the look-up was pending, but it may be used for a look-up only when
// the result is Row.
PendingRow TakePendingRow(int& pending, CMyListCtrl* grid, int& row)
{
    if (!pending)
        return PendingRow::None;
    // Cleared before the row is checked, so a look-up that finds no row is dropped rather than
    // tried again on every tick.
    pending = 0;
    row = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (row == 0)
        return PendingRow::None;
    return grid->GetItemData(row) ? PendingRow::Row : PendingRow::NoRecord;
}

} // namespace

// Runs whatever is marked as due on a tick of the look-up timer. Other timers go straight to the
// base class.
void CRZWMSOrderSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLookupTimer) {
        if (carrierLookupPending)
            RunCarrierLookup();
        if (consigneeLookupPending)
            RunConsigneeLookup();
        // The goods look-ups need a goods list with a live grid. If the number look-up returns
        // false, the location look-up is not reached and stays pending for a later tick.
        if (!m_mainListName.IsEmpty() && GoodsGrid()) {
            // A selected row without a record ends the tick: the base's look-ups wait too.
            if (!RunGoodsNumberLookup() || !RunLocationLookup())
                return;
        }
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CRZWMSOrderSubDlg::RunCarrierLookup()
{
    if (carrierLookupItemName == "driver_name" || carrierLookupItemName == "carrier_name") {
        CControlItem* item = FindItemIn(m_tableName.str().c_str(), carrierLookupItemName.str().c_str());
        const CString text = item ? TrimmedText(item->GetValue()) : CString();
        // Empty text, or the text that was sent last, costs no request.
        if (!text.IsEmpty() && text != lastCarrierLookupText) {
            lastCarrierLookupText = text;
            CAPPParamItem params;
            // The same service is searched by driver or by company, depending on the field typed
            // in. The field's name is also the request's key, which ties the reply to that field.
            params.AddChild(carrierLookupItemName == "driver_name" ? "driver_name" : "company_name",
                            text.str());
            params.AddChild("department_id", m_record.GetValue("department_id").str());
            (void)SendQuery("/api/queryVehicleDriver", carrierLookupItemName, &params, 0, kLookupRows,
                            kLookupFlags);
        }
    }
    // Cleared even when nothing was sent, so the next tick does not repeat the work.
    carrierLookupPending = 0;
}

// Serves two cases told apart by the stored name: "consignee_info" after an entry was picked,
// which searches by its id, and a field name after typing, which searches by that field's present
// text.
void CRZWMSOrderSubDlg::RunConsigneeLookup()
{
    if (!consigneeLookupItemName.IsEmpty()) {
        if (consigneeLookupItemName == "consignee_info") {
            // An entry without an id has nothing to filter by: the whole address book is offered.
            if (consigneeLookupKey.IsEmpty())
                FillAddressBookCombo(m_tableName, "out", "consignee_other", nullptr, CString(), 3);
            else
                FillAddressBookCombo(m_tableName, "out", "consignee_other",
                                     consigneeFilterField.str().c_str(), consigneeLookupKey, 3);
        } else if (CControlItem* item =
                       FindItemIn(m_tableName.str().c_str(), consigneeLookupItemName.str().c_str())) {
            // The text is read at the tick, not at the keystroke, so the last state of a burst is
            // what gets searched. An emptied field brings the unfiltered list.
            const CString value = item->GetValue();
            const std::string name = consigneeLookupItemName.str();
            if (!value.IsEmpty())
                FillAddressBookCombo(name.c_str(), "out", name.c_str(), name.c_str(), value, 3);
            else
                FillAddressBookCombo(name.c_str(), "out", name.c_str(), nullptr, CString(), 3);
        }
        consigneeLookupKey.Empty();
        carrierLookupItemName.Empty();
    }
    consigneeLookupPending = 0;
}

// Returns false only for a selected row without a record, which makes OnTimer end the tick. Having
// nothing to look up, or too little to search with, still counts as true.
bool CRZWMSOrderSubDlg::RunGoodsNumberLookup()
{
    CMyListCtrl* grid = GoodsGrid();
    int row = 0;
    if (const PendingRow taken = TakePendingRow(goodsNumberLookupPending, grid, row);
        taken != PendingRow::Row)
        return taken == PendingRow::None;
    const CString customerId = parentRecord ? parentRecord->GetValue("customer_id") : CString();
    CString number = grid->GetItemTextByName(row, "number");
    // Goods are searched within one customer, so without a positive customer id no request is
    // sent.
    if (!number.IsEmpty() && AtoiClamp(customerId.GetString()) > 0) {
        GbkToUtf8(number);
        SearchGoods(customerId.str(), number.str());
    }
    return true;
}

bool CRZWMSOrderSubDlg::RunLocationLookup()
{
    CMyListCtrl* grid = GoodsGrid();
    int row = 0;
    if (const PendingRow taken = TakePendingRow(locationLookupPending, grid, row); taken != PendingRow::Row)
        return taken == PendingRow::None;
    // The order's own warehouse id counts only in multi-warehouse mode. Otherwise the id stays
    // empty and the row's warehouse name has to identify the place.
    const CString warehouseId = parentRecord && DialogEnvironment().GetMultiWarehouse() == "multi"
                                    ? parentRecord->GetValue("warehouse_id")
                                    : CString();
    CString warehouseName = grid->GetItemTextByName(row, "warehouse_name");
    CString code = grid->GetItemTextByName(row, "warehouse_location_code");
    const bool byId = IsPositiveIntString(warehouseId.str());
    // A code alone is not enough, as the warehouse must be known by id or by name. With id 3 and
    // no name in the row, the request carries the code and warehouse_id 3; with neither, nothing
    // is sent.
    if (code.IsEmpty() || (!byId && warehouseName.IsEmpty()))
        return true;
    CAPPParamItem params;
    GbkToUtf8(code);
    params.AddChild("code", code.str());
    if (byId)
        params.AddChild("warehouse_id", warehouseId.str());
    // The name is sent along even when the id is known.
    if (!warehouseName.IsEmpty()) {
        GbkToUtf8(warehouseName);
        params.AddChild("warehouse_name", warehouseName.str());
    }
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/searchWMSLocation", "search_wms_location", &params, 0, kLookupRows, kLookupFlags);
    return true;
}

// Handles a value picked in a list, where OnItemModified handles typing. The base class's handler
// runs last, unless the item is unknown or the form is not editable.
void CRZWMSOrderSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    // Stands before the check for editing, so the buttons follow a change on a read-only form too.
    UpdateButtons();
    if (!IsEditable())
        return;
    if (item->name == "carrier_name") {
        const CString carrier = item->GetValue();
        if (!carrier.IsEmpty()) {
            // A picked carrier fills the list of drivers: the search is by company, but the reply
            // is keyed to driver_name. It is sent at once, as a pick is a single event and needs
            // no timer.
            CAPPParamItem params;
            params.AddChild("company_name", carrier.str());
            params.AddChild("department_id", m_record.GetValue("department_id").str());
            (void)SendQuery("/api/queryVehicleDriver", "driver_name", &params, 0, kLookupRows, 1);
        }
    } else if (item->name == "consignee_name") {
        // On an existing order the contact fields are left alone, so a pick does not overwrite
        // what was saved with it.
        if (m_editNew)
            FillConsigneeFromEntry();
        if (CMyComboBox* combo = item_windows::LiveComboOf(item)) {
            const int index = combo->GetCurSel();
            // The item data is a pointer to the entry's record; without a selection there is none
            // to read.
            if (const auto* entry =
                    index >= 0 ? static_cast<const CRZTable*>(combo->GetItemData(index)) : nullptr) {
                consigneeLookupKey = entry->GetValue("id");
                consigneeFilterField = "consignee_id";
                // Switches RunConsigneeLookup to searching by id. Key, filter field and name are
                // set before the timer is armed, because the tick reads them together.
                consigneeLookupItemName = "consignee_info";
                consigneeLookupPending = 1;
                ArmLookupTimer();
            }
        }
    } else if (item->name == "box_type") {
        ApplyBoxTypeRate();
    } else if (!m_mainListName.IsEmpty() && item->name == m_mainListName) {
        ResetLocationCombo(item);
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

// Copies contact, phone and address from the picked entry, or empties them when a former pick no
// longer applies. consigneeEntryIndex remembers between calls whether the fields came from an
// entry.
void CRZWMSOrderSubDlg::FillConsigneeFromEntry()
{
    CControlItem* item = FindItemIn(m_tableName.str().c_str(), "consignee_name");
    CMyComboBox* combo = item && item->type == ControlKind::Combo ? item_windows::LiveComboOf(item) : nullptr;
    if (!combo)
        return;
    const int index = combo->GetCurSel();
    CRZTableContainer* container = FindTableContainer(item->name);
    // The entry is used only while the item's table container exists and something is selected.
    const auto* entry =
        container && index >= 0 ? static_cast<const CRZTable*>(combo->GetItemData(index)) : nullptr;
    static const char* const kFields[] = {"consignee_contact", "consignee_phone", "consignee_address"};
    if (entry) {
        for (const char* field : kFields) {
            if (CControlItem* target = FindItemIn(m_tableName.str().c_str(), field))
                target->SetValue(entry->GetValue(field));
        }
    } else if (m_editNew && consigneeEntryIndex != -1) {
        // Reached when an entry was selected last time and none is now. After picking entry 2 and
        // then typing another name, the three fields are emptied once and the index becomes -1.
        // Later calls without a pick leave alone what the user has typed there.
        for (const char* field : kFields) {
            if (CControlItem* target = FindItemIn(m_tableName.str().c_str(), field))
                target->SetValue(CString());
        }
    }
    consigneeEntryIndex = index >= 0 ? index : -1;
}
