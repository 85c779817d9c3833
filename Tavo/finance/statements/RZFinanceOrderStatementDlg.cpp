/*
 * Shows one customer statement with its order lines, and keeps the header's amounts in line with
 * them. A statement with a positive id opens with its header locked, while a new one starts as
 * "waiting" and asks for the customers of its period. QueryItems requests the lines, ComputeTotals
 * adds them up into the header, the open amount and the tax, and ShowOpenReceivable derives the
 * open amount from the header alone. Picking, saving and event handling are passed to shared
 * helpers, with "order_id" as the key that ties a line to its order.
 */
#include "Tavo/finance/statements/RZFinanceOrderStatementDlg.h"

#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZFinanceOrderStatementDlg::CRZFinanceOrderStatementDlg(CWnd* parent) : CRZFinanceStatementDlg(parent)
{
    SetUpListDialog(*this, "客户对账单", kTable, kLines, "/api/queryRZOrderStatement",
                    "/api/deleteRZOrderStatementItem");
    m_printType = "order_statement";
    // The one name under which QueryItems requests the lines, ComputeTotals sums them and
    // OnListActivate finds the current row.
    m_itemTable = kLines;
    m_apiPaths[kPathInsert] = "/api/insertRZOrderStatement";
    m_apiPaths[kPathUpdate] = "/api/updateRZOrderStatement";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZOrderStatement";
}

CRZFinanceOrderStatementDlg::~CRZFinanceOrderStatementDlg() = default;

BOOL CRZFinanceOrderStatementDlg::OnInitDialog()
{
    // Set before BuildForm, so the state is already in the record when the form is made.
    if (m_editNew)
        m_record.SetValue("statement_state", "waiting");
    BuildForm();
    CRZFinanceStatementDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_order", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("rz_order_statement", GetDialogId());
    // A positive id means the statement has been saved: its header is disabled and no customers
    // are needed to choose from.
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    } else {
        QueryParties();
    }
    ShowOpenReceivable();
    UpdateCaption();
    UpdateButtons();
    RecalcLayout();
    return TRUE;
}

void CRZFinanceOrderStatementDlg::UpdateCaption()
{
    UpdateStatementCaption("客户对账单");
}

// Answers to the line and customer queries carry other tags and pass by here; only a successful
// load of the header changes the caption and the open amount.
void CRZFinanceOrderStatementDlg::OnQueryFinished(int code, const char* tag)
{
    CRZFinanceStatementDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && m_tableName == tag) {
        UpdateCaption();
        ShowOpenReceivable();
    }
}

