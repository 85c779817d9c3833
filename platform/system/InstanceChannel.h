#pragma once
// A per-user channel between running copies of the program, standing in for finding another
// process's window by its title: a local socket, owner-only, in the user's runtime folder. The
// copy that serves a name has each request posted to its window; another copy asks it.

#include "platform/base/WinTypes.h"

#include <atomic>
#include <string>
#include <thread>

namespace platform
{

// The user's own folder for such sockets ($XDG_RUNTIME_DIR, else an owner-only folder under
// /tmp); empty when none is safe to use.
[[nodiscard]] std::string UserRuntimeFolder();
// The user's desktop folder ($XDG_DESKTOP_DIR, else ~/Desktop), without a trailing separator.
[[nodiscard]] std::string UserDesktopFolder();

class CInstanceChannel
{
  public:
    CInstanceChannel() = default;
    ~CInstanceChannel();
    CInstanceChannel(const CInstanceChannel&) = delete;
    CInstanceChannel& operator=(const CInstanceChannel&) = delete;

    // Serves the name in the folder (UTF-8): each request is posted to the window as message
    // (wParam and lParam 0). False when the folder is not the user's own or another copy
    // serves the name.
    [[nodiscard]] bool Listen(const std::string& folder, const std::string& name, HWND window, UINT message);
    void Close();
    [[nodiscard]] bool IsListening() const { return m_listen >= 0; }
    // Requests taken so far.
    [[nodiscard]] int RequestCount() const { return m_requests.load(); }

  private:
    void Serve();

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::string m_path;
    HWND m_window = nullptr;
    UINT m_message = 0;
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// Asks the copy serving the name to take its message; true when one took it.
[[nodiscard]] bool RequestInstance(const std::string& folder, const std::string& name);

} // namespace platform
