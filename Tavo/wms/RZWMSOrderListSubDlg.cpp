// The grid page base of the warehouse order editors: its settings, the link to the editor and
// its order, the order totals, the rows it offers the grid family and the delayed searches.

#include "Tavo/wms/RZWMSOrderListSubDlg.h"

#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/framework/ActingRows.h"
#include "Tavo/framework/ChildPageTemplate.h"
#include "Tavo/framework/ItemWindows.h"
#include "Tavo/schema/ControlItem.h"
#include "Tavo/schema/RZTable.h"
#include "Tavo/schema/RZTableContainer.h"
#include "Tavo/wms/RZWMSOrderDlg.h"
#include "src/BigInteger.h"
#include "src/Encoding.h"
#include "src/ExactUnits.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

// OnTimer acts on this id alone; ticks of other timers go to the base untouched.
constexpr UINT_PTR kSearchTimer = 10;
// Posted to the page itself: the order's totals are due.
constexpr UINT kOrderTotalsDueMessage = WM_USER + 143;
// The same scale reads the row texts and writes the totals, so a change here moves both ends
// together.
constexpr int kOrderTotalDecimals = 6;

// A weight or volume sum in tonnes or cubic metres into the order's unit; an empty, base or
// unknown unit keeps the value.
CBigInteger FromTonnes(const std::string& unit, const CBigInteger& value)
{
    // Other units, "t" among them, fall through: a sum of 1.5 goes out as 1500 for "kg" and as 1.5
    // for "t".
    if (unit == "g" || unit == "kg" || unit == "lb")
        return WeightFromTonExact(unit, value);
    return value;
}

CBigInteger FromCubicMetres(const std::string& unit, const CBigInteger& value)
{
    if (unit == "cm3" || unit == "dm3")
        return VolumeFromM3Exact(unit, value);
    return value;
}

// The text of a value read as 64-bit, for the "id" comparisons of rows.
INT64 ReadId(const CString& text)
{
    // Empty text or text without leading digits reads as 0, and CountUnsavedRows relies on that to
    // recognise a row that has no id yet.
    return std::strtoll(text.str().c_str(), nullptr, 10);
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSOrderListSubDlg, CMyOrderDlg)
ON_WM_TIMER()
ON_MESSAGE(kOrderTotalsDueMessage, OnOrderTotalsDue)
END_MESSAGE_MAP()

CRZWMSOrderListSubDlg::CRZWMSOrderListSubDlg(CWnd* pParentWnd) : CMyOrderDlg(kTemplate, pParentWnd)
{
    // Pages are made from the child-page template wherever they are shown.
    RegisterChildPageTemplate();
    // This is also the name of the form item that LoadParentRecord fills and under which
    // UpdateOrderTotals writes its sums.
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
    m_pageSize = 50;
    m_backgroundColor = RGB(211, 215, 212);
    m_captionColor = RGB(0, 0, 200);
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 0;
}

CRZWMSOrderListSubDlg::~CRZWMSOrderListSubDlg() = default;

