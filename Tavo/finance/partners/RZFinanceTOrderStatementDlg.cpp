/*
 * Keeps a customer's T-order statement: its lines, its receivable and received totals, the tax and
 * the fee adjustments sent to the service. The totals are cached with the line generation, count
 * and decimals they were made from; a single typed adjustment or a single removed line moves them
 * by its own amounts, and otherwise the lines are counted again. OnListRowChanged and DeleteRecord
 * prepare those two shortcuts and then call the base class, within which ComputeTotals is expected
 * to run. Adjusting has its own cycle: OnAdjust opens the list, OnAdjustFee closes it and posts
 * the changes, and OnSaveFinished settles the answer.
 */
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

CRZFinanceTOrderStatementDlg::CRZFinanceTOrderStatementDlg(CWnd* parent)
    : CRZFinancePartnerStatementDlg(parent, TOrderStatementType())
{
}

CRZFinanceTOrderStatementDlg::~CRZFinanceTOrderStatementDlg() = default;

const char* CRZFinanceTOrderStatementDlg::PartyPath() const
{
    return "/api/queryStatementConsignor";
}

void CRZFinanceTOrderStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards adds nothing; the lookup goes without it.
    (void)AddStatementDateParams(&params);
    params.AddChild("table_name", "t_order");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(PartyPath(), "customer_name", &params, 0, 50, kFlagQuiet);
}

void CRZFinanceTOrderStatementDlg::QueryItems()
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    MarkLinesLoading();
    // The working branch goes first and the login branch stands in when it is empty; the
    // statement's own branch is not used.
    CString department;
    if (theSession != nullptr)
        department = !theSession->workingDepartmentId.IsEmpty() ? theSession->workingDepartmentId
                                                                : theSession->departmentId;
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild("department_id", department.str());
    params.AddChild(m_type.statementIdKey, id.str());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceTOrderStatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    const int decimals = GetFeeDecimals();
    const size_t count = lines->Records().size();
    // The kept sums can be moved only while they still describe this list: same generation, same
    // number of lines, same decimals.
    if (m_editedLine != nullptr && m_sumsKept && m_sumsGeneration == LinesGeneration() &&
        m_sumsCount == count && m_sumsDecimals == decimals) {
        // One adjustment typed: its old amount out, its new one in.
        if (m_editedLine->GetValue("is_invalid") != "1") {
            // With two decimals, 5.00 changed to 8.00 gives 800 - 500, so 300 is added to the
            // receivable. The line must already hold the new amount here.
            const INT64 now = ParseFixedPoint(m_editedLine->GetValue("adjust_fee").str(), decimals);
            INT64 moved = 0;
            if (__builtin_sub_overflow(now, m_editedOldAdjust, &moved) ||
                __builtin_add_overflow(m_receivable, moved, &m_receivable)) {
                // A builtin that overflows still stores the wrapped result, so the kept sum may be
                // spoilt and the next run has to count the lines afresh.
                m_sumsKept = false;
                RefuseTotals();
                return;
            }
        }
        CountLinesVisited(1);
        ShowTotals();
        return;
    }
    // Exactly one line must have gone since the note was made: sums kept for 12 lines at
    // generation 7 fit a list of 11 lines at generation 8.
    if (m_removal.pending && m_sumsKept && m_sumsGeneration == m_removal.generation &&
        LinesGeneration() == m_removal.generation + 1 && m_sumsCount == count + 1 &&
        m_sumsDecimals == decimals) {
        // One line taken off: its amounts out, the other lines not counted again.
        m_removal.pending = false;
        if (__builtin_sub_overflow(m_receivable, m_removal.receivable, &m_receivable) ||
            __builtin_sub_overflow(m_received, m_removal.received, &m_received)) {
            m_sumsKept = false;
            RefuseTotals();
            return;
        }
        m_sumsGeneration = LinesGeneration();
        m_sumsCount = count;
        CountLinesVisited(1);
        ShowTotals();
        return;
    }
    m_removal.pending = false;
    CStatementExactSum receivable(decimals);
    CStatementExactSum received(decimals);
    // Every line of the record list, also those the settlement filter hides.
    for (const CRZTable* line : lines->Records()) {
        // Invalid lines are left out here, and the two shortcuts must leave them out as well, or
        // the kept sums drift from a full count.
        if (line->GetValue("is_invalid") == "1")
            continue;
        receivable.AddField(*line, "total_fee");
        receivable.AddField(*line, "adjust_fee");
        received.AddField(*line, "v_total_fee");
    }
    CountLinesVisited(static_cast<long long>(count));
    if (!receivable.Fits() || !received.Fits()) {
        m_sumsKept = false;
        RefuseTotals();
        return;
    }
    m_receivable = receivable.Value();
    m_received = received.Value();
    m_sumsKept = true;
    m_sumsGeneration = LinesGeneration();
    m_sumsCount = count;
    m_sumsDecimals = decimals;
    ShowTotals();
}

