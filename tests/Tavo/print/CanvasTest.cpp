// The layout canvas: units and the read-out, hit testing, dragging with the XOR outline (no page
// rendering while the mouse moves) and the value box snapping to the caption, adding sub-items
// in columns, deleting and clearing.

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/print/AddSubitemDlg.h"
#include "tests/Tavo/print/DesignerFixture.h"

using namespace platform::test;

namespace
{

// Adds one helper to the designer fixture: it answers the sub-item picker, which is modal and
// would otherwise block the test that opens it.
class CanvasTest : public DesignerFixture
{
  protected:
    // Ticks the standard items of these captions in the picker and confirms.
    static void TickAndConfirm(std::initializer_list<const char*> list)
    {
        // The list's array lives only until the call returns; the picker opens later.
        PushModalAction([captions = std::vector<std::string>(list.begin(), list.end())](HWND hwnd) {
            // The cast relies on the picker being the next modal window to open, so TickAndConfirm
            // has to be called directly before the action that shows it.
            auto* picker = static_cast<CAddSubitemDlg*>(CWnd::FromHandlePermanent(hwnd));
            ASSERT_NE(picker, nullptr);
            CTreeCtrl& tree = picker->m_tree;
            // Only the top level of the tree is walked. A caption that isn't there ticks nothing,
            // which the callers notice by the number of children added.
            for (const std::string& caption : captions) {
                for (HTREEITEM node = tree.GetRootItem(); node != nullptr;
                     node = tree.GetNextSiblingItem(node)) {
                    if (tree.GetItemText(node) == caption.c_str())
                        tree.SetCheck(node, TRUE);
                }
            }
            // Sends the command of the OK button, so the picker closes through its own handler and
            // hands over the ticked items as it would for a user.
            picker->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    }
};

} // namespace

TEST_F(CanvasTest, MillimetreLayoutsScaleByTheScreenAndTheReadOutShowsTenthsOfMillimetres)
{
    CBillSubDlg& canvas = *OpenDesigner().GetCanvas();
    ASSERT_TRUE(canvas.m_millimetreMode);
    // 96 pixels an inch over 25.4 mm gives 3.7795 pixels a millimetre.
    EXPECT_NEAR(canvas.ScaleX(), 3.7795, 0.0001);
    // 100 units (10 mm) are 37 pixels after truncation, drawn from window pixel 62.
    CControlItem item;
    item.name_rc = CRect(100, 100, 300, 160);
    // 100 units are 37.795 pixels, cut to 37. The page starts 25 pixels into the window, which
    // gives 62, and PointIn aims 3 pixels inside the item.
    EXPECT_EQ(PointIn(canvas, item.name_rc), CPoint(65, 65));
    // Pixel 62 is page pixel 37, which converts back to 97.9 units, cut to 97. That is why the
    // item placed at 10 mm reads 9.70 and not 10.00.
    EXPECT_EQ(canvas.ReadOutText(CPoint(62, 62)), "  9.70\r\n  9.70");
    canvas.m_millimetreMode = false;
    // With the flag off, page pixel 100 reads 20.00; the millimetre scale would give about 26.4.
    EXPECT_EQ(canvas.ReadOutText(CPoint(125, 125)), " 20.00\r\n 20.00");
    // Puts the flag back, so the designer is closed in the mode it was opened in.
    canvas.m_millimetreMode = true;
}

TEST_F(CanvasTest, ScreenLayoutKindsUsePixels)
{
    CFormDesignSubDlg& page = OpenDesigner("s_order_ui", false);
    EXPECT_FALSE(page.GetCanvas()->m_millimetreMode);
    // Coordinates are multiplied by the scale and divided by ten, so a scale of 10 makes one unit
    // one pixel.
    EXPECT_EQ(page.GetCanvas()->ScaleX(), 10.0);
}

TEST_F(CanvasTest, ClickSelectsOnCanvasTreeAndPanel)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CBillSubDlg& canvas = *page.GetCanvas();
    // The type is needed as well, since the layout also has a barcode item named "number".
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    ASSERT_NE(number, nullptr);
    Click(canvas.GetSafeHwnd(), PointIn(canvas, number->name_rc));
    ProcessEvents();
    EXPECT_EQ(canvas.GetSelectedItem(), number);
    EXPECT_EQ(page.GetCurrentItem(), number);
    EXPECT_EQ(page.GetPanel().GetSelectedElement(), number);
    EXPECT_EQ(page.GetTree().GetSelectedItem(), page.FindNode(number));
    // 255 is pure red in a COLORREF. The selection is marked by changing the item's own text
    // colour, so it has to be set back when another item is selected.
    EXPECT_EQ(static_cast<COLORREF>(number->text_color), 255U);
    // Selecting in the tree goes the other way, and the old selection turns black again.
    CControlItem* title = Find(page.GetRoot(), "title");
    page.GetTree().SelectItem(page.FindNode(title));
    ProcessEvents();
    EXPECT_EQ(canvas.GetSelectedItem(), title);
    EXPECT_EQ(page.GetPanel().GetSelectedElement(), title);
    EXPECT_EQ(static_cast<COLORREF>(number->text_color), 0U);
}

TEST_F(CanvasTest, DragMovesTheSelectedItemAndSnapsItsValueBoxWithoutRenderingWhileMoving)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CBillSubDlg& canvas = *page.GetCanvas();
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    // A gap of 30 units between caption and value box closes on the drop.
    number->value_rc.OffsetRect(30, 0);
    // These are copies: the drop changes the item's own rectangles, and the sizes are compared
    // with the old ones afterwards.
    const CRect caption = number->name_rc;
    const CRect value = number->value_rc;
    const HWND hwnd = canvas.GetSafeHwnd();
    const CPoint start = PointIn(canvas, caption);
    MouseDown(hwnd, start);
    ProcessEvents();
    ASSERT_TRUE(canvas.IsDragging());
    // Read after the press, which may render once to show the selection. Only the moves are meant
    // to leave it unchanged.
    const int renders = canvas.GetRenderCount();
    for (int step = 1; step <= 5; ++step)
        MouseMove(hwnd, CPoint(start.x + 10 * step, start.y + 6 * step));
    ProcessEvents();
    EXPECT_EQ(canvas.GetRenderCount(), renders);
    // The outline has moved with the mouse, and the read-out tells where it is.
    EXPECT_EQ(canvas.GetOutline().left - (start.x - 3), 50);
    // Released at the point of the last move, 50 pixels right and 30 down, so the release adds no
    // movement of its own.
    MouseUp(hwnd, CPoint(start.x + 50, start.y + 30));
    ProcessEvents();
    EXPECT_FALSE(canvas.IsDragging());
    // Repeats the canvas's own rounding: units to whole pixels, plus 50, back to whole units. A
    // left edge of 100 becomes 37, then 87, then 230; without the first cut it would be 232, and
    // the check would fail.
    const int left =
        static_cast<int>((static_cast<int>(caption.left * canvas.ScaleX() / 10) + 50) * 10 / canvas.ScaleX());
    EXPECT_EQ(number->name_rc.left, left);
    EXPECT_EQ(number->name_rc.Size(), caption.Size());
    // The value box goes to the caption's right edge and top instead of just moving by the same
    // distance, so the gap of 30 is gone while its size stays.
    EXPECT_EQ(number->value_rc.left, number->name_rc.right);
    EXPECT_EQ(number->value_rc.top, number->name_rc.top);
    EXPECT_EQ(number->value_rc.Size(), value.Size());
    EXPECT_GT(canvas.GetRenderCount(), renders);
    // The panel shows the item's new place.
    EXPECT_EQ(page.GetPanel().m_x, number->name_rc.left);
}