// With two decimals, 100.00 receivable and 30.00 written off are parsed to 10000 and 3000 and
// leave 7000. An unreadable amount counts as 0; if the difference overflows, the field keeps its
// old value.
void CRZFinanceOrderStatementDlg::ShowOpenReceivable()
{
    // The open part stands outside the form, so the statement's record does not fill it: it is
    // what the header's receivable and written-off amounts leave, as the totals show it.
    CControlItem* open = FindItem("c_v_receivable");
    if (open == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    INT64 receivable = 0;
    INT64 writtenOff = 0;
    INT64 pending = 0;
    if (!ParseFixedPointChecked(GetItemValue(m_tableName, "receivable").GetString(), decimals, receivable))
        receivable = 0;
    if (!ParseFixedPointChecked(GetItemValue(m_tableName, "v_receivable").GetString(), decimals, writtenOff))
        writtenOff = 0;
    if (!__builtin_sub_overflow(receivable, writtenOff, &pending))
        open->SetValue(FormatFixed(pending));
}

// Sends nothing when the period cannot be used. The answer is tagged "customer_name", so
// OnQueryFinished does not take it for the header.
void CRZFinanceOrderStatementDlg::QueryParties()
{
    CAPPParamItem params;
    if (!AddStatementDateParams(&params))
        return;
    params.AddChild("table_name", "order");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery("/api/queryStatementConsignor", "customer_name", &params, 0, 200, kFlagQuiet);
}

// A statement not yet saved has no id to ask by, so its lines are those the user picks.
void CRZFinanceOrderStatementDlg::QueryItems()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", "order|fee|finance");
    // The statement's own branch: a statement of another branch would load without its lines,
    // and the next save would post the part that loaded.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("order_statement_id", m_record.GetValue("id").str());
    SendQuery("/api/queryRZOrderStatementItem", m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

// Lines of 120 and 80, of which 50 is written off, give 200 receivable, 50 written off and 150
// open; an invalid line of 30 beside them changes nothing. Without a line container the header
// stays as it is.
void CRZFinanceOrderStatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    INT64 receivable = 0;
    INT64 writtenOff = 0;
    INT64 pending = 0;
    bool fits = true;
    for (const CRZTable* line : lines->Records()) {
        if (line->GetValue("is_invalid") == "1")
            continue;
        INT64 fee = 0;
        INT64 done = 0;
        // An unreadable amount counts as nothing, as the screen shows it.
        if (!ParseFixedPointChecked(line->GetValue("total_fee").str().c_str(), decimals, fee))
            fee = 0;
        if (!ParseFixedPointChecked(line->GetValue("v_total_fee").str().c_str(), decimals, done))
            done = 0;
        // Once a sum overflows, `fits` stays false and the remaining lines are no longer added.
        fits = fits && FixedCheckedAdd(receivable, fee, receivable) &&
               FixedCheckedAdd(writtenOff, done, writtenOff);
    }
    fits = fits && !__builtin_sub_overflow(receivable, writtenOff, &pending);
    if (!fits) {
        // The header keeps what it showed; one message until the lines add up again.
        if (!m_totalsRefused && GetSafeHwnd() != nullptr)
            ShowWarning(kStatementTotalsOverflowText);
        // Remembered across calls so that each further recalculation does not warn again; the next
        // total that fits clears it. The return also leaves the tax untouched, in step with the
        // old receivable.
        m_totalsRefused = true;
        return;
    }
    m_totalsRefused = false;
    // A form without one of these fields is accepted; the other amounts are still set.
    if (FindItemIn(m_tableName, "receivable") != nullptr)
        SetItemValue(m_tableName, "receivable", FormatFixed(receivable));
    if (FindItemIn(m_tableName, "v_receivable") != nullptr)
        SetItemValue(m_tableName, "v_receivable", FormatFixed(writtenOff));
    if (CControlItem* open = FindItem("c_v_receivable"))
        open->SetValue(FormatFixed(pending));
    // The tax follows the receivable whether or not the change raised a text notification.
    if (m_editNew || m_editModify)
        UpdateTaxAmounts();
}

// Uses the same key as SaveForm, so the picked orders and the saved lines are matched by order_id.
void CRZFinanceOrderStatementDlg::OnAdd(int /*code*/, int /*id*/)
{
    AddPickedDocuments(kCmdPickOrders, "order_id");
}

void CRZFinanceOrderStatementDlg::SaveForm(int /*code*/, int id)
{
    SaveStatement(id, "order_id");
}

// The tax is left alone while m_changeLock is set and when the statement is only being viewed; the
// base class is told in every case.
void CRZFinanceOrderStatementDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "receivable" && (m_editNew || m_editModify) && !m_changeLock)
        UpdateTaxAmounts();
    CRZFinanceStatementDlg::OnItemModified(code, id);
}

// While viewing, a change only refreshes the buttons. While editing, a new tax rate is applied
// first, then CMyOrderDlg's handler is called by name.
void CRZFinanceOrderStatementDlg::OnItemChanged(int code, int id)
{
    if (!m_editNew && !m_editModify) {
        UpdateButtons();
        return;
    }
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "tax_rate")
        UpdateTaxAmounts();
    CMyOrderDlg::OnItemChanged(code, id);
}

// The row is a statement line, so its order_id, not its own id, is handed over as the id of the
// order to open.
void CRZFinanceOrderStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_itemTable));
    if (row == nullptr)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1100, 820);
    args.SetField("id", row->GetValue("order_id"));
    (void)OpenDialogModal("CRZTMSOrderDlg", args);
}

// An invalidated record takes the same path as a changed one.
void CRZFinanceOrderStatementDlg::OnRecordInvalidated(const CString& eventName, CAPPParamItem* row)
{
    OnRecordChanged(eventName, row);
}

void CRZFinanceOrderStatementDlg::OnRecordChanged(const CString& eventName, CAPPParamItem* row)
{
    RefreshEventRow(eventName, row);
}

// Both subscribed events end here: "rz_order_statement" concerns the statement itself, "rz_order"
// an order that a line refers to by order_id.
void CRZFinanceOrderStatementDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    RefreshOnEvent(eventName, row, "rz_order_statement", "rz_order", "order_id");
}
