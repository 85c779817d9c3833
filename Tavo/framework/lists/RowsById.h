#pragma once

#include <unordered_map>

class CAPPParamItem;
class CMyListCtrl;
class CRZTable;

// The rows of a list page's main grid by record id, so that a record another dialog changed is
// merged into its row in place instead of the whole page being queried again.
class CRowsById
{
  public:
    // Forgets every row; called when the list is filled from its first page.
    void Clear() { m_rows.clear(); }
    // Remembers the row a record with a positive id is shown in.
    void Note(int rowId, CRZTable* record);
    // Loads a changed record into its row and rewrites the row's cells. The row, or -1 when the
    // record is not shown, was deleted, or its row holds another record now.
    [[nodiscard]] int Merge(CMyListCtrl* grid, CAPPParamItem* row) const;

  private:
    std::unordered_map<long long, int> m_rows;
};
