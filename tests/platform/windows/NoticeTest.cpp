// A notice (a tip, a wait) speaks for one window: it stands above that window's frame and goes out
// of sight when the window, or one that holds it, hides or goes, and with nothing else.

#include "platform/windows/Notices.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

#include <functional>

namespace
{

class NoticeTest : public WindowTest
{
  public:
    // The main window with two pages, a field on the first, and an editor the main window owns
    // with a field of its own.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(
            main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        ASSERT_TRUE(
            page.CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, CRect(0, 40, 800, 600), &main, 1));
        ASSERT_TRUE(otherPage.CreateEx(0, nullptr, "other", WS_CHILD, CRect(0, 40, 800, 600), &main, 2));
        ASSERT_TRUE(
            pageField.CreateEx(0, nullptr, "field", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 34), &page, 3));
        ASSERT_TRUE(
            editor.CreateEx(0, nullptr, "editor", WS_POPUP | WS_VISIBLE, CRect(100, 80, 600, 480), &main, 0));
        ASSERT_TRUE(editorField.CreateEx(0, nullptr, "amount", WS_CHILD | WS_VISIBLE, CRect(20, 20, 120, 44),
                                         &editor, 4));
        ASSERT_TRUE(notice.CreateEx(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, nullptr, "tip", WS_POPUP,
                                    CRect(0, 0, 200, 40), &main, 0));
    }
    void TearDown() override
    {
        for (CWnd* window : {&notice, &editor, &main})
            if (window->GetSafeHwnd() != nullptr)
                window->DestroyWindow();
        WindowTest::TearDown();
    }

    void ShowFor(CWnd& speaker)
    {
        platform::SpeakFor(notice.m_hWnd, speaker.m_hWnd);
        notice.ShowWindow(SW_SHOWNOACTIVATE);
    }

    CWnd main, page, otherPage, pageField, editor, editorField, notice;
};

TEST_F(NoticeTest, ANoticeGoesWithTheWindowItSpeaksForAndWithNothingElse)
{
    struct Case {
        const char* what;
        CWnd NoticeTest::*speaker;
        std::function<void(NoticeTest&)> happen;
        bool stays;
    } cases[] = {
        {"its field hides", &NoticeTest::pageField, [](NoticeTest& t) { t.pageField.ShowWindow(SW_HIDE); },
         false},
        {"its page hides (another tab chosen)", &NoticeTest::pageField,
         [](NoticeTest& t) { t.page.ShowWindow(SW_HIDE); }, false},
        {"its page is closed", &NoticeTest::pageField, [](NoticeTest& t) { t.page.DestroyWindow(); }, false},
        {"its editor is closed", &NoticeTest::editorField, [](NoticeTest& t) { t.editor.DestroyWindow(); },
         false},
        {"its editor hides", &NoticeTest::editor, [](NoticeTest& t) { t.editor.ShowWindow(SW_HIDE); }, false},
        {"the main window is minimised", &NoticeTest::pageField,
         [](NoticeTest& t) { t.main.ShowWindow(SW_MINIMIZE); }, false},
        {"another page hides", &NoticeTest::pageField, [](NoticeTest& t) { t.otherPage.ShowWindow(SW_HIDE); },
         true},
        {"another page shows", &NoticeTest::pageField, [](NoticeTest& t) { t.otherPage.ShowWindow(SW_SHOW); },
         true},
        {"the editor of another field is closed", &NoticeTest::pageField,
         [](NoticeTest& t) { t.editor.DestroyWindow(); }, true},
        {"the page of another field hides", &NoticeTest::editorField,
         [](NoticeTest& t) { t.page.ShowWindow(SW_HIDE); }, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ShowFor(this->*c.speaker);
        ASSERT_TRUE(notice.IsWindowVisible()) << c.what;
        c.happen(*this);
        platform::test::ProcessEvents();
        ASSERT_TRUE(::IsWindow(notice.m_hWnd)) << c.what;
        EXPECT_EQ(notice.IsWindowVisible() != FALSE, c.stays) << c.what;
        // A notice that went speaks for nothing any more; one that stays still speaks for its window.
        EXPECT_EQ(platform::SpokenFor(notice.m_hWnd) != nullptr, c.stays) << c.what;
    }
}

TEST_F(NoticeTest, ANoticeStandsAboveTheFrameOfTheWindowItSpeaksFor)
{
    // Made by the main window, it speaks for the editor's field: it stands over the editor.
    ShowFor(editorField);
    EXPECT_EQ(platform::test::TransientOwnerOf(notice.m_hWnd), editor.m_hWnd);
    notice.ShowWindow(SW_HIDE);
    ShowFor(pageField);
    EXPECT_EQ(platform::test::TransientOwnerOf(notice.m_hWnd), main.m_hWnd);
    // Untied, it stands above its own owner again.
    platform::SpeakFor(notice.m_hWnd, nullptr);
    notice.ShowWindow(SW_HIDE);
    notice.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_EQ(platform::test::TransientOwnerOf(notice.m_hWnd), main.m_hWnd);
    EXPECT_EQ(platform::SpokenFor(notice.m_hWnd), nullptr);
}

} // namespace
