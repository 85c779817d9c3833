// The stock move dialog: the stock row's form, the target grid with its location type-ahead and
// quantity arithmetic, the over-stock notice, and the one move request.

#include "Tavo/wms/moves/RZWMSMovingDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/moves/MoveLineChecks.h"
#include "Tavo/wms/moves/MoveLinePainter.h"
#include "Tavo/wms/moves/MoveSaveLines.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <string>
#include <vector>

namespace
{

constexpr const char* kMoveUITable = "ui_table_wms_moving_list";
constexpr int kMoveMargin = 10;
constexpr int kMoveRow = 32;
constexpr int kMoveBox = 28;
constexpr int kMoveCaption = 80;
// Read-only for good, framed.
constexpr UINT kShownOnly = kFmtReadOnly | kFmtFramed;

// Shown through MoveTextUtf8, as form values are UTF-8 while this literal and the grid's texts are
// GBK.
const char kOverStockNotice[] = "移库总数量已经超出库位库存数量!";

// Quantities are compared as integers with six decimals, so "1.5" becomes 1500000 and "10" equals
// "10.00"; comparing the texts would tell those two apart.
INT64 SixOf(const CString& text)
{
    return ParseFixedPoint(text.str(), 6);
}

} // namespace

// OnTimer is not virtual, so this entry is what brings WM_TIMER to this class; without it the
// type-ahead would never send its lookup.
BEGIN_MESSAGE_MAP(CRZWMSMovingDlg, CStockMoveDlgBase)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSMovingDlg::CRZWMSMovingDlg(CWnd* pParentWnd) : CStockMoveDlgBase(pParentWnd)
{
}

// The base destructor empties the grid after this class's own members are gone, so the grid's rows
// must not come to depend on m_stockRecord.
CRZWMSMovingDlg::~CRZWMSMovingDlg() = default;

// The caller owns the returned dialog, which has its stock record but no controls yet; those are
// made in OnInitDialog.
std::unique_ptr<CMyDialog> CRZWMSMovingDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZWMSMovingDlg>(args.owner);
    // Makes IsEditing() true; the grid handlers below ignore their events otherwise.
    dialog->m_editNew = 1;
    dialog->m_editModify = 0;
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    // SetStockRecord takes the link from "id". A row with an empty id and wms_goods_stock_id 57
    // therefore first gets id 57, or the link would be overwritten with the empty id.
    CRZTable row;
    for (const auto& [name, value] : args.fields)
        row.SetValue(name, value);
    // The location tab hands the row over already linked by its stock id.
    if (row.GetValue("id").IsEmpty() && row.Has("wms_goods_stock_id"))
        row.SetValue("id", row.GetValue("wms_goods_stock_id"));
    dialog->SetStockRecord(row);
    return dialog;
}

// The row must carry its stock id in "id": id 57 is stored as wms_goods_stock_id 57 with an empty
// id. Passing the stored record in again would lose the link, since its id is already cleared.
void CRZWMSMovingDlg::SetStockRecord(const CRZTable& row)
{
    m_stockRecord.CopyFrom(row);
    m_stockRecord.SetValue("wms_goods_stock_id", row.GetValue("id"));
    m_stockRecord.SetValue("id", "");
}

bool CRZWMSMovingDlg::MultiWarehouse() const
{
    // Any setting other than "multi", an empty one too, means a single warehouse.
    return DialogEnvironment().GetMultiWarehouse() == "multi";
}

// The form's measures, shared by its parts.
struct MoveFormMeasures {
    int dialogWidth;
    int height;
    int margin;
    int valueWidth; // of each of the two fields a row
    // Adds the package and loose-unit fields and columns, and makes the line quantity a calculated
    // one.
    bool packageBulk;
    // Adds the target warehouse column, which widens the grid's division from 7 to 9 units.
    bool multi;
};

