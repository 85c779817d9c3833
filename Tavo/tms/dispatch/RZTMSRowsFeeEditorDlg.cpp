// The rows-and-fees editors' shared parts: their set-up and opening by their shape, the row
// commands, finding the form and grid, walking every row, the
// grid's colours and default columns, rows added, shown and deleted, and the department's fee
// share types.

#include "Tavo/tms/dispatch/RZTMSRowsFeeEditorDlg.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/RowAsRecord.h"
#include "Tavo/tms/RowRemovalPrompts.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridModel.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>

namespace
{

// How often the form's lookups may start again, in milliseconds.
constexpr UINT kLookupRestartPeriod = 200;

} // namespace

// The shape supplies what differs between editors: caption, state field, service paths, print type
// and, when it names one, the query type. The header table's name also becomes m_tableName, which
// SaveForm passes as the save's tag and OnSaveFinished compares with. The department is preset
// only when a session exists.
CRZTMSRowsFeeEditorDlg::CRZTMSRowsFeeEditorDlg(CWnd* pParentWnd, const char* headerTable,
                                               const char* rowsList, const RowsEditorShape& shape)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_headerTable(headerTable), m_rowsList(rowsList), m_shape(shape)
{
    m_tableName = headerTable;
    m_modifyAwaitsRecord = true;
    m_mainListName = rowsList;
    m_captionText = shape.caption;
    m_stateField = shape.stateField;
    for (const RowsEditorShape::Path& path : shape.paths)
        m_apiPaths[path.slot] = path.path;
    m_printType = shape.printType;
    if (shape.queryType != nullptr)
        m_queryType = shape.queryType;
    m_captionStyle = 4;
    m_buttonMargin[3] = 50;
    PlaceStampsInRow(24, 14);
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    if (theSession != nullptr)
        m_record.SetValue("department_id", theSession->departmentId);
}

// The form must be built before the base initialises the dialog, and a new record's presets must
// be in m_record before that. A new record is filled from m_record and opens enabled; a stored one
// opens disabled and is read again. The share types are asked for last, in both modes.
BOOL CRZTMSRowsFeeEditorDlg::OnInitDialog()
{
    if (m_editNew)
        PresetNewRecord();
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    StyleRowsGrid();
    CControlItem* form = FindItem(m_headerTable);
    if (m_editNew) {
        if (form != nullptr) {
            item_windows::Enable(*form, TRUE);
            item_windows::SetValuesFromRecord(*form, &m_record);
        }
        LoadLookups();
        NewRecordShown();
    } else {
        m_verifiedStampOn = m_reconciledStampOn = m_closedStampOn = 1;
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        ReloadRecord(kReloadQueryType);
    }
    ShowStatementNumber();
    RecreateBrushes();
    UpdateButtons();
    UpdateCaption();
    SetLookupPeriod(kLookupRestartPeriod);
    CenterWindow();
    QueryFeeShareTypes();
    return TRUE;
}

// The shape's row actions are tried before the base commands, so an id listed there takes
// precedence over the base handling of the same id.
int CRZTMSRowsFeeEditorDlg::OnCommandId(int code, int id)
{
    for (const RowsEditorShape::RowAction& action : m_shape.rowActions)
        if (action.id == id) {
            RunRowAction(id, action.path, action.states, m_shape.rowStateField);
            return 1;
        }
    return CRZBaseDlg::OnCommandId(code, id);
}

CRZTMSRowsFeeEditorDlg::~CRZTMSRowsFeeEditorDlg()
{
    // The grid's rows point at the row records; they go first.
    if (CMyListCtrl* grid = RowsGrid())
        grid->DeleteAllItems();
}

// A single changed cell is handled just like a changed row, so editors need to override only
// OnListRowChanged.
void CRZTMSRowsFeeEditorDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    OnListRowChanged(listId, lParam);
}

CControlItem* CRZTMSRowsFeeEditorDlg::RowsList() const
{
    return FindItemIn("", m_rowsList);
}

CMyListCtrl* CRZTMSRowsFeeEditorDlg::RowsGrid() const
{
    return ListGridOf(RowsList());
}

// A list item with the requested name is turned down, so callers can read and write the result as
// a plain value field.
CControlItem* CRZTMSRowsFeeEditorDlg::FormField(const char* name) const
{
    CControlItem* item = FindItemIn(m_headerTable, name);
    return item != nullptr && item->type != "list" ? item : nullptr;
}

