// The fee-typed transport lists: the suppliers they ask for, their default
// columns, the cells that take typing, a row's fee total made again on every committed cell and
// the supplier choices of the grid's supplier editor.

#include "Tavo/tms/DispatchLinesPage.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/DispatchLinesForm.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

// The carrier fees a row's total is made of, in the order they are added.
constexpr const char* kDispatchLineFees[] = {
    "r_freight",       "r_pickup_fee",       "r_delivery_fee", "r_package_fee",     "r_point_fee",
    "r_insurance",     "r_warehouse_in_fee", "r_storage_fee",  "r_upstairs_fee",    "r_enter_door_fee",
    "r_advanced_fee",  "r_loading_fee",      "r_forklift_fee", "r_customs_fee",     "r_pallet_fee",
    "r_road_fee",      "r_sorting_fee",      "r_packing_fee",  "r_palletizing_fee", "r_process_fee",
    "r_materials_fee", "r_in_fee",           "r_out_fee",      "r_labeling_fee",    "r_unstuffing_fee",
    "r_manage_fee",    "r_express_fee",      "r_other_fee"};

// SetupEditableColumns turns these columns into edit cells; the supplier is handled apart because
// it becomes a combo.
constexpr const char* kDispatchLineTypedColumns[] = {"r_freight", "r_other_fee", "r_other_fee_remark",
                                                     "carrier_number"};

// Gives -1 for a column the grid does not show, which RecomputeTotal uses to read the fee from the
// record instead.
int DispatchLineColumn(const CMyListCtrl& grid, const char* name)
{
    const ColumnInfo* column = grid.FindColumnByName(name);
    return column != nullptr ? column->m_index : -1;
}

} // namespace

// The variant is kept by reference, so it and the page definition it points to must outlive this
// page.
CDispatchLinesPage::CDispatchLinesPage(CWnd* pParentWnd, const DispatchLinesVariant& variant)
    : CRZTMSMainClientSubDlg(pParentWnd, *variant.page), m_variant(variant)
{
    m_keyColumn = "order_number";
    m_queryType = variant.queryType;
}

BOOL CDispatchLinesPage::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    // Both requests follow the base class's opening. The text "supplier" is also the tag by which
    // OnQueryData picks out the reply meant for the grid's editor.
    QuerySupplierNameCondition();
    QuerySuppliers("supplier");
    return TRUE;
}

void CDispatchLinesPage::SetupEditableColumns(CControlItem* list)
{
    // The base class runs first so that the types set below are the ones that stand.
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (std::any_of(std::begin(kDispatchLineTypedColumns), std::end(kDispatchLineTypedColumns),
                        [column](const char* typed) { return column->name == typed; }))
            column->type = "edit";
        // The supplier is chosen from the suppliers the service answers (FillSupplierColumn).
        if (column->name == "supplier") {
            column->type = "combo";
            column->table_descr_item_name = "name";
        }
    }
    // No grid has -1 columns, so the next FeeColumns call searches again, even when the new layout
    // has as many columns as the old one.
    m_feeColumnsFor = -1;
}

// Keeps one entry per fee in the order of kDispatchLineFees, so an index here is also an index
// into that array. The returned reference is to the member and its contents change at the next
// rebuild.
const std::vector<int>& CDispatchLinesPage::FeeColumns(CMyListCtrl& grid)
{
    const int columns = grid.GetColumnCount();
    // The cache is keyed by the column count alone; a layout of equal count is noticed through the
    // reset in SetupEditableColumns.
    if (columns != m_feeColumnsFor) {
        ++m_feeColumnLookups;
        m_feeColumns.clear();
        for (const char* fee : kDispatchLineFees)
            m_feeColumns.push_back(DispatchLineColumn(grid, fee));
        m_feeColumnsFor = columns;
    }
    return m_feeColumns;
}

