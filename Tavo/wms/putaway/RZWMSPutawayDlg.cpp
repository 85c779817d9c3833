// The putaway dialog: its form and grids, the goods and location-stock look-ups at the start,
// the boxes and totals that follow an edit, new rows, and the debounced location type-ahead.

#include "Tavo/wms/putaway/RZWMSPutawayDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

constexpr const char* kPutawayUITable = "ui_table_wms_order_in_goods_list";
constexpr const char* kPutawayGoodsPath = "/api/queryWMSGoods";
constexpr const char* kPutawayStockPath = "/api/queryWMSLocationStock";
constexpr const char* kPutawaySearchPath = "/api/searchWMSLocation";
constexpr const char* kPutawayGoodsTag = "WMS_GOODS";
constexpr int kPutawayMargin = 10;
constexpr int kPutawayHintWidth = 380;
// Four more than the hint list's width, which leaves a strip of 4 between the two grids: in a
// dialog 1360 wide the goods grid ends at 966 and the hints begin at 970.
constexpr int kPutawayHintGap = 384;
constexpr int kPutawayHintRows = 40;
constexpr int kPutawaySearchRows = 50;
// Quiet, without the busy pop-up.
constexpr int kPutawayQuiet = 3;
// Read-only and framed.
constexpr UINT kPutawayShownOnly = kFmtReadOnly | kFmtFramed;
// What the opener hands over; the goods record fills in the rest of the record around it.
const char* const kPutawayOpenerFields[] = {"warehouse_id", "warehouse_name", "quantity",
                                            "number",       "batch",          "quality"};

// ApplyGoodsRecord asks this before it copies a goods field into m_record, so that the planned
// quantity, batch, quality and warehouse of this order line are not replaced by the goods' general
// data.
bool IsOpenerField(const std::string& name)
{
    for (const char* field : kPutawayOpenerFields) {
        if (name == field)
            return true;
    }
    return false;
}

// The caption takes 70 and the value 140, so a box is 210 wide; the callers step by 220, which
// leaves 10 between boxes. Null comes back when the item could not be added.
CControlItem* AddQuantityBox(CControlItem& parent, const char* name, const char* caption, int x, int y)
{
    CControlItem* item = parent.AddItem(name, caption, "", "float", "edit", 0);
    if (item == nullptr)
        return nullptr;
    item->fmt |= kPutawayShownOnly;
    // Nothing put or nothing left shows "0", not an empty box.
    item->fmt2 |= kFmt2ZeroWhenEmpty;
    item->namealign = kAlignRight;
    item->name_rc.SetRect(x, y, x + 70, y + 24);
    item->value_rc.SetRect(x + 70, y, x + 210, y + 24);
    return item;
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSPutawayDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSPutawayDlg::CRZWMSPutawayDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "商品上架";
    m_mainListName = kGoodsList;
    m_buttonMargin[3] = 50;
    m_pagingMode = 0;
}

CRZWMSPutawayDlg::~CRZWMSPutawayDlg()
{
    // The grids' rows point at the lists' records; they go before the records do.
    for (CMyListCtrl* grid : {GoodsGrid(), HintGrid()}) {
        // The handle test keeps the call away from a grid whose window was never created or is
        // already destroyed.
        if (grid != nullptr && grid->GetSafeHwnd())
            grid->DeleteAllItems();
    }
}

// The fields have to be in the record before the dialog is shown: OnInitDialog reads the planned
// quantity from it, and the look-ups read the warehouse id. A width or height of zero or less sets
// no size here.
std::unique_ptr<CMyDialog> CRZWMSPutawayDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZWMSPutawayDlg>(args.owner);
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    for (const auto& [name, value] : args.fields)
        dialog->m_record.SetValue(name, value);
    return dialog;
}

// The grid is looked up on each call and not kept, so callers have to expect null while the list
// item or its grid does not exist.
CMyListCtrl* CRZWMSPutawayDlg::GoodsGrid() const
{
    CControlItem* list = FindItem(kGoodsList);
    return list != nullptr ? ListGridOf(list) : nullptr;
}

CMyListCtrl* CRZWMSPutawayDlg::HintGrid() const
{
    CControlItem* list = FindItem(kHintList);
    return list != nullptr ? ListGridOf(list) : nullptr;
}

