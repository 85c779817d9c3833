#pragma once
// A list inside an editor's form (the order's goods, the plan's materials). A list inside the form
// takes no columns of its own accord: the editor gives them as it joins the form.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

// The list joined to the form with its columns: the sequence, the layout's, the editing kinds
// setUpColumns gives, aligned; and its table container. Null, the list deleted, when the form
// refuses it.
template <class SetUpColumns>
CControlItem* JoinFormList(CMyDialog& dialog, CControlItem& form, CControlItem* list,
                           SetUpColumns setUpColumns)
{
    if (!form.AddChild(list)) {
        delete list;
        return nullptr;
    }
    dialog.AddSequenceColumn(list);
    dialog.BuildListColumns(list);
    setUpColumns(list);
    dialog.AlignListColumns(list);
    (void)dialog.GetOrAddTableContainer(*list);
    return list;
}
