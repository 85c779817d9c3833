// Searching, unlinking and the modified marks of the item tree.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"

#include "src/params/ParamItem.h"
#include "src/system/Lock.h"

#include <algorithm>
#include <memory>

CControlItem* CControlItem::LookupItem(const CString& itemName, BOOL skipNull) const
{
    if (itemName.IsEmpty())
        return nullptr;
    if ((fmt2 & kFmt2NameIndex) != 0) {
        auto entry = m_nameIndex.find(itemName.str());
        if (entry != m_nameIndex.end())
            return entry->second;
        skipNull = FALSE;
    } else {
        for (CControlItem* child : m_children) {
            if (child->name != itemName || child->type.IsEmpty())
                continue;
            if (skipNull && child->type == ControlKind::Null)
                continue;
            return child;
        }
    }
    for (CControlItem* child : m_children) {
        if (child->m_children.empty())
            continue;
        if (CControlItem* found = child->LookupItem(itemName, skipNull))
            return found;
    }
    return nullptr;
}

namespace
{

// The first item below root, depth first, that matches.
template <class Matches> CControlItem* FindBelow(const CControlItem& root, const Matches& matches)
{
    for (CControlItem* child : root.GetChildren()) {
        if (matches(*child))
            return child;
        if (CControlItem* found = FindBelow(*child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

CControlItem* CControlItem::FindById(int controlId) const
{
    return FindBelow(*this, [controlId](const CControlItem& item) { return item.id == controlId; });
}

CControlItem* CControlItem::FindByWindow(const CWnd* wnd) const
{
    if (wnd == nullptr)
        return nullptr;
    return FindBelow(*this, [wnd](const CControlItem& item) { return item.window == wnd; });
}

CControlItem* CControlItem::FindChildByCaption(const CString& caption) const
{
    for (CControlItem* child : m_children) {
        if (child->displayname == caption)
            return child;
    }
    return nullptr;
}

const CAPPParamItem* CControlItem::FindConstantRow(const CString& code) const
{
    if (table_name != "RZ_CONSTANT" || table_code_item_name.IsEmpty())
        return nullptr;
    CLockGuard guard(ControlItemContext().GetConstantsLock());
    const CAPPParamItem* group = ControlItemContext().FindConstantGroup(table_type_item_value);
    if (group == nullptr)
        return nullptr;
    for (const auto& row : group->children) {
        const CAPPParamItem* member = row->FindChild(table_code_item_name.str());
        if (member != nullptr && member->value == code.str())
            return row.get();
    }
    return nullptr;
}

CString CControlItem::GetAttribute(const CString& attributeName) const
{
    auto entry = attributes.find(attributeName.str());
    return entry != attributes.end() ? entry->second : CString();
}

void CControlItem::SetAttribute(const CString& attributeName, const CString& attributeValue)
{
    attributes[attributeName.str()] = attributeValue;
}

CAPPParamItem* CControlItem::GetListSchema() const
{
    if (type != ControlKind::List)
        return nullptr;
    auto* schema = new CAPPParamItem;
    schema->name = "item";
    for (const CControlItem* column : m_children)
        schema->AddChild(column->name.str(), column->default_value.str(), column->db_type.str());
    return schema;
}

CControlItem* CControlItem::UnlinkDescendant(CControlItem* child)
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found != m_children.end()) {
        m_children.erase(found);
        // Only the entry that points at this very child goes, so a namesake stays findable.
        auto entry = m_nameIndex.find(child->name.str());
        if (entry != m_nameIndex.end() && entry->second == child) {
            m_nameIndex.erase(entry);
            m_indexStamp = NextIndexStamp();
        }
        child->parent = nullptr;
        return child;
    }
    for (CControlItem* inner : m_children) {
        if (inner->UnlinkDescendant(child) != nullptr)
            return child;
    }
    return nullptr;
}

BOOL CControlItem::RemoveChild(CControlItem* child)
{
    return child != nullptr && child != this && UnlinkDescendant(child) != nullptr ? TRUE : FALSE;
}

void CControlItem::DetachChildren()
{
    for (CControlItem* child : m_children)
        child->parent = nullptr;
    m_children.clear();
    m_nameIndex.clear();
    m_indexStamp = NextIndexStamp();
}

void CControlItem::RemoveChildrenByName(const CString& itemName)
{
    while (CControlItem* found = FindItem(itemName)) {
        if (UnlinkDescendant(found) == nullptr)
            return;
        delete found;
    }
}

void CControlItem::RemoveAllChildren()
{
    std::vector<CControlItem*> children;
    children.swap(m_children);
    m_nameIndex.clear();
    m_indexStamp = NextIndexStamp();
    for (CControlItem* child : children)
        delete child;
}

void CControlItem::DeleteChildren()
{
    while (!m_children.empty()) {
        std::unique_ptr<CControlItem> child(UnlinkDescendant(m_children.front()));
        // The destructor releases the child's windows and those of its subtree first.
    }
}

void CControlItem::ClearKinds()
{
    type.Empty();
    for (CControlItem* child : m_children)
        child->ClearKinds();
}

void CControlItem::ClearDefaults()
{
    default_value.Empty();
    for (CControlItem* child : m_children)
        child->ClearDefaults();
}

int CControlItem::AppendChildPlain(CControlItem* child)
{
    if ((fmt2 & kFmt2NameIndex) != 0) {
        if (!m_nameIndex.emplace(child->name.str(), child).second)
            return 0;
        m_indexStamp = NextIndexStamp();
    }
    m_children.push_back(child);
    child->parent = this;
    return 1;
}

void CControlItem::SetModified(BOOL flag)
{
    const int newFlag = flag ? 1 : 0;
    if (modified == newFlag)
        return;
    modified = newFlag;
    for (CControlItem* item = this; item != nullptr; item = item->parent) {
        if (newFlag != 0)
            ++item->modified_count;
        else if (item->modified_count > 0)
            --item->modified_count;
    }
    if (owner != nullptr)
        ControlItemContext().ChangeModifiedCount(*owner, newFlag != 0 ? 1 : -1);
}

void CControlItem::ClearModified()
{
    modified = 0;
    modified_count = 0;
    for (CControlItem* child : m_children) {
        if (child->modified_count > 0)
            child->ClearModified();
    }
}

BOOL CControlItem::EnableListColumn(const CString& columnName, BOOL enable)
{
    if (type != ControlKind::List)
        return FALSE;
    CControlItem* column = FindItem(columnName);
    if (column == nullptr)
        return FALSE;
    if (enable)
        column->fmt &= ~kFmtReadOnly;
    else
        column->fmt |= kFmtReadOnly;
    return TRUE;
}
