// Edits of an item tree that dialogs and template code make beside the value operations:
// inserting before a sibling, handing the tree to an owner, fonts, and moving a template's
// design rectangles.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"

#include <algorithm>

namespace
{

// Both edges of the span at or below y: the span moves down by distance.
void ShiftSpanBelow(LONG& top, LONG& bottom, int y, int distance)
{
    if (top >= y && bottom >= y) {
        top += distance;
        bottom += distance;
    }
}

} // namespace

void CControlItem::InsertChildBefore(CControlItem* child, CControlItem* sibling)
{
    if (child == nullptr)
        return;
    const auto place = std::find(m_children.begin(), m_children.end(), sibling);
    if (sibling == nullptr || place == m_children.end()) {
        AddChild(child);
        return;
    }
    m_children.insert(place, child);
    if (child->db_type == ValueKind::Int || child->db_type == ValueKind::Float ||
        child->db_type == ValueKind::Money)
        child->fmt |= kFmtNumeric;
    child->parent = this;
    InheritFonts(child);
    if (owner != nullptr) {
        child->id = ControlItemContext().TakeNextControlId(*owner);
        child->owner = owner;
    }
}

void CControlItem::SetOwner(CMyDialog* dialog)
{
    owner = dialog;
    for (CControlItem* child : m_children)
        child->SetOwner(dialog);
}

void CControlItem::SetFontSpec(const CString& face, int size, int weight, BOOL caption, BOOL recursive)
{
    if (caption) {
        name_font_name = face;
        name_font_size = size;
        name_font_weight = weight;
    } else {
        value_font_name = face;
        value_font_size = size;
        value_font_weight = weight;
    }
    if (!recursive)
        return;
    for (CControlItem* child : m_children)
        child->SetFontSpec(face, size, weight, caption, recursive);
}

void CControlItem::ShiftRectsBelow(int y, int distance)
{
    for (CControlItem* child : m_children) {
        if (child->name_rc.Width() > 0 || child->name_rc.Height() > 0 || child->value_rc.Height() > 0) {
            ShiftSpanBelow(child->name_rc.top, child->name_rc.bottom, y, distance);
            ShiftSpanBelow(child->value_rc.top, child->value_rc.bottom, y, distance);
        }
        const CString& kind = child->type;
        if ((kind == "table" || kind == "group" || kind == "note") && !child->m_children.empty())
            child->ShiftRectsBelow(y, distance);
    }
}

int CControlItem::MaxBottom(const CControlItem* item, int start)
{
    int bottom = start;
    if (item == nullptr)
        return bottom;
    for (const CControlItem* child : item->m_children) {
        bottom = std::max(
            {bottom, static_cast<int>(child->name_rc.bottom), static_cast<int>(child->value_rc.bottom)});
        bottom = MaxBottom(child, bottom);
    }
    return bottom;
}
