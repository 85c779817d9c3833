// Dialogs driven headless: keyboard navigation, Esc and Enter, Chinese input as WM_CHAR,
// scripted modal boxes and data exchange.

#include <algorithm>
#include <string>
#include <thread>

#include "platform/base/CodePage.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/MessageBoxApi.h"
#include "platform/windows/WinApp.h"
#include "tests/platform/windows/WindowTestSupport.h"

using platform::test::MessageRecorder;

namespace
{

// Each test creates a dialog or box, drives it with simulated keys, text or clicks, and then reads
// back focus, text, rectangles or recorded messages. DoModal and MessageBox block their caller, so
// an action or answer is queued first; the action runs inside the modal loop with the box's handle
// and ends it through EndDialog, whose code becomes the result of the blocking call. Actions write
// what they saw into locals of the test, which are checked after that call returns. The fixture
// registers the common form under 9001, and tests that need another layout register their own
// template before creating the dialog.
constexpr UINT kFirstEdit = 1001;
constexpr UINT kSecondEdit = 1002;
constexpr UINT kOwnerButton = 1003;
constexpr UINT kNumberEdit = 1010;

// Item order is creation order, which is also the Tab order: first edit, second edit, button. The
// label has no WS_TABSTOP and is passed over. Sizes and positions are dialog units, not pixels, so
// they scale with fontFace and pointSize.
DialogTemplate FormTemplate()
{
    DialogTemplate t;
    t.id = 9001;
    t.style = WS_POPUP | DS_CENTER;
    t.cx = 200;
    t.cy = 100;
    t.caption = "表单";
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    t.items = {
        {"STATIC", "名称", 0xFFFF, WS_VISIBLE | SS_LEFT, 0, 5, 5, 40, 10},
        {"EDIT", "", kFirstEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 5, 100, 12},
        {"EDIT", "", kSecondEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 20, 100, 12},
        {"BUTTON", "确定", kOwnerButton, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 50, 40, 50, 14},
    };
    return t;
}

// The form dialog of the tests: records OnOK/OnCancel and can refuse digits typed into its
// edits the way the program's key filter does.
class CFormDlg : public CDialog
{
  public:
    // 9001 is the id FormTemplate carries, so that template must be registered before Create or
    // DoModal. The parent matters only to tests that look at the owner of a modal dialog.
    explicit CFormDlg(CWnd* parent = nullptr) : CDialog(9001, parent) {}
    int okCount = 0;
    int cancelCount = 0;
    bool refuseDigits = false;
    CEdit m_first;

    // Neither override calls the base class, so Enter and Esc are counted but leave the dialog
    // open for further keys. Modal tests therefore end it with EndDialog, and modeless ones with
    // DestroyWindow.
    void OnOK() override { ++okCount; }
    void OnCancel() override { ++cancelCount; }

    // Returning TRUE reports the message as handled, so a refused digit is dropped before it is
    // dispatched to the edit. Everything else takes the base class's route, which dialog keys such
    // as Tab, Enter and Esc depend on.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // The comparison sees one byte at a time. In two-byte GBK the lead byte starts at 0x81 and
        // the trail byte at 0x40, so neither half falls between 0x30 and 0x39 and Chinese
        // characters pass whole.
        if (refuseDigits && pMsg->message == WM_CHAR && pMsg->wParam >= '0' && pMsg->wParam <= '9')
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }

  protected:
    // Binds the first edit's window to m_first, so tests can call CEdit methods such as GetSel on
    // it. Create alone is enough to bring this about; no test calls UpdateData for it.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kFirstEdit, m_first); }
};

class DialogTest : public WindowTest
{
  protected:
    // Registering here gives each DialogTest body template 9001 before its first statement,
    // whichever test runs first or alone.
    void SetUp() override
    {
        WindowTest::SetUp();
        RegisterDialogTemplate(FormTemplate());
    }
};

// Meant for short texts: GetWindowText cuts what does not fit into 255 bytes plus the terminator.
// The size is in bytes, so a Chinese character takes two of them.
std::string TextOf(HWND hwnd)
{
    char buffer[256] = {};
    GetWindowText(hwnd, buffer, sizeof buffer);
    return buffer;
}

} // namespace

