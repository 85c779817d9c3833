// The batch transfer dialog: opening, waybills added through the picker or from a contract
// carrier's stock, rows removed, the option boxes, the carrier and station cascade, and edits
// of the grid's fee cells.

#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/goodspicker/PickStowedGoods.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace
{

// Gives callers a session they can read without a null check. With no session set, they get one
// shared, default-made session.
CSession& BatchSession()
{
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// Waybill fields a row takes under the same name.
constexpr const char* kBatchSameNameFields[] = {
    "origin_station",    "dest_station",        "consignor_name",    "consignor_contact",
    "consignor_phone",   "consignor_address",   "accept_date",       "consignee_name",
    "consignee_contact", "consignee_phone",     "consignee_address", "customer_number",
    "dest_warehouse",    "expect_arrived_time", "goods_name",        "package_name"};

// Row field, waybill field, after the quantities.
constexpr std::pair<const char*, const char*> kBatchRenamedFields[] = {
    {"s_total_fee", "total_fee"},
    {"real_total_fee", "real_total_fee"},
    {"c_collect", "collect"},
    {"c_collection_fee", "collection_fee"},
    {"receipt_type", "receipt_type"},
    {"number_of_receipt", "number_of_receipt"},
    {"delivery_type", "delivery_type"},
    {"split_type", "split_type"},
    {"s_remark", "remark"},
    {"shipping_order_state", "shipping_order_state"}};

// Row field, waybill field. AddPickedWaybill takes one of these two tables by the use_actual_value
// box; FormatRecord applies the actual one over a stock record when the box is ticked. Both must
// fill the same three row fields.
constexpr std::pair<const char*, const char*> kBatchActualQuantities[] = {
    {"r_piece", "actual_piece"}, {"r_weight", "actual_weight"}, {"r_volume", "actual_volume"}};
constexpr std::pair<const char*, const char*> kBatchBookedQuantities[] = {
    {"r_piece", "piece"}, {"r_weight", "weight"}, {"r_volume", "volume"}};

} // namespace

CRZTMSTransferOrderBatchDlg::CRZTMSTransferOrderBatchDlg(CWnd* pParentWnd) : CRZTMSTransferBaseDlg(pParentWnd)
{
    SetCaptionText("批量中转详情");
    m_editNew = 1;
    m_mainListName = kGrid;
    m_tableName = kTable;
    m_frameColor = kPaletteGrey153Frame;
    m_buttonMargin[2] = kButtonBand;
    m_apiPaths[kPathInsert] = kInsertPath;
    // OnAdd and LoadCarrierInventory read the department back from this record when they choose
    // waybills, so an opener that passes none still gets the session's.
    if (theSession != nullptr)
        m_record.SetValue("department_id", theSession->departmentId);
}

CRZTMSTransferOrderBatchDlg::~CRZTMSTransferOrderBatchDlg() = default;

std::unique_ptr<CMyDialog> CRZTMSTransferOrderBatchDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSTransferOrderBatchDlg>(args.owner);
    // The presets are the dialog's own members, not fields of the new orders.
    DialogOpenArgs own = args;
    // The fields are put back one by one, leaving out the two presets, which would otherwise reach
    // the dialog with the opener's other fields.
    own.fields.clear();
    for (const auto& [name, value] : args.fields) {
        if (name == "c_carrier_name")
            dialog->m_presetCarrier = value;
        else if (name == "dest_warehouse")
            dialog->m_presetDestination = value;
        else
            own.fields.emplace_back(name, value);
    }
    ApplyDialogOpenArgs(*dialog, own);
    // Set after the opener's arguments are applied, so that these two hold whatever the arguments
    // bring.
    dialog->m_editNew = 1;
    dialog->m_secondTransfer = (args.options & CRZTMSMainClientSubDlg::kSecondTransfer) != 0 ? 1 : 0;
    return dialog;
}

CControlItem* CRZTMSTransferOrderBatchDlg::GridItem() const
{
    return FindItem(kGrid);
}

