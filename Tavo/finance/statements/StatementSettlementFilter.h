#pragma once
// The settlement filter over a statement's lines (结算情况): all of them, the closed ones or the
// open ones, shown again from the lines the statement holds.

class CControlItem;
class CMyDialog;
class CMyListCtrl;
class CRZTableContainer;
class CString;

// Refills the grid with the lines the mode keeps ("s_all", "s_closed", any other the open ones),
// each row formatted by the dialog.
void ShowSettlementLines(CMyDialog& dialog, CControlItem& list, CMyListCtrl& grid, CRZTableContainer& lines,
                         const CString& mode);
