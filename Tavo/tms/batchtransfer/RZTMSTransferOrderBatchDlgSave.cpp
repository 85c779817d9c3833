// The money side and the save of the batch transfer dialog: the three totals shared over the
// rows, each row's total put into the column of the settlement type, one request with a
// transfer order per row, and what a reply does to the dialog.

#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/transfer/TransferTexts.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Lets callers read departmentId and userName without a null check; while there is no session they
// get one shared default session.
CSession& BatchSaveSession()
{
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// These names are both grid columns and codes of settlement_type: SplitSettlement compares the
// code with each name and takes the column at the same index.
constexpr const char* kBatchSettlementCells[] = {"prepay", "collect", "receipt_pay", "monthly", "card"};
// The columns that ShareFees adds up to a row's total_fee. Other fees, such as unloading_fee and
// forklift_fee, are sent with the row but do not enter this sum.
constexpr const char* kBatchRowTotalParts[] = {"delivery_fee", "pickup_fee", "freight", "loading_fee",
                                               "advanced_fee"};
constexpr const char* kBatchTextCells[] = {
    "price",       "freight",       "pickup_fee",   "delivery_fee",       "total_fee",     "advanced_fee",
    "loading_fee", "unloading_fee", "forklift_fee", "warehousing_in_fee", "enter_door_fee"};
constexpr const char* kBatchTaxCells[] = {"tax_amount",      "deposit", "collection_fee",
                                          "collect_freight", "prepay",  "collect",
                                          "receipt_pay",     "monthly", "card"};

// The grid positions of named columns, looked up once for a pass over every row; -1 for a column
// the grid does not show, which is then neither written nor read.
template <size_t N> std::array<int, N> BatchColumns(CMyListCtrl& grid, const char* const (&names)[N])
{
    std::array<int, N> at{};
    for (size_t i = 0; i < N; ++i) {
        const ColumnInfo* column = grid.FindColumnByName(names[i]);
        at[i] = column != nullptr ? column->m_index : -1;
    }
    return at;
}

// Ignores column -1, so callers can pass on what BatchColumns gave them; SplitSettlement also
// relies on this for a code without a column.
void PutBatchCell(CMyListCtrl& grid, int rowId, int column, const CString& text)
{
    if (column >= 0)
        grid.SetItemText(rowId, column, text, 0);
}

// The grid paints once when a pass over every row is done, not each row at each cell it writes;
// inside a pause already open (an add, or the share that splits), the outer one paints.
class CBatchPaintPause
{
  public:
    // Takes the pause only if none is open, and m_own remembers that. The destructor then ends it
    // on every way out of the scope, early returns included.
    CBatchPaintPause(CMyListCtrl& grid, bool& paused) : m_grid(grid), m_paused(paused), m_own(!paused)
    {
        if (m_own) {
            m_paused = true;
            m_grid.BeginUpdate();
        }
    }
    ~CBatchPaintPause()
    {
        if (m_own) {
            m_paused = false;
            m_grid.EndUpdate();
        }
    }
    CBatchPaintPause(const CBatchPaintPause&) = delete;
    CBatchPaintPause& operator=(const CBatchPaintPause&) = delete;

  private:
    CMyListCtrl& m_grid;
    bool& m_paused;
    bool m_own;
};

CString BatchCell(CMyListCtrl& grid, int rowId, int column)
{
    return column >= 0 ? grid.GetItemText(rowId, column) : CString();
}

INT64 BatchMoney(const CString& text)
{
    return ParseFixedPoint(text.str(), 2);
}

// A "yyyy-mm-dd" date (a time may follow).
bool BatchIsDate(const CString& text)
{
    // All three numbers must be read, so an empty text fails, and so does a date of zeros, by its
    // year. What follows the day is not looked at.
    int year = 0, month = 0, day = 0;
    return std::sscanf(text.GetString(), "%d-%d-%d", &year, &month, &day) == 3 && year >= 1900 &&
           month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

} // namespace

// Has ShareBatchFees divide the three totals by the chosen mode, writes the shares, rebuilds each
// row's total_fee and ends in SplitSettlement. The order matters: a row's total is added up from
// cells that hold the new shares, and the split copies that total.
void CRZTMSTransferOrderBatchDlg::ShareFees()
{
    // The order has to match kBatchSharedFees, because share number fee goes into column number
    // fee of that list.
    const std::array<INT64, 3> totals = {BatchMoney(FieldValue("freight")),
                                         BatchMoney(FieldValue("delivery_fee")),
                                         BatchMoney(FieldValue("pickup_fee"))};
    const CString mode = FieldValue("shared_type");
    const bool manual = mode == "manual";
    // Done ahead of the grid check, so the total fields follow the mode even while the grid is
    // empty: locked and 0 in manual mode, open otherwise.
    for (const char* total : kBatchSharedFees) {
        EnableItem(kTable, total, manual ? FALSE : TRUE);
        if (manual)
            SetItemValue(kTable, total, "0");
    }
    CMyListCtrl* grid = Grid();
    if (grid == nullptr || grid->GetItemCount() == 0)
        return;
    // Declared outside the block so that the warning comes after the pause has ended and the grid
    // can paint again.
    bool overflow = false;
    {
        const CBatchPaintPause pause(*grid, m_gridPaused);
        const auto settlementColumns = BatchColumns(*grid, kBatchSettlementCells);
        const auto sharedColumns = BatchColumns(*grid, kBatchSharedFees);
        const auto partColumns = BatchColumns(*grid, kBatchRowTotalParts);
        const int totalColumn = BatchColumns(*grid, {"total_fee"})[0];
        const int count = grid->GetItemCount();
        std::vector<int> rowIds(static_cast<size_t>(count));
        std::vector<BatchShareRow> rows(static_cast<size_t>(count));
        for (int pos = 0; pos < count; ++pos) {
            const int rowId = grid->GetRowId(pos);
            rowIds[static_cast<size_t>(pos)] = rowId;
            // Written without notification: a posted row change would empty the split again.
            for (const int column : settlementColumns)
                PutBatchCell(*grid, rowId, column, CString());
            const CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
            rows[static_cast<size_t>(pos)].present = record != nullptr;
            // The mode doubles as the name of the record field that gives the row's basis for
            // sharing; in manual mode the basis stays unset.
            if (record != nullptr && !manual)
                rows[static_cast<size_t>(pos)].basis = record->GetValue(mode.str().c_str());
        }
        const BatchShareResult shared = ShareBatchFees(manual ? CString() : mode, totals, rows);
        // The rows keep their fees and totals here, while the settlement cells emptied above stay
        // empty.
        if (!shared.shared)
            return;
        overflow = shared.overflow;
        // An overflow ends the loop before its first row, so no row gets a part of the new shares.
        for (size_t i = 0; i < rowIds.size() && !overflow; ++i) {
            if (!rows[i].present)
                continue;
            for (size_t fee = 0; fee < sharedColumns.size(); ++fee)
                PutBatchCell(*grid, rowIds[i], sharedColumns[fee], shared.shares[i][fee]);
            // Read back from the cells, so the new shares count together with the fees already
            // there: freight 100, delivery 20, pickup 10, loading 5 and advanced 0 give 135.
            INT64 total = 0;
            for (const int column : partColumns)
                total += BatchMoney(BatchCell(*grid, rowIds[i], column));
            PutBatchCell(*grid, rowIds[i], totalColumn, BatchAmountText(total));
        }
        if (!overflow)
            SplitSettlement();
    }
    if (overflow)
        ShowWarning(kAmountOverflowMessage);
}

// Puts each row's total_fee into the one column that settlement_type names and empties the other
// four: a total of 135 with the code "collect" leaves 135 under collect only.
void CRZTMSTransferOrderBatchDlg::SplitSettlement()
{
    const CString code = FieldValue("settlement_type");
    CMyListCtrl* grid = Grid();
    if (grid == nullptr)
        return;
    // Stored only when it changes: every share ends here, and a fee total shares at each keystroke.
    if (GetConfigValue("ts_st") != code)
        (void)SetConfigValue("ts_st", code);
    const CBatchPaintPause pause(*grid, m_gridPaused);
    const auto settlementColumns = BatchColumns(*grid, kBatchSettlementCells);
    const int totalColumn = BatchColumns(*grid, {"total_fee"})[0];
    // Stays -1 if the code is none of the five names or its column is not shown; the settlement
    // cells then all end up empty.
    int target = -1;
    for (size_t i = 0; i < std::size(kBatchSettlementCells); ++i)
        if (code == kBatchSettlementCells[i])
            target = settlementColumns[i];
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        // Emptying comes first because the target is one of these columns; the reverse order would
        // wipe the amount.
        for (const int column : settlementColumns)
            PutBatchCell(*grid, rowId, column, CString());
        PutBatchCell(*grid, rowId, target, BatchCell(*grid, rowId, totalColumn));
    }
}

