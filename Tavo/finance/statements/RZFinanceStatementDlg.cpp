/*
 * Loads a statement, then its lines page by page up to a cap, and enables the commands by the
 * statement's state and the progress of that load. The finished record query starts the line
 * query; each line reply sets m_linesComplete and m_linesCapped before the rows are filled in.
 * While lines are added, their parties are tallied, and a change of the top party is remembered so
 * that the rows are recoloured once at the end of the load. UpdateButtons reads the same two flags
 * to keep a partly loaded statement from being saved.
 */
#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/StatementSettlementFilter.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <memory>

namespace
{

// Toggles of the form and the part each adds to the formula, in the formula's order.
struct FormulaPart {
    const char* toggle;
    const char* text;
};
const FormulaPart kFormulaParts[] = {
    {"add_increase_fee", "＋增款"},
    {"sub_decrease_fee", "－减款"},
    {"sub_rebate", "－回扣"},
    {"sub_damage", "－赔款"},
};

// sub_collection counts as a toggle although it has no entry in kFormulaParts: changing it
// recomputes the totals but adds no words to the formula.
bool IsFormulaToggle(const CString& name)
{
    return name == "sub_collection" || name == "add_increase_fee" || name == "sub_decrease_fee" ||
           name == "sub_rebate" || name == "sub_damage";
}

} // namespace

// The page size and the load limit also decide in OnQueryReply when the lines are complete, so
// changing either one changes that test.
CRZFinanceStatementDlg::CRZFinanceStatementDlg(CWnd* parent) : CRZBaseDlg(kTemplate, parent)
{
    m_buttonMargin[3] = 50;
    m_pageSize = 100;
    m_autoLoadLimit = kLineCap;
    m_deleteInvalidOnly = false;
    m_stateField = "statement_state";
}

CRZFinanceStatementDlg::~CRZFinanceStatementDlg() = default;

BOOL CRZFinanceStatementDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    // The field is added only when the form's layout lacks it, and before ReloadRecord loads the
    // record.
    if (CControlItem* form = FindItem(m_tableName); form != nullptr && form->FindItemSz("op_name") == nullptr)
        (void)form->AddItem("op_name", "", "", "string", nullptr, 0);
    ReloadRecord("");
    return TRUE;
}

// Null when the page has no line table, the list isn't found or its window isn't a grid; callers
// have to test for it.
CMyListCtrl* CRZFinanceStatementDlg::ItemGrid() const
{
    const CControlItem* list = m_itemTable.IsEmpty() ? nullptr : FindItem(m_itemTable);
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

// Puts both flags back to "still loading", in which UpdateButtons keeps saving and adding off.
void CRZFinanceStatementDlg::MarkLinesLoading()
{
    m_linesComplete = false;
    m_linesCapped = false;
}

void CRZFinanceStatementDlg::OnQueryReply(CAPPParamItem* reply)
{
    // Replies of other queries pass through here too; only one tagged with the line table's name
    // may touch the line flags.
    const bool lines = !m_itemTable.IsEmpty() && GetParamValue(reply, "tag") == m_itemTable.str();
    if (lines) {
        const bool ok = ReplySucceeded(reply);
        const int offset = GetReplyOffset(reply);
        const int rows = GetReplyRows(reply);
        // With pages of 100, a reply of 37 rows is the last one. A full page leaves the load open
        // until a shorter reply comes or offset plus rows reaches the limit.
        if (!ok || rows < m_pageSize) {
            m_linesComplete = true;
        } else if (offset + rows >= m_autoLoadLimit) {
            // The framework asks for no more: the statement holds more lines than are shown.
            m_linesComplete = true;
            m_linesCapped = true;
        }
    }
    // The flags must be set before this call, because FillListFromReply reads m_linesComplete to
    // decide whether to recolour the rows.
    CRZBaseDlg::OnQueryReply(reply);
    // A load cut short by an error still shows its rows for the top party.
    if (lines && m_linesComplete)
        FormatRowsForNewTop();
    if (lines)
        UpdateButtons();
}

void CRZFinanceStatementDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr)
        return;
    // The lines are asked for only after the record has arrived. Totals are computed from loaded
    // lines only for a new statement.
    if (m_tableName == tag) {
        QueryItems();
    } else if (m_itemTable == tag && m_editNew) {
        ComputeTotals();
    }
}

void CRZFinanceStatementDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || list->name != m_itemTable) {
        CRZBaseDlg::FillListFromReply(list, rows, offset);
        return;
    }
    CMyListCtrl* grid = ItemGrid();
    CRZTableContainer* container = FindTableContainer(m_itemTable);
    if (grid == nullptr || rows == nullptr)
        return;
    if (offset == 0) {
        // A new load: the lines and their tally start again.
        grid->BeginUpdate();
        // The grid's rows go before the container is cleared, as they hold plain pointers to its
        // records.
        grid->DeleteAllItems(1);
        grid->EndUpdate();
        if (container != nullptr)
            container->Clear();
        m_parties.Clear();
    }
    if (container == nullptr)
        container = GetOrAddTableContainer(*list);
    // A load brings many lines of one layout: the cells are set in bulk, each column finding its
    // field where it sat in the line before.
    grid->BeginUpdate();
    grid->ReserveRows(rows->children.size());
    // While this is set, CountLineParty only notes a new top party. Otherwise each change of the
    // top would format all rows shown so far again, in the middle of the load.
    m_lineBatch = true;
    CGridRowAppender appender(*grid);
    CRecordColumns recordColumns(*grid);
    CRZTable::LoadOrder loadOrder;
    // The lines' records share blocks that go back once their last record is deleted.
    const CParamArena recordBlocks;
    for (const auto& row : rows->children) {
        if (row->name != "item")
            continue;
        // The reply's row is formatted first, so that the record loaded from it takes the
        // formatted values.
        FormatRecord(row.get());
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get(), loadOrder);
        CountLineParty(*grid, *record);
        const int rowId = appender.AddRow("");
        // Without a row the record is still held by the unique_ptr, which deletes it on the way to
        // the next line.
        if (rowId == 0)
            continue;
        if (const CString& id = record->GetValue("id"); !id.IsEmpty())
            grid->SetItemKey(rowId, id.str());
        recordColumns.Show(appender, *record);
        // The plain pointer is taken before release() empties the unique_ptr. The container takes
        // the record over, while the grid row and FormatRow only refer to it.
        CRZTable* shown = record.get();
        grid->SetItemData(rowId, shown);
        container->AddTable(record.release());
        grid->NumberPutRows(-1);
        FormatRow(grid, rowId, shown);
    }
    m_lineBatch = false;
    // The lines go below those shown (the top's colours change only in FormatRowsForNewTop).
    grid->EndUpdateOfRowsAdded();
    if (m_linesComplete)
        FormatRowsForNewTop();
}

void CRZFinanceStatementDlg::FormatRowsForNewTop()
{
    if (!m_topChangedInBatch)
        return;
    m_topChangedInBatch = false;
    CMyListCtrl* grid = ItemGrid();
    if (grid == nullptr)
        return;
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        FormatRow(grid, rowId, grid->GetItemData(rowId));
    }
    grid->EndUpdate();
}

// Adds the line's party to the tally. When that changes the top party, the colours of the rows
// already shown no longer fit: during a batch this is noted for later, otherwise they are
// formatted at once.
void CRZFinanceStatementDlg::CountLineParty(CMyListCtrl& grid, const CRZTable& line)
{
    const CString party = CStatementPartyTally::PartyOfLine(m_tableName, line);
    if (!m_parties.Add(party, line.GetValue("consignor_phone")))
        return;
    if (m_lineBatch) {
        m_topChangedInBatch = true;
        return;
    }
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const int rowId = grid.GetRowId(pos);
        FormatRow(&grid, rowId, grid.GetItemData(rowId));
    }
}

void CRZFinanceStatementDlg::AddItemRow(CControlItem* list, CRZTable* record)
{
    // Takes the record over from the caller, so it is deleted on an early return.
    std::unique_ptr<CRZTable> owned(record);
    CMyListCtrl* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid == nullptr || !owned)
        return;
    CountLineParty(*grid, *owned);
    if (FindTableContainer(list->name) == nullptr)
        GetOrAddTableContainer(*list);
    // A nonzero result means the list has taken the record, and ownership is let go; on 0 it is
    // deleted here.
    if (AddRecordToList(owned.get(), list, -1) != 0)
        (void)owned.release();
}

void CRZFinanceStatementDlg::FilterItemsByClosed(CControlItem* radioItem)
{
    if (radioItem == nullptr)
        return;
    // The radio button's own name serves as the filter mode.
    const CString mode = radioItem->name;
    CControlItem* list = FindItem(m_itemTable);
    CMyListCtrl* grid = ItemGrid();
    CRZTableContainer* container = FindTableContainer(m_itemTable);
    if (list == nullptr || grid == nullptr || container == nullptr)
        return;
    ShowSettlementLines(*this, *list, *grid, *container, mode);
}

// Appends a part for each toggle set to "1". With add_increase_fee and sub_rebate on, a customer
// statement reads "应收金额=回付+月结+欠付＋增款－回扣".
CString CRZFinanceStatementDlg::BuildFormulaText() const
{
    CString text = m_tableName == "RZ_TRANSFER_ORDER_STATEMENT" ? "应付金额=回付+月结+欠付+到付"
                                                                : "应收金额=回付+月结+欠付";
    for (const FormulaPart& part : kFormulaParts) {
        if (GetItemValue(m_tableName, part.toggle) == "1")
            text += part.text;
    }
    return text;
}

