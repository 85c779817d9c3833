#pragma once
// Keyboard hooks of a thread: each installed procedure sees a key before any window of the
// thread does, newest first, and passes it on with CallNextHookEx or keeps it.

#include "platform/base/WinTypes.h"

struct HHOOK__;
using HHOOK = HHOOK__*;
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_KEYBOARD = 2;
inline constexpr int HC_ACTION = 0;

// Only WH_KEYBOARD is kept, for the calling thread (threadId 0 or the caller's own); null
// otherwise.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
// The next older procedure of the chain, or 0 (the key goes on) after the oldest. A null hook
// means the one whose procedure is running, as a procedure without its handle passes it.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);

namespace platform
{
// A key message (key down or up, plain or with Alt) through the chain: true when a procedure
// kept it, so that no window sees it.
bool RunKeyboardHooks(UINT message, WPARAM wParam, LPARAM lParam);
} // namespace platform
