// The combo box's state machine through real input: typing filters and opens the list, arrow
// keys walk without committing, Enter and clicks commit, Escape and clicks outside go back to
// the committed entry, free text is kept (or refused in drop-list mode).

#include "Tavo/controls/LateFill.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/TextMatch.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/controls/Button.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

#include <optional>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

constexpr int kId = 2601;

class ComboBoxTest : public ControlsWindowTest
{
  protected:
    void Create(CRect rect = CRect(10, 10, 210, 36))
    {
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, &host, kId));
    }
    void Fill(std::initializer_list<const char*> texts)
    {
        int i = 0;
        for (const char* t : texts) {
            CString code;
            code.Format("c%d", i++);
            combo.AddItem(t, code, nullptr, FALSE);
        }
    }
    void Focus()
    {
        Click(combo.m_hWnd, POINT{20, 10});
        ProcessEvents();
    }
    CString Text() const { return combo.GetText(); }

    CMyComboBox combo;
};

TEST_F(ComboBoxTest, TypingFiltersAndEnterTakesTheEntryMatchingWithoutCase)
{
    Create();
    Fill({"ABC", "xxABCxx", "other"});
    Focus();
    log->Clear();
    TypeText("abc");
    ProcessEvents();
    EXPECT_GE(CountCode(kId, NOTIFY_TEXT_CHANGED), 1);
    ASSERT_TRUE(combo.IsDropOpen());
    EXPECT_EQ(combo.GetDropWnd().GetRowCount(), 2);
    EXPECT_EQ(combo.GetDropWnd().GetRowText(0), "ABC");
    EXPECT_EQ(combo.GetCommittedIndex(), -1);
    KeyPress(VK_RETURN);
    ProcessEvents();
    EXPECT_FALSE(combo.IsDropOpen());
    EXPECT_EQ(combo.GetCommittedIndex(), 0);
    EXPECT_EQ(Text(), "ABC");
    EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 1);
}

TEST_F(ComboBoxTest, ArrowsWalkWithoutCommittingAndEscapeReturns)
{
    Create();
    Fill({"one", "two", "three"});
    Focus();
    KeyPress(VK_DOWN);
    ProcessEvents();
    ASSERT_TRUE(combo.IsDropOpen());
    EXPECT_EQ(combo.GetDropWnd().GetHighlightIndex(), -1);
    KeyPress(VK_DOWN);
    KeyPress(VK_DOWN);
    ProcessEvents();
    EXPECT_EQ(combo.GetDropWnd().GetHighlightIndex(), 1);
    EXPECT_EQ(Text(), "two");
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetCommittedIndex(), -1);
    KeyPress(VK_UP);
    ProcessEvents();
    EXPECT_EQ(Text(), "one");
    KeyPress(VK_ESCAPE);
    ProcessEvents();
    EXPECT_FALSE(combo.IsDropOpen());
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 0);
}

TEST_F(ComboBoxTest, ArrowsThenEnterCommitAndPost31)
{
    Create();
    Fill({"one", "two", "three"});
    combo.SetCurSel(0, FALSE);
    Focus();
    log->Clear();
    KeyPress(VK_DOWN); // opens; the text highlights "one"
    KeyPress(VK_DOWN);
    KeyPress(VK_RETURN);
    ProcessEvents();
    EXPECT_EQ(combo.GetCommittedIndex(), 1);
    EXPECT_EQ(Text(), "two");
    EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 1);
}

