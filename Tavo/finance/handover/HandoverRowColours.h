#pragma once
// The row colours both hand-over sheets give their grid: invalidated and closed rows grey,
// prepaid rows green, and the money columns each their own background on every row. The
// option "not_use_bkcolor" keeps only the grey of invalidated and closed rows.

#include "platform/base/WinTypes.h"

class CMyListCtrl;
class CRZTable;

// Colours one shown row; normalText is the dialog's text colour for a row the rules leave plain.
void FormatHandoverRow(CMyListCtrl& grid, int rowId, const CRZTable& record, COLORREF normalText);
