/*
 * Drives one order dialog from opening to closing, with a variant row supplying the table, paths,
 * columns, notes and rights, and a derived class supplying the work on goods lines. Opening fills
 * the record with defaults or fetches the stored order, and the defaults have to be in the record
 * before the form is built, because building reads it. Afterwards the record, the goods grid and
 * the edit modes are the shared state: Situation gathers them, the variant's rule turns them into
 * button states and UpdateButtons applies these. Each handler that changes lines or receives a
 * reply therefore ends with UpdateButtons, after the totals where it recomputes them.
 */
#include "Tavo/pss/common/PssOrderEditor.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <span>

namespace
{

// The editing kinds of the columns both goods lists may show.
constexpr PssCellEditor kSharedCellEditors[] = {
    {"number", "edit", "string", 0, true},
    {"pallet_number", "edit", "string", 16, false},
    {"remark", "edit", "string", 255, false},
    {"production_date", "date", "datetime", 0, false},
    {"expiry_date", "date", "datetime", 0, false},
    {"grade", "edit", "string", 0, false},
    {"goods_source", "edit", "string", 0, false},
    {"p_price", "edit", "money", 0, false},
    {"s_price", "edit", "money", 0, false},
    {"p_l", "edit", "float", 0, false},
    {"p_w", "edit", "float", 0, false},
    {"p_h", "edit", "float", 0, false},
    {"l", "edit", "float", 0, false},
    {"w", "edit", "float", 0, false},
    {"h", "edit", "float", 0, false},
    {"p_area", "edit", "float", 0, false},
    {"area", "edit", "float", 0, false},
    {"weight", "edit", "float", 0, false},
    {"volume", "edit", "float", 0, false},
};

} // namespace

// The variant is kept by reference and read for as long as the dialog lives, by the commands and
// the button rules too, so the row passed in must outlive the editor.
CRZPSSOrderEditor::CRZPSSOrderEditor(CWnd* pParentWnd, const PssOrderEditorVariant& variant)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_variant(variant)
{
    m_captionText = variant.caption;
    m_tableName = variant.table;
    m_mainListName = variant.goodsList;
    m_printType = variant.printType;
    m_stateField = "pss_state";
    m_apiPaths[kPathMainQuery] = variant.queryPath;
    m_apiPaths[kPathInsert] = variant.insertPath;
    m_apiPaths[kPathUpdate] = variant.updatePath;
    // The base's delete slot carries the path for goods lines, so a delete posted through it takes
    // lines out of the order and not the order itself.
    m_apiPaths[kPathDelete] = variant.deleteLinesPath;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 8;
    m_buttonMargin[3] = 50;
    // The three stamps stand in one row, 68 apart: 120, 188 and 256, all at height 8.
    m_verifiedStampX = 120;
    m_verifiedStampY = 8;
    m_reconciledStampX = 188;
    m_reconciledStampY = 8;
    m_closedStampX = 256;
    m_closedStampY = 8;
}

// A new order: made now, moving goods now, in the current warehouse, state 1, of type 1, by the
// logged-in user.
void CRZPSSOrderEditor::ApplyNewOrderDefaults()
{
    // The clock is read once, so the making time and the planned time of a new order are equal to
    // the second.
    const CString now = NowText();
    m_record.SetValue("making_time", now);
    m_record.SetValue(m_variant.plannedTimeField, now);
    const CDialogEnvironment& session = DialogEnvironment();
    const CString warehouseId = session.GetCurrentWarehouseId();
    m_record.SetValue("warehouse_id", warehouseId);
    m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    // The environment's warehouse name, set just above, stands unless the session knows the
    // warehouse by its id; then the session's name replaces it.
    if (theSession != nullptr) {
        if (const CAPPParamItem* warehouse = theSession->FindWarehouse(warehouseId))
            m_record.SetValue("warehouse_name", warehouse->GetChildValue("name").c_str());
    }
    m_record.SetValue("pss_state", "1");
    m_record.SetValue(m_variant.typeField, "1");
    m_record.SetValue("op", session.GetLoginName());
    // Without a session OperatorName gives an empty text; the test leaves the field as it was
    // instead of writing that.
    if (theSession != nullptr)
        m_record.SetValue("op_name", OperatorName());
}

CString CRZPSSOrderEditor::NowText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[64];
    // Zero padding keeps each part at a fixed width, so 7:03:09 is written 07:03:09. The time is
    // the machine's local one and the text carries no zone.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return text;
}

