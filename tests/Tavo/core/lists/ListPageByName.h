#pragma once
// A list page made by its registered class name, as the tab area makes it: a page whose class
// lives in its .cpp alone is reached only so. Null when the name makes no list page.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <memory>

inline std::unique_ptr<CRZMainClientSubDlg> MakeListPageByName(const char* className, CWnd* owner)
{
    DialogOpenArgs args;
    args.owner = owner;
    std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
    auto* page = dynamic_cast<CRZMainClientSubDlg*>(made.get());
    if (page == nullptr)
        return nullptr;
    (void)made.release();
    return std::unique_ptr<CRZMainClientSubDlg>(page);
}
