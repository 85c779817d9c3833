#pragma once
// A default layout built on a passing dialog, handed to the form designer: the tree leaves the
// dialog's item list, so that the dialog's destruction does not delete it, and nothing in it
// points back at the dialog any more, neither an owner nor a window made on it (a grid made for
// a screen form holds the dialog as its parent).

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

[[nodiscard]] inline CControlItem* HandOverDesignForm(CMyDialog& dialog, CControlItem* root)
{
    if (root == nullptr)
        return nullptr;
    dialog.RemoveItem(root);
    item_windows::DestroyControls(*root);
    root->SetOwner(nullptr);
    return root;
}
