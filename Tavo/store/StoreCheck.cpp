#include "Tavo/store/StoreCheck.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreFileHandles.h"
#include "Tavo/store/StoreSalvage.h"
#include "Tavo/store/WaybillUploadMarks.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/FolderLock.h"
#include "platform/system/SysTime.h"
#include "src/system/Log.h"

namespace
{

// What the start-up may spend on the quick check: a store of ordinary size is checked whole.
constexpr ULONGLONG kCheckBudgetMs = 3000;
// The check's virtual machine steps between looks at the clock.
constexpr int kStepsBetweenLooks = 10000;
// How long the check waits for another process's lock on the store, and between looks at it.
constexpr int kBusyWaitMs = 60000;
constexpr int kBusyPauseMs = 20;
// Where SQLite's processes lock a store file: its pending, reserved and shared bytes, at 1 GiB.
constexpr long long kSqliteLockBytes = 0x40000000LL;
constexpr long long kSqliteLockLength = 512;

using store_file::Connection;
using store_file::Prepare;
using store_file::Statement;

int StopPastBudget(void* deadline)
{
    return GetTickCount64() > *static_cast<ULONGLONG*>(deadline) ? 1 : 0;
}

// Another process's lock is waited for, as every connection of the program does, only longer:
// nothing else runs yet. The first wait is logged, so that a slow start can be told from a hang.
int WaitWhileBusy(void* logged, int calls)
{
    if (!*static_cast<bool*>(logged)) {
        *static_cast<bool*>(logged) = true;
        theLog.Write(kLogError, "%s,%d\n local store check: the store is busy, waiting for its lock", "Tavo",
                     __LINE__);
    }
    if (calls * kBusyPauseMs >= kBusyWaitMs)
        return 0;
    (void)sqlite3_sleep(kBusyPauseMs);
    return 1;
}

// Only SQLite's own codes of damage make a store damaged: a busy, locked or full file is another
// process's or the machine's business and is left where it is.
bool IsDamageCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file SQLite cannot open at all (a folder, no permission) never becomes usable by waiting:
// the program would start on no store, at every start.
bool IsUnopenableCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH;
}

struct Verdict {
    bool damaged = false;
    bool unusable = false;
    std::string word; // SQLite's word, for the log; empty when the file passed
};

Verdict Failure(sqlite3* db, int code)
{
    const int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
    Verdict verdict;
    verdict.damaged = IsDamageCode(extended) || IsDamageCode(code);
    verdict.unusable = IsUnopenableCode(extended) || IsUnopenableCode(code);
    verdict.word = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (verdict.word.empty())
        verdict.word = sqlite3_errstr(code);
    return verdict;
}

bool Exists(const CString& path)
{
    return PathFileExists(path) != FALSE;
}

// The files SQLite keeps beside a store under the store's name.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// A store with a write-ahead log beside it is read as it stands, log and index included, and
// nothing of it is written: were it damaged, it is set aside with the three files as they were.
bool HasWriteAheadLog(const CString& path)
{
    return Exists(path + "-wal");
}

