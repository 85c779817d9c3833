#include "Tavo/pss/common/PssNoteParts.h"

#include "Tavo/schema/registry/ControlItem.h"

CControlItem* PssNoteChild(CControlItem& parent, const char* name, const char* caption, const char* type,
                           const char* dbType)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = type;
    item->db_type = dbType;
    if (!parent.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

void PssNoteFonts(CControlItem& item, int nameSize, int nameWeight, int valueSize, int valueWeight)
{
    item.name_font_name = "微软雅黑";
    item.name_font_size = nameSize;
    item.name_font_weight = nameWeight;
    item.value_font_name = "微软雅黑";
    item.value_font_size = valueSize;
    item.value_font_weight = valueWeight;
}

void PssNoteLine(CControlItem& bar, int left, int right, int y)
{
    if (CControlItem* line = PssNoteChild(bar, "static_text", "", "text", "")) {
        line->name_rc.SetRect(left, y, right, y);
        line->fmt |= kFmtFramed;
    }
}
