// The statement list base: commands, their enabling by the statements' states and the row
// colours.

#include "Tavo/finance/statements/RZFinanceOrderStatementSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <cstring>

namespace
{

// The close and reopen paths over ticked rows; a null reopen path: the table has none here.
struct StatementClosePaths {
    const char* table;
    const char* close;
    const char* reopen;
};

// ClosePathOf searches these rows by exact table name. A table that is not listed has no path, and
// closing ticked rows then ends without a question or a request.
const StatementClosePaths kClosePaths[] = {
    {"RZ_SHIPPING_ORDER_STATEMENT", "/api/closeRZSOrderStatement", "/api/uncloseRZSOrderStatement"},
    {"RZ_T_ORDER_STATEMENT", "/api/closeRZTOrderStatement", "/api/uncloseRZTOrderStatement"},
    {"RZ_TRANSPORT_ORDER_STATEMENT", "/api/closeRZTransportOrderStatement",
     "/api/uncloseRZTransportOrderStatement"},
    {"RZ_TRANSFER_ORDER_STATEMENT", "/api/closeRZTransferOrderStatement",
     "/api/uncloseRZTransferOrderStatement"},
    {"RZ_DRAYAGE_ORDER_STATEMENT", "/api/closeRZDrayageOrderStatement",
     "/api/uncloseRZDrayageOrderStatement"},
    {"RZ_DRAYAGE_STATEMENT", "/api/v1/closeRZDrayageStatement", "/api/v1/uncloseRZDrayageStatement"},
    {"RZ_SUPPLIER_STATEMENT", "/api/closeSupplierStatement", nullptr},
    {"RZ_T_SUPPLIER_STATEMENT", "/api/closeTSupplierStatement", "/api/uncloseTSupplierStatement"},
    {"WMS_BILL", "/api/closeWMSBill", "/api/uncloseWMSBill"},
    {"RZ_DISTRIBUTION_STATEMENT", "/api/closeRZDistributionStatement", "/api/uncloseRZDistributionStatement"},
    {"RZ_CUSTOMER_BILL", "/api/closeCustomerBill", "/api/uncloseCustomerBill"},
};

// Row colours by state (text, background).
struct StateColors {
    const char* state;
    COLORREF text;
    COLORREF background;
};

// A state that is not listed here, such as w_approve or reject, gets no row colour from FormatRow.
const StateColors kStateColors[] = {
    {"waiting", kPaletteText, kPaletteWaitingRowBack},
    {"verified", kPaletteText, kPaletteVerifiedRowBack},
    {"done", kPaletteText, kPalettePaleGreenRowBack},
    {"approved", kPaletteText, kPaletteLemonChiffonRowBack},
};

// Cell backgrounds by column name (the state field's own comes separately).
struct CellColor {
    const char* column;
    COLORREF background;
};

// FormatRow reads a background of 0 as no colour, so black cannot be used as a cell colour in this
// table.
const CellColor kCellColors[] = {
    {"type", kPaletteDarkSeaGreen2Cell},  {"receivable", kPaletteLightSalmonCell},
    {"payable", kPaletteLightSalmonCell}, {"r_total_fee", kPaletteLightSalmonCell},
    {"v_receivable", kPaletteKhakiCell},  {"v_payable", kPaletteKhakiCell},
    {"v_taxes", kPaletteKhakiCell},       {"taxes", kPalettePaleGoldenrodCell},
};

// The write-off modes a list hands to the statement write-off as they are.
constexpr int kWriteOffModes[] = {kCmdWriteOff,
                                  kCmdMenuStatementFees,
                                  kCmdMenuStatementTaxes,
                                  kCmdMenuStatementFreight,
                                  kCmdMenuStatementWarehouseInFee,
                                  kCmdMenuStatementLoadingFee,
                                  kCmdMenuStatementUnloadingFee,
                                  kCmdMenuStatementForkliftFee,
                                  kCmdMenuStatementParkFee,
                                  kCmdMenuStatementCustomsFee,
                                  kCmdMenuStatementOtherFee,
                                  kCmdMenuStatementRebate,
                                  kCmdMenuWriteOffCollectionFee,
                                  kCmdMenuStatementCollectFreight,
                                  kCmdStatementTaxes};

bool IsWriteOffMode(int id)
{
    for (const int mode : kWriteOffModes)
        if (mode == id)
            return true;
    return false;
}

// What the ticked rows (or the current one) hold, for the buttons.
struct StateCounts {
    int waiting = 0;
    int verified = 0;
    int done = 0;
    int approved = 0;
    int submitted = 0;
    int rejected = 0;
    int invalid = 0;
    int closed = 0;
    // Points at the record counted last and does not own it; null means that nothing was counted.
    // It is meant for use within one UpdateButtons call, while the grid's records stay in place.
    const CRZTable* reference = nullptr;

