// The expense-line grid's routines, shared by the claim form and the operating-expense sheet.

#include "Tavo/tms/transports/ExpenseGridLines.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace expense_grid
{

// The width of a grid's caption in the band above it.
constexpr int kCaptionWidth = 100;

// The label is named after its list with "_caption" appended, so the two names stay apart within
// the form. The caption arrives in the program's GBK code page. Once AddChild accepts the label
// the form holds it; when the form refuses it, it is deleted here and the grid simply has no
// caption.
void AddCaption(CControlItem& form, const char* listName, const char* caption, int x)
{
    auto* label = new CControlItem;
    label->name = CString(listName) + "_caption";
    label->type = "text";
    // Form texts hold UTF-8, as the values the service sends.
    label->value = platform::GbkToUtf8String(caption).c_str();
    label->displayname = label->value;
    // With x = 20 the label runs from 20 to 120 across and from 104 to 126 down: 22 high, like the
    // buttons the sheet places at 104, and clear of a grid whose top is at 130.
    label->name_rc.SetRect(x, 104, x + kCaptionWidth, 126);
    label->value_rc = label->name_rc;
    if (!form.AddChild(label))
        delete label;
}

int ButtonsAfterCaption(int x)
{
    // For a caption at 20 this gives 140, which is 20 past the caption's right edge at 120.
    return x + kCaptionWidth + 20;
}

void AddColumns(CMyDialog& dialog, CControlItem& list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list.ui_table.str());
    for (const char* column :
         {"fee_name", "price", "quantity", "unit", "amount", "accounting_voucher", "remark"}) {
        // A column the layout does not carry is left out, and an unknown layout adds none. A grid
        // may therefore lack any of these columns, which is why CellText, RecalcLine and the
        // sheet's total look a column up before using it.
        if (layout != nullptr && layout->FindColumn(column) != nullptr)
            (void)dialog.AddTableItem(&list, layout, column);
    }
}

void SetEditors(CControlItem& list)
{
    // Walks the columns already added as the list's children, so it must run after AddColumns; a
    // column added later would get no editor. The type is assigned either way, which also clears
    // one set earlier on fee_name or the sequence column.
    for (CControlItem* column : list.GetChildren()) {
        const std::string_view name = column->name.str();
        const bool editable = name == "price" || name == "quantity" || name == "unit" || name == "amount" ||
                              name == "accounting_voucher" || name == "remark";
        column->type = editable ? "edit" : "";
    }
}

std::string CellText(CMyListCtrl& grid, int rowId, const char* column)
{
    // The text is copied out of the grid and stays in the grid's code page; FillLine converts what
    // it sends.
    return grid.FindColumnByName(column) != nullptr ? std::string(grid.GetItemTextByName(rowId, column).str())
                                                    : std::string();
}

void RecalcLine(CMyDialog& dialog, CMyListCtrl& grid, int rowId, std::string_view column)
{
    if ((column != "price" && column != "quantity") || grid.FindColumnByName("amount") == nullptr)
        return;
    // Amounts are computed on scaled integers. The product carries the price's decimals plus the
    // quantity's four, and the surplus over the fee decimals is scaled away. With 3 price and 2
    // fee decimals, 12.5 x 3 is 12500 x 30000 = 375000000; scaling down by 3 - 2 + 4 = 5 digits
    // leaves 3750, shown as 37.50. A price or quantity that fails to parse ends in the same
    // warning as an overflow.
    const int priceDecimals = DialogEnvironment().GetPriceDecimals();
    INT64 price = 0;
    INT64 quantity = 0;
    INT64 amount = 0;
    // A product beyond 64 bits leaves the amount as it was.
    if (ParseFixedPointChecked(CellText(grid, rowId, "price").c_str(), priceDecimals, price) &&
        ParseFixedPointChecked(CellText(grid, rowId, "quantity").c_str(), kQuantityDecimals, quantity) &&
        FixedCheckedMulScaleDown(price, quantity, priceDecimals - dialog.GetFeeDecimals() + kQuantityDecimals,
                                 amount))
        (void)grid.SetItemTextByName(rowId, "amount", dialog.FormatFixed(amount));
    else
        dialog.ShowWarning(kAmountOverflowMessage);
}

