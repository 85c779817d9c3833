#pragma once
// The colours of the e-commerce order grid: the row by its workflow state (grey when invalid),
// then a tint for the state column and for cells of a set of named columns. Which cells are
// tinted is worked out once per set of columns, not once per row.

#include "Tavo/controls/grid/GridColumnSet.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <vector>

class CMyListCtrl;
class CRZTable;

class CEOrderRowPainter
{
  public:
    // Nothing while row colouring is off.
    void Paint(CMyListCtrl* grid, int rowId, const CRZTable* record);
    // The row background of a state code ("wr" to "sv", exactly); 0 for any other code.
    [[nodiscard]] static COLORREF StateBackground(const CString& state);

  private:
    struct Tint {
        int column;
        bool stateColumn;
        COLORREF background;
    };
    const std::vector<Tint>& TintsFor(CMyListCtrl* grid);

    CGridColumnSet m_columns;
    std::vector<Tint> m_tints;
};