// Starts from a copy of the form's fields and sets the values of the waybill record and the grid
// cells after it. The grid is used unchecked: BuildSaveRequest has made sure that it and the
// record exist. The caller owns the result, and the record itself is changed too, as it receives
// its iseq.
CAPPParamItem* CRZTMSTransferOrderBatchDlg::BuildRowItem(CAPPParamItem* form, CRZTable& record, int rowId,
                                                         int position, bool addressFromWaybill)
{
    CMyListCtrl* grid = Grid();
    auto item = std::make_unique<CAPPParamItem>();
    item->name = "item";
    for (const auto& field : form->children)
        item->SetChildValue(field->name, field->value);
    const CString origin = FieldValue("dispatch_station_name");
    const CString dest = FieldValue("dest_station_name");
    // The dialog's station counts only if it is filled and the box is not ticked; otherwise the
    // waybill's own is sent. The destination follows the same rule.
    item->SetChildValue("dispatch_station_name", !origin.IsEmpty() && !BoxTicked("use_s_order_origin")
                                                     ? origin.str()
                                                     : record.GetValue("origin_station").str());
    item->SetChildValue("dest_station_name", !dest.IsEmpty() && !BoxTicked("use_s_order_dest")
                                                 ? dest.str()
                                                 : record.GetValue("dest_station").str());
    item->SetChildValue("department_id", BatchSaveSession().departmentId.str());
    item->SetChildValue("shipping_order_id", record.GetValue("shipping_order_id").str());
    for (const char* quantity : {"r_piece", "r_weight", "r_volume"}) {
        const CString cell = grid->FindColumnByName(quantity) != nullptr
                                 ? GetCellText(quantity, &record, rowId, grid)
                                 : record.GetValue(quantity);
        item->SetChildValue(quantity, cell.str());
    }
    for (const char* name : {"goods_name", "package_name", "pickup_date"})
        item->SetChildValue(name, record.GetValue(name).str());
    if (addressFromWaybill)
        item->SetChildValue("shipper_address", record.GetValue("consignor_address").str());
    item->SetChildValue("consignee_phone", FieldValue("dest_station_phone").str());
    item->SetChildValue("transport_type", m_secondTransfer ? "transfer_2" : "transfer");
    for (const char* coded : {"price_type", "is_delivery"})
        item->SetChildValue(coded, grid->GetItemValueByName(rowId, coded).str());
    for (const char* cell : kBatchTextCells)
        item->SetChildValue(cell, grid->GetItemTextByName(rowId, cell).str());
    item->SetChildValue("tax_rate", grid->GetItemValueByName(rowId, "tax_rate").str());
    for (const char* cell : kBatchTaxCells)
        item->SetChildValue(cell, grid->GetItemTextByName(rowId, cell).str());
    for (const char* name : {"split_type", "receipt_type"})
        item->SetChildValue(name, record.GetValue(name).str());
    // A form value that reads as a date holds for every row; otherwise each row sends its own
    // waybill's value, unchecked.
    if (!BatchIsDate(CString(form->GetChildValue("expect_arrived_time").c_str())))
        item->SetChildValue("expect_arrived_time", record.GetValue("expect_arrived_time").str());
    item->SetChildValue("number_of_receipt", grid->GetItemTextByName(rowId, "number_of_receipt").str());
    item->SetChildValue("carrier_number", Utf8Text(grid->GetItemTextByName(rowId, "carrier_number")).str());
    const CString cellRemark = Utf8Text(grid->GetItemTextByName(rowId, "remark"));
    const CString formRemark = FieldValue("remark");
    // The cell's remark goes before the form's: "A" in the cell and "B" in the form send "A". The
    // waybill's s_remark needs both to be empty and the box ticked.
    CString remark = formRemark;
    if (!cellRemark.IsEmpty())
        remark = cellRemark;
    else if (formRemark.IsEmpty() && BoxTicked("remark_from_sorder"))
        remark = record.GetValue("s_remark");
    item->SetChildValue("remark", remark.str());
    item->RemoveChildren("transfer_order_state");
    if (const CString vehicle = FieldValue("vehicle_number"); !vehicle.IsEmpty())
        item->SetChildValue("vehicle_number", vehicle.str());
    // Counts grid positions from 1, including rows without a record: if the middle one of three
    // rows has none, the orders sent carry 1 and 3.
    const std::string seq = std::to_string(position + 1);
    item->SetChildValue("iseq", seq);
    record.SetValue("iseq", seq.c_str());
    return item.release();
}