CString CRZPSSOrderEditor::NoteHeading()
{
    return theSession != nullptr
               ? CString(platform::Utf8ToGbkString(theSession->departmentTitle.str()).c_str())
               : CString();
}

CString CRZPSSOrderEditor::OperatorName()
{
    if (theSession == nullptr)
        return {};
    // The two names are held in different encodings: the typed login is converted from GBK, while
    // the employee's name is already UTF-8 and goes out untouched. Converting it as well would
    // garble it.
    return theSession->employeeName.IsEmpty()
               ? CString(platform::GbkToUtf8String(theSession->userName.str()).c_str())
               : theSession->employeeName;
}

std::string CRZPSSOrderEditor::AskMoveTime(const char* prompt)
{
    CInputDateDlg dialog(this);
    dialog.m_prompt = prompt;
    dialog.m_withTime = true;
    dialog.SetDialogSize(380, 300);
    // Any end but OK gives the empty text, so a caller has to test for it before it goes on with
    // the move.
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.m_result;
}

BOOL CRZPSSOrderEditor::OnInitDialog()
{
    // The defaults go in before BuildForm, which takes the state for the line buttons and the
    // department id for its hidden field from the record.
    if (m_editNew) {
        ApplyNewOrderDefaults();
    } else {
        m_verifiedStampOn = 1;
        m_reconciledStampOn = 1;
        m_closedStampOn = 1;
    }
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // A stored order is fetched whole and its form locked; a new one is shown and the vehicles
    // (or drivers) fetched; then the employees.
    CControlItem* form = FindItem(m_tableName);
    // Both conditions count: an order opened for editing without a positive id has nothing to
    // fetch, so it takes the other branch and shows the record as it is, with the form left
    // enabled.
    if (!m_editNew && IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord("all");
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
    } else {
        ShowRecordInForm();
        const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";
        if (drivers)
            QueryVehicleDrivers(CString(), "driver_name");
        else
            QueryVehicles("vehicle_number", CString(), CString(), CString());
    }
    QueryEmployeesByPosition(CString(), m_variant.employeeTag, false);
    // Sets the first button states from what is there now; OnQueryData sets them again when a
    // reply has filled the record or the list.
    UpdateButtons();
    return TRUE;
}

CControlItem* CRZPSSOrderEditor::AddHiddenField(CControlItem& form, const char* name)
{
    auto* hidden = new CControlItem;
    hidden->name = name;
    hidden->type = "id";
    hidden->db_type = "id";
    // A field that joins belongs to the form from then on. One that is refused still belongs to
    // this method, so it is deleted here and the caller gets null.
    if (!form.AddChild(hidden)) {
        delete hidden;
        return nullptr;
    }
    return hidden;
}

void CRZPSSOrderEditor::SetLineValue(CMyListCtrl& grid, int rowId, const char* name, const CString& value)
{
    // The grid is asked first because the variant decides which columns are shown. A value without
    // a column goes straight into the line's record, so it is kept although no cell shows it.
    if (grid.FindColumnByName(name) != nullptr) {
        (void)grid.SetItemTextByName(rowId, name, value);
        return;
    }
    // A row without a record has nowhere to keep the value, and the call does nothing.
    if (CRZTable* line = grid.GetItemData(rowId))
        line->SetValue(name, value);
}

bool CRZPSSOrderEditor::IsZeroQuantity(const CString& text)
{
    // Reading at 6 decimals decides the edge cases: an empty text counts as zero, "0.0000004"
    // rounds to zero, "0.0000005" rounds up to one millionth and does not. A text that cannot be
    // read is not zero either.
    const std::optional<INT64> value = pss_numbers::ReadChecked(text.str(), pss_numbers::kQuantityDecimals);
    return value.has_value() && *value == 0;
}

CString CRZPSSOrderEditor::QuantityDescription(CMyListCtrl& grid, int rowId, const CRZTable& line) const
{
    // The quantity comes from the cell, so an edit just made counts, while the line is handed over
    // for the rest of the description. It travels as a whole number of millionths: "2.5" is passed
    // as 2500000.
    const std::optional<INT64> quantity = pss_numbers::ReadChecked(
        grid.GetItemTextByName(rowId, "quantity").str(), pss_numbers::kQuantityDecimals);
    if (!quantity)
        return {};
    const CString descr = FormatGoodsQuantity(*quantity, &line);
    return descr.IsEmpty() ? CString() : CString(platform::Utf8ToGbkString(descr.str()).c_str());
}

