#pragma once
// The order's income and expense editors lay their forms out alike: the order's header two
// caption/value cells a row, the fees four a row, each cell a column of a UI table.

#include <span>

class CControlItem;
class CString;
class CMyDialog;
struct UITableDef;

struct OrderFeeCells {
    static constexpr int kLeft = 10;
    static constexpr int kRowHeight = 35;
    int captionWidth = 0;
    int valueWidth = 0; // a header cell's
    int feeWidth = 0;
};

// The measures for the dialog's requested width (800 without one) and its caption font.
[[nodiscard]] OrderFeeCells MeasureOrderFeeCells(CMyDialog& dialog);
// The cell of the table's column of that name added to form; null when the form refuses it.
CControlItem* PlaceOrderFeeCell(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                                const char* name, const char* kind, int x, int y, int width,
                                const OrderFeeCells& cells);
// The fee rows from y down, four cells a row with their captions at the right; the total is
// read-only.
void PlaceOrderFeeRows(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                       std::span<const char* const[4]> rows, int y, const char* total,
                       const OrderFeeCells& cells);
// Whether the field of that name is one of the parts the total item adds up; false without a total.
[[nodiscard]] bool IsPartOfTotal(const CControlItem* total, const CString& name);
// The look of an order's money form: captions in 微软雅黑 9 over values in bold 微软雅黑 of the
// size, both centred in their cells.
void UseOrderMoneyFormLook(CControlItem& form, int valueFontSize);
