#pragma once
// A parent window with one data grid, definition items for its columns and helpers that fill it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "platform/controls/Edit.h"
#include "platform/testing/TestSeams.h"

class GridTest : public ::testing::Test
{
  protected:
    static constexpr UINT kGridId = 1001;

    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::test::UseManualClock(true);
        platform::test::ClearModalScript();
    }
    void TearDown() override
    {
        if (grid.m_hWnd != nullptr)
            grid.DestroyWindow();
        // Items own their editor windows, as in the form model.
        for (auto& item : items) {
            ControlItemContext().ReleaseControls(*item);
            delete item->window;
            item->window = nullptr;
        }
        items.clear();
        if (parent.m_hWnd != nullptr)
            parent.DestroyWindow();
        platform::test::ProcessEvents();
        platform::test::UseManualClock(false);
    }

    // Makes the parent and the grid window with the given style, size and row count limits.
    void Create(int style = 0, int width = 600, int height = 300)
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE,
                                    CRect(0, 0, width + 20, height + 20), nullptr, 0));
        grid.m_style = style;
        ASSERT_TRUE(grid.Create(WS_VISIBLE, CRect(0, 0, width, height), &parent, kGridId));
        recorder = std::make_unique<platform::test::MessageRecorder>(parent.m_hWnd);
    }

    // A column with a definition item; returns its index.
    int AddColumn(const char* name, const char* valueKind = "string", const char* editor = "text",
                  UINT fmt = 0, int width = 100)
    {
        auto item = std::make_unique<CControlItem>();
        item->name = name;
        item->db_type = valueKind;
        item->type = editor;
        item->fmt = fmt;
        item->id = nextId++;
        const int index = grid.InsertColumn(grid.GetColumnCount(), name, 0, 0, 0);
        grid.GetColumn(index)->m_item = item.get();
        grid.SetColumnWidth(index, width);
        items.push_back(std::move(item));
        return index;
    }

    // The sequence column (when the style has one) plus the named columns.
    void AddSequence(int width = 40)
    {
        grid.InsertColumn(0, nullptr, 0, 0, 0);
        grid.SetColumnWidth(0, width);
    }

    // Gives a column an in-place edit box, as the form model does; the item owns it.
    CEdit* AddEditor(int column)
    {
        CControlItem* item = grid.GetColumn(column)->m_item;
        item->window = MakeEdit(item->id);
        return static_cast<CEdit*>(item->window);
    }

    // Gives a column a filter edit box; the grid owns the item and the item its window.
    CEdit* AddFilter(int column)
    {
        auto* item = new CControlItem;
        item->name = grid.GetColumn(column)->Name();
        item->type = "edit";
        item->id = nextId++;
        item->window = MakeEdit(item->id);
        grid.GetColumn(column)->m_filterItem = item;
        grid.PlaceFilterEditors();
        return static_cast<CEdit*>(item->window);
    }

    CEdit* MakeEdit(int id)
    {
        auto* edit = new CEdit;
        EXPECT_TRUE(
            edit->Create(WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 10, 10), &grid, static_cast<UINT>(id)));
        return edit;
    }

    // One row per entry, each entry's texts going to columns from `first` on.
    std::vector<int> Fill(const std::vector<std::vector<const char*>>& rows, int first = 0)
    {
        std::vector<int> ids;
        grid.BeginUpdate();
        for (const auto& texts : rows) {
            const int id = grid.InsertItem(-1, nullptr);
            for (size_t i = 0; i < texts.size(); ++i)
                grid.SetItemText(id, first + static_cast<int>(i), texts[i]);
            ids.push_back(id);
        }
        grid.EndUpdate();
        return ids;
    }

    std::vector<std::string> ColumnTexts(int column)
    {
        std::vector<std::string> texts;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            texts.push_back(grid.GetItemText(grid.GetRowId(pos), column).str());
        return texts;
    }

    // Client point at the middle of a cell of the visible row at pos.
    CPoint CellPoint(int pos, int column)
    {
        const ColumnInfo* info = grid.GetColumn(column);
        const int x = (info->m_rect.left + info->m_rect.right) / 2 + grid.GetScrollX();
        const int y = grid.GetBodyTop() +
                      (pos - grid.Model().VisibleIndex(grid.GetTopRow())) * grid.GetRowHeight() +
                      grid.GetRowHeight() / 2;
        return CPoint(x, y);
    }

    int CountCode(UINT code) const
    {
        int n = 0;
        for (const MSG& m : recorder->Messages(WM_MY_NOTIFY)) {
            if (m.wParam == code)
                ++n;
        }
        return n;
    }

    CWnd parent;
    CMyListCtrl grid;
    std::unique_ptr<platform::test::MessageRecorder> recorder;
    std::vector<std::unique_ptr<CControlItem>> items;
    int nextId = 2500;
};