void CRZWMSPutawayDlg::BuildLayout()
{
    // The goods list doubles as the mark that the layout is built; a second call would otherwise
    // add each item twice.
    if (FindItem(kGoodsList) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const auto [dialogWidth, height] = RequestedSizeOr(*this, 1360, 720);
    const int margin = kPutawayMargin;
    const bool packageBulk = DialogEnvironment().GetWmsEditorOptions().packageBulk;

    auto* totals = new CControlItem;
    totals->name = "PUTAWAY_QUANTITY";
    totals->type = "table";
    totals->db_type = "table";
    (void)AddQuantityBox(*totals, "quantity", "计划数量:", margin, margin);
    (void)AddQuantityBox(*totals, "p_quantity", "上架数量:", margin + 220, margin);
    (void)AddQuantityBox(*totals, "s_quantity", "剩余数量:", margin + 440, margin);
    AddItem(totals);

    // With the default height of 720, top is 44 and bottom 660: the quantity boxes lie above, and
    // 60 stays free at the foot for the buttons. Both grids start another 20 lower, at 64, level
    // with each other, because the hint list's caption needs that strip.
    const int top = margin + 24 + 10;
    const int bottom = height - 50 - 10;
    auto* goods = NewListItem(kGoodsList, "WMS_ORDER_IN_GOODS_LIST", kPutawayUITable, CString());
    goods->fmt = kFmtListFilterRow | kFmtListFilterAtOnce | kFmtFramed | kFmtOwnColumns;
    goods->grid_color = kPaletteGrey230GridLine;
    goods->value_rc.SetRect(margin, top + 20, dialogWidth - margin - kPutawayHintGap, bottom);
    AddItem(goods);
    CreateItem(goods);
    GetOrAddTableContainer(*goods);
    AddLayoutButtons(goods, true);

    auto* hints = NewListItem(kHintList, "WMS_GOODS_STOCK", CString(), "库位指示:");
    hints->fmt = kFmtListFilterRow | kFmtListFilterAtOnce | kFmtFramed | kFmtNoSequence;
    hints->grid_color = kPaletteGrey230GridLine;
    hints->namealign = kAlignLeft;
    hints->name_rc.SetRect(dialogWidth - margin - kPutawayHintWidth, top, dialogWidth - margin, top + 20);
    hints->value_rc.SetRect(dialogWidth - margin - kPutawayHintWidth, top + 20, dialogWidth - margin, bottom);
    // For a column only the width of name_rc matters. With the box and loose columns shown the
    // widths are 76 + 38 + 38 + 76 + 76 + 76 = 380, exactly the hint list's width, so a wider or
    // an additional column no longer fits.
    const auto column = [&](const char* name, const char* caption, const char* kind, int width) {
        if (CControlItem* added = hints->AddItem(name, caption, "", kind, "", 16))
            added->name_rc = CRect(0, 0, width, 0);
    };
    column("number", "商品编码", "string", 76);
    if (packageBulk) {
        column("package_stock", "箱数", "float", 38);
        column("bulk_stock", "散数", "float", 38);
    }
    column("stock", "数量", "float", 76);
    column("warehouse_location_code", "库位", "string", 76);
    column("quality", "品质", "string", 76);
    AddItem(hints);
    CreateItem(hints);
    GetOrAddTableContainer(*hints);

    AddOkCancelButtons(true);
}

void CRZWMSPutawayDlg::BuildListColumns(CControlItem* list)
{
    // Only the goods grid takes its columns from the UI table; the hint list got its own in
    // BuildLayout.
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(kPutawayUITable);
    if (layout == nullptr)
        return;
    // The columns are added in the order of this vector. Box and loose quantities come just before
    // the quantity, and only when the editor options ask for them, as in the hint list.
    std::vector<const char*> names = {"number", "name", "batch"};
    if (DialogEnvironment().GetWmsEditorOptions().packageBulk) {
        names.push_back("package_quantity");
        names.push_back("bulk_quantity");
    }
    for (const char* name :
         {"quantity", "warehouse_location_code", "quality", "production_date", "expiry_date"})
        names.push_back(name);
    for (const char* name : names)
        (void)AddTableItem(list, layout, name);
}

// Gives each goods column its editor by name. The kind is overwritten only where the table names
// one: production_date becomes a date whatever the layout says, while remark keeps the kind it
// came with.
void CRZWMSPutawayDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    struct Editor {
        const char* editor;
        const char* kind; // null keeps the column's kind
        std::vector<const char*> names;
    };
    const Editor editors[] = {
        {"edit", "float", {"quantity", "package_quantity", "bulk_quantity", "trace_code", "sn"}},
        {"combo", "string", {"warehouse_location_code"}},
        {"edit", "string", {"quality", "batch", "param1", "param2", "param3"}},
        {"date", "date", {"production_date", "expiry_date"}},
        {"edit",
         nullptr,
         {"remark", "grade", "goods_source", "r_l", "r_w", "r_h", "l", "w", "h", "p_l", "p_w", "p_h",
          "i_weight", "item_c_weight", "i_volume", "item_c_volume"}},
        {"combo", nullptr, {"package"}},
    };
    for (CControlItem* column : list->GetChildren()) {
        if (column == nullptr)
            continue;
        // Cleared first, so a column that no group names, such as name or number, ends without an
        // editor even if the layout gave it one.
        column->type = "";
        for (const Editor& editor : editors) {
            for (const char* name : editor.names) {
                if (column->name != name)
                    continue;
                column->type = editor.editor;
                if (editor.kind != nullptr)
                    column->db_type = editor.kind;
            }
        }
    }
}

