// Dialogs driven headless: keyboard navigation, Esc and Enter, Chinese input as WM_CHAR,
// scripted modal boxes and data exchange.

#include <thread>

#include "platform/Button.h"
#include "platform/CodePage.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/MessageBoxApi.h"
#include "tests/platform/WindowTestSupport.h"

using platform::test::MessageRecorder;

namespace {

// The first three ids belong to the controls of template 9001, while kNumberEdit stands in the
// one-edit template 9002. The notification test tells the edits apart by these ids alone, so they
// must stay distinct.
constexpr UINT kFirstEdit = 1001;
constexpr UINT kSecondEdit = 1002;
constexpr UINT kOwnerButton = 1003;
constexpr UINT kNumberEdit = 1010;

// Positions and sizes are dialog units, which the created window scales by the base units of the
// template's font. A different font or size here therefore changes the pixels that the geometry
// test expects, and that test must then ask for the same font.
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
    // The order of the items is the tab order: first edit, second edit, button. The label has no
    // WS_TABSTOP and is passed over, so moving or inserting a tab stop changes the steps expected
    // by the focus test.
    t.items = {
        {"STATIC", "名称", 0xFFFF, WS_VISIBLE | SS_LEFT, 0, 5, 5, 40, 10},
        {"EDIT", "", kFirstEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 5,
         100, 12},
        {"EDIT", "", kSecondEdit, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 20,
         100, 12},
        {"BUTTON", "确定", kOwnerButton, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 50, 40, 50, 14},
    };
    return t;
}

// The form dialog of the tests: records OnOK/OnCancel and can refuse digits typed into its
// edits the way the program's key filter does.
class CFormDlg : public CDialog {
public:
    explicit CFormDlg(CWnd* parent = nullptr) : CDialog(9001, parent) {}
    int okCount = 0;
    int cancelCount = 0;
    bool refuseDigits = false;
    CEdit m_first;

    // Neither override calls the base class, so Enter and Esc leave the dialog open. A test can
    // press both keys in turn, read the counts and the edits afterwards, and must destroy the
    // window itself.
    void OnOK() override { ++okCount; }
    void OnCancel() override { ++cancelCount; }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Returning TRUE swallows the message before the edit gets it. The bytes of a Chinese
        // character arrive one per WM_CHAR, but the filter cannot hit half of one: in GBK both
        // bytes of a pair are 0x40 or above, and the digits are 0x30 to 0x39.
        if (refuseDigits && pMsg->message == WM_CHAR && pMsg->wParam >= '0' &&
            pMsg->wParam <= '9')
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    // The exchange already runs during Create, so m_first is attached to its control from then on,
    // without a call to UpdateData in the tests.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kFirstEdit, m_first); }
};

class DialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Create finds a template by its id, so the form must be registered before a test body
        // creates CFormDlg.
        RegisterDialogTemplate(FormTemplate());
    }
};

// Returns the window's text as GBK bytes, at most 255 of them because the last byte of the buffer
// holds the terminator. Longer text comes back cut.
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
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. With a base of 8 by 16 pixels, for example, the 200 by 100 form has a client area of
    // 400 by 200 pixels.
    SIZE base = GetDialogBaseUnits("微软雅黑", 10);
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client.Width(), MulDiv(200, base.cx, 4));
    EXPECT_EQ(client.Height(), MulDiv(100, base.cy, 8));
    CRect edit;
    dlg.GetDlgItem(kSecondEdit)->GetWindowRect(&edit);
    // GetWindowRect answers in screen coordinates. Only after this conversion can the corner be
    // compared with the item's position in the template, 50 and 20 units.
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
    // Each step starts from the focus the one before it left, so the order of the rows matters.
    // The third Tab wraps from the button to the first edit, and the first Shift+Tab wraps back
    // the other way.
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
    EXPECT_EQ(dlg.okCount + dlg.cancelCount, 0);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, EscReachesOnCancelAndEnterReachesOnOK)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    platform::test::KeyPress(VK_ESCAPE);
    EXPECT_EQ(dlg.cancelCount, 1);
    // The template has no button with the id IDOK, and the focus is in an edit; Enter must reach
    // OnOK all the same.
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
    // The recorder has to be in place before the text is sent, since it is asked below for every
    // character message the edit received.
    MessageRecorder recorder(edit);
    platform::test::CommitImeText("中文");
    platform::test::TypeText("a1");
    std::string chars;
    for (const MSG& m : recorder.Messages(WM_CHAR))
        chars += static_cast<char>(m.wParam);
    EXPECT_EQ(chars, std::string("中文") + "a1"); // two bytes per Chinese character
    EXPECT_EQ(TextOf(edit), "中文a1");
    DWORD sel = dlg.m_first.GetSel();
    // Two Chinese characters of two bytes each and two ASCII letters put the caret at 2 * 2 + 2 =
    // 6, not at 4 as a count of characters would.
    EXPECT_EQ(LOWORD(sel), 6); // byte offsets, as an ANSI edit reports them
    dlg.DestroyWindow();
}

