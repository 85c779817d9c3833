#include "Tavo/admin/roles/RightsCatalogue.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/ParamItem.h"

#include <set>
#include <utility>

namespace
{

const std::vector<CRZTable*> kNoRights;

bool IsTableEntry(const CRZTable& record)
{
    const CString type = record.GetValue("type");
    return type == "query" || type == "update";
}

} // namespace

CRightsCatalogue::CRightsCatalogue() = default;
CRightsCatalogue::~CRightsCatalogue() = default;

void CRightsCatalogue::Clear()
{
    m_namedChildren.clear();
    m_listedChildren.clear();
    m_rightsByName.clear();
    m_rightsCatalogue.clear();
    m_records.clear();
}

void CRightsCatalogue::Load(const CAPPParamItem* rights)
{
    Clear();
    if (rights == nullptr)
        return;
    for (const auto& child : rights->children) {
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(child.get());
        m_rightsCatalogue.push_back(record.get());
        m_rightsByName[record->GetValue("name").str()] = record.get();
        m_records.push_back(std::move(record));
    }
    // Both indexes keep the list's order; the named one only holds the records the names
    // stand for, so a replaced duplicate is never ticked or counted.
    for (CRZTable* record : m_rightsCatalogue) {
        const std::string parent = record->GetValue("parent").str();
        m_listedChildren[parent].push_back(record);
        if (m_rightsByName[record->GetValue("name").str()] == record)
            m_namedChildren[parent].push_back(record);
    }
}

CRZTable* CRightsCatalogue::Find(const CString& name) const
{
    const auto found = m_rightsByName.find(name.str());
    return found != m_rightsByName.end() ? found->second : nullptr;
}

const std::vector<CRZTable*>& CRightsCatalogue::ListedChildren(const CString& name) const
{
    const auto found = m_listedChildren.find(name.str());
    return found != m_listedChildren.end() ? found->second : kNoRights;
}

const std::vector<CRZTable*>& CRightsCatalogue::NamedChildren(const std::string& name) const
{
    const auto found = m_namedChildren.find(name);
    return found != m_namedChildren.end() ? found->second : kNoRights;
}

std::vector<CRZTable*> CRightsCatalogue::Modules() const
{
    std::vector<CRZTable*> modules;
    for (CRZTable* record : m_rightsCatalogue)
        if (record->GetValue("type") == "menu")
            modules.push_back(record);
    return modules;
}

void CRightsCatalogue::MarkAllUnused()
{
    for (const auto& [name, record] : m_rightsByName)
        record->SetValue("is_used", "0");
}

void CRightsCatalogue::SetUsed(const CString& name, const CString& isUsed)
{
    if (name.IsEmpty())
        return;
    if (CRZTable* record = Find(name))
        record->SetValue("is_used", isUsed);
}

void CRightsCatalogue::SetSubtreeUsed(const CString& name, bool used)
{
    const char* state = used ? "1" : "0";
    std::set<std::string> visited{name.str()};
    std::vector<std::pair<std::string, int>> pending{{name.str(), 0}};
    while (!pending.empty()) {
        const auto [parent, depth] = pending.back();
        pending.pop_back();
        if (depth >= kMaxDepth)
            continue;
        for (CRZTable* child : NamedChildren(parent)) {
            ++m_visits;
            std::string childName = child->GetValue("name").str();
            if (!visited.insert(childName).second)
                continue;
            child->SetValue("is_used", state);
            pending.emplace_back(std::move(childName), depth + 1);
        }
    }
}

int CRightsCatalogue::CountUsedChildren(const CString& name) const
{
    int used = 0;
    for (const CRZTable* child : NamedChildren(name.str())) {
        ++m_visits;
        if (child->GetValue("is_used") == "1")
            ++used;
    }
    return used;
}

void CRightsCatalogue::PropagateToParent(const CRZTable& record, bool used)
{
    std::set<std::string> visited{record.GetValue("name").str()};
    const CRZTable* child = &record;
    for (int level = 0; level < kMaxDepth; ++level) {
        const CString parentName = child->GetValue("parent");
        CRZTable* parent = parentName.IsEmpty() ? nullptr : Find(parentName);
        if (parent == nullptr || !visited.insert(parentName.str()).second)
            return;
        ++m_visits;
        parent->SetValue("is_used", used ? "1" : "0");
        const CString grandparent = parent->GetValue("parent");
        if (grandparent.IsEmpty())
            return;
        used = CountUsedChildren(grandparent) > 0;
        child = parent;
    }
}

void CRightsCatalogue::AppendRights(CAPPParamItem* item) const
{
    if (item == nullptr)
        return;
    for (const auto& [name, record] : m_rightsByName)
        item->AddChild(name, IsTableEntry(*record) ? std::string("1") : record->GetValue("is_used").str());
}
