/*
 * Runs a statement page around one record, m_record, and one grid of lines, found through
 * m_itemTable. Picked lines enter through AddItemRow, which tallies their party before the list
 * takes them. Later input comes back through the item, command and grid handlers, which recompute
 * totals, filter lines, show an open amount or open the write-off. UpdateButtons derives from the
 * record's state which commands are enabled and whether the grid may be edited.
 */
#include "Tavo/finance/statements/RZFinanceStatementInfoSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/finance/statements/StatementLineColours.h"
#include "Tavo/finance/statements/StatementOpenAmount.h"
#include "Tavo/finance/statements/StatementSettlementFilter.h"
#include "Tavo/finance/statements/StatementUpdateNotice.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>

CRZFinanceStatementInfoSubDlg::CRZFinanceStatementInfoSubDlg(CWnd* parent) : CMyOrderDlg(kTemplate, parent)
{
    m_buttonMargin[3] = 50;
    // Captions in the detail dialogs' colour.
    m_textColor = kPaletteMediumBlueText;
    m_stateField = "statement_state";
}

CRZFinanceStatementInfoSubDlg::~CRZFinanceStatementInfoSubDlg() = default;

BOOL CRZFinanceStatementInfoSubDlg::OnInitDialog()
{
    CMyOrderDlg::OnInitDialog();
    ReloadRecord("");
    return TRUE;
}

// Null when no item table is named, when the form has no such item, or when its window is missing
// or is not a CMyListCtrl. Callers have to check the result.
CMyListCtrl* CRZFinanceStatementInfoSubDlg::ItemGrid() const
{
    const CControlItem* list = m_itemTable.IsEmpty() ? nullptr : FindItem(m_itemTable);
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

void CRZFinanceStatementInfoSubDlg::AddItemRow(CControlItem* list, CRZTable* record)
{
    // Ownership is taken first, so the early return below deletes the record instead of leaking
    // it. The caller must not delete it after this call.
    std::unique_ptr<CRZTable> owned(record);
    CMyListCtrl* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid == nullptr || !owned)
        return;
    const CString party = CStatementPartyTally::PartyOfLine(m_tableName, *owned);
    // When the tally returns true, the rows already in the grid are formatted again. The new line
    // is not among them, since it is added further down.
    if (m_parties.Add(party, owned->GetValue("consignor_phone"))) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            FormatRow(grid, rowId, grid->GetItemData(rowId));
        }
        // The page names the customer after the counterpart with the most lines.
        if (m_tableName == "RZ_SHIPPING_ORDER_STATEMENT" && m_parties.Top() != nullptr) {
            SetItemValue(m_tableName, "customer_name", m_parties.Top()->name);
            SetItemValue(m_tableName, "customer_phone", m_parties.Top()->phone);
        }
    }
    if (FindTableContainer(list->name) == nullptr)
        GetOrAddTableContainer(*list);
    // A non-zero result means the list has taken the record, so the pointer is let go without
    // deleting. On zero it stays with owned and is destroyed on return.
    if (AddRecordToList(owned.get(), list, -1) != 0)
        (void)owned.release();
}

void CRZFinanceStatementInfoSubDlg::FilterItemsByClosed(CControlItem* radioItem)
{
    CControlItem* list = m_itemTable.IsEmpty() ? nullptr : FindItem(m_itemTable);
    CMyListCtrl* grid = ItemGrid();
    CRZTableContainer* container = FindTableContainer(m_itemTable);
    if (radioItem == nullptr || list == nullptr || grid == nullptr || container == nullptr)
        return;
    const CString mode = radioItem->name;
    ShowSettlementLines(*this, *list, *grid, *container, mode);
}

// The parts follow in a fixed order, whatever order the toggles were set in. With add_increase_fee
// and sub_rebate at "1" and sub_decrease_fee off, the result is 应收金额=回付+月结+欠付＋增款－回扣.
CString CRZFinanceStatementInfoSubDlg::BuildFormulaText() const
{
    CString text = "应收金额=回付+月结+欠付";
    for (const auto& [toggle, part] :
         {std::pair{"add_increase_fee", "＋增款"}, std::pair{"sub_decrease_fee", "－减款"},
          std::pair{"sub_rebate", "－回扣"}}) {
        if (GetItemValue(m_tableName, toggle) == "1")
            text += part;
    }
    return text;
}

void CRZFinanceStatementInfoSubDlg::OnItemModified(int code, int id)
{
    // While the lock is set a change is dropped completely: neither the reactions below nor the
    // base handler see it.
    if (m_changeLock)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr) {
        const CString& name = item->name;
        if (name == "add_increase_fee" || name == "sub_decrease_fee" || name == "sub_rebate") {
            // The notice item is optional; the totals are recomputed even on a form without one.
            if (CControlItem* notice = FindItem("notice"))
                notice->SetValueCString(CString(platform::GbkToUtf8String(BuildFormulaText().str()).c_str()));
            ComputeTotals();
        } else if (name == "statement_start_date" || name == "statement_date") {
            QueryParties();
        }
    }
    // The base handler runs after the page's own reactions, also for an id that matches no item.
    CMyOrderDlg::OnItemModified(code, id);
}