// Row ids in the grid's own order. Sharing and saving both walk this list, so the row that is last
// here is also last among the shared rows. Without a grid the result is empty, and loops over it
// do nothing.
std::vector<int> CRZTMSRowsFeeEditorDlg::AllGridRows() const
{
    std::vector<int> rows;
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return rows;
    rows.reserve(grid->Model().Chain().size());
    for (const RowInfo* row : grid->Model().Chain()) {
        // Rows with a parent are left out: only top-level rows carry a share or are sent in a
        // save.
        if (row != nullptr && row->m_parent == nullptr)
            rows.push_back(row->m_id);
    }
    return rows;
}

// Empty when the share types have not been loaded or no row names the fee. With several rows for
// one fee, the first wins.
CString CRZTMSRowsFeeEditorDlg::ShareTypeOf(const char* fee) const
{
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    if (rows == nullptr || fee == nullptr)
        return {};
    for (const auto& row : rows->children) {
        if (row->GetChildValue("fee_type") == fee)
            return row->GetChildValue("share_type").c_str();
    }
    return {};
}

// Takes the grid's background from the form, so both must exist by now; OnInitDialog calls this
// after the base has initialised the dialog.
void CRZTMSRowsFeeEditorDlg::StyleRowsGrid()
{
    CMyListCtrl* grid = RowsGrid();
    const CControlItem* form = FindItem(m_headerTable);
    if (grid == nullptr || form == nullptr)
        return;
    grid->SetColumnTotal(0, "合计");
    grid->SetBkColor(static_cast<COLORREF>(form->bk_color));
    grid->SetTotalBkColor(kPaletteDarkSeaGreenTotalBack);
    grid->SetSelTextColor(kPaletteSelectionText);
    grid->SetSelTextColorNoFocus(kPaletteBlackUnfocusedSelectionText);
    grid->SetSelBkColorNoFocus(kPaletteGrey206UnfocusedSelectionBack);
    grid->SetHeaderTextColor(kPaletteGrey51HeaderText);
}

// The answer lands in the kShareHolder holder, where ShareTypeOf and ApplyFeeShareTypes look it
// up. Both accept that it may not be there yet.
void CRZTMSRowsFeeEditorDlg::QueryFeeShareTypes()
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("table_name", m_headerTable);
    (void)SendQuery("/api/queryFeeShareType", kShareHolder, &params, 0, 50, kFlagQuiet);
}

// A form fee can be typed only if its type is automatic, since only then is the form's amount
// spread over the rows. For any other type the field is disabled. Fees the form does not show are
// skipped, and nothing changes outside new and modify mode.
void CRZTMSRowsFeeEditorDlg::ApplyFeeShareTypes()
{
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    if (rows == nullptr || !Editable())
        return;
    for (const auto& row : rows->children) {
        CControlItem* field = FormField(row->GetChildValue("fee_type").c_str());
        if (field == nullptr)
            continue;
        item_windows::Enable(*field,
                             IsAutomaticShareType(row->GetChildValue("share_type").c_str()) ? TRUE : FALSE);
    }
}

void CRZTMSRowsFeeEditorDlg::BuildListColumns(CControlItem* list)
{
    AddUnitColumns(*this, list, m_shape.columns);
}

// Changes only columns that already exist: r_price_type becomes a choice and the shape's edited
// cells become text boxes. Other columns keep their type.
void CRZTMSRowsFeeEditorDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "r_price_type") {
            column->type = "combo";
            continue;
        }
        for (const char* cell : m_shape.editedCells) {
            if (column->name == cell) {
                column->type = "edit";
                // The remark is made a text of up to 255 characters, whatever type its column was
                // declared with.
                if (column->name == "r_remark") {
                    column->db_type = "string";
                    column->length = 255;
                }
            }
        }
    }
}

