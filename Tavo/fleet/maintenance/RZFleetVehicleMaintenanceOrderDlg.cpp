/*
 * Runs the editor of one maintenance order with its nested lists of repair items and materials.
 * After the form is built and the stored order requested, commands add or delete list rows, and
 * edits in a grid flow from the row's fee to the column total, the form's fee field and the
 * order's total. The grid and the list's table container point to the same record for a row, so
 * adding and deleting must deal with both. UpdateButtons works out the commands afresh from the
 * record, the edit mode and the selected rows.
 */
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetNestedLists.h"
#include "Tavo/fleet/maintenance/FleetMaintenanceFees.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderItemDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderPartsDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/print/FormAtPaperScale.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <optional>
#include <string_view>

CRZFleetVehicleMaintenanceOrderDlg::CRZFleetVehicleMaintenanceOrderDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "维修单";
    m_tableName = kTable;
    m_mainListName = kItemList;
    m_apiPaths[kPathMainQuery] = "/api/v1/VehicleMaintenanceOrder/query";
    m_apiPaths[kPathInsert] = "/api/v1/VehicleMaintenanceOrder/insert";
    m_apiPaths[kPathUpdate] = "/api/v1/VehicleMaintenanceOrder/update";
    // 作废 is offered for waiting orders; without this path it would do nothing at all.
    m_apiPaths[kPathInvalidate] = "/api/v1/VehicleMaintenanceOrder/invalid";
    // UpdateButtons reads the order's state through this name to decide on modifying and
    // invalidating.
    m_stateField = "maintenance_state";
    m_printType = "maint_order";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

BOOL CRZFleetVehicleMaintenanceOrderDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Column widths are fitted only after the base class has initialised, because ListGrid returns
    // null until a list has a live window.
    for (const char* name : {kItemList, kPartsList}) {
        CControlItem* list = FindItem(name);
        if (list != nullptr && ListGrid(name) != nullptr) {
            FitColumnDefsToListWidth(list);
            item_windows::ApplyColumnWidths(*list);
            ListGrid(name)->Redraw();
        }
    }
    // A stored order, one with a positive id, opens with its form disabled. In m_editNew mode the
    // form stays open for input even if the record carries an id.
    if (IsPositiveIntString(m_record.GetValue("id").str()) && !m_editNew)
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    ReloadRecord("all|fee");
    QueryVehicleBrands("vehicle_brand");
    QueryVehicleModels("vehicle_model", CString());
    QueryVehicles("vehicle_number", "line", CString(), CString());
    // Sets the buttons by the record the opener passed in; ShowRowInForm sets them again when a
    // row is shown in the form.
    UpdateButtons();
    return TRUE;
}

// Returns null when the list is missing, is not of the list kind or has no live window, so callers
// have to test the result. The check of the kind is what the cast to CMyListCtrl rests on.
CMyListCtrl* CRZFleetVehicleMaintenanceOrderDlg::ListGrid(const char* listName) const
{
    const CControlItem* list = FindItemIn(m_tableName, listName);
    if (list == nullptr || list->type != ControlKind::List || list->window == nullptr ||
        list->window->GetSafeHwnd() == nullptr)
        return nullptr;
    return static_cast<CMyListCtrl*>(list->window);
}

// In this dialog the general add and delete commands act on the materials list, and the repair
// items have ids of their own. Commands not listed here, saving and modifying among them, go to
// the base class.
int CRZFleetVehicleMaintenanceOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAddItem:
        (void)AddRowFromEditor("item", kItemList);
        return 1;
    case kCmdAdd:
        (void)AddRowFromEditor("parts", kPartsList);
        return 1;
    case kCmdDeleteItem:
        DeleteSelectedRow(kItemList, "您确认要删除该条维修项目吗?");
        return 1;
    case kCmdDelete:
        DeleteSelectedRow(kPartsList, "您确认要删除该条维修材料吗?");
        return 1;
    case kCmdPrint: {
        // The stored order as the editor shows it, under the print type "maint_order", at the
        // size it shows on screen.
        CControlItem* form = FindItem(m_tableName);
        // Declared outside the if so that the scaling object lives until PrintCurrentRecord has
        // returned. Without a form it stays empty and printing goes ahead unscaled.
        std::optional<CFormAtPaperScale> onPaper;
        if (form != nullptr)
            onPaper.emplace(*form);
        PrintCurrentRecord(code, id);
        return 1;
    }
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// Opens the line editor for the given kind and turns what was entered into a new row. Returns
// false, with the list unchanged, when the editor is cancelled, the grid is missing or the row is
// refused.
bool CRZFleetVehicleMaintenanceOrderDlg::AddRowFromEditor(const char* editorKind, const char* listName)
{
    std::unique_ptr<CRZBaseDlg> editor;
    if (std::string_view(editorKind) == "item") {
        auto item = std::make_unique<CRZFleetVehicleMaintenanceOrderItemDlg>(this);
        // Has to be set before DoModal, since the editor's OnInitDialog reads it to enable the
        // form; it is done here while the pointer still has the concrete type.
        item->m_editable = TRUE;
        editor = std::move(item);
    } else {
        auto parts = std::make_unique<CRZFleetVehicleMaintenanceOrderPartsDlg>(this);
        parts->m_editable = TRUE;
        editor = std::move(parts);
    }
    editor->SetDialogSize(500, 420);
    const INT_PTR result = editor->DoModal();
    CRZTable entered;
    // The values are copied out before the editor's window and object go away.
    entered.MergeFrom(editor->m_record);
    if (editor->GetSafeHwnd() != nullptr)
        editor->DestroyWindow();
    if (result != 1)
        return false;
    CControlItem* list = FindItemIn(m_tableName, listName);
    CMyListCtrl* grid = ListGrid(listName);
    if (list == nullptr || grid == nullptr)
        return false;
    auto* record = new CRZTable;
    record->MergeFrom(entered);
    // Row ids start above 0. Until a valid id comes back nothing else refers to the record, so it
    // can simply be deleted on refusal.
    const int rowId = item_windows::InsertListRow(*list, record, -1);
    if (rowId == 0) {
        // The grid refused the row: the list stays as it was.
        delete record;
        return false;
    }
    // From here the grid row and the list's container share this one record; DeleteSelectedRow
    // takes it out of both before freeing it.
    grid->SetItemData(rowId, record);
    GetOrAddTableContainer(*list)->AddTable(record);
    list->SetModified(TRUE);
    // The new row brings its own fee, so the column totals and the order's total have to follow.
    // UpdateButtons comes last because it reads the form's modified state.
    RecalcFeeTotals();
    UpdateButtons();
    return true;
}

