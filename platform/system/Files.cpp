/*
 * Carries Windows-style file calls out with POSIX ones. A path from the caller goes through
 * NativePath before the system sees it, while paths read from the system are turned back to GBK.
 * The BOOL calls report failure through SetLastError, mostly by way of Result; the _t functions
 * hand back the C library's own result and leave the reason in errno.
 */
#include "platform/system/Files.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/CodePage.h"
#include "platform/system/Sync.h"

namespace
{

// Reads errno, so it must run before any other call that could change it. A value without a case
// passes through as its own number: a full disk gives ENOSPC's 28, not a Windows code.
void SetErrorFromErrno()
{
    switch (errno) {
    case ENOENT:
        SetLastError(ERROR_FILE_NOT_FOUND);
        break;
    case ENOTDIR:
        SetLastError(ERROR_PATH_NOT_FOUND);
        break;
    case EACCES:
    case EPERM:
        SetLastError(ERROR_ACCESS_DENIED);
        break;
    case EEXIST:
        SetLastError(ERROR_ALREADY_EXISTS);
        break;
    default:
        SetLastError(static_cast<DWORD>(errno));
        break;
    }
}

// Callers build the native path inside the argument; that temporary string lives until Result has
// returned, so its destructor cannot disturb errno first. Success leaves the last error as it was.
BOOL Result(int rc)
{
    if (rc == 0)
        return TRUE;
    SetErrorFromErrno();
    return FALSE;
}

// Follows symbolic links, so a link to a folder counts as one; a path that cannot be examined does
// not.
bool IsDirectory(const std::string& native)
{
    struct stat st;
    return stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

namespace platform
{

std::string NativePath(LPCTSTR path)
{
    // Null becomes an empty path, which the system calls refuse with ENOENT, so callers need no
    // null check of their own.
    if (path == nullptr)
        return std::string();
    std::string gbk(path);
    // Replace separators by characters, so that a GBK trail byte 0x5C is never taken for one.
    int len = static_cast<int>(gbk.size());
    std::string unified;
    unified.reserve(gbk.size());
    for (int i = 0; i < len;) {
        // The bytes 81 5C 5C show the rule: 81 leads a pair, so the first 5C is copied with it,
        // and only the second turns into '/'. A lead byte at the very end has no partner and is
        // copied alone.
        bool dbcs = IsDBCSLeadByte(static_cast<BYTE>(gbk[i])) && i + 1 < len;
        if (dbcs) {
            unified.append(gbk, static_cast<size_t>(i), 2);
            i += 2;
        } else {
            unified += gbk[i] == '\\' ? '/' : gbk[i];
            ++i;
        }
    }
    // Converted last, because the loop above recognises pairs only in GBK bytes.
    return GbkToUtf8String(unified);
}

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    // readlink writes no terminator; the length comes from n alone.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return std::string("./");
    std::string path(buffer, static_cast<size_t>(n));
    // Keeps the slash: "/opt/app/run" has its last one at 8, so erasing from 9 leaves "/opt/app/".
    path.erase(path.rfind('/') + 1);
    return Utf8ToGbkString(path);
}

} // namespace platform

DWORD GetModuleFileName(HMODULE module, LPTSTR fileName, DWORD size)
{
    // Refusing size 0 also keeps size - 1 below from wrapping round.
    if (module != nullptr || fileName == nullptr || size == 0)
        return 0;
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return 0;
    std::string gbk = platform::Utf8ToGbkString(std::string_view(buffer, static_cast<size_t>(n)));
    // Like Windows: a short buffer gets the truncated, terminated name and the full size.
    size_t copy = gbk.size() < size ? gbk.size() : size - 1;
    std::memcpy(fileName, gbk.data(), copy);
    fileName[copy] = '\0';
    return static_cast<DWORD>(copy);
}

// Makes one level only, so a missing parent is a failure. The mode 0755 is narrowed by the
// process's umask, and the second argument is ignored.
BOOL CreateDirectory(LPCTSTR path, void*)
{
    return Result(mkdir(platform::NativePath(path).c_str(), 0755));
}

BOOL RemoveDirectory(LPCTSTR path)
{
    return Result(rmdir(platform::NativePath(path).c_str()));
}

BOOL DeleteFile(LPCTSTR path)
{
    std::string native = platform::NativePath(path);
    // Checked first because unlink on a folder fails with EISDIR, which would reach the caller as
    // a bare errno number. A link to a folder is refused too.
    if (IsDirectory(native)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return Result(unlink(native.c_str()));
}

BOOL MoveFile(LPCTSTR from, LPCTSTR to)
{
    std::string target = platform::NativePath(to);
    // rename replaces an existing file without a word, so the target is looked for beforehand.
    if (access(target.c_str(), F_OK) == 0) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    return Result(rename(platform::NativePath(from).c_str(), target.c_str()));
}

BOOL MoveFileEx(LPCTSTR from, LPCTSTR to, DWORD flags)
{
    // Only the replace bit is looked at; other flags change nothing.
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0)
        return MoveFile(from, to);
    return Result(rename(platform::NativePath(from).c_str(), platform::NativePath(to).c_str()));
}

BOOL CopyFile(LPCTSTR from, LPCTSTR to, BOOL failIfExists)
{
    int in = open(platform::NativePath(from).c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        SetErrorFromErrno();
        return FALSE;
    }
    // O_EXCL makes open fail with EEXIST before an existing target is touched; without it O_TRUNC
    // empties that target.
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
    int out = open(platform::NativePath(to).c_str(), flags, 0644);
    if (out < 0) {
        SetErrorFromErrno();
        close(in);
        return FALSE;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, buffer, sizeof(buffer));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        // write may accept less than it was given: if 40000 of 65536 bytes go out, the next turn
        // starts at 40000 with 25536 left.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            // Zero counts as failure as well, otherwise the loop could turn forever without
            // progress.
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        // The break above leaves only the inner loop; this one ends the copy.
        if (!ok)
            break;
    }
    // Translated before the descriptors are closed, since close may overwrite errno.
    if (!ok)
        SetErrorFromErrno();
    close(in);
    // Some file systems report a failed write only at close, so its result counts.
    if (close(out) != 0)
        ok = false;
    return ok ? TRUE : FALSE;
}

