/*
 * Lays out and paints the company cards from one set of template items that all rows share.
 * LayoutTemplate creates the items on its first run and computes their boxes from the row height
 * and the template width. For each row DrawRow lets CTableView draw first, then paints the text
 * and line items with the values the template holds at that point. Fonts come from a cache that
 * lives as long as the window.
 */
#include "Tavo/tms/bluepages/BlueBookListWnd.h"

#include "Tavo/controls/Palette.h"
#include "platform/base/CodePage.h"

#include <algorithm>

namespace
{

constexpr const char* kCardFace = "微软雅黑";

struct ContactLine {
    const char* name;
    const char* caption;
    UINT namealign;
    UINT fmt;
};

// Listed from top to bottom as on the card. LayoutTemplate divides the height by 5, so another
// entry needs another divisor there.
constexpr ContactLine kContactLines[] = {
    {"phone", "电话:", 0x24000000, 0x200},        {"mobile", "手机:", 0x24000000, 0x200},
    {"fax", "传真:", 0x24000000, 0x200},          {"contact", "联系人:", 0x14000000, 0x20000200},
    {"address", "地址:", 0x24000000, 0x20000200},
};

void PlaceCardText(CControlItem& item, const RECT& box, int size, int weight, UINT align, COLORREF color)
{
    item.name_rc = box;
    item.value_rc = box;
    item.name_font_name = kCardFace;
    item.name_font_size = size;
    item.name_font_weight = weight;
    item.namealign = align;
    item.text_color = color;
}

} // namespace

// Finds the item or creates it, so a repeated layout moves the existing items instead of adding
// new ones. If the template refuses a new item it is deleted here, and callers skip the null.
CControlItem* CBlueBookListWnd::CardItem(const char* name, const char* kind)
{
    CControlItem* item = m_template.FindItemSz(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        item->type = kind;
        item->db_type = "string";
        if (!m_template.AddChild(item)) {
            delete item;
            return nullptr;
        }
    }
    return item;
}

void CBlueBookListWnd::LayoutTemplate()
{
    const int height = m_rowHeight;
    const int h = height - 2;
    m_templateHeight = h;
    const int width = m_templateWidth;
    if (CControlItem* company = CardItem("company_name", "text"))
        PlaceCardText(*company, RECT{30, 4, width - 20, 44}, 18, 500, 0x10000000, kPaletteBlackCardText);
    if (CControlItem* origin = CardItem("origin", "text"))
        PlaceCardText(*origin, RECT{50, 44, 230, h - 4}, 20, 600, 0x24000000, kPaletteMediumBlueCardText);
    if (CControlItem* to = CardItem("to", "line")) {
        // Centres the 2 pixel line on the station texts: a row height of 150 gives h = 148 and a
        // line from 93 to 95, the middle of their box from 44 to 144.
        const int m = (h - 50) / 2 + 44;
        to->name_rc = RECT{230, m, 290, m + 2};
        to->value_rc = to->name_rc;
        to->line_color = kPaletteRedLine;
    }
    if (CControlItem* dest = CardItem("dest", "text"))
        PlaceCardText(*dest, RECT{290, 44, 590, h - 4}, 20, 600, 0x14000000, kPaletteMediumBlueCardText);

    const int x0 = kContactLeft;
    // A row height of 150 gives lines of 26 pixels, from 10 down to 140. The index i advances only
    // for items that exist, so a missing one leaves no gap.
    const int d = (height - 20) / 5;
    const int valueWidth = std::max(kContactMinWidth, width - x0 - 130);
    int i = 0;
    for (const ContactLine& line : kContactLines) {
        CControlItem* item = CardItem(line.name, "edit");
        if (item == nullptr)
            continue;
        item->displayname = line.caption;
        item->fmt = line.fmt;
        item->namealign = line.namealign;
        item->name_font_name = kCardFace;
        item->name_font_size = 12;
        item->name_font_weight = 500;
        item->value_font_size = 12;
        item->value_font_weight = 500;
        item->name_rc = RECT{x0, 10 + i * d, x0 + 60, 10 + (i + 1) * d};
        item->value_rc = RECT{x0 + 60, 10 + i * d, x0 + 60 + valueWidth, 10 + (i + 1) * d};
        ++i;
    }
}

void CBlueBookListWnd::DrawRow(CDC* dc, const RECT& rowRect, COLORREF background, int index)
{
    CTableView::DrawRow(dc, rowRect, background, index);
    if (index < 0 || index >= GetItemCount())
        return;
    dc->SetBkMode(TRANSPARENT);
    for (CControlItem* item : m_template.GetChildren()) {
        if (item->type == ControlKind::Line) {
            dc->FillSolidRect(&item->value_rc, static_cast<COLORREF>(item->line_color));
            continue;
        }
        if (item->type != ControlKind::Text)
            continue;
        // A copy, because the template's box serves every row and the padding would otherwise add
        // up with each one drawn.
        RECT box = item->value_rc;
        UINT format = DT_SINGLELINE | DT_VCENTER;
        if ((item->namealign & kAlignRight) != 0) {
            format |= DT_RIGHT;
            box.right -= 4;
        } else {
            format |= DT_LEFT;
            box.left += 4;
        }
        CFont* previous = dc->SelectObject(CardFont(item->name_font_size, item->name_font_weight));
        dc->SetTextColor(static_cast<COLORREF>(item->text_color));
        const CString shown(platform::Utf8ToGbkString(item->value.str()).c_str());
        dc->DrawText(shown, &box, format);
        dc->SelectObject(previous);
    }
}

CFont* CBlueBookListWnd::CardFont(int size, int weight)
{
    std::unique_ptr<CFont>& font = m_cardFonts[{size, weight}];
    if (!font) {
        font = std::make_unique<CFont>();
        // Turns points into pixels at 96 dpi: 18 becomes -24, and the minus sign asks for
        // character height, not cell height.
        font->CreateFont(-MulDiv(size, 96, 72), 0, 0, 0, weight, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0,
                         kCardFace);
    }
    return font.get();
}
