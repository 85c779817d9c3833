// Keyboard hooks on the real key path: the newest procedure sees a key first, one that keeps it
// stops it before every older procedure and every window, and a removed one is skipped.

#include "platform/system/Sync.h"
#include "platform/windows/Hooks.h"
#include "platform/windows/Wnd.h"
#include "tests/platform/windows/WindowTestSupport.h"

#include <string>

namespace
{

// What the procedures saw, in the order they saw it, and which of them keeps keys.
std::string g_seen;
char g_keeper = 0;

LRESULT SeenBy(char name, int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && (lParam & (1LL << 31)) == 0)
        g_seen += name + std::string(1, static_cast<char>(wParam));
    return g_keeper == name ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK HookA(int code, WPARAM wParam, LPARAM lParam)
{
    return SeenBy('a', code, wParam, lParam);
}

LRESULT CALLBACK HookB(int code, WPARAM wParam, LPARAM lParam)
{
    return SeenBy('b', code, wParam, lParam);
}

class CKeyWnd : public CWnd
{
  public:
    std::string keys;
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_KEYDOWN)
            keys += static_cast<char>(wParam);
        return CWnd::WindowProc(msg, wParam, lParam);
    }
};

class KeyboardHookTest : public WindowTest
{
};

} // namespace

TEST_F(KeyboardHookTest, KeysPassTheChainNewestFirstUntilAProcedureKeepsThem)
{
    CKeyWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    wnd.SetFocus();
    HHOOK a = SetWindowsHookEx(WH_KEYBOARD, &HookA, nullptr, GetCurrentThreadId());
    HHOOK b = SetWindowsHookEx(WH_KEYBOARD, &HookB, nullptr, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    struct Step {
        char keeper;
        bool removeB;
        const char* seen;
        const char* reached;
    };
    const Step steps[] = {
        {0, false, "bKaK", "K"},  // both pass it on: the window gets it
        {'a', false, "bKaK", ""}, // the older one keeps it
        {'b', false, "bK", ""},   // the newer one keeps it: the older never sees it
        {'b', true, "aK", "K"},   // the newer one removed: the older alone sees it
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.seen);
        g_seen.clear();
        wnd.keys.clear();
        g_keeper = s.keeper;
        if (s.removeB) {
            EXPECT_TRUE(UnhookWindowsHookEx(b));
        }
        platform::test::KeyPress('K', 0, wnd.m_hWnd);
        EXPECT_EQ(g_seen, s.seen);
        EXPECT_EQ(wnd.keys, s.reached);
    }
    EXPECT_FALSE(UnhookWindowsHookEx(b));
    EXPECT_TRUE(UnhookWindowsHookEx(a));
    g_seen.clear();
    wnd.keys.clear();
    platform::test::KeyPress('K', 0, wnd.m_hWnd);
    EXPECT_EQ(g_seen, "");
    EXPECT_EQ(wnd.keys, "K");
    wnd.DestroyWindow();
}

TEST_F(KeyboardHookTest, OnlyKeyboardHooksOfTheCallingThreadAreKept)
{
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD + 11, &HookA, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, &HookA, nullptr, GetCurrentThreadId() + 1), nullptr);
}