void CRZFleetVehicleMaintenanceOrderDlg::DeleteSelectedRow(const char* listName, const char* question)
{
    CMyListCtrl* grid = ListGrid(listName);
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    // The question is asked only when a selected row with a record exists; any answer but 1 leaves
    // everything as it was.
    if (record == nullptr || AskYesNo(question) != 1)
        return;
    // The order matters: the row leaves the grid first so that the recalculated totals no longer
    // include it, and the record is deleted only when neither the grid nor the container refers to
    // it.
    grid->DeleteItem(rowId);
    if (CRZTableContainer* container = FindTableContainer(listName))
        container->DetachTable(record);
    RecalcFeeTotals();
    delete record;
    if (CControlItem* list = FindItemIn(m_tableName, listName))
        list->SetModified(TRUE);
    UpdateButtons();
}

void CRZFleetVehicleMaintenanceOrderDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    // Changes made while a stored order is merely shown, or under the change lock, stop here, so
    // stored fees are not recomputed by filling the grids.
    if (m_changeLock || (!m_editNew && !m_editModify))
        return;
    CControlItem* list = FindItemById(static_cast<int>(listId));
    if (list != nullptr && list->type == ControlKind::List &&
        (list->name == kItemList || list->name == kPartsList))
        RecalcListRow(ListGrid(list->name), GridParamRowId(lParam), GridParamColumn(lParam));
    // The goods arithmetic of the order base has no columns here; only the framework's part runs.
    CMyDialog::OnListRowChanged(listId, lParam);
}

// Chooses the calculation by the name of the edited column. A factor recomputes the row's fee and
// then the totals; a fee typed by hand is kept as it is and only the totals follow, until one of
// its factors is edited.
void CRZFleetVehicleMaintenanceOrderDlg::RecalcListRow(CMyListCtrl* grid, int rowId, int column)
{
    const ColumnInfo* info = grid != nullptr ? grid->GetColumn(column) : nullptr;
    if (info == nullptr)
        return;
    const std::string_view name = info->Name().str();
    // The fee column's total into the form, and the order's total after it.
    const auto total = [&](const char* column) {
        // The fee has the same name as a grid column and as a form field, so one name serves to
        // read the total and to write it.
        SetItemValue(m_tableName, column, CString(grid->GetColumnTotal(column).c_str()));
        CalcTax("total_fee");
    };
    const auto product = [&](const char* a, const char* b, const char* target) {
        std::string text;
        // Hours "1.5" times rate "80" put "120" into the fee cell. When the product does not fit,
        // the cell and the totals keep their last values.
        if (!MaintenanceCellProduct(grid->GetItemTextByName(rowId, a).str(),
                                    grid->GetItemTextByName(rowId, b).str(), text)) {
            ShowWarningDlg(kAmountOverflowMessage, this);
            return;
        }
        (void)grid->SetItemTextByName(rowId, target, CString(text.c_str()));
        // Follows the write to the cell, because the column total is read from the grid.
        total(target);
    };
    if (name == "man_hour" || name == "man_hour_rate")
        product("man_hour", "man_hour_rate", "man_fee");
    else if (name == "quantity" || name == "sale_price")
        product("quantity", "sale_price", "parts_fee");
    else if (name == "man_fee" || name == "parts_fee")
        total(name == "man_fee" ? "man_fee" : "parts_fee");
}