TEST_F(ComboBoxTest, ClickOutsideClosesAndReturnsToTheCommittedEntry)
{
    Create();
    Fill({"one", "two", "three"});
    combo.SetCurSel(2, FALSE);
    Focus();
    KeyPress(VK_DOWN);
    KeyPress(VK_UP);
    ProcessEvents();
    ASSERT_TRUE(combo.IsDropOpen());
    EXPECT_EQ(Text(), "two");
    Click(host.m_hWnd, POINT{400, 300});
    ProcessEvents();
    EXPECT_FALSE(combo.IsDropOpen());
    EXPECT_EQ(Text(), "three");
    EXPECT_EQ(combo.GetCommittedIndex(), 2);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboBoxTest, ClickOnARowCommitsIt)
{
    Create();
    Fill({"one", "two", "three"});
    Focus();
    Click(combo.m_hWnd, POINT{190, 10}); // the arrow square
    ProcessEvents();
    ASSERT_TRUE(combo.IsDropOpen());
    CMyComboDropWnd& list = combo.GetDropWnd();
    MouseMove(list.m_hWnd, POINT{20, 24 + 12});
    Click(list.m_hWnd, POINT{20, 24 + 12});
    ProcessEvents();
    EXPECT_FALSE(combo.IsDropOpen());
    EXPECT_EQ(combo.GetCommittedIndex(), 1);
    EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 1);
}

TEST_F(ComboBoxTest, FreeTextIsKeptAndDropListModeRefusesIt)
{
    Create();
    Fill({"one", "two"});
    Focus();
    TypeText("zzz");
    ProcessEvents();
    EXPECT_FALSE(combo.IsDropOpen()); // no entry to offer: no list
    KeyPress(VK_RETURN);
    ProcessEvents();
    EXPECT_EQ(combo.GetCommittedIndex(), -1);
    EXPECT_EQ(combo.GetFreeText(), "zzz");
    EXPECT_EQ(Text(), "zzz");

    combo.SetReadOnly(TRUE);
    combo.SetWindowText("nothing like it");
    EXPECT_EQ(combo.GetFreeText(), "");
    EXPECT_EQ(Text(), "nothing like it");
    combo.SetReadOnly(FALSE);
    combo.SetWindowText("nothing like it");
    EXPECT_EQ(combo.GetFreeText(), "nothing like it");
}

// A name a late answer fills in while the user is in the empty box is selected, so the name typed
// next replaces it; a name the page sets meanwhile has the typing go on after it.
TEST_F(ComboBoxTest, ANameFilledWhileTheUserIsInTheBoxGivesWayToTheNameTyped)
{
    const struct {
        const char* what;
        bool fill;
        const char* shown;
    } cases[] = {{"filled by an answer", true, "孙强"}, {"set by the page", false, "钱勇孙强"}};
    Create();
    Fill({"钱勇", "孙强"});
    Focus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        combo.SetWindowText("");
        {
            std::optional<late_fill::Scope> fill;
            if (c.fill)
                fill.emplace();
            combo.SetWindowText("钱勇");
        }
        TypeText("孙强");
        ProcessEvents();
        CString shown;
        combo.GetEdit().GetWindowText(shown);
        EXPECT_EQ(std::string(shown.GetString()), c.shown);
        KeyPress(VK_ESCAPE);
        ProcessEvents();
    }
}

// Typing that leaves no entry to offer opens no list (or closes the one open), so the click
// that follows reaches the button it is meant for instead of closing an empty list.
TEST_F(ComboBoxTest, TypingThatMatchesNoEntryShowsNoListAndTheNextClickReachesItsButton)
{
    Create();
    Fill({"fragile", "keep dry"});
    CButton save;
    ASSERT_TRUE(
        save.Create("save", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(300, 300, 380, 330), &host, 2602));
    Focus();
    struct Step {
        const char* typed; // null: a backspace
        bool open;
        int rows;
    };
    const Step steps[] = {{"fr", true, 1}, {"x", false, 0}, {nullptr, true, 1}, {"zz", false, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed != nullptr ? step.typed : "backspace");
        if (step.typed != nullptr)
            TypeText(step.typed);
        else
            KeyPress(VK_BACK);
        ProcessEvents();
        EXPECT_EQ(combo.IsDropOpen() != FALSE, step.open);
        EXPECT_EQ(combo.GetDropWnd().IsWindowVisible() != FALSE, step.open);
        if (step.open)
            EXPECT_EQ(combo.GetDropWnd().GetRowCount(), step.rows);
        else
            EXPECT_EQ(GetCapture(), nullptr);
    }
    EXPECT_EQ(Text(), "frzz");
    log->Clear();
    Click(save.m_hWnd, POINT{40, 15});
    ProcessEvents();
    int clicks = 0;
    for (const MSG& m : log->Messages(WM_COMMAND))
        clicks += LOWORD(m.wParam) == 2602 && HIWORD(m.wParam) == BN_CLICKED;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Text(), "frzz");
}

