#pragma once
// The captions a grid's header shows, read as drawn: each one whole, none under the group band
// over it, none in a box of no height, none lost at its column's sides.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/dialogs/LayoutRecord.h"

#include <map>
#include <string>
#include <vector>

// The cuts found so far, by the way each caption was lost.
struct HeaderCutTally {
    int grids = 0;
    int captions = 0;
    std::map<std::string, int> cuts;
    int Total() const
    {
        int total = 0;
        for (const auto& [kind, count] : cuts)
            total += count;
        return total;
    }
};

// Every grid shown under the window, its own children's too.
inline void ShownGrids(HWND window, std::vector<CMyListCtrl*>& grids)
{
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        if (auto* grid = dynamic_cast<CMyListCtrl*>(CWnd::FromHandle(child)))
            grids.push_back(grid);
        else
            ShownGrids(child, grids);
    }
}

// The caption's width in the header's font.
inline int HeaderTextWidth(CMyListCtrl& grid, const std::string& text)
{
    int width = 0;
    if (CDC* dc = grid.GetDC()) {
        CFont* old = grid.GetHeaderFont() != nullptr ? dc->SelectObject(grid.GetHeaderFont()) : nullptr;
        width = static_cast<int>(dc->GetTextExtent(CString(text.c_str())).cx);
        if (old != nullptr)
            dc->SelectObject(old);
        grid.ReleaseDC(dc);
    }
    return width;
}

// Why a caption drawn cut lost part of itself.
inline std::string HeaderCutKind(CMyListCtrl& grid, const platform::test::DrawnText& drawn)
{
    if (drawn.box.bottom - drawn.box.top <= 1 || drawn.box.right - drawn.box.left <= 1)
        return "in a box of no height";
    if (HeaderTextWidth(grid, drawn.text) > drawn.box.right - drawn.box.left)
        return "at the sides";
    return "at the feet or under the band";
}

// The room a caption has once the marks its header cell can show stand beside it: the cell
// less its right line and 2 px a side, the values mark (20 px at its left) of a column holding
// values (a constant's column holds the session's constants whatever rows come) and the sort
// arrow (16 px at its right) of the sorted column.
inline int HeaderCaptionRoom(const CMyListCtrl& grid, const ColumnInfo& column)
{
    constexpr int kValuesMark = 20;
    constexpr int kSortArrow = 16;
    int room = column.Width() - 1 - 4;
    if (column.HasValues() || (column.m_item != nullptr && column.m_item->table_name == "RZ_CONSTANT"))
        room -= kValuesMark;
    if (&column == grid.GetSortColumn())
        room -= kSortArrow;
    return room;
}

// The header's captions that show cut or not at all, each described; tallied by kind.
inline std::vector<std::string> HeaderCaptionsCut(HWND window, HeaderCutTally& tally)
{
    std::vector<std::string> faults;
    std::vector<CMyListCtrl*> grids;
    ShownGrids(window, grids);
    for (CMyListCtrl* grid : grids) {
        const int header = grid->GetHeaderHeight();
        if (header <= 0)
            continue;
        // The part of the grid its window and the windows it lies in leave in sight: a grid laid
        // past its dialog's edge shows none of its header.
        CRect client;
        grid->GetClientRect(&client);
        for (HWND outer = grid->GetSafeHwnd(); (GetWindowLong(outer, GWL_STYLE) & WS_CHILD) != 0;) {
            outer = GetParent(outer);
            if (outer == nullptr)
                break;
            RECT room{};
            GetClientRect(outer, &room);
            MapWindowPoints(outer, grid->GetSafeHwnd(), reinterpret_cast<LPPOINT>(&room), 2);
            client.IntersectRect(&client, &room);
        }
        if (client.Height() < header || client.Width() <= 0)
            continue;
        ++tally.grids;
        // A column running past the grid's right edge (under the vertical scroll bar's room) is
        // cut by the edge until scrolled into view.
        const auto inView = [&](const ColumnInfo* column) {
            return column->m_rect.right <= client.right - 24;
        };
        const auto runsOutOfView = [&](const std::string& caption) {
            for (int index = 0; index < grid->GetColumnCount(); ++index)
                if (const ColumnInfo* column = grid->GetColumn(index); column->m_caption == caption)
                    return !inView(column);
            return false;
        };
        std::map<std::string, bool> shown;
        std::vector<platform::test::DrawnText> texts = platform::test::DrawnTexts(grid->GetSafeHwnd());
        for (const platform::test::DrawnText& lost : platform::test::LostTexts(grid->GetSafeHwnd()))
            texts.push_back(lost);
        for (const platform::test::DrawnText& drawn : texts) {
            if (drawn.box.top >= header)
                continue;
            shown[drawn.text] = true;
            if (!drawn.cut || runsOutOfView(drawn.text))
                continue;
            const std::string kind = HeaderCutKind(*grid, drawn);
            ++tally.cuts[kind];
            faults.push_back("caption \"" + platform::GbkToUtf8String(drawn.text) + "\" [" +
                             LayoutRectText(drawn.box) + "] cut " + kind + " (header " +
                             std::to_string(header) + " px)");
        }
        // A caption whose column stands wholly in view shows somewhere in the header.
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            if (column == nullptr || column->Width() <= 0 || column->m_caption.empty() ||
                column->m_caption.find('^') != std::string::npos || !inView(column))
                continue;
            ++tally.captions;
            if (shown.count(column->m_caption) == 0) {
                ++tally.cuts["never shown"];
                faults.push_back("caption \"" + platform::GbkToUtf8String(column->m_caption) +
                                 "\" never shows (header " + std::to_string(header) + " px)");
                continue;
            }
            const int text = HeaderTextWidth(*grid, column->m_caption);
            if (const int room = HeaderCaptionRoom(*grid, *column); text > room) {
                ++tally.cuts["beside its mark"];
                faults.push_back("caption \"" + platform::GbkToUtf8String(column->m_caption) + "\" of " +
                                 std::to_string(text) + " px has " + std::to_string(room) +
                                 " px beside its " + "mark in a column of " +
                                 std::to_string(column->Width()) + " px");
            }
        }
    }
    return faults;
}
