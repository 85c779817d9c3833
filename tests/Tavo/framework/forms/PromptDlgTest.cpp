// The date and text prompts on real windows: their layout, what OK copies out, and cancel.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

using namespace platform::test;

namespace
{

// The harness's window maker, with the date and combo controls the prompts use.
void CreatePromptControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.window == nullptr && (item.type == "date" || item.type == "datetime")) {
        auto* date = new CMyDateTimeCtrl;
        date->Create(item.value_rc, &dialog, item.id);
        date->SetKind(item.type == "date" ? CMyDateTimeCtrl::KIND_DATE : CMyDateTimeCtrl::KIND_DATETIME);
        EXPECT_TRUE(date->SetText(item.value));
        item.window = date;
    } else if (item.window == nullptr && item.type == "combo") {
        auto* combo = new CMyComboBox;
        combo->Create(WS_CHILD | WS_VISIBLE, item.value_rc, &dialog, item.id);
        item.window = combo;
    } else {
        CreateTestControls(item, dialog, mode);
    }
}

class PromptDlgTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        testWindows.makeControls = &CreatePromptControls;
        ClearModalScript();
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        ClearModalScript();
        DialogTestBase::TearDown();
    }

    static void Press(CMyDialog& dlg, int command)
    {
        CControlItem* button = dlg.FindItemById(command);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->window, nullptr);
        Click(button->window->m_hWnd, POINT{5, 5});
        ProcessEvents();
    }

    CWnd owner;
};

} // namespace

