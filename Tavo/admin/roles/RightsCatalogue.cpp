/*
 * Turns the session's rights list into records owned by one vector, and indexes raw pointers to
 * them by name, by parent name and by parent record, so ticks can spread down and up the parent
 * links. Load fills all of it in one go; on an empty catalogue the lookups give null or an empty
 * list. The held state is kept as "is_used" text inside the records, so the reply rows, the
 * subtree walk and the walk to the ancestors all work on the same marks, which AppendRights then
 * reads out.
 */
#include "Tavo/admin/roles/RightsCatalogue.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <unordered_set>
#include <utility>

namespace
{

// Handed out by reference when a lookup has no children, so it has to outlive the call; a local
// vector would dangle.
const std::vector<CRZTable*> kNoRights;
const CString kRightHeld("1");
const CString kRightNotHeld("0");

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
    // The indexes go before m_records, which owns what they point to, and m_childrenOf goes first
    // because it points into the lists of m_namedChildren.
    m_childrenOf.clear();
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
        // Moving the unique_ptr below does not move the record, so the raw pointers stored here
        // stay valid.
        m_rightsCatalogue.push_back(record.get());
        m_rightsByName[record->GetValue("name").str()] = record.get();
        m_records.push_back(std::move(record));
    }
    // Both indexes keep the list's order; the named one only holds the records the names
    // stand for, so a replaced duplicate is never ticked or counted.
    for (CRZTable* record : m_rightsCatalogue) {
        // With two records named "A", m_rightsByName holds the second, so the first one enters the
        // listed children only.
        const std::string parent = record->GetValue("parent").str();
        m_listedChildren[parent].push_back(record);
        if (m_rightsByName[record->GetValue("name").str()] == record)
            m_namedChildren[parent].push_back(record);
    }
    // Runs once m_namedChildren is complete; an unordered_map keeps its elements in place, so the
    // list addresses hold until the next Clear.
    for (const auto& [name, record] : m_rightsByName) {
        const auto children = m_namedChildren.find(name);
        if (children != m_namedChildren.end())
            m_childrenOf[record] = &children->second;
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

// A record that lost its name to a later duplicate is no key here and gets the empty list.
const std::vector<CRZTable*>& CRightsCatalogue::ChildrenOf(const CRZTable* record) const
{
    const auto found = m_childrenOf.find(record);
    return found != m_childrenOf.end() ? *found->second : kNoRights;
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

// Walks down with an explicit stack. The top record keeps its own mark, and a name without a
// record still reaches the records that give it as parent.
void CRightsCatalogue::SetSubtreeUsed(const CString& name, bool used)
{
    CRZTable* top = Find(name);
    const std::vector<CRZTable*>& first = top != nullptr ? ChildrenOf(top) : NamedChildren(name.str());
    const CString& state = used ? kRightHeld : kRightNotHeld;
    std::unordered_set<const CRZTable*> visited;
    if (top != nullptr)
        visited.insert(top);
    std::vector<std::pair<const std::vector<CRZTable*>*, int>> pending{{&first, 1}};
    while (!pending.empty()) {
        const auto [children, depth] = pending.back();
        pending.pop_back();
        for (CRZTable* child : *children) {
            // Counted before the visited check, so a record met twice counts twice.
            ++m_visits;
            if (!visited.insert(child).second)
                continue;
            // Lists are opened up to depth 4: a record at depth 4 is set, but its own children are
            // not.
            child->SetValue("is_used", state);
            if (depth < kMaxDepth)
                pending.emplace_back(&ChildrenOf(child), depth + 1);
        }
    }
}

int CRightsCatalogue::CountUsedChildren(const CString& name) const
{
    int used = 0;
    for (const CRZTable* child : NamedChildren(name.str())) {
        ++m_visits;
        const CString* held = child->FindValue("is_used");
        if (held != nullptr && *held == kRightHeld)
            ++used;
    }
    return used;
}

void CRightsCatalogue::PropagateToParent(const CRZTable& record, bool used)
{
    std::unordered_set<std::string> visited{record.GetValue("name").str()};
    const CRZTable* child = &record;
    for (int level = 0; level < kMaxDepth; ++level) {
        const CString parentName = child->GetValue("parent");
        CRZTable* parent = parentName.IsEmpty() ? nullptr : Find(parentName);
        if (parent == nullptr || !visited.insert(parentName.str()).second)
            return;
        ++m_visits;
        parent->SetValue("is_used", used ? kRightHeld : kRightNotHeld);
        const CString grandparent = parent->GetValue("parent");
        if (grandparent.IsEmpty())
            return;
        // Counted after the parent's new mark is written, as the parent is one of these children:
        // if it was just cleared but a sibling still has "1", the count is 1 and the next ancestor
        // stays held.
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