TEST_F(ComboBoxTest, ChineseInputAndPinyinInitialsFilter)
{
    Create();
    Fill({"北京", "南京", "上海", "Beijing Road"});
    Focus();
    CommitImeText("京");
    ProcessEvents();
    ASSERT_TRUE(combo.IsDropOpen());
    EXPECT_EQ(combo.GetDropWnd().GetRowCount(), 2);
    KeyPress(VK_ESCAPE);
    combo.SetWindowText("");
    TypeText("bj");
    ProcessEvents();
    ASSERT_TRUE(combo.IsDropOpen());
    ASSERT_EQ(combo.GetDropWnd().GetRowCount(), 1);
    EXPECT_EQ(combo.GetDropWnd().GetRowText(0), "北京");
}

TEST_F(ComboBoxTest, SelectionOperationsFollowCodesTextsAndIndexes)
{
    Create();
    Fill({"Alpha", "Beta", "Gamma"});
    EXPECT_EQ(combo.SelectCode("c2", TRUE), 2);
    EXPECT_EQ(Text(), "Gamma");
    EXPECT_EQ(combo.SelectCode("nope", TRUE), -1);
    EXPECT_EQ(combo.GetCommittedIndex(), 2);
    EXPECT_EQ(combo.SelectString("beta", FALSE), 1);
    EXPECT_EQ(combo.SetCurSel(7, TRUE), 0);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.FindCode(""), -1);
    EXPECT_EQ(combo.GetItemText(3), nullptr);
    EXPECT_EQ(combo.AddItem("Head", "h", nullptr, TRUE), 0);
    EXPECT_EQ(combo.FindCode("c2"), 3);
    combo.DeleteItem(3); // not the shown entry: the text is cleared all the same
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(combo.FindCode("c2"), -1);
    EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 1); // only the notifying SelectCode
    combo.SelectString("beta", FALSE);
    combo.DeleteItem(2); // the committed entry: no entry committed, and the parent hears it
    EXPECT_EQ(combo.GetCommittedIndex(), -1);
    EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 2);
}