bool Total(CMyDialog& dialog, CMyListCtrl& grid, CString& total)
{
    // The grid hands its total over as text; parsing it checks the range, and formatting it again
    // gives the dialog's own form. On failure the caller's total is left untouched, so it must not
    // be used.
    INT64 sum = 0;
    if (!ParseFixedPointChecked(grid.GetColumnTotal("amount").c_str(), dialog.GetFeeDecimals(), sum)) {
        dialog.ShowWarning(kAmountOverflowMessage);
        return false;
    }
    total = dialog.FormatFixed(sum);
    return true;
}

void AddChosenFeeTypes(CMyDialog& dialog, CControlItem& list, CMyListCtrl& grid)
{
    // The chooser writes its result into this tree through args.resultTree, so the tree has to
    // outlive the dialog. It is read only after IDOK.
    CAPPParamItem chosen;
    DialogOpenArgs args = FittedOpenArgs(dialog, 580, 640);
    args.resultTree = &chosen;
    std::unique_ptr<CMyDialog> chooser = CreateDialogByName("CFleetAddFeeItemDlg", args);
    if (chooser == nullptr)
        return;
    // Steps to the next of five caption styles, wrapping round: 2 gives 3 and 4 gives 0.
    chooser->m_captionStyle = (dialog.m_captionStyle + 1) % 5;
    const INT_PTR result = chooser->DoModal();
    if (chooser->GetSafeHwnd() != nullptr)
        chooser->DestroyWindow();
    // The chooser is gone before the grid is touched; the rows are built from the chosen tree
    // alone.
    chooser.reset();
    if (result != IDOK)
        return;
    int position = grid.GetItemCount();
    // The selection is a row id, with 0 for none, while inserting needs a position, hence the
    // search. Without a match the position stays at the row count.
    if (const int selected = grid.GetSelectedItem(); selected != 0) {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            if (grid.GetRowId(pos) == selected) {
                position = pos;
                break;
            }
        }
    }
    CRZTableContainer* container = dialog.GetOrAddTableContainer(list);
    for (const auto& fee : chosen.children) {
        if (fee->GetChildValue("fee_type").empty())
            continue;
        // The new record belongs to this loop until its row exists. If no row is made it is
        // deleted here; otherwise it goes into the list's container. It gets no id, and that is
        // how RemoveSelectedFeeType and FillLine later tell it from a stored item.
        auto* record = new CRZTable;
        for (const char* field : {"fee_type", "fee_name", "unit", "price"})
            record->SetValue(field, fee->GetChildValue(field).c_str());
        const int rowId = item_windows::InsertListRow(list, record, position);
        if (rowId == 0) {
            delete record;
            continue;
        }
        dialog.FormatRow(&grid, rowId, record);
        // Ties the row to its record; removal and FillLine get the record back from the row id
        // through GetItemData.
        grid.SetItemData(rowId, record);
        container->AddTable(record);
        // Moves on only after a row was really inserted, so the chosen types keep their order
        // without gaps.
        ++position;
    }
}

Removal RemoveSelectedFeeType(CMyDialog& dialog, CControlItem& list, CMyListCtrl& grid,
                              const char* deletePath, const char* tag)
{
    const int rowId = grid.GetSelectedItem();
    CRZTable* record = rowId != 0 ? grid.GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return Removal::None;
    // Copied before the question: replies run while it is open and may refill the grid.
    const CString id = record->GetValue("id");
    if (!IsPositiveIntString(id.str())) {
        dialog.RemoveRecordFromList(&list, record);
        return Removal::Local;
    }
    // Record texts are UTF-8 and the question is GBK, so the name is converted when it is put into
    // the question. It is read before the question opens, for the same reason as the id.
    const CString name = record->GetValue("fee_name");
    CString question;
    if (name.IsEmpty())
        question = "    您真的要删除该费用类型吗? 删除后本网点将不再有该费用类型, 且不能恢复!";
    else
        question.Format("    您真的要删除费用类型【%s】吗? 删除后本网点将不再有该费用类型, 且不能恢复!",
                        platform::Utf8ToGbkString(name.str()).c_str());
    // Any answer other than 1 counts as No.
    if (dialog.AskYesNo(question) != 1)
        return Removal::None;
    // The request holds an "items" array with one "item" that carries the id. The row itself is
    // not removed here, so on Requested the caller still has it in the grid.
    CAPPParamItem params;
    params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
    (void)dialog.PostDelete(deletePath, tag, &params);
    return Removal::Requested;
}

