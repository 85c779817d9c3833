#pragma once
// The measures the parts of one built-in T-order layout share: the form's size, the grid of
// caption/value cells its sections stand on and, where the layout has one, the fee block's.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

struct CRZTMSTOrderDlg::TOrderLayout {
    int width = 0;
    int formHeight = 0;
    bool project = false;
    FormGrid grid;
    FormGrid fees;
};