// Returns null if the container, the grid or the collected fields are missing, and an empty items
// array if no row has a record; SaveForm posts neither. The caller owns the request.
CAPPParamItem* CRZTMSTransferOrderBatchDlg::BuildSaveRequest()
{
    CControlItem* container = FindItem(kTable);
    CMyListCtrl* grid = Grid();
    if (container == nullptr || grid == nullptr)
        return nullptr;
    CAPPParamItem collected;
    container->CollectParams(&collected, TRUE);
    CAPPParamItem* form = collected.FindChild(kTable);
    if (form == nullptr)
        return nullptr;
    auto request = std::make_unique<CAPPParamItem>();
    CAPPParamItem* items = request->AddArray("items");
    const bool addressFromWaybill = BoxTicked("use_s_order_address");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record != nullptr)
            items->AppendChild(BuildRowItem(form, *record, rowId, pos, addressFromWaybill));
    }
    return request.release();
}

// Every early return comes before the buttons are locked, so none of them leaves the dialog
// blocked. The request stays owned here and is freed on return; what follows a successful post is
// done by the reply handlers.
void CRZTMSTransferOrderBatchDlg::SaveForm(int /*code*/, int /*id*/)
{
    // One batch at a time: a second press while the first is on its way would create every
    // transfer order twice.
    if (m_saveInFlight)
        return;
    CControlItem* container = FindItem(kTable);
    if (container == nullptr || Grid() == nullptr)
        return;
    if (!CheckRequiredFields())
        return;
    EnableItemById(kCmdSave, FALSE);
    EnableItemById(kCmdSaveAndExit, FALSE);
    const std::unique_ptr<CAPPParamItem> request(BuildSaveRequest());
    const CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    bool posted = false;
    if (items != nullptr && !items->children.empty())
        posted = PostSave(kInsertPath, kGrid, request.get(), 0) >= 0;
    // Nothing went out: the buttons come back at once instead of waiting for a reply.
    if (!posted) {
        m_saveInFlight = 0;
        UpdateButtons();
    }
    const CString user = BatchSaveSession().userName;
    // Stored for the user even if nothing was posted; a failure to store is ignored.
    for (const char* name : {"shipper_contact", "shipper_phone", "shipper_address"})
        (void)theLogisticsDB.SetUserConfig(user, name, FieldValue(name));
}

