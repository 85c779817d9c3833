#pragma once
// How the rates lists paint a rate row: a disabled rate greyed, and unless the session switches
// row colours off, the level, charging method, fee kind, state, price type and fee cells in
// their colours.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CMyListCtrl;
class CRZTable;

void PaintWmsRateRow(CMyListCtrl* grid, int rowId, const CRZTable* record, COLORREF normalText,
                     const CString& stateField);