void CRZPSSOrderEditor::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != m_variant.goodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str().c_str());
    // The variant's order of names is the order in which the columns join the list.
    for (const char* name : m_variant.lineColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZPSSOrderEditor::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != m_variant.goodsList)
        return;
    // A column that neither table names keeps its own type and length; just its heading is
    // centred.
    for (CControlItem* column : list->GetChildren()) {
        column->namealign = kAlignCenter;
        // The shared kinds are applied first and the variant's after them, without stopping at a
        // match, so for a column named in both the variant's kind and database type win.
        for (const std::span<const PssCellEditor> editors :
             {std::span<const PssCellEditor>(kSharedCellEditors), m_variant.cellEditors}) {
            for (const PssCellEditor& editor : editors) {
                if (column->name != editor.column)
                    continue;
                column->type = editor.kind;
                column->db_type = editor.dbType;
                // A length of 0 means "not given": a variant row for pallet_number with length 0
                // would leave the shared 16 in place.
                if (editor.length > 0)
                    column->length = editor.length;
                // The flag is added and not taken away, so a variant row cannot make the shared
                // read-only number column editable.
                if (editor.readOnly)
                    column->fmt |= kFmtReadOnly;
            }
        }
    }
}

void CRZPSSOrderEditor::AddButtonBar()
{
    const auto [width, height] = RequestedSizeOr(*this, 1200, 760);
    const int margin = 10;
    // Centres the 30 high buttons in a strip 50 high at the bottom: a height of 760 gives 720 less
    // the caption's height.
    const int top = height - m_captionHeight - 50 + (50 - 30) / 2;
    const PssOrderEditorRights& rights = m_variant.rights;
    int x = margin + 8;
    // Either right brings all three buttons. Which of them is enabled is left to the variant's
    // rule, which gets the two rights separately.
    if (HasPermission(rights.create) || HasPermission(rights.update)) {
        (void)AddButtonItem("add_button", "添加", kCmdAdd, margin + 8, top, 72, 30);
        (void)AddButtonItem("alter_button", "修改", kCmdModify, margin + 89, top, 72, 30);
        (void)AddButtonItem("save_button", "保存", kCmdSave, margin + 170, top, 72, 30);
        // Without the write buttons the notes start at 18, with them at 301. Two notes with
        // captions then stand at 301 and 417, and the move button follows at 533.
        x = margin + 291;
    }
    // Found by id: the print buttons carry the same item name.
    for (const PssOrderPrint& print : m_variant.prints) {
        // A note without a caption is a command without a button: x stays put, so it leaves no
        // hole in the bar.
        if (print.caption == nullptr)
            continue;
        if (CControlItem* existing = FindItemById(print.command))
            existing->name_rc.SetRect(x, top, x + 108, top + 30);
        else
            (void)AddButtonItem("print_button", print.caption, print.command, x, top, 108, 30);
        x += 116;
    }
    if (HasPermission(rights.move))
        (void)AddButtonItem(m_variant.move.style, m_variant.move.caption, m_variant.move.command, x, top, 72,
                            30);
    (void)AddButtonItem("exit_button", "退出", kCmdExit, width - margin - 81, top, 72, 30);
}

CControlItem* CRZPSSOrderEditor::GoodsList() const
{
    // Looked up anew at each call and not cached; callers test for null, as the form may not hold
    // the list.
    return FindItemIn(m_tableName, m_variant.goodsList);
}

CMyListCtrl* CRZPSSOrderEditor::GoodsGrid() const
{
    return GridOfList(GoodsList());
}

CString CRZPSSOrderEditor::EffectiveState() const
{
    return pss_state::EffectiveState(m_record);
}

PssOrderEditorSituation CRZPSSOrderEditor::Situation() const
{
    PssOrderEditorSituation s;
    s.state = EffectiveState();
    s.editMode = m_editModify != 0;
    s.newMode = m_editNew != 0;
    s.pendingChanges = m_pendingChanges;
    // Changes counted by the dialog and changes counted by the form are added up: 2 and 1 make 3
    // pending.
    if (const CControlItem* form = FindItem(m_tableName))
        s.pendingChanges += form->modified_count;
    s.savedId = IsPositiveIntString(m_record.GetValue("id").str());
    const CMyListCtrl* grid = GoodsGrid();
    // Without a grid the three list flags are false, which overrides the struct's default of true
    // for hasGrid.
    s.hasGrid = grid != nullptr;
    s.hasLines = grid != nullptr && grid->GetItemCount() > 0;
    // Row ids are not positions; an id of 0 means that no row is selected.
    s.lineSelected = grid != nullptr && grid->GetSelectedItem() != 0;
    s.mayCreate = HasPermission(m_variant.rights.create);
    s.mayUpdate = HasPermission(m_variant.rights.update);
    return s;
}

