#include "Tavo/schema/registry/ControlItem.h"

#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "platform/base/CodePage.h"

#include <algorithm>
#include <atomic>

namespace
{

template <typename T> void TakeIfUnset(T& mine, const T& parents)
{
    if (mine == T{})
        mine = parents;
}

// A colour counts as unset only when none was given: a given black is kept.
void TakeIfUnset(ItemColor& mine, const ItemColor& parents)
{
    if (!mine.IsSet())
        mine = parents;
}

} // namespace

CControlItem::CControlItem() = default;

unsigned long long CControlItem::NextIndexStamp()
{
    static std::atomic<unsigned long long> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

CControlItem::~CControlItem()
{
    ControlItemContext().ReleaseControls(*this);
    delete[] picture_data;
    for (CControlItem* child : m_children)
        delete child;
    m_children.clear();
    m_nameIndex.clear();
}

bool CControlItem::AdmitChild(CControlItem* child)
{
    if ((fmt2 & kFmt2NameIndex) != 0) {
        if (m_nameIndex.count(child->name.str()) != 0)
            return false;
        m_nameIndex.emplace(child->name.str(), child);
        m_indexStamp = NextIndexStamp();
    }
    if (IsNumberKind(child->db_type.Get())) {
        child->fmt |= kFmtNumeric;
        child->length = 12;
    }
    child->parent = this;
    InheritFonts(child);
    if (child->id == 0 && owner != nullptr)
        child->id = ControlItemContext().TakeNextControlId(*owner);
    return true;
}

void CControlItem::InheritFonts(CControlItem* child) const
{
    TakeIfUnset(child->name_font_name, name_font_name);
    TakeIfUnset(child->name_font_size, name_font_size);
    TakeIfUnset(child->name_font_weight, name_font_weight);
    TakeIfUnset(child->value_font_name, value_font_name);
    TakeIfUnset(child->value_font_size, value_font_size);
    TakeIfUnset(child->value_font_weight, value_font_weight);
}

void CControlItem::InheritColors(CControlItem* child) const
{
    TakeIfUnset(child->text_color, text_color);
    TakeIfUnset(child->bk_color, bk_color);
    TakeIfUnset(child->name_bk_color, name_bk_color);
    TakeIfUnset(child->value_color, value_color);
    TakeIfUnset(child->alt_bk_color, alt_bk_color);
    TakeIfUnset(child->line_color, line_color);
    // A multi-line child paints its focus and pressed states from this item's plain colours.
    const bool multiLine = (child->valuealign & kAlignMultiLine) != 0;
    TakeIfUnset(child->focus_bk_color, multiLine ? bk_color : focus_bk_color);
    TakeIfUnset(child->pressed_bk_color, multiLine ? bk_color : pressed_bk_color);
    TakeIfUnset(child->focus_text_color, multiLine ? text_color : focus_text_color);
    TakeIfUnset(child->pressed_text_color, multiLine ? text_color : pressed_text_color);
    TakeIfUnset(child->focus_alt_bk_color, focus_alt_bk_color);
    TakeIfUnset(child->alt_text_color, alt_text_color);
}

int CControlItem::AddChild(CControlItem* child)
{
    if (child->type == ControlKind::Text && !child->displayname.IsEmpty() && child->value.IsEmpty())
        child->value = platform::GbkToUtf8String(child->displayname.str());
    if (!AdmitChild(child))
        return 0;
    m_children.push_back(child);
    InheritColors(child);
    child->owner = owner;
    return 1;
}

int CControlItem::PrependChild(CControlItem* child)
{
    if (!AdmitChild(child))
        return 0;
    m_children.insert(m_children.begin(), child);
    child->owner = owner;
    return 1;
}

CControlItem* CControlItem::AddItem(const char* itemName, const char* caption, const char* itemValue,
                                    const char* dbType, const char* kind, int itemLength)
{
    auto* item = new CControlItem;
    item->name = itemName;
    item->displayname = caption != nullptr ? caption : "";
    item->value = itemValue != nullptr ? itemValue : "";
    item->db_type = dbType != nullptr ? dbType : "";
    item->type = kind != nullptr ? kind : "";
    item->length = itemLength;
    if (AddChild(item) == 0) {
        delete item;
        return nullptr;
    }
    return item;
}

CControlItem* CControlItem::AddHiddenId(const char* itemName, const CString& value)
{
    return AddItem(itemName, nullptr, value.GetString(), "id", "id", 0);
}

CControlItem* CControlItem::AddColumn(const char* itemName, const char* caption, const char* dbType,
                                      int width, int itemLength)
{
    auto* item = new CControlItem;
    item->name = itemName;
    item->displayname = caption;
    item->db_type = dbType;
    item->length = itemLength;
    item->name_rc = CRect(0, 0, width, 0);
    // A refused column would be left outside the tree; drop it instead of leaking it.
    if (AddChild(item) == 0) {
        delete item;
        return nullptr;
    }
    return item;
}

void CControlItem::TakeLookupOf(const CControlItem& column)
{
    table_name = column.table_name;
    table_code_item_name = column.table_code_item_name;
    table_descr_item_name = column.table_descr_item_name;
    table_type_item_name = column.table_type_item_name;
    table_type_item_value = column.table_type_item_value;
}

CControlItem* CControlItem::CopyFrom(const CControlItem* other)
{
    if (other == this)
        return this;
    name = other->name;
    displayname = other->displayname;
    value = other->value;
    table_name = other->table_name;
    alias = other->alias;
    table_code_item_name = other->table_code_item_name;
    table_descr_item_name = other->table_descr_item_name;
    table_type_item_value = other->table_type_item_value;
    table_type_item_name = other->table_type_item_name;
    db_type = other->db_type;
    type = other->type;
    default_value = other->default_value;
    fmt = other->fmt;
    fmt2 = other->fmt2;
    secret = other->secret;
    length = other->length;
    std::copy(std::begin(other->image_ids), std::end(other->image_ids), std::begin(image_ids));
    namealign = other->namealign;
    valuealign = other->valuealign;
    name_rc = other->name_rc;
    name_rect = other->name_rect;
    value_rc = other->value_rc;
    value_rect = other->value_rect;
    id = other->id;
    modified_count = other->modified_count;
    modified = other->modified;
    bk_color = other->bk_color;
    text_color = other->text_color;
    name_font_name = other->name_font_name;
    value_font_name = other->value_font_name;
    name_font_size = other->name_font_size;
    value_font_size = other->value_font_size;
    owner = other->owner;
    window = nullptr;
    parent = nullptr;
    for (const CControlItem* source : other->m_children) {
        auto* copy = new CControlItem;
        copy->CopyFrom(source);
        if (AddChild(copy) == 0)
            delete copy;
    }
    return this;
}

const CControlItem* CControlItem::FindIndexedChild(std::string_view childName) const
{
    const auto entry = m_nameIndex.find(childName);
    return entry != m_nameIndex.end() ? entry->second : nullptr;
}

void CControlItem::EnableNameIndex(BOOL on)
{
    m_nameIndex.clear();
    m_indexStamp = NextIndexStamp();
    if (!on) {
        fmt2 &= ~kFmt2NameIndex;
        return;
    }
    fmt2 |= kFmt2NameIndex;
    for (CControlItem* child : m_children)
        m_nameIndex.emplace(child->name.str(), child);
}

CControlItem* CControlItem::FindItem(const CString& itemName) const
{
    for (CControlItem* child : m_children) {
        if (child->name == itemName)
            return child;
        if (child->type == ControlKind::List && !child->alias.IsEmpty() && child->alias == itemName)
            return child;
        if (child->type == ControlKind::Container) {
            if (CControlItem* inner = child->FindItem(itemName))
                return inner;
        }
    }
    return nullptr;
}

CControlItem* CControlItem::FindItemSz(const char* itemName) const
{
    if (itemName == nullptr || *itemName == '\0')
        return nullptr;
    return FindItem(CString(itemName));
}

CControlItem* CControlItem::FindOrAddItem(const char* itemName)
{
    if (CControlItem* found = FindItemSz(itemName))
        return found;
    auto* item = new CControlItem;
    item->name = itemName;
    if (!AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

bool IsSecretColumn(const CControlItem* column)
{
    return column != nullptr && column->secret;
}
