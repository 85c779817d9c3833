#pragma once
// Where a scrolled-form page shows its form's view once the page is resized to a width.

#include "Tavo/framework/lists/ScrolledFormPage.h"

inline CRect ScrolledViewAt(CScrolledFormPage& page, int pageWidth, int pageHeight)
{
    page.SetWindowPos(nullptr, 0, 0, pageWidth, pageHeight, SWP_NOZORDER);
    page.RecalcLayout();
    CRect view;
    page.GetView().GetWindowRect(&view);
    page.ScreenToClient(&view);
    return view;
}
