#pragma once
// Paints a row of the fuel-card lists with its colours. The cells' column positions are looked
// up once per set of columns, not for every row.

#include "Tavo/fleet/fuel/OilCardRules.h"

#include <vector>

class CMyListCtrl;

class COilCardRowPainter
{
  public:
    void Paint(CMyListCtrl& grid, int rowId, const OilCardRowColors& colors);
    // Column lookups since creation; tests count work with it.
    [[nodiscard]] int GetLookups() const { return m_lookups; }

  private:
    const OilCardCellColor* m_cells = nullptr;
    const CMyListCtrl* m_grid = nullptr;
    int m_columnCount = -1;
    std::vector<int> m_indexes;
    int m_lookups = 0;
};