    // A done and closed row adds one to done and one to closed. A waiting row that was invalidated
    // fits no state branch and adds only to invalid, which enables 删除 but not 作废.
    void Count(const CRZTable& row, const CString& stateField)
    {
        const CString state = row.GetValue(stateField);
        // A waiting statement already invalidated is not one 作废 can take.
        if (state == "waiting" && row.GetValue("is_invalid") != "1")
            ++waiting;
        else if (state == "verified")
            ++verified;
        else if (state == "done")
            ++done;
        else if (state == "approved")
            ++approved;
        else if (state == "w_approve")
            ++submitted;
        else if (state == "reject")
            ++rejected;
        if (row.GetValue("is_invalid") == "1")
            ++invalid;
        if (row.GetValue("is_closed") == "1")
            ++closed;
        reference = &row;
    }
};

} // namespace

CRZFinanceOrderStatementSubDlg::CRZFinanceOrderStatementSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd)
{
}

CRZFinanceOrderStatementSubDlg::CRZFinanceOrderStatementSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainClientSubDlg(pParentWnd, def)
{
}

CRZFinanceOrderStatementSubDlg::~CRZFinanceOrderStatementSubDlg() = default;

// Returns an empty string both for an unknown table and for a table without a reopen path, so
// callers need a single check.
CString CRZFinanceOrderStatementSubDlg::ClosePathOf(const CString& table, bool close)
{
    for (const StatementClosePaths& paths : kClosePaths) {
        if (table == paths.table) {
            const char* path = close ? paths.close : paths.reopen;
            return path != nullptr ? CString(path) : CString();
        }
    }
    return {};
}

// The page id exists only when the parent window is a management page; with another parent, or
// none, the result is 0.
int CRZFinanceOrderStatementSubDlg::HostPageId() const
{
    const auto* host = dynamic_cast<const CRZManageSubDlg*>(GetParent());
    return host != nullptr ? static_cast<int>(host->GetPageId()) : 0;
}

// Null covers three cases: no list name set, no such list in the dialog, and no current row. The
// commands on one statement test for it and stop quietly.
CRZTable* CRZFinanceOrderStatementSubDlg::CurrentStatement() const
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    return list != nullptr ? GetCurrentRecord(list) : nullptr;
}

// Returns 1 once a command is taken, even if it then finds no row to work on. The write-off modes
// are tested after the switch, and what is left goes to the base class.
int CRZFinanceOrderStatementSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        OpenStatementEditor(1);
        return 1;
    case kCmdView:
    case kCmdMenuView:
        OpenStatementEditor(0);
        return 1;
    case kCmdBatchCreate:
        CreateStatementsInBatch();
        return 1;
    case kCmdClose:
    case kCmdUnclose:
        CloseOrReopen(id);
        return 1;
    case kCmdMenuCloseTaxes:
    case kCmdMenuUncloseTaxes:
        // A posted command reaches here without a menu: the right is checked again.
        if (!m_closeRights[id == kCmdMenuCloseTaxes ? 0 : 1].IsEmpty() &&
            HasPermission(m_closeRights[id == kCmdMenuCloseTaxes ? 0 : 1]))
            CloseCurrentRowFee("taxes", id == kCmdMenuCloseTaxes);
        return 1;
    case kCmdInvalidate:
        InvalidateWaiting();
        return 1;
    case kCmdMenuApprovals:
        OpenApprovals();
        return 1;
    case kCmdAccountSets:
        OpenAccountSets();
        return 1;
    default:
        break;
    }
    if (IsWriteOffMode(id)) {
        OpenWriteOff(id);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

// The id is checked to be a list with a live window, since other items may send the same event;
// the editor then opens for the current row.
void CRZFinanceOrderStatementSubDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->type == ControlKind::List && list->window != nullptr)
        OpenStatementEditor(0);
}

