// The card list: rows and buffers by the client height, the scroll bar only past the visible
// rows, the wheel by one row a notch, a reset to the first row, and buffers rebuilt once per
// size; each redraw composes no more than the buffered rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tavo/controls/TableView.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

class TableViewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 800), nullptr, 0));
        view.m_rowHeight = 100;
        auto* number = new CControlItem;
        number->name = "number";
        number->displayname = "编码:";
        number->type = "edit";
        number->name_rc.SetRect(10, 10, 80, 30);
        number->value_rc.SetRect(80, 10, 200, 30);
        ASSERT_TRUE(view.m_template.AddChild(number));
    }
    void TearDown() override
    {
        view.DestroyWindow();
        owner.DestroyWindow();
        platform::test::ProcessEvents();
    }
    void MakeView(int height)
    {
        ASSERT_TRUE(
            view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, height), &owner, 100));
        view.MoveWindow(0, 0, 300, height, TRUE);
        platform::test::ProcessEvents();
    }
    void AddRows(int count)
    {
        for (int n = 0; n < count; ++n) {
            auto row = std::make_unique<CAPPParamItem>();
            row->AddChild("number", "N" + std::to_string(n));
            view.AddItem(std::move(row));
        }
    }
    CWnd owner;
    CTableView view;
};

TEST_F(TableViewTest, RowsAndTheBarFollowTheClientHeight)
{
    struct Case {
        int height;
        int records;
        int visible;
        bool bar;
    };
    const Case cases[] = {{450, 3, 4, false}, {450, 9, 4, true}, {60, 1, 0, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.height);
        MakeView(test.height);
        AddRows(test.records);
        EXPECT_EQ(view.VisibleRows(), test.visible);
        EXPECT_EQ(view.BufferedRows(), test.visible + 1);
        EXPECT_EQ(view.VertBar().IsWindowVisible() != FALSE, test.bar);
        // A redraw composes the buffered rows, not every record.
        const long long before = view.m_composedRows;
        view.Redraw();
        EXPECT_EQ(view.m_composedRows - before, test.visible + 1);
        view.DestroyWindow();
        view.RemoveAllItems();
    }
}

TEST_F(TableViewTest, TheWheelScrollsByRowsAndClearingGoesBackToTheFirst)
{
    MakeView(450);
    AddRows(9);
    const POINT inside{50, 50};
    platform::test::Wheel(view.GetSafeHwnd(), inside, 120);
    platform::test::ProcessEvents();
    EXPECT_EQ(view.FirstRow(), 0);
    platform::test::Wheel(view.GetSafeHwnd(), inside, -120);
    platform::test::ProcessEvents();
    EXPECT_EQ(view.FirstRow(), 1);
    view.RemoveAllItems();
    EXPECT_EQ(view.FirstRow(), 0);
    EXPECT_EQ(view.GetItemCount(), 0);
    EXPECT_FALSE(view.VertBar().IsWindowVisible());
}

} // namespace