BOOL CRZWMSOrderListSubDlg::OnInitDialog()
{
    (void)CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CRZWMSOrderListSubDlg::SetParentRecord(const CRZTable& record)
{
    // The address is kept, so the order must outlive the page's use of it or ClearParentRecord
    // must be called first. Later reads through the pointer see the order's current values, while
    // the merged fields in m_record stay as they were until LoadParentRecord merges again.
    parentRecord = &record;
    m_record.MergeFrom(record);
}

void CRZWMSOrderListSubDlg::ClearParentRecord()
{
    // With the pointer gone, GetOrderState answers empty and both delayed searches return without
    // sending anything.
    parentRecord = nullptr;
    m_record.ClearValues();
}

void CRZWMSOrderListSubDlg::LoadParentRecord()
{
    // A page whose table name was emptied has no form to fill, so its own record is left alone
    // too.
    if (!parentRecord || m_tableName.IsEmpty())
        return;
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::SetValuesFromRecord(*form, parentRecord);
    m_record.MergeFrom(*parentRecord);
    UpdateButtons();
}

void CRZWMSOrderListSubDlg::OnQueryFinished(int code, const char* tag)
{
    // Answers for other lists arrive here as well; the tag must name the page's own list. A failed
    // query leaves rowsLoaded as it was.
    if (code != 0 || !tag || OwnListName() != tag)
        return;
    // Set before the editor is told, so that an editor looking at the flag during its update finds
    // the rows already in.
    rowsLoaded = 1;
    if (parentDialog)
        parentDialog->UpdateDirtyFlags();
}

void CRZWMSOrderListSubDlg::OnDeleteFinished(int code, const char* tag)
{
    // As with queries, a failed delete or one from another list changes no totals.
    if (code != 0 || !tag || OwnListName() != tag)
        return;
    UpdateListTotals();
    UpdateOrderTotals();
    if (parentDialog)
        parentDialog->RefreshGoodsItems();
}

CControlItem* CRZWMSOrderListSubDlg::MainList() const
{
    return m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
}

CMyListCtrl* CRZWMSOrderListSubDlg::MainGrid() const
{
    return GridOfList(MainList());
}

CRZTable* CRZWMSOrderListSubDlg::CurrentRecord() const
{
    CControlItem* list = MainList();
    // A list item whose grid has not been made yet counts as having no current row.
    return list && GridOfList(list) ? GetCurrentRecord(list) : nullptr;
}

CString CRZWMSOrderListSubDlg::GetOrderState() const
{
    if (!parentRecord)
        return {};
    // The flags outrank the state field, and invalid outranks verified: an order with both flags
    // at "1" and the state "done" answers "invalid".
    if (parentRecord->GetValue("is_invalid") == "1")
        return "invalid";
    if (parentRecord->GetValue("is_verified") == "1")
        return "verified";
    return parentRecord->GetValue(m_stateField);
}

CRZTableContainer* CRZWMSOrderListSubDlg::GetRowsContainer()
{
    return m_mainListName.IsEmpty() ? nullptr : FindTableContainer(m_mainListName);
}

CRZTable* CRZWMSOrderListSubDlg::FindRowById(const CString& id)
{
    CRZTableContainer* rows = GetRowsContainer();
    return rows ? rows->FindTable("id", id) : nullptr;
}

void CRZWMSOrderListSubDlg::AddRowFromRecord(const CRZTable& record)
{
    CControlItem* list = MainList();
    if (!list || !GridOfList(list))
        return;
    (void)GetOrAddTableContainer(*list);
    // The row gets a table of its own, so the caller keeps the record it passed in. If the row is
    // refused, the unique_ptr frees the copy at the end of the method.
    auto copy = std::make_unique<CRZTable>();
    copy->CopyFrom(record);
    // The list's rows container takes the copy only when the row was added.
    if (AddRecordToList(copy.get(), list, -1) != 0)
        (void)copy.release();
}

int CRZWMSOrderListSubDlg::CountUnsavedRows(CMyListCtrl* grid)
{
    // A row without a record counts as unsaved, like one with an empty or zero id. Rows with the
    // ids "", "0" and "57" plus one without a record give 3; a null grid gives 0.
    int count = 0;
    for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetRowRecord(pos);
        if (!record || ReadId(record->GetValue("id")) == 0)
            ++count;
    }
    return count;
}

int CRZWMSOrderListSubDlg::CountRowsForSalesLine(INT64 id)
{
    CMyListCtrl* grid = MainGrid();
    int count = 0;
    for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetRowRecord(pos);
        // Rows without a record are passed over. Since ReadId turns empty text into 0, asking for
        // id 0 counts the rows that belong to no sales line.
        if (record && ReadId(record->GetValue("wms_sales_order_goods_list_id")) == id)
            ++count;
    }
    return count;
}

void CRZWMSOrderListSubDlg::SetEditable(BOOL editable)
{
    CControlItem* list = MainList();
    if (!list)
        return;
    // The field is read directly instead of through GetOrderState, so a done order that is also
    // verified still gets its columns set up.
    if (editable && parentRecord && parentRecord->GetValue("wms_order_state") == "done")
        SetupColumns(list);
    item_windows::Enable(*list, editable);
    if (CMyListCtrl* grid = GridOfList(list))
        grid->SetEditable(editable != FALSE);
    UpdateButtons();
}

void CRZWMSOrderListSubDlg::UpdateOrderTotals()
{
    // The sums live in the editor's form, so a page shown without an editor has nowhere to write
    // them.
    if (!parentDialog)
        return;
    CBigInteger piece;
    CBigInteger weight;
    CBigInteger gross;
    CBigInteger volume;
    if (const CRZTableContainer* rows = GetRowsContainer()) {
        // Rows may carry different units, so each weight is brought to tonnes and each volume to
        // cubic metres before it is added. Rows of 500 kg and 2 t add up to 2.5, which an order
        // kept in "kg" shows as 2500. Pieces are added as they stand.
        for (const CRZTable* row : rows->Records()) {
            const std::string weightUnit = row->GetValue("weight_unit").str();
            const std::string volumeUnit = row->GetValue("volume_unit").str();
            piece.Add(CBigInteger(row->GetValue("piece").str(), kOrderTotalDecimals));
            weight.Add(WeightToTonExact(weightUnit, CBigInteger(row->GetValue("weight").str(), kOrderTotalDecimals)));
            gross.Add(WeightToTonExact(weightUnit, CBigInteger(row->GetValue("gross").str(), kOrderTotalDecimals)));
            volume.Add(VolumeToM3Exact(volumeUnit, CBigInteger(row->GetValue("volume").str(), kOrderTotalDecimals)));
        }
    }
    const char* form = parentDialog->m_tableName.str().c_str();
    const std::string unitOfWeight = parentDialog->GetItemValue(form, "unit_of_weight").str();
    const std::string unitOfVolume = parentDialog->GetItemValue(form, "unit_of_volume").str();
    weight = FromTonnes(unitOfWeight, weight);
    gross = FromTonnes(unitOfWeight, gross);
    volume = FromCubicMetres(unitOfVolume, volume);
    const char* table = m_tableName.str().c_str();
    parentDialog->SetItemValue(table, "total_piece", piece.ToDecimalText(kOrderTotalDecimals).c_str());
    parentDialog->SetItemValue(table, "total_weight", weight.ToDecimalText(kOrderTotalDecimals).c_str());
    parentDialog->SetItemValue(table, "total_gross", gross.ToDecimalText(kOrderTotalDecimals).c_str());
    parentDialog->SetItemValue(table, "total_volume", volume.ToDecimalText(kOrderTotalDecimals).c_str());
}

