#pragma once
// Form items made before they have a place: one of a name, caption, kind and value type, and its
// adding to a parent.

#include "Tavo/schema/registry/ControlItem.h"

inline CControlItem* NewCaptionedItem(const char* name, const char* caption, const char* kind,
                                      const char* dbType)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = dbType;
    return item;
}

// The item as the parent's child; null, with the item deleted, when the parent refuses it (a name
// it already holds).
inline CControlItem* AddedOrDropped(CControlItem& parent, CControlItem* item)
{
    if (!parent.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}
