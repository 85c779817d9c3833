/*
 * Runs the editor of one contract: a header form backed by m_record and, under it, a grid of the
 * contract's items. A TmsContractKind supplies the tables and service paths and a
 * ContractFormShape the layout, so one body of code serves several contract kinds. The items
 * travel apart from the header: when a query or save on the header's table succeeds, its callback
 * calls ReloadItems. Items refer to their contract by id, so adding, importing and the oil-price
 * ranges wait on IsSavedContract. The item grid can be found by m_mainListName once
 * BuildContractHeaderAndItems has added it.
 */
#include "Tavo/tms/fees/RZContractDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/ModalEditor.h"
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"
#include "Tavo/tms/fees/RZCustomerContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSContractItemDlg.h"
#include "Tavo/tms/fees/RZTMSOilLinkMgDlg.h"
#include "Tavo/tms/fees/TmsContractKinds.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// Height in pixels of a header row; the fields in it are 6 lower, so 30. The item grid's top is
// derived from it too, so a change here moves both.
constexpr int kContractHeaderRow = 36;

} // namespace

CRZContractDlg::CRZContractDlg(CWnd* owner, const TmsContractKind& kind) : CRZBaseDlg(kEmptyTemplate, owner)
{
    m_captionText = kind.title;
    // The contract's table name is also the name of the header form item and the tag the finish
    // callbacks compare, so the three have to stay equal.
    m_tableName = kind.table;
    m_apiPaths[kPathMainQuery] = kind.queryPath;
    m_apiPaths[kPathInsert] = kind.insertPath;
    // Import gets the item insert path, because the workbook rows become items of this contract
    // and not contracts.
    m_apiPaths[kPathImport] = kind.itemInsertPath;
    m_apiPaths[kPathUpdate] = kind.updatePath;
    m_itemQueryPath = kind.itemQueryPath;
    // The main list of this dialog is the item grid, so what the base does with m_mainListName
    // concerns items.
    m_mainListName = kind.itemList;
    m_importKind = kind.importKind;
    m_importUITable = kind.itemUITable;
    m_printType = kind.printType;
    // Height of the bottom bar. AddContractButtons centres its 30-high buttons in it, which leaves
    // (50 - 30) / 2 = 10 above and below them.
    m_buttonMargin[3] = 50;
}

bool CRZContractDlg::IsSavedContract() const
{
    // Asked of the record at each call and not cached, so the answer follows the record's id
    // without a flag to keep in step.
    return IsSavedRecordId(m_record.GetValue("id").str());
}

BOOL CRZContractDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    // A stored contract is read again by its id, and its items follow from OnQueryFinished. A new
    // contract has nothing to read.
    if (IsSavedContract())
        ReloadRecord(CString());
    return TRUE;
}

void CRZContractDlg::ReloadItems()
{
    const CString id = m_record.GetValue("id");
    // The callbacks call this without checking the id themselves, so a contract that is not
    // stored, or a kind without an item path, ends here with no request.
    if (!IsSavedRecordId(id.str()) || m_itemQueryPath.IsEmpty())
        return;
    CAPPParamItem params;
    // The department is the session's current one, whereas OpenItemDialog gives a new item the
    // department_id of the contract record.
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("contract_id", id.str());
    SendQuery(m_itemQueryPath, m_mainListName, &params, 0, GetPageSize(), kFlagQuiet);
}

int CRZContractDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdOilPriceLink:
        OpenOilLink();
        return 1;
    case kCmdRefresh:
        ReloadItems();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZContractDlg::UpdateButtons()
{
    // The base sets the buttons first and the lines below correct it. Add is only ever switched
    // off here, so a refusal by the base stands; the oil-price, import and refresh buttons are set
    // outright.
    CRZBaseDlg::UpdateButtons();
    // An item, and an oil-price range, needs the contract it belongs to.
    if (!IsSavedContract())
        EnableItemById(kCmdAdd, FALSE);
    EnableItemById(kCmdOilPriceLink, IsSavedContract() ? TRUE : FALSE);
    EnableItemById(kCmdImportWorkbook, IsSavedContract() ? TRUE : FALSE);
    EnableItemById(kCmdRefresh, TRUE);
}