BOOL CRZWMSPutawayDlg::OnInitDialog()
{
    // The layout comes before the base class's initialisation, and the rows come before
    // UpdateTotals, which sums what the grid holds at that moment.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // Until rows are counted, all of the planned quantity is still left. These values also stay in
    // the boxes if UpdateTotals below cannot compute its sums.
    const CString planned = m_record.GetValue("quantity");
    SetItemValue("PUTAWAY_QUANTITY", "quantity", planned);
    SetItemValue("PUTAWAY_QUANTITY", "s_quantity", planned);
    CControlItem* list = FindItem(kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    CString number;
    if (list != nullptr && grid != nullptr) {
        if (CControlItem* warehouses = list->FindItemSz("warehouse_name");
            warehouses && warehouses->type == ControlKind::Combo)
            FillWarehouseCombo(warehouses);
        // First in, first shown; the rows are the grid's from now on.
        while (!m_initialRows.Records().empty()) {
            CRZTable* record = m_initialRows.Records().front();
            // Detaching takes the record away from the container, which must not go on owning what
            // the grid shows, and it also shortens the container so that the loop ends.
            m_initialRows.DetachTable(record);
            if (record == nullptr)
                continue;
            // The rows are all of one goods line, so the first number that is not empty serves for
            // the look-ups. If no starting row has one, none are sent.
            if (number.IsEmpty())
                number = record->GetValue("number");
            // A row id of 0 means the list did not take the record, which then still belongs to
            // this loop.
            if (AddRecordToList(record, list, -1) == 0)
                delete record;
        }
    }
    UpdateTotals();
    if (!number.IsEmpty()) {
        m_record.SetValue("number", number);
        SendLookups();
    }
    SetLookupPeriod(kLookupPeriod);
    if (grid != nullptr)
        grid->SetFocus();
    UpdateCaption();
    return TRUE;
}

// Sends two independent queries, whose replies may arrive in either order. The stock query carries
// the hint list's name as its tag, so OnQueryData passes its reply on to the base class, while the
// goods reply goes to ApplyGoodsRecord.
void CRZWMSPutawayDlg::SendLookups()
{
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    const CString number = m_record.GetValue("number");
    CAPPParamItem goods;
    goods.AddChild("number", number.str());
    goods.AddChild("strict", "1");
    goods.AddChild("department_id", department.str());
    (void)SendQuery(kPutawayGoodsPath, kPutawayGoodsTag, &goods, 0, 1, kPutawayQuiet);
    CAPPParamItem stock;
    stock.AddChild("number", number.str());
    stock.AddChild("strict", "1");
    stock.AddChild("department_id", department.str());
    // Where the goods lie in the warehouse they are put away in, not in the department's others.
    if (const CString warehouseId = m_record.GetValue("warehouse_id"); !warehouseId.IsEmpty())
        stock.AddChild("warehouse_id", warehouseId.str());
    (void)SendQuery(kPutawayStockPath, kHintList, &stock, 0, kPutawayHintRows, kPutawayQuiet);
}

void CRZWMSPutawayDlg::OnQueryData(CAPPParamItem* reply)
{
    // The tag given when the request was sent decides who handles the reply. Goods and location
    // replies end here; the base class must not see them as list data.
    const std::string tag = GetParamValue(reply, "tag");
    if (tag == kPutawayGoodsTag) {
        CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
        if (items != nullptr) {
            for (const auto& child : items->children) {
                if (child->name == "item")
                    ApplyGoodsRecord(child.get());
            }
        }
        return;
    }
    if (tag == kSearchTag) {
        FillLocationCombo(reply);
        return;
    }
    CRZBaseDlg::OnQueryData(reply);
}

// Spreads the goods record in two steps: into m_record, from which later rows are copied, and into
// each row already in the grid, with amounts worked out for that row's quantity.
void CRZWMSPutawayDlg::ApplyGoodsRecord(CAPPParamItem* goods)
{
    // The goods' own id has to go before any copying, or it would overwrite the id in m_record and
    // in every row.
    goods->RemoveChildren("id");
    for (const auto& field : goods->children) {
        // Fields with children are skipped, as they are groups and not single values.
        if (field->children.empty() && !IsOpenerField(field->name))
            m_record.SetValue(field->name.c_str(), field->value.c_str());
    }
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return;
    bool fits = true;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        // The reply itself serves as the work sheet: each row's quantity is put in, the dependent
        // amounts are worked out in place, and the result is copied to the row. The quantity must
        // therefore be set anew for each row, or a row would take over the one before it.
        goods->SetChildValue("quantity", record->GetValue("quantity").str());
        // A row whose amounts do not fit keeps its old values, and the other rows are still
        // filled.
        if (!CalcStockPackageQuantities(0, goods, "quantity", FALSE)) {
            fits = false;
            continue;
        }
        for (const auto& field : goods->children) {
            if (field->children.empty())
                record->SetValue(field->name.c_str(), field->value.c_str());
        }
        ShowRecordInRow(*grid, rowId, *record);
    }
    // Shown once after the loop, however many rows failed.
    if (!fits)
        (void)ShowWarning(kGoodsQuantityOutOfRange);
}

void CRZWMSPutawayDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItem(kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    // Both grids report here, and only edits in the goods grid move totals or start a location
    // search. The base class is told of the change in either case.
    if (list != nullptr && grid != nullptr && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        if (grid->GetItemData(rowId) != nullptr)
            OnGoodsCellChanged(*grid, rowId, grid->GetColumnName(GridParamColumn(lParam)));
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZWMSPutawayDlg::OnGoodsCellChanged(CMyListCtrl& grid, int rowId, const CString& column)
{
    if (column == "quantity") {
        UpdateTotals();
    } else if (column == "warehouse_location_code") {
        // An edit only marks a search as due; OnTimer sends it. Several keystrokes before the tick
        // thus end in one request, made with the text as it stands then.
        m_lookupPending = 1;
        ArmLookupTimer();
    } else if (column == "package_quantity" || column == "bulk_quantity") {
        // This has to run before UpdateTotals, which reads the quantity cells and would otherwise
        // sum the amounts from before the edit.
        CalcGoodsServiceFees(grid.GetItemData(rowId), &grid, rowId, 1, "quantity");
        UpdateTotals();
    }
}

// Sums in whole millionths, so no rounding creeps in: "1.5" and "0.25" give 1500000 + 250000 =
// 1750000. Without a grid the total is zero and counts as valid. After false the total must not be
// used.
bool CRZWMSPutawayDlg::PutTotal(INT64& total) const
{
    total = 0;
    CMyListCtrl* grid = GoodsGrid();
    if (grid == nullptr)
        return true;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Read from the cell's text and not from the row's record, so the sum is that of the
        // figures on screen.
        const INT64 quantity =
            ParseFixedPoint(grid->GetItemTextByName(grid->GetRowId(pos), "quantity").str(), 6);
        if (!FixedCheckedAdd(total, quantity, total))
            return false;
    }
    return true;
}

// The remainder may go below zero: with 100 planned and rows of 60 and 50, put is 110 and rest is
// -10. Nothing is refused here; ValidateForm asks about the difference on OK.
void CRZWMSPutawayDlg::UpdateTotals()
{
    INT64 put = 0;
    INT64 rest = 0;
    if (!PutTotal(put) ||
        !FixedCheckedAdd(ParseFixedPoint(m_record.GetValue("quantity").str(), 6), -put, rest)) {
        // The fields keep their last sound values.
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    SetItemValue("PUTAWAY_QUANTITY", "p_quantity", FixedToString(put, 6).c_str());
    SetItemValue("PUTAWAY_QUANTITY", "s_quantity", FixedToString(rest, 6).c_str());
}

void CRZWMSPutawayDlg::OnListEditNextRow(int /*code*/, int listId)
{
    CControlItem* list = FindItem(kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr || listId != list->id)
        return;
    auto* record = new CRZTable;
    // The new row starts with the warehouse, number, batch and quality of the order line and with
    // whatever goods data ApplyGoodsRecord has stored by then, so it needs no look-up of its own.
    record->CopyFrom(m_record);
    record->SetValue("package_quantity", "0");
    record->SetValue("bulk_quantity", "0");
    // The copied quantity is the planned one; left in place, it would count as put away again with
    // every new row.
    record->SetValue("quantity", "0");
    record->SetValue("warehouse_location_code", "");
    const int rowId = AddRecordToList(record, list, -1);
    // As in OnInitDialog, a record the list did not take has to be deleted here.
    if (rowId == 0) {
        delete record;
        return;
    }
    (void)grid->SetCurSel(grid->GetRowIndex(rowId));
    grid->EditFirstCell();
}

void CRZWMSPutawayDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLookupTimer && m_lookupPending != 0) {
        // Cleared before the search and whether or not one is sent, so later ticks stay idle until
        // the next edit of a location cell.
        m_lookupPending = 0;
        SendLocationSearch();
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}

// Searches for the text in the selected row's location cell. It gives up without a message when no
// row is selected, the cell is empty or the warehouse is unknown.
void CRZWMSPutawayDlg::SendLocationSearch()
{
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0 || grid->GetItemData(rowId) == nullptr)
        return;
    const CString warehouseId = m_record.GetValue("warehouse_id");
    CString warehouseName = grid->GetItemTextByName(rowId, "warehouse_name");
    CString code = grid->GetItemTextByName(rowId, "warehouse_location_code");
    // A positive number such as "12" is enough to name the warehouse. With an empty id or "0" the
    // row's warehouse name has to do it, and without that name no search is sent.
    const bool byId = IsPositiveIntString(warehouseId.str());
    if (code.IsEmpty() || (!byId && warehouseName.IsEmpty()))
        return;
    // The grid's text is GBK and the request is UTF-8. Only these local copies are converted; the
    // cells stay as they are.
    GbkToUtf8(warehouseName);
    GbkToUtf8(code);
    CAPPParamItem params;
    params.AddChild("code", code.str());
    if (byId)
        params.AddChild("warehouse_id", warehouseId.str());
    if (!warehouseName.IsEmpty())
        params.AddChild("warehouse_name", warehouseName.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    // Numbered, so that only the newest reply fills the cell, and only on the row it is for.
    m_lookup.MarkDue(code, kSearchTag, rowId);
    m_lookup.ClearDue();
    (void)PostRequest(m_lookup.NextSequence(kSearchTag), kPutawaySearchPath, kSearchTag, kPutawayQuiet,
                      &params, 0, kPutawaySearchRows);
}

void CRZWMSPutawayDlg::FillLocationCombo(CAPPParamItem* reply)
{
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = m_lookup.RowOfReply(reply);
    // The user may have moved to another row while the search was under way; the reply is then
    // dropped, since its choices belong to a cell that is no longer being edited.
    if (grid == nullptr || rowId <= 0 || grid->GetSelectedItem() != rowId)
        return;
    FillMoveLocationCombo(*grid, rowId, "warehouse_location_code", reply->FindChild("items"));
}