void CRZWMSMovingDlg::BuildForm()
{
    // The form is registered under m_tableName, so finding it means the controls exist and a
    // second call adds nothing.
    if (FindItem(m_tableName) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int dialogWidth = RequestedWidthOr(*this, 800);
    // Two fields share a row: at width 800 each value box gets (800 - 20 - 20) / 2 - 80 = 300
    // pixels after its caption.
    const MoveFormMeasures measures{.dialogWidth = dialogWidth,
                                    .height = RequestedHeightOr(*this, 600),
                                    .margin = kMoveMargin,
                                    .valueWidth = (dialogWidth - 2 * kMoveMargin - 20) / 2 - kMoveCaption,
                                    .packageBulk = DialogEnvironment().GetWmsEditorOptions().packageBulk,
                                    .multi = MultiWarehouse()};
    CControlItem* form = MakeMoveForm();
    // The form gets its children before it joins the dialog, and the returned height decides where
    // the grid starts.
    const int listTop = PlaceStockFields(*form, measures);
    AddItem(form);
    AddMovesList(measures, listTop);
    // The holder's name is also the tag of the location lookup, by which OnQueryData knows the
    // reply.
    AddHolderItem(kLocationHolder);
    AddSaveExitButtons(true);
}

// Lays the fields out two to a row from y = 10 in steps of 32. With packages there are 8 rows, so
// the notice starts at 266 and the grid at 298; without them both move up by 32.
int CRZWMSMovingDlg::PlaceStockFields(CControlItem& form, const MoveFormMeasures& measures)
{
    const int margin = measures.margin;
    const int valueWidth = measures.valueWidth;
    const UITableDef* table = theTableContainer.FindUITable(kMoveUITable);
    std::vector<std::vector<const char*>> rows = {{"number", "name"},
                                                  {"spec", "model"},
                                                  {"batch", "pallet_number"},
                                                  {"warehouse_name", "warehouse_location_code"}};
    if (measures.packageBulk)
        rows.push_back({"package_stock", "bulk_stock"});
    rows.push_back({"stock", "r_stock"});
    rows.push_back({"quality", "remark"});
    rows.push_back({"op_time"});
    int y = 10;
    for (const auto& row : rows) {
        int x = margin;
        for (const char* name : row) {
            // The form owns the item once AddChild accepts it; a refused one is still ours and is
            // deleted below.
            auto* item = new CControlItem;
            item->name = name;
            const bool date = std::string(name) == "op_time";
            if (std::string(name) == "warehouse_name") {
                // The source warehouse under a caption of its own, not the UI table's.
                item->displayname = "移库仓库:";
                item->db_type = "string";
                item->type = "edit";
                item->name_rc.SetRect(x, y, x + kMoveCaption, y + kMoveBox);
                item->value_rc.SetRect(x + kMoveCaption, y, x + kMoveCaption + valueWidth, y + kMoveBox);
                x += kMoveCaption + valueWidth;
            } else {
                // Caption, type and format come from the UI table's column; the returned x is
                // where the next field of the row begins.
                x = ApplyColumnDef(item, table, date ? "datetime" : "edit", x, y, kMoveCaption, valueWidth,
                                   kMoveBox, true);
            }
            // Added to the flags rather than assigned, to keep those the column definition has
            // set.
            item->fmt |= date ? kFmtFramed : kShownOnly;
            if (std::string(name) == "stock")
                item->text_color = kPaletteNoticeText;
            if (!form.AddChild(item))
                delete item;
        }
        y += kMoveRow;
    }
    CControlItem* notice = MakeNoticeItem(CRect(margin, y, measures.dialogWidth - margin, y + kMoveRow));
    if (!form.AddChild(notice))
        delete notice;
    StyleFormItems(&form);
    // A line of text, not a box: empty until the lines exceed the stock.
    notice->fmt &= ~kFmtFramed;
    return y + kMoveRow;
}

void CRZWMSMovingDlg::AddMovesList(const MoveFormMeasures& measures, int top)
{
    const int margin = measures.margin;
    // The widths are counted in units: 2 for the location, 1 each for packages, loose units,
    // quantity, quality and remark make 7, and the warehouse adds 2 more. At width 800 a unit is
    // 750 / 7 = 107 pixels, or 750 / 9 = 83 with warehouses. A new column has to raise the
    // divisor.
    const int columnUnit = (measures.dialogWidth - 2 * margin - 30) / (measures.multi ? 9 : 7);
    auto* list = NewListItem(kMoveList, m_tableName, kMoveUITable, "移入信息:");
    list->grid_color = kPaletteGrey230GridLine;
    list->namealign = kAlignLeft;
    list->name_rc.SetRect(margin, top, margin + 120, top + 20);
    // The last 80 pixels of the dialog stay free below the grid.
    list->value_rc.SetRect(margin, top + 20, measures.dialogWidth - margin, measures.height - 50 - 30);
    const auto column = [&](const char* name, const char* caption, const char* kind, const char* editor,
                            int length, int width) {
        // AddItem may return null, in which case the column has no width to set.
        if (CControlItem* added = list->AddItem(name, caption, "", kind, editor, length))
            added->name_rc = CRect(0, 0, width, 0);
    };
    if (measures.multi)
        column("warehouse_name", "移入仓库", "string", "combo", 32, 2 * columnUnit);
    column("to_warehouse_location_code", "移入库位", "string", "combo", 16, 2 * columnUnit);
    if (measures.packageBulk) {
        column("package_quantity", "移入箱数", "int", "edit", 12, columnUnit);
        column("bulk_quantity", "移入散数", "float", "edit", 12, columnUnit);
    }
    // With packages the quantity has no editor, because RecalcLineQuantity writes it from the two
    // columns before it.
    column("quantity", "移入数量", "float", measures.packageBulk ? "" : "edit", 12, columnUnit);
    column("quality", "品质", "string", "edit", 64, columnUnit);
    column("remark", "备注", "string", "edit", 255, columnUnit);
    AddItem(list);
    // The window is made at once, since MoveGrid() returns null without it and OnInitDialog fills
    // the first line right after.
    CreateItem(list);
    GetOrAddTableContainer(*list);
}

// The order matters: the controls exist before the base initialises them, the form is filled
// before its quality and remark are read back for the first line, and the buttons are refreshed
// last.
BOOL CRZWMSMovingDlg::OnInitDialog()
{
    BuildForm();
    CStockMoveDlgBase::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName)) {
        // ToItem hands over a new object, so it is owned here and freed once the form has taken
        // its values.
        const std::unique_ptr<CAPPParamItem> fields(m_stockRecord.ToItem(true));
        form->SetValuesFromParams(fields.get());
    }
    CControlItem* list = MoveList();
    AddGoodsRow(list);
    CMyListCtrl* grid = MoveGrid();
    // Only a lone first line is prefilled; the rows are addressed by row id, which is not the
    // row's index.
    if (grid != nullptr && grid->GetItemCount() == 1) {
        const int rowId = grid->GetRowId(0);
        grid->SetItemTextByName(rowId, "quality", MoveTextGbk(GetItemValue(m_tableName, "quality")));
        grid->SetItemTextByName(rowId, "remark", MoveTextGbk(GetItemValue(m_tableName, "remark")));
    }
    if (MultiWarehouse() && list != nullptr)
        FillWarehouseCombo(list->FindItemSz("warehouse_name"));
    SetLookupPeriod(kLookupPeriod);
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

