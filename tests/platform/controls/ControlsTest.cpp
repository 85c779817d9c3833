// Combo boxes and progress bars through their messages.

#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ProgressCtrl.h"
#include "tests/platform/windows/WindowTestSupport.h"

using platform::test::MessageRecorder;

namespace
{

class ControlsTest : public WindowTest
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
    CWnd m_host;
};

std::string TextOf(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text.GetString();
}

} // namespace

TEST_F(ControlsTest, DropDownListKeepsItemsDataAndSelection)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 150, 200), &m_host, 1068));
    CRect r;
    combo.GetWindowRect(&r);
    EXPECT_LT(r.Height(), 60); // the requested height is the list's, not the box's
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.AddString("张三"), 0);
    EXPECT_EQ(combo.AddString("Li Si"), 1);
    EXPECT_EQ(combo.InsertString(0, "王五"), 0);
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR); // adding never selects
    combo.SetItemData(2, 77);
    EXPECT_EQ(combo.GetItemData(2), 77u);
    MessageRecorder hostLog(m_host.m_hWnd);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(TextOf(combo), "张三");
    EXPECT_EQ(hostLog.Count(WM_COMMAND), 0); // a program's selection is not announced
    EXPECT_EQ(combo.FindStringExact(-1, "li si"), 2);
    EXPECT_EQ(combo.FindString(-1, "LI"), 2);
    EXPECT_EQ(combo.FindStringExact(-1, "Li"), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "王"), 0);
    EXPECT_EQ(TextOf(combo), "王五");
    CString item;
    combo.GetLBText(1, item);
    EXPECT_EQ(item, "张三");
    EXPECT_EQ(combo.GetLBTextLen(9), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.DeleteString(0), 2);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlsTest, SortedComboInsertsInOrder)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, CRect(0, 0, 100, 100), &m_host, 1));
    for (const char* s : {"delta", "Alpha", "charlie", "bravo"})
        combo.AddString(s);
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString t;
        combo.GetLBText(i, t);
        items.push_back(t.GetString());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "bravo", "charlie", "delta"}));
}

TEST_F(ControlsTest, EditableComboTakesTypedChineseAndNotifiesTheParent)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, CRect(0, 0, 150, 100), &m_host, 1068));
    combo.AddString("admin");
    combo.SetFocus();
    MessageRecorder hostLog(m_host.m_hWnd);
    platform::test::CommitImeText("用户");
    platform::test::TypeText("1");
    EXPECT_EQ(TextOf(combo), "用户1");
    int changes = 0;
    for (const MSG& m : hostLog.Messages(WM_COMMAND))
        changes += HIWORD(m.wParam) == CBN_EDITCHANGE;
    EXPECT_EQ(changes, 3);
    combo.SetWindowText("admin");
    EXPECT_EQ(TextOf(combo), "admin");
}

// Backspace takes one character back, in a one-line box, a box of several lines and the box of an
// editable combo: the key's own handling deletes it, and the character the key also produces
// does not delete another.
TEST_F(ControlsTest, BackspaceTakesOneCharacterBack)
{
    struct Case {
        const char* what;
        const char* cls;
        DWORD style;
    };
    const Case cases[] = {
        {"one line", "EDIT", WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {"several lines", "EDIT", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE},
        {"editable combo", "COMBOBOX", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWnd box;
        ASSERT_TRUE(box.CreateEx(0, c.cls, "", c.style, CRect(0, 0, 150, 60), &m_host, 1070));
        box.SetFocus();
        platform::test::TypeText("abc");
        platform::test::KeyPress(VK_BACK);
        platform::test::ProcessEvents();
        EXPECT_EQ(TextOf(box), "ab");
        platform::test::KeyPress(VK_BACK);
        platform::test::TypeText("z");
        EXPECT_EQ(TextOf(box), "az");
        box.DestroyWindow();
    }
}

TEST_F(ControlsTest, AnEditableComboTakesTheFocusWithItsTextSelectedSoTypingReplacesIt)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, CRect(0, 0, 150, 100), &m_host, 1068));
    combo.AddString("demo");
    combo.AddString("张三");
    combo.SetCurSel(0);
    combo.SetFocus();
    EXPECT_EQ(combo.GetEditSel(), static_cast<DWORD>(MAKELONG(0, 4)));
    platform::test::TypeText("demo");
    EXPECT_EQ(TextOf(combo), "demo");
    // An entry chosen while the box holds the focus is selected as well.
    combo.SetCurSel(1);
    EXPECT_EQ(combo.GetEditSel(), static_cast<DWORD>(MAKELONG(0, 4)));
    platform::test::TypeText("li");
    EXPECT_EQ(TextOf(combo), "li");
}

