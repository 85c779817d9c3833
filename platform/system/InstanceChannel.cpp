/*
 * Lets one running copy ask another to act, over a local socket carrying one byte each way. Listen
 * claims the name and starts a thread in Serve, which posts a message to the window for each valid
 * request and answers it. RequestInstance is the asking side and waits for that answer. Close
 * wakes the thread through a pipe and joins it before releasing what they share.
 */
#include "platform/system/InstanceChannel.h"

#include "platform/windows/Wnd.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

constexpr char kRequest = 'Q';
constexpr char kTaken = 'A';
// Serve handles one peer at a time, so this also limits how long a silent one holds up the rest.
constexpr int kReplyWaitMs = 2000;

// A folder that only this user can enter: owned by the user, no rights for group or others.
bool IsUserOnlyFolder(const std::string& folder)
{
    struct stat st {
    };
    // lstat does not follow a link, so a link to a folder is refused. Mode 0700 & 077 is 0 and
    // passes; 0750 leaves 050 and does not.
    return !folder.empty() && lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// A peer gone before it is written to makes the send fail, not end this process by SIGPIPE.
bool SendToPeer(int fd, char byte)
{
    return ::send(fd, &byte, 1, MSG_NOSIGNAL) == 1;
}

bool ChannelAddress(const std::string& folder, const std::string& name, sockaddr_un& address,
                    std::string& path)
{
    path = folder + "/" + name + ".sock";
    // The terminator must fit as well: with Linux's 108 bytes, 107 is the longest path. A slash in
    // the name would place the socket outside the folder that was checked.
    if (path.size() >= sizeof(address.sun_path) || name.find('/') != std::string::npos)
        return false;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// False on timeout, or when only an event not asked for arrives. An interrupted wait starts again
// with the full time.
bool ChannelWait(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    int ready = 0;
    do
        ready = poll(&p, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (p.revents & events) != 0;
}

// The peer runs as this user.
bool IsSameUserPeer(int fd)
{
    // The kernel supplies these credentials; the peer does not send them.
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == getuid();
}

// Returns a connected descriptor that the caller must close, or -1 when nobody is listening.
int ChannelConnect(const sockaddr_un& address)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::string platform::UserRuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && IsUserOnlyFolder(runtime))
        return runtime;
    const std::string own = "/tmp/tavo-" + std::to_string(getuid());
    // An existing folder is acceptable at this point; the check below decides whether it is this
    // user's.
    if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST)
        return std::string();
    return IsUserOnlyFolder(own) ? own : std::string();
}

// Relative values are ignored, with the user database as the last resort. The folder is not
// checked for existence.
std::string platform::UserDesktopFolder()
{
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR"); desktop != nullptr && desktop[0] == '/')
        return desktop;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return home != nullptr ? std::string(home) + "/Desktop" : std::string();
}

platform::CInstanceChannel::~CInstanceChannel()
{
    Close();
}

bool platform::CInstanceChannel::Listen(const std::string& folder, const std::string& name, HWND window,
                                        UINT message)
{
    Close();
    sockaddr_un address{};
    std::string path;
    if (!IsUserOnlyFolder(folder) || !ChannelAddress(folder, name, address, path))
        return false;
    // Must come before the unlink, which would otherwise take the name from a living copy. That
    // copy sees a peer that closes without a request, and posts nothing.
    if (const int other = ChannelConnect(address); other >= 0) {
        close(other); // another copy serves the name
        return false;
    }
    (void)unlink(path.c_str()); // left behind by a copy that ended without closing
    // Non-blocking, so that accept4 in Serve returns if a peer vanishes after poll; a blocked
    // thread would not see the stop byte.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // The mode is set before listen, as no one can connect until then. The pipe comes last, so a
    // failure leaves only the socket and its path to undo.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(fd, 4) != 0 || pipe2(m_wake, O_CLOEXEC) != 0) {
        close(fd);
        (void)unlink(path.c_str());
        return false;
    }
    // Set before the thread starts, because Serve reads them without a lock.
    m_listen = fd;
    m_path = path;
    m_window = window;
    m_message = message;
    m_thread = std::thread(&CInstanceChannel::Serve, this);
    return true;
}

void platform::CInstanceChannel::Close()
{
    // Makes a repeated call harmless, as when the destructor follows an explicit Close.
    if (m_listen < 0)
        return;
    const char stop = 0;
    (void)!write(m_wake[1], &stop, 1);
    // The thread must be gone before its descriptors are closed, or it could poll numbers already
    // reused. This can take about kReplyWaitMs if a silent peer is being waited for.
    if (m_thread.joinable())
        m_thread.join();
    close(m_listen);
    close(m_wake[0]);
    close(m_wake[1]);
    m_listen = -1;
    m_wake[0] = m_wake[1] = -1;
    (void)unlink(m_path.c_str());
    m_path.clear();
}

void platform::CInstanceChannel::Serve()
{
    for (;;) {
        pollfd p[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before accepting, so a stop wins over a connection that is still waiting.
        if ((p[1].revents & POLLIN) != 0)
            return;
        const int peer = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0)
            continue;
        char request = 0;
        // A slow or foreign peer is dropped; only this user's requests reach the window.
        if (IsSameUserPeer(peer) && ChannelWait(peer, POLLIN, kReplyWaitMs) && read(peer, &request, 1) == 1 &&
            request == kRequest) {
            // Counted before the reply, so a requester that has its answer is already in the
            // count. The answer means the request was taken, not that the window has handled the
            // message.
            m_requests.fetch_add(1);
            (void)::PostMessage(m_window, m_message, 0, 0);
            (void)!SendToPeer(peer, kTaken);
        }
        close(peer);
    }
}

bool platform::RequestInstance(const std::string& folder, const std::string& name)
{
    sockaddr_un address{};
    std::string path;
    if (!IsUserOnlyFolder(folder) || !ChannelAddress(folder, name, address, path))
        return false;
    const int fd = ChannelConnect(address);
    if (fd < 0)
        return false;
    char reply = 0;
    // Each step runs only if the one before succeeded: nothing is sent to another user's process,
    // and read is reached only once there is something to read.
    const bool taken = IsSameUserPeer(fd) && SendToPeer(fd, kRequest) &&
                       ChannelWait(fd, POLLIN, kReplyWaitMs) && read(fd, &reply, 1) == 1 && reply == kTaken;
    close(fd);
    return taken;
}