// Recomputes both fee fields from the grids after a row is added or removed, then the order's
// total once. A list without a grid or fee column is skipped and its form field keeps its value.
void CRZFleetVehicleMaintenanceOrderDlg::RecalcFeeTotals()
{
    const int decimals = GetFeeDecimals();
    const struct {
        const char* list;
        const char* column;
    } totals[] = {{kItemList, "man_fee"}, {kPartsList, "parts_fee"}};
    for (const auto& total : totals) {
        CMyListCtrl* grid = ListGrid(total.list);
        if (grid == nullptr || grid->FindColumnByName(total.column) == nullptr)
            continue;
        INT64 amount = 0;
        // A total that cannot be read at the fee's decimals leaves its field alone, and the other
        // list is still worked out.
        if (!ParseFixedPointChecked(grid->GetColumnTotal(total.column).c_str(), decimals, amount)) {
            ShowWarningDlg(kAmountOverflowMessage, this);
            continue;
        }
        SetItemValue(m_tableName, total.column, FormatFixed(amount));
    }
    CalcTax("total_fee");
}

void CRZFleetVehicleMaintenanceOrderDlg::UpdateButtons()
{
    EnableItemById(kCmdExit, TRUE);
    // Exit and print are set ahead of the lock test, so a verified or closed order can still be
    // printed and left.
    EnableItemById(kCmdPrint, m_editNew ? FALSE : TRUE);
    const bool locked = m_record.GetValue("is_verified") == "1" || m_record.GetValue("is_closed") == "1";
    const CString state = m_record.GetValue(m_stateField);
    // A company account passes even when the order is verified or closed; other accounts need an
    // unlocked order.
    if (SessionOrDefaults().accountType == "company" || !locked) {
        const bool editing = m_editNew || m_editModify;
        const CControlItem* form = FindItem(m_tableName);
        const bool modified = form != nullptr && (form->modified_count > 0 || form->modified != 0);
        // A new order can be saved at once, a modified one only after something in the form has
        // changed.
        EnableItemById(kCmdSave, m_editNew || (m_editModify && modified) ? TRUE : FALSE);
        EnableItemById(kCmdModify, !editing && state != "invalid" ? TRUE : FALSE);
        // Depends on the state alone, so a waiting order can be invalidated during editing too.
        EnableItemById(kCmdInvalidateForm, state == "waiting" ? TRUE : FALSE);
        EnableItemById(kCmdAddItem, editing ? TRUE : FALSE);
        EnableItemById(kCmdAdd, editing ? TRUE : FALSE);
        const CMyListCtrl* items = ListGrid(kItemList);
        const CMyListCtrl* parts = ListGrid(kPartsList);
        // Deleting needs edit mode and a selected row; GetSelectedItem gives 0 when there is none.
        EnableItemById(kCmdDeleteItem,
                       editing && items != nullptr && items->GetSelectedItem() != 0 ? TRUE : FALSE);
        EnableItemById(kCmdDelete,
                       editing && parts != nullptr && parts->GetSelectedItem() != 0 ? TRUE : FALSE);
        return;
    }
    for (const int id : {kCmdSave, kCmdModify, kCmdInvalidateForm, kCmdDeleteItem, kCmdDelete})
        EnableItemById(id, FALSE);
}

// Marks the columns whose cells accept typing and clears the type of the others, the sequence
// column included. AddOrderList calls it when the columns are in place; lists other than the two
// of this order are left untouched.
void CRZFleetVehicleMaintenanceOrderDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const bool items = list->name == kItemList;
    if (!items && list->name != kPartsList)
        return;
    // The fee is editable beside its factors, which is how a fee typed by hand reaches
    // RecalcListRow. The number, name and class of a repair item are fixed once the line editor
    // has entered them.
    static constexpr const char* kItemCells[] = {"man_hour", "man_hour_rate", "man_fee"};
    static constexpr const char* kPartsCells[] = {"quantity",       "sale_price",    "classify_name",
                                                  "parts_supplier", "parts_contact", "parts_phone",
                                                  "parts_fee"};
    for (CControlItem* column : list->GetChildren()) {
        bool editable = false;
        if (items) {
            for (const char* name : kItemCells)
                editable = editable || column->name == name;
        } else {
            for (const char* name : kPartsCells)
                editable = editable || column->name == name;
        }
        column->type = editable ? "edit" : "";
    }
}

void CRZFleetVehicleMaintenanceOrderDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != m_tableName) {
        CRZBaseDlg::ShowRowInForm(form, row);
        return;
    }
    // The nested rows are taken out of the reply before the base class fills the plain fields, and
    // put into the two grids afterwards. The buttons come last, when the record and both lists are
    // in place.
    NestedListRows lists = TakeNestedLists(*row, {kItemList, kPartsList});
    CRZBaseDlg::ShowRowInForm(form, row);
    FillNestedLists(*this, m_tableName, lists);
    UpdateButtons();
}