// Works in two ways: through the write-off dialog for the current statement, or as one request for
// the ticked rows. m_closeInDialog forces the dialog even when rows are ticked.
void CRZFinanceOrderStatementSubDlg::CloseOrReopen(int command)
{
    const bool close = command == kCmdClose;
    CMyListCtrl* grid = GetMainListControl();
    // A missing grid counts as nothing ticked and so leads to the dialog.
    const int checked = grid != nullptr ? grid->GetCheckedCount() : 0;
    if (checked == 0 || m_closeInDialog) {
        // One statement: the write-off dialog decides what closing or reopening it means.
        OpenWriteOff(command);
        return;
    }
    const CString path = ClosePathOf(m_tableName, close);
    if (path.IsEmpty())
        return;
    // Only done statements are closed, and only closed done statements reopened.
    CAPPParamItem conditions;
    // Both conditions must hold for a row. With two done open statements and one done closed one
    // ticked, 结清 takes the first two and 取消结清 the third.
    conditions.AddChild("statement_state", "done");
    conditions.AddChild("is_closed", close ? "0" : "1");
    PostRowsMatching(path, &conditions, nullptr,
                     close ? "您确认要对选中的%d票对账单做【结清】吗?"
                           : "您确认要对选中的%d票对账单做【取消结清】吗?");
}

void CRZFinanceOrderStatementSubDlg::InvalidateWaiting()
{
    // 作废 is offered for waiting statements; verified, done or closed ones ticked beside them
    // are left as they are, and so is a waiting one already invalidated.
    CAPPParamItem conditions;
    conditions.AddChild("statement_state", "waiting");
    // The op child turns the comparison into "not equal", so a row whose is_invalid is blank
    // passes as well as one with "0". StateCounts tests the flag the same way, which keeps the
    // button and the request in step.
    conditions.AddChild("is_invalid", "1")->AddChild("op", "!=");
    PostRowsMatching(m_apiPaths[kPathInvalidate], &conditions, nullptr, "您确认要【作废】所选的%d条记录吗？");
}

// Ticks play no part here: the dialog gets the current row. The mode is the command id itself,
// including 结清 and 取消结清 when CloseOrReopen passes them on.
void CRZFinanceOrderStatementSubDlg::OpenWriteOff(int mode)
{
    const CRZTable* row = CurrentStatement();
    if (row == nullptr)
        return;
    CRZFinanceVerificationStatementDlg::RunForStatement(this, m_tableName, mode, *row);
}

// The fee name does double duty: it is sent as fee_type and also finds the layout column whose
// caption appears in the question. If the list's layout lacks that column, nothing is asked or
// sent.
void CRZFinanceOrderStatementSubDlg::CloseCurrentRowFee(const char* fee, bool close)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    const UITableDef* layout =
        list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    const CControlItem* column = layout != nullptr ? layout->FindColumn(fee) : nullptr;
    if (row == nullptr || column == nullptr)
        return;
    // The request is an items node with one item in it, naming the fee, the table and the
    // statement id; for 结清 of the taxes, fee_type is "taxes".
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("fee_type", fee);
    item->AddChild("table_name", m_tableName.str());
    item->AddChild("id", row->GetValue("id").str());
    const CString question = CString("您确认要对【") + column->displayname + "】进行" +
                             (close ? "【结清】" : "【取消结清】") + "吗？";
    if (AskYesNo(question) == 1)
        PostSave(close ? "/api/closeFee" : "/api/uncloseFee", m_mainListName, &params, 0);
}

void CRZFinanceOrderStatementSubDlg::OpenApprovals()
{
    const CRZTable* row = CurrentStatement();
    if (row == nullptr)
        return;
    // The approval list is addressed by table name and record id together, as ids alone do not say
    // which kind of statement is meant.
    DialogOpenArgs args = SizedOpenArgs(this, 800, 600);
    args.SetField("table_name", m_tableName);
    args.SetField("bill_id", row->GetValue("id"));
    (void)OpenDialogModal("CRZApproveListDlg", args);
}

void CRZFinanceOrderStatementSubDlg::OpenAccountSets()
{
    DialogOpenArgs args = SizedOpenArgs(this, 800, 600);
    (void)OpenDialogModal("CAccountSetMgDlg", args);
    // The sets may have been edited in the dialog just closed, so the combo is filled again; a
    // page without that combo skips this.
    if (CControlItem* combo = FindItem("current_account_set"))
        item_windows::FillComboFromLookup(*combo);
}

