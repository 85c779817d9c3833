/*
 * Writes what stays open on a line while an amount is being typed: the stored amount less the
 * typed one, so 1000 less 250 shows 750.
 */
#include "Tavo/finance/statements/StatementOpenAmount.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"

void ShowOpenAmount(const CMyDialog& dialog, CMyListCtrl& grid, int rowId, const CRZTable& line,
                    const CString& typed)
{
    const int decimals = CWriteOffChecks::FeeDecimals();
    const INT64 stored = ParseFixedPoint(line.GetValue("c_amount").str(), decimals);
    const INT64 edited = ParseFixedPoint(typed.str(), decimals);
    INT64 rest = 0;
    // When the difference overflows 64 bits, the cell keeps its earlier text.
    if (!__builtin_sub_overflow(stored, edited, &rest))
        grid.SetItemTextByName(rowId, "r_amount", dialog.FormatFixed(rest));
}