// Null as long as the list item has no window or its window is another kind of control, so each
// caller has to check before using it.
CMyListCtrl* CRZTMSTransferOrderBatchDlg::Grid() const
{
    const CControlItem* list = GridItem();
    return list != nullptr && list->window != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

// A box the form does not have counts as unticked.
bool CRZTMSTransferOrderBatchDlg::BoxTicked(const char* name) const
{
    const CControlItem* box = FindItem(name);
    return box != nullptr && box->GetValue() == "1";
}

void CRZTMSTransferOrderBatchDlg::StoreBox(const char* name)
{
    (void)SetConfigValue(name, BoxTicked(name) ? "1" : "0");
}

BOOL CRZTMSTransferOrderBatchDlg::OnInitDialog()
{
    // The form comes first, since everything below finds its items by name. The combos are filled
    // before the preset carrier is set.
    BuildForm();
    CRZTMSTransferBaseDlg::OnInitDialog();
    // Set by program: no pick is reported, so nothing is shared yet and the totals stay open.
    SetItemValue(kTable, "shared_type", "manual");
    SetItemValue(kTable, "out_type", m_record.GetValue("out_type"));
    // A box remembered ticked acts as it does when ticked by hand.
    for (const char* box : {"use_s_order_address", "use_s_order_origin", "use_s_order_dest"})
        ApplyWaybillBox(box);
    FillAddressBookCombo("carrier_name", "transfer", "carrier_name", "", CString(), 3);
    FillAddressBookCombo("dispatch_station_name", "transfer", "dispatch_station_name", "", CString(), 3);
    if (!m_presetCarrier.IsEmpty()) {
        // Setting the carrier by program does not run OnCarrierChosen, so its stock is asked for
        // here when the box wants it.
        SetItemValue(kTable, "carrier_name", m_presetCarrier);
        if (BoxTicked("use_c_carrier"))
            LoadCarrierInventory();
    }
    UpdateButtons();
    return TRUE;
}

int CRZTMSTransferOrderBatchDlg::OnCommandId(int code, int id)
{
    if (id == kCmdSave || id == kCmdSaveAndExit) {
        // While a batch is on its way a second press neither posts it again nor changes what
        // follows the first.
        if (!m_saveInFlight) {
            // Remembered now because the answer comes later: the flag tells what to do once the
            // batch is saved, and must not be altered by a press made meanwhile.
            m_closeAfterSave = id == kCmdSaveAndExit ? 1 : 0;
            SaveForm(code, id);
        }
        return 1;
    }
    return CRZTMSTransferBaseDlg::OnCommandId(code, id);
}

void CRZTMSTransferOrderBatchDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1300, 900);
    args.mode = m_dcMode != 0 ? 7 : 6;
    // A second transfer picks from every waybill, not only from the stock.
    args.options = m_secondTransfer ? 1U : 0U;
    args.dcMode = m_dcMode;
    args.SetField("department_id", m_record.GetValue("department_id"));
    // A carrier already entered narrows the picker; with none, no filter is sent.
    const CString carrier = FieldValue("carrier_name");
    if (!carrier.IsEmpty())
        args.SetField("carrier_filter", carrier);
    std::optional<std::vector<std::unique_ptr<CRZTable>>> picked =
        PickStowedGoods(args, FindTableContainer(kGrid));
    // No result at all leaves the grid untouched, unlike an empty list, which goes on and simply
    // adds nothing.
    if (!picked)
        return;
    CMyListCtrl* grid = Grid();
    if (grid == nullptr || GridItem() == nullptr)
        return;
    grid->BeginUpdate();
    // Rows are added with repainting held back and m_gridPaused set. Both are undone at the end,
    // so a return added in between would leave the grid frozen.
    m_gridPaused = true;
    const int before = grid->GetItemCount();
    for (std::unique_ptr<CRZTable>& waybill : *picked)
        AddPickedWaybill(std::move(waybill));
    // The count tells whether a row was really added. If every picked waybill was already listed,
    // the shares and the cursor stay as they are.
    if (grid->GetItemCount() > before) {
        ShareFees();
        grid->SetCurSel(0);
        grid->EditFirstCell();
        grid->SetFocus();
    }
    m_gridPaused = false;
    grid->EndUpdate();
}

