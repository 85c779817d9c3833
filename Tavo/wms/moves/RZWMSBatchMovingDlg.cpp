// The batch stock move: the dialog's warehouse and customer, the lines picked from the stock
// picker, their copies and deletion, one location for all, the type-ahead of the grid and of the
// 库位 field, and the one move request.

#include "Tavo/wms/moves/RZWMSBatchMovingDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ListItem.h"
#include "platform/system/SysTime.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/moves/MoveLineChecks.h"
#include "Tavo/wms/moves/MoveLinePainter.h"
#include "Tavo/wms/moves/MoveSaveLines.h"
#include "Tavo/wms/orders/WmsSeamPickers.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <string>
#include <vector>

namespace
{

constexpr const char* kBatchUITable = "ui_table_wms_moving_list";
constexpr UINT_PTR kBatchLookupTimer = 10;
constexpr UINT kBatchShownOnly = kFmtReadOnly | kFmtFramed;

const char kBatchOverStockNotice[] = "移库总数量已经超出库位库存数量!";

// The columns of the grid, in order, as the UI table has them.
const char* const kBatchColumns[] = {"number",
                                     "number_1",
                                     "name",
                                     "in_name",
                                     "batch",
                                     "warehouse_location_code",
                                     "s_stock",
                                     "package_stock",
                                     "bulk_stock",
                                     "to_warehouse_location_code",
                                     "package_quantity",
                                     "bulk_quantity",
                                     "quantity",
                                     "remark"};

// Display text to an integer in millionths, the scale MoveLinesTotal uses: "12.5" gives 12500000.
INT64 BatchSix(const CString& text)
{
    return ParseFixedPoint(text.str(), 6);
}

CString NowText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString text;
    text.Format("%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                now.wSecond);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSBatchMovingDlg, CStockMoveDlgBase)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSBatchMovingDlg::CRZWMSBatchMovingDlg(CWnd* pParentWnd) : CStockMoveDlgBase(pParentWnd)
{
    // The dialog opens for editing at once; OnSaveFinished sets this to 0 after an accepted move.
    m_editModify = 1;
}

CRZWMSBatchMovingDlg::~CRZWMSBatchMovingDlg() = default;

// Creates the dialog for an opener that asks for it by name. Width and height count only when both
// are positive. The warehouse fields are copied only when the opener gave them, so that
// OnInitDialog can tell a missing warehouse and fill in the session's.
std::unique_ptr<CMyDialog> CRZWMSBatchMovingDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZWMSBatchMovingDlg>(args.owner);
    if (args.width > 0 && args.height > 0)
        dialog->SetDialogSize(args.width, args.height);
    for (const char* name : {"warehouse_id", "warehouse_name"}) {
        if (args.HasField(name))
            dialog->m_record.SetValue(name, args.GetField(name));
    }
    return dialog;
}

// The order matters: the warehouse is settled in m_record first because BuildForm copies its name
// into the form, and the customer query comes after the form, whose customer_name combo it names.
BOOL CRZWMSBatchMovingDlg::OnInitDialog()
{
    const CDialogEnvironment& session = DialogEnvironment();
    if (m_record.GetValue("warehouse_id").IsEmpty()) {
        m_record.SetValue("warehouse_id", session.GetCurrentWarehouseId());
        m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    } else if (m_record.GetValue("warehouse_name").IsEmpty() &&
               m_record.GetValue("warehouse_id") == session.GetCurrentWarehouseId()) {
        // An opener may pass the id alone. The session's name is used only when the ids agree; for
        // another warehouse the name stays empty rather than showing a wrong one.
        m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    }
    BuildForm();
    CStockMoveDlgBase::OnInitDialog();
    QueryCustomers("customer_name", CString(), CString());
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

// Builds the header form, the button row and the line grid at fixed coordinates; of the items
// placed here only the notice and the grid stretch with the dialog size. An item named m_tableName
// marks the form as built, so a later call returns at once and adds nothing twice.
void CRZWMSBatchMovingDlg::BuildForm()
{
    if (FindItem(m_tableName) != nullptr)
        return;
    UseRequestedSizeForLayout();
    // With the default 1200 by 700 the grid takes the area from 10,106 to 1190,620.
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int margin = 10;
    const UITableDef* table = theTableContainer.FindUITable(kBatchUITable);

    CControlItem* form = MakeMoveForm();
    auto* time = new CControlItem;
    time->name = "op_time";
    (void)ApplyColumnDef(time, table, "datetime", margin, 10, 80, 210, 28, true);
    time->fmt |= kFmtFramed;
    // Taken once, while the form is built; SaveForm sends whatever the field holds by then, not
    // the moment of saving.
    time->value = NowText();
    auto* warehouse = new CControlItem;
    warehouse->name = "warehouse_name";
    (void)ApplyColumnDef(warehouse, table, "edit", margin + 290, 10, 80, 210, 28, true);
    warehouse->fmt |= kBatchShownOnly;
    // For display only: the request takes the warehouse from m_record.
    warehouse->value = m_record.GetValue("warehouse_name");
    auto* customer = new CControlItem;
    customer->name = "customer_name";
    (void)ApplyColumnDef(customer, table, "combo", margin + 580, 10, 80, 280, 28, true);
    customer->fmt |= kFmtFramed | kFmtComboEmptyEntry;
    customer->table_descr_item_name = "name";
    CControlItem* notice = MakeNoticeItem(CRect(margin, 42, width - margin, 74));
    auto* location = new CControlItem;
    location->name = kLocationField;
    location->displayname = "库位:";
    location->type = "combo";
    location->db_type = "string";
    location->fmt |= kFmtFramed;
    // The search answers with "code": the entries show it.
    location->table_descr_item_name = "code";
    location->name_rc.SetRect(margin + 444, 70, margin + 504, 102);
    location->value_rc.SetRect(margin + 504, 70, margin + 664, 102);
    for (CControlItem* item : {time, warehouse, customer, notice, location}) {
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);
    notice->fmt &= ~kFmtFramed;
    AddItem(form);

    (void)AddButtonItem("css", "添加", kCmdAdd, margin + 10, 74, 60, 22);
    (void)AddButtonItem("delete_button", "复制添加", kCmdCopyNew, margin + 88, 74, 70, 22);
    (void)AddButtonItem("delete_button", "删除行", kCmdDeleteRow, margin + 166, 74, 70, 22);
    (void)AddButtonItem("set_location", "设置库位", kCmdSetLocation, margin + 672, 74, 70, 22);

    auto* list = NewListItem(kMoveList, m_tableName, kBatchUITable, "移入信息:");
    list->grid_color = kPaletteGrey230GridLine;
    list->fmt |= kFmtOwnColumns;
    list->namealign = kAlignLeft;
    // The caption stands in the button row, right of 设置库位.
    list->name_rc.SetRect(margin + 760, 74, margin + 880, 96);
    list->value_rc.SetRect(margin, 106, width - margin, height - 50 - 30);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    if (HasPermission("ui_table_user_mg"))
        AddLayoutButtons(list, true);

    // Lookups for a grid cell use this same constant as their tag, while those of the 库位 field use
    // kLocationField, so the two kinds of reply stay apart.
    AddHolderItem(kLocationHolder);
    AddSaveExitButtons(true);
}

// Adds the grid columns in the order of kBatchColumns. A name the UI table lacks is left out, and
// without a list or a layout nothing is added.
void CRZWMSBatchMovingDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout =
        list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (layout == nullptr)
        return;
    std::vector<CControlItem*> added;
    for (const char* name : kBatchColumns) {
        if (layout->FindColumn(name) == nullptr)
            continue;
        if (CControlItem* column = AddTableItem(list, layout, name))
            added.push_back(column);
    }
    // The lines fit the grid's width, so 移库数量 and 备注 show without scrolling.
    const int width = list->value_rc.Width() - 100;
    // Equal widths, with 100 held back: a grid 1180 wide with all 14 columns present gives each
    // 1080 / 14 = 77, rounded down.
    for (CControlItem* column : added) {
        if (!added.empty() && width > 0)
            column->name_rc.right = column->name_rc.left + width / static_cast<int>(added.size());
    }
}

// Decides by column name what can be typed into. Quantities and remark get a plain editor, the
// target location a combo for the type-ahead, and seq and sequence keep the type they have. The
// rest lose their type, whatever the UI table gave them.
void CRZWMSBatchMovingDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kMoveList)
        return;
    for (CControlItem* column : list->GetChildren()) {
        const std::string name = column->name.str();
        if (name == "quantity" || name == "remark" || name == "package_quantity" || name == "bulk_quantity")
            column->type = "edit";
        else if (name == "to_warehouse_location_code")
            column->type = "combo";
        else if (name != "seq" && name != "sequence")
            column->type = "";
    }
}