bool FillLine(CAPPParamItem& line, CMyListCtrl& grid, int rowId, bool withId)
{
    // Both refusals come before the first AddChild, which is what keeps a refused line empty.
    const CRZTable* record = grid.GetItemData(rowId);
    if (record == nullptr || record->GetValue("fee_type").IsEmpty())
        return false;
    const std::string amount = CellText(grid, rowId, "amount");
    // Only the comparison with zero matters here, not the scale: "0.00" parses to 0 and drops the
    // line, while "0.01" parses to 100 and keeps it.
    if (ParseFixedPoint(amount, kQuantityDecimals) == 0)
        return false;
    // The fee type and the id come from the record because the grid has no columns for them; the
    // other values come from the cells, so in-place edits are what gets sent.
    line.AddChild("fee_type", record->GetValue("fee_type").str());
    if (withId && IsPositiveIntString(record->GetValue("id").str()))
        line.AddChild("id", record->GetValue("id").str());
    line.AddChild("amount", amount);
    line.AddChild("price", CellText(grid, rowId, "price"));
    line.AddChild("unit", platform::GbkToUtf8String(CellText(grid, rowId, "unit")));
    line.AddChild("quantity", CellText(grid, rowId, "quantity"));
    line.AddChild("fee_name", platform::GbkToUtf8String(CellText(grid, rowId, "fee_name")));
    line.AddChild("accounting_voucher",
                  platform::GbkToUtf8String(CellText(grid, rowId, "accounting_voucher")));
    line.AddChild("remark", platform::GbkToUtf8String(CellText(grid, rowId, "remark")));
    return true;
}

CControlItem* MakeForm(const char* table, const CString& id)
{
    const CSession& session = SessionOrDefaults();
    // The caller receives a bare pointer and has to hand the form on; BuildLayout gives it to the
    // dialog with AddItem. The closed flag starts empty, which the sheet reads as open.
    auto* form = new CControlItem;
    form->name = table;
    form->table_name = table;
    form->type = "table";
    form->db_type = "table";
    (void)AddHiddenField(*form, "id", id, HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", session.departmentId, HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "is_closed", CString(), HiddenOnReset::Cleared, "bool");
    (void)AddHiddenField(*form, "op_name",
                         platform::GbkToUtf8String(session.employeeName.GetString()).c_str(),
                         HiddenOnReset::Cleared, "string");
    return form;
}

CControlItem* AddGrid(CMyDialog& dialog, CControlItem& form, const char* name, const char* uiTable,
                      const char* caption, const CRect& rect, bool numeric)
{
    // The list needs its name and UI table from the start, because the dialog's column hooks
    // choose by the name and look the layout up by the table.
    CControlItem* list = NewListItem(name, name, uiTable, caption);
    if (numeric)
        list->fmt |= kFmtNumeric;
    list->namealign = kAlignLeft;
    list->grid_color = dialog.m_itemFrameColor;
    // The caption is a text item of its own above the grid.
    list->name_rc.SetRect(0, 0, 0, 0);
    list->value_rc = rect;
    if (!form.AddChild(list)) {
        delete list;
        return nullptr;
    }
    // The order matters: the hooks add the columns, then set editors on the columns they find, and
    // alignment comes last so that it covers them all. The caption follows only for an accepted
    // list, so a refused one leaves no caption behind.
    dialog.AddSequenceColumn(list);
    dialog.BuildListColumns(list);
    dialog.SetupEditableColumns(list);
    dialog.AlignListColumns(list);
    AddCaption(form, name, caption, rect.left);
    return list;
}

} // namespace expense_grid