TEST_F(DialogTest, PreTranslateMessageSeesTypedCharactersBeforeTheEdit)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    dlg.refuseDigits = true;
    platform::test::TypeText("a1b2");
    // Text committed by the input method passes the same filter as typed keys: the 3 is dropped
    // and the Chinese character before it arrives whole.
    platform::test::CommitImeText("号3");
    EXPECT_EQ(TextOf(dlg.GetDlgItem(kFirstEdit)->m_hWnd), "ab号");
    dlg.DestroyWindow();
}

TEST_F(DialogTest, EditNotifiesItsParentOfChangesAndFocus)
{
    CFormDlg dlg;
    ASSERT_TRUE(dlg.Create(9001));
    dlg.ShowWindow(SW_SHOW);
    // An edit sends its notifications to its parent as WM_COMMAND, so the dialog is watched here
    // and not the edit.
    MessageRecorder recorder(dlg.m_hWnd);
    // Text set by the program counts as a change too. The focus is still in the first edit at this
    // point, so the Tab below yields one loss there and one gain in the second edit.
    dlg.SetDlgItemText(kSecondEdit, "x");
    platform::test::KeyPress(VK_TAB);
    int changes = 0;
    int setFocus = 0;
    int killFocus = 0;
    for (const MSG& m : recorder.Messages(WM_COMMAND)) {
        // The high word of wParam is the notification code and the low word the control's id. Each
        // comparison adds 0 or 1, and checking the id keeps the other edit's notifications out of
        // the count.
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
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200),
                               nullptr, 0));
    CFormDlg dlg(&owner);
    bool ownerDisabledInside = false;
    // The action is queued before DoModal because that call does not return until the dialog has
    // ended. It runs while the box is open, the only time at which the disabled owner can be
    // observed.
    platform::test::PushModalAction([&](HWND box) {
        ownerDisabledInside = !owner.IsWindowEnabled();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(42);
    });
    // 42 is neither IDOK nor IDCANCEL, which shows that the code given to EndDialog comes back
    // unchanged.
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_TRUE(ownerDisabledInside);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dlg.m_hWnd, nullptr); // the modal window is gone
    owner.DestroyWindow();
}

TEST_F(DialogTest, ScriptedMessageBoxReturnsTheScriptedAnswer)
{
    struct Case {
        UINT type;
        int answer;
    } cases[] = {{MB_YESNO | MB_ICONQUESTION, IDYES}, {MB_YESNO, IDNO}, {MB_OK, IDOK}};
    for (const Case& c : cases) {
        // Each box uses up one scripted answer, so the answer is pushed just before the box it
        // belongs to. The log gains one entry per box, in the order shown, and the count of 3
        // below relies on it being empty when the test starts.
        platform::test::PushModalAnswer(c.answer);
        EXPECT_EQ(MessageBox(nullptr, "确认删除吗?", "提示", c.type), c.answer);
    }
    auto log = platform::test::MessageBoxLog();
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
        // SendMessage handles the click before it returns, so the box has been told to end by the
        // time this action is over.
        SendMessage(no, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(MessageBox(nullptr, "继续?", "提示", MB_YESNO), IDNO);
}

TEST_F(DialogTest, MessageBoxFromAWorkerRunsOnTheUiThread)
{
    platform::test::PushModalAnswer(IDOK);
    int result = 0;
    std::thread worker([&] { result = MessageBox(nullptr, "创建Excel服务失败!", "", MB_OK); });
    // The box needs this thread's message loop while the worker waits for its answer. Joining
    // first would block the very thread that has to show the box. Zero can stand for "no answer
    // yet" because IDOK is not zero.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return result != 0; }, 5000));
    worker.join();
    EXPECT_EQ(result, IDOK);
}

TEST_F(DialogTest, IntegerExchangeRejectsTextWithThePrompt)
{
    DialogTemplate t;
    t.id = 9002;
    t.cx = 100;
    t.cy = 40;
    t.items = {{"EDIT", "", kNumberEdit, WS_VISIBLE | WS_TABSTOP, 0, 5, 5, 50, 12}};
    RegisterDialogTemplate(t);
    // The initial 5 reaches the edit through the exchange that Create runs. UpdateData(TRUE) goes
    // the other way and copies the edit's text into value.
    struct CNumberDlg : CDialog {
        int value = 5;
        CNumberDlg() : CDialog(9002) {}
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kNumberEdit, value); }
    } dlg;
    ASSERT_TRUE(dlg.Create(9002));
    EXPECT_EQ(TextOf(dlg.GetDlgItem(kNumberEdit)->m_hWnd), "5");
    dlg.SetDlgItemText(kNumberEdit, "-17");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.value, -17);
    dlg.SetDlgItemText(kNumberEdit, "12x");
    // The failed exchange opens its prompt from inside UpdateData, so the answer has to be waiting
    // before the call.
    platform::test::PushModalAnswer(IDOK);
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    // "12x" is refused whole and not read as 12: the member keeps the -17 of the last good
    // exchange.
    EXPECT_EQ(dlg.value, -17);
    ASSERT_EQ(platform::test::MessageBoxLog().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxLog()[0].text, "请输入一个整数。");
    dlg.DestroyWindow();
}