TEST_F(CanvasTest, APressThatMovesOnePixelLeavesTheItemAndTwoPixelsMoveIt)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CBillSubDlg& canvas = *page.GetCanvas();
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    const HWND hwnd = canvas.GetSafeHwnd();
    const CPoint start = PointIn(canvas, number->name_rc);
    // One pixel has to come first: it leaves the item in place, so the starting point is still on
    // it for the second round.
    for (const int distance : {1, 2}) {
        const CRect before = number->name_rc;
        MouseDown(hwnd, start);
        MouseMove(hwnd, CPoint(start.x + distance, start.y));
        MouseUp(hwnd, CPoint(start.x + distance, start.y));
        ProcessEvents();
        // One check covers both rounds: the rectangle must be unchanged at a distance of 1 and
        // changed at 2.
        EXPECT_EQ(number->name_rc == before, distance == 1) << distance;
    }
}

TEST_F(CanvasTest, PressingOnEmptyPageDragsTheSelectedItem)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CBillSubDlg& canvas = *page.GetCanvas();
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    // Selected through the page beforehand, because the press below hits no item and so can't
    // select one.
    page.SelectItemNode(number);
    const CRect before = number->name_rc;
    const HWND hwnd = canvas.GetSafeHwnd();
    // Two pixels right of the ruler and three above the page's bottom edge, a corner with no item
    // in it. The next assertion fails if the layout ever puts one there.
    const CPoint empty(CBillSubDlg::kRulerSize + 2,
                       canvas.GetPageSizePixels().cy + CBillSubDlg::kRulerSize - 3);
    ASSERT_EQ(canvas.HitTest(empty), nullptr);
    MouseDown(hwnd, empty);
    MouseMove(hwnd, CPoint(empty.x + 20, empty.y));
    MouseUp(hwnd, CPoint(empty.x + 20, empty.y));
    ProcessEvents();
    EXPECT_EQ(canvas.GetSelectedItem(), number);
    EXPECT_NE(number->name_rc.left, before.left);
}

