#pragma once
// One program per data folder: an operating-system lock on a small file in the folder, held for
// as long as the holder lives and let go by the system when it ends, however it ends.

#include <string>

namespace platform
{

class CFolderLock
{
  public:
    enum class Outcome {
        Taken,         // this process holds the folder
        HeldByAnother, // another process holds it
        Unavailable    // the lock file cannot be made, or the file system takes no locks
    };

    CFolderLock() = default;
    ~CFolderLock();
    CFolderLock(const CFolderLock&) = delete;
    CFolderLock& operator=(const CFolderLock&) = delete;

    // Takes the lock on `file` (UTF-8 path) without waiting; errno's word is in `detail` when
    // it is unavailable.
    [[nodiscard]] Outcome Take(const std::string& file, std::string* detail = nullptr);
    void Release();
    [[nodiscard]] bool IsHeld() const { return m_fd >= 0; }

  private:
    int m_fd = -1;
};

// Whether a process other than this one holds a lock on any byte of the file (UTF-8 path) from
// `start`, `length` bytes on; false when the file cannot be opened.
[[nodiscard]] bool IsLockedByAnotherProcess(const std::string& file, long long start, long long length);

} // namespace platform