TEST_F(ComboBoxTest, AFillAddsAndTagsEachEntryWithoutWalkingTheList)
{
    // As a fill from a reply does: add an entry, then hang its record on it.
    Create();
    constexpr int kCount = 2000;
    std::vector<int> tags(kCount);
    for (int i = 0; i < kCount; ++i) {
        CString text;
        text.Format("entry %d", i);
        const int index = combo.AddItem(text, text, nullptr, FALSE);
        ASSERT_EQ(index, i);
        combo.SetItemData(index, &tags[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(combo.GetEntriesWalked(), 0);
    EXPECT_EQ(combo.GetCount(), kCount);
    for (const int i : {0, 1, kCount / 2, kCount - 1}) {
        EXPECT_EQ(combo.GetItemData(i), &tags[static_cast<size_t>(i)]) << i;
        CString text;
        text.Format("entry %d", i);
        EXPECT_STREQ(combo.GetItemText(i), text.GetString()) << i;
    }
}

TEST_F(ComboBoxTest, AFillInOneUpdateBatchReadsTheShownTextOnceWhateverItAdds)
{
    Create();
    combo.SetWindowText("entry 7");
    const long long before = combo.GetTextReads();
    combo.BeginUpdate();
    combo.BeginUpdate(); // batches nest: the inner end does nothing yet
    for (int i = 0; i < 2000; ++i) {
        CString text;
        text.Format("entry %d", i);
        combo.AddItem(text, text, nullptr, FALSE);
    }
    combo.EndUpdate();
    EXPECT_EQ(combo.GetTextReads() - before, 1);
    combo.EndUpdate();
    EXPECT_EQ(combo.GetTextReads() - before, 1);
    EXPECT_EQ(combo.GetCount(), 2000);
    EXPECT_EQ(Text(), "entry 7");
    EXPECT_EQ(combo.GetEntriesWalked(), 0);
    combo.EndUpdate(); // one end too many is harmless
    // Outside a batch every entry looks at the shown text again.
    const long long unbatched = combo.GetTextReads();
    combo.AddItem("one more", "x", nullptr, FALSE);
    EXPECT_EQ(combo.GetTextReads() - unbatched, 1);

    // A choice made inside the batch is what the box shows at its end.
    combo.BeginUpdate();
    combo.ResetContent();
    combo.AddItem("entry 7", "7", nullptr, FALSE);
    combo.AddItem("entry 8", "8", nullptr, FALSE);
    combo.SetCurSel(1, FALSE);
    combo.EndUpdate();
    EXPECT_EQ(Text(), "entry 8");
}

TEST_F(ComboBoxTest, EntriesKeepTheirOrderThroughDeletesResetsAndAddsAtTheHead)
{
    Create();
    auto texts = [&] {
        std::vector<std::string> all;
        for (int i = 0; i < combo.GetCount(); ++i)
            all.emplace_back(combo.GetItemText(i));
        return all;
    };
    Fill({"a", "b", "c"});
    combo.DeleteItem(2); // the last one: the next add follows "b"
    combo.AddItem("d", "cd", nullptr, FALSE);
    combo.AddItem("h", "ch", nullptr, TRUE);
    combo.DeleteItem(0); // the head
    combo.AddItem("e", "ce", nullptr, FALSE);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "d", "e"}));
    combo.ResetContent();
    combo.AddItem("x", "cx", nullptr, TRUE);
    combo.AddItem("y", "cy", nullptr, FALSE);
    EXPECT_EQ(texts(), (std::vector<std::string>{"x", "y"}));
    // Down to nothing and up again.
    combo.DeleteItem(1);
    combo.DeleteItem(0);
    combo.AddItem("z", "cz", nullptr, FALSE);
    EXPECT_EQ(texts(), (std::vector<std::string>{"z"}));
    EXPECT_EQ(combo.FindCode("cz"), 0);
}

TEST_F(ComboBoxTest, TenEntriesGiveSixRowsAndDownScrollsAtTheBottom)
{
    Create();
    Fill({"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"});
    EXPECT_EQ(combo.DropHeight(), 146);
    Focus();
    KeyPress(VK_DOWN);
    ProcessEvents();
    CMyComboDropWnd& list = combo.GetDropWnd();
    EXPECT_EQ(list.VisibleRows(), 6);
    for (int i = 0; i < 7; ++i)
        KeyPress(VK_DOWN);
    ProcessEvents();
    EXPECT_EQ(list.GetHighlightIndex(), 6);
    EXPECT_EQ(list.GetFirstVisibleIndex(), 1);
    for (int i = 0; i < 5; ++i)
        KeyPress(VK_DOWN);
    ProcessEvents();
    EXPECT_EQ(list.GetHighlightIndex(), 9); // Down on the last row stays there
    EXPECT_EQ(list.GetFirstVisibleIndex(), 4);
    EXPECT_TRUE(list.m_scrollBar.IsWindowVisible());
    EXPECT_EQ(list.m_scrollBar.GetPos(), 4); // the bar follows
    EXPECT_EQ(list.m_scrollBar.GetMaxPos(), 4);
}

