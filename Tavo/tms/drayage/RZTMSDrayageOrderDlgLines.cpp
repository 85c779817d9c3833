// The drayage editor's goods lines and lookups: waybill stock taken through the goods picker or
// pre-filled from one waybill, the per-line state posts, the return trip, the debounced oil-card
// lookup, the reactions to typed fields and a line's waybill opened.

#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/goodspicker/PickStowedGoods.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The run fields a return trip keeps from the run it follows.
constexpr const char* kDrayageReturnTripFields[] = {
    "driver_name",    "driver_idnumber", "driver_phone",     "vehicle_number",       "vehicle_type",
    "transport_type", "vehicle_source",  "suppercargo_name", "suppercargo_idnumber", "suppercargo_phone",
    "carrier_name",   "carrier_phone",   "department_id"};

// The ways a run's total can be paid, matched by exact field name. Typing into one of them makes
// OnItemModified call OnPaymentChanged.
constexpr const char* kDrayagePaymentItems[] = {"prepay",        "collect", "receipt_pay", "monthly",
                                                "goods_payment", "owed",    "oil_card",    "card"};

// The same nine fees that SetTotalFeeParts hangs under total_fee. A fee put into one list only
// would either join the total without a recalculation on typing, or trigger one without counting.
constexpr const char* kDrayageTotalParts[] = {"d_freight",       "d_forklift_fee",     "d_loading_fee",
                                              "d_unloading_fee", "d_warehouse_in_fee", "d_advanced_fee",
                                              "d_other_fee",     "d_park_fee",         "d_customs_fee"};

bool DrayageIsTotalPart(const CString& name)
{
    for (const char* part : kDrayageTotalParts)
        if (name == part)
            return true;
    return false;
}

bool DrayageIsPaymentItem(const CString& name)
{
    for (const char* part : kDrayagePaymentItems)
        if (name == part)
            return true;
    return false;
}

} // namespace

// ---- lines from stock ----

void CRZTMSDrayageOrderDlg::PrepareLine(CRZTable& line) const
{
    // These fees start at zero whatever the stock row carried, so the run's costs are entered
    // afresh for each line.
    for (const char* fee : {"d_freight", "d_forklift_fee", "d_loading_fee", "d_warehouse_in_fee",
                            "d_other_fee", "d_damaged_fee"})
        line.SetValue(fee, "0");
    if (!IsPickupRun()) {
        line.SetValue("c_collect", line.GetValue("collect"));
        line.SetValue("c_collection_fee", line.GetValue("c_collection_fee"));
    }
    // The r_ quantities start as the whole stock: a row of 10 pieces gets r_piece 10.
    line.SetValue("r_piece", line.GetValue("piece"));
    line.SetValue("r_weight", line.GetValue("weight"));
    line.SetValue("r_volume", line.GetValue("volume"));
}

// Takes the line over. A null line, a shipping_order_id that is not a positive integer, or a
// missing list or grid gives false, and the record is then freed with its unique_ptr.
bool CRZTMSDrayageOrderDlg::AddGoodsLine(std::unique_ptr<CRZTable> line)
{
    CControlItem* goods = Goods();
    CMyListCtrl* grid = GoodsGrid();
    if (line == nullptr || goods == nullptr || grid == nullptr ||
        !IsPositiveIntString(line->GetValue("shipping_order_id").str()))
        return false;
    PrepareLine(*line);
    // Row id 0 means that nothing was inserted, so colouring and storing are skipped.
    const int rowId = item_windows::InsertListRow(*goods, line.get(), -1);
    if (rowId == 0)
        return false;
    grid->SetRowBkColor(rowId, m_newLineColor);
    FormatRow(grid, rowId, line.get());
    // The row keeps a plain pointer to the record while the store takes ownership, so the pointer
    // has to be read before release() empties the unique_ptr.
    grid->SetItemData(rowId, line.get());
    if (CRZTableContainer* store = GetOrAddTableContainer(*goods))
        store->AddTable(line.release());
    return true;
}

