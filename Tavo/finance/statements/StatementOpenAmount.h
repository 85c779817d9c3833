#pragma once
// A statement line's open amount follows the amount written off in its row as it is typed.

class CMyDialog;
class CMyListCtrl;
class CRZTable;
class CString;

// The row's 未核 (r_amount) shown as the line's stored c_amount less the text typed for it,
// measured against the stored amount so that every later edit starts from it again; left as it
// is when the difference does not fit.
void ShowOpenAmount(const CMyDialog& dialog, CMyListCtrl& grid, int rowId, const CRZTable& line,
                    const CString& typed);