// Ticked rows take precedence, and the current row counts only when none is ticked. Most state
// buttons need just one fitting row, so in a mixed selection a button may be enabled although some
// rows do not fit its command.
void CRZFinanceOrderStatementSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GetMainListControl();
    StateCounts counts;
    if (grid != nullptr && grid->GetCheckedCount() > 0) {
        // The last ticked row in display order is the one the row commands follow.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            // Position and row id are different numbers: the loop walks the display order, while
            // the record and the tick are read by row id. Using pos for those reads could pick
            // another row once the list is sorted.
            const int rowId = grid->GetRowId(pos);
            const CRZTable* row = grid->GetItemData(rowId);
            if (row != nullptr && grid->GetCheck(rowId, 0))
                counts.Count(*row, m_stateField);
        }
    } else if (const CRZTable* row = CurrentStatement()) {
        counts.Count(*row, m_stateField);
    }
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    const bool reference = counts.reference != nullptr;
    enable(kCmdVerify, counts.waiting > 0);
    enable(kCmdUnverify, counts.verified > 0 || counts.rejected > 0);
    enable(kCmdDone, counts.verified > 0);
    enable(kCmdUndone, counts.done > 0);
    enable(kCmdSubmitForApproval, counts.verified > 0 || counts.rejected > 0);
    enable(kCmdCancelSubmission, counts.submitted > 0);
    enable(kCmdApprove, counts.submitted > 0);
    enable(kCmdUnapprove, counts.approved > 0);
    enable(kCmdInvalidate, counts.waiting > 0);
    enable(kCmdDelete, counts.invalid > 0);
    // At least one closable statement must still be open. Three done, one approved and one closed
    // give 1 < 4, so the button is on; two done and both closed give 2 < 2, so it is off.
    enable(kCmdClose, reference && counts.closed < counts.done + counts.approved);
    enable(kCmdUnclose, reference && counts.closed > 0);
    enable(kCmdView, reference);
    bool writeOff = false;
    if (reference) {
        const CString state = counts.reference->GetValue(m_stateField);
        // Write-off handles one statement, so it is judged by the reference row alone and not by
        // the counts: approved or done, and not closed.
        writeOff = (state == "approved" || state == "done") && counts.reference->GetValue("is_closed") != "1";
    }
    enable(kCmdWriteOff, writeOff);
    enable(kCmdNew, true);
    enable(kCmdAddInvoice, reference);
    enable(kCmdInvoiceRecords, reference);
}

// Colours the whole row first and then single cells over it. The first match wins for the row:
// invalid, closed, colouring switched off, then state, so a done statement that is closed shows
// the closed colours and not the green.
void CRZFinanceOrderStatementSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    // Switching the colouring off drops the state and cell colours, but invalid and closed rows
    // stay marked because they are tested earlier.
    const bool plain = DialogEnvironment().IsRowColoringOff();
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kPaletteInvalidRowText);
        grid->SetRowBkColor(rowId, kPaletteInvalidRowBack);
    } else if (record->GetValue("is_closed") == "1") {
        grid->SetRowTextColor(rowId, kPaletteGrey96RowText);
        grid->SetRowBkColor(rowId, kPaletteClosedRowBack);
    } else if (plain) {
        grid->SetRowTextColor(rowId, m_textColor);
        grid->SetRowBkColor(rowId, 0);
    } else {
        const CString state = record->GetValue(m_stateField);
        for (const StateColors& colors : kStateColors) {
            if (state == colors.state) {
                grid->SetRowTextColor(rowId, colors.text);
                grid->SetRowBkColor(rowId, colors.background);
                break;
            }
        }
    }
    if (plain)
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        // The running number column and columns without an item are skipped, since the colours
        // below are chosen by field name.
        if (column == nullptr || column->m_item == nullptr || (column->m_kindFlags & GRID_KIND_SEQUENCE) != 0)
            continue;
        const CString& name = column->Name();
        COLORREF background = 0;
        // The state column is tested first, so its colour wins over an entry of the same name in
        // kCellColors. The empty check stops an unnamed column from matching when the page has no
        // state field.
        if (!m_stateField.IsEmpty() && name == m_stateField) {
            background = kPaletteStateCell;
        } else {
            for (const CellColor& cell : kCellColors)
                if (name == cell.column)
                    background = cell.background;
        }
        // A cell without a colour of its own keeps the row's. The others are repainted on invalid
        // and closed rows too, text included.
        if (background == 0)
            continue;
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, background);
    }
}