int CRZFinanceStatementInfoSubDlg::OnCommandId(int code, int id)
{
    if (CControlItem* item = FindItemById(id)) {
        // The three settlement radios are recognised by item name before the switch, and returning
        // 1 keeps them from the base handler.
        if (item->name == "s_all" || item->name == "s_closed" || item->name == "s_not") {
            FilterItemsByClosed(item);
            return 1;
        }
    }
    switch (id) {
    // These commands do nothing on this page: returning 1 reports them as handled, so the base
    // class does not act on them.
    case kCmdDone:
    case kCmdUndone:
    case kCmdUnverify:
    case kCmdVerify:
        return 1;
    case kCmdWriteOff:
    case kCmdWriteOffDetails:
        OpenStatementWriteOff(id);
        return 1;
    default:
        return CMyOrderDlg::OnCommandId(code, id);
    }
}

void CRZFinanceStatementInfoSubDlg::OpenStatementWriteOff(int mode)
{
    CRZFinanceVerificationStatementDlg writeOff(this);
    // All inputs have to be in place before DoModal, because the dialog builds its form from the
    // table, the mode, m_byDocument and m_initialAmount while it initialises.
    writeOff.ForStatement(m_tableName, mode, m_record);
    if (mode == kCmdWriteOffDetails) {
        // Line by line: the lines and the total of their current amounts go with it.
        writeOff.m_byDocument = 1;
        CMyListCtrl* grid = ItemGrid();
        writeOff.m_documentGrid = grid;
        if (grid != nullptr && grid->FindColumnByName("c_amount") != nullptr)
            writeOff.m_initialAmount = grid->GetColumnTotal("c_amount").c_str();
    }
    (void)writeOff.DoModal();
    // A window that is still there after the modal loop is destroyed here, while the dialog object
    // is complete.
    if (writeOff.GetSafeHwnd())
        writeOff.DestroyWindow();
}

void CRZFinanceStatementInfoSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CMyListCtrl* grid = ListGridOf(FindItemById(static_cast<int>(listId)));
    if (grid == nullptr)
        return;
    const int rowId = GridParamRowId(lParam);
    const int column = GridParamColumn(lParam);
    const CRZTable* record = grid->GetItemData(rowId);
    // Only an edit of c_amount in a grid that also has an r_amount column goes on. The cell's text
    // is passed beside the record, so that the typed amount can be measured against the stored
    // one.
    if (record == nullptr || grid->GetColumnName(column) != "c_amount" ||
        grid->FindColumnByName("r_amount") == nullptr)
        return;
    ShowOpenAmount(*this, *grid, rowId, *record, grid->GetItemText(rowId, column));
}

void CRZFinanceStatementInfoSubDlg::OnDeleteFinished(int code, const char* /*tag*/)
{
    // Only a delete that ended with code 0 is announced.
    if (code != 0)
        return;
    AnnounceStatementUpdated(*this);
}

void CRZFinanceStatementInfoSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = ItemGrid();
    const CString state = m_record.GetValue(m_stateField);
    // Printing needs a positive record id, so a statement that has no id yet cannot be printed.
    EnableItemById(kCmdPrint, IsPositiveIntString(m_record.GetValue("id").str()) ? TRUE : FALSE);
    const auto lockLines = [&](bool editable) {
        if (grid != nullptr)
            grid->SetEditable(editable);
    };
    // This test comes before the others and overrides them: a "done" statement with is_invalid "1"
    // ends here, with its lines locked.
    if (m_record.GetValue("is_invalid") == "1" || state == "verified") {
        for (const int id : {kCmdWriteOff, kCmdWriteOffCompanion, kCmdWriteOffSecondCompanion, kCmdModify})
            EnableItemById(id, FALSE);
        lockLines(false);
        return;
    }
    // A "done" statement with is_closed "0" has the three write-off commands on and its lines
    // editable, so current amounts can be typed. With is_closed "1" both are off. Modify is off
    // either way.
    if (state == "done") {
        const bool closed = m_record.GetValue("is_closed") == "1";
        for (const int id : {kCmdWriteOff, kCmdWriteOffCompanion, kCmdWriteOffSecondCompanion})
            EnableItemById(id, closed ? FALSE : TRUE);
        EnableItemById(kCmdModify, FALSE);
        lockLines(!closed);
    } else {
        lockLines(false);
        for (const int id : {kCmdWriteOff, kCmdWriteOffCompanion, kCmdWriteOffSecondCompanion})
            EnableItemById(id, FALSE);
        // Not offered again while the form is already being created or modified.
        EnableItemById(kCmdModify, m_editNew || m_editModify ? FALSE : TRUE);
    }
    const CControlItem* form = FindItem(m_tableName);
    // Adding, deleting and invalidating need the "waiting" state, so they are switched off for a
    // "done" statement. Deleting also needs a current row, and invalidating a form id.
    const bool waiting = state == "waiting";
    const bool hasRow = !m_itemTable.IsEmpty() && GetCurrentRecord(FindItem(m_itemTable)) != nullptr;
    // Saving depends on the form's count of modified items, not on the state.
    EnableItemById(kCmdSave, form != nullptr && form->modified_count > 0 ? TRUE : FALSE);
    EnableItemById(kCmdInvalidateForm, waiting && !GetFormId().IsEmpty() ? TRUE : FALSE);
    EnableItemById(kCmdAdd, waiting ? TRUE : FALSE);
    EnableItemById(kCmdDelete, waiting && hasRow ? TRUE : FALSE);
}

void CRZFinanceStatementInfoSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    FormatStatementLine(grid, rowId, record, false);
}

void CRZFinanceStatementInfoSubDlg::ExportFromServer(const char* /*kind*/)
{
    // The page's lines go through the framework's export of its main list.
    CMyOrderDlg::ExportFromServer("");
}