// Appends a line only when the last one holds some entry, so that moving on from an untouched line
// does not pile up blank ones. An empty grid gets its first line without that test.
void CRZWMSMovingDlg::OnListEditNextRow(int /*code*/, int listId)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (!IsEditing() || list == nullptr || grid == nullptr || listId != list->id)
        return;
    if (grid->GetItemCount() > 0) {
        const int last = grid->GetRowId(grid->GetItemCount() - 1);
        bool entered = false;
        for (int column = 0; column < grid->GetColumnCount() && !entered; ++column) {
            const ColumnInfo* info = grid->GetColumn(column);
            const CControlItem* item = info != nullptr ? info->m_item : nullptr;
            const CString text = grid->GetItemText(last, column);
            // Only cells the user can edit count; a read-only or calculated cell says nothing
            // about an entry.
            if (item == nullptr || text.IsEmpty() || (item->fmt & kFmtReadOnly) != 0 ||
                (item->type != ControlKind::Edit && item->type != ControlKind::Combo))
                continue;
            // Text counts as soon as it is not empty, so a quality copied from the form is enough.
            // A number counts only when it differs from the column's default: "0.00" over a
            // default of "0" is no entry.
            if (item->db_type != ValueKind::Int && item->db_type != ValueKind::Float &&
                item->db_type != ValueKind::Money)
                entered = true;
            else
                entered = SixOf(text) != SixOf(MoveTextGbk(item->default_value));
        }
        if (!entered)
            return;
    }
    const std::unique_ptr<CAPPParamItem> schema(list->GetListSchema());
    auto* record = new CRZTable;
    if (schema != nullptr)
        record->LoadFromItem(schema.get());
    record->SetValue("quality", GetItemValue(m_tableName, "quality"));
    record->SetValue("remark", GetItemValue(m_tableName, "remark"));
    // The list takes over the record only when it returns a row id; on 0 the record is still ours.
    const int rowId = AddRecordToList(record, list, -1);
    if (rowId == 0) {
        delete record;
        return;
    }
    (void)grid->SetCurSel(grid->GetRowIndex(rowId));
    grid->EditFirstCell();
}

void CRZWMSMovingDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    // The handler hears of every list in the dialog, so the id is checked against the target
    // grid's.
    if (IsEditing() && list != nullptr && grid != nullptr && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        const CString name = grid->GetColumnName(GridParamColumn(lParam));
        if (name == "to_warehouse_location_code") {
            // Typing only marks a lookup as due, with the row it belongs to; the request leaves
            // from OnTimer, not from each keystroke.
            m_lookup.MarkDue(MoveTextUtf8(grid->GetItemTextByName(rowId, "to_warehouse_location_code")),
                             kLocationHolder, rowId);
            ArmLookupTimer();
        } else if (name == "package_quantity" || name == "bulk_quantity") {
            RecalcLineQuantity(*grid, rowId);
            UpdateNotice();
        }
    }
    // The base gets the event in every case, also after it was handled here.
    CStockMoveDlgBase::OnListRowChanged(listId, lParam);
}

// Keeps one warehouse for the whole grid: the latest pick in any line replaces the one before and
// is what SendLocationLookup searches in.
void CRZWMSMovingDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (IsEditing() && list != nullptr && grid != nullptr && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        if (grid->GetItemData(rowId) != nullptr &&
            grid->GetColumnName(GridParamColumn(lParam)) == "warehouse_name")
            m_chosenWarehouse = MoveTextUtf8(grid->GetItemTextByName(rowId, "warehouse_name"));
    }
    CStockMoveDlgBase::OnListCellChanged(listId, lParam);
}

void CRZWMSMovingDlg::RecalcLineQuantity(CMyListCtrl& grid, int rowId)
{
    // Worked on a copy: the stock row keeps describing the whole row, whatever one line moves.
    CRZTable line;
    line.CopyFrom(m_stockRecord);
    CString quantity;
    // When the result is out of range the user is warned and the line keeps its former quantity.
    if (!CalcMoveLineFees(&line, grid.GetItemTextByName(rowId, "package_quantity"),
                          grid.GetItemTextByName(rowId, "bulk_quantity"), quantity)) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    grid.SetItemTextByName(rowId, "quantity", quantity);
}

