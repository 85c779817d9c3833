#include "Tavo/framework/items/WindowText.h"

#include "platform/base/CodePage.h"
#include "platform/system/Sync.h"
#include "platform/windows/Wnd.h"

#include <vector>

namespace
{

constexpr int kMaxText = 8191;

// True when the window lives on another thread of this process, where asking it for its
// text by message could wait on that thread.
bool IsOtherThreadsWindow(HWND hWnd)
{
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return false;
    DWORD processId = 0;
    const DWORD threadId = GetWindowThreadProcessId(hWnd, &processId);
    return processId == GetCurrentProcessId() && threadId != GetCurrentThreadId();
}

// The GBK text of the window read without a message; empty when it needs more than `limit`
// bytes (or characters) or there is none.
std::string ReadOtherThreadText(HWND hWnd, int limit)
{
    // One unit more than the limit shows whether the text is longer than allowed.
    std::vector<WCHAR> wide(static_cast<size_t>(limit) + 2);
    const int units = InternalGetWindowText(hWnd, wide.data(), limit + 2);
    if (units <= 0 || units > limit)
        return {};
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0 || bytes > limit)
        return {};
    std::string text(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), units, text.data(), bytes, nullptr, nullptr);
    return text;
}

} // namespace

int ReadWindowText(HWND hWnd, CString& text)
{
    if (IsOtherThreadsWindow(hWnd)) {
        std::string read = ReadOtherThreadText(hWnd, kMaxText);
        if (read.empty())
            return 0;
        const int count = static_cast<int>(read.size());
        text = CString(std::move(read));
        return count;
    }
    std::vector<char> buffer(kMaxText + 1);
    const int count = GetWindowTextA(hWnd, buffer.data(), kMaxText + 1);
    if (count > 0)
        text = CString(buffer.data());
    return count;
}

int ReadWindowTextTo(HWND hWnd, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0 || !IsOtherThreadsWindow(hWnd))
        return GetWindowTextA(hWnd, buffer, size);
    const std::string read = ReadOtherThreadText(hWnd, size - 1);
    if (read.empty())
        return 0;
    read.copy(buffer, read.size());
    buffer[read.size()] = '\0';
    return static_cast<int>(read.size()) + 1;
}
