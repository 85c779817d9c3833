#pragma once
// How the rates lists paint a rate row: its fee by the fee's word, a disabled rate greyed, and
// unless the session switches row colours off, the level, charging method, fee kind, state,
// price type and fee cells in their colours.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CMyListCtrl;
class CRZTable;

// The word of a rate's fee (stored as the order's fee field name, such as "in_fee"): the
// service's own name for that fee item, else the caption of the fee's column; else as stored.
[[nodiscard]] CString WmsRateFeeWord(const CString& feeName);

void PaintWmsRateRow(CMyListCtrl* grid, int rowId, const CRZTable* record, COLORREF normalText,
                     const CString& stateField);
