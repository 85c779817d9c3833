// The tree view through its messages and the user's clicks.

#include "platform/controls/TreeCtrl.h"
#include "tests/platform/windows/WindowTestSupport.h"

#include <vector>

using platform::test::MessageRecorder;

namespace
{

constexpr UINT kTreeId = 4000;

// The host window records every tree notification it receives, with the items it names.
class CTreeHost : public CWnd
{
  public:
    struct Note {
        UINT code;
        UINT action;
        HTREEITEM oldItem;
        HTREEITEM newItem;
    };
    std::vector<Note> notes;

  protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        Note note{hdr->code, 0, nullptr, nullptr};
        if (hdr->code == TVN_SELCHANGED || hdr->code == TVN_ITEMEXPANDED) {
            const auto* tv = reinterpret_cast<const NMTREEVIEW*>(lParam);
            note = {hdr->code, tv->action, tv->itemOld.hItem, tv->itemNew.hItem};
        }
        notes.push_back(note);
        *pResult = 0;
        return TRUE;
    }
};

class TreeCtrlTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(
            m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        WindowTest::TearDown();
    }
    int Count(UINT code) const
    {
        int n = 0;
        for (const auto& note : m_host.notes)
            n += note.code == code;
        return n;
    }
    CTreeHost m_host;
};

} // namespace

TEST_F(TreeCtrlTest, ItemsKeepTheirPlaceTextDataAndState)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES,
                            CRect(0, 0, 280, 280), &m_host, kTreeId));
    HTREEITEM north = tree.InsertItem("华北");
    HTREEITEM south = tree.InsertItem("华南");
    HTREEITEM beijing = tree.InsertItem("北京", north);
    HTREEITEM tianjin = tree.InsertItem("天津", north);
    HTREEITEM first = tree.InsertItem("首个", north, TVI_FIRST);
    HTREEITEM hebei = tree.InsertItem("河北", north, beijing); // right after 北京
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(tree.GetCount(), 6u);
    EXPECT_EQ(tree.GetRootItem(), north);
    EXPECT_EQ(tree.GetNextSiblingItem(north), south);
    EXPECT_EQ(tree.GetNextSiblingItem(south), nullptr);
    EXPECT_EQ(tree.GetPrevSiblingItem(south), north);
    std::vector<HTREEITEM> children;
    for (HTREEITEM c = tree.GetChildItem(north); c != nullptr; c = tree.GetNextSiblingItem(c))
        children.push_back(c);
    EXPECT_EQ(children, (std::vector<HTREEITEM>{first, beijing, hebei, tianjin}));
    EXPECT_EQ(tree.GetParentItem(tianjin), north);
    EXPECT_EQ(tree.GetParentItem(north), nullptr);
    EXPECT_TRUE(tree.ItemHasChildren(north));
    EXPECT_FALSE(tree.ItemHasChildren(south));

    EXPECT_EQ(tree.GetItemText(beijing), CString("北京"));
    EXPECT_TRUE(tree.SetItemText(beijing, "北京市"));
    EXPECT_EQ(tree.GetItemText(beijing), CString("北京市"));
    EXPECT_TRUE(tree.SetItemData(tianjin, 0x1234567890ULL));
    EXPECT_EQ(tree.GetItemData(tianjin), 0x1234567890ULL);
    EXPECT_TRUE(tree.SetItemImage(tianjin, 3, 4));
    int image = 0;
    int selected = 0;
    EXPECT_TRUE(tree.GetItemImage(tianjin, image, selected));
    EXPECT_EQ(image, 3);
    EXPECT_EQ(selected, 4);

    EXPECT_FALSE(tree.GetCheck(beijing));
    EXPECT_TRUE(tree.SetCheck(beijing));
    EXPECT_TRUE(tree.GetCheck(beijing));
    EXPECT_TRUE(tree.Expand(north, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(north, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_TRUE(tree.Expand(north, TVE_TOGGLE));
    EXPECT_EQ(tree.GetItemState(north, TVIS_EXPANDED), 0u);
    tree.SetItemState(south, TVIS_BOLD, TVIS_BOLD);
    EXPECT_EQ(tree.GetItemState(south, TVIS_BOLD | TVIS_EXPANDED), TVIS_BOLD);

    // Deleting a branch takes its children; their handles are refused from then on.
    EXPECT_TRUE(tree.DeleteItem(north));
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_EQ(tree.GetItemText(beijing), CString());
    EXPECT_FALSE(tree.SetItemText(beijing, "x"));
    EXPECT_FALSE(tree.DeleteItem(beijing));
    HTREEITEM again = tree.InsertItem("新");
    EXPECT_NE(again, beijing); // handles are never reused
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
}

TEST_F(TreeCtrlTest, SortedInsertionAndLongTextsCutOnCharacters)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 280), &m_host, kTreeId));
    for (const char* t : {"b", "D", "a", "c"})
        tree.InsertItem(t, TVI_ROOT, TVI_SORT);
    std::vector<CString> texts;
    for (HTREEITEM c = tree.GetRootItem(); c != nullptr; c = tree.GetNextSiblingItem(c))
        texts.push_back(tree.GetItemText(c));
    EXPECT_EQ(texts, (std::vector<CString>{"a", "b", "c", "D"}));
    HTREEITEM wide = tree.InsertItem("运单号");
    char buffer[6] = {};
    TVITEM item;
    item.mask = TVIF_TEXT;
    item.hItem = wide;
    item.pszText = buffer;
    item.cchTextMax = 6; // room for two double-byte characters and the end
    ASSERT_TRUE(tree.GetItem(&item));
    EXPECT_STREQ(buffer, "运单");
    item.cchTextMax = 5;
    ASSERT_TRUE(tree.GetItem(&item));
    EXPECT_STREQ(buffer, "运单");
    item.cchTextMax = 4;
    ASSERT_TRUE(tree.GetItem(&item));
    EXPECT_STREQ(buffer, "运");
}

