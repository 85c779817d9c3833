#pragma once
// Reading pickers by what people see: the rows of a tree list with their depth, and pixels of
// a rendered dialog dark enough to be text or marks.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/Geometry.h"
#include "platform/testing/TestSeams.h"

#include <algorithm>
#include <string>
#include <vector>

// The shown rows as "code/depth" in display order.
inline std::vector<std::string> TreeRows(const CMyListCtrl& grid)
{
    std::vector<std::string> rows;
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        const RowInfo* row = grid.GetRowAt(pos);
        int depth = 0;
        for (const RowInfo* up = row->m_parent; up != nullptr; up = up->m_parent)
            ++depth;
        rows.push_back(grid.GetItemData(row->m_id)->GetValue("code").str() + "/" + std::to_string(depth));
    }
    return rows;
}

// Dark pixels inside rect (clipped to the picture); a selected row's blue counts too.
inline int DarkPixels(const platform::test::Snapshot& shot, const CRect& rect)
{
    int dark = 0;
    for (int y = std::max<int>(0, rect.top); y < std::min<int>(shot.height, rect.bottom); ++y) {
        for (int x = std::max<int>(0, rect.left); x < std::min<int>(shot.width, rect.right); ++x) {
            const COLORREF c = shot.Pixel(x, y);
            if (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c) < 110000)
                ++dark;
        }
    }
    return dark;
}