// Returns false, and frees the record, when the shape's key is not a positive integer or the row
// cannot be inserted. On success the grid row keeps a bare pointer to the record while the
// container owns it.
bool CRZTMSRowsFeeEditorDlg::AddRow(std::unique_ptr<CRZTable> row)
{
    CControlItem* list = RowsList();
    CMyListCtrl* grid = RowsGrid();
    if (row == nullptr || list == nullptr || grid == nullptr ||
        !IsPositiveIntString(row->GetValue(m_shape.rowKey).str()))
        return false;
    // Fees the record brought along are reset before the row is inserted, so a new row does not
    // start with amounts from its source.
    for (const char* fee : m_shape.zeroedFees)
        row->SetValue(fee, "0");
    // The editable quantities start at the source's own: a weight of 500 gives r_weight 500 until
    // someone changes it.
    row->SetValue("r_piece", row->GetValue("piece"));
    row->SetValue("r_weight", row->GetValue("weight"));
    row->SetValue("r_volume", row->GetValue("volume"));
    const int rowId = item_windows::InsertListRow(*list, row.get(), -1);
    if (rowId == 0)
        return false;
    FormatRow(grid, rowId, row.get());
    grid->SetRowBkColor(rowId, kPaletteNewLine);
    grid->SetItemData(rowId, row.get());
    list->SetModified(TRUE);
    // The container takes its own lock for the append; no lock is held across the grid calls
    // above, so a reply arriving meanwhile never waits on them.
    if (CRZTableContainer* store = GetOrAddTableContainer(*list))
        store->AddTable(row.release());
    return true;
}

// Only the header form is treated specially; other forms take the base path. The rows are replaced
// only if the reply carries a node for them, otherwise those on screen stay.
void CRZTMSRowsFeeEditorDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != m_headerTable) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    ShowRowAsRecord(*this, *form, *row);
    if (CAPPParamItem* rows = row->FindChild(m_rowsList)) {
        // The grid is emptied before the store, because its rows point at records that the store's
        // Clear releases.
        if (CMyListCtrl* grid = RowsGrid())
            grid->DeleteAllItems();
        if (CRZTableContainer* store = FindTableContainer(m_rowsList))
            store->Clear();
        CRZBaseDlg::FillListFromReply(RowsList(), rows, 0);
    }
    // The record now matches what the service sent, so earlier deletions no longer force an empty
    // row node into the next save.
    m_storedRowsDeleted = false;
    ShowStatementNumber();
}

// Writes the grid cell without a notice and the record beside it, so that a later read of either
// gives the same text.
void CRZTMSRowsFeeEditorDlg::WriteRowCell(int rowId, const char* column, const CString& text)
{
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return;
    grid->SetItemTextByName(rowId, column, text, 0);
    if (CRZTable* record = grid->GetItemData(rowId))
        record->SetValue(column, text);
}

// Spreads a header fee over all rows into the given cell and returns how many rows received a
// share. Zero means that nothing was written, for example when the type is not automatic, there
// are no rows, or a share pass is already running.
int CRZTMSRowsFeeEditorDlg::ShareFeeIntoCells(const char* fee, const char* cell)
{
    CMyListCtrl* grid = RowsGrid();
    const CControlItem* field = FormField(fee);
    const CString shareType = ShareTypeOf(fee);
    // A fee the form does not show is left alone: its rows keep what was typed into them.
    if (m_sharing || grid == nullptr || field == nullptr || !IsAutomaticShareType(shareType) ||
        grid->FindColumnByName(cell) == nullptr)
        return 0;
    const std::vector<int> rows = AllGridRows();
    if (rows.empty())
        return 0;
    m_sharing = true;
    // The lock keeps change handling quiet while the cells are rewritten, and m_sharing stops a
    // second pass from starting inside this one.
    ++m_changeLock;
    std::vector<const CRZTable*> records;
    records.reserve(rows.size());
    for (const int rowId : rows) {
        records.push_back(grid->GetItemData(rowId));
        // Every old share is cleared before the new ones are known, so a row that gets none ends
        // up empty, as do all rows after an overflow.
        WriteRowCell(rowId, cell, "");
    }
    const int p = GetFeeDecimals();
    std::string typed = field->GetValue().str();
    // Thousands separators are removed before parsing: with two decimals, "1,234.50" becomes
    // "1234.50" and then 123450.
    typed.erase(std::remove(typed.begin(), typed.end(), ','), typed.end());
    const INT64 amount = ParseFixedPoint(typed, p);
    const FeeShareResult shared =
        ShareFeeOverLines(amount, p, MeasureFeeShareLines(shareType, records, false));
    if (shared.outcome == FeeShareOutcome::Overflow)
        ShowWarning(kAmountOverflowMessage);
    // One whole currency unit in scaled form, ten to the power of p. With p = 2 it is 100, so a
    // share of 3300 is written as "33".
    INT64 unit = 1;
    for (int d = 0; d < p; ++d)
        unit *= 10;
    int written = 0;
    for (size_t i = 0; shared.outcome == FeeShareOutcome::Shared && i < rows.size(); ++i) {
        if (!shared.shares[i].has_value())
            continue;
        // Every row but the last takes whole units written bare; the last its remainder.
        const CString text = static_cast<int>(i) == shared.lastIndex
                                 ? FormatFixed(*shared.shares[i])
                                 : CString(std::to_string(*shared.shares[i] / unit).c_str());
        WriteRowCell(rows[i], cell, text);
        ++written;
    }
    --m_changeLock;
    m_sharing = false;
    return written;
}

