#pragma once
// The grid of expense lines shared by the transport's claim form and the operating-expense
// sheet: its columns and in-place editors, a line's amount from its price and quantity, the
// total, fee types brought from the global chooser, a fee type's removal and a line as a save
// sends it. One routine each, so that both forms compute and send lines alike.

#include <string>
#include <string_view>

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRect;
class CString;

namespace expense_grid
{

inline constexpr int kQuantityDecimals = 4;

// What a removal of the selected row came to.
enum class Removal {
    None,      // no row, or the question answered No
    Local,     // a type added here and never stored left the grid
    Requested, // the stored fee item's delete was posted
};

// The expense form of the table: the record id, the department, the closed flag and the
// employee's name carried unseen (cleared on a reset).
[[nodiscard]] CControlItem* MakeForm(const char* table, const CString& id);
// A grid of the form at rect, its own caption above it (from rect.left); numbered, its columns
// from the dialog's hooks and aligned; nullptr when the form refuses it.
CControlItem* AddGrid(CMyDialog& dialog, CControlItem& form, const char* name, const char* uiTable,
                      const char* caption, const CRect& rect, bool numeric);
// A grid's caption: a text item of the form in the band above the grid, where its buttons also
// stand, from x.
void AddCaption(CControlItem& form, const char* listName, const char* caption, int x);
// Where the buttons of that band begin: clear of the caption that begins at x.
[[nodiscard]] int ButtonsAfterCaption(int x);
// fee_name, price, quantity, unit, amount, accounting_voucher and remark of the list's UI table.
void AddColumns(CMyDialog& dialog, CControlItem& list);
// Every column but fee_name edited in place with a text editor.
void SetEditors(CControlItem& list);
// The cell's text, empty when the grid has no such column.
[[nodiscard]] std::string CellText(CMyListCtrl& grid, int rowId, const char* column);
// After an edit of the named column: price or quantity recompute the line's amount (a product
// past 64 bits leaves it as it was and says so); other columns change nothing.
void RecalcLine(CMyDialog& dialog, CMyListCtrl& grid, int rowId, std::string_view column);
// The amount column's total at the fee precision; false (with the warning) past 64 bits.
[[nodiscard]] bool Total(CMyDialog& dialog, CMyListCtrl& grid, CString& total);
// Runs the fee-type chooser modally and puts the chosen types after the selected row (at the
// end without one), each a new record with only fee_type, fee_name, unit and price.
void AddChosenFeeTypes(CMyDialog& dialog, CControlItem& list, CMyListCtrl& grid);
// Removes the selected row: a type never stored goes without a word; a stored fee item is
// deleted for the whole department, so the question says so before the delete is posted.
Removal RemoveSelectedFeeType(CMyDialog& dialog, CControlItem& list, CMyListCtrl& grid,
                              const char* deletePath, const char* tag);
// The line of the row as a save sends it (fee_type, the record's id when asked and stored,
// amount, price, unit, quantity, fee_name, accounting_voucher, remark; texts in UTF-8); false,
// with nothing added, when the row has no fee type or a zero amount.
bool FillLine(CAPPParamItem& line, CMyListCtrl& grid, int rowId, bool withId);

} // namespace expense_grid