void CRZWMSBatchMovingDlg::UpdateButtons()
{
    // Runs first, so that the disabling below has the last word.
    CStockMoveDlgBase::UpdateButtons();
    // One dialog sends one move: nothing more is added to the lines it sent.
    if (m_posted) {
        for (const int id : {kCmdAdd, kCmdCopyNew, kCmdDeleteRow, kCmdSetLocation})
            EnableItemById(id, FALSE);
    }
}

// Handles the grid's buttons. After the post each of them is still answered with 1 but does
// nothing, so a command that arrives some other way than through its disabled button cannot change
// the sent lines either.
int CRZWMSBatchMovingDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        if (!m_posted)
            AddStockRows();
        return 1;
    case kCmdCopyNew:
        if (!m_posted)
            CopyCurrentRow();
        return 1;
    case kCmdDeleteRow:
    case kCmdDelete:
        if (!m_posted)
            DeleteCurrentRow();
        return 1;
    case kCmdSetLocation:
        if (!m_posted)
            SetLocationForAll();
        return 1;
    default:
        break;
    }
    return CStockMoveDlgBase::OnCommandId(code, id);
}

// Lets the user pick stock rows and turns them into grid lines. The picker gets the dialog's
// warehouse, and the customer if one is chosen; any result but IDOK leaves the grid as it was.
void CRZWMSBatchMovingDlg::AddStockRows()
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (list == nullptr || grid == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("moving", "1");
    const CString customer = GetItemValue(m_tableName, "customer_name");
    if (!customer.IsEmpty())
        args.SetField("customer_name", customer);
    args.SetField("warehouse_id", m_record.GetValue("warehouse_id"));
    args.width = 1200;
    args.height = 700;
    std::vector<std::unique_ptr<CRZTable>> picked;
    if (RunSeamPicker("CWarehouseAddGoodsForOutDlg", args, picked) != IDOK)
        return;
    if (picked.empty()) {
        grid->SetFocus();
        return;
    }
    grid->BeginUpdate();
    for (const std::unique_ptr<CRZTable>& row : picked) {
        const std::unique_ptr<CAPPParamItem> item(row->ToItem(true));
        // The picked id is that of the stock row. It moves to wms_goods_stock_id, which SaveForm
        // sends, before id is emptied for the new line.
        item->SetChildValue("wms_goods_stock_id", item->GetChildValue("id"));
        item->SetChildValue("id", "");
        if (item->GetChildValue("number").empty())
            continue;
        item->SetChildValue("s_stock", item->GetChildValue("stock"));
        // 1000000 is 1 at six decimals: with a stock of exactly one there is only one amount to
        // move, so it is filled in. This stands before the package calculation, which is told to
        // work from quantity.
        if (ParseFixedPoint(item->GetChildValue("stock"), 6) == 1000000)
            item->SetChildValue("quantity", item->GetChildValue("stock"));
        (void)CalcStockPackageQuantities(0, item.get(), "quantity", FALSE);
        auto* record = new CRZTable;
        record->LoadFromItem(item.get());
        // 0 means the list did not take the record, so it is still this method's to delete.
        if (AddRecordToList(record, list, 0) == 0) {
            delete record;
            continue;
        }
        list->SetModified(TRUE);
    }
    grid->EndUpdate();
    if (grid->GetItemCount() > 0)
        (void)grid->SetCurSel(0);
    grid->SetFocus();
}

