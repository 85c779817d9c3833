// The dispatch editors' lines: T orders added through the goods picker, a line's freight
// recomputed from its cells, fees shared over the lines by their share types, the form showing
// the lines' totals, lines removed, and the line node of a save.

#include "Tavo/controls/Palette.h"
#include "Tavo/tms/RowRemovalPrompts.h"
#include "Tavo/tms/dispatch/RZTMSDispatchDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/dispatch/LineFreight.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "Tavo/tms/goodspicker/PickStowedGoods.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <optional>
#include <vector>

namespace
{

// Gives -1 for a column the grid does not have. Callers take a negative index as a reason to leave
// that fee alone, so one set of fee names can serve line lists with different columns.
int ColumnIndexOf(const CMyListCtrl& grid, const char* name)
{
    const ColumnInfo* column = grid.FindColumnByName(name);
    return column != nullptr ? column->m_index : -1;
}

} // namespace

// The dispatched quantities start at the order's own, so an order of 10 pieces gives a line with
// r_piece 10, and r_freight starts at "0" until a price sets it. AddLine calls this before the row
// is inserted, so the row is built from these values.
void CRZTMSDispatchDlg::PrepareAddedLine(CRZTable& line) const
{
    line.SetValue("r_freight", "0");
    line.SetValue("r_piece", line.GetValue("piece"));
    line.SetValue("r_weight", line.GetValue("weight"));
    line.SetValue("r_volume", line.GetValue("volume"));
}

// Turns a record into a grid row. A record whose order_id is not a positive integer, or whose row
// cannot be inserted, is dropped without a message and freed here, because the unique_ptr still
// owns it. Callers that need to know whether a line was added must compare the grid's row count.
void CRZTMSDispatchDlg::AddLine(std::unique_ptr<CRZTable> record)
{
    CControlItem* list = Lines();
    CMyListCtrl* grid = LineGrid();
    if (record == nullptr || list == nullptr || grid == nullptr ||
        !IsPositiveIntString(record->GetValue("order_id").str()))
        return;
    PrepareAddedLine(*record);
    const int rowId = item_windows::InsertListRow(*list, record.get(), -1);
    if (rowId == 0)
        return;
    grid->SetRowBkColor(rowId, kPaletteNewLine);
    FormatRow(grid, rowId, record.get());
    // The row keeps a bare pointer to the record while ownership goes to the store below, so a
    // record must not be freed while its row still stands.
    grid->SetItemData(rowId, record.get());
    list->SetModified(TRUE);
    if (CRZTableContainer* store = FindTableContainer(m_mainListName.str().c_str()))
        store->AddTable(record.release());
}

void CRZTMSDispatchDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args;
    args.owner = this;
    args.SetField("department_id", m_record.GetValue("department_id"));
    ConfigurePicker(args);
    std::optional<std::vector<std::unique_ptr<CRZTable>>> picked =
        PickStowedGoods(args, FindTableContainer(m_mainListName.str().c_str()));
    // An empty optional ends the command before OnModify, so leaving the picker this way does not
    // switch the dispatch to modify mode.
    if (!picked)
        return;
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr)
        return;
    OnModify(0, kCmdModify);
    grid->BeginUpdate();
    // AddLine may refuse records, so the count taken here tells whether the grid really grew. The
    // caret moves to the first cell only when it did.
    const int before = grid->GetItemCount();
    for (std::unique_ptr<CRZTable>& record : *picked)
        AddLine(std::move(record));
    grid->EndUpdate();
    if (grid->GetItemCount() > before) {
        grid->SetCurSel(0);
        grid->EditFirstCell();
        grid->SetFocus();
    }
    // Totals first, shares second: ShareFee reads its amount from the form, and
    // CopyLineTotalsToForm has just brought those fields into line with the columns.
    CopyLineTotalsToForm();
    ShareAllFees();
}

// Only the main line list of a new record is handled here; replies for other lists, and for a
// stored record, take the base path.
void CRZTMSDispatchDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list->name != m_mainListName || !m_editNew) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    // The T order a new transport was dispatched from becomes its first line, as a picked one.
    AddTOrderLines(*rows);
}

void CRZTMSDispatchDlg::AddTOrderLines(const CAPPParamItem& rows)
{
    for (const auto& row : rows.children) {
        if (row->name != "item")
            continue;
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get());
        // The order's id moves to order_id and must not stay as id: OnSaveItems sends a positive
        // id as the line's own, and DeleteRecord takes such a line for a stored one.
        record->SetValue("order_id", record->GetValue("id"));
        record->RemoveValue("id");
        AddLine(std::move(record));
    }
}

void CRZTMSDispatchDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    CRZBaseDlg::ShowRowInForm(form, row);
    if (form == nullptr || row == nullptr || form->name != m_tableName)
        return;
    // The base version is called by name, so that stored lines never pass through AddLine, which
    // would reset their freight and dispatched quantities and colour them as new.
    if (CAPPParamItem* saved = row->FindChild(LineReplyChild()))
        CRZBaseDlg::FillListFromReply(Lines(), saved, 0);
}

// Ignored while m_changeLock is raised, so values the dialog writes under the lock do not set off
// another recalculation.
void CRZTMSDispatchDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock || !Editable() || FindItemById(static_cast<int>(listId)) == nullptr)
        return;
    CRZBaseDlg::OnListRowChanged(listId, lParam);
    // The list is looked up again after the base handler instead of holding a pointer across that
    // call.
    if (const CControlItem* list = FindItemById(static_cast<int>(listId)); list == Lines())
        RecomputeLine(GridParamRowId(lParam), GridParamColumn(lParam));
}

void CRZTMSDispatchDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock || !Editable() || FindItemById(static_cast<int>(listId)) == nullptr)
        return;
    CRZBaseDlg::OnListCellChanged(listId, lParam);
    if (const CControlItem* list = FindItemById(static_cast<int>(listId)); list == Lines())
        RecomputeLine(GridParamRowId(lParam), GridParamColumn(lParam));
}

// A typed cell of 0 means that no cell is being edited. The result is empty as well when the open
// cell belongs to a fee that is not in m_sharedFees.
CString CRZTMSDispatchDlg::SharedFeeBeingTyped() const
{
    const CMyListCtrl* grid = LineGrid();
    const LPARAM typed = grid != nullptr ? grid->GetTypedCell() : 0;
    const ColumnInfo* column = typed != 0 ? grid->GetColumn(GridParamColumn(typed)) : nullptr;
    if (column == nullptr || column->m_item == nullptr)
        return CString();
    const CString name = column->Name();
    return m_sharedFees.FindItemSz(name.str().c_str()) != nullptr ? name : CString();
}

// The order matters. For a fee that the form totals, lines of 30 and 20 with the first retyped as
// 40 put 60 on the form, and ShareFee then spreads that 60. Sharing first would spread the old 50
// and lose the typed change.
void CRZTMSDispatchDlg::ShareTypedFee(const CString& fee)
{
    CopyLineTotalsToForm();
    ShareFee(fee.str().c_str());
}

// Sharing waits for the commit because ShareFee rewrites that fee's cell on every line, including
// the one just typed in.
void CRZTMSDispatchDlg::OnListCellCommitted(WPARAM listId, LPARAM lParam)
{
    if (m_changeLock || !Editable() || FindItemById(static_cast<int>(listId)) != Lines())
        return;
    const CMyListCtrl* grid = LineGrid();
    const ColumnInfo* column = grid != nullptr ? grid->GetColumn(GridParamColumn(lParam)) : nullptr;
    if (column != nullptr && column->m_item != nullptr &&
        m_sharedFees.FindItemSz(column->Name().str().c_str()) != nullptr)
        ShareTypedFee(column->Name());
}

void CRZTMSDispatchDlg::SaveForm(int code, int id)
{
    // A fee typed on a line whose cell is still open is shared as leaving the cell would.
    if (const CString fee = Editable() ? SharedFeeBeingTyped() : CString(); !fee.IsEmpty())
        ShareTypedFee(fee);
    CRZBaseDlg::SaveForm(code, id);
}

// Grid cell and record are written together, as later steps read from both. A fee without a column
// is skipped, so its record value stays unchanged too.
void CRZTMSDispatchDlg::WriteLineFee(int rowId, const char* fee, const CString& text, bool notify)
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr || ColumnIndexOf(*grid, fee) < 0)
        return;
    grid->SetItemTextByName(rowId, fee, text, notify ? 1 : 0);
    if (CRZTable* record = grid->GetItemData(rowId))
        record->SetValue(fee, text);
}

