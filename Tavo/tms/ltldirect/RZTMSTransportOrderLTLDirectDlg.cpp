// The LTL direct dispatch note: its settings, opening, the lookups of an editable note, the
// form's reactions to typed and chosen values, the grid's menu, the replies by tag and the
// states of its buttons.

#include "Tavo/tms/ltldirect/RZTMSTransportOrderLTLDirectDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/LoadedGoodsMenu.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/TransportOrderFormParts.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

BEGIN_MESSAGE_MAP(CRZTMSTransportOrderLTLDirectDlg, CRZBaseDlg)
ON_WM_DESTROY()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{

constexpr UINT kLtlLookupPeriod = 100;

} // namespace

CRZTMSTransportOrderLTLDirectDlg::CRZTMSTransportOrderLTLDirectDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // Only 查看 and 返回仓库 of the loaded-waybill menu act in this dialog.
    RegisterLoadedGoodsMenu();
    m_tableName = kTable;
    m_mainListName = kGoodsList;
    m_captionText = "派车单信息";
    m_stateField = "transport_order_state";
    m_orderType = "transport";
    TakeRecordPaths(*this, {.query = "/api/queryRZTransportOrder",
                            .insert = "/api/insertRZTransportOrder",
                            .update = "/api/updateRZTransportOrder"});
    // The delete path removes goods rows, not the note: DeleteRecord posts the id of a loaded row
    // to it, while a whole note is withdrawn through the invalidate path.
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTransportOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZTransportOrderRelateGoods";
    m_buttonMargin[3] = kBottomBar;
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    // The session's department is a starting value, set before MakeForOpener applies the opener's
    // fields. The queries for vehicle types, stock and the note itself read department_id from
    // m_record, so it has to be there before OnInitDialog.
    if (theSession != nullptr)
        m_record.SetValue("department_id", theSession->departmentId);
}

CRZTMSTransportOrderLTLDirectDlg::~CRZTMSTransportOrderLTLDirectDlg()
{
    // The grid's rows point at the loaded records; they go first.
    if (CMyListCtrl* grid = GoodsGrid())
        grid->DeleteAllItems();
}

// The opener's arguments are const, so the change for an existing note is made on a copy.
// Ownership of the finished dialog passes to the caller.
std::unique_ptr<CMyDialog> CRZTMSTransportOrderLTLDirectDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto note = std::make_unique<CRZTMSTransportOrderLTLDirectDlg>(args.owner);
    DialogOpenArgs applied = args;
    // An existing note works outside the distribution centre whatever its opener does.
    if (!args.newRecord)
        applied.dcMode = 0;
    ApplyDialogOpenArgs(*note, applied);
    return note;
}

CControlItem* CRZTMSTransportOrderLTLDirectDlg::GoodsList() const
{
    return FindItem(kGoodsList);
}

CMyListCtrl* CRZTMSTransportOrderLTLDirectDlg::GoodsGrid() const
{
    return ListGridOf(GoodsList());
}

CRZTableContainer* CRZTMSTransportOrderLTLDirectDlg::GoodsRecords()
{
    return FindTableContainer(kGoodsList);
}

// Gives null when the form has no such field. Callers test for that, so a field can be left out of
// the layout without breaking the sums, gauges or lookups.
CControlItem* CRZTMSTransportOrderLTLDirectDlg::FormField(const char* name) const
{
    return FindItemIn(kTable, name);
}

BOOL CRZTMSTransportOrderLTLDirectDlg::OnInitDialog()
{
    // The layout comes first: the base initialisation, the gauges and the FormField test below all
    // work on items that must already exist.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order", GetDialogId());
    m_gauges.CreateBars(*this, m_captionHeight);
    if (FormField("vehicle_type") != nullptr) {
        CAPPParamItem params;
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery("/api/queryVehicleType", "vehicle_type", &params, 0, GetPageSize(), kFlagQuiet);
    }
    // A new note can be edited at once, so it needs its waybill and lookups now. A saved one opens
    // with its form disabled and is read from the service; its lookups wait until OnModify.
    if (m_editNew) {
        QueryThroughWaybill();
        QueryLookups();
    } else {
        EnableItemByName(kTable, FALSE);
        ReloadNote();
    }
    UpdateButtons();
    SetLookupPeriod(kLtlLookupPeriod);
    return TRUE;
}