void CRZContractDlg::OnQueryFinished(int code, const char* tag)
{
    // The tag test ties the reload to the header's table. ReloadItems sends its query under
    // m_mainListName instead, so the reply to an item query does not set off another one.
    if (code == 0 && tag != nullptr && m_tableName == tag)
        ReloadItems();
}

void CRZContractDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (code == 0 && tag != nullptr && m_tableName == tag)
        ReloadItems();
    // Runs after a failed save as well, so the buttons match the record whatever the outcome.
    UpdateButtons();
}

void CRZContractDlg::ImportFromExcel(int /*code*/, int id)
{
    // UpdateButtons already closes the import button for an unsaved contract; this check covers a
    // call that comes by another way. The contract id passed to RunImport is what ties the rows to
    // this contract.
    if (!IsSavedContract()) {
        ShowWarning("请先保存合同，再导入明细!");
        return;
    }
    RunImport(id, false, m_record.GetValue("id"));
}

void CRZContractDlg::OnImported()
{
    ReloadItems();
}

void CRZContractDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || !IsEditing())
        return;
    // Other fields go to CMyOrderDlg's handler. The project field is handled below and then goes
    // to CMyDialog's, passing over the one in CMyOrderDlg.
    if (item->name != "project_name") {
        CMyOrderDlg::OnItemChanged(code, id);
        return;
    }
    // Both start empty and are written back in any case, so a project field with no row selected
    // clears the type and customer instead of keeping those of the project chosen before.
    CString projectType;
    CString customer;
    if (item->type == ControlKind::Combo && item->window != nullptr) {
        // GetCurSel gives -1 when nothing is selected, and that must not be used as an index. The
        // item data is read as the look-up row behind the entry, which is why PlaceContractHeader
        // gives the project combos their table containers.
        auto* box = static_cast<CMyComboBox*>(item->window);
        const int selected = box->GetCurSel();
        if (const auto* project =
                selected >= 0 ? static_cast<const CRZTable*>(box->GetItemData(selected)) : nullptr) {
            projectType = project->GetValue("project_type");
            customer = project->GetValue("customer_name");
        }
    }
    SetItemValue(m_tableName, "project_type", projectType);
    SetItemValue(m_tableName, "customer_name", customer);
    CMyDialog::OnItemChanged(code, id);
}

void CRZContractDlg::OpenOilLink()
{
    CRZTMSOilLinkMgDlg ranges(this);
    ranges.SetDialogSize(600, 500);
    // Ranges are keyed by contract id and side; the TMS supplier contracts number apart from the
    // customer contracts, so they keep the carrier side too, or one contract's ranges would show
    // on, and be saved over, a customer contract's of the same id.
    const bool carrier = m_tableName == "RZ_CARRIER_CONTRACT" || m_tableName == "TMS_CARRIER_CONTRACT";
    // Supplier contract 12 of TMS_CARRIER_CONTRACT thus opens the ranges of carrier 12, and
    // customer contract 12 those of customer 12. Both keys are set before RunModal so that the
    // dialog starts with them.
    ranges.m_record.SetValue("type", carrier ? "carrier" : "customer");
    ranges.m_record.SetValue("contract_id", m_record.GetValue("id"));
    RunModal(ranges);
}

void CRZContractDlg::OnAdd(int /*code*/, int /*id*/)
{
    OpenItemDialog(1);
}

void CRZContractDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenItemDialog(3);
}

