// The list box through its messages and the user's clicks.

#include "platform/controls/ListBox.h"
#include "tests/platform/windows/WindowTestSupport.h"

using platform::test::MessageRecorder;

namespace
{

// Runs list boxes as children of one popup host window, which is created before each test and
// destroyed after it. The tests drive a list by its methods or by simulated clicks, then check two
// things: what the list reports back, and which WM_COMMAND messages a recorder on the host has
// caught.
class ListBoxTest : public WindowTest
{
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(
            m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        WindowTest::TearDown();
    }
    // The high word of wParam carries the notification code and the low word the control id, so a
    // list must be created with id 1200 to be counted here.
    int Notifications(const MessageRecorder& log, UINT code) const
    {
        int n = 0;
        for (const MSG& m : log.Messages(WM_COMMAND))
            n += HIWORD(m.wParam) == code && LOWORD(m.wParam) == 1200;
        return n;
    }
    CWnd m_host;
};

} // namespace

TEST_F(ListBoxTest, KeepsItemsDataAndSelection)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 150, 150), &m_host, 1200));
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.AddString("收据"), 0);
    EXPECT_EQ(list.AddString("Invoice"), 1);
    EXPECT_EQ(list.InsertString(0, "运单"), 0);
    EXPECT_EQ(list.InsertString(-1, "last"), 3);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetCurSel(), LB_ERR); // adding never selects
    // The order is now 运单, 收据, Invoice, last, so index 2 is Invoice; the searches below rely on
    // the same order.
    EXPECT_EQ(list.SetItemData(2, 42), 0);
    EXPECT_EQ(list.GetItemData(2), 42u);
    EXPECT_EQ(list.SetItemData(9, 1), LB_ERR);
    MessageRecorder log(m_host.m_hWnd);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(Notifications(log, LBN_SELCHANGE), 0); // the program's choice is not announced
    CString text;
    list.GetText(1, text);
    EXPECT_EQ(text, "收据");
    // Lengths are in bytes: two characters of two bytes each give 4.
    EXPECT_EQ(list.GetTextLen(1), 4);
    EXPECT_EQ(list.GetTextLen(7), LB_ERR);
    EXPECT_EQ(list.FindStringExact(-1, "invoice"), 2);
    EXPECT_EQ(list.FindString(-1, "IN"), 2);
    // The search begins after index 2, passes 3, 0 and 1, and tries the start item itself last.
    EXPECT_EQ(list.FindString(2, "in"), 2); // wraps round to the start
    EXPECT_EQ(list.FindStringExact(-1, "Inv"), LB_ERR);
    EXPECT_EQ(list.SelectString(-1, "运"), 0);
    EXPECT_EQ(list.GetCurSel(), 0);
    // LB_ERR is also the answer when -1 clears the selection, so the next line checks the effect.
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    // The result is the number of items left, 4 - 1 = 3.
    EXPECT_EQ(list.DeleteString(0), 3);
    EXPECT_EQ(list.DeleteString(5), LB_ERR);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(ListBoxTest, SortedListInsertsAddedTextsInOrder)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(10, 10, 150, 150), &m_host, 1200));
    // The capital D tells the orders apart: comparing bytes would put it first, ignoring case puts
    // it last.
    for (const char* t : {"b", "D", "a", "c"})
        list.AddString(t);
    const char* expected[] = {"a", "b", "c", "D"};
    for (int i = 0; i < 4; ++i) {
        CString text;
        list.GetText(i, text);
        EXPECT_EQ(text, expected[i]);
    }
}

// A click on an item selects it and tells the parent; only LBS_NOTIFY lists tell.
TEST_F(ListBoxTest, UserClicksSelectAndNotifyWithLbsNotify)
{
    // DWORD{0} gives both elements one type, which the braced list needs.
    for (const DWORD notify : {LBS_NOTIFY, DWORD{0}}) {
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | notify, CRect(10, 10, 150, 150), &m_host, 1200));
        for (const char* t : {"一", "二", "三", "四"})
            list.AddString(t);
        platform::test::ProcessEvents();
        MessageRecorder log(m_host.m_hWnd);
        platform::test::Click(list.m_hWnd, CPoint(20, 5));
        const int first = list.GetCurSel();
        EXPECT_EQ(first, 0);
        platform::test::DoubleClick(list.m_hWnd, CPoint(20, 5));
        platform::test::ProcessEvents();
        // One change covers both gestures, because the double click lands on the item already
        // selected.
        EXPECT_EQ(Notifications(log, LBN_SELCHANGE), notify != 0 ? 1 : 0);
        EXPECT_EQ(Notifications(log, LBN_DBLCLK), notify != 0 ? 1 : 0);
        list.DestroyWindow();
    }
}
