#pragma once
// The rights the role page edits: one record per entry of the session's rights list, in the
// list's order, found by name (a later entry of a name wins) and walked along its parent links.
// The links come from the service, so every walk keeps a visited set and stops four levels
// down: a cycle in them can neither hang the page nor exhaust its stack.

#include "platform/base/CString.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CAPPParamItem;
class CRZTable;

class CRightsCatalogue
{
  public:
    // Module, function, action, table entry.
    static constexpr int kMaxDepth = 4;

    CRightsCatalogue();
    ~CRightsCatalogue();
    CRightsCatalogue(const CRightsCatalogue&) = delete;
    CRightsCatalogue& operator=(const CRightsCatalogue&) = delete;

    // One record per child of the rights list, in order; what was loaded before goes.
    void Load(const CAPPParamItem* rights);
    void Clear();

    // Every record, in the list's order (duplicates of a name included).
    [[nodiscard]] const std::vector<CRZTable*>& Records() const { return m_rightsCatalogue; }
    // The record a name stands for; null when none.
    [[nodiscard]] CRZTable* Find(const CString& name) const;
    // The records of the list whose "parent" is the name, in the list's order.
    [[nodiscard]] const std::vector<CRZTable*>& ListedChildren(const CString& name) const;
    // The records of type "menu", in the list's order.
    [[nodiscard]] std::vector<CRZTable*> Modules() const;

    // Before a role's first reply chunk: every right counts as not held.
    void MarkAllUnused();
    // One reply row: the right of that name takes the "is_used" text; unknown names are ignored.
    void SetUsed(const CString& name, const CString& isUsed);
    // The right's whole subtree takes the state.
    void SetSubtreeUsed(const CString& name, bool used);
    // The rights directly under the name that are held ("is_used" exactly "1").
    [[nodiscard]] int CountUsedChildren(const CString& name) const;
    // The record's parent takes the state; each further ancestor is held while any of its
    // children is.
    void PropagateToParent(const CRZTable& record, bool used);
    // One child per right, in ascending byte order of the names: "1" for a table entry (its
    // columns are what restricts it), else the "is_used" text.
    void AppendRights(CAPPParamItem* item) const;

    // How many records the walks have visited since the last reset (the cost the tests count).
    [[nodiscard]] size_t Visits() const { return m_visits; }
    void ResetVisits() { m_visits = 0; }

  private:
    [[nodiscard]] const std::vector<CRZTable*>& NamedChildren(const std::string& name) const;
    [[nodiscard]] const std::vector<CRZTable*>& ChildrenOf(const CRZTable* record) const;

    std::vector<std::unique_ptr<CRZTable>> m_records;
    std::vector<CRZTable*> m_rightsCatalogue;
    std::map<std::string, CRZTable*> m_rightsByName;
    // parent -> the records found by name under it (the ones ticks and counts use), and the same
    // lists by the parent's record, so a walk down follows pointers instead of names ...
    std::unordered_map<std::string, std::vector<CRZTable*>> m_namedChildren;
    std::unordered_map<const CRZTable*, const std::vector<CRZTable*>*> m_childrenOf;
    // ... and parent -> every listed record under it (the ones the lists show).
    std::map<std::string, std::vector<CRZTable*>> m_listedChildren;
    mutable size_t m_visits = 0;
};