// The number shows only while is_reconciled is "1". It is called after opening and after each
// header reply, as both can change that value.
void CRZTMSRowsFeeEditorDlg::ShowStatementNumber()
{
    if (CControlItem* number = FormField("statement_number"))
        item_windows::Show(*number, m_record.GetValue("is_reconciled") == "1" ? TRUE : FALSE);
}

// A stored row is confirmed, flagged and followed by a save; an unsaved one is removed at once and
// waits for the user's next save. Editors whose shape gives no delete path ignore the command.
void CRZTMSRowsFeeEditorDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = RowsGrid();
    if (m_apiPaths[kPathDelete].IsEmpty() || grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    const int rowId = grid->GetSelectedItem();
    CRZTable* row = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (row == nullptr)
        return;
    const bool stored = !row->GetValue("id").IsEmpty();
    if (stored) {
        if (AskYesNo(StoredRowDeleteQuestion(row->GetValue("number"))) != 1)
            return;
        // The record is flagged and stays in memory, while its grid row goes. SaveForm walks the
        // grid, so the row is missing from what is sent.
        row->SetValue("is_deleted", "1");
        grid->DeleteItem(rowId);
        m_storedRowsDeleted = true;
    } else {
        grid->DeleteItem(rowId);
        // Detached before being freed, so that the store does not keep a pointer to a deleted
        // record.
        if (CRZTableContainer* store = FindTableContainer(m_rowsList))
            store->DetachTable(row);
        delete row;
    }
    if (!Editable())
        OnModify(0, kCmdModify);
    ShareAllFees();
    if (CControlItem* list = RowsList())
        list->SetModified(TRUE);
    // Summed after sharing, so that the header adds up the amounts the remaining rows have now.
    SumRowFeesToHeader();
    if (stored) {
        // Marks the coming save as one that follows a row deletion. OnSaveFinished reads the mark
        // to decide whether a failure calls for reading the record again.
        m_rowDeleteSave = true;
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCmdSave);
    }
}

// Sends the header with its rows as one request, as an insert when the header has no id and as an
// update otherwise. The button is disabled once the required fields pass, and enabled again if the
// form yields no header node.
void CRZTMSRowsFeeEditorDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(m_headerTable);
    if (form == nullptr || !CheckRequiredFields())
        return;
    EnableItemById(id, FALSE);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* item = items->FindChild(m_headerTable);
    if (item == nullptr) {
        EnableItemById(id, TRUE);
        return;
    }
    // The form collects its values under the table's name, while the request carries each record
    // as "item". The collected rows are dropped and rebuilt from the grid below.
    item->name = "item";
    item->RemoveChildren(m_rowsList);
    CMyListCtrl* grid = RowsGrid();
    CAPPParamItem scratch;
    CAPPParamItem* node = scratch.AddArray(m_rowsList);
    int seq = 0;
    // The grid pointer is not tested here: without a grid AllGridRows is empty and the loop body
    // never runs.
    for (const int rowId : AllGridRows()) {
        const CRZTable* row = grid->GetItemData(rowId);
        if (row == nullptr)
            continue;
        CAPPParamItem* out = node->AddObject("item");
        // A row not yet stored has no positive id and is sent with its source key alone.
        for (const char* key : {"id", m_shape.rowKey}) {
            if (IsPositiveIntString(row->GetValue(key).str()))
                out->AddChild(key, row->GetValue(key).str());
        }
        out->AddChild("split_type", row->GetValue("split_type").str());
        for (const char* cell : m_shape.savedCells)
            AddCellParam(grid, rowId, cell, out);
        // The stored code of the price type, not the text the grid shows for it.
        if (m_shape.priceTypeAlwaysSent || grid->FindColumnByName("r_price_type") != nullptr)
            out->AddChild("r_price_type", grid->GetItemValueByName(rowId, "r_price_type").str());
        for (const char* unit : {"unit_of_weight", "unit_of_volume"})
            out->AddChild(unit, row->GetValue(unit).str());
        out->AddChild("iseq", std::to_string(++seq));
    }
    // Without rows the node is normally left out. After a stored row was deleted it goes out even
    // when empty, to show that no rows remain.
    if (!node->children.empty() || m_storedRowsDeleted) {
        scratch.DetachChild(node);
        item->AppendChild(node);
    }
    const bool insert = item->GetChildValue("id").empty();
    (void)PostSave(insert ? m_apiPaths[kPathInsert] : m_apiPaths[kPathUpdate], m_tableName, &request, 0);
}