void CRZFinanceTOrderStatementDlg::DeleteRecord(int code, int id)
{
    // The line 删除 takes: when it goes at once, the totals follow by its own amounts.
    CMyListCtrl* grid = ItemGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    m_removal = Removal{};
    if (line != nullptr && lines != nullptr && m_sumsKept && m_sumsGeneration == LinesGeneration() &&
        m_sumsCount == lines->Records().size()) {
        CStatementExactSum receivable(m_sumsDecimals);
        CStatementExactSum received(m_sumsDecimals);
        // An invalid line was not in the sums, so it is noted with zero amounts and the shortcut
        // still applies.
        if (line->GetValue("is_invalid") != "1") {
            receivable.AddField(*line, "total_fee");
            receivable.AddField(*line, "adjust_fee");
            received.AddField(*line, "v_total_fee");
        }
        if (receivable.Fits() && received.Fits())
            m_removal = Removal{true, LinesGeneration(), receivable.Value(), received.Value()};
    }
    // The amounts are read before this call because the line may be gone after it.
    CRZFinancePartnerStatementDlg::DeleteRecord(code, id);
    // When the base class did not remove the line at once, a note left behind could be taken for
    // some later change of the list.
    m_removal.pending = false;
}

void CRZFinanceTOrderStatementDlg::ShowTotals()
{
    INT64 open = 0;
    // Receivable 1000.00 less received 300.00 leaves 700.00 open; the difference is tested before
    // any field is changed.
    if (__builtin_sub_overflow(m_receivable, m_received, &open)) {
        m_sumsKept = false;
        RefuseTotals();
        return;
    }
    AcceptTotals();
    ShowHeaderAmount("receivable", m_receivable);
    ShowHeaderAmount("v_receivable", m_received);
    if (CControlItem* pending = FindItem("c_v_receivable"))
        pending->SetValue(FormatFixed(open));
    // The tax follows the receivable it is taken on.
    if (Editable())
        UpdateTaxAmounts();
}

void CRZFinanceTOrderStatementDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "export_list_only") {
        // Handled ahead of the edit check, so a change of this box is also passed on while the
        // statement is only being viewed; the order classes' handler is not run for it.
        CMyDialog::OnItemModified(code, id);
        return;
    }
    if (!Editable() || m_changeLock)
        return;
    if (item != nullptr && item->name == "receivable")
        UpdateTaxAmounts();
    CRZFinancePartnerStatementDlg::OnItemModified(code, id);
}

void CRZFinanceTOrderStatementDlg::OnItemChanged(int code, int id)
{
    if (!Editable() || m_changeLock) {
        UpdateButtons();
        return;
    }
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "tax_rate")
        UpdateTaxAmounts();
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZFinanceTOrderStatementDlg::UpdateButtons()
{
    // The base class sets the buttons first; the lines below only disable, so running them earlier
    // could let it enable them again.
    CRZFinancePartnerStatementDlg::UpdateButtons();
    if (ItemGrid() == nullptr)
        return;
    // An invalid or verified statement takes no more lines, removals, saves or invalidation.
    if (m_record.GetValue("is_invalid") == "1" || m_record.GetValue(m_stateField) == "verified") {
        for (const int id : {kCmdAdd, kCmdDelete, kCmdSave, kCmdInvalidateForm})
            EnableItemById(id, FALSE);
    }
    // Both stay off until OnSaveFinished clears the flag, so a second adjustment is not posted
    // over the first.
    if (m_adjustInFlight) {
        EnableItemById(kCmdAdjustFees, FALSE);
        EnableItemById(kCmdSaveAdjustment, FALSE);
    }
}

void CRZFinanceTOrderStatementDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || !HasPermission(kTOrderFeeAdjustRight))
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "adjust_fee" || column->name == "adjust_remark")
            column->type = "edit";
    }
}

int CRZFinanceTOrderStatementDlg::OnAdjust(int /*code*/, int /*id*/)
{
    // A posted command reaches here without its button: the right is checked again.
    if (!HasPermission(kTOrderFeeAdjustRight) || m_adjustInFlight)
        return TRUE;
    CControlItem* list = FindItem(m_itemTable);
    if (list != nullptr && ItemGrid() != nullptr) {
        // The list window is enabled by itself, without asking Editable(), so fees can be adjusted
        // on a statement that is not being edited.
        item_windows::Enable(*list, TRUE);
        m_adjusting = 1;
        UpdateButtons();
    }
    return TRUE;
}

void CRZFinanceTOrderStatementDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    CRZTable* line = grid != nullptr ? grid->GetItemData(GridParamRowId(lParam)) : nullptr;
    const CString column = grid != nullptr ? grid->GetColumnName(GridParamColumn(lParam)) : CString();
    const bool adjustment = column == "adjust_fee" || column == "adjust_remark";
    if (line != nullptr && adjustment && !IsPositiveIntString(line->GetValue("id").str())) {
        // A line not saved yet has nothing to adjust on the service: its cells stay as they were.
        const CString kept = line->GetValue(column.str().c_str());
        // The grid takes GBK while the record holds UTF-8, so the remark is converted; the amount
        // goes back as it is.
        grid->SetItemTextByName(
            GridParamRowId(lParam), column.str().c_str(),
            column == "adjust_remark" ? CString(platform::Utf8ToGbkString(kept.str()).c_str()) : kept);
        return;
    }
    // Set for adjust_fee only: a changed remark moves no amount.
    m_editedLine = column == "adjust_fee" ? line : nullptr;
    // Read before the base class handles the change, while the record still holds the old amount.
    m_editedOldAdjust =
        line != nullptr ? ParseFixedPoint(line->GetValue("adjust_fee").str(), GetFeeDecimals()) : 0;
    CRZFinancePartnerStatementDlg::OnListRowChanged(listId, lParam);
    // Left set, it could send a later ComputeTotals down the single-adjustment path with a line
    // that may no longer exist.
    m_editedLine = nullptr;
}

int CRZFinanceTOrderStatementDlg::OnAdjustFee(int /*code*/, int /*id*/)
{
    if (!HasPermission(kTOrderFeeAdjustRight) || m_adjustInFlight)
        return 1;
    CControlItem* list = FindItem(m_itemTable);
    if (list == nullptr || ItemGrid() == nullptr)
        return 1;
    // Closed before the changes are collected, so no cell is typed into while they are on their
    // way.
    item_windows::Enable(*list, FALSE);
    m_adjusting = 0;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    if (CollectAdjustments(items, m_type.sourceKey) > 0) {
        // Raised before PostSave: if an answer arrived during the call, raising it afterwards
        // would leave the flag set for good.
        m_adjustInFlight = true;
        UpdateButtons();
        PostSave(kTOrderFeeAdjustPath, m_itemTable, &params, 0);
    }
    UpdateButtons();
    return 1;
}

void CRZFinanceTOrderStatementDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // The null test must come first, since a std::string cannot be built from a null pointer.
    // Answers to other saves belong to the base class.
    if (api == nullptr || std::string(api) != kTOrderFeeAdjustPath) {
        CRZFinancePartnerStatementDlg::OnSaveFinished(code, tag, api);
        return;
    }
    // Cleared whatever the answer, or both adjustment buttons would stay disabled.
    m_adjustInFlight = false;
    if (LastSaveOk()) {
        ClearDirtyMarks();
        RecountDirtyLines();
    } else if (LastSaveUnknown()) {
        // The adjustment may have landed: the lines are read again before anything is resent.
        QueryItems();
    }
    // Refused: the typed values and their marks stay, to be sent again after 费用调整.
    UpdateButtons();
}

CString CRZFinanceTOrderStatementDlg::PrintTitleHead() const
{
    return PartyTitleOr("customer_name");
}

void CRZFinanceTOrderStatementDlg::AddPrintHeading(CControlItem& root, int /*W*/) const
{
    const bool taxed = StatementPrintAmount(GetItemValue(m_tableName, "tax_value")) > 0;
    // The amount cell carries tax_value when there is a tax and receivable otherwise, under the
    // same caption.
    std::vector<StatementHeadingCell> cells = {
        {"statement_start_date", "账单周期:", "string", 192, 0x280, kAlignLeft},
        {"statement_date", "至", "string", 192, 0x280, kAlignLeft},
        {taxed ? "tax_value" : "receivable", "应收:", "money", 120, 0x280, kAlignLeft}};
    if (taxed)
        cells.push_back({"tax_rate", "税率:", "string", 150, 0x280, kAlignLeft});
    cells.insert(cells.end(), {{"customer_name", "客户名称:", "string", 0, 0, kAlignLeft},
                               {"customer_phone", "客户电话:", "string", 240, 0x200, kAlignLeft},
                               {"number", "单号:", "string", 240, 0x200, kAlignLeft}});
    const std::vector<CControlItem*> added = AddStatementHeadingRow(root, cells);
    // With a tax the rate is the fourth cell, index 3; without one that place holds the customer's
    // name. A cell put in before it moves the index.
    if (CControlItem* rate = taxed ? added[3] : nullptr)
        SetConstantLookup(rate, "tax_rate", 0);
}
