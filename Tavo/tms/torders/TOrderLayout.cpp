/*
 * Works out the shared measures of a layout in one place, so that its sections stand on the same
 * columns, and records the form's rectangle in m_designRect on the way.
 */
#include "Tavo/tms/torders/TOrderLayout.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"

CRZTMSTOrderDlg::TOrderLayout CRZTMSTOrderDlg::StartCellLayout(int rowHeight, int feeMargin)
{
    TOrderLayout layout;
    layout.width = FormWidth();
    layout.formHeight = FormHeight();
    m_designRect = CRect(0, 0, layout.width, layout.formHeight);
    const int captionWidth = FitLabelWidth(80);
    // Four cells across: width 1100, margin 10 and caption 80 give a value of 1080 / 4 - 80 = 190.
    layout.grid = {.left = m_sideMargin,
                   .captionWidth = captionWidth,
                   .valueWidth = (layout.width - 2 * m_sideMargin) / 4 - captionWidth,
                   .rowHeight = rowHeight};
    const int feeCaption = captionWidth - 10;
    // Six narrower cells across, with their own margin: at 1100 and margin 10, 1080 / 6 - 70 =
    // 110.
    layout.fees = {.left = feeMargin,
                   .captionWidth = feeCaption,
                   .valueWidth = (layout.width - 2 * feeMargin) / 6 - feeCaption,
                   .rowHeight = rowHeight};
    layout.project = DialogEnvironment().IsProjectEnabled();
    return layout;
}