void CRZTMSTransferOrderBatchDlg::AddPickedWaybill(std::unique_ptr<CRZTable> waybill)
{
    CControlItem* list = GridItem();
    CMyListCtrl* grid = Grid();
    const CString id = waybill != nullptr ? waybill->GetValue("shipping_order_id") : CString();
    // A waybill without an id or already in the grid is dropped, and its record is freed with the
    // pointer passed in. This keeps one row per waybill, so none is transferred or charged twice.
    if (list == nullptr || grid == nullptr || id.IsEmpty() || HoldsWaybill(id))
        return;
    auto row = std::make_unique<CRZTable>();
    row->SetValue("shipping_order_id", id);
    row->SetValue("s_number", waybill->GetValue("number"));
    for (const char* name : kBatchSameNameFields)
        row->SetValue(name, waybill->GetValue(name));
    for (const auto& [field, source] :
         BoxTicked("use_actual_value") ? kBatchActualQuantities : kBatchBookedQuantities)
        row->SetValue(field, waybill->GetValue(source));
    for (const auto& [field, source] : kBatchRenamedFields)
        row->SetValue(field, waybill->GetValue(source));
    // 0 means no row was made; the new record is still owned here and goes away on return.
    const int rowId = item_windows::InsertListRow(*list, row.get(), -1);
    if (rowId == 0)
        return;
    FormatRow(grid, rowId, row.get());
    // The grid keeps only a plain pointer, which DeleteRecord reads back. The record itself passes
    // to the list's container below.
    grid->SetItemData(rowId, row.get());
    m_heldWaybills.insert(id.str());
    if (CRZTableContainer* store = GetOrAddTableContainer(*list))
        store->AddTable(row.release());
}

void CRZTMSTransferOrderBatchDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = Grid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    // The row goes first: nothing may paint or select it while its record is freed.
    grid->DeleteItem(rowId);
    if (record != nullptr) {
        // The id is read before the record is freed. Taking it out of the set lets the same
        // waybill be picked again.
        m_heldWaybills.erase(record->GetValue("shipping_order_id").str());
        // The container must let go of the record before the delete, or it would keep a pointer to
        // freed memory.
        if (CRZTableContainer* store = FindTableContainer(kGrid))
            store->DetachTable(record);
        delete record;
    }
    // The remaining rows share the totals again, so that the batch still adds up to them.
    if (FieldValue("shared_type") != "manual")
        ShareFees();
}

void CRZTMSTransferOrderBatchDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr) {
        CRZTMSTransferBaseDlg::OnItemModified(code, id);
        return;
    }
    const std::string name = item->name.str();
    if (name == "freight" || name == "delivery_fee" || name == "pickup_fee") {
        // A changed total is spread over the rows at once, but only when the field has a window
        // and a sharing mode is chosen. In "manual" the rows keep their own fees.
        if (item->window != nullptr && FieldValue("shared_type") != "manual")
            ShareFees();
    } else if (name == "carrier_name") {
        // The search is only noted here and runs when the timer fires, so it does not start in the
        // middle of this change.
        m_carrierSearchPending = 1;
        m_pendingSearchItem = "carrier_name";
        ArmLookupTimer();
    } else if (name == "use_s_order_address" || name == "use_s_order_dest" || name == "use_s_order_origin") {
        // These boxes act at once, and StoreBox remembers them as "1" or "0", the form BoxTicked
        // compares with. Returning here keeps the base class from storing the setting again in its
        // own form.
        ApplyWaybillBox(name.c_str());
        StoreBox(name.c_str());
        return;
    } else if (name == "use_actual_value" || name == "use_c_carrier") {
        // Only remembered: the box is read when rows are next added or a carrier is next chosen,
        // and rows already in the grid keep their values.
        StoreBox(name.c_str());
        return;
    } else if (name == "remark_from_sorder") {
        // The transfer editor keeps this setting as "1" or "0" and this dialog only reads it: the
        // framework's "true" or "false" for a check box would untick it in both.
        return;
    }
    CRZTMSTransferBaseDlg::OnItemModified(code, id);
}

void CRZTMSTransferOrderBatchDlg::ApplyWaybillBox(const char* name)
{
    const std::string box = name;
    if (box == "use_s_order_address") {
        // The address box closes the typed address while it is ticked and opens it again when it
        // is not.
        EnableItem(kTable, "shipper_address", !BoxTicked(name));
        return;
    }
    // The two station boxes leave the field open and only change its colour, from the required
    // mark to the plain marked one. Any name other than use_s_order_dest is taken as the origin
    // box, so callers pass one of the three box names only.
    const char* station = box == "use_s_order_dest" ? "dest_station_name" : "dispatch_station_name";
    if (CControlItem* field = Field(station)) {
        field->value_color = BoxTicked(name) ? kPaletteMarkedCaption : kPaletteRequiredCaption;
        // A repaint is asked for only once the dialog has a window.
        if (GetSafeHwnd() != nullptr)
            Invalidate(TRUE);
    }
}

void CRZTMSTransferOrderBatchDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    const std::string name = item != nullptr ? item->name.str() : std::string();
    if (name == "carrier_name") {
        OnCarrierChosen(item);
    } else if (name == "dest_station_name") {
        FillDestStation(item);
    } else if (name == "settlement_type") {
        SplitSettlement();
    } else if (name == "shared_type") {
        // The mode the dialog opens with is set by program: its echo shares nothing, so the
        // totals stay open until the user picks a mode.
        if (!m_shareModePicked && FieldValue("shared_type") == "manual")
            return;
        // From now on going back to "manual" also reaches ShareFees: picking "bill" and then
        // "manual" runs it twice, while the opening "manual" runs it not at all.
        m_shareModePicked = true;
        ShareFees();
    } else if (name == "tax_rate") {
        ApplyTaxRateToRows();
    } else {
        CRZTMSTransferBaseDlg::OnItemChanged(code, id);
    }
}

void CRZTMSTransferOrderBatchDlg::OnCarrierChosen(CControlItem* carrier)
{
    OnCarrierPicked(carrier);
    CSession& session = BatchSession();
    // With this session setting the destination stations are queried straight away, and the
    // carrier's company and departments are not looked up.
    if (session.transferNoSiteName) {
        QueryDestStations();
    } else {
        ClearStations();
        // Reset before the lookup, so that a carrier without a company does not keep the id of the
        // one chosen before it.
        SetItemValue(kTable, "carrier_company_id", "0");
        CMyComboBox* box = item_windows::LiveComboOf(carrier);
        // A name typed without picking an entry has no record behind it. The company is then empty
        // and the address book branch below is taken.
        const CRZTable* entry =
            box != nullptr && box->GetCurSel() >= 0 ? item_windows::GetSelectedRecord(*carrier) : nullptr;
        const CString company = entry != nullptr ? entry->GetValue("bind_company_id") : CString();
        if (IsPositiveIntString(company.str())) {
            // A carrier that is a company on the service offers its enabled departments.
            SetItemValue(kTable, "carrier_company_id", company);
            CAPPParamItem params;
            params.SetChildValue("company_id", company.str());
            params.SetChildValue("department_state", "enabled");
            (void)SendQuery("/api/queryDepartmentInfo", "dispatch_station_name", &params, 0, 50, 1);
        } else if (const CString text = FieldValue("carrier_name"); !text.IsEmpty()) {
            // For a carrier that is no company on the service, the dispatch stations come from the
            // address book entries under the carrier's name.
            FillAddressBookCombo("dispatch_station_name", "transfer", "carrier_origin", "carrier_name", text,
                                 3);
            QueryDestStations();
        }
    }
    if (session.companyBusinessType == "3PL" && BoxTicked("use_c_carrier"))
        LoadCarrierInventory();
}

void CRZTMSTransferOrderBatchDlg::ApplyTaxRateToRows()
{
    CMyListCtrl* grid = Grid();
    // A grid without the column has nothing to set.
    if (grid == nullptr || grid->FindColumnByName("tax_rate") == nullptr)
        return;
    const CString rate = FieldValue("tax_rate");
    // Notified, so that each row's tax amount follows its new rate.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        grid->SetItemValueByName(grid->GetRowId(pos), "tax_rate", rate, 1);
}

// Records, rows and held ids have to go together. An id left behind would make AddPickedWaybill
// refuse a waybill the grid no longer shows.
void CRZTMSTransferOrderBatchDlg::ForgetAllRows()
{
    if (CRZTableContainer* store = FindTableContainer(kGrid))
        store->Clear();
    if (CMyListCtrl* grid = Grid())
        grid->DeleteAllItems();
    m_heldWaybills.clear();
}

