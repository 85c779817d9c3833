#include "Tavo/store/StoreCheck.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tavo/store/LogisticsDB.h"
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

// The offline waybill's tables, the waybill first; then its upload marks.
constexpr const char* kWaybillTables[] = {"RZ_SHIPPING_ORDER", "RZ_SHIPPING_ORDER_FEE", "RZ_SHIPPING_ORDER_RECEIPT",
                                          "RZ_SHIPPING_ORDER_GOODS_LIST"};
constexpr const char* kMarksTable = "RZ_SHIPPING_ORDER_UPLOAD";
// Past a damaged page the reading tries rows this far on, then twice as far, up to the last.
constexpr sqlite3_int64 kFirstSkip = 1;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    return Statement(stmt, &sqlite3_finalize);
}

// The set-aside file as it lies: read only, no lock, no journal played back.
Connection OpenAsItLies(const CString& path)
{
    std::string uri = "file:";
    for (const char c : platform::GbkToUtf8String(path.str())) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr;
    }
    return Connection(db, &sqlite3_close);
}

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
        theLog.Write(kLogError, "%s,%d\n local store check: the store is busy, waiting for its lock", "Tavo", __LINE__);
    }
    if (calls * kBusyPauseMs >= kBusyWaitMs)
        return 0;
    (void)sqlite3_sleep(kBusyPauseMs);
    return 1;
}

