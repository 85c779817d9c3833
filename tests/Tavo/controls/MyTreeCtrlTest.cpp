// The re-parenting tree driven by synthetic mouse input on the test clock: a branch dragged
// onto another item or to the left margin moves with its data, images and check marks and the
// parent hears WM_USER+7; a drag that starts too soon, a drop onto the branch itself or onto
// one of its descendants moves nothing and says nothing; resting over an item expands it; the
// bottom edge scrolls.

#include "ControlsWindowTest.h"

#include "Tavo/controls/MyTreeCtrl.h"

#include <string>

using namespace platform::test;

namespace
{

class MyTreeCtrlTest : public ControlsWindowTest
{
  protected:
    // Builds A[A1, A2[A2a]], B[B1] and C with the data 1 to 7. A and A2 are open and B stays
    // collapsed for the hover test. Only A2 and A2a are checked, and only A2 has the images 3/4,
    // so a move that loses either shows up in Shape().
    void SetUp() override
    {
        ControlsWindowTest::SetUp();
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                    TVS_CHECKBOXES | TVS_SHOWSELALWAYS,
                                CRect(0, 0, 300, 360), &host, 4001));
        a = Add("A", 1, TVI_ROOT);
        a1 = Add("A1", 2, a);
        a2 = Add("A2", 3, a);
        a2a = Add("A2a", 4, a2);
        b = Add("B", 5, TVI_ROOT);
        b1 = Add("B1", 6, b);
        c = Add("C", 7, TVI_ROOT);
        tree.SetCheck(a2, TRUE);
        tree.SetCheck(a2a, TRUE);
        tree.SetItemImage(a2, 3, 4);
        tree.Expand(a, TVE_EXPAND);
        tree.Expand(a2, TVE_EXPAND);
        ProcessEvents();
    }
    void TearDown() override
    {
        tree.DestroyWindow();
        ControlsWindowTest::TearDown();
    }
    HTREEITEM Add(const char* text, DWORD_PTR data, HTREEITEM parent)
    {
        HTREEITEM item = tree.InsertItem(text, 1, 2, parent, TVI_LAST);
        tree.SetItemData(item, data);
        return item;
    }
    // "text:data:check:image/selected[children]" of a sibling list.
    std::string Shape(HTREEITEM first) const
    {
        // Goes through the siblings and calls itself for the children, so one string compares the
        // whole tree. B with its child reads "B:5:-:1/2[B1:6:-:1/2 ] "; the blank after each item,
        // the last one too, belongs to the expected texts.
        std::string out;
        for (HTREEITEM item = first; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            int image = 0;
            int selected = 0;
            tree.GetItemImage(item, image, selected);
            out += std::string(tree.GetItemText(item).GetString()) + ":" +
                   std::to_string(tree.GetItemData(item)) + (tree.GetCheck(item) ? ":x:" : ":-:") +
                   std::to_string(image) + "/" + std::to_string(selected);
            if (HTREEITEM child = tree.GetChildItem(item))
                out += "[" + Shape(child) + "]";
            out += " ";
        }
        return out;
    }
    std::string Shape() const { return Shape(tree.GetRootItem()); }
    // TRUE asks for the rectangle of the text alone, so the point lies on the label and not on the
    // button or check box. The item must be shown: one inside a collapsed branch has no rectangle.
    POINT Centre(HTREEITEM item) const
    {
        CRect rect;
        EXPECT_TRUE(tree.GetItemRect(item, &rect, TRUE));
        return POINT{rect.CenterPoint().x, rect.CenterPoint().y};
    }
    // Presses on the item, waits, and moves far enough for the tree to start a drag.
    void StartDrag(HTREEITEM item, DWORD waitMs = 100)
    {
        const POINT at = Centre(item);
        MouseDown(tree.m_hWnd, at);
        ProcessEvents();
        AdvanceClock(waitMs);
        MouseDragTo(tree.m_hWnd, POINT{at.x + 8, at.y + 3});
        ProcessEvents();
    }
    // Moves before releasing, and handles the messages after each, so the tree has settled its
    // drop target by the time the button comes up.
    void DropAt(POINT at)
    {
        MouseDragTo(tree.m_hWnd, at);
        ProcessEvents();
        MouseUp(tree.m_hWnd, at);
        ProcessEvents();
    }
    // Counts since the start of the test; nothing here resets it between drops.
    int Changes() const { return log->Count(CMyTreeCtrl::kStructureChanged); }

    CMyTreeCtrl tree;
    // Handles from SetUp. A move makes new items, so those of a moved branch are stale afterwards.
    HTREEITEM a{}, a1{}, a2{}, a2a{}, b{}, b1{}, c{};
};

TEST_F(MyTreeCtrlTest, ABranchDroppedOnAnItemMovesWithItsDataImagesAndChecks)
{
    const std::string before = Shape();
    StartDrag(a2);
    ASSERT_TRUE(tree.IsDragging());
    DropAt(Centre(b));
    EXPECT_FALSE(tree.IsDragging());
    // A2 arrives as the last child of B, with its own child, its images and both check marks.
    EXPECT_EQ(Shape(), "A:1:-:1/2[A1:2:-:1/2 ] B:5:-:1/2[B1:6:-:1/2 A2:3:x:3/4[A2a:4:x:1/2 ] ] C:7:-:1/2 ")
        << before;
    EXPECT_EQ(Changes(), 1);
    // The moved items are new ones; the old handles are gone.
    EXPECT_EQ(tree.GetItemText(a2), "");
    // The moved branch is selected. It is recognised by its data, 3, since its handle has changed.
    EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), 3u);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
    EXPECT_EQ(::GetCapture(), HWND{});
}