TEST_F(ComboBoxTest, OpensAboveItselfNearTheBottomOfTheWorkArea)
{
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    host.MoveWindow(0, work.bottom - 100, 400, 100);
    Create(CRect(10, 50, 210, 76));
    Fill({"a", "b", "c", "d"});
    combo.ShowDropDown();
    ProcessEvents();
    CRect box, list;
    combo.GetWindowRect(&box);
    combo.GetDropWnd().GetWindowRect(&list);
    EXPECT_EQ(list.bottom, box.top - 1);
    EXPECT_EQ(list.Height(), 4 * 24 + 2);
}

TEST_F(ComboBoxTest, OpeningAskesTheParentFirstOnlyWithEntries)
{
    Create();
    combo.ShowDropDown();
    EXPECT_FALSE(combo.IsDropOpen());
    EXPECT_EQ(CountCode(kId, NOTIFY_DROP_OPENING), 0);
    Fill({"a"});
    combo.ShowDropDown();
    EXPECT_TRUE(combo.IsDropOpen());
    EXPECT_EQ(CountCode(kId, NOTIFY_DROP_OPENING), 1);
}

TEST_F(ComboBoxTest, VehicleTypeColumnsShowTrimmedNumbersWithUnits)
{
    combo.m_name = "vehicle_type";
    combo.m_style = 0x40000;
    Create();
    combo.GetDropWnd().SetColumns("max_weight|max_volume");
    CRZTable record;
    record.SetValue("max_weight", "10.500");
    record.SetValue("max_volume", "");
    combo.AddItemWithData("truck", &record, FALSE);
    combo.ShowDropDown();
    EXPECT_EQ(combo.GetDropWnd().GetRowText(0), "10.5吨 | 0方");
}

TEST_F(ComboBoxTest, OpenListRendersFrameRowsAndHighlight)
{
    Create();
    Fill({"one", "two", "three", "four"});
    Focus();
    KeyPress(VK_DOWN);
    KeyPress(VK_DOWN);
    KeyPress(VK_DOWN);
    ProcessEvents();
    Snapshot shot = RenderWindow(combo.GetDropWnd().m_hWnd);
    ASSERT_EQ(shot.height, 4 * 24 + 2);
    EXPECT_FALSE(combo.GetDropWnd().m_scrollBar.IsWindowVisible()); // all rows fit
    shot.SavePng((std::string(::testing::TempDir()) + "combo_list.png").c_str());
    EXPECT_EQ(shot.Pixel(0, 10), RGB(102, 102, 102)); // frame
    EXPECT_EQ(shot.Pixel(shot.width - 1, 10), RGB(102, 102, 102));
    EXPECT_EQ(shot.Pixel(shot.width - 3, 24 + 5), RGB(0, 120, 215)); // second row lit
    EXPECT_EQ(shot.Pixel(shot.width - 3, 5), RGB(255, 255, 255));    // first row not
    EXPECT_EQ(shot.Pixel(shot.width - 3, 24), RGB(255, 255, 255));   // white gap between rows
    // Text was drawn in the first row (dark pixels on white).
    EXPECT_GT(shot.CountDifferent(CRect(5, 2, 60, 22), RGB(255, 255, 255)), 10);
}

TEST(TextMatchTest, CaseFoldingAndContainmentRespectDoubleByteCharacters)
{
    // "丂" is 0x81 0x40 and "侫" 0xD9 0x4A: a trail byte in the upper-case ASCII range.
    const CString tricky("\xD9\x4A");
    EXPECT_EQ(GbkLower(tricky), tricky);
    EXPECT_EQ(GbkLower("AbC"), "abc");
    EXPECT_FALSE(GbkContains(tricky, "J"));
    EXPECT_TRUE(GbkContains(CString("x") + tricky, tricky));
    struct Case {
        const char* text;
        const char* filter;
        bool match;
    } cases[] = {
        {"北京", "bj", true},     {"北京", "京", true},    {"上海", "bj", false},
        {"Beijing", "bei", true}, {"南京路", "njl", true}, {"南京路", "jl", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesTypedFilter(c.text, c.filter), c.match) << c.filter;
}

} // namespace

