#include "Tavo/schema/registry/RZTable.h"

#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

bool RZTableNameBefore(const CRZTable::Field& field, std::string_view fieldName)
{
    return field.first.view() < fieldName;
}

} // namespace

CRZTable::FieldList::iterator CRZTable::LowerBound(std::string_view fieldName)
{
    return std::lower_bound(m_fields.begin(), m_fields.end(), fieldName, RZTableNameBefore);
}

CRZTable::FieldList::const_iterator CRZTable::LowerBound(std::string_view fieldName) const
{
    return std::lower_bound(m_fields.begin(), m_fields.end(), fieldName, RZTableNameBefore);
}

const CString* CRZTable::FindValue(std::string_view fieldName) const
{
    const auto found = LowerBound(fieldName);
    return found != m_fields.end() && found->first == fieldName ? &found->second : nullptr;
}

const CString* CRZTable::FindValue(std::string_view fieldName, size_t& position) const
{
    const size_t count = m_fields.size();
    if (position <= count) {
        if (position < count && m_fields[position].first == fieldName)
            return &m_fields[position].second;
        // Between its two neighbours the field would sit here: it is absent.
        if ((position == 0 || m_fields[position - 1].first.view() < fieldName) &&
            (position == count || fieldName < m_fields[position].first.view()))
            return nullptr;
    }
    const auto found = LowerBound(fieldName);
    position = static_cast<size_t>(found - m_fields.begin());
    return found != m_fields.end() && found->first == fieldName ? &found->second : nullptr;
}

const CString* CRZTable::FindValueByName(const CParamName& fieldName, size_t& position) const
{
    if (position < m_fields.size() && m_fields[position].first.Number() == fieldName.Number())
        return &m_fields[position].second;
    return FindValue(fieldName.view(), position);
}

bool CRZTable::Has(const CString& fieldName) const
{
    return FindValue(fieldName.str()) != nullptr;
}

void CRZTable::ClearValues()
{
    for (auto& field : m_fields)
        field.second.Empty();
}

void CRZTable::MergeFrom(const CRZTable& other)
{
    if (&other == this)
        return;
    for (const auto& [fieldName, fieldValue] : other.m_fields)
        SetValue(CString(fieldName), fieldValue);
}

CRZTable& CRZTable::CopyFrom(const CRZTable& other)
{
    if (&other != this)
        m_fields = other.m_fields;
    return *this;
}

void CRZTable::LoadFromItem(const CAPPParamItem* node)
{
    LoadOrder once;
    LoadFromItem(node, once);
}

bool CRZTable::LoadOrder::Fits(const CAPPParamItem& node) const
{
    if (node.children.size() != m_children.size())
        return false;
    for (size_t i = 0; i < m_children.size(); ++i) {
        const CAPPParamItem& child = *node.children[i];
        if (child.children.empty() != m_children[i].second || child.name != m_children[i].first)
            return false;
    }
    return true;
}

void CRZTable::LoadOrder::Learn(const CAPPParamItem& node)
{
    // The leaves sorted by name, equal names by their place in the node; the last of each is kept.
    struct Leaf {
        std::string_view name;
        size_t index;
    };
    std::vector<Leaf> leaves;
    m_children.clear();
    for (size_t i = 0; i < node.children.size(); ++i) {
        const CAPPParamItem& child = *node.children[i];
        m_children.emplace_back(child.name, child.children.empty());
        if (child.children.empty())
            leaves.push_back({child.name, i});
    }
    std::sort(leaves.begin(), leaves.end(), [](const Leaf& a, const Leaf& b) {
        return a.name != b.name ? a.name < b.name : a.index < b.index;
    });
    m_taken.clear();
    for (size_t i = 0; i < leaves.size(); ++i) {
        if (i + 1 == leaves.size() || leaves[i + 1].name != leaves[i].name)
            m_taken.push_back(leaves[i].index);
    }
}

namespace
{

// A field the service sent as JSON null (read as the text "null") holds nothing, as a value
// "null" or "NULL" set on a tree does: the list never shows the word.
CString FieldValueOf(std::string_view value)
{
    return value == "null" || value == "NULL" ? CString() : CString(value);
}

} // namespace

void CRZTable::LoadFromItem(const CAPPParamItem* node, LoadOrder& order)
{
    if (!node)
        return;
    if (!m_fields.empty()) {
        for (const auto& child : node->children) {
            if (child->children.empty())
                SetValue(CString(child->name), FieldValueOf(std::string_view(child->value)));
        }
        return;
    }
    if (!order.Fits(*node))
        order.Learn(*node);
    m_fields.reserve(order.m_taken.size());
    for (size_t index : order.m_taken) {
        const CAPPParamItem& child = *node->children[index];
        m_fields.emplace_back(child.name, FieldValueOf(std::string_view(child.value)));
    }
}

CAPPParamItem* CRZTable::ToItem(bool allFields) const
{
    auto* node = new CAPPParamItem;
    node->name = "item";
    for (const auto& [fieldName, fieldValue] : m_fields) {
        if (allFields || !fieldValue.IsEmpty())
            node->AddChild(fieldName, fieldValue.str(), {});
    }
    return node;
}

void CRZTable::SetValue(const CString& fieldName, const CString& fieldValue)
{
    const auto found = LowerBound(fieldName.str());
    if (found != m_fields.end() && found->first == fieldName.str())
        found->second = fieldValue;
    else
        m_fields.emplace(found, CParamName(std::string_view(fieldName.str())), fieldValue);
}

void CRZTable::RemoveValue(const CString& fieldName)
{
    const auto found = LowerBound(fieldName.str());
    if (found != m_fields.end() && found->first == fieldName.str())
        m_fields.erase(found);
}

CString CRZTable::GetValue(const CString& fieldName) const
{
    const CString* value = FindValue(fieldName.str());
    return value ? *value : CString();
}

void CRZTable::UpdateFromItem(const CAPPParamItem* node)
{
    if (!node)
        return;
    for (const auto& child : node->children) {
        const auto found = LowerBound(child->name);
        if (found != m_fields.end() && found->first == child->name)
            found->second = CString(child->value);
    }
}

void CRZTable::UpdateFrom(const CRZTable& other)
{
    for (auto& [fieldName, fieldValue] : m_fields) {
        if (const CString* value = other.FindValue(fieldName))
            fieldValue = *value;
    }
}