TEST_F(ControlsTest, AComboEditSelectionIsSetAndReadInBytesOfItsText)
{
    struct Case {
        int start;
        int end;
        DWORD selected; // as read back
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {2, 4, MAKELONG(2, 4), "X", "张Xab"},    // the second character, two bytes
        {0, -1, MAKELONG(0, 6), "X", "X"},       // to the end
        {4, 2, MAKELONG(2, 4), "X", "张Xab"},    // ends given the other way round
        {-1, 0, MAKELONG(6, 6), "X", "张三abX"}, // no selection: the caret stays where it ended
        {5, 5, MAKELONG(5, 5), "X", "张三aXb"},  // a caret between bytes of one line
    };
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, CRect(0, 0, 150, 100), &m_host, 1068));
    combo.SetFocus();
    for (const Case& c : cases) {
        combo.SetWindowText("张三ab");
        ASSERT_TRUE(combo.SetEditSel(0, -1));
        combo.SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(c.start, c.end));
        DWORD start = 0;
        DWORD end = 0;
        EXPECT_EQ(static_cast<DWORD>(combo.SendMessage(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                                                       reinterpret_cast<LPARAM>(&end))),
                  c.selected)
            << c.start << "," << c.end;
        EXPECT_EQ(MAKELONG(start, end), static_cast<LONG>(c.selected));
        platform::test::TypeText(c.typed);
        EXPECT_EQ(TextOf(combo), c.result) << c.start << "," << c.end;
    }
    // A drop-down list has no edit part to select in.
    CComboBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 30, 150, 100), &m_host, 1069));
    EXPECT_EQ(list.SetEditSel(0, -1), CB_ERR);
}

TEST_F(ControlsTest, ProgressClampsAndStepsWrap)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_VISIBLE | PBS_SMOOTH, CRect(0, 0, 200, 20), &m_host, 3));
    progress.SetRange32(0, 50);
    int lower = -1;
    int upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 50);
    EXPECT_EQ(progress.SetPos(20), 0);
    EXPECT_EQ(progress.SetPos(80), 20);
    EXPECT_EQ(progress.GetPos(), 50);
    progress.SetPos(45);
    progress.SetStep(10);
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 5);
    EXPECT_EQ(progress.OffsetPos(-20), 5);
    EXPECT_EQ(progress.GetPos(), 0);
}

TEST_F(ControlsTest, VerticalProgressFillsFromTheBottomInItsColours)
{
    CProgressCtrl progress;
    ASSERT_TRUE(
        progress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH | PBS_VERTICAL, CRect(0, 0, 30, 100), &m_host, 4));
    progress.SetRange(0, 100);
    EXPECT_EQ(progress.SetBarColor(RGB(0, 200, 0)), CLR_DEFAULT);
    EXPECT_EQ(progress.SetBkColor(RGB(80, 80, 80)), CLR_DEFAULT);
    EXPECT_EQ(progress.SetBarColor(RGB(0, 200, 0)), RGB(0, 200, 0));
    progress.SetPos(25);
    const platform::test::Snapshot shot = platform::test::RenderWindow(progress.m_hWnd);
    ASSERT_EQ(shot.height, 100);
    // A quarter filled: the bottom rows are the bar colour, the top rows the background.
    EXPECT_EQ(shot.Pixel(15, 95), RGB(0, 200, 0));
    EXPECT_EQ(shot.Pixel(15, 5), RGB(80, 80, 80));
    EXPECT_EQ(shot.Pixel(15, 50), RGB(80, 80, 80));
    progress.SetPos(125);
    EXPECT_EQ(progress.GetPos(), 100);
    EXPECT_EQ(platform::test::RenderWindow(progress.m_hWnd).Pixel(15, 5), RGB(0, 200, 0));
}

TEST_F(ControlsTest, ALongLineSetAndSelectedShowsItsBeginning)
{
    // A box narrower than the long name: both show their first glyphs alike, the long one is
    // cut at its end, not at its start.
    const char* texts[] = {"义乌", "义乌国际商贸仓库"};
    std::vector<platform::test::Snapshot> shots;
    for (const char* text : texts) {
        CEdit edit;
        ASSERT_TRUE(
            edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 70, 34), &m_host, 1001));
        edit.SetWindowText(text);
        edit.SetSel(0, -1);
        shots.push_back(platform::test::RenderWindow(edit.m_hWnd));
        edit.DestroyWindow();
    }
    int differing = 0;
    for (int y = 0; y < shots[0].height; ++y)
        for (int x = 0; x < 24; ++x)
            differing += shots[0].Pixel(x, y) != shots[1].Pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);

    // Typing after a caret put at the end still appends.
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 70, 34), &m_host, 1002));
    edit.SetWindowText("ab");
    edit.SetSel(2, 2);
    edit.SetFocus();
    platform::test::TypeText("c");
    EXPECT_EQ(TextOf(edit), "abc");
}

// What the application says of the texts set meanwhile.
class FillsWhile final : public platform::CEditFillSense
{
  public:
    explicit FillsWhile(bool fill) : m_fill(fill) { platform::InstallEditFillSense(this); }
    ~FillsWhile() override { platform::InstallEditFillSense(nullptr); }
    FillsWhile(const FillsWhile&) = delete;
    FillsWhile& operator=(const FillsWhile&) = delete;
    [[nodiscard]] bool TextSetNowIsFill() const override { return m_fill; }