// Sums the fees as scaled integers, which avoids floating-point rounding, and writes the cell only
// after every fee has parsed and been added. With two decimals, 12.50 and 3.00 count as 1250 and
// 300 and make 1550.
void CDispatchLinesPage::RecomputeTotal(int rowId)
{
    CMyListCtrl* grid = GridOfList(FindItem(m_variant.page->mainList));
    if (grid == nullptr || DispatchLineColumn(*grid, "r_total_fee") < 0)
        return;
    // The record may be null; a fee without a grid column then reads as empty text.
    const CRZTable* record = grid->GetItemData(rowId);
    const std::vector<int>& columns = FeeColumns(*grid);
    const int decimals = GetFeeDecimals();
    INT64 total = 0;
    m_cellsRead = 0;
    // Each pass reads one fee, from its cell when the grid has the column and otherwise from the
    // record.
    for (size_t i = 0; i < columns.size(); ++i) {
        ++m_cellsRead;
        // A fee the layout hides still counts with the value the row holds.
        const CString text = columns[i] >= 0
                                 ? grid->GetItemText(rowId, columns[i])
                                 : (record != nullptr ? record->GetValue(kDispatchLineFees[i]) : CString());
        // The same number of decimals is used for each fee, since the scaled values can only be
        // added at one scale.
        INT64 fee = 0;
        // A typed number beyond 64 bits leaves the total as it was.
        if (!ParseFixedPointChecked(text.str().c_str(), decimals, fee) ||
            __builtin_add_overflow(total, fee, &total)) {
            // Leaving before the write keeps the old total whole; a partial sum is not shown.
            ShowWarning(kAmountOverflowMessage);
            return;
        }
    }
    grid->SetItemTextByName(rowId, "r_total_fee", FormatFixed(total), 0);
}

// Also reached from OnListCellChanged, so both notifications follow this path. Only the main
// list's rows are totalled and marked, but the base class is told of every change, whichever list
// it came from.
void CDispatchLinesPage::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItem(m_variant.page->mainList);
    // The id is compared before the grid is fetched, so another list's row id is not applied to
    // this grid.
    CMyListCtrl* grid = list != nullptr && list->id == static_cast<int>(listId) ? GridOfList(list) : nullptr;
    if (grid != nullptr) {
        const int rowId = GridParamRowId(lParam);
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        const CString name = column != nullptr ? column->Name() : CString();
        // A column that cannot be found gives an empty name, which matches no ordinary entry of
        // totalKeptBy, so the total is made again.
        if (std::none_of(m_variant.totalKeptBy.begin(), m_variant.totalKeptBy.end(),
                         [&name](const char* kept) { return name == kept; }))
            RecomputeTotal(rowId);
        // The row is marked even when its total was left alone or could not be made, because the
        // edited cell still has to be saved.
        if (CRZTable* record = grid->GetItemData(rowId))
            record->SetValue("is_dirty", "1");
    }
    CRZTMSMainClientSubDlg::OnListRowChanged(listId, lParam);
}

// Takes only the replies tagged "supplier"; a null reply or one with another tag goes to the base
// class.
void CDispatchLinesPage::OnQueryData(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != "supplier") {
        CRZTMSMainClientSubDlg::OnQueryData(reply);
        return;
    }
    // A failed lookup ends here with a message, and the editor keeps the entries it had.
    if (!ReplySucceeded(reply)) {
        ShowBusyText("查询信息失败，" + GetErrorText(std::atoi(GetParamValue(reply, "code").c_str())), 0);
        return;
    }
    FillSupplierColumn(reply);
}

// Walks from reply to items and from grid to column, editor and combo box, any of which may be
// absent. The old entries are cleared only once both the items and the box are there, so a reply
// that cannot be used does not empty the choices.
void CDispatchLinesPage::FillSupplierColumn(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    CMyListCtrl* grid = GridOfList(FindItem(m_variant.page->mainList));
    const ColumnInfo* column = grid != nullptr ? grid->FindColumnByName("supplier") : nullptr;
    CControlItem* editor = column != nullptr ? column->m_item : nullptr;
    CMyComboBox* box =
        editor != nullptr && editor->type == ControlKind::Combo ? item_windows::LiveComboOf(editor) : nullptr;
    if (items == nullptr || box == nullptr)
        return;
    box->ResetContent();
    for (const auto& row : items->children) {
        if (row->name != "item")
            continue;
        // The name is converted from UTF-8 to GBK for display, while the id goes in unconverted.
        box->AddItem(platform::Utf8ToGbkString(row->GetChildValue("name")).c_str(),
                     row->GetChildValue("id").c_str(), "", FALSE);
    }
    // The choices asked for at opening wait in the editor; a supplier cell open now shows them.
    if (m_variant.dropRefilledSuppliers && box->IsWindowVisible())
        box->ShowDropDown();
}
