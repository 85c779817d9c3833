#include "platform/system/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

platform::CFolderLock::~CFolderLock()
{
    Release();
}

platform::CFolderLock::Outcome platform::CFolderLock::Take(const std::string& file, std::string* detail)
{
    Release();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (detail != nullptr)
            *detail = std::strerror(errno);
        return Outcome::Unavailable;
    }
    // An open file description's lock: it belongs to this opening, not to the process, so no
    // other opening of the file in this process lets it go, and a child started later does
    // not inherit it (the descriptor closes on exec).
    struct flock whole {
    };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) {
        m_fd = fd;
        return Outcome::Taken;
    }
    const int error = errno;
    ::close(fd);
    if (error == EAGAIN || error == EACCES)
        return Outcome::HeldByAnother;
    if (detail != nullptr)
        *detail = std::strerror(error);
    return Outcome::Unavailable;
}

void platform::CFolderLock::Release()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
}

bool platform::IsLockedByAnotherProcess(const std::string& file, long long start, long long length)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A process-associated probe: it sees every other process's locks, of either kind.
    struct flock probe {
    };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = static_cast<off_t>(start);
    probe.l_len = static_cast<off_t>(length);
    const bool held = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}