DWORD GetFileAttributes(LPCTSTR path)
{
    struct stat st;
    if (stat(platform::NativePath(path).c_str(), &st) != 0) {
        SetErrorFromErrno();
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISDIR(st.st_mode))
        return FILE_ATTRIBUTE_DIRECTORY;
    // Looks at the owner's write bit, not at what this process may do: 0644 gives NORMAL, 0444
    // gives READONLY.
    return (st.st_mode & S_IWUSR) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

// Folders count as existing too; a negative answer also sets the last error.
BOOL PathFileExists(LPCTSTR path)
{
    return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES;
}

DWORD GetTempPath(DWORD size, LPTSTR buffer)
{
    const char* dir = getenv("TMPDIR");
    std::string path = platform::Utf8ToGbkString(dir != nullptr && *dir != '\0' ? dir : "/tmp");
    if (path.back() != '/')
        path += '/';
    // size must include the terminator. For "/tmp/" a size of 5 returns 6, the room needed, and
    // copies nothing; a size of 6 copies the text and returns 5.
    if (buffer == nullptr || size <= path.size())
        return static_cast<DWORD>(path.size() + 1);
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}

bool WriteWholeFile(LPCTSTR path, const void* data, size_t size)
{
    if (path == nullptr || *path == '\0')
        return false;
    FILE* file = _tfopen(path, "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    // fclose writes out what is still buffered, so a full disk may show only here. It runs even
    // after a short fwrite, to release the file. With size 0 both tests pass and an empty file
    // results.
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    (void)_tremove(path);
    return false;
}

// A mode of "wb" becomes "we" and "r+b" becomes "r+e".
FILE* _tfopen(LPCTSTR path, LPCTSTR mode)
{
    if (path == nullptr || mode == nullptr)
        return nullptr;
    // The text/binary letters mean nothing here; "e" keeps the file out of child processes.
    std::string m;
    for (const char* p = mode; *p; ++p)
        if (*p != 't' && *p != 'b')
            m += *p;
    m += 'e';
    return std::fopen(platform::NativePath(path).c_str(), m.c_str());
}

// Unlike MoveFile, replaces an existing target file.
int _trename(LPCTSTR from, LPCTSTR to)
{
    return std::rename(platform::NativePath(from).c_str(), platform::NativePath(to).c_str());
}

// Also removes an empty folder, which DeleteFile refuses.
int _tremove(LPCTSTR path)
{
    return std::remove(platform::NativePath(path).c_str());
}

int _tmkdir(LPCTSTR path)
{
    return mkdir(platform::NativePath(path).c_str(), 0755);
}

int _taccess(LPCTSTR path, int mode)
{
    return access(platform::NativePath(path).c_str(), mode);
}