TEST_F(PromptDlgTest, DateFieldIsCentredForItsKind)
{
    const struct {
        bool withTime;
        CRect name;
        CRect value;
        size_t textLength;
    } cases[] = {{false, CRect(70, 40, 150, 72), CRect(150, 40, 290, 72), 10},
                 {true, CRect(30, 40, 110, 72), CRect(110, 40, 330, 72), 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withTime);
        CInputDateDlg dlg(&owner);
        dlg.m_prompt = "入库日期";
        dlg.m_withTime = c.withTime;
        dlg.m_requestedWidth = 380;
        dlg.m_requestedHeight = 300;
        const std::string start = dlg.m_record.GetValue("input_date").GetString();
        CString title;
        PushModalAction([&](HWND d) {
            CWnd::FromHandle(d)->GetWindowText(title);
            CControlItem* item = dlg.FindItem("input_date");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->name_rc, c.name);
            EXPECT_EQ(item->value_rc, c.value);
            Press(dlg, 1911);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(title, "请输入入库日期");
        // Confirmed unchanged, it gives the construction time in the control's format.
        EXPECT_EQ(dlg.m_result, start.substr(0, c.textLength));
    }
}

// The dialog draws its own title band: the question stands in it, not only in the window text
// that no title bar shows.
TEST_F(PromptDlgTest, TheDateQuestionStandsInTheTitleBand)
{
    platform::test::NoteDrawnTexts(true);
    CInputDateDlg dlg(&owner);
    dlg.m_prompt = "入库日期";
    dlg.m_requestedWidth = 380;
    dlg.m_requestedHeight = 300;
    bool inBand = false;
    PushModalAction([&](HWND d) {
        (void)platform::test::RenderWindow(d);
        for (const platform::test::DrawnText& text : platform::test::DrawnTexts(d))
            inBand = inBand || (text.text == "请输入入库日期" && text.box.top < dlg.m_captionHeight);
        Press(dlg, 1905);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    platform::test::NoteDrawnTexts(false);
    EXPECT_TRUE(inBand);
}

TEST_F(PromptDlgTest, CancelKeepsTheEarlierResult)
{
    CInputDateDlg dlg(&owner);
    dlg.m_result = "earlier";
    dlg.m_requestedWidth = 380;
    dlg.m_requestedHeight = 300;
    PushModalAction([&](HWND) { Press(dlg, 1905); });
    MessageRecorder ownerLog(owner.m_hWnd);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ProcessEvents();
    EXPECT_EQ(ownerLog.Count(WM_EDITOR_CLOSED), 0);
    EXPECT_EQ(dlg.m_result, "earlier");
}

TEST_F(PromptDlgTest, NameRowSitsBelowTheNoticeAndLayoutIsIdempotent)
{
    const struct {
        const char* notice;
        int top;
    } cases[] = {{"", 20}, {"请填写原因", 76}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        CInputNameDlg dlg(&owner);
        dlg.m_notice = c.notice;
        dlg.m_label = "拒收备注";
        dlg.m_value = "  破损严重 ";
        dlg.m_requestedWidth = 400;
        dlg.m_requestedHeight = 250;
        size_t items = 0;
        size_t itemsAfter = 0;
        PushModalAction([&](HWND) {
            CControlItem* input = dlg.FindItem("input_value");
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->name_rc, CRect(20, c.top, 100, c.top + 28));
            EXPECT_EQ(input->value_rc, CRect(100, c.top, 360, c.top + 28));
            EXPECT_EQ(input->length, 16);
            EXPECT_EQ(dlg.FindItem("notice_msg") != nullptr, *c.notice != '\0');
            items = dlg.GetItems().size();
            dlg.RecalcLayout();
            dlg.RecalcLayout();
            itemsAfter = dlg.GetItems().size();
            Press(dlg, 1911);
        });
        MessageRecorder ownerLog(owner.m_hWnd);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ProcessEvents();
        EXPECT_EQ(ownerLog.Count(WM_EDITOR_CLOSED), 1); // the editor-closed note to the parent
        EXPECT_EQ(itemsAfter, items);
        EXPECT_EQ(dlg.m_value, "破损严重");
    }
}

TEST_F(PromptDlgTest, APromptAtItsDefaultSizeShowsItsButtonsInsideTheWindow)
{
    // No size requested: the field and the OK and cancel buttons lie inside the template's size.
    CInputNameDlg dlg(&owner);
    dlg.m_label = "模版名称";
    CRect client;
    std::vector<CRect> placed;
    PushModalAction([&](HWND) {
        dlg.GetClientRect(&client);
        for (int id : {1911, 1905})
            if (const CControlItem* button = dlg.FindItemById(id))
                placed.push_back(button->name_rc);
        if (const CControlItem* input = dlg.FindItem("input_value"))
            placed.push_back(input->value_rc);
        Press(dlg, 1905);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_GT(client.Width(), 0);
    for (const CRect& rect : placed) {
        EXPECT_GT(rect.Width(), 0);
        EXPECT_GE(rect.left, 0);
        EXPECT_GE(rect.top, 0);
        EXPECT_LE(rect.right, client.right);
        EXPECT_LE(rect.bottom, client.bottom);
    }
}

TEST_F(PromptDlgTest, ComboModeOffersTheFourDamageKinds)
{
    CInputNameDlg dlg(&owner);
    dlg.m_comboMode = 1;
    dlg.m_label = "破损类型";
    dlg.m_requestedWidth = 400;
    dlg.m_requestedHeight = 250;
    std::vector<std::string> kinds;
    PushModalAction([&](HWND) {
        CControlItem* input = dlg.FindItem("input_value");
        ASSERT_NE(input, nullptr);
        ASSERT_NE(input->window, nullptr);
        auto* combo = static_cast<CMyComboBox*>(input->window);
        for (int i = 0; i < combo->GetCount(); ++i)
            kinds.emplace_back(combo->GetItemText(i));
        Press(dlg, 1905);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(kinds, (std::vector<std::string>{"破包", "严重破损", "污染", "部分破损"}));
}

// With the program's own item windows, the text shown and the text returned are both GBK.
TEST_F(PromptDlgTest, NameTextRoundTripsThroughTheItemWindows)
{
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    for (const int comboMode : {0, 1}) {
        SCOPED_TRACE(comboMode);
        CInputNameDlg dlg(&owner);
        dlg.m_comboMode = comboMode;
        dlg.m_label = "拒收备注";
        dlg.m_value = "破损严重";
        dlg.m_requestedWidth = 400;
        dlg.m_requestedHeight = 250;
        CString shown;
        PushModalAction([&](HWND) {
            CControlItem* input = dlg.FindItem("input_value");
            ASSERT_NE(input, nullptr);
            ASSERT_NE(input->window, nullptr);
            shown = input->GetText();
            Press(dlg, 1911);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, "破损严重");
        EXPECT_EQ(dlg.m_value, "破损严重");
    }
}

TEST_F(PromptDlgTest, DateTextRoundTripsThroughTheItemWindows)
{
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    CInputDateDlg dlg(&owner);
    dlg.m_prompt = "入库日期";
    dlg.m_withTime = true;
    dlg.m_requestedWidth = 380;
    dlg.m_requestedHeight = 300;
    const std::string start = dlg.m_record.GetValue("input_date").GetString();
    CString shown;
    PushModalAction([&](HWND) {
        CControlItem* item = dlg.FindItem("input_date");
        ASSERT_NE(item, nullptr);
        shown = item->GetText();
        Press(dlg, 1911);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, CString(start.c_str()));
    EXPECT_EQ(dlg.m_result, start);
}

namespace
{

TEST_F(PromptDlgTest, ByteLimitKeepsWholeDoubleByteCharacters)
{
    struct Case {
        const char* text; // GBK
        int limit;
        const char* kept;
    };
    const Case cases[] = {
        {"abcdef", 4, "abcd"}, {"中文备注", 4, "中文"}, {"中文备注", 5, "中文"},
        {"a中文", 2, "a"},     {"a中文", 3, "a中"},     {"短", 16, "短"},
        {"", 4, ""},           {"abc", 0, "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CInputNameDlg::FitToByteLimit(c.text, c.limit), c.kept) << c.text << " " << c.limit;
}

TEST_F(PromptDlgTest, TypedTextBeyondTheByteLimitIsCutBack)
{
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    CInputNameDlg dlg(&owner);
    dlg.m_label = "结清备注";
    dlg.m_lengthLimit = 5;
    dlg.m_requestedWidth = 400;
    dlg.m_requestedHeight = 250;
    CString shown;
    PushModalAction([&](HWND) {
        CControlItem* input = dlg.FindItem("input_value");
        ASSERT_NE(input, nullptr);
        ASSERT_NE(input->window, nullptr);
        // Three Chinese characters are six bytes: the third does not fit and is not split.
        input->window->SetWindowText("已结清");
        ProcessEvents();
        input->window->GetWindowText(shown);
        Press(dlg, 1911);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, "已结");
    EXPECT_EQ(dlg.m_value, "已结");
}

} // namespace
