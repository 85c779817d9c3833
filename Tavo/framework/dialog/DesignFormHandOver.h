#pragma once
// A default layout built on a passing dialog, handed to the form designer: the tree leaves the
// dialog's item list, so that the dialog's destruction does not delete it, and nothing in it
// points back at the dialog any more.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

[[nodiscard]] inline CControlItem* HandOverDesignForm(CMyDialog& dialog, CControlItem* root)
{
    if (root == nullptr)
        return nullptr;
    dialog.RemoveItem(root);
    root->SetOwner(nullptr);
    return root;
}
