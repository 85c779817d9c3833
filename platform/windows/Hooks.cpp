#include "platform/windows/Hooks.h"

#include "platform/system/Sync.h"
#include "platform/windows/WinUser.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace
{

struct HookEntry {
    std::uintptr_t id;
    DWORD thread;
    HOOKPROC proc;
};

std::mutex g_hookMutex;
std::vector<HookEntry> g_hooks; // oldest first
std::uintptr_t g_lastHookId = 0;
// The hook whose procedure runs on this thread, so that CallNextHookEx finds the next one
// without a handle, as the system's own chain does.
thread_local HHOOK t_runningHook = nullptr;

// Runs the procedure as the chain's current hook.
LRESULT RunHook(HHOOK hook, HOOKPROC proc, int code, WPARAM wParam, LPARAM lParam)
{
    HHOOK saved = t_runningHook;
    t_runningHook = hook;
    const LRESULT result = proc(code, wParam, lParam);
    t_runningHook = saved;
    return result;
}

HHOOK HandleOf(std::uintptr_t id)
{
    return reinterpret_cast<HHOOK>(id);
}

// The procedure installed just before the hook on the same thread; null after the oldest or
// for a hook no longer installed.
HOOKPROC OlderProc(HHOOK hook, HHOOK* older)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    const auto at = std::find_if(g_hooks.begin(), g_hooks.end(),
                                 [&](const HookEntry& e) { return HandleOf(e.id) == hook; });
    if (at == g_hooks.end())
        return nullptr;
    for (auto it = std::make_reverse_iterator(at); it != g_hooks.rend(); ++it) {
        if (it->thread == at->thread) {
            *older = HandleOf(it->id);
            return it->proc;
        }
    }
    return nullptr;
}

} // namespace

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE /*module*/, DWORD threadId)
{
    const DWORD self = GetCurrentThreadId();
    if (idHook != WH_KEYBOARD || proc == nullptr || (threadId != 0 && threadId != self))
        return nullptr;
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_hooks.push_back({++g_lastHookId, self, proc});
    return HandleOf(g_lastHookId);
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    const auto at = std::find_if(g_hooks.begin(), g_hooks.end(),
                                 [&](const HookEntry& e) { return HandleOf(e.id) == hook; });
    if (at == g_hooks.end())
        return FALSE;
    g_hooks.erase(at);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam)
{
    HHOOK older = nullptr;
    HOOKPROC proc = OlderProc(hook != nullptr ? hook : t_runningHook, &older);
    // The procedure runs without the lock: it may install or remove hooks itself.
    return proc != nullptr ? RunHook(older, proc, code, wParam, lParam) : 0;
}

namespace platform
{

bool RunKeyboardHooks(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_KEYDOWN && message != WM_KEYUP && message != WM_SYSKEYDOWN && message != WM_SYSKEYUP)
        return false;
    HOOKPROC newest = nullptr;
    HHOOK hook = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        const DWORD self = GetCurrentThreadId();
        for (auto it = g_hooks.rbegin(); it != g_hooks.rend() && newest == nullptr; ++it)
            if (it->thread == self) {
                newest = it->proc;
                hook = HandleOf(it->id);
            }
    }
    return newest != nullptr && RunHook(hook, newest, HC_ACTION, wParam, lParam) != 0;
}

} // namespace platform