// Selecting tells the parent which item was left and which was chosen, and by what; clicks
// report NM_CLICK and NM_RCLICK; a double click opens a branch as the user's expansion.
TEST_F(TreeCtrlTest, SelectionAndClicksNotifyTheParent)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 280, 280),
                            &m_host, kTreeId));
    HTREEITEM branch = tree.InsertItem("分部");
    HTREEITEM leaf = tree.InsertItem("网点", branch);
    HTREEITEM other = tree.InsertItem("总部");
    platform::test::ProcessEvents();

    EXPECT_TRUE(tree.SelectItem(leaf)); // opens the branch to show it
    EXPECT_EQ(tree.GetSelectedItem(), leaf);
    EXPECT_EQ(tree.GetItemState(branch, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_EQ(tree.GetItemState(leaf, TVIS_SELECTED), TVIS_SELECTED);
    ASSERT_EQ(Count(TVN_SELCHANGED), 1);
    EXPECT_EQ(m_host.notes.back().action, TVC_UNKNOWN);
    EXPECT_EQ(m_host.notes.back().oldItem, nullptr);
    EXPECT_EQ(m_host.notes.back().newItem, leaf);
    EXPECT_EQ(Count(TVN_ITEMEXPANDED), 0); // the program's expansion is not announced

    tree.Expand(branch, TVE_COLLAPSE);
    platform::test::ProcessEvents();
    m_host.notes.clear();
    const HTREEITEM hit = tree.HitTest(CPoint(40, 5));
    EXPECT_EQ(hit, branch);
    platform::test::Click(tree.m_hWnd, CPoint(40, 5));
    EXPECT_EQ(tree.GetSelectedItem(), branch);
    ASSERT_EQ(Count(TVN_SELCHANGED), 1);
    EXPECT_EQ(m_host.notes.front().action, TVC_BYMOUSE);
    EXPECT_EQ(m_host.notes.front().oldItem, leaf);
    EXPECT_EQ(Count(NM_CLICK), 1);
    platform::test::Click(tree.m_hWnd, CPoint(40, 5), platform::test::MouseButton::Right);
    EXPECT_EQ(Count(NM_RCLICK), 1);

    m_host.notes.clear();
    platform::test::DoubleClick(tree.m_hWnd, CPoint(40, 5));
    EXPECT_EQ(tree.GetItemState(branch, TVIS_EXPANDED), TVIS_EXPANDED);
    ASSERT_EQ(Count(TVN_ITEMEXPANDED), 1);
    EXPECT_EQ(Count(NM_DBLCLK), 1);
    EXPECT_TRUE(tree.SelectItem(nullptr));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_TRUE(tree.Select(other, TVGN_DROPHILITE));
    EXPECT_EQ(tree.GetDropHilightItem(), other);
    EXPECT_EQ(tree.GetItemState(other, TVIS_DROPHILITED), TVIS_DROPHILITED);
}

// A check-box tree ticks an item where the mouse presses its box, and only there.
TEST_F(TreeCtrlTest, MousePressOnTheCheckBoxTicksAndUnticks)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES,
                            CRect(0, 0, 280, 280), &m_host, kTreeId));
    HTREEITEM item = tree.InsertItem("二维码");
    platform::test::ProcessEvents();
    platform::test::Click(tree.m_hWnd, CPoint(200, 5)); // on the row, beside the text
    EXPECT_FALSE(tree.GetCheck(item));
    int boxX = -1;
    for (int x = 0; x < 80 && boxX < 0; x += 2) {
        platform::test::Click(tree.m_hWnd, CPoint(x, 5));
        if (tree.GetCheck(item))
            boxX = x;
    }
    ASSERT_GE(boxX, 0);
    EXPECT_EQ(tree.GetSelectedItem(), item);
    platform::test::Click(tree.m_hWnd, CPoint(boxX, 5));
    EXPECT_FALSE(tree.GetCheck(item));
}