void CRZPSSOrderEditor::UpdateButtons()
{
    // The variant's function decides every state here; this method just pairs each flag with its
    // command id. A new button needs its flag in PssOrderEditorButtons and a row in this table.
    const PssOrderEditorButtons b = m_variant.buttonStates(Situation());
    const struct {
        int id;
        bool on;
    } states[] = {
        {kCmdPrintGoodsLabels, b.goodsLabels},
        {kCmdPrintPalletLabels, b.palletLabels},
        {kCmdCopyNew, b.copyLine},
        {kCmdDeleteRow, b.deleteLine},
        {kCmdAdd, b.addLine},
        {kCmdModify, b.modify},
        {kCmdSave, b.save},
        {m_variant.move.command, b.move},
    };
    for (const auto& state : states) {
        // Buttons can be absent, as the forms leave some out for want of a right or in a locked
        // state; those are passed over.
        if (FindItemById(state.id) != nullptr)
            EnableItemById(state.id, state.on ? TRUE : FALSE);
    }
}

bool CRZPSSOrderEditor::RefusedForWantOfRight(int id) const
{
    // These are the tests by which AddButtonBar shows the buttons. The two have to change
    // together, or a visible button would do nothing when pressed.
    const PssOrderEditorRights& rights = m_variant.rights;
    if (id == kCmdAdd || id == kCmdModify || id == kCmdSave)
        return !HasPermission(rights.create) && !HasPermission(rights.update);
    return id == m_variant.move.command && !HasPermission(rights.move);
}

int CRZPSSOrderEditor::OnCommandId(int code, int id)
{
    // Comes before any dispatch and returns 1 as a handled command does, so a refused command does
    // not reach the handlers below.
    if (RefusedForWantOfRight(id))
        return 1;
    // The notes are matched before the switch, so a variant's print command wins over a case with
    // the same id.
    for (const PssOrderPrint& print : m_variant.prints) {
        if (print.command == id) {
            PrintOrder(print.printType);
            return 1;
        }
    }
    // Adding, modifying, saving and the stock move have no case here; once past the check of
    // rights they go on to the dialog's handler unless a derived class takes them first.
    switch (id) {
    case kCmdCopyNew:
        CopyGoodsLine();
        return 1;
    case kCmdDeleteRow:
        DeleteGoodsLine();
        return 1;
    case kCmdPrintGoodsLabels:
    case kCmdPrintPalletLabels:
        PrintWmsLabels(id);
        return 1;
    case kCmdExit:
        // Posted, not sent: the close waits in the queue until this handler has returned, so the
        // dialog is not closed in the middle of its own command.
        PostMessage(WM_CLOSE, 0, 0);
        return 1;
    default:
        // Past the base form's own command table, as this editor replaces it.
        return CMyDialog::OnCommandId(code, id);
    }
}

void CRZPSSOrderEditor::PrintOrder(const char* printType)
{
    // An order still in new mode is refused whatever its id holds, and so is one whose id is not a
    // positive integer.
    if (m_editNew || !IsPositiveIntString(m_record.GetValue("id").str())) {
        (void)ShowWarning(m_variant.unsavedPrintWarning);
        return;
    }
    PrintPreview(printType, CString());
}

void CRZPSSOrderEditor::OnQueryData(CAPPParamItem* reply)
{
    // The base puts the reply in place first; the button states are worked out from the record and
    // the grid it leaves behind.
    CRZBaseDlg::OnQueryData(reply);
    UpdateButtons();
}

int CRZPSSOrderEditor::CountUnsavedLines() const
{
    const CMyListCtrl* grid = GoodsGrid();
    int unsaved = 0;
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const CRZTable* line = grid->GetItemData(grid->GetRowId(pos));
        // An id such as "12" reads as 12 and counts as stored; an empty or non-numeric one reads
        // as 0 and counts as unsaved.
        if (line == nullptr || pss_numbers::WholePrefix(line->GetValue("id").str()) == 0)
            ++unsaved;
    }
    return unsaved;
}