TEST_F(CanvasTest, AddedSubItemsFlowInColumnsByTheRootHeight)
{
    struct Case {
        int rootHeight;
        std::vector<CPoint> origins;
    };
    // An item is 60 high and, with its value box, 400 wide. At height 150 two fit and the third
    // would end at 180. At 300 the fifth would end exactly at 300 and still starts a new column,
    // so an item must end above the root's bottom edge.
    const Case cases[] = {
        {150, {CPoint(0, 0), CPoint(0, 60), CPoint(400, 0)}},
        {300, {CPoint(0, 0), CPoint(0, 60), CPoint(0, 120), CPoint(0, 180), CPoint(400, 0)}}};
    for (const Case& c : cases) {
        CFormDesignSubDlg& page = OpenDesigner("s_order_temp", false);
        CControlItem* root = page.GetRoot();
        root->name_rc = CRect(0, 0, 2100, c.rootHeight);
        page.SelectItemNode(root);
        const char* captions[] = {"当前时间", "打印日期", "制表人", "序号", "第几件"};
        // The number of expected origins decides how many captions are ticked, so each item added
        // has one origin to be checked against.
        if (c.origins.size() == 3)
            TickAndConfirm({captions[0], captions[1], captions[2]});
        else
            TickAndConfirm({captions[0], captions[1], captions[2], captions[3], captions[4]});
        // Opens the picker, which the action queued above answers; it returns when the picker has
        // closed and the items are placed.
        page.OnAddSubItems();
        ASSERT_EQ(root->GetChildCount(), static_cast<int>(c.origins.size()));
        for (size_t i = 0; i < c.origins.size(); ++i) {
            const CControlItem* item = root->GetChild(static_cast<int>(i));
            EXPECT_EQ(item->name_rc.TopLeft(), c.origins[i]) << i;
            EXPECT_EQ(item->name_rc.Size(), CSize(200, 60));
            // The value box sits directly right of the caption with the same height and a width of
            // 200, which makes up the column step of 400.
            EXPECT_EQ(item->value_rc, CRect(item->name_rc.right, item->name_rc.top, item->name_rc.right + 200,
                                            item->name_rc.bottom));
            EXPECT_EQ(item->namealign, 0x44000000U);
            EXPECT_NE(item->fmt & 0x1000, 0U);
            EXPECT_NE(page.FindNode(item), nullptr); // and in the tree
        }
    }
}

TEST_F(CanvasTest, ColumnsAddedToAListHaveTheirWidthAsRightEdgeAndNoValueBox)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* goods = nullptr;
    for (CControlItem* child : page.GetRoot()->GetChildren()) {
        if (child->type == "list")
            goods = child;
    }
    ASSERT_NE(goods, nullptr);
    // New columns are appended, so they are the children from this index on; the list's earlier
    // columns aren't checked.
    const int before = goods->GetChildCount();
    page.SelectItemNode(goods);
    TickAndConfirm({"序号", "第几件"});
    page.OnAddSubItems();
    ASSERT_EQ(goods->GetChildCount(), before + 2);
    for (int i = before; i < before + 2; ++i) {
        // A column of a list has no position of its own: its right edge holds the width, 200, the
        // same for both instead of adding up.
        EXPECT_EQ(goods->GetChild(i)->name_rc.right, 200);
        EXPECT_TRUE(goods->GetChild(i)->value_rc.IsRectNull());
    }
}

