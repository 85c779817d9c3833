#pragma once
// A statement list's page as a list-page def: the family's query bar (period, number,
// counterpart, state, settled, branch), its hidden conditions, the grid of one of its pages and
// the events it hears. The def points into the rows it keeps, so it is made in place.

#include "Tavo/framework/lists/ListPageDef.h"

#include <vector>

struct StatementListType;
struct StatementListVariant;

class StatementListPageDef
{
  public:
    StatementListPageDef() = default;
    StatementListPageDef(const StatementListPageDef&) = delete;
    StatementListPageDef& operator=(const StatementListPageDef&) = delete;

    // The def of the list's page of that variant.
    void Describe(const StatementListType& type, const StatementListVariant& variant);
    [[nodiscard]] const ListPageDef& Def() const { return m_def; }

  private:
    ListPageDef m_def{};
    std::vector<QueryFieldDef> m_fields;
    std::vector<FixedQueryDef> m_fixed;
    std::vector<const char*> m_events;
};
