#pragma once
// One program per data folder: operating-system locks on the folder itself and on a small file in
// it, held for as long as the holder lives and let go by the system when it ends, however it
// ends. The folder's lock is the one no one can take away: a lock file can be deleted or made
// unreadable under its holder, and a second copy would then lock a new file of the same name.

#include <string>

namespace platform
{

class CFolderLock
{
  public:
    enum class Outcome {
        Taken,         // this process holds the folder
        HeldByAnother, // another process holds it
        Unavailable    // the folder cannot be opened, or its file system takes no locks
    };

    CFolderLock() = default;
    ~CFolderLock();
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

    // Takes the lock of the folder holding `file` (UTF-8 path) and the lock on `file` without
    // waiting; errno's word is in `detail` when it is unavailable. The file's lock is what a copy
    // of an earlier version takes alone; one that cannot be made (a read-only folder) leaves the
    // folder held by its own lock.
    [[nodiscard]] Outcome Take(const std::string& file, std::string* detail = nullptr);
    void Release();
    [[nodiscard]] bool IsHeld() const { return m_folderFd >= 0; }

  private:
    int m_folderFd = -1;
    int m_fileFd = -1;
};

// Whether a process other than this one holds a lock on any byte of the file (UTF-8 path) from
// `start`, `length` bytes on; false when the file cannot be opened.
[[nodiscard]] bool IsLockedByAnotherProcess(const std::string& file, long long start, long long length);

} // namespace platform
