/*
 * Lifts the lists nested in a record out of its row as copies and later fills them into the form's
 * list controls.
 */
#include "Tavo/fleet/FleetNestedLists.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

// The result keeps the name pointers themselves, so the names must outlive it, as string literals
// do.
NestedListRows TakeNestedLists(CAPPParamItem& row, std::initializer_list<const char*> names)
{
    NestedListRows lists;
    for (const char* name : names) {
        if (const CAPPParamItem* rows = row.FindChild(name)) {
            auto copy = std::make_unique<CAPPParamItem>();
            // Copied first, because RemoveChildren then takes the original out of the row.
            copy->CopyFrom(rows);
            lists.emplace_back(name, std::move(copy));
        }
        row.RemoveChildren(name);
    }
    return lists;
}

void FillNestedLists(CMyDialog& dialog, const char* formName, NestedListRows& lists)
{
    for (auto& [name, rows] : lists)
        if (CControlItem* list = dialog.FindItemIn(formName, name);
            list != nullptr && list->type == ControlKind::List)
            dialog.FillListFromReply(list, rows.get(), 0);
}
