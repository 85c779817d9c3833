#pragma once
// The cells of printed lists: which grid column a template column shows, the text of a cell
// from the grid or from the row's record, and the totals a grid does not keep itself.

#include "platform/base/CString.h"

#include <initializer_list>
#include <vector>

class CControlItem;
class CMyListCtrl;
class CRZTable;
class ColumnInfo;

namespace print_list
{

// The columns a row prints, left to right: plain columns, the sub-columns of groups, and each
// selector as one column; with optionsAsColumns a selector's options stand in its place.
[[nodiscard]] std::vector<CControlItem*> LeafColumns(const CControlItem* list, bool optionsAsColumns);
// The grid column shown for a template column: the grid's own sequence column for one of the
// sequence names, else the column whose definition has the name ("seq" and "sequence" name
// each other); null when the grid does not show it.
[[nodiscard]] ColumnInfo* FindGridColumn(const CMyListCtrl* grid, const CString& name,
                                         std::initializer_list<const char*> sequenceNames);
// The number a record field shows in a printed cell: a "piece" with two decimals only when it
// has a fraction, other numbers cut to 30 characters without insignificant zeros.
[[nodiscard]] CString PieceText(const CString& text);
[[nodiscard]] CString TrimmedNumber(const CString& text, int limit);
// The text of a record's field in a column without a grid column: a constant's description, the
// field in GBK, or the column's display text; with unitFallbacks the units and the package name
// come from the form and the record when the field is empty.
[[nodiscard]] CString RecordCellText(CControlItem* column, const CRZTable* record,
                                     const CControlItem* dataRoot, bool unitFallbacks);
// The sum of a field over every shown row of the grid, with six decimals; empty when it does not
// fit in 64 bits.
[[nodiscard]] CString SumOfField(CMyListCtrl* grid, const CString& name);
// A totals cell of a column without a grid column: numeric columns that are neither per-item
// values nor prices sum the field; others print nothing.
[[nodiscard]] bool IsSummedColumn(const CControlItem* column);
// A fee column's non-empty text while a waybill prints without freight.
[[nodiscard]] CString MaskFee(const CControlItem* column, const CString& text);

} // namespace print_list