TEST_F(DialogTest, TemplateControlsAreCreatedInDialogUnitsOfTheTemplateFont)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    SIZE base = GetDialogBaseUnits("微软雅黑", 10);
    CRect client;
    dlg.GetClientRect(&client);
    // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
    // height. With base units of 8 by 16, for example, 200 by 100 units would make a client area
    // of 400 by 200 pixels.
    EXPECT_EQ(client.Width(), MulDiv(200, base.cx, 4));
    EXPECT_EQ(client.Height(), MulDiv(100, base.cy, 8));
    // GetWindowRect answers in screen coordinates, while the template's 50 and 20 count from the
    // dialog's client corner. Without the conversion the result would depend on where the dialog
    // was placed.
    CRect edit;
    dlg.GetDlgItem(kSecondEdit)->GetWindowRect(&edit);
    dlg.ScreenToClient(&edit);
    EXPECT_EQ(edit.left, MulDiv(50, base.cx, 4));
    EXPECT_EQ(edit.top, MulDiv(20, base.cy, 8));
    // DDX_Control bound the first edit to the dialog's member.
    EXPECT_EQ(dlg.m_first.m_hWnd, dlg.GetDlgItem(kFirstEdit)->m_hWnd);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, TabAndShiftTabMoveFocusInCreationOrder)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    HWND first = dlg.GetDlgItem(kFirstEdit)->m_hWnd;
    HWND second = dlg.GetDlgItem(kSecondEdit)->m_hWnd;
    HWND button = dlg.GetDlgItem(kOwnerButton)->m_hWnd;
    ASSERT_EQ(GetFocus(), first); // OnInitDialog returned TRUE: first tab stop
    // Each step starts from the focus the step before left, so the rows cannot be reordered. Three
    // Tabs go once round and wrap from the button to the first edit; Shift+Tab then wraps
    // backwards to the button and goes on to the second edit.
    struct Step {
        UINT modifiers;
        HWND expected;
    } steps[] = {
        {0, second}, {0, button}, {0, first}, {MK_SHIFT, button}, {MK_SHIFT, second},
    };
    for (const Step& s : steps) {
        platform::test::KeyPress(VK_TAB, s.modifiers);
        EXPECT_EQ(GetFocus(), s.expected);
    }
    // Tab is navigation only, so walking over the button must not press it or close the form.
    EXPECT_EQ(dlg.okCount + dlg.cancelCount, 0);
    dlg.DestroyWindow();
}

// Both keys are sent to the same open dialog, which works because the overrides only count. The
// template has no BS_DEFPUSHBUTTON item, so Enter has to reach OnOK without a default button to
// press.
TEST_F(DialogTest, EscReachesOnCancelAndEnterReachesOnOK)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    platform::test::KeyPress(VK_ESCAPE);
    EXPECT_EQ(dlg.cancelCount, 1);
    platform::test::KeyPress(VK_RETURN);
    EXPECT_EQ(dlg.okCount, 1);
    // Neither key left a character in the edit.
    EXPECT_EQ(TextOf(dlg.GetDlgItem(kFirstEdit)->m_hWnd), "");
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ChineseInputArrivesAsGbkCharMessagesAndFillsTheEdit)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    HWND edit = dlg.GetDlgItem(kFirstEdit)->m_hWnd;
    ASSERT_EQ(GetFocus(), edit);
    // Attached to the edit itself and before any input, so the log holds the characters the edit
    // was given, not what the dialog saw.
    MessageRecorder recorder(edit);
    platform::test::CommitImeText("中文");
    platform::test::TypeText("a1");
    std::string chars;
    // Each WM_CHAR carries one byte in wParam. Joining the bytes in order restores the text: two
    // characters of two bytes and two ASCII letters make six messages.
    for (const MSG& m : recorder.Messages(WM_CHAR))
        chars += static_cast<char>(m.wParam);
    EXPECT_EQ(chars, std::string("中文") + "a1"); // two bytes per Chinese character
    EXPECT_EQ(TextOf(edit), "中文a1");
    // GetSel packs the start of the selection into the low word and its end into the high word.
    // With nothing selected the start is the caret, which stands after the last input: 2 + 2 + 1 +
    // 1 = 6.
    DWORD sel = dlg.m_first.GetSel();
    EXPECT_EQ(LOWORD(sel), 6); // byte offsets, as an ANSI edit reports them
    dlg.DestroyWindow();
}

TEST_F(DialogTest, PreTranslateMessageSeesTypedCharactersBeforeTheEdit)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    dlg.refuseDigits = true;
    // Typed keys and committed Chinese text both arrive as WM_CHAR and so meet the same filter.
    // "a1b2" loses 1 and 2, "号3" loses 3, and "ab号" remains.
    platform::test::TypeText("a1b2");
    platform::test::CommitImeText("号3");
    EXPECT_EQ(TextOf(dlg.GetDlgItem(kFirstEdit)->m_hWnd), "ab号");
    dlg.DestroyWindow();
}

