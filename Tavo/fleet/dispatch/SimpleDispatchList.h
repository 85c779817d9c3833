#pragma once
// The opener of the dispatch order form the two simple dispatch pages share.

class CRZMainClientSubDlg;

// Mode 1 an empty form; any other the order of the current row, which must have a positive id
// (else nothing opens). Modal at 800 x 600 fitted.
void OpenSimpleDispatchOrder(CRZMainClientSubDlg& page, int mode);
