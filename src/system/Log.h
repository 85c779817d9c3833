#pragma once
// The program's one log: entries "time/LEVEL/text" to standard output and to the log file,
// which is flushed after every entry and moved to a time-stamped name at 100 MiB.

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "src/system/Lock.h"

// The levels of an entry; an entry is kept when its level is at most the threshold.
enum LogLevel : int { kLogError = 1, kLogWarning = 2, kLogInfo = 3, kLogDebug = 4 };
// Level names by level: 1 ERROR, 2 WARNING, 3 INFO, 4 DEBUG (0 is unused).
extern const char* const LogLevelNames[5];
// Entries above this level are dropped; 3 when loaded, 1 after start-up.
extern std::atomic<int> LogThreshold;
// The file size at which the log file is rolled over.
extern const DWORD LogRollBytes;

class CLog
{
  public:
    CLog();
    virtual ~CLog();
    CLog(const CLog&) = delete;
    CLog& operator=(const CLog&) = delete;

    // Opens (appending) the log file; 0, or -1 when it cannot be opened.
    [[nodiscard]] int Open(const char* path);
    // Formats one entry; 0, or -1 when it reached no file. Pass texts as arguments, never as
    // the format.
    int Write(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Closes the file and releases the buffer; later writes return -1.
    void Close();

    // Start-up clears it so that an existing log is appended to instead of rolled over.
    void SetRollAtOpen(bool roll) { m_rollAtOpen = roll; }

  private:
    bool Roll();
    // Reopens the path after a roll-over: empty when the old file moved, appending otherwise.
    bool Reopen(bool moved);

    bool m_rollAtOpen = true;
    FILE* m_file = nullptr;
    std::string m_path;
    std::string m_directory;
    DWORD m_bytesWritten = 0;
    std::unique_ptr<char[]> m_buffer;
    std::atomic<bool> m_hasBuffer{true}; // the buffer exists; read without the lock
    CLock m_lock;
};

extern CLog theLog;

// The entry text (code page 936) as the console shows it: unchanged for a console whose
// locale (LC_ALL, LC_CTYPE or LANG, as named by localeName) is of the GB family, else UTF-8,
// which is what a C locale's terminal shows too.
[[nodiscard]] std::string ConsoleText(std::string_view gbk, const char* localeName);
// The locale name the console's encoding is read from, taken from the environment once.
[[nodiscard]] const char* ConsoleLocaleName();