// The flag goes up before the base call, so that it already holds while that call runs. A negative
// result takes it down at once, as no reply will do so; giving the buttons back is left to the
// caller.
int CRZTMSTransferOrderBatchDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    m_saveInFlight = 1;
    EnableItemById(kCmdSave, FALSE);
    EnableItemById(kCmdSaveAndExit, FALSE);
    const int result = CRZTMSTransferBaseDlg::PostSave(api, tag, params, flags);
    if (result < 0)
        m_saveInFlight = 0;
    return result;
}

void CRZTMSTransferOrderBatchDlg::OnSaveReply(CAPPParamItem* reply)
{
    // Lowered first, whatever the reply says, so that code reached through the base class no
    // longer sees a save under way.
    m_saveInFlight = 0;
    CRZTMSTransferBaseDlg::OnSaveReply(reply);
}

// Takes only replies with kGrid, the tag SaveForm posts under; a null reply or another tag goes to
// the base class.
void CRZTMSTransferOrderBatchDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != kGrid) {
        CRZTMSTransferBaseDlg::OnSaveItemsReply(reply);
        return;
    }
    // The saved orders leave the grid; the other pages hear of them.
    if (CAPPParamItem* items = reply->FindChild("items"))
        AfterRequest(kTable, GetParamValue(reply, "api").c_str(), items);
}

// Acts only when the batch request succeeded. After an error the fields and rows stay as they are,
// ready for another try.
void CRZTMSTransferOrderBatchDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (code != 0 || tag == nullptr || std::string(tag) != kGrid)
        return;
    if (m_closeAfterSave) {
        // Posted rather than sent, so the close is handled after this handler has returned and not
        // in the middle of it.
        PostMessage(WM_CLOSE, 0, 0);
        return;
    }
    ShowWarning("批量中转成功！");
    m_editNew = 1;
    m_editModify = 0;
    if (CControlItem* form = FindItem(kTable)) {
        for (CControlItem* field : form->GetChildren())
            field->SetValue(field->default_value);
    }
    // The saved waybills stay known, so that a later add refuses them.
    if (CControlItem* list = GridItem())
        item_windows::ClearAll(*list);
    UpdateButtons();
}
