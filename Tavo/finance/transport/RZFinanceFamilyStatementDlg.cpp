// The transport statement editors' opening, caption, commands' states, item and party queries,
// added documents and the document behind a line.

#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <vector>

// Copies the type row into the fields the base class works from, so one class serves several kinds
// of statement. m_type is a reference, so the row must outlive the dialog.
CRZFinanceFamilyStatementDlg::CRZFinanceFamilyStatementDlg(CWnd* parent, const StatementEditorType& type)
    : CRZFinanceStatementDlg(parent), m_type(type)
{
    m_printType = type.printType;
    m_captionText = type.title;
    m_tableName = type.headerTable;
    m_itemTable = type.itemTable;
    m_mainListName = type.itemTable;
    m_apiPaths[kPathMainQuery] = type.queryPath;
    m_apiPaths[kPathInsert] = type.insertPath;
    m_apiPaths[kPathUpdate] = type.updatePath;
    m_apiPaths[kPathInvalidate] = type.invalidPath;
    m_apiPaths[kPathDelete] = type.deleteItemPath;
}

CRZFinanceFamilyStatementDlg::~CRZFinanceFamilyStatementDlg()
{
    // Editors come and go while the lists live on: a closed editor takes no more events.
    if (m_subscribed && theEventManager != nullptr) {
        // The events and dialog id must match those OnInitDialog subscribed with. An editor
        // destroyed before it was initialised has m_subscribed false and skips this.
        theEventManager->Unsubscribe(m_type.documentEvent, GetDialogId());
        theEventManager->Unsubscribe(m_type.statementEvent, GetDialogId());
    }
}

BOOL CRZFinanceFamilyStatementDlg::OnInitDialog()
{
    if (m_editNew)
        m_record.SetValue("statement_state", "waiting");
    BuildForm();
    CRZFinanceStatementDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent(m_type.documentEvent, GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent(m_type.statementEvent, GetDialogId());
    m_subscribed = true;
    // A saved statement's header form is locked and its party stays as it is, so the party lookup
    // is sent only for a statement without an id.
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    } else {
        QueryParties();
    }
    UpdateCaption();
    UpdateButtons();
    RecalcLayout();
    return TRUE;
}

void CRZFinanceFamilyStatementDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = m_type.newCaption;
    } else {
        m_captionText = m_type.captionPrefix;
        // The number is held in UTF-8 and the caption in GBK, hence the conversion. Number S12
        // shows as the prefix followed by 【S12】; without a number the prefix stands alone.
        const CString number = m_record.GetValue("number");
        if (!number.IsEmpty())
            m_captionText += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    // The base sets the window's text and repaints the caption band that draws it.
    CRZFinanceStatementDlg::UpdateCaption();
}

void CRZFinanceFamilyStatementDlg::UpdateButtons()
{
    // The base sets the ordinary states first; the block below only switches commands off, so
    // running it earlier would let the base undo it.
    CRZFinanceStatementDlg::UpdateButtons();
    if (ItemGrid() == nullptr)
        return;
    // One save at a time, and never a second insert after one whose outcome is unknown.
    if (m_saveInFlight || m_insertUnknown) {
        for (const int id : {kCmdSave, kCmdAdd, kCmdInvalidateForm, kCmdSaveAdjustment})
            EnableItemById(id, FALSE);
    }
}

void CRZFinanceFamilyStatementDlg::QueryItems()
{
    // A statement that was never saved has no id to ask by, so its lines exist only in the grid.
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // The key under which the id travels comes from the type row, as do the path and the query
    // type.
    params.AddChild(m_type.statementIdKey, m_record.GetValue("id").str());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceFamilyStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards adds nothing; the lookup goes without it.
    (void)AddStatementDateParams(&params);
    // Asks for all the departments of the session, unlike QueryItems, which uses the one
    // department of the record.
    params.AddChild("department_id",
                    theSession != nullptr ? theSession->GetDepartmentIds().str() : std::string());
    AddPartyFilters(params);
    SendQuery(PartyPath(), "carrier_name", &params, 0, 500, kFlagQuiet);
}

void CRZFinanceFamilyStatementDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : m_type.gridColumns) {
        // Skips a column the table does not define and one the list already has, so building the
        // columns again adds no duplicates.
        if (table->HasColumn(name) && list->FindItemSz(name) == nullptr)
            (void)AddTableItem(list, table, name);
    }
}

void CRZFinanceFamilyStatementDlg::OnAdd(int /*code*/, int /*id*/)
{
    // Lines still arriving would be saved without the rest; a save on its way is not doubled.
    if (!AreLinesComplete() || AreLinesCapped() || m_saveInFlight || m_insertUnknown)
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 800);
    args.mode = m_type.pickerKind;
    args.SetField("customer_name", GetItemValue(m_tableName, "carrier_name"));
    // The period is passed on only when the form has both dates, so the picker is never given half
    // of one.
    if (FindItemIn(m_tableName, "statement_start_date") != nullptr &&
        FindItemIn(m_tableName, "statement_date") != nullptr) {
        args.SetField("statement_start_date", GetItemValue(m_tableName, "statement_start_date"));
        args.SetField("statement_date", GetItemValue(m_tableName, "statement_date"));
    }
    args.SetField("department_id", m_record.GetValue("department_id"));
    // Runs after the common fields are set, so a type's presets can add to them or replace them.
    PresetPicker(args);
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZTMSSelectOrderForAddDlg", args);
    auto* picker = dynamic_cast<CSelectOrderDlg*>(dialog.get());
    if (picker == nullptr)
        return;
    // Hands over the current lines with the key that holds each line's document id, so the picker
    // can compare its documents with those already on the statement.
    picker->SetExistingRows(FindTableContainer(m_itemTable), m_type.sourceKey, 0);
    const INT_PTR result = picker->DoModal();
    if (result == IDOK) {
        // A copy of the pointers, because DetachTable in the loop below changes the container they
        // come from.
        const std::vector<CRZTable*> chosen(picker->m_selectedRecords.Records().begin(),
                                            picker->m_selectedRecords.Records().end());
        // Found again: an event during the picker may have reloaded the lines.
        CControlItem* list = FindItem(m_itemTable);
        CMyListCtrl* grid = ItemGrid();
        if (list != nullptr && grid != nullptr) {
            grid->BeginUpdate();
            for (CRZTable* record : chosen) {
                // The record is taken out of the picker's selection before it becomes a line,
                // since it has to outlive the picker.
                picker->m_selectedRecords.DetachTable(record);
                // The document's id moves to the source key before "id" is removed; the other
                // order would lose it. Picked document 57 becomes a line with source key 57 and no
                // id of its own, because a line's "id" means the line and not the document.
                record->SetValue(m_type.sourceKey, record->GetValue("id"));
                record->RemoveValue("id");
                PreparePickedLine(*record);
                AddItemRow(list, record);
            }
            grid->EndUpdate();
            list->SetModified(TRUE);
            // Raises the line generation, which tells caches built from the earlier lines that
            // they are out of date.
            LinesChanged();
        }
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    if (result != IDOK)
        return;
    // A saved statement stores the added lines at once. A new one only gets fresh totals, and its
    // insert waits for the user's own save.
    if (IsPositiveIntString(GetItemValue(m_tableName, "id").str()))
        SaveForm(0, 0);
    else
        ComputeTotals();
    UpdateButtons();
}

void CRZFinanceFamilyStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    if (ItemGrid() == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(FindItem(m_itemTable));
    if (row == nullptr)
        return;
    // The type names the field that holds the document's id, which differs from the line's own
    // "id".
    const CString document = row->GetValue(m_type.DocumentKeyName());
    // A line not tied to a saved document opens nothing.
    if (!IsPositiveIntString(document.str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    const bool large = theSession != nullptr && theSession->fontSize == 2;
    const CSize size =
        FitSizeToScreen(large ? m_type.documentWidthLargeFont : m_type.documentWidth, m_type.documentHeight);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", document);
    if (m_type.documentDepartment)
        args.SetField("department_id", row->GetValue("department_id"));
    // The editor lays out its form for the kind before the document is read.
    if (m_type.documentKind != nullptr && !row->GetValue(m_type.documentKind).IsEmpty())
        args.SetField(m_type.documentKind, row->GetValue(m_type.documentKind));
    (void)OpenDialogModal(m_type.documentEditor, args);
}

void CRZFinanceFamilyStatementDlg::ShowHeaderAmount(const char* name, INT64 value)
{
    // Forms differ in the amounts they hold; a missing field is passed over, so ShowLineSums can
    // serve them all.
    if (FindItemIn(m_tableName, name) != nullptr)
        SetItemValue(m_tableName, name, FormatFixed(value));
}

void CRZFinanceFamilyStatementDlg::LineSums::Add(const LineSums& other, bool subtract)
{
    // Subtracting lets a caller swap one line's share without walking the list: from a payable of
    // 100, taking off the old 30 and adding the new 45 gives 115.
    if (subtract) {
        payable.SubtractSum(other.payable);
        writtenOff.SubtractSum(other.writtenOff);
        receivable.SubtractSum(other.receivable);
        received.SubtractSum(other.received);
    } else {
        payable.AddSum(other.payable);
        writtenOff.AddSum(other.writtenOff);
        receivable.AddSum(other.receivable);
        received.AddSum(other.received);
    }
}

std::optional<CRZFinanceFamilyStatementDlg::LineSums>
CRZFinanceFamilyStatementDlg::SumValidLines(const std::function<void(const CRZTable&, LineSums&)>& addLine)
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    // No list is kept apart from an empty one: the first gives no result, the second gives sums of
    // zero, which may be shown.
    if (lines == nullptr)
        return std::nullopt;
    LineSums sums(CWriteOffChecks::FeeDecimals());
    for (const CRZTable* line : lines->Records()) {
        if (line->GetValue("is_invalid") != "1")
            addLine(*line, sums);
    }
    // Counts the invalidated lines as well, since the walk visits them even though they add
    // nothing.
    CountLinesVisited(static_cast<long long>(lines->Records().size()));
    return sums;
}

bool CRZFinanceFamilyStatementDlg::ShowLineSums(const LineSums& sums)
{
    // What is left to write off is worked out on the exact sums: a payable of 1000.00 with 300.00
    // written off leaves 700.00.
    CStatementExactSum open = sums.payable;
    open.SubtractSum(sums.writtenOff);
    // Tested before the first field is written, so a refusal leaves the header as it was and not
    // half updated.
    if (!open.Fits() || !sums.writtenOff.Fits() || !sums.receivable.Fits() || !sums.received.Fits()) {
        RefuseTotals();
        return false;
    }
    // Lowers the refusal flag, so that a later overflow warns again.
    AcceptTotals();
    ShowHeaderAmount("payable", sums.payable.Value());
    ShowHeaderAmount("v_payable", sums.writtenOff.Value());
    ShowHeaderAmount("receivable", sums.receivable.Value());
    ShowHeaderAmount("v_receivable", sums.received.Value());
    // This field sits beside the header form, so it is looked up in the whole dialog and not
    // through ShowHeaderAmount.
    if (CControlItem* pending = FindItem("c_v_payable"))
        pending->SetValue(FormatFixed(open.Value()));
    return true;
}

void CRZFinanceFamilyStatementDlg::RefuseTotals()
{
    // With the window open, three refusals in a row give one warning, because the flag stays up
    // until ShowLineSums accepts totals again. Without a window nothing is shown.
    if (!m_totalsRefused && GetSafeHwnd() != nullptr)
        ShowWarning(kStatementTotalsOverflowText);
    m_totalsRefused = true;
}