// Moving the mouse with the button held past a few pixels from a press on an item tells the
// parent once that the item is dragged; a short move or a press on no item does not.
TEST_F(TreeCtrlTest, DraggingAnItemPastTheDragDistanceNotifiesBeginDragOnce)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 280, 280),
                            &m_host, kTreeId));
    tree.InsertItem("分部");
    HTREEITEM second = tree.InsertItem("总部");
    platform::test::ProcessEvents();
    const CPoint press(40, tree.HitTest(CPoint(40, 5)) != second ? 25 : 5);
    ASSERT_EQ(tree.HitTest(press), second);
    m_host.notes.clear();
    platform::test::MouseDown(tree.m_hWnd, press);
    platform::test::MouseDragTo(tree.m_hWnd, CPoint(press.x + 2, press.y));
    EXPECT_EQ(Count(TVN_BEGINDRAG), 0);
    platform::test::MouseDragTo(tree.m_hWnd, CPoint(press.x + 10, press.y + 3));
    platform::test::MouseDragTo(tree.m_hWnd, CPoint(press.x + 20, press.y + 6));
    ASSERT_EQ(Count(TVN_BEGINDRAG), 1);
    platform::test::MouseUp(tree.m_hWnd, CPoint(press.x + 20, press.y + 6));
    // After the release a move without the button starts nothing.
    platform::test::MouseMove(tree.m_hWnd, CPoint(press.x + 40, press.y));
    EXPECT_EQ(Count(TVN_BEGINDRAG), 1);
    // A press below the last item drags nothing.
    platform::test::MouseDown(tree.m_hWnd, CPoint(40, 250));
    platform::test::MouseDragTo(tree.m_hWnd, CPoint(80, 250));
    EXPECT_EQ(Count(TVN_BEGINDRAG), 1);
    platform::test::MouseUp(tree.m_hWnd, CPoint(80, 250));
}

namespace
{

// Reads, when the tree reports a click, what the clicked item's box shows and where the cursor
// hit it.
class CCheckClickHost : public CWnd
{
  public:
    CTreeCtrl* tree = nullptr;
    HTREEITEM item = nullptr;
    CPoint at;
    std::vector<BOOL> checkSeen;
    std::vector<UINT> hitFlags;

  protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        if (reinterpret_cast<const NMHDR*>(lParam)->code == NM_CLICK && tree != nullptr) {
            checkSeen.push_back(tree->GetCheck(item));
            UINT flags = 0;
            (void)tree->HitTest(at, &flags);
            hitFlags.push_back(flags);
        }
        *pResult = 0;
        return TRUE;
    }
};

} // namespace

// The parent hears a click on a check box while the box still shows its old state, and the hit
// test names the box; the box turns once the notification is over.
TEST_F(TreeCtrlTest, ClickOnTheCheckBoxReachesTheParentBeforeTheBoxTurns)
{
    CCheckClickHost host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES |
                                TVS_FULLROWSELECT | TVS_NOTOOLTIPS,
                            CRect(0, 0, 280, 280), &host, kTreeId));
    HTREEITEM item = tree.InsertItem("苏州");
    platform::test::ProcessEvents();
    host.tree = &tree;
    host.item = item;
    int boxX = -1;
    for (int x = 0; x < 80 && boxX < 0; x += 2) {
        host.at = CPoint(x, 5);
        platform::test::Click(tree.m_hWnd, host.at);
        if (tree.GetCheck(item))
            boxX = x;
    }
    ASSERT_GE(boxX, 0);
    ASSERT_FALSE(host.checkSeen.empty());
    EXPECT_FALSE(host.checkSeen.back());
    EXPECT_EQ(host.hitFlags.back(), TVHT_ONITEMSTATEICON);
    host.checkSeen.clear();
    platform::test::Click(tree.m_hWnd, host.at);
    ASSERT_EQ(host.checkSeen.size(), 1u);
    EXPECT_TRUE(host.checkSeen[0]);
    EXPECT_FALSE(tree.GetCheck(item));
    // Beside the text the click is on the label and nothing turns.
    host.at = CPoint(200, 5);
    platform::test::Click(tree.m_hWnd, host.at);
    EXPECT_EQ(host.hitFlags.back(), TVHT_ONITEMLABEL);
    EXPECT_FALSE(tree.GetCheck(item));
    tree.DestroyWindow();
    host.DestroyWindow();
}