void CRZContractDlg::OpenItemDialog(int mode)
{
    if (mode != 1 && mode != 2 && mode != 3)
        return;
    std::unique_ptr<CRZBaseDlg> made;
    int width = 900;
    int height = 640;
    // The two master-data kinds have item editors of their own. The other kinds share one editor,
    // which has to be told its item table; a table that matches no kind opens nothing.
    if (m_tableName == CustomerContractKind().table) {
        made = std::make_unique<CRZCustomerContractItemDlg>(this);
        height = 600;
    } else if (m_tableName == CarrierContractKind().table) {
        made = std::make_unique<CRZCarrierContractItemDlg>(this);
        width = 800;
        height = 600;
    } else if (const TmsContractKind* kind = FindTmsContractKind(m_tableName)) {
        made = std::make_unique<CRZTMSContractItemDlg>(this);
        made->SetTableName(kind->itemTable);
    } else {
        return;
    }
    CRZBaseDlg& editor = *made;
    if (mode == 1) {
        // An item saved before its contract would belong to none.
        if (!IsSavedContract())
            return;
        // Set before the editor runs and read again after it: a value of 0 by then means that the
        // new item was saved.
        editor.m_editNew = 1;
        editor.m_record.SetValue("contract_id", m_record.GetValue("id"));
        editor.m_record.SetValue("department_id", m_record.GetValue("department_id"));
    } else {
        // The row that is current in the grid counts here, not the rows with a checked box. The
        // editor is handed the id alone.
        const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
        if (row == nullptr)
            return;
        editor.SetRecordId(row->GetValue("id"));
    }
    editor.SetDialogSize(width, height);
    (void)editor.DoModal();
    // A new item saved (its editor left the new state) joins the item grid: the item event
    // re-reads the contract form, not its items, so they are asked for again.
    const bool added = mode == 1 && editor.m_editNew == 0;
    // The flag is read before this clean-up. The editor object itself is owned by `made` and lives
    // until the method returns.
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
    if (added)
        ReloadItems();
}

void CRZContractDlg::BuildContractForm(const TmsContractKind& kind, const ContractFormShape& shape)
{
    BuildContractHeaderAndItems(kind, shape);
    AddContractButtons(shape);
}

