// Colours of the statement lines.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"

#include "Tavo/finance/statements/StatementLineColours.h"

// Passes true where the statement's sub-dialog passes false; the line colouring itself is shared.
void CRZFinanceStatementDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    FormatStatementLine(grid, rowId, record, true);
}