// Adds another target line for the same stock row, so that one stock can be split over several
// locations. The displayed cells are laid over a copy of the record, and the new line starts
// without quantity or location.
void CRZWMSBatchMovingDlg::CopyCurrentRow()
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (list == nullptr || line == nullptr)
        return;
    auto* copy = new CRZTable;
    copy->CopyFrom(*line);
    // What the line shows wins over what its record held when it was picked.
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        const CControlItem* item = info != nullptr ? info->m_item : nullptr;
        if (item == nullptr || item->name == "seq" || item->name == "sequence")
            continue;
        // Cells hold GBK display text, records UTF-8 values, hence the conversion before the text
        // is parsed back.
        copy->SetValue(item->name, item->ParseDisplayText(MoveTextUtf8(grid->GetItemText(rowId, column))));
    }
    // Has to follow the loop above, which would otherwise bring the source line's quantities and
    // location back.
    for (const char* name :
         {"id", "quantity", "bulk_quantity", "package_quantity", "to_warehouse_location_code"})
        copy->SetValue(name, "");
    if (AddRecordToList(copy, list, -1) == 0)
        delete copy;
}

void CRZWMSBatchMovingDlg::DeleteCurrentRow()
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (list == nullptr || rowId == 0)
        return;
    if (CRZTable* record = grid->GetItemData(rowId))
        RemoveRecordFromList(list, record);
    else
        (void)grid->DeleteItem(rowId);
}

