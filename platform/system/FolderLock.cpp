#include "platform/system/FolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

platform::CFolderLock::~CFolderLock()
{
    Release();
}

namespace
{

using Outcome = platform::CFolderLock::Outcome;

Outcome Unavailable(int error, std::string* detail)
{
    if (detail != nullptr)
        *detail = std::strerror(error);
    return Outcome::Unavailable;
}

// The folder's own lock: a whole-file lock of the folder's opening. Descriptors close on exec,
// so that no program started later (an updater, a browser) keeps the folder held.
Outcome LockFolder(const std::string& folder, int& fd, std::string* detail)
{
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Unavailable(errno, detail);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return Outcome::Taken;
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error == EWOULDBLOCK ? Outcome::HeldByAnother : Unavailable(error, detail);
}

// An open file description's lock on the file: it belongs to this opening, not to the process,
// so no other opening of the file in this process lets it go. Taken: also when the file cannot
// be made, which only an earlier version's copy would notice.
Outcome LockFile(const std::string& file, int& fd)
{
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Outcome::Taken;
    struct flock whole {
    };
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
        return Outcome::Taken;
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error == EAGAIN || error == EACCES ? Outcome::HeldByAnother : Outcome::Taken;
}

} // namespace

platform::CFolderLock::Outcome platform::CFolderLock::Take(const std::string& file, std::string* detail)
{
    Release();
    const size_t slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    const Outcome folderLock = LockFolder(folder, m_folderFd, detail);
    if (folderLock != Outcome::Taken)
        return folderLock;
    if (LockFile(file, m_fileFd) == Outcome::Taken)
        return Outcome::Taken;
    Release();
    return Outcome::HeldByAnother;
}

void platform::CFolderLock::Release()
{
    for (int* fd : {&m_fileFd, &m_folderFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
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
