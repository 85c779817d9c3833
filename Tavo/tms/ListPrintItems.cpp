#include "Tavo/tms/ListPrintItems.h"

#include "Tavo/schema/registry/ControlItem.h"

CControlItem* AddListPrintItem(CControlItem& parent, const char* name, const char* caption, const char* kind,
                               const char* valueKind, const CRect& captionRect, const CRect& valueRect)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = valueKind;
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    if (!parent.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

void SetListPrintFont(CControlItem& item, int size, int weight)
{
    item.name_font_name = "微软雅黑";
    item.value_font_name = "微软雅黑";
    item.name_font_size = size;
    item.value_font_size = size;
    item.name_font_weight = weight;
    item.value_font_weight = weight;
}