void CRZContractDlg::BuildContractHeaderAndItems(const TmsContractKind& kind, const ContractFormShape& shape)
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 720);
    const int margin = m_buttonMargin[0];
    // The room for one value: the inner width shared among the columns, less the caption. At width
    // 1200, margin 10, four columns and captions of 80 it is (1200 - 20 - 20) / 4 - 80 = 210.
    const int field = (width - 2 * margin - 20) / shape.columns - shape.captionWidth;
    const UITableDef* table = theTableContainer.FindUITable(kind.uiTable);

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    for (const char* name : {"id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::Cleared);
    // y is the top of the row after the last header row. The grid starts 30 below it (66 - 36),
    // and the 22-high controls at gridTop - 24 fit in between, so further header rows push all of
    // them down together.
    const int y = PlaceContractHeader(*form, table, shape, margin, field);

    // The item grid 66 below the second row, down to the bottom bar.
    const int gridTop = y - kContractHeaderRow + 66;
    CControlItem* list = FindItem(m_mainListName);
    // A grid that is already there is kept as it is, so building again does not add a second one
    // under the same name.
    if (list == nullptr) {
        list = NewListItem(m_mainListName, kind.itemTable, kind.itemUITable, shape.listCaption);
        list->fmt |= kFmtNumeric | kFmtListCheckBoxes | kFmtFramed | kFmtColumnList | kFmtListFilterRow;
        list->namealign = kAlignLeft;
        // An empty rectangle, so that the grid's caption takes no room.
        list->name_rc.SetRect(margin, gridTop, margin, gridTop);
        list->value_rc.SetRect(margin, gridTop, width - margin,
                               height - m_buttonMargin[3] - m_captionHeight - 4);
        AddItem(list);
        CreateItem(list);
        AddLayoutButtons(list, true);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
    }
    AddExcelButtons(list, 3, gridTop, 0, kCmdExportWithChoice, kCmdExportWithChoice, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    CControlItem* selectedOnly =
        AddCheckBox("show_select_only", shape.selectedOnlyCaption, margin, gridTop - 24, 90, 22);
    // Without the check box the buttons move 90 to the left. With it and a margin of 10, x is 100,
    // the oil-price button stands at 200 and the refresh button at 305.
    const int x = margin + (selectedOnly != nullptr ? 90 : 0);
    const struct {
        const char* caption;
        int id;
        int offset;
        bool shown;
    } gridButtons[] = {{"油价联动", kCmdOilPriceLink, 100, true},
                       {"刷新", kCmdRefresh, 205, shape.refreshButton}};
    for (const auto& gridButton : gridButtons) {
        if (!gridButton.shown)
            continue;
        CControlItem* button = AddButtonItem("small_button", gridButton.caption, gridButton.id,
                                             x + gridButton.offset, gridTop - 24, 70, 22);
        // When the dialog's window already exists the button's own window is made at once; before
        // that there is no parent to create it in.
        if (button != nullptr && button->window == nullptr && GetSafeHwnd())
            CreateItem(button);
    }
    StyleFormItems(form);
}

int CRZContractDlg::PlaceContractHeader(CControlItem& form, const UITableDef* table,
                                        const ContractFormShape& shape, int left, int valueWidth)
{
    const FormGrid grid{.left = left,
                        .top = m_buttonMargin[1],
                        .captionWidth = shape.captionWidth,
                        .valueWidth = valueWidth,
                        .rowHeight = kContractHeaderRow,
                        .fieldHeight = kContractHeaderRow - 6};
    PlaceFormCells(*this, form, table, grid, shape.fields);
    ColourFormFields(form, shape.fields);
    // Cells count rows from 0, so a shape whose lowest field is in row 1 has 2 rows, and RowTop(2)
    // is the y under them. Taking the maximum lets the fields stand in any order.
    int rows = 0;
    for (const FormField& field : shape.fields) {
        rows = std::max(rows, field.at.row + 1);
        // The project cascade reads the rows its combos were filled with.
        const std::string name = field.name;
        if (std::string(field.kind) == "combo" && (name == "project_name" || name == "project_type"))
            if (const CControlItem* combo = form.FindItemSz(field.name))
                (void)GetOrAddTableContainer(*combo);
    }
    return grid.RowTop(rows);
}

void CRZContractDlg::AddContractButtons(const ContractFormShape& shape)
{
    const int width = RequestedWidthOr(*this, 1200);
    const int m = m_buttonMargin[0];
    // Centred in the bottom bar.
    const int top = m_designRect.Height() - m_captionHeight - m_buttonMargin[2] - m_buttonMargin[3] +
                    (m_buttonMargin[3] - 30) / 2;
    const std::string prefix = shape.rightPrefix;
    const bool canNew = HasPermission((prefix + "_new").c_str());
    const bool canUpdate = HasPermission((prefix + "_update").c_str());
    // The right to create is enough for add, delete and save, while modify needs the update right.
    // A user with just the "_new" right therefore sees no modify button.
    const struct {
        const char* name;
        const char* caption;
        int id;
        bool shown;
    } left[] = {
        {"add_button", "添加", kCmdAdd, canNew || canUpdate},
        {"delete_button", "删除", kCmdDelete, shape.deleteButton && (canNew || canUpdate)},
        {"alter_button", "修改", kCmdModify, canUpdate},
        {"save_button", "保存", kCmdSave, canNew || canUpdate},
        {"invalid_button", "作废", kCmdInvalidateForm,
         shape.invalidButton && HasPermission((prefix + "_invalid").c_str())},
    };
    int buttonX = m + 18;
    for (const auto& button : left) {
        // Skipped before buttonX moves on, so a hidden button leaves no gap. With a margin of 10
        // the shown ones start at 28, 118 and 208, each 72 wide.
        if (!button.shown)
            continue;
        if (CControlItem* item = AddButtonItem("big_button", button.caption, button.id, buttonX, top, 72, 30))
            item->name = button.name;
        buttonX += 90;
    }
    // Placed from the right edge, apart from how many buttons stand on the left. At width 1200 and
    // margin 10, print starts at 1010 and exit at 1100.
    if (CControlItem* print =
            AddButtonItem("big_button", "打印", kCmdPrintList, width - m - 180, top, 72, 30))
        print->name = "print_button";
    if (CControlItem* exit = AddButtonItem("big_button", "退出", kCmdExit, width - m - 90, top, 72, 30))
        exit->name = "exit_button";
}