void CRZPSSOrderEditor::DeleteGoodsLine()
{
    CControlItem* list = GoodsList();
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (line == nullptr)
        return;
    // Taken as a copy before anything is removed, since the line may be freed below.
    const CString id = line->GetValue("id");
    if (!IsPositiveIntString(id.str())) {
        // The row leaves the grid before its record is freed, so the grid does not go on pointing
        // at a deleted record. The pointer to the line was fetched beforehand for the same reason.
        grid->DeleteItem(rowId);
        if (CRZTableContainer* container = FindTableContainer(m_variant.goodsList)) {
            // The container gives the record up first and the delete follows; in the other order
            // it would hold a dangling pointer.
            container->DetachTable(line);
            delete line;
        }
        // Counted after the removal: with two unsaved lines, deleting one leaves 1 and adds
        // nothing, while deleting the other leaves 0 and brings a blank line back.
        if (CountUnsavedLines() == 0)
            EnsureBlankLine();
        // The line was not stored, so no reply will report its removal; the list is marked as
        // changed here.
        if (list != nullptr)
            list->SetModified(TRUE);
        ApplyListTotals();
        UpdateButtons();
        return;
    }
    if (AskYesNo("您确认要【删除】该条记录吗？") != 1)
        return;
    CAPPParamItem request;
    // The row stays in the grid while the request is under way; the totals and buttons follow in
    // OnDeleteReply.
    request.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)PostDelete(m_apiPaths[kPathDelete], m_variant.goodsList, &request);
}

void CRZPSSOrderEditor::OnDeleteReply(CAPPParamItem* reply)
{
    CRZBaseDlg::OnDeleteReply(reply);
    // The framework took the deleted line out; the totals follow it.
    ApplyListTotals();
    UpdateButtons();
}

void CRZPSSOrderEditor::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // Rows for other forms, and null arguments, take the base's way unchanged.
    if (form == nullptr || row == nullptr || form->name != m_tableName) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    // Showing the row empties the form, its list included: the lines are taken out first.
    std::unique_ptr<CAPPParamItem> lines;
    if (const CAPPParamItem* rows = row->FindChild(m_variant.goodsList)) {
        lines = std::make_unique<CAPPParamItem>();
        // A copy is needed because the original lines belong to the row and go with the removal
        // below.
        lines->CopyFrom(rows);
    }
    // Changes the caller's row: after the call it no longer holds the goods lines.
    row->RemoveChildren(m_variant.goodsList);
    CRZBaseDlg::ShowRowInForm(form, row);
    // The list is looked up after the base has shown the header. A reply without goods lines skips
    // the filling.
    if (CControlItem* list = GoodsList(); list != nullptr && lines != nullptr)
        FillListFromReply(list, lines.get(), 0);
    UpdateButtons();
}

void CRZPSSOrderEditor::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    // Both notices share one path, so the check of the mode and the test for locked cells hold for
    // either.
    OnListRowChanged(listId, lParam);
}

void CRZPSSOrderEditor::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    // Outside new and modify mode the notice ends here, before even the dialog's own handling.
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = GridParamRowId(lParam);
    const int columnIndex = GridParamColumn(lParam);
    // Notices from other lists skip the goods arithmetic and go straight to the dialog's handler.
    if (list != nullptr && list == GoodsList() && grid != nullptr) {
        const ColumnInfo* column = grid->GetColumn(columnIndex);
        const CString name = column != nullptr ? column->Name() : CString();
        // A locked state takes no edit: the cell shows the line's value again.
        if (m_variant.cellEditable != nullptr && !m_variant.cellEditable(EffectiveState(), name)) {
            // The record holds UTF-8 and the cell shows GBK, so the old value is converted on its
            // way back.
            if (const CRZTable* line = grid->GetItemData(rowId))
                (void)grid->SetItemTextByName(
                    rowId, name.str().c_str(),
                    CString(platform::Utf8ToGbkString(line->GetValue(name).str()).c_str()));
            return;
        }
        // The derived class works the line out first; the dialog's handling and the button states
        // come after, so they see the finished line.
        OnGoodsCellChanged(rowId, columnIndex);
    }
    CMyDialog::OnListRowChanged(listId, lParam);
    UpdateButtons();
}