// Writes the location of the 库位 field into every line, over whatever location is already there. An
// empty field changes nothing, so it cannot be used to clear the column.
void CRZWMSBatchMovingDlg::SetLocationForAll()
{
    CMyListCtrl* grid = MoveGrid();
    const CString location = GetItemValue(m_tableName, kLocationField);
    if (grid == nullptr || location.IsEmpty())
        return;
    const CString shown = MoveTextGbk(location);
    // An editor left open on a line would write its own text back over the location.
    grid->EndEdit(grid->GetEditCell());
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        grid->SetItemTextByName(grid->GetRowId(pos), "to_warehouse_location_code", shown);
}

void CRZWMSBatchMovingDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == kLocationField && IsEditing()) {
        // Row 0 stands for a form field; RowOfReply turns it into -1, so its reply is not mistaken
        // for a stale one.
        m_lookup.MarkDue(item->GetValue(), kLocationField, 0);
        ArmLookupTimer();
    }
    CStockMoveDlgBase::OnItemModified(code, id);
}

// Reacts to an edited cell of the move list while the dialog is in edit mode. A changed target
// location marks a lookup as due; a changed package or bulk quantity recalculates the line's
// quantity and then the notice. A row without a record is ignored, and that case does not reach
// the base.
void CRZWMSBatchMovingDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MoveList();
    CMyListCtrl* grid = MoveGrid();
    if (IsEditing() && list != nullptr && grid != nullptr && static_cast<int>(listId) == list->id) {
        const int rowId = GridParamRowId(lParam);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            return;
        const CString name = grid->GetColumnName(GridParamColumn(lParam));
        if (name == "to_warehouse_location_code") {
            m_lookup.MarkDue(MoveTextUtf8(grid->GetItemTextByName(rowId, "to_warehouse_location_code")),
                             kLocationHolder, rowId);
            ArmLookupTimer();
        } else if (name == "package_quantity" || name == "bulk_quantity") {
            CString quantity;
            // When the calculation fails, the quantity cell keeps its old value and the user is
            // warned.
            if (CalcMoveLineFees(record, grid->GetItemTextByName(rowId, "package_quantity"),
                                 grid->GetItemTextByName(rowId, "bulk_quantity"), quantity))
                grid->SetItemTextByName(rowId, "quantity", quantity);
            else
                (void)ShowWarning(kGoodsQuantityOutOfRange);
            // Comes after the quantity cell is written, because the total is read from the grid's
            // cells.
            UpdateNotice(*record);
        }
    }
    CStockMoveDlgBase::OnListRowChanged(listId, lParam);
}