namespace
{

// A pick-only box as a person uses it, by screen clicks: the body opens the list, each row
// (the first one too) is taken by a click on it, and a click on the body of an open list
// closes it.
TEST_F(ComboBoxTest, APickOnlyBoxOpensFromItsBodyAndTakesTheRowClicked)
{
    combo.SetReadOnly(TRUE);
    Create();
    Fill({"one", "two", "three"});
    CRect box;
    combo.GetWindowRect(&box);
    const POINT body{box.left + 40, box.CenterPoint().y};
    for (int row : {1, 0, 2}) {
        SCOPED_TRACE(row);
        log->Clear();
        ScreenClick(body);
        ProcessEvents();
        ASSERT_TRUE(combo.IsDropOpen());
        CRect list;
        combo.GetDropWnd().GetWindowRect(&list);
        ScreenClick(POINT{list.left + 20, list.top + 1 + row * 24 + 12});
        ProcessEvents();
        EXPECT_FALSE(combo.IsDropOpen());
        EXPECT_EQ(combo.GetCommittedIndex(), row);
        EXPECT_EQ(combo.GetCurSel(), row);
        EXPECT_EQ(CountCode(kId, NOTIFY_ITEM_CHANGED), 1);
    }
    ScreenClick(body);
    ProcessEvents();
    ASSERT_TRUE(combo.IsDropOpen());
    ScreenClick(body);
    ProcessEvents();
    EXPECT_FALSE(combo.IsDropOpen());
    EXPECT_EQ(combo.GetCommittedIndex(), 2);
}

} // namespace

// A name longer than its box, set while the box is not in use, shows from its first character
// whichever way it arrives: the caret at its end would scroll it so that the box began inside a
// character. A box being typed into keeps the caret after the text.
TEST_F(ComboBoxTest, ALongNameSetWhileTheBoxIsNotInUseShowsFromItsFirstCharacter)
{
    const char* name = "安吉物流杭州站萧山区城厢街道货运中心第三分拨点";
    struct Case {
        const char* how;
        void (*set)(CMyComboBox&, const char*);
    };
    const Case cases[] = {
        {"set as the text", [](CMyComboBox& box, const char* text) { box.SetWindowText(text); }},
        {"an entry equal to the text added",
         [](CMyComboBox& box, const char* text) {
             box.SetWindowText(text);
             box.AddItem(text, "s1", nullptr, FALSE);
         }},
        {"the entry added in one fill",
         [](CMyComboBox& box, const char* text) {
             box.SetWindowText(text);
             box.BeginUpdate();
             box.AddItem("宁波站", "s0", nullptr, FALSE);
             box.AddItem(text, "s1", nullptr, FALSE);
             box.EndUpdate();
         }},
        {"chosen as free text",
         [](CMyComboBox& box, const char* text) { (void)box.SelectString(text, FALSE); }},
    };
    Create();
    CEditEx& edit = combo.GetEdit();
    const auto firstShown = [&edit] {
        ProcessEvents();
        CRect client;
        edit.GetClientRect(&client);
        const auto at =
            static_cast<DWORD>(edit.SendMessage(EM_CHARFROMPOS, 0, MAKELPARAM(1, client.Height() / 2)));
        return static_cast<int>(LOWORD(at));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        combo.ResetContent();
        combo.SetWindowText("");
        ProcessEvents();
        c.set(combo, name);
        ASSERT_EQ(Text(), name);
        EXPECT_EQ(firstShown(), 0);
    }

    // Typed into, the box shows where the typing goes; left, it shows the name's beginning again.
    combo.SetWindowText("");
    Focus();
    TypeText("zhejiang anji logistics hangzhou station north gate");
    ProcessEvents();
    EXPECT_GT(firstShown(), 0);
    host.SetFocus();
    ProcessEvents();
    EXPECT_EQ(firstShown(), 0);
}