// Only SQLite's own codes of damage make a store damaged: a busy, locked, unreadable or full
// file is another process's or the machine's business and is left where it is.
bool IsDamageCode(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Verdict
{
    bool damaged = false;
    std::string word; // SQLite's word, for the log; empty when the file passed
};

Verdict Failure(sqlite3* db, int code)
{
    const int extended = db != nullptr ? sqlite3_extended_errcode(db) : code;
    Verdict verdict;
    verdict.damaged = IsDamageCode(extended) || IsDamageCode(code);
    verdict.word = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (verdict.word.empty())
        verdict.word = sqlite3_errstr(code);
    return verdict;
}

// SQLite's word on the file, read under a shared lock as any reader would: its hot journal, if
// one was left by an ended writer, is played back first; a live writer's is waited for.
Verdict QuickCheck(const CString& path)
{
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(platform::GbkToUtf8String(path.str()).c_str(), &opened, SQLITE_OPEN_READWRITE,
                                   nullptr);
    const Connection db(opened, &sqlite3_close);
    if (rc != SQLITE_OK)
        return Failure(opened, rc);
    (void)sqlite3_extended_result_codes(db.get(), 1);
    bool busyLogged = false;
    (void)sqlite3_busy_handler(db.get(), &WaitWhileBusy, &busyLogged);
    // The read transaction takes the lock before the budget starts: waiting is not checking.
    if (const int begun = sqlite3_exec(db.get(), "begin; select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        begun != SQLITE_OK)
        return Failure(db.get(), begun);
    ULONGLONG deadline = GetTickCount64() + kCheckBudgetMs;
    sqlite3_progress_handler(db.get(), kStepsBetweenLooks, &StopPastBudget, &deadline);
    const Statement check = Prepare(db.get(), "PRAGMA quick_check(1)");
    if (!check)
        return Failure(db.get(), sqlite3_errcode(db.get()));
    const int step = sqlite3_step(check.get());
    if (step == SQLITE_INTERRUPT) {
        theLog.Write(kLogError, "%s,%d\n local store check: not finished in %d ms, taken as sound", "Tavo", __LINE__,
                     static_cast<int>(kCheckBudgetMs));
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

bool Exists(const CString& path)
{
    return PathFileExists(path) != FALSE;
}

// "<file>.damaged-YYYYMMDD-HHMMSS", with "-2", "-3"... when that name is taken.
CString SetAsideName(const CString& path)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString name;
    name.Format("%s.damaged-%04d%02d%02d-%02d%02d%02d", path.GetString(), now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
    CString free = name;
    for (int n = 2; Exists(free) || Exists(free + "-journal"); ++n)
        free.Format("%s-%d", name.GetString(), n);
    return free;
}

// The columns of the table in the connection's file; empty when they cannot be read.
std::vector<std::string> Columns(sqlite3* db, const char* table)
{
    std::vector<std::string> columns;
    const Statement read = Prepare(db, "select name from pragma_table_info(?)");
    if (!read)
        return columns;
    sqlite3_bind_text(read.get(), 1, table, -1, SQLITE_STATIC);
    while (sqlite3_step(read.get()) == SQLITE_ROW)
        if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0)))
            columns.emplace_back(name);
    return columns;
}

// Copies the rows of one table, row by row; a damaged page ends a run of rows, and the reading
// goes on past it. False when not every row could be read.
bool CopyRows(sqlite3* from, sqlite3* to, const char* table, int* liveWaybills)
{
    const std::vector<std::string> target = Columns(to, table);
    const std::vector<std::string> sourceList = Columns(from, table);
    if (sourceList.empty()) {
        // No such table in a file whose schema reads: nothing was kept in it.
        const Statement schema = Prepare(from, "select count(*) from sqlite_master");
        return schema && sqlite3_step(schema.get()) == SQLITE_ROW;
    }
    const std::set<std::string> source(sourceList.begin(), sourceList.end());
    std::string names;
    std::string slots;
    int liveColumn = -1;
    int count = 0;
    for (const std::string& column : target) {
        if (source.count(column) == 0)
            continue;
        names += (names.empty() ? "\"" : ",\"") + column + "\"";
        slots += slots.empty() ? "?" : ",?";
        if (column == "is_deleted")
            liveColumn = count;
        ++count;
    }
    if (count == 0)
        return true;
    const Statement insert = Prepare(to, std::string("insert or ignore into ") + table + "(" + names + ") values(" + slots + ")");
    const Statement read = Prepare(from, std::string("select rowid,") + names + " from " + table +
                                             " where rowid>? order by rowid");
    const Statement last = Prepare(from, std::string("select max(rowid) from ") + table);
    if (!insert || !read)
        return false;
    sqlite3_int64 lastRow = -1;
    if (last && sqlite3_step(last.get()) == SQLITE_ROW)
        lastRow = sqlite3_column_int64(last.get(), 0);
    bool whole = true;
    sqlite3_int64 after = 0;
    sqlite3_int64 skip = kFirstSkip;
    for (;;) {
        sqlite3_reset(read.get());
        sqlite3_bind_int64(read.get(), 1, after);
        int step = SQLITE_ROW;
        bool any = false;
        while ((step = sqlite3_step(read.get())) == SQLITE_ROW) {
            any = true;
            after = sqlite3_column_int64(read.get(), 0);
            sqlite3_reset(insert.get());
            for (int i = 0; i < count; ++i)
                sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(read.get(), i + 1));
            if (sqlite3_step(insert.get()) != SQLITE_DONE)
                whole = false;
            else if (liveWaybills != nullptr && liveColumn >= 0 && sqlite3_column_int64(read.get(), liveColumn + 1) == 0)
                ++*liveWaybills;
        }
        if (step == SQLITE_DONE)
            return whole;
        // A damaged page: the rows past it may still read.
        whole = false;
        if (any)
            skip = kFirstSkip;
        if (lastRow >= 0 && after >= lastRow)
            return false;
        after += skip;
        skip *= 2;
        if (skip > (sqlite3_int64{1} << 40))
            return false;
    }
}

} // namespace