// Works out what follows from one changed cell: the freight when a price column changed, the line
// total when the column holds money, and the form's totals in either case. Column indexes outside
// the grid are ignored.
void CRZTMSDispatchDlg::RecomputeLine(int rowId, int column)
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr || column < 0 || column >= grid->GetColumnCount())
        return;
    const ColumnInfo* changed = grid->GetColumn(column);
    if (changed == nullptr || changed->m_item == nullptr)
        return;
    const CString name = changed->Name();
    // Both price columns must be present, since a price has no meaning for the freight without its
    // type.
    if ((name == "r_price" || name == "r_price_type") && ColumnIndexOf(*grid, "r_price") >= 0 &&
        ColumnIndexOf(*grid, "r_price_type") >= 0) {
        INT64 freight = 0;
        // A product past 64 bits is never written as a wrapped amount.
        if (!LineFreightFromPrice(*grid, rowId, 2, freight)) {
            ShowWarning(kAmountOverflowMessage);
            return;
        }
        // The freight is held in hundredths, so 12350 stands for 123.50. The write notifies, and
        // the r_freight change that comes back cannot loop, as its name is neither of the two
        // price columns.
        WriteLineFee(rowId, "r_freight", PadFeeDecimals(FixedToString(freight, 2).c_str()), true);
    }
    if (changed->m_item->db_type == ValueKind::Money)
        RecomputeLineTotal(rowId);
    ScheduleTotalsCopy();
}

void CRZTMSDispatchDlg::ScheduleTotalsCopy()
{
    // A share pass notifies every line it writes; the form's totals are copied once, after the
    // last of those changes, not once per line.
    if (m_totalsScheduled)
        return;
    m_totalsScheduled = true;
    // If the command cannot be posted, the flag is lowered and the copy made at once; a flag left
    // up would block every later request.
    if (GetSafeHwnd() == nullptr || !PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCopyTotalsCommand)) {
        m_totalsScheduled = false;
        CopyLineTotalsToForm();
    }
}

void CRZTMSDispatchDlg::CopyLineTotalsToForm()
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr)
        return;
    ++m_totalsPasses;
    // The lock is a counter, not a flag, so this can run inside another locked section without
    // unlocking it early.
    ++m_changeLock;
    for (const CString& fee : LineTotalFees()) {
        CControlItem* field = FormField(fee.str().c_str());
        if (field == nullptr || ColumnIndexOf(*grid, fee.str().c_str()) < 0)
            continue;
        // Only a changed text is written: each write notifies the form.
        const CString total = grid->GetColumnTotal(fee.str().c_str()).c_str();
        if (field->GetValue() != total)
            field->SetValue(total);
    }
    --m_changeLock;
    SumFormFees();
}

void CRZTMSDispatchDlg::SumFormFees()
{
    // 费用合计 is what the form's fees add up to; the fees are written under the change lock,
    // so no change notice would bring it up to date.
    CControlItem* total = FormField("r_total_fee");
    // A total field without child items has nothing to add up and keeps the value it has.
    if (total == nullptr || total->GetChildren().empty())
        return;
    ++m_changeLock;
    SumItemsInto(total);
    --m_changeLock;
}

void CRZTMSDispatchDlg::ShareAllFees()
{
    for (const CControlItem* fee : m_sharedFees.GetChildren())
        ShareFee(fee->name.str().c_str());
}

// Spreads the form's amount for one fee over all lines by the share type set for it. Nothing is
// touched when the type is not an automatic one or there are no lines, so amounts typed by hand
// survive.
void CRZTMSDispatchDlg::ShareFee(const char* feeName)
{
    // Each share writes cells that come back as cell changes, never as a second share pass.
    if (m_sharing || feeName == nullptr)
        return;
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    CString shareType;
    if (rows != nullptr) {
        for (const auto& row : rows->children) {
            // The first row for the fee decides; later rows naming the same fee are not read.
            if (row->GetChildValue("fee_type") == feeName) {
                shareType = row->GetChildValue("share_type").c_str();
                break;
            }
        }
    }
    CMyListCtrl* grid = LineGrid();
    if (!IsAutomaticShareType(shareType) || grid == nullptr || grid->GetItemCount() == 0)
        return;
    m_sharing = true;
    ++m_sharePasses;
    const CControlItem* field = FormField(feeName);
    // A fee without a form field counts as 0, so its line cells are still cleared below.
    const INT64 fee = field != nullptr ? ParseFee(field->GetValue()) : 0;
    std::vector<int> rowIds;
    std::vector<const CRZTable*> lines;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        rowIds.push_back(rowId);
        lines.push_back(grid->GetItemData(rowId));
        // Old shares are wiped without notice before the new ones are worked out. A line that gets
        // no share therefore ends up empty instead of keeping its earlier amount, and after an
        // overflow all the cells stay empty.
        WriteLineFee(rowId, feeName, "", false);
    }
    const FeeShareResult shared = ShareFeeOverLines(
        fee, GetFeeDecimals(), MeasureFeeShareLines(shareType, lines, m_dispatchedMeasures));
    if (shared.outcome == FeeShareOutcome::Overflow)
        ShowWarning(kAmountOverflowMessage);
    for (size_t i = 0; shared.outcome == FeeShareOutcome::Shared && i < rowIds.size(); ++i) {
        if (shared.shares[i].has_value())
            WriteLineFee(rowIds[i], feeName, FormatFixed(*shared.shares[i]), m_notifyShares);
    }
    m_sharing = false;
}

