// Colours of the statement lines.

#include "Tavo/finance/RZFinanceStatementDlg.h"

#include "Tavo/finance/StatementLineColours.h"

void CRZFinanceStatementDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    FormatStatementLine(grid, rowId, record, true);
}
