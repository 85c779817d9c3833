#include "src/system/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/SysTime.h"
#include "src/system/GlobalOrder.h"

const char* const LogLevelNames[5] = {"", "ERROR", "WARNING", "INFO", "DEBUG"};
std::atomic<int> LogThreshold{3};
const DWORD LogRollBytes = 104857600;

CLog theLog TAVO_GLOBAL_ORDER(Log);
TAVO_GLOBAL_MARK(Log);

namespace
{

constexpr size_t kFormatBufferBytes = 2097152;

const char* const kSeparatorA = "\n------------------------------------------------------\n";
const char* const kSeparatorB = "\n\n\n\n------------------------------------------------------\n";

std::string ErrorText(int error)
{
    char buffer[256];
    // The GNU form returns the text, which may or may not live in the buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

// Opens the log file readable and writable by its user only, appending or emptying it.
FILE* OpenLogFile(const std::string& path, bool append)
{
    int flags = O_RDWR | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    int fd = ::open(platform::NativePath(path.c_str()).c_str(), flags, 0600);
    if (fd < 0)
        return nullptr;
    FILE* file = fdopen(fd, append ? "a+" : "w+");
    if (file == nullptr) {
        int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

std::string TimestampText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return buffer;
}

// The codeset part of a locale name ("zh_CN.UTF-8" -> "utf8"), lower case without dashes.
std::string CodesetOf(const char* localeName)
{
    const char* dot = localeName != nullptr ? std::strchr(localeName, '.') : nullptr;
    std::string codeset;
    for (const char* c = dot != nullptr ? dot + 1 : ""; *c != '\0' && *c != '@'; ++c)
        if (*c != '-' && *c != '_')
            codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    return codeset;
}

} // namespace

std::string ConsoleText(std::string_view gbk, const char* localeName)
{
    const std::string codeset = CodesetOf(localeName);
    if (codeset == "gbk" || codeset == "gb2312" || codeset == "gb18030" || codeset == "cp936" ||
        codeset == "euccn")
        return std::string(gbk);
    return platform::GbkToUtf8String(gbk);
}

const char* ConsoleLocaleName()
{
    static const char* const name = [] {
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
            if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
                return value;
        return "C";
    }();
    return name;
}

CLog::CLog() : m_buffer(new char[kFormatBufferBytes])
{
}

CLog::~CLog()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

int CLog::Open(const char* path)
{
    if (path == nullptr)
        return -1;
    CLockGuard guard(m_lock);
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    std::string target(path);
    m_file = OpenLogFile(target, true);
    if (m_file == nullptr)
        m_file = OpenLogFile(target, false);
    if (m_file == nullptr) {
        std::printf("open file error = %s\n", ErrorText(errno).c_str());
        return -1;
    }
    m_path = target;
    // Start-up passes Windows-style paths; either separator ends the folder part, so the rolled
    // copies land beside the log and not in whatever the working directory happens to be.
    size_t slash = m_path.find_last_of("/\\");
    m_directory = slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1);
    if (!m_buffer) {
        m_buffer.reset(new char[kFormatBufferBytes]);
        m_hasBuffer.store(true, std::memory_order_release);
    }

    std::fseek(m_file, 0, SEEK_END);
    long size = std::ftell(m_file);
    m_bytesWritten = size > 0 ? static_cast<DWORD>(size) : 0;
    if (m_rollAtOpen && m_bytesWritten != 0) {
        std::fclose(m_file);
        m_file = nullptr;
        if (!Reopen(Roll()))
            return -1;
    }
    std::fputs(kSeparatorA, m_file);
    std::fputs(kSeparatorB, m_file);
    std::fflush(m_file);
    return 0;
}

int CLog::Write(int level, const char* format, ...)
{
    if (!m_hasBuffer.load(std::memory_order_acquire))
        return -1;
    if (level < 1 || level > 4 || level > LogThreshold.load(std::memory_order_relaxed))
        return 0;
    CLockGuard guard(m_lock);
    if (!m_buffer)
        return -1;
    va_list args;
    va_start(args, format);
    std::vsnprintf(m_buffer.get(), kFormatBufferBytes, format, args);
    va_end(args);

    std::string when = TimestampText();
    // The console shows the entry in its own encoding; the file keeps the program's.
    std::printf("%s/%s/%s\n\n", when.c_str(), LogLevelNames[level],
                ConsoleText(m_buffer.get(), ConsoleLocaleName()).c_str());
    if (m_file == nullptr)
        return -1;

    int written = std::fprintf(m_file, "%s/%s/%s\n\n", when.c_str(), LogLevelNames[level], m_buffer.get());
    if (written > 0)
        m_bytesWritten += static_cast<DWORD>(written);
    if (m_bytesWritten >= LogRollBytes) {
        std::fclose(m_file);
        m_file = nullptr;
        return Reopen(Roll()) ? 0 : -1;
    }
    std::fflush(m_file);
    return 0;
}

void CLog::Close()
{
    CLockGuard guard(m_lock);
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_hasBuffer.store(false, std::memory_order_release);
    m_buffer.reset();
}

bool CLog::Roll()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d.log", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    std::string target = m_directory + name;
    return _trename(m_path.c_str(), target.c_str()) == 0;
}

bool CLog::Reopen(bool moved)
{
    // When the old file could not be moved it is kept and appended to, never emptied.
    m_file = OpenLogFile(m_path, !moved);
    if (m_file == nullptr) {
        std::printf("open file error = %s\n", ErrorText(errno).c_str());
        return false;
    }
    m_bytesWritten = 0;
    return true;
}
