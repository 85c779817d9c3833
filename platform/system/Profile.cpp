#include "platform/system/Profile.h"

#include "platform/system/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

std::mutex g_lock; // one writer at a time for every profile file of the process
std::mutex g_folderLock;
std::string g_configOverride;

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string FilePath(LPCTSTR fileName)
{
    std::string native = platform::NativePath(fileName);
    if (native.find('/') == std::string::npos)
        return platform::ConfigFolder() + native;
    return native;
}

// A profile is a few kilobytes of settings and window places; a file beyond this is not one, and
// reading it would cost the start its time and memory.
constexpr long long kMaxProfileBytes = 1 << 20;

struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long modifiedNs = 0;
    unsigned long long inode = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return {};
    return {true, static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
            static_cast<unsigned long long>(st.st_ino)};
}

// The lines of each profile read so far, kept while the file stays as it was read: a key is
// looked up in memory, and the file is read again only once something changed it.
struct KeptProfile {
    FileStamp stamp;
    bool oversized = false;
    std::vector<std::string> lines;
};
std::map<std::string, KeptProfile> g_kept; // under g_lock

std::vector<std::string> SplitLines(std::istream& in)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The profile's lines, read once while the file is unchanged (call under g_lock).
const KeptProfile& ReadProfile(const std::string& path)
{
    const FileStamp stamp = StampOf(path);
    auto found = g_kept.find(path);
    if (found != g_kept.end() && found->second.stamp == stamp)
        return found->second;
    KeptProfile kept;
    kept.stamp = stamp;
    if (stamp.size > kMaxProfileBytes) {
        kept.oversized = true;
    } else if (stamp.exists) {
        std::ifstream in(path, std::ios::binary);
        kept.lines = SplitLines(in);
    }
    return g_kept[path] = std::move(kept);
}

// Keeps what the program itself just wrote, so that the next read needs no file.
void KeepWritten(const std::string& path, std::vector<std::string> lines)
{
    g_kept[path] = KeptProfile{StampOf(path), false, std::move(lines)};
}

// Index of the section's header line, or -1.
int FindSection(const std::vector<std::string>& lines, std::string_view section)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view l = Trim(lines[i]);
        if (l.size() >= 2 && l.front() == '[' && l.back() == ']' &&
            SameName(Trim(l.substr(1, l.size() - 2)), section))
            return static_cast<int>(i);
    }
    return -1;
}

bool IsSectionLine(const std::string& line)
{
    std::string_view l = Trim(line);
    return !l.empty() && l.front() == '[';
}

// Index of the key's line inside the section starting at header, or -1.
int FindKey(const std::vector<std::string>& lines, int header, std::string_view key)
{
    for (size_t i = static_cast<size_t>(header) + 1; i < lines.size(); ++i) {
        if (IsSectionLine(lines[i]))
            break;
        size_t eq = lines[i].find('=');
        if (eq != std::string::npos && SameName(Trim(std::string_view(lines[i]).substr(0, eq)), key))
            return static_cast<int>(i);
    }
    return -1;
}

// Writes the whole file beside the old one and renames it over, so a crash leaves either file.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr)
        return false;
    bool ok = true;
    for (const std::string& l : lines)
        ok = ok && std::fwrite(l.data(), 1, l.size(), f) == l.size() && std::fputc('\n', f) != EOF;
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    KeepWritten(path, lines);
    return true;
}

bool ReadValue(const std::string& path, LPCTSTR section, LPCTSTR key, std::string& value)
{
    const std::vector<std::string>& lines = ReadProfile(path).lines;
    int header = FindSection(lines, section);
    if (header < 0)
        return false;
    int at = FindKey(lines, header, key);
    if (at < 0)
        return false;
    const std::string& line = lines[static_cast<size_t>(at)];
    std::string_view v = Trim(std::string_view(line).substr(line.find('=') + 1));
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        v = v.substr(1, v.size() - 2);
    value.assign(v);
    return true;
}

// A value may not carry a line break: it would turn into keys of its own when read back.
bool SafeText(LPCTSTR text)
{
    return text == nullptr || std::strpbrk(text, "\r\n") == nullptr;
}

} // namespace

DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName)
{
    if (buffer == nullptr || size == 0 || fileName == nullptr)
        return 0;
    std::string value = defaultValue != nullptr ? defaultValue : "";
    if (section != nullptr && key != nullptr) {
        std::string path = FilePath(fileName);
        std::lock_guard<std::mutex> guard(g_lock);
        ReadValue(path, section, key, value);
    }
    size_t n = std::min<size_t>(value.size(), size - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue, LPCTSTR fileName)
{
    char buffer[64];
    if (GetPrivateProfileString(section, key, nullptr, buffer, sizeof buffer, fileName) == 0)
        return static_cast<UINT>(defaultValue);
    return static_cast<UINT>(std::strtol(buffer, nullptr, 10));
}

BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName)
{
    if (section == nullptr || fileName == nullptr || !SafeText(section) || !SafeText(key) ||
        !SafeText(value) || (key != nullptr && std::strchr(key, '=') != nullptr))
        return FALSE;
    std::string path = FilePath(fileName);
    std::lock_guard<std::mutex> guard(g_lock);
    const KeptProfile& kept = ReadProfile(path);
    // A file too large to read would lose everything in it when written back.
    if (kept.oversized)
        return FALSE;
    std::vector<std::string> lines = kept.lines;
    int header = FindSection(lines, section);
    if (key == nullptr) {
        if (header < 0)
            return TRUE;
        size_t end = static_cast<size_t>(header) + 1;
        while (end < lines.size() && !IsSectionLine(lines[end]))
            ++end;
        lines.erase(lines.begin() + header, lines.begin() + static_cast<long>(end));
        return WriteLines(path, lines) ? TRUE : FALSE;
    }
    int at = header < 0 ? -1 : FindKey(lines, header, key);
    if (value == nullptr) {
        if (at < 0)
            return TRUE;
        lines.erase(lines.begin() + at);
        return WriteLines(path, lines) ? TRUE : FALSE;
    }
    std::string entry = std::string(key) + "=" + value;
    if (at >= 0) {
        lines[static_cast<size_t>(at)] = entry;
    } else if (header >= 0) {
        size_t end = static_cast<size_t>(header) + 1;
        while (end < lines.size() && !IsSectionLine(lines[end]))
            ++end;
        while (end > static_cast<size_t>(header) + 1 && Trim(lines[end - 1]).empty())
            --end; // keep the blank line before the next section after the new key
        lines.insert(lines.begin() + static_cast<long>(end), entry);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }
    return WriteLines(path, lines) ? TRUE : FALSE;
}

namespace platform
{

std::string ConfigFolder()
{
    std::string folder;
    {
        std::lock_guard<std::mutex> guard(g_folderLock);
        folder = g_configOverride;
    }
    if (folder.empty()) {
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        if (xdg != nullptr && xdg[0] == '/')
            folder = std::string(xdg) + "/tavo";
        else
            folder = std::string(home != nullptr ? home : ".") + "/.config/tavo";
    }
    if (folder.back() != '/')
        folder += '/';
    // Each level is made as needed; the program's own folder is private to the user.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        bool last = slash + 1 == folder.size();
        if (mkdir(part.c_str(), last ? 0700 : 0755) != 0 && errno != EEXIST)
            break;
    }
    return folder;
}

void SetConfigFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(g_folderLock);
    g_configOverride = folder;
}

CString GetAppProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    std::string value = defaultValue != nullptr ? defaultValue : "";
    if (section != nullptr && entry != nullptr) {
        std::string path = FilePath(kAppProfileName);
        std::lock_guard<std::mutex> guard(g_lock);
        ReadValue(path, section, entry, value);
    }
    return CString(value);
}

long long OversizedProfileBytes(LPCTSTR fileName)
{
    if (fileName == nullptr)
        return 0;
    std::string path = FilePath(fileName);
    std::lock_guard<std::mutex> guard(g_lock);
    const KeptProfile& kept = ReadProfile(path);
    return kept.oversized ? kept.stamp.size : 0;
}

long long MaxProfileBytes()
{
    return kMaxProfileBytes;
}

UINT GetAppProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    return GetPrivateProfileInt(section, entry, defaultValue, kAppProfileName);
}

BOOL WriteAppProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    return WritePrivateProfileString(section, entry, value, kAppProfileName);
}

BOOL WriteAppProfileInt(LPCTSTR section, LPCTSTR entry, int value)
{
    return WriteAppProfileString(section, entry, std::to_string(value).c_str());
}

} // namespace platform