  private:
    bool m_fill;
};

// A fill set into the box the user is in, while the box holds nothing the user typed, is selected
// and gives way to the next keys; a text the user typed is never selected, nor is a text that is
// no fill or goes into a box without the focus.
TEST_F(ControlsTest, AFillSetIntoTheFocusedBoxIsSelectedUnlessTheUserTypedThere)
{
    struct Case {
        const char* what;
        DWORD style;
        bool fill;
        bool focused;
        const char* typedBefore; // typed into the box before the fill, then backspaced this often
        int backspaces;
        bool selected;
        const char* afterTyping10;
    };
    constexpr DWORD kLine = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    const Case cases[] = {
        {"a fill into the empty box the user is in", kLine, true, true, "", 0, true, "10"},
        {"the same in a box of several lines", kLine | ES_MULTILINE, true, true, "", 0, true, "10"},
        {"a fill after the user typed and took it back", kLine, true, true, "5", 1, true, "10"},
        {"a fill over what the user typed", kLine, true, true, "7", 0, false, "10300"},
        {"the program's own text, no fill", kLine, false, true, "", 0, false, "10300"},
        {"a fill into a box without the focus", kLine, true, false, "", 0, false, "10300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEdit other;
        ASSERT_TRUE(other.Create(kLine, CRect(10, 40, 150, 64), &m_host, 1005));
        CEdit edit;
        ASSERT_TRUE(edit.Create(c.style, CRect(10, 10, 150, 34), &m_host, 1004));
        edit.SetFocus();
        platform::test::TypeText(c.typedBefore);
        for (int i = 0; i < c.backspaces; ++i)
            platform::test::KeyPress(VK_BACK);
        platform::test::ProcessEvents();
        if (!c.focused)
            other.SetFocus();
        {
            const FillsWhile sense(c.fill);
            edit.SetWindowText("300");
        }
        int start = -1;
        int end = -1;
        edit.GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, c.selected ? 3 : 0);
        edit.SetFocus();
        if (!c.focused)
            edit.SetSel(0, 0);
        platform::test::TypeText("10");
        EXPECT_EQ(TextOf(edit), c.afterTyping10);
        edit.DestroyWindow();
        other.DestroyWindow();
    }
}

TEST_F(ControlsTest, TheTextLimitHoldsWhatIsTypedAndNeverCutsATextTheProgramSets)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(10, 10, 150, 34), &m_host, 1003));
    edit.SetLimitText(1);
    // A set text stays whole, however long; the limit stays what it was set to.
    edit.SetWindowText("全部");
    EXPECT_EQ(TextOf(edit), "全部");
    EXPECT_EQ(edit.GetLimitText(), 1u);
    // Typing onto it is refused, and the parent hears that the text is full.
    MessageRecorder hostLog(m_host.m_hWnd);
    edit.SetSel(4, 4);
    edit.SetFocus();
    platform::test::TypeText("x");
    EXPECT_EQ(TextOf(edit), "全部");
    int full = 0;
    for (const MSG& m : hostLog.Messages(WM_COMMAND))
        full += HIWORD(m.wParam) == EN_MAXTEXT;
    EXPECT_EQ(full, 1);
    // Emptied, the box takes one typed character again, and no second.
    edit.SetWindowText("");
    edit.SetFocus();
    platform::test::TypeText("ab");
    EXPECT_EQ(TextOf(edit), "a");
    // A limit set below the text shown leaves the text alone.
    edit.SetLimitText(8);
    edit.SetWindowText("义乌国际商贸仓库");
    edit.SetLimitText(2);
    EXPECT_EQ(TextOf(edit), "义乌国际商贸仓库");
}

TEST_F(ControlsTest, AComboWithALongTextShowsItsBeginningAndKeepsClearOfItsArrow)
{
    // The same narrow combo with two long names that begin alike and end apart: both show the
    // same first glyphs and the same arrow, each cut at its end, before the arrow.
    const char* texts[] = {"兴华通五金制品有限公司", "兴华通五金制品杭州分公司仓库"};
    std::vector<platform::test::Snapshot> shots;
    for (const char* text : texts) {
        CComboBox combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                                 CRect(10, 10, 110, 200), &m_host, 1070));
        combo.AddString(text);
        combo.SetCurSel(0);
        shots.push_back(platform::test::RenderWindow(combo.m_hWnd));
        combo.DestroyWindow();
    }
    ASSERT_EQ(shots[0].width, shots[1].width);
    const int width = shots[0].width;
    int start = 0;
    int arrow = 0;
    for (int y = 0; y < shots[0].height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool differs = shots[0].Pixel(x, y) != shots[1].Pixel(x, y);
            if (x < 30)
                start += differs ? 1 : 0;
            else if (x >= width - 24)
                arrow += differs ? 1 : 0;
        }
    EXPECT_EQ(start, 0);
    EXPECT_EQ(arrow, 0);
}
