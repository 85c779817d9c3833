#pragma once
// The colours of the wave grid: the row by its state ("w", "e", "d"; grey when invalidated),
// then a tint on the state column. Which column that is, is worked out once per set of columns.

#include "Tavo/controls/grid/GridColumnSet.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <vector>

class CMyListCtrl;
class CRZTable;

class CWaveRowPainter
{
  public:
    // Nothing while row colouring is off.
    void Paint(CMyListCtrl* grid, int rowId, const CRZTable* record);
    // The row background of a wave state, exactly "w", "e" or "d"; 0 for any other code.
    [[nodiscard]] static COLORREF StateBackground(const CString& state);

  private:
    const std::vector<int>& StateColumns(CMyListCtrl* grid);

    CGridColumnSet m_columns;
    std::vector<int> m_stateColumns;
};