TEST_F(DialogTest, EditNotifiesItsParentOfChangesAndFocus)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    // Attached after the dialog is shown, so the notifications sent while the controls were
    // created and the first edit took the focus stay out of the counts.
    MessageRecorder recorder(dlg.m_hWnd);
    // Text set from code raises EN_CHANGE just as typing does, and it does so without moving the
    // focus. The later Tab is then the one source of the focus notifications.
    dlg.SetDlgItemText(kSecondEdit, "x");
    platform::test::KeyPress(VK_TAB);
    int changes = 0;
    int setFocus = 0;
    int killFocus = 0;
    for (const MSG& m : recorder.Messages(WM_COMMAND)) {
        // WM_COMMAND holds the control id in the low word of wParam and the notification code in
        // the high word. Each comparison adds 0 or 1, and checking the id as well keeps the other
        // edit's notifications out of the count.
        changes += HIWORD(m.wParam) == EN_CHANGE && LOWORD(m.wParam) == kSecondEdit;
        setFocus += HIWORD(m.wParam) == EN_SETFOCUS && LOWORD(m.wParam) == kSecondEdit;
        killFocus += HIWORD(m.wParam) == EN_KILLFOCUS && LOWORD(m.wParam) == kFirstEdit;
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(setFocus, 1);
    EXPECT_EQ(killFocus, 1);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, DoModalDisablesTheOwnerAndReturnsTheEndDialogCode)
{
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CFormDlg dlg(&owner);
    bool ownerDisabledInside = false;
    // Queued before DoModal, since that call does not return until the dialog has ended. The owner
    // is disabled only while the loop runs, so its state has to be read in here and kept for the
    // check afterwards.
    platform::test::PushModalAction([&](HWND box) {
        ownerDisabledInside = !owner.IsWindowEnabled();
        // FromHandle gives the CWnd behind the handle, and the static cast does not check its
        // type. It holds because the handle passed in is that of the dialog being run.
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(42);
    });
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_TRUE(ownerDisabledInside);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dlg.m_hWnd, nullptr); // the modal window is gone
    owner.DestroyWindow();
}