// Only the goods list of a run still being created is handled here. Other lists, and saved runs,
// go to the base class with their arguments unchanged.
void CRZTMSDrayageOrderDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list != Goods() || !m_editNew) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    // The waybill a new run was opened from arrives as a stock row: it becomes a line as a
    // picked one does, keyed by its waybill and without an id of its own.
    CMyListCtrl* grid = GoodsGrid();
    if (grid != nullptr)
        grid->BeginUpdate();
    for (const auto& row : rows->children) {
        // Children with another name are not rows and are passed over.
        if (row->name != "item")
            continue;
        auto line = std::make_unique<CRZTable>();
        line->LoadFromItem(row.get());
        if (line->GetValue("shipping_order_id").IsEmpty())
            line->SetValue("shipping_order_id", line->GetValue("id"));
        // The id may go only after it has served as the waybill key: a row with id 57 and no
        // shipping_order_id ends up with shipping_order_id 57 and no id.
        line->RemoveValue("id");
        (void)AddGoodsLine(std::move(line));
    }
    if (grid != nullptr)
        grid->EndUpdate();
}

// Hands the run's vehicle, department and transport type to the goods picker, then adds what comes
// back line by line through AddGoodsLine and refreshes totals and shares once at the end.
void CRZTMSDrayageOrderDlg::OnAdd(int /*code*/, int /*id*/)
{
    const CString kind = m_record.GetValue("transport_type");
    DialogOpenArgs args = FittedOpenArgs(*this, 1300, 900);
    args.mode = IsPickupRun() ? 3 : 4;
    const bool useLine = theSession != nullptr && theSession->useLine;
    if (useLine && (kind == "delivery" || kind == "delivery_2"))
        args.SetField("line_name", GetItemValue(m_tableName.str().c_str(), "line_name"));
    args.SetField("vehicle_number", GetItemValue(m_tableName.str().c_str(), "vehicle_number"));
    args.SetField("department_id", m_record.GetValue("department_id"));
    args.SetField("origin_side", m_dcMode ? "0" : "1");
    args.SetField("transport_type", kind);
    std::optional<std::vector<std::unique_ptr<CRZTable>>> picked =
        PickStowedGoods(args, FindTableContainer(m_mainListName));
    // No result at all leaves the editor as it was. An empty selection is different: it goes on,
    // switches to editing and recalculates.
    if (!picked)
        return;
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    // Editing is switched on after the picker has returned, so giving up in the picker does not
    // take the run out of viewing.
    if (!Editable())
        OnModify(0, kCmdModify);
    int added = 0;
    grid->BeginUpdate();
    // Counts only the lines AddGoodsLine accepted; a refused one does not stop the rest.
    for (std::unique_ptr<CRZTable>& line : *picked)
        added += AddGoodsLine(std::move(line)) ? 1 : 0;
    if (added > 0) {
        grid->SetCurSel(0);
        grid->EditFirstCell();
        grid->SetFocus();
    }
    grid->EndUpdate();
    // Both work over the whole grid, so they run once after the last line instead of once per
    // line.
    RecalcFeeTotals();
    ApplySharedType();
    // A saved run has to have its goods list marked as changed here; a new run is not marked.
    if (added > 0 && !m_editNew) {
        if (CControlItem* goods = Goods())
            goods->SetModified(TRUE);
    }
}

void CRZTMSDrayageOrderDlg::PostLineState(const char* path, const char* states)
{
    // The lines' drayage_order_state (the editor's state field) decides which of them go.
    PostRowsInStates(path, states, CString(), CString(), CString());
}

// ---- the return trip ----

void CRZTMSDrayageOrderDlg::StartReturnTrip()
{
    // Collected in a separate record because m_record is about to be cleared. The stations change
    // places: a run from A to B gives a trip from B to A.
    CRZTable trip;
    trip.SetValue("dest_station_name", m_record.GetValue("dispatch_station_name"));
    trip.SetValue("dispatch_station_name", m_record.GetValue("dest_station_name"));
    for (const char* field : kDrayageReturnTripFields)
        trip.SetValue(field, m_record.GetValue(field));
    // Clearing before the merge drops everything not copied into the trip, such as the old run's
    // id, number and fees.
    m_record.ClearValues();
    m_record.MergeFrom(trip);
    // The rows go before the store is cleared, since they hold plain pointers to the records the
    // store owns.
    if (CMyListCtrl* grid = GoodsGrid())
        grid->DeleteAllItems();
    if (CRZTableContainer* store = FindTableContainer(m_mainListName))
        store->Clear();
    m_editNew = 1;
    m_editModify = 0;
    // The new run starts as every new run does: state, dispatch time and the remembered choices.
    ApplyNewRunPresets();
    ResetItemStates();
    if (CControlItem* form = FindItem(m_tableName)) {
        // While the lock is up OnItemModified returns at once, so filling the form starts no
        // lookup and no sharing. It is a counter, so each increment needs its decrement.
        ++m_changeLock;
        item_windows::ClearAll(*form);
        item_windows::SetValuesFromRecord(*form, &m_record);
        // Applied after the record's values, which would otherwise overwrite the defaults.
        for (const char* choice : {"shared_type", "settlement_type"}) {
            if (CControlItem* item = form->FindItemSz(choice);
                item != nullptr && !item->default_value.IsEmpty())
                item->SetValue(item->default_value);
        }
        --m_changeLock;
        item_windows::Enable(*form, TRUE);
    }
    // Reads the settlement type back from the form, so it has to follow the defaults set above.
    UpdatePrepayCombos(GetItemValue(m_tableName.str().c_str(), "settlement_type"));
    Invalidate();
    if (CControlItem* origin = RunField("origin_station"); origin != nullptr && origin->window != nullptr)
        origin->window->SetFocus();
    UpdateButtons();
    UpdateCaption();
}