StoreCheckResult CheckStoreFile(const CString& path)
{
    StoreCheckResult result;
    if (!Exists(path))
        return result;
    const Verdict verdict = QuickCheck(path);
    result.fault = verdict.word;
    if (result.fault.empty())
        return result;
    if (!verdict.damaged) {
        // Not SQLite's word of damage: the file is used as it is, and whatever keeps it busy or
        // unreadable shows where the program uses it.
        theLog.Write(kLogError, "%s,%d\n local store %s not checked: %s", "Tavo", __LINE__, path.GetString(),
                     result.fault.c_str());
        return result;
    }
    theLog.Write(kLogError, "%s,%d\n local store %s failed its check: %s", "Tavo", __LINE__, path.GetString(),
                 result.fault.c_str());
    // A file another process has open under SQLite's locks, and the journal it may be writing,
    // stay where that process finds them.
    if (platform::IsLockedByAnotherProcess(platform::GbkToUtf8String(path.str()), kSqliteLockBytes, kSqliteLockLength)) {
        theLog.Write(kLogError, "%s,%d\n local store %s is in use by another process: not moved", "Tavo", __LINE__,
                     path.GetString());
        return result;
    }
    const CString aside = SetAsideName(path);
    // The journal goes with its file: SQLite finds it by the file's name. No other process holds
    // the file, so the journal is this store's own.
    if (Exists(path + "-journal") && MoveFile(path + "-journal", aside + "-journal") == FALSE)
        theLog.Write(kLogError, "%s,%d\n %s-journal cannot be moved", "Tavo", __LINE__, path.GetString());
    if (MoveFile(path, aside) == FALSE) {
        theLog.Write(kLogError, "%s,%d\n local store %s cannot be moved aside", "Tavo", __LINE__, path.GetString());
        return result;
    }
    result.setAside = true;
    result.setAsidePath = aside;
    return result;
}

CarriedWaybills CarryOverOfflineWaybills(CLogisticsDB& store, const CString& setAsidePath)
{
    CarriedWaybills carried;
    const Connection from = OpenAsItLies(setAsidePath);
    sqlite3* to = store.GetHandle();
    if (!from || to == nullptr || !store.Execute(kCreateWaybillUploadMarks))
        return carried;
    const Statement schema = Prepare(from.get(), "select count(*) from sqlite_master");
    carried.readable = schema && sqlite3_step(schema.get()) == SQLITE_ROW;
    if (!carried.readable)
        return carried;
    if (!store.BeginExclusive())
        return carried;
    bool whole = true;
    for (const char* table : kWaybillTables)
        whole = CopyRows(from.get(), to, table, table == kWaybillTables[0] ? &carried.read : nullptr) && whole;
    whole = CopyRows(from.get(), to, kMarksTable, nullptr) && whole;
    if (!whole &&
        !store.Execute("insert or replace into RZ_SHIPPING_ORDER_UPLOAD(waybill_id,outcome_unknown,marked_time) "
                       "select id,1,0 from RZ_SHIPPING_ORDER where is_deleted=0"))
        theLog.Write(kLogError, "%s,%d\n carried waybills not marked in doubt", "Tavo", __LINE__);
    const Statement live = Prepare(to, "select count(*) from RZ_SHIPPING_ORDER where is_deleted=0");
    if (live && sqlite3_step(live.get()) == SQLITE_ROW)
        carried.carried = sqlite3_column_int(live.get(), 0);
    if (!store.Commit()) {
        (void)store.Rollback();
        carried.carried = 0;
    }
    theLog.Write(kLogError, "%s,%d\n offline waybills read from %s: %d, carried over: %d%s", "Tavo", __LINE__,
                 setAsidePath.GetString(), carried.read, carried.carried, whole ? "" : " (damaged rows skipped)");
    return carried;
}

CString DamagedStoreText(const StoreCheckResult& check, const CarriedWaybills& waybills)
{
    CString text;
    text.Format("本地数据库文件已损坏，程序已将它改名保存为：\r\n%s\r\n并新建了本地数据库。", check.setAsidePath.GetString());
    CString waybillText;
    if (!waybills.readable)
        waybillText = "\r\n原文件已无法读取，其中尚未上传的离线运单无法找回。";
    else if (waybills.read == 0)
        waybillText = "\r\n未能从原文件中读出尚未上传的离线运单。";
    else if (waybills.carried == waybills.read)
        waybillText.Format("\r\n从原文件中读出%d张尚未上传的离线运单，已转入新的本地数据库，登录后将上传。", waybills.read);
    else
        waybillText.Format("\r\n从原文件中读出%d张尚未上传的离线运单，其中%d张已转入新的本地数据库，登录后将上传。",
                           waybills.read, waybills.carried);
    return text + waybillText;
}