void CRZFinanceStatementDlg::OnItemModified(int code, int id)
{
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // Compares the control itself, not just its name, so a control of the same name outside the
    // form doesn't count as part of it.
    const bool inForm = !m_tableName.IsEmpty() && FindItemIn(m_tableName, item->name) == item;
    // Outside editing, changes to the form's own fields are ignored, while other controls still
    // get the plain dialog handling.
    if (!m_editNew && !m_editModify) {
        if (!inForm)
            CMyDialog::OnItemModified(code, id);
        return;
    }
    const CString& name = item->name;
    if (IsFormulaToggle(name)) {
        if (CControlItem* notice = FindItem("notice"))
            notice->SetValueCString(CString(platform::GbkToUtf8String(BuildFormulaText().str()).c_str()));
        ComputeTotals();
    } else if (name == "statement_start_date" || name == "statement_date" || name == "use_vehicle_company") {
        // The dates and the vehicle company switch trigger a new party query, then go on to the
        // order dialog's handling at the end.
        QueryParties();
    } else if (name == "carrier_name" || name == "consignor_name" || name == "customer_name") {
        // Party names go straight to CMyDialog and skip the CMyOrderDlg handler that the other
        // fields reach.
        CMyDialog::OnItemModified(code, id);
        return;
    }
    CMyOrderDlg::OnItemModified(code, id);
}

// The states are tested from the most closed to the most open: invalid or verified, then done or
// approved, then the rest. The first two make the line grid read-only; in the rest it is editable
// only during a fee adjustment.
void CRZFinanceStatementDlg::UpdateButtons()
{
    CMyListCtrl* grid = ItemGrid();
    if (grid == nullptr)
        return;
    const CString state = m_record.GetValue(m_stateField);
    const bool hasRow = GetCurrentRecord(FindItem(m_itemTable)) != nullptr;
    // Printing needs a stored statement, which shows in a positive id.
    EnableItemById(kCmdPrint, IsPositiveIntString(m_record.GetValue("id").str()) ? TRUE : FALSE);
    if (m_record.GetValue("is_invalid") == "1" || state == "verified") {
        for (const int id : {kCmdWriteOff, kCmdWriteOffCompanion, kCmdWriteOffSecondCompanion, kCmdAdjustFees,
                             kCmdSaveAdjustment, kCmdModify})
            EnableItemById(id, FALSE);
        grid->SetEditable(false);
        return;
    }
    const bool editing = m_editNew || m_editModify;
    if (state == "done" || state == "approved") {
        // A done or approved statement can be written off only until it is closed; its fees and
        // fields can't be changed in either case.
        const BOOL open = m_record.GetValue("is_closed") == "1" ? FALSE : TRUE;
        for (const int id : {kCmdWriteOff, kCmdWriteOffCompanion, kCmdWriteOffSecondCompanion})
            EnableItemById(id, open);
        for (const int id : {kCmdAdjustFees, kCmdSaveAdjustment, kCmdModify})
            EnableItemById(id, FALSE);
        grid->SetEditable(false);
    } else {
        for (const int id : {kCmdWriteOff, kCmdWriteOffCompanion, kCmdWriteOffSecondCompanion})
            EnableItemById(id, FALSE);
        // Starting and saving an adjustment are opposites, so just one of the two is enabled at a
        // time.
        EnableItemById(kCmdAdjustFees, m_adjusting ? FALSE : TRUE);
        EnableItemById(kCmdSaveAdjustment, m_adjusting ? TRUE : FALSE);
        EnableItemById(kCmdModify, editing ? FALSE : TRUE);
        grid->SetEditable(m_adjusting != 0);
    }
    const CControlItem* form = FindItem(m_tableName);
    const bool waiting = state == "waiting";
    // Lines still arriving, or cut at the cap, are never saved or added to.
    const bool linesReady = m_linesComplete && !m_linesCapped;
    // Saving needs a modified form as well as a full set of lines.
    EnableItemById(kCmdSave, form != nullptr && form->modified_count > 0 && linesReady ? TRUE : FALSE);
    EnableItemById(kCmdInvalidateForm, waiting && !GetFormId().IsEmpty() ? TRUE : FALSE);
    EnableItemById(kCmdAdd, waiting && linesReady ? TRUE : FALSE);
    // Deleting depends on a current line rather than on the load being complete.
    EnableItemById(kCmdDelete, waiting && hasRow ? TRUE : FALSE);
}
