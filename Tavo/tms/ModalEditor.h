#pragma once
// An editor made on the stack and shown modal: its window must be gone before the editor is.

#include "Tavo/framework/dialog/MyDialog.h"

// Shows the dialog modal; afterwards its window, if it still stands, is destroyed.
inline void RunModal(CMyDialog& dialog)
{
    (void)dialog.DoModal();
    if (dialog.GetSafeHwnd())
        dialog.DestroyWindow();
}