// Shows or clears the over-stock notice, which SaveForm itself does not look at. Lines of 3 and 4
// against an s_stock of 5 give 7000000 over 5000000 and show it; a total equal to the stock does
// not.
void CRZWMSBatchMovingDlg::UpdateNotice(const CRZTable& edited)
{
    CMyListCtrl* grid = MoveGrid();
    if (grid == nullptr)
        return;
    CString notice;
    // All lines against the edited line's stock row, as the notice has always read.
    if (MoveLinesTotal(*grid) > BatchSix(edited.GetValue("s_stock")))
        notice = MoveTextUtf8(kBatchOverStockNotice);
    SetItemValue(m_tableName, "notice", notice);
}

// Sends at most one lookup per tick. The mark is cleared before sending, so that text typed from
// then on marks a new lookup for a later tick.
void CRZWMSBatchMovingDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kBatchLookupTimer && m_lookup.IsDue()) {
        m_lookup.ClearDue();
        SendLocationLookup();
        return;
    }
    CStockMoveDlgBase::OnTimer(nIDEvent);
}

// Puts the warehouse into the parameters, to which the lookup's Send adds the code and the
// department. Without a warehouse id nothing is sent.
void CRZWMSBatchMovingDlg::SendLocationLookup()
{
    const CString warehouseId = m_record.GetValue("warehouse_id");
    if (warehouseId.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("warehouse_id", warehouseId.str());
    m_lookup.Send(*this, kLocationPath, params);
}

// Checks all lines, then sends those with a quantity as one request. A nullptr from BeginSave ends
// the save at once. A single refused line stops everything with its warning, before any part of
// the request is built.
void CRZWMSBatchMovingDlg::SaveForm(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = BeginSave();
    if (grid == nullptr)
        return;
    const MoveLinesWalk lines = WalkMoveLines(*grid, false);
    if (lines.refused != nullptr) {
        (void)ShowWarning(lines.refused);
        return;
    }
    // With nothing to send, the empty lines stay in the grid too, since they are handed on only
    // together with a request.
    if (lines.send.empty())
        return;
    const CString opTime = GetItemValue(m_tableName, "op_time");
    const CString departmentId = DialogEnvironment().GetCurrentDepartmentId();
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    int n = 0;
    for (const MoveLineToSend& line : lines.send) {
        CRZTable* record = grid->GetItemData(line.rowId);
        // Numbers the sent items from 1 without gaps: if the first and third rows are sent and the
        // second is passed over, they get "1" and "2". The record keeps the same number as iseq,
        // which ties the item to its line.
        const std::string seq = std::to_string(++n);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("op_time", opTime.str());
        item->AddChild("department_id", departmentId.str());
        item->AddChild("warehouse_id", m_record.GetValue("warehouse_id").str());
        item->AddChild("warehouse_name", m_record.GetValue("warehouse_name").str());
        item->AddChild("wms_goods_stock_id",
                       record != nullptr ? record->GetValue("wms_goods_stock_id").str() : "");
        item->AddChild("number", record != nullptr ? record->GetValue("number").str() : "");
        // Printed from the parsed number rather than the cell text, so "2.50" goes out as "2.5".
        item->AddChild("quantity", MoveQuantityText(line.quantity).str());
        item->AddChild("to_warehouse_location_code", MoveTextUtf8(line.texts.location).str());
        // A remark of blanks only is trimmed to nothing and left out of the item.
        CString remark = grid->GetItemTextByName(line.rowId, "remark");
        remark.Trim();
        if (!remark.IsEmpty())
            item->AddChild("remark", MoveTextUtf8(remark).str());
        item->AddChild("iseq", seq);
        if (record != nullptr)
            record->SetValue("iseq", seq.c_str());
    }
    PostMove(request, lines.removed);
}

// A non-zero code leaves the edit state as the base left it. On success m_editModify is cleared
// before UpdateButtons, so that the refresh runs on the new state.
void CRZWMSBatchMovingDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CStockMoveDlgBase::OnSaveFinished(code, tag, api);
    if (code != 0)
        return;
    m_editModify = 0;
    UpdateButtons();
}