TEST_F(CanvasTest, DeleteAsksWithTheCaptionOrNameAndNeverDeletesTheRoot)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CBillSubDlg& canvas = *page.GetCanvas();
    CControlItem* root = page.GetRoot();
    const int count = root->GetChildCount();
    // The root is refused without a question (an unexpected question would stay unanswered).
    page.SelectItemNode(root);
    // Returns 0 at once. No answer has been queued at this point, so a question would show up as a
    // test that doesn't go on.
    EXPECT_EQ(canvas.DeleteSelectedItem(), 0);
    EXPECT_EQ(page.GetRoot(), root);

    CControlItem* code = Find(root, "number", "code_128"); // no caption: the prompt names it
    page.SelectItemNode(code);
    CString asked;
    // Queues the answer to the next question. The result is captured by value because the box
    // opens after this call has returned; the text goes by reference into a variable that outlives
    // it.
    const auto answer = [&asked](int result) {
        PushModalAction([&asked, result](HWND hwnd) {
            auto* box = static_cast<CQueryDlg*>(CWnd::FromHandlePermanent(hwnd));
            asked = box->m_text;
            box->EndDialog(result);
        });
    };
    // Must be queued before the delete, which doesn't return until its question is answered.
    answer(IDCANCEL);
    EXPECT_EQ(canvas.DeleteSelectedItem(), 0);
    EXPECT_EQ(root->GetChildCount(), count);
    // The name appears in the question because this item has no caption to show.
    EXPECT_EQ(asked, "    真的要删除\"number\"吗？");
    answer(IDOK);
    EXPECT_EQ(canvas.DeleteSelectedItem(), 1);
    EXPECT_EQ(root->GetChildCount(), count - 1);
    // Another node took the selection; nothing holds the deleted item.
    EXPECT_NE(page.GetCurrentItem(), code);
    // From here on the pointer is only compared, never followed, since the item behind it has been
    // deleted.
    EXPECT_NE(page.GetPanel().GetSelectedElement(), code);
    EXPECT_NE(canvas.GetSelectedItem(), code);
    EXPECT_EQ(page.FindNode(code), nullptr);
}

TEST_F(CanvasTest, ClearAllKeepsTheRootAndThePageSize)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CBillSubDlg& canvas = *page.GetCanvas();
    // The page size is read before clearing. The root carries it, so replacing the root with a
    // blank one would show up here.
    const CSize size = canvas.GetPageSizePixels();
    PushModalAnswer(IDOK);
    page.OnClearAllItems();
    EXPECT_EQ(page.GetRoot()->GetChildCount(), 0);
    EXPECT_EQ(canvas.GetPageSizePixels(), size);
    HTREEITEM top = page.GetTree().GetRootItem();
    ASSERT_NE(top, nullptr);
    // The tree has to follow the layout: its top node stays, with nothing under it.
    EXPECT_EQ(page.GetTree().GetChildItem(top), nullptr);
}

TEST_F(CanvasTest, ShiftMovesEveryItemBelowTheRoot)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* root = page.GetRoot();
    const CRect rootValue = root->value_rc;
    CControlItem* number = Find(root, "number", "edit");
    const CRect before = number->name_rc;
    page.GetCanvas()->ShiftItemsHorizontally(-50);
    page.GetCanvas()->ShiftItemsVertically(20);
    // Both edges move by the same amount in each direction, so the item keeps its size; -50 moves
    // it left and 20 moves it down.
    EXPECT_EQ(number->name_rc,
              CRect(before.left - 50, before.top + 20, before.right - 50, before.bottom + 20));
    // The root's rectangle belongs to the page and not to an item on it, so a shift must leave it
    // as it was.
    EXPECT_EQ(root->value_rc, rootValue);
}