// With a stock of 10, lines of 6 and 4 show nothing and lines of 6 and 5 show the notice. An empty
// text is written otherwise, which clears an earlier notice.
void CRZWMSMovingDlg::UpdateNotice()
{
    CMyListCtrl* grid = MoveGrid();
    if (grid == nullptr)
        return;
    CString notice;
    if (MoveLinesTotal(*grid) > SixOf(m_stockRecord.GetValue("stock")))
        notice = MoveTextUtf8(kOverStockNotice);
    SetItemValue(m_tableName, "notice", notice);
}

void CRZWMSMovingDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kLookupTimer) {
        CStockMoveDlgBase::OnTimer(nIDEvent);
        return;
    }
    // The mark is cleared before sending, so one change gives one lookup, and a lookup that cannot
    // be sent is not tried again at every tick.
    if (m_lookup.IsDue()) {
        m_lookup.ClearDue();
        SendLocationLookup();
    }
}

// Searches by warehouse name when there are several, else by the stock row's warehouse id. Without
// that value nothing is sent, as the search would not be limited to one warehouse.
void CRZWMSMovingDlg::SendLocationLookup()
{
    CAPPParamItem params;
    if (MultiWarehouse()) {
        if (m_chosenWarehouse.IsEmpty())
            return;
        params.AddChild("warehouse_name", m_chosenWarehouse.str());
    } else {
        const CString warehouseId = m_stockRecord.GetValue("warehouse_id");
        if (warehouseId.IsEmpty())
            return;
        params.AddChild("warehouse_id", warehouseId.str());
    }
    m_lookup.Send(*this, kLocationPath, params);
}

// Checks the lines, builds one request item for each line to send, and posts them together.
// BeginSave has already switched the save button off when any of the early returns is taken.
void CRZWMSMovingDlg::SaveForm(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = BeginSave();
    if (grid == nullptr)
        return;
    const bool multi = MultiWarehouse();
    const MoveLinesWalk lines = WalkMoveLines(*grid, multi);
    // One refused line stops the whole move; nothing is sent in part.
    if (lines.refused != nullptr) {
        (void)ShowWarning(lines.refused);
        return;
    }
    // Returns before PostMove, so blank lines are not removed when there is nothing to send.
    if (lines.send.empty())
        return;
    const CString departmentId = DialogEnvironment().GetCurrentDepartmentId();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int n = 0;
    for (const MoveLineToSend& line : lines.send) {
        // Numbered from 1 over the sent lines only: if the second of three lines is blank, the
        // third goes out as 2.
        const std::string seq = std::to_string(++n);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("department_id", departmentId.str());
        if (multi)
            item->AddChild("warehouse_name", MoveTextUtf8(line.texts.warehouse).str());
        else
            item->AddChild("warehouse_id", m_stockRecord.GetValue("warehouse_id").str());
        // Each item names the same source row; only the target, quantity and notes differ from
        // line to line.
        item->AddChild("wms_goods_stock_id", m_stockRecord.GetValue("wms_goods_stock_id").str());
        item->AddChild("number", m_stockRecord.GetValue("number").str());
        item->AddChild("quantity", MoveQuantityText(line.quantity).str());
        item->AddChild("to_warehouse_location_code", MoveTextUtf8(line.texts.location).str());
        // Optional texts: one that is blank after trimming is left out of the item.
        for (const char* name : {"remark", "quality"}) {
            CString text = grid->GetItemTextByName(line.rowId, name);
            text.Trim();
            if (!text.IsEmpty())
                item->AddChild(name, MoveTextUtf8(text).str());
        }
        item->AddChild("iseq", seq);
        // The line's record keeps the number it was sent under, so the two can be matched.
        if (CRZTable* record = grid->GetItemData(line.rowId))
            record->SetValue("iseq", seq.c_str());
    }
    PostMove(request, lines.removed);
}
