#pragma once
// The grid columns of a T-order list with colours of their own (the orders', the expenses'),
// worked out once per set of columns, not per row.

#include "Tavo/controls/grid/MyListCtrl.h"

#include <vector>

struct GridColumnColour {
    int column;
    COLORREF background;
    bool stateColumn;
};

class GridColumnColours
{
  public:
    // The coloured columns of the grid as it stands; colourOf(name, index, colours) adds the
    // colours of the column of that name at that index.
    template <class ColourOf>
    const std::vector<GridColumnColour>& Of(const CMyListCtrl& grid, ColourOf colourOf)
    {
        if (m_builtFor == grid.GetColumnCount())
            return m_colours;
        m_colours.clear();
        for (int index = 0; index < grid.GetColumnCount(); ++index)
            if (const ColumnInfo* column = grid.GetColumn(index))
                colourOf(column->Name(), index, m_colours);
        m_builtFor = grid.GetColumnCount();
        ++m_builds;
        return m_colours;
    }
    // The grid's columns were built again: the next look works them out anew.
    void Forget()
    {
        m_colours.clear();
        m_builtFor = -1;
    }
    // How often the colours were worked out.
    [[nodiscard]] int Builds() const { return m_builds; }

  private:
    std::vector<GridColumnColour> m_colours;
    int m_builtFor = -1;
    int m_builds = 0;
};
