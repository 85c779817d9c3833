/*
 * Keeps a record as field names mapped to text values and moves it to and from parameter trees.
 * Loading and merging add unknown fields, while the two update methods change only fields already
 * present. A record can therefore be given its fields first and then refreshed from wider data.
 */
#include "Tavo/schema/RZTable.h"

#include "src/ParamItem.h"

bool CRZTable::Has(const CString& fieldName) const
{
    return m_fields.count(fieldName.str()) != 0;
}

// Empties the values but keeps the names, so Has still answers true and later updates still find
// their fields.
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

// Without the self check, clearing would wipe the source before it is read.
CRZTable& CRZTable::CopyFrom(const CRZTable& other)
{
    if (&other == this)
        return *this;
    m_fields.clear();
    for (const auto& field : other.m_fields)
        m_fields.emplace(field.first, other.GetValue(CString(field.first)));
    return *this;
}

// Children that have children of their own are skipped; of duplicate names the last wins.
void CRZTable::LoadFromItem(const CAPPParamItem* node)
{
    if (!node)
        return;
    for (const auto& child : node->children) {
        if (child->children.empty())
            SetValue(CString(child->name), CString(child->value));
    }
}

// The caller receives a newly allocated node. Empty fields are left out unless allFields is set.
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
    m_fields[fieldName.str()] = fieldValue;
}

void CRZTable::RemoveValue(const CString& fieldName)
{
    m_fields.erase(fieldName.str());
}

CString CRZTable::GetValue(const CString& fieldName) const
{
    auto found = m_fields.find(fieldName.str());
    return found == m_fields.end() ? CString() : found->second;
}

// With a=1 held, a node giving a=2 and b=3 leaves a=2 and no b.
void CRZTable::UpdateFromItem(const CAPPParamItem* node)
{
    if (!node)
        return;
    for (const auto& child : node->children) {
        auto found = m_fields.find(child->name);
        if (found != m_fields.end())
            found->second = CString(child->value);
    }
}

void CRZTable::UpdateFrom(const CRZTable& other)
{
    for (auto& [fieldName, fieldValue] : m_fields) {
        auto found = other.m_fields.find(fieldName);
        if (found != other.m_fields.end())
            fieldValue = found->second;
    }
}