TEST_F(DialogTest, TheFocusReturnsToTheControlThatHadItWhenAModalDialogEnds)
{
    CFormDlg form;
    ASSERT_TRUE(form.Create(9001));
    form.ShowWindow(SW_SHOW);
    HWND second = form.GetDlgItem(kSecondEdit)->m_hWnd;
    ::SetFocus(second);
    ASSERT_EQ(::GetFocus(), second);
    // Both dialogs come from template 9001, so their controls share ids. A control must be looked
    // up through its own dialog's handle, or the form's edit could be mistaken for the modal
    // one's.
    CFormDlg modal(&form);
    HWND focusInside = nullptr;
    // The focus is moved into the modal dialog on purpose. Finding it on the second edit
    // afterwards then proves that it was given back, not that it had stayed there all along.
    platform::test::PushModalAction([&](HWND box) {
        ::SetFocus(::GetDlgItem(box, kFirstEdit));
        focusInside = ::GetFocus();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_NE(focusInside, second);
    EXPECT_EQ(::GetFocus(), second);

    // A control gone or hidden meanwhile takes no focus.
    ::ShowWindow(second, SW_HIDE);
    CFormDlg again(&form);
    platform::test::PushModalAction(
        [&](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    EXPECT_EQ(again.DoModal(), IDOK);
    EXPECT_NE(::GetFocus(), second);
    form.DestroyWindow();
}

TEST_F(DialogTest, ScriptedMessageBoxReturnsTheScriptedAnswer)
{
    // MB_YESNO appears with both answers, so a result derived from the box type instead of the
    // script would fail one of the rows.
    struct Case {
        UINT type;
        int answer;
    } cases[] = {{MB_YESNO | MB_ICONQUESTION, IDYES}, {MB_YESNO, IDNO}, {MB_OK, IDOK}};
    for (const Case& c : cases) {
        // Queued directly before the box that uses it, so each answer meets its own case.
        platform::test::PushModalAnswer(c.answer);
        EXPECT_EQ(MessageBox(nullptr, "确认删除吗?", "提示", c.type), c.answer);
    }
    auto log = platform::test::MessageBoxLog();
    // The size is asserted first because the lines below index into the log. A failure ends the
    // test here instead of reading past the end.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "确认删除吗?");
    EXPECT_EQ(log[0].caption, "提示");
}

TEST_F(DialogTest, MessageBoxButtonsEndTheBoxWithTheirIds)
{
    // The script clicks "No" through the box's own button, as a user would.
    platform::test::PushModalAction([](HWND box) {
        HWND no = GetDlgItem(box, IDNO);
        ASSERT_NE(no, nullptr);
        // SendMessage returns after the click has been handled, so the box has already been told
        // to end, with the button's id as its code, when the action finishes.
        SendMessage(no, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(MessageBox(nullptr, "继续?", "提示", MB_YESNO), IDNO);
}

// A box that opens when no scripted step is left runs the watch inside its loop once the watch's
// time is up, which reads the box's words and ends it; a scripted box never reaches the watch.
TEST_F(DialogTest, AnUnscriptedBoxRunsTheWatchWithTheBoxsWords)
{
    std::vector<std::vector<std::string>> watched;
    // The call returns the watch that was set before. It has to be put back, because the new one
    // refers to a local vector that is gone once this test returns. The 0 is the watch's time,
    // which makes it due as soon as an unscripted box runs its loop.
    const platform::test::UnscriptedModalWatch previous = platform::test::WatchUnscriptedModals(
        {[&](HWND box) {
             watched.push_back(platform::test::ShownWords(box));
             static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
         },
         0});
    platform::test::PushModalAction([](HWND box) {
        platform::test::ProcessEvents(); // a watch set on this box too would run here
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDYES);
    });
    EXPECT_EQ(MessageBox(nullptr, "确认删除吗?", "提示", MB_YESNO), IDYES);
    EXPECT_TRUE(watched.empty());
    // The first box used up the only queued step, so this one is left to the watch. An MB_OK box
    // has no Cancel button, so IDCANCEL can be told apart from an ordinary OK answer.
    EXPECT_EQ(MessageBox(nullptr, "运单号不能为空", "提示", MB_OK), IDCANCEL);
    // Restored before the ASSERT below, which would leave the test on failure and skip anything
    // after it.
    platform::test::WatchUnscriptedModals(previous);
    ASSERT_EQ(watched.size(), 1u);
    // The words come in the order title, text, button caption.
    EXPECT_EQ(watched[0], (std::vector<std::string>{"提示", "运单号不能为空", "确定"}));
}

// A box has a title bar with its caption, and shows its text as written: an address keeps the
// "&" between its fields.
TEST_F(DialogTest, MessageBoxShowsItsCaptionInATitleBarAndItsTextAsWritten)
{
    // A static label normally takes "&" as the mark of a shortcut letter and does not draw it. The
    // "60001&type" part would then be shown as "60001type", and the address could no longer be
    // copied correctly.
    const std::string address =
        "http://h.example/queryPicture.html?shipping_order_id=60001&type=rz_receipt&offset=0";
    bool titled = false;
    std::string title;
    std::string shown;
    platform::test::PushModalAction([&](HWND box) {
        titled = platform::test::HasTitleBar(box, &title);
        // Walks the box's direct children. The empty-text check keeps a child that is no label,
        // such as the button, from overwriting the text already found.
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            if (const std::string text = platform::test::LabelShownText(child); !text.empty())
                shown = text;
        }
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // The joined string is a temporary that lives until the end of the full expression. MessageBox
    // runs its whole modal loop inside that expression, so the pointer stays valid while the box
    // is up.
    EXPECT_EQ(MessageBox(nullptr, ("请在浏览器中打开：\n" + address).c_str(), "提示", MB_OK), IDOK);
    EXPECT_TRUE(titled);
    EXPECT_EQ(title, "提示");
    EXPECT_EQ(shown, "请在浏览器中打开：\n" + address);
}

// The window system names a window without a title of its own (a cover, a box asked for without
// a caption) by the program's name, never by the executable's ("tavo"); a window's own title
// stays its own, and a title set later is shown.
TEST_F(DialogTest, AWindowWithoutATitleIsNamedByTheProgram)
{
    // Supplies the name that untitled windows are shown under. It is created before the windows
    // and destroyed after them.
    CWinApp app{"岚舟"};
    CWnd cover;
    ASSERT_TRUE(cover.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_EQ(platform::test::WindowSystemTitleOf(cover.m_hWnd), "岚舟");
    CString text;
    cover.GetWindowText(text);
    EXPECT_EQ(text, CString("")); // what the program reads of it is still its own text
    cover.SetWindowText("运单录入");
    EXPECT_EQ(platform::test::WindowSystemTitleOf(cover.m_hWnd), "运单录入");
    // Clearing the title must bring the program's name back, not leave the last title standing.
    cover.SetWindowText("");
    EXPECT_EQ(platform::test::WindowSystemTitleOf(cover.m_hWnd), "岚舟");
    cover.DestroyWindow();

    std::string title;
    platform::test::PushModalAction([&](HWND box) {
        title = platform::test::WindowSystemTitleOf(box);
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // AfxMessageBox takes no caption, so this box is the untitled case. The name also occurs in
    // the text, but the check below wants the title to be exactly the name.
    EXPECT_EQ(AfxMessageBox("【岚舟】已经在运行，不能再打开一个。", MB_OK), IDOK);
    EXPECT_EQ(title, "岚舟");
}

// A box is as wide as its longest line needs (an address has no place to break) and as tall as
// its lines, with its button below them: nothing of the text is cut off.
TEST_F(DialogTest, MessageBoxShowsTheWholeOfALongAddressAndKeepsItsButtonBelowIt)
{
    const std::string address = "http://127.0.0.1:41234/zevadmin/"
                                "queryPicture.html?shipping_order_id=60001&type=rz_receipt&offset=0&rows=80";
    // lines is the number of "\n" in the text plus one: the address case has one break and counts
    // 2, the last has five and counts 6. The three rows stand for a short, a wide and a tall box.
    const struct {
        std::string text;
        int lines;
    } cases[] = {{"运单号不能为空", 1},
                 {"无法打开浏览器查看回单图片，请在浏览器中打开：\n" + address, 2},
                 {"第一行\n第二行\n第三行\n第四行\n第五行\n第六行", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        RECT label{}, client{}, button{};
        int widest = 0;
        int lineHeight = 0;
        // All measuring is done inside the action, because the box and its children no longer
        // exist once MessageBox returns.
        platform::test::PushModalAction([&](HWND box) {
            ::GetClientRect(box, &client);
            for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                RECT r{};
                ::GetWindowRect(child, &r);
                // Only the top left corner is converted, and the size is added back to it. A child
                // from 110 to 190 on the screen, in a box whose client area starts at 100, becomes
                // 10 to 90.
                POINT corner{r.left, r.top};
                ::ScreenToClient(box, &corner);
                const RECT inBox{corner.x, corner.y, corner.x + r.right - r.left,
                                 corner.y + r.bottom - r.top};
                if (!platform::test::LabelShownText(child).empty()) {
                    label = inBox;
                    // A fresh DC has a default font selected. The label's own font has to be
                    // selected before measuring, or the expected width and line height would
                    // belong to other letters than those shown.
                    HDC dc = ::GetDC(child);
                    if (HFONT font = reinterpret_cast<HFONT>(::SendMessage(child, WM_GETFONT, 0, 0)))
                        (void)::SelectObject(dc, font);
                    TEXTMETRIC metrics{};
                    (void)::GetTextMetrics(dc, &metrics);
                    lineHeight = metrics.tmHeight;
                    size_t start = 0;
                    while (start <= c.text.size()) {
                        // On the last line find returns npos, which min turns into the text's
                        // length; start then becomes length + 1 and the loop ends. "ab\ncd" gives
                        // 0 to 2, then 3 to 5, and stops at 6. The "<=" in the loop condition lets
                        // an empty last line be measured too.
                        const size_t end = std::min(c.text.find('\n', start), c.text.size());
                        SIZE extent{};
                        (void)::GetTextExtentPoint32(dc, c.text.c_str() + start,
                                                     static_cast<int>(end - start), &extent);
                        widest = std::max(widest, static_cast<int>(extent.cx));
                        start = end + 1;
                    }
                    ::ReleaseDC(child, dc);
                } else {
                    // A child without label text is taken to be the button, which is enough for an
                    // MB_OK box with its single button.
                    button = inBox;
                }
            }
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        EXPECT_EQ(MessageBox(nullptr, c.text.c_str(), "查看回单", MB_OK), IDOK);
        // The label must be wide enough for the longest line and tall enough for all of them, and
        // label and button must both end inside the client area. The last check sets the opposite
        // limit: the box may grow with its text, but not beyond the screen's width.
        EXPECT_GE(label.right - label.left, widest);
        EXPECT_GE(label.bottom - label.top, c.lines * lineHeight);
        EXPECT_LE(label.right, client.right);
        EXPECT_GE(button.top, label.bottom);
        EXPECT_LE(button.bottom, client.bottom);
        EXPECT_LE(client.right - client.left, ::GetSystemMetrics(SM_CXSCREEN));
    }
}

// Dialogs whose template asks for a caption get a title bar with it; a plain pop-up draws all of
// itself and gets none.
TEST_F(DialogTest, OnlyACaptionedTemplateGetsATitleBar)
{
    // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so the second row carries one of its two
    // bits. Code that tests for a caption must compare against the whole mask, or a merely
    // bordered dialog would pass for a titled one.
    const struct {
        DWORD style;
        bool titled;
    } cases[] = {
        {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, true},
        {WS_POPUP | WS_BORDER | DS_MODALFRAME, false},
        {WS_POPUP, false},
    };
    for (const auto& c : cases) {
        DialogTemplate t;
        t.id = 9003;
        t.style = c.style;
        t.cx = 160;
        t.cy = 60;
        t.caption = "设置回单来源";
        t.items = {{"BUTTON", "确定", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON, 0, 50, 30, 50, 14}};
        // Each round registers id 9003 again with another style, so the test relies on the latest
        // registration being the one DoModal uses.
        RegisterDialogTemplate(t);
        CDialog dlg(9003);
        bool titled = false;
        std::string title;
        platform::test::PushModalAction([&](HWND d) {
            titled = platform::test::HasTitleBar(d, &title);
            static_cast<CDialog*>(CWnd::FromHandle(d))->EndDialog(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(titled, c.titled) << std::hex << c.style;
        if (c.titled) {
            EXPECT_EQ(title, "设置回单来源");
        }
    }
}

TEST_F(DialogTest, MessageBoxFromAWorkerRunsOnTheUiThread)
{
    // Queued before the worker starts, so the answer is ready however early the box opens.
    platform::test::PushModalAnswer(IDOK);
    int result = 0;
    std::thread worker([&] { result = MessageBox(nullptr, "创建Excel服务失败!", "", MB_OK); });
    // The box needs this thread to handle messages, so pumping has to come before join; joining
    // first would leave both threads waiting for each other. No box answer is 0, so 0 can stand
    // for "not answered yet".
    ASSERT_TRUE(platform::test::PumpUntil([&] { return result != 0; }, 5000));
    worker.join();
    EXPECT_EQ(result, IDOK);
}

TEST_F(DialogTest, IntegerExchangeRejectsTextWithThePrompt)
{
    DialogTemplate t;
    // The radio button template uses this id too. Each test registers its own version before it
    // creates the dialog.
    t.id = 9002;
    t.cx = 100;
    t.cy = 40;
    t.items = {{"EDIT", "", kNumberEdit, WS_VISIBLE | WS_TABSTOP, 0, 5, 5, 50, 12}};
    RegisterDialogTemplate(t);
    struct CNumberDlg : CDialog {
        int value = 5;
        CNumberDlg() : CDialog(9002) {}
        // One line serves both directions, chosen by pDX: Create writes value into the edit as
        // "5", and UpdateData(TRUE) parses the edit back into value.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kNumberEdit, value); }
    } dlg;
    ASSERT_TRUE(dlg.Create(9002));
    EXPECT_EQ(TextOf(dlg.GetDlgItem(kNumberEdit)->m_hWnd), "5");
    dlg.SetDlgItemText(kNumberEdit, "-17");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.value, -17);
    // Starts with valid digits on purpose. The exchange must refuse the whole text and leave value
    // at -17, not store the 12 it could read.
    dlg.SetDlgItemText(kNumberEdit, "12x");
    // A failed exchange opens a message box, which needs a scripted answer. The log size checked
    // below also shows that the valid "-17" opened none.
    platform::test::PushModalAnswer(IDOK);
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.value, -17);
    ASSERT_EQ(platform::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxLog()[0].text, "请输入一个整数。");
    dlg.DestroyWindow();
}

namespace
{

// Two groups of auto radio buttons (the second with a disabled member), then an edit.
DialogTemplate RadioTemplate()
{
    DialogTemplate t;
    t.id = 9002;
    t.style = WS_POPUP;
    t.cx = 200;
    t.cy = 120;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    const DWORD radio = WS_VISIBLE | BS_AUTORADIOBUTTON;
    // WS_GROUP starts a group that runs up to the next item with WS_GROUP, so the ids 2001 to 2003
    // and 2011 to 2013 form the two groups. The edit's own WS_GROUP ends the second one; items
    // must stay in this order for the groups to hold.
    t.items = {
        {"BUTTON", "甲", 2001, radio | WS_GROUP | WS_TABSTOP, 0, 5, 5, 60, 10},
        {"BUTTON", "乙", 2002, radio, 0, 5, 18, 60, 10},
        {"BUTTON", "丙", 2003, radio, 0, 5, 31, 60, 10},
        {"BUTTON", "一", 2011, radio | WS_GROUP | WS_TABSTOP, 0, 80, 5, 60, 10},
        {"BUTTON", "二", 2012, radio | WS_DISABLED, 0, 80, 18, 60, 10},
        {"BUTTON", "三", 2013, radio, 0, 80, 31, 60, 10},
        {"EDIT", "abc", 2020, WS_VISIBLE | WS_GROUP | WS_TABSTOP | WS_BORDER, 0, 5, 60, 100, 12},
    };
    return t;
}

} // namespace

// Arrow keys walk the focused radio button's group, wrapping inside it and skipping disabled
// members; the button reached is chosen and only its own group is cleared.
TEST_F(DialogTest, ArrowKeysMoveAndChooseInsideARadioGroup)
{
    RegisterDialogTemplate(RadioTemplate());
    CDialog dlg(9002);
    ASSERT_TRUE(dlg.Create(9002));
    dlg.ShowWindow(SW_SHOW);
    auto hwndOf = [&](UINT id) { return dlg.GetDlgItem(static_cast<int>(id))->m_hWnd; };
    auto checked = [&](UINT id) { return dlg.IsDlgButtonChecked(static_cast<int>(id)); };
    // Gives the second group a choice before the first is walked, so each step can show that it
    // was left alone.
    dlg.CheckDlgButton(2011, BST_CHECKED);
    dlg.GetDlgItem(2001)->SetFocus();
    ASSERT_EQ(GetFocus(), hwndOf(2001));
    // Down and Right go forward, Up and Left go back. From 2001 the walk reaches 2002 and 2003,
    // wraps forward to 2001, wraps back to 2003 and ends on 2002, which must still be chosen after
    // the second group has been used.
    struct Step {
        UINT key;
        UINT focused;
    } steps[] = {{VK_DOWN, 2002}, {VK_RIGHT, 2003}, {VK_DOWN, 2001}, {VK_UP, 2003}, {VK_LEFT, 2002}};
    for (const Step& s : steps) {
        platform::test::KeyPress(s.key);
        EXPECT_EQ(GetFocus(), hwndOf(s.focused));
        for (UINT id : {2001u, 2002u, 2003u})
            EXPECT_EQ(checked(id), id == s.focused ? BST_CHECKED : BST_UNCHECKED) << id;
        EXPECT_EQ(checked(2011), BST_CHECKED); // the other group keeps its choice
    }
    // In the second group the disabled button is passed over.
    dlg.GetDlgItem(2011)->SetFocus();
    platform::test::KeyPress(VK_DOWN);
    EXPECT_EQ(GetFocus(), hwndOf(2013));
    EXPECT_EQ(checked(2013), BST_CHECKED);
    EXPECT_EQ(checked(2011), BST_UNCHECKED);
    EXPECT_EQ(checked(2002), BST_CHECKED);
    // An edit keeps its arrows.
    dlg.GetDlgItem(2020)->SetFocus();
    platform::test::KeyPress(VK_DOWN);
    EXPECT_EQ(GetFocus(), hwndOf(2020));
    dlg.DestroyWindow();
}

// Clicking an auto radio button (BM_CLICK, as a mouse click) chooses it within its group only;
// BM_CLICK toggles an auto check box.
TEST_F(DialogTest, ClickingAnAutoRadioButtonClearsOnlyItsGroup)
{
    RegisterDialogTemplate(RadioTemplate());
    CDialog dlg(9002);
    ASSERT_TRUE(dlg.Create(9002));
    // One button is chosen in each group, so the click on 2003 has something to clear in its own
    // group and something to spare in the other.
    dlg.CheckDlgButton(2001, BST_CHECKED);
    dlg.CheckDlgButton(2013, BST_CHECKED);
    MessageRecorder recorder(dlg.m_hWnd);
    dlg.GetDlgItem(2003)->SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.IsDlgButtonChecked(2001), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(2003), BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(2013), BST_CHECKED);
    // Clicking the chosen one again keeps it chosen.
    dlg.GetDlgItem(2003)->SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.IsDlgButtonChecked(2003), BST_CHECKED);
    int clicks = 0;
    for (const MSG& m : recorder.Messages(WM_COMMAND))
        clicks += LOWORD(m.wParam) == 2003 && HIWORD(m.wParam) == BN_CLICKED;
    // The second click changed no state, but the parent is still told of it. Handlers therefore
    // cannot take BN_CLICKED as proof of a new choice.
    EXPECT_EQ(clicks, 2);

    CButton box;
    ASSERT_TRUE(box.Create("勾", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &dlg, 2030));
    box.SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    box.SendMessage(BM_CLICK, 0, 0);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, MessageBoxIsCentredOnItsOwnerInsideTheWorkArea)
{
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    // The first two owners sit where a centred box would stick out. Over the 320 wide owner at 0,
    // a box 400 wide would start at (320 - 400) / 2 = -40, so it has to be moved inside. The third
    // owner is large and in the middle, so there the box must really be centred.
    struct Case {
        int x, y, width, height; // the owner, in the work area
        bool fits;               // centred on it the box stays inside
    } cases[] = {
        {0, 0, 320, 480, false},                                // narrower than the box, at the left
        {work.right - 200, work.bottom - 100, 200, 100, false}, // in the bottom right corner
        {work.right / 2 - 350, work.bottom / 2 - 250, 700, 500, true},
    };
    for (const Case& c : cases) {
        CWnd owner;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE,
                                   CRect(c.x, c.y, c.x + c.width, c.y + c.height), nullptr, 0));
        CRect box;
        platform::test::PushModalAction([&](HWND dialog) {
            ::GetWindowRect(dialog, &box);
            static_cast<CDialog*>(CWnd::FromHandle(dialog))->EndDialog(IDOK);
        });
        EXPECT_EQ(MessageBox(owner.m_hWnd, "用户密码不能为空！请输入密码后再登录！", nullptr, MB_OK), IDOK);
        EXPECT_GE(box.left, work.left) << c.x;
        EXPECT_GE(box.top, work.top) << c.x;
        EXPECT_LE(box.right, work.right) << c.x;
        EXPECT_LE(box.bottom, work.bottom) << c.x;
        if (c.fits) {
            // The tolerance of one pixel allows for the rounding when odd widths or heights are
            // halved.
            EXPECT_NEAR(box.CenterPoint().x, c.x + c.width / 2, 1) << c.x;
            EXPECT_NEAR(box.CenterPoint().y, c.y + c.height / 2, 1) << c.x;
        }
        owner.DestroyWindow();
    }
}

TEST_F(DialogTest, TemplateLabelsShowTheirTextOnTheDialogsFace)
{
    DialogTemplate t;
    t.id = 9310;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    t.cx = 166;
    t.cy = 100;
    t.caption = "警告";
    t.fontFace = "微软雅黑";
    t.pointSize = 12;
    t.items = {{"STATIC", "选择【退出】，\n您将退出！", 0xFFFF, SS_LEFT, 0, 43, 18, 94, 43}};
    RegisterDialogTemplate(t);
    CDialog dlg(9310);
    ASSERT_TRUE(dlg.Create(9310));
    platform::test::ProcessEvents();
    (void)platform::test::RenderWindow(dlg.m_hWnd);
    // The first picture is thrown away and the second one judged, so the count is taken from a
    // repaint of a window that has been drawn before.
    const platform::test::Snapshot shot = platform::test::RenderWindow(dlg.m_hWnd);
    CRect label;
    ::GetWindowRect(::GetDlgItem(dlg.m_hWnd, 0xFFFF), &label);
    dlg.ScreenToClient(&label);
    // Counts purely black pixels inside the label. Strokes cover a small part of it, while a label
    // painted as a black block would count in full. The limit is a quarter of the area: a label of
    // 100 by 40 must stay below 1000.
    int black = 0;
    for (int y = label.top; y < label.bottom; ++y)
        for (int x = label.left; x < label.right; ++x)
            black += shot.Pixel(x, y) == RGB(0, 0, 0) ? 1 : 0;
    // Dark text strokes, not a black rectangle.
    EXPECT_LT(black, label.Width() * label.Height() / 4) << label.Width() << "x" << label.Height();
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ANoticeThatTakesNoActivationNeverOwnsAModalDialog)
{
    CWnd notice;
    ASSERT_TRUE(notice.CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, nullptr, "notice", WS_POPUP,
                                CRect(0, 0, 180, 90), nullptr, 0));
    notice.ShowWindow(SW_SHOW);
    // Asks for activation in spite of WS_EX_NOACTIVATE, so that the notice is a likely pick for
    // code that looks for an active window to own a new dialog.
    notice.SetActiveWindow();
    platform::test::ProcessEvents();

    // The notice closes while the dialog is up: the dialog stays until it is answered.
    CFormDlg modal;
    bool aliveAfterNotice = false;
    platform::test::PushModalAction([&](HWND box) {
        notice.DestroyWindow();
        platform::test::ProcessEvents();
        aliveAfterNotice = ::IsWindow(box) != FALSE;
        // Checked for null because the dialog may have gone with the notice. The test then fails
        // on its expectations instead of crashing here.
        if (CWnd* dialog = CWnd::FromHandle(box))
            static_cast<CDialog*>(dialog)->EndDialog(IDOK);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_TRUE(aliveAfterNotice);
}