void CRZTMSTransferOrderBatchDlg::LoadCarrierInventory()
{
    const CString carrier = FieldValue("carrier_name");
    // Without a carrier there is no stock to ask for, so the grid is emptied instead of querying
    // for everyone's.
    if (carrier.IsEmpty()) {
        ForgetAllRows();
        return;
    }
    // Each load counts afresh and may show the cap warning once more.
    m_carrierStockCapped = false;
    m_carrierStockRows = 0;
    CAPPParamItem params;
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    params.SetChildValue("c_carrier_name", carrier.str());
    params.SetChildValue("strict", "1");
    // The framework asks for the following chunks by itself, up to its cap.
    (void)SendQuery("/api/queryRZSOrderInventory", kGrid, &params, 0, GetPageSize(), 1);
}

void CRZTMSTransferOrderBatchDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    // Replies for other lists, such as the station combo, pass through unchanged.
    if (list == nullptr || rows == nullptr || list->name != kGrid) {
        CRZTMSTransferBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    // Offset 0 begins a new list. Ids held from the former one would filter out waybills that
    // belong in it.
    if (offset == 0)
        m_heldWaybills.clear();
    // A waybill the grid already holds is not listed twice when a later chunk brings it again.
    int received = 0;
    // Duplicates are taken out before the base class sees the reply. The check reads "id" because
    // FormatRecord has not yet moved it to shipping_order_id. erase returns the next position, so
    // the iterator advances only when nothing is removed.
    for (auto it = rows->children.begin(); it != rows->children.end();) {
        if ((*it)->name == "item")
            ++received;
        if ((*it)->name == "item" && HoldsWaybill(CString(GetParamValue(it->get(), "id").c_str())))
            it = rows->children.erase(it);
        else
            ++it;
    }
    CRZTMSTransferBaseDlg::FillListFromReply(list, rows, offset);
    // Counts what the service sent, dropped duplicates included, so that it stays in step with the
    // offsets: 50 rows at offset 100 make 150, even if 3 were already listed.
    m_carrierStockRows = offset + received;
    // A full chunk that reaches the limit means the list may go on beyond it; a shorter chunk is
    // the end of the stock and needs no warning. The flag keeps the message to one per load.
    if (received >= GetPageSize() && m_carrierStockRows >= m_autoLoadLimit && !m_carrierStockCapped) {
        m_carrierStockCapped = true;
        CString text;
        text.Format("承运商的在库运单超过%d票，只列出了前%d票！", m_autoLoadLimit, m_autoLoadLimit);
        ShowWarning(text);
    }
}

void CRZTMSTransferOrderBatchDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    // The receipt text and the row marks of every list.
    CRZTMSTransferBaseDlg::FormatRecord(row);
    // Stock records become rows of new transfer orders: the waybill's number and id move aside.
    for (const auto& [from, to] : {std::pair{"number", "s_number"}, std::pair{"id", "shipping_order_id"}}) {
        // A field the record lacks is skipped, so a value already stored under the new name is not
        // overwritten.
        if (CAPPParamItem* field = row->FindChild(from)) {
            row->SetChildValue(to, field->value);
            row->RemoveChildren(from);
        }
    }
    // When the box is not ticked the quantities stay as the reply gave them.
    if (BoxTicked("use_actual_value")) {
        for (const auto& [field, source] : kBatchActualQuantities)
            row->SetChildValue(field, row->GetChildValue(source));
    }
    FormatSex(row);
    // Read after the move above, under its new name. Holding the id here is what lets later chunks
    // and the picker recognise the waybill.
    const std::string id = row->GetChildValue("shipping_order_id");
    if (!id.empty())
        m_heldWaybills.insert(id);
}

void CRZTMSTransferOrderBatchDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    // The row's figures are recalculated before the base class handles the change. The row id and
    // the column are both taken from lParam.
    if (list != nullptr && list->name == kGrid && Grid() != nullptr)
        RecalcTransferRow(GridParamRowId(lParam), GridParamColumn(lParam), Grid());
    CRZTMSTransferBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSTransferOrderBatchDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    // An edited cell takes the same path as a changed row, so its amounts are recalculated too.
    OnListRowChanged(listId, lParam);
}

void CRZTMSTransferOrderBatchDlg::UpdateButtons()
{
    // The base class sets the buttons first; the save buttons are then switched off while a batch
    // is on its way, so the order cannot be swapped. OnCommandId checks the same flag for a
    // command that arrives anyway.
    CRZTMSTransferBaseDlg::UpdateButtons();
    if (m_saveInFlight) {
        EnableItemById(kCmdSave, FALSE);
        EnableItemById(kCmdSaveAndExit, FALSE);
    }
}