// Loads the waybill a new note was opened for. Nothing is sent when shipping_order_id is not a
// positive number or the type is something else, such as "ltll". The reply is tagged kGoodsList,
// so it reaches the grid through FillListFromReply, which treats it as a stock row while m_editNew
// is set.
void CRZTMSTransportOrderLTLDirectDlg::QueryThroughWaybill()
{
    // The opener names the waybill and no transport type: a note made for a waybill is a
    // direct one unless its record says otherwise.
    const CString type = m_record.GetValue("transport_type");
    if ((!type.IsEmpty() && type != "throuth") ||
        !IsPositiveIntString(m_record.GetValue("shipping_order_id").str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("shipping_order_id").str());
    params.AddChild("wms", "throuth");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    if (m_dcMode == 0)
        params.AddChild("rz_query_type", "fee");
    (void)SendQuery(m_dcMode != 0 ? "/api/queryDCSOrderInventory" : "/api/queryRZSOrderInventory", kGoodsList,
                    &params, 0, 1, kFlagQuiet);
}

// Fills the choices of an editable note, for a new one at opening and for a saved one from
// OnModify. Two sources vary: an "ltll" note picks its destination among departments instead of
// the address book, and the session's dispatchType decides whether drivers come with their
// vehicles.
void CRZTMSTransportOrderLTLDirectDlg::QueryLookups()
{
    FillAddressBookCombo("dispatch_station_name", "transport", "dispatch_station_name", nullptr, CString(),
                         1);
    QueryOilCards("oil_card_number", "single", "take_back|hold");
    if (m_record.GetValue("transport_type") == "ltll")
        QueryDepartmentsByType("dest_station_name");
    else
        FillAddressBookCombo("dest_station_name", "transport", "dest_station_name", nullptr, CString(), 1);
    if (SessionOrDefaults().dispatchType == "driver")
        QueryVehicleDrivers("line", "driver_name");
    else
        QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "line", CString(), CString());
}

// Handles a lookup tick only while an oil-card lookup is due; other ticks go to the form base. The
// card number is read here and not at the keystroke, so several edits before one tick lead to a
// single question with the latest text.
void CRZTMSTransportOrderLTLDirectDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kLookupTimer || !m_oilCardLookupDue) {
        CMyOrderDlg::OnTimer(nIDEvent);
        return;
    }
    m_oilCardLookupDue = false;
    // The dialog's own oil-card lookup stands in for the form base's.
    if (m_pendingLookupItem == "oil_card_number")
        m_lookupDue = 0;
    const CControlItem* card = FormField("oil_card_number");
    (void)m_oilCardTyping.Ask(*this, card != nullptr ? card->GetValue() : CString(),
                              m_record.GetValue("department_id"), false);
}

void CRZTMSTransportOrderLTLDirectDlg::OnDestroy()
{
    DropAllRecords();
    CMyDialog::OnDestroy();
}

// Refreshes what depends on loaded data. Replies for the note or its goods change the totals or
// capacities behind the gauges, and a reply for the note also resets m_lastDestination, the value
// a refused blank destination falls back to. A failed or untagged reply goes no further than the
// base.
void CRZTMSTransportOrderLTLDirectDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const CString name = tag;
    if (name == kTable || name == kGoodsList) {
        if (name == kTable)
            m_lastDestination = m_record.GetValue("dest_station_name");
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
    }
    UpdateButtons();
}

void CRZTMSTransportOrderLTLDirectDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Cleared whatever the result code, so a failed save can be tried again, and before
    // UpdateButtons, which keeps kCmdSave disabled while the flag is set. Replies with other tags,
    // such as those for deleted goods, leave it alone.
    if (tag != nullptr && CString(tag) == kTable)
        m_savePending = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code == 0) {
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
    }
    UpdateButtons();
}

// Returns 1 for commands dealt with here and leaves the rest to the base. Return to stock shares
// DeleteRecord with the delete button; that method ignores both arguments and works on the
// selected row.
int CRZTMSTransportOrderLTLDirectDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdReturnCargo:
        AddWaybills(true);
        UpdateButtons();
        return 1;
    case kCmdMenuView:
        OpenCurrentWaybill();
        return 1;
    case kReturnToStockCommand:
        DeleteRecord(code, id);
        return 1;
    case kTruckDeliveryCommand:
    case kCmdMenuConfirmArrival:
    case kCmdMenuCancelArrival:
        // Shown in the menu as on the transport order; a direct note keeps them to itself.
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSTransportOrderLTLDirectDlg::OnAdd(int /*code*/, int /*id*/)
{
    AddWaybills(false);
    UpdateButtons();
}

void CRZTMSTransportOrderLTLDirectDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    // OnInitDialog skipped these lookups for a saved note, so its combos get their choices when
    // editing starts.
    QueryLookups();
    UpdateButtons();
}