TEST_F(MyTreeCtrlTest, DropsThatWouldPutABranchInsideItselfMoveNothing)
{
    struct Case {
        const char* name;
        HTREEITEM* dragged;
        HTREEITEM* onto;
    };
    const Case cases[] = {
        {"onto its own child", &a, &a2},
        {"onto its own grandchild", &a, &a2a},
        {"onto itself", &a2, &a2},
    };
    // The cases share one tree. That works because a refused drop leaves every item and handle as
    // it was.
    for (const Case& c : cases) {
        const std::string before = Shape();
        const size_t items = tree.GetCount();
        StartDrag(*c.dragged);
        ASSERT_TRUE(tree.IsDragging()) << c.name;
        DropAt(Centre(*c.onto));
        EXPECT_EQ(Shape(), before) << c.name;
        EXPECT_EQ(tree.GetCount(), items) << c.name;
        EXPECT_EQ(Changes(), 0) << c.name;
        EXPECT_FALSE(tree.IsDragging()) << c.name;
    }
}

TEST_F(MyTreeCtrlTest, TheLeftMarginIsTheTopLevel)
{
    StartDrag(a2);
    const POINT over = Centre(c);
    // At x = 10 only the margin counts: the pointer is level with C, yet the branch becomes a
    // top-level item at the end and not a child of C.
    DropAt(POINT{10, over.y});
    EXPECT_EQ(Shape(), "A:1:-:1/2[A1:2:-:1/2 ] B:5:-:1/2[B1:6:-:1/2 ] C:7:-:1/2 A2:3:x:3/4[A2a:4:x:1/2 ] ");
    EXPECT_EQ(Changes(), 1);
}

TEST_F(MyTreeCtrlTest, ADragStartedWithin60msOfThePressIsNoDrag)
{
    const std::string before = Shape();
    // 20 ms is under the limit of 60 ms, while StartDrag's default of 100 ms is over it; the
    // distance moved is the same.
    StartDrag(a2, 20);
    EXPECT_FALSE(tree.IsDragging());
    DropAt(Centre(b));
    EXPECT_EQ(Shape(), before);
    EXPECT_EQ(Changes(), 0);
}

TEST_F(MyTreeCtrlTest, RestingOverACollapsedItemWhileDraggingOpensIt)
{
    StartDrag(c);
    MouseDragTo(tree.m_hWnd, Centre(b));
    ProcessEvents();
    EXPECT_EQ(tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(tree.GetDropTarget(), b);
    // 799 ms leaves B closed and 2 ms more, 801 in all, opens it, which brackets the delay at
    // about 800 ms.
    AdvanceClock(799);
    ProcessEvents();
    EXPECT_EQ(tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    AdvanceClock(2);
    ProcessEvents();
    EXPECT_NE(tree.GetItemState(b, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(tree.GetSelectedItem(), b);
    // B1 can be aimed at only now, as it had no place on the screen while B was collapsed.
    DropAt(Centre(b1));
    EXPECT_EQ(Shape(), "A:1:-:1/2[A1:2:-:1/2 A2:3:x:3/4[A2a:4:x:1/2 ] ] B:5:-:1/2[B1:6:-:1/2[C:7:-:1/2 ] ] ");
    // Opening B on the way is not reported; only the drop is.
    EXPECT_EQ(Changes(), 1);
}

TEST_F(MyTreeCtrlTest, TheBottomEdgeScrollsAndTargetsTheLastShownRow)
{
    for (int i = 0; i < 40; ++i)
        Add(("D" + std::to_string(i)).c_str(), 100 + i, TVI_ROOT);
    ProcessEvents();
    CRect top;
    // Where A stands before scrolling; a smaller top later means that the rows moved up.
    ASSERT_TRUE(tree.GetItemRect(a, &top, FALSE));
    StartDrag(a1);
    ASSERT_TRUE(tree.IsDragging());
    CRect client;
    tree.GetClientRect(&client);
    // 30 px past the line: every fifth tick of 40 ms.
    MouseDragTo(tree.m_hWnd, POINT{100, client.bottom - 10 + 30});
    // Ten ticks of 40 ms contain two scroll steps at one in five. The clock advances one tick at a
    // time so that each timer message is handled before the next falls due.
    for (int tick = 0; tick < 10; ++tick) {
        AdvanceClock(40);
        ProcessEvents();
    }
    CRect after;
    tree.GetItemRect(a, &after, FALSE);
    EXPECT_LT(after.top, top.top) << "the rows moved up";
    ASSERT_NE(tree.GetDropTarget(), nullptr);
    // Only the added D rows carry data of 100 or more. The pointer is 20 px below the client area,
    // so the target cannot simply be the row under it.
    EXPECT_GE(tree.GetItemData(tree.GetDropTarget()), 100u) << "a row near the bottom is the target";
    DropAt(POINT{100, client.bottom - 10 + 30});
    EXPECT_EQ(Changes(), 1);
}

} // namespace