// A connection to the store (GBK path). Read-only, its log's index left unwritten, when it has a
// write-ahead log and the log's index (SQLite reads a log read-only only through its index); the
// log is never played into the file when the connection closes. `readOnly`, when given, tells
// whether the connection was made read-only for that reason.
Connection OpenStore(const CString& path, int& rc, bool* readOnly = nullptr)
{
    std::string name = platform::GbkToUtf8String(path.str());
    int flags = SQLITE_OPEN_READWRITE;
    if (HasWriteAheadLog(path) && Exists(path + "-shm")) {
        std::string uri = "file:";
        for (const char c : name) {
            if (c == '%' || c == '?' || c == '#') {
                char escaped[4];
                (void)std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
                uri += escaped;
            } else {
                uri += c;
            }
        }
        name = uri + "?mode=ro&readonly_shm=1";
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    if (readOnly != nullptr)
        *readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    sqlite3* opened = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    if (rc == SQLITE_OK)
        (void)sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return Connection(opened, &sqlite3_close);
}

// SQLite's word on the file, read under a shared lock as any reader would: its hot journal, if
// one was left by an ended writer, is played back first; a live writer's is waited for.
Verdict QuickCheck(const CString& path)
{
    int rc = SQLITE_OK;
    bool readOnlyByChoice = false;
    const Connection db = OpenStore(path, rc, &readOnlyByChoice);
    if (rc != SQLITE_OK)
        return Failure(db.get(), rc);
    (void)sqlite3_extended_result_codes(db.get(), 1);
    // SQLite opens a file it may not write for reading only; every save would then fail. A store
    // with a log is read read-only on purpose: whether the file takes writes is asked of the file.
    const bool cannotWrite = readOnlyByChoice ? access(platform::NativePath(path).c_str(), W_OK) != 0
                                              : sqlite3_db_readonly(db.get(), "main") == 1;
    if (cannotWrite) {
        Verdict verdict;
        verdict.unusable = true;
        verdict.word = "the file cannot be written";
        return verdict;
    }
    bool busyLogged = false;
    (void)sqlite3_busy_handler(db.get(), &WaitWhileBusy, &busyLogged);
    // The read transaction takes the lock before the budget starts: waiting is not checking.
    if (const int begun =
            sqlite3_exec(db.get(), "begin; select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        begun != SQLITE_OK)
        return Failure(db.get(), begun);
    ULONGLONG deadline = GetTickCount64() + kCheckBudgetMs;
    sqlite3_progress_handler(db.get(), kStepsBetweenLooks, &StopPastBudget, &deadline);
    const Statement check = Prepare(db.get(), "PRAGMA quick_check(1)");
    if (!check)
        return Failure(db.get(), sqlite3_errcode(db.get()));
    const int step = sqlite3_step(check.get());
    if (step == SQLITE_INTERRUPT) {
        theLog.Write(kLogError, "%s,%d\n local store check: not finished in %d ms, taken as sound", "Tavo",
                     __LINE__, static_cast<int>(kCheckBudgetMs));
        return {};
    }
    if (step != SQLITE_ROW)
        return Failure(db.get(), step);
    const auto* word = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    Verdict verdict;
    verdict.word = word != nullptr ? word : "";
    // Anything but "ok" is the check's own list of faults in the file.
    verdict.damaged = verdict.word != "ok";
    if (!verdict.damaged)
        verdict.word.clear();
    return verdict;
}

// The store's pages as SQLite reads them through its write-ahead log, in one block; empty when
// SQLite cannot read them.
std::string ReadThroughLog(const CString& path)
{
    std::string bytes;
    int rc = SQLITE_OK;
    const Connection db = OpenStore(path, rc);
    sqlite3_int64 size = 0;
    unsigned char* image = rc == SQLITE_OK ? sqlite3_serialize(db.get(), "main", &size, 0) : nullptr;
    if (image != nullptr)
        bytes.assign(reinterpret_cast<const char*>(image), static_cast<size_t>(size));
    sqlite3_free(image);
    return bytes;
}

// The file's bytes, in one block of its size; with what its write-ahead log adds, where SQLite
// reads them through it.
std::string ReadFileBytes(const CString& path)
{
    if (HasWriteAheadLog(path))
        if (std::string bytes = ReadThroughLog(path); !bytes.empty())
            return bytes;
    std::string bytes;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(platform::NativePath(path).c_str(), "rb"),
                                                     &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
        return bytes;
    const long size = std::ftell(file.get());
    if (size <= 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return bytes;
    bytes.resize(static_cast<size_t>(size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

// Whether anything stands at the path, a link that leads nowhere or back to itself included.
bool Occupied(const CString& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(platform::NativePath(path), error));
}

bool IsPlainFile(const CString& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(platform::NativePath(path), error);
}

// "<file>.damaged-YYYYMMDD-HHMMSS", with "-2", "-3"... when that name is taken.
CString SetAsideName(const CString& path)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString name;
    name.Format("%s.damaged-%04d%02d%02d-%02d%02d%02d", path.GetString(), now.wYear, now.wMonth, now.wDay,
                now.wHour, now.wMinute, now.wSecond);
    CString free = name;
    const auto taken = [](const CString& name) {
        return Exists(name) || std::any_of(std::begin(kCompanions), std::end(kCompanions),
                                           [&name](const char* suffix) { return Exists(name + suffix); });
    };
    for (int n = 2; taken(free); ++n)
        free.Format("%s-%d", name.GetString(), n);
    return free;
}

} // namespace

StoreCheckResult CheckStoreFile(const CString& path)
{
    StoreCheckResult result;
    if (!Occupied(path))
        return result;
    Verdict verdict;
    if (IsPlainFile(path)) {
        verdict = QuickCheck(path);
    } else {
        verdict.unusable = true;
        verdict.word = "not a plain file";
        result.plainFile = false;
    }
    result.fault = verdict.word;
    result.unusable = verdict.unusable;
    if (result.fault.empty())
        return result;
    if (!verdict.damaged && !verdict.unusable) {
        // Not SQLite's word of damage: the file is used as it is, and whatever keeps it busy or
        // unreadable shows where the program uses it.
        theLog.Write(kLogError, "%s,%d\n local store %s not checked: %s", "Tavo", __LINE__, path.GetString(),
                     result.fault.c_str());
        return result;
    }
    theLog.Write(kLogError, "%s,%d\n local store %s %s: %s", "Tavo", __LINE__, path.GetString(),
                 verdict.damaged ? "failed its check" : "cannot be used", result.fault.c_str());
    // A file another process has open under SQLite's locks, and the journal it may be writing,
    // stay where that process finds them.
    if (platform::IsLockedByAnotherProcess(platform::GbkToUtf8String(path.str()), kSqliteLockBytes,
                                           kSqliteLockLength)) {
        theLog.Write(kLogError, "%s,%d\n local store %s is in use by another process: not moved", "Tavo",
                     __LINE__, path.GetString());
        return result;
    }
    // Read whole, its pages walked, before anything is moved; what is no plain file is not read
    // (a pipe would never answer).
    auto damagedStore =
        std::make_shared<const CStoreSalvage>(result.plainFile ? ReadFileBytes(path) : std::string());
    const CString aside = SetAsideName(path);
    // The journal, the log and its index go with their file, as they are: SQLite finds them by the
    // file's name. No other process holds the file, so they are this store's own.
    for (const char* suffix : kCompanions)
        if (Exists(path + suffix) && MoveFile(path + suffix, aside + suffix) == FALSE)
            theLog.Write(kLogError, "%s,%d\n %s%s cannot be moved", "Tavo", __LINE__, path.GetString(),
                         suffix);
    if (MoveFile(path, aside) == FALSE) {
        theLog.Write(kLogError, "%s,%d\n local store %s cannot be moved aside", "Tavo", __LINE__,
                     path.GetString());
        return result;
    }
    result.setAside = true;
    result.setAsidePath = aside;
    result.damagedStore = std::move(damagedStore);
    return result;
}

CString NoStoreText(const CString& path, const CString& why)
{
    CString text;
    text.Format("无法使用本地数据库文件：\r\n%s\r\n（%s）\r\n%s\r\n"
                "请检查该文件及程序文件夹能否读写，再重新打开【岚舟】。",
                path.GetString(), why.GetString(), kRunWithoutStoreText);
    return text;
}