// Saves with another tag go straight to the base.
void CRZTMSRowsFeeEditorDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (tag == nullptr || CString(tag) != m_headerTable) {
        CRZBaseDlg::OnSaveFinished(code, tag, api);
        return;
    }
    // Read and cleared before the result is looked at, so the mark of one deletion cannot affect a
    // later save.
    const bool afterRowDelete = m_rowDeleteSave;
    m_rowDeleteSave = false;
    if (code == 0) {
        m_storedRowsDeleted = false;
        CRZBaseDlg::OnSaveFinished(code, tag, api);
    } else if (afterRowDelete) {
        // The row already left the grid: the record as the service keeps it comes back.
        ReloadRecord(kReloadQueryType);
    }
}

// The base handler comes first, because ApplyFeeShareTypes does nothing until the dialog is
// editable. Fees are then shared again, so the rows match the header from the start of editing.
void CRZTMSRowsFeeEditorDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    ApplyFeeShareTypes();
    ShareAllFees();
    LoadLookups();
}

void CRZTMSRowsFeeEditorDlg::OpenShareSettings(const char* feeFields)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 500, 600);
    args.SetField("table_name", m_headerTable);
    args.SetField("fee_fields", feeFields);
    (void)OpenDialogModal("CSetFeeSharedTypeDlg", args);
    // Whatever was decided there, the share types are read again.
    QueryFeeShareTypes();
}

void CRZTMSRowsFeeEditorDlg::AddBottomButtons(int width, int height)
{
    // The caption band takes the top of the client area: the row sits inside the bottom band.
    const int buttonTop = height - 75;
    const RowsEditorShape::BottomButton everyEditor[] = {{kCmdAdd, "add_button", "添加"},
                                                         {kCmdDelete, "delete_button", "删除"},
                                                         {kCmdModify, "alter_button", "修改"},
                                                         {kCmdSave, "save_button", "保存"},
                                                         {kCmdInvalidateForm, "invalid_button", "作废"},
                                                         {kCmdPrint, "print_button", "打印"}};
    int x = 20;
    // A button that already exists is only recoloured, but its place is still counted, so the
    // others keep their positions. Widths of 72 plus a gap of 18 put the first three at 20, 110
    // and 200.
    const auto add = [&](const RowsEditorShape::BottomButton& button, int w) {
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem(button.style, button.caption, button.id, x, buttonTop, w, 30);
        ItemFaceColor(*item) = kPaletteButtonFace;
        x += w + 18;
    };
    for (const RowsEditorShape::BottomButton& button : everyEditor)
        add(button, 72);
    for (const RowsEditorShape::BottomButton& button : m_shape.moreBottomButtons)
        add(button, 90);
    if (FindItemById(kCmdExit) == nullptr) {
        // Placed from the right edge: in a form 1000 wide it runs from 904 to 980, however many
        // buttons stand on the left.
        CControlItem* exit =
            AddButtonItem("exit_button", "退出", kCmdExit, width - 20 - 76, buttonTop, 76, 30);
        ItemFaceColor(*exit) = kPaletteButtonFace;
    }
}

// A rejection first asks for a remark, and giving that up ends the action with nothing posted.
// Other actions pass an empty field name and an empty remark.
void CRZTMSRowsFeeEditorDlg::RunRowAction(int id, const char* path, const char* states,
                                          const char* stateField)
{
    CString remark;
    if (id == kCmdReject && !AskRejectRemark(this, remark))
        return;
    PostRowsInStates(path, states, stateField, id == kCmdReject ? "reject_remark" : "", remark);
}