// Sets button states on top of the base's, so the base must run first. The result depends on the
// note's state, the grid's selection and check marks, and unsaved input; methods that change one
// of these call it again afterwards.
void CRZTMSTransportOrderLTLDirectDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    EnableItemById(kCmdExit, TRUE);
    CMyListCtrl* grid = GoodsGrid();
    EnableItemById(kCmdSendSms, grid != nullptr && grid->GetCheckedCount() > 0 ? TRUE : FALSE);
    const CString state = m_record.GetValue("transport_order_state");
    // One of these marks is enough to lock the note: a verified note is locked even if its state
    // is still "working".
    const bool locked = m_record.GetValue("is_verified") == "1" || m_record.GetValue("is_closed") == "1" ||
                        m_record.GetValue("is_invalid") == "1" || state == "invalid";
    if (locked) {
        // The casts give the braced list a single element type, int, without which the loop would
        // not compile.
        for (const int button : {static_cast<int>(kCmdAdd), static_cast<int>(kCmdReturnCargo), kCmdSave,
                                 kCmdInvalidateForm, kCmdModify, kCmdDelete})
            EnableItemById(button, FALSE);
        return;
    }
    const bool saved = IsPositiveIntString(m_record.GetValue("id").str());
    EnableItemById(kCmdAdd, TRUE);
    EnableItemById(kCmdReturnCargo, TRUE);
    // An arrived note can no longer be invalidated, and its delete button follows the note's own
    // id. In other states the delete button follows the grid's selection, and invalidating needs a
    // saved note.
    if (state == "arrived") {
        EnableItemById(kCmdInvalidateForm, FALSE);
        EnableItemById(kCmdDelete, saved ? TRUE : FALSE);
    } else {
        EnableItemById(kCmdInvalidateForm, saved ? TRUE : FALSE);
        EnableItemById(kCmdDelete, grid != nullptr && grid->GetSelectedItem() != 0 ? TRUE : FALSE);
    }
    EnableItemById(kCmdModify, m_editModify == 0 ? TRUE : FALSE);
    bool pending = false;
    // A new note always counts as unsaved. A saved one opened for editing needs a changed form
    // field, a changed goods list or a pending change: with all three counts at 0 kCmdSave stays
    // off, and one edited field turns it on.
    if (Editable()) {
        const CControlItem* form = FindItem(kTable);
        const CControlItem* list = GoodsList();
        pending = m_editNew != 0 || (form != nullptr && form->modified_count > 0) ||
                  (list != nullptr && list->modified_count > 0) || m_pendingChanges > 0;
    }
    EnableItemById(kCmdSave, pending && !m_savePending ? TRUE : FALSE);
    EnableItemById(kCmdBuyInsurance, state == "working" || state == "loaded" ? TRUE : FALSE);
}

// Recalculates what depends on an edited value. While m_changeLock is above zero the value was set
// by code, so it goes to the base alone; without this the fee sums, which write fields themselves,
// would set off further sums.
void CRZTMSTransportOrderLTLDirectDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!Editable() || item == nullptr || m_changeLock != 0) {
        CMyOrderDlg::OnItemModified(code, id);
        return;
    }
    // Read-only fields do not count as input. The computed total_fee is let through so that the
    // base and the buttons still learn of its change.
    if (item->name != "total_fee" && (item->fmt & kFmtReadOnly) != 0)
        return;
    if (item == GoodsList()) {
        // The loaded quantities, not the waybills' whole ones the grid has no columns for.
        RecalcGoodsTotals();
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
    } else if (item->name == "max_volume") {
        UpdateLoadPercent("max_volume");
    } else if (item->name == "max_weight") {
        UpdateLoadPercent("max_weight");
    } else if (item->name == "oil_card_number") {
        // Only marks the lookup as due; OnTimer sends it at the next lookup tick.
        m_oilCardLookupDue = true;
        ArmLookupTimer();
    } else if (item->name != "total_fee" && item->db_type == ValueKind::Money) {
        // The trip total is brought up to date before the waybill sums and profit. total_fee is
        // kept out of this branch because its own change would start the same calculation again.
        CalcTax("total_fee");
        UpdateFeeSums();
    }
    CMyOrderDlg::OnItemModified(code, id);
    UpdateButtons();
}

void CRZTMSTransportOrderLTLDirectDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // Done before the Editable test, because a selection in the grid also decides the delete
    // button of a note that is only being viewed.
    if (item == GoodsList())
        UpdateButtons();
    if (!Editable())
        return;
    if (TakePartyOrCrewPick(*this, kTable, *item))
        return;
    if (item->name == "vehicle_type") {
        // The vehicle type goes first and the gauges are drawn after it, so they show the
        // capacities the form holds once the choice has been applied.
        OnVehicleTypeSelected(item);
        UpdateLoadPercent("max_weight");
        UpdateLoadPercent("max_volume");
        return;
    }
    if (item->name == "settlement_type") {
        // Free text that matches no choice has neither a record nor a code, and then no settlement
        // type is applied.
        if (item_windows::GetSelectedRecord(*item) != nullptr ||
            !item_windows::GetComboCode(*item).IsEmpty()) {
            const CControlItem* total = FormField("total_fee");
            ApplySettlementType(item_windows::GetComboCode(*item),
                                total != nullptr ? total->GetValue() : CString());
        }
        CMyDialog::OnItemChanged(code, id);
        UpdateButtons();
        return;
    }
    if (item->name == "out_type") {
        // An own truck may show up as the chosen code or as the field's plain value, so both are
        // compared with "self".
        const bool own = item_windows::GetComboCode(*item) == "self" || item->GetValue() == "self";
        EnablePaymentFields(!own);
        return;
    }
    if (item->type == ControlKind::Combo)
        OnComboChosen(item);
    CMyOrderDlg::OnItemChanged(code, id);
}

// Switches the payment fields together, skipping those the form lacks. It writes no value itself;
// when the fields come back on, the payment is worked out again from the settlement type.
void CRZTMSTransportOrderLTLDirectDlg::EnablePaymentFields(bool enable)
{
    for (const char* name : kPaymentFields)
        if (CControlItem* field = FormField(name))
            item_windows::Enable(*field, enable ? TRUE : FALSE);
    if (enable)
        if (CControlItem* settlement = FormField("settlement_type"))
            CalcShippingOrderPayment(settlement);
}

void CRZTMSTransportOrderLTLDirectDlg::OnComboChosen(CControlItem* item)
{
    if (item->name == "dest_station_name") {
        CString value = item->GetValue();
        value.Trim();
        if (value.IsEmpty()) {
            ShowWarning("目的网点名称不能为空!");
            // The lock keeps OnItemModified from treating the restored name as input. If the last
            // station was A and the user clears the field, A comes back and the loaded waybills
            // keep their destination.
            ++m_changeLock;
            item->SetValue(m_lastDestination);
            --m_changeLock;
            return;
        }
        // The save sends a destination with each waybill, so a new one is copied into the loaded
        // records and their rows are then redrawn from them.
        m_lastDestination = value;
        if (CRZTableContainer* records = GoodsRecords())
            for (CRZTable* record : records->Records())
                record->SetValue("dest_station_name", value);
        RefillLoadedRows(GoodsList());
        // A typed name has no selected entry and so no station id; the consignee address choices
        // then stay as they are.
        const CRZTable* entry = item_windows::GetSelectedRecord(*item);
        const CString station = entry != nullptr ? entry->GetValue("id") : CString();
        if (IsPositiveIntString(station.str()))
            FillAddressBookCombo("consignee_address", "transport", "dest_station_address",
                                 "dest_station_name_id", station, 3);
    } else if (item->name == "oil_card_number") {
        if (const CRZTable* entry = item_windows::GetSelectedRecord(*item))
            FillOilCardInfo(entry);
    }
}

void CRZTMSTransportOrderLTLDirectDlg::OnListActivate(int /*code*/, int listId)
{
    if (FindItemById(listId) == GoodsList())
        OpenCurrentWaybill();
}

// Shows the menu for the selected row, wherever the cursor is, and nothing without a selection.
// TrackPopupMenu sends the chosen command to this window, where OnCommandId handles it.
void CRZTMSTransportOrderLTLDirectDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    const CRZTable* record = SelectedWaybill(GoodsGrid());
    if (record == nullptr)
        return;
    CMenu menu;
    CMenu* popup = LoadedPopup(menu, kGoodsMenu);
    if (popup == nullptr)
        return;
    const CString state = m_record.GetValue("transport_order_state");
    // AddGoodsRecord marks the rows it places with is_truck_delivery "1", so this entry is gray
    // for them.
    if (record->GetValue("is_truck_delivery") == "1" || state == "arrived" || state == "canceled")
        popup->EnableMenuItem(kTruckDeliveryCommand, MF_BYCOMMAND | MF_GRAYED);
    POINT cursor{};
    GetCursorPos(&cursor);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}
