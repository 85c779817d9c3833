#pragma once
// The fields every statement editor's form shows the same way, wherever it places them.

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <utility>

// The amount still open to write off, beside the other amounts: shown, never typed in, in a red
// that marks nothing as required.
inline CControlItem* NewOpenAmountField(const char* name, const char* caption, int x, int y, int captionWidth,
                                        int valueWidth, int height)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "edit";
    item->db_type = "float";
    item->fmt |= kFmtReadOnly;
    item->name_rc.SetRect(x, y, x + captionWidth, y + height);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    item->value_color = kPaletteMarkedCaption;
    item->name_font_size = 11;
    item->value_font_size = 12;
    return item;
}

// 全部 / 结清 / 未结: which lines the statement shows by their settlement, all at first; the
// choices stand in a row of 60 px each, 70 px right of left, under the caption 结算情况.
inline CControlItem* NewSettlementFilter(int left, int top)
{
    auto* radio = new CControlItem;
    radio->name = "settlement_info";
    radio->type = "radio";
    radio->value = "s_all";
    int offset = 70;
    for (const auto& [name, caption] :
         {std::pair{"s_all", "全部"}, std::pair{"s_closed", "结清"}, std::pair{"s_not", "未结"}}) {
        if (CControlItem* choice = radio->AddItem(name, caption, name, nullptr, "button", 0)) {
            choice->value_rc.SetRect(left + offset, top, left + offset + 60, top + 20);
            choice->name_rc = choice->value_rc;
        }
        offset += 60;
    }
    return radio;
}