// ---- typing ----

void CRZTMSDrayageOrderDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Driver and vehicle typing arm the same timer; the flag tells whether an oil card question is
    // due. The base class gets the tick in either case.
    if (nIDEvent == kLookupTimer && m_oilCardLookupPending) {
        SendOilCardLookup();
        m_oilCardLookupPending = 0;
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}

void CRZTMSDrayageOrderDlg::SendOilCardLookup()
{
    // The text is read when the timer fires, so the question carries what stands in the field by
    // then, not the first keystroke.
    const CControlItem* card = RunField("oil_card_number");
    if (card == nullptr)
        return;
    (void)m_oilCardTyping.Ask(*this, card->GetText(), m_record.GetValue("department_id"), true);
}

// Sorts a typed change by field: crew and oil card fields only arm the lookup timer, other
// non-edit items go to the base class, and edits then pass through the payment and total handling.
void CRZTMSDrayageOrderDlg::OnItemModified(int code, int id)
{
    // The program's own writes into the form (a stored run shown, the return trip's crew) are no
    // typing: they start no lookup and share nothing.
    if (m_changeLock || !Editable() || m_inFeePass)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (item->name == "driver_name" || item->name == "vehicle_number") {
        m_lookupDue = 1;
        m_pendingLookupItem = item->name;
        ArmLookupTimer();
        CMyDialog::OnItemModified(code, id);
        return;
    }
    if (item->name == "oil_card_number") {
        m_oilCardLookupPending = 1;
        ArmLookupTimer();
        CMyDialog::OnItemModified(code, id);
        return;
    }
    if (item->type != ControlKind::Edit) {
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    const CString settlement = GetItemValue(m_tableName.str().c_str(), "settlement_type");
    // A typed total is passed on as the new amount when a settlement type is chosen. The base
    // class is not called for this field.
    if (item->name == "total_fee") {
        if (!settlement.IsEmpty())
            OnPaymentChanged(settlement, item, item->GetText());
        return;
    }
    // Amounts are compared after parsing, so a text that parses to the stored amount counts as no
    // change.
    if (CControlItem* total = RunField("total_fee")) {
        if (DrayageIsPaymentItem(item->name) && !settlement.IsEmpty() &&
            ParseFee(item->GetText()) != ParseFee(item->GetValue()))
            OnPaymentChanged(settlement, item, total->GetText());
        if (DrayageIsTotalPart(item->name)) {
            // One keystroke: the total once and one share pass, inside one grid update.
            CMyListCtrl* grid = GoodsGrid();
            if (grid != nullptr)
                grid->BeginUpdate();
            CalcTax(total, m_tableName.str().c_str());
            ShareFreight();
            if (grid != nullptr)
                grid->EndUpdate();
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMSDrayageOrderDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* line = GetCurrentRecord(Goods());
    if (line == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1024, 748);
    args.SetField("id", line->GetValue("shipping_order_id"));
    args.SetField("shipping_order_state_id", line->GetValue("shipping_order_state_id"));
    args.SetField("site_id", line->GetValue("site_id"));
    // A line counts as foreign when its site is not the origin and the session does not know its
    // department; the waybill then opens with dcMode 1. Without a session the editor's own mode is
    // used.
    const bool foreign = line->GetValue("site_type") != "origin" && theSession != nullptr &&
                         !theSession->FindDepartment(line->GetValue("department_id"));
    args.dcMode = foreign ? 1 : m_dcMode;
    (void)OpenDialogModal("CRZTMSShippingOrderDlg", args);
}