// Three cases: a line of an unsaved new dispatch simply goes, a stored line is confirmed and
// flagged, and an unsaved line of any other dispatch goes without a question but still puts the
// dispatch in modify mode.
void CRZTMSDispatchDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = LineGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (line == nullptr)
        return;
    CRZTableContainer* store = FindTableContainer(m_mainListName.str().c_str());
    const bool savedDispatch = IsPositiveIntString(m_record.GetValue("id").str());
    const bool savedLine = IsPositiveIntString(line->GetValue("id").str());
    // Read before the row and maybe its record go.
    const CString lineId = line->GetValue("id");
    const CString number = line->GetValue("t_number");
    // Row first, then the store's entry, then the record itself. Freeing the record earlier would
    // leave the grid or the store pointing at released memory.
    const auto removeUnsaved = [&] {
        grid->DeleteItem(rowId);
        if (store != nullptr)
            store->DetachTable(line);
        delete line;
    };
    if (m_editNew && !savedDispatch) {
        removeUnsaved();
        // The fees typed on the form are shared again over the lines left, so that what the
        // save sends adds up to them.
        ShareAllFees();
        return;
    }
    if (savedLine) {
        // The question box answers 1 for 是; a refused question leaves the document as it was:
        // nothing is shared again, marked modified or saved.
        if (AskYesNo(StoredRowDeleteQuestion(number)) != 1)
            return;
        // The flagged record is not freed; only its row goes. OnSaveItems walks the grid rows, so
        // the line is missing from the next save, and m_storedLinesDeleted makes even an empty
        // line node go out.
        line->SetValue("is_deleted", "1");
        grid->DeleteItem(rowId);
        m_storedLinesDeleted = true;
    } else {
        removeUnsaved();
    }
    OnModify(0, kCmdModify);
    ShareAllFees();
    if (CControlItem* list = Lines())
        list->SetModified(TRUE);
    CopyLineTotalsToForm();
    // The save is posted, so it runs after this handler has returned. A line without an id was
    // never stored and needs no save of its own.
    if (!lineId.IsEmpty())
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kCmdSave);
}

// Builds the line node from the grid instead of the collected form values, and therefore in the
// order the grid shows.
void CRZTMSDispatchDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    CMyListCtrl* grid = LineGrid();
    if (item == nullptr || grid == nullptr)
        return;
    // Whatever the form collected under the list's name is removed, so the lines are not sent
    // twice.
    item->RemoveChildren(m_mainListName.str().c_str());
    CAPPParamItem scratch;
    // The node is built apart from the request, because whether it is sent at all is known only
    // after the loop.
    CAPPParamItem* node = scratch.AddArray(LineSaveNode());
    const std::vector<CString> cells = SavedLineCells();
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* line = grid->GetItemData(rowId);
        if (line == nullptr)
            continue;
        CAPPParamItem* out = node->AddObject("item");
        // A new line has no positive id and is sent without one, while its order_id still names
        // the order it carries.
        for (const char* key : {"id", "order_id"}) {
            if (IsPositiveIntString(line->GetValue(key).str()))
                out->AddChild(key, line->GetValue(key).str());
        }
        out->AddChild("split_type", line->GetValue("split_type").str());
        for (const CString& cell : cells)
            AddCellParam(grid, rowId, cell.str().c_str(), out);
        for (const char* unit : {"unit_of_weight", "unit_of_volume"}) {
            // A unit stored as the word "null" is sent as an empty value, so the word does not
            // travel as if it were a unit.
            CString value = line->GetValue(unit);
            if (value == "null" || value == "NULL")
                value.Empty();
            out->AddChild(unit, value.str());
        }
        // Numbering starts at 1 and counts only lines that are sent, so a row without a record
        // leaves no gap.
        out->AddChild("iseq", std::to_string(++seq));
    }
    // A dispatch without lines sends no line node at all, unless stored lines were deleted: then
    // the empty node tells the service that none is left (without it the service keeps them).
    if (!node->children.empty() || m_storedLinesDeleted) {
        scratch.DetachChild(node);
        item->AppendChild(node);
    }
}
