#pragma once
// The columns a grid shows, remembered so that what a page works out once per set of columns
// (which cells it colours, say) is worked out again only when the set changes.

#include <string>
#include <vector>

class CControlItem;
class CMyListCtrl;

class CGridColumnSet
{
  public:
    // True, and remembers them, when the grid, the tag or the grid's columns differ from last
    // time; false when they are the same. Reads the columns in place, without allocating.
    bool Changed(const CMyListCtrl* grid, const std::string& tag);

  private:
    const CMyListCtrl* m_grid = nullptr;
    std::string m_tag;
    std::vector<const CControlItem*> m_columns;
};