void CRZWMSOrderListSubDlg::ScheduleOrderTotals()
{
    // One posted message serves any number of changes: ten calls before the queue is read lead to
    // a single pass over the rows.
    if (orderTotalsDue)
        return;
    // Without a window there is no queue to post to, so the totals are worked out at once.
    if (!GetSafeHwnd()) {
        UpdateOrderTotals();
        return;
    }
    orderTotalsDue = true;
    PostMessage(kOrderTotalsDueMessage, 0, 0);
}

LRESULT CRZWMSOrderListSubDlg::OnOrderTotalsDue(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Cleared before the work, so that a change scheduled while the totals are being written posts
    // a new message instead of being swallowed.
    orderTotalsDue = false;
    UpdateOrderTotals();
    return 0;
}

int CRZWMSOrderListSubDlg::ValidateRows(CString& /*text*/)
{
    // The base accepts all rows and leaves text alone; a page with rules of its own overrides
    // this.
    return 1;
}

void CRZWMSOrderListSubDlg::PrintOrder(const CString& printType, const CString& templateId)
{
    PrintPreview(printType, templateId);
}

// ---- the delayed searches of timer 10 ----

void CRZWMSOrderListSubDlg::OnTimer(UINT_PTR nIDEvent)
{
    // While a print reads another list, the searches wait for the goods list to be back.
    if (nIDEvent == kSearchTimer && printedListRealName.IsEmpty() && MainGrid()) {
        // One tick sends at most one search. When both are pending the location goes first and the
        // other waits for the next tick. Each flag drops before its send, so a search that finds
        // its row incomplete is not tried again on every tick.
        if (locationSearchPending) {
            locationSearchPending = 0;
            SendLocationSearch();
        } else if (inOrderSearchPending) {
            inOrderSearchPending = 0;
            SendInOrderSearch();
        }
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CRZWMSOrderListSubDlg::SendLocationSearch()
{
    CMyListCtrl* grid = MainGrid();
    // An item of 0 stands for no selection here, and the test on it also covers a missing grid
    // before grid is used.
    const int row = grid ? grid->GetSelectedItem() : 0;
    if (row == 0 || !grid->GetItemData(row) || !parentRecord)
        return;
    const CString warehouseId = parentRecord->GetValue("warehouse_id");
    CString warehouseName = grid->GetItemTextByName(row, "warehouse_name");
    CString code = grid->GetItemTextByName(row, "warehouse_location_code");
    // Either a positive id or a name is enough to identify the warehouse; without one of them, or
    // without a code, no request goes out.
    const bool warehouse = IsPositiveIntString(warehouseId.str()) || !warehouseName.IsEmpty();
    if (code.IsEmpty() || !warehouse)
        return;
    GbkToUtf8(warehouseName);
    GbkToUtf8(code);
    // Noted before the request leaves, because the selection can move while the answer is on its
    // way.
    locationSearchRow = row;
    SearchWMSLocations(warehouseId, warehouseName, code, "search_wms_location");
}

void CRZWMSOrderListSubDlg::SendInOrderSearch()
{
    CMyListCtrl* grid = MainGrid();
    const int row = grid ? grid->GetSelectedItem() : 0;
    if (row == 0 || !grid->GetItemData(row) || !parentRecord)
        return;
    const CString warehouseId = parentRecord->GetValue("warehouse_id");
    CString number = grid->GetItemTextByName(row, "number");
    CString contract = grid->GetItemTextByName(row, "in_contract_number");
    // The row's own contract number stands in when it names no stock-in contract.
    if (contract.IsEmpty())
        contract = grid->GetItemTextByName(row, "contract_number");
    // Stricter than the location search: the warehouse needs a positive id, and its name is not
    // accepted instead.
    if (contract.IsEmpty() || !IsPositiveIntString(warehouseId.str()))
        return;
    GbkToUtf8(number);
    GbkToUtf8(contract);
    CAPPParamItem params;
    params.AddChild("warehouse_id", warehouseId.str());
    params.AddChild("customer_id", parentRecord->GetValue("customer_id").str());
    params.AddChild("in_contract_number", contract.str());
    // The goods number only narrows the search, so an empty one is left out of the parameters.
    if (!number.IsEmpty())
        params.AddChild("number", number.str());
    params.AddChild("strict", "1");
    inOrderSearchRow = row;
    QueryWMSGoodsInventory(&params, "search_in_name");
}
