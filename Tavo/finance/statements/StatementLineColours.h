#pragma once
// Colours of the statement lines: by the row's settlement and kind, then single fee cells by
// whether their fee is settled.

#include "platform/base/WinTypes.h"

class CMyListCtrl;
class CRZTable;

// The row's colours and its fee cells'; the info page (allColumns false) leaves the transfer
// and collection columns in the row's colours.
void FormatStatementLine(CMyListCtrl* grid, int rowId, const CRZTable* record, bool allColumns);
