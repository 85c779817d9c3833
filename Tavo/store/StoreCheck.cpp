#include "Tavo/store/StoreCheck.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreFileHandles.h"
#include "Tavo/store/WaybillUploadMarks.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/SysTime.h"
#include "src/system/Log.h"

namespace
{

// What the start-up may spend on the quick check: a store of ordinary size is checked whole.
constexpr ULONGLONG kCheckBudgetMs = 3000;
// The check's virtual machine steps between looks at the clock.
constexpr int kStepsBetweenLooks = 10000;

using store_file::Connection;
using store_file::Prepare;
using store_file::Statement;

int StopPastBudget(void* deadline)
{
    return GetTickCount64() > *static_cast<ULONGLONG*>(deadline) ? 1 : 0;
}

// SQLite's word on the file; empty when it passes (or the budget ran out first).
std::string QuickCheck(const CString& path)
{
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(platform::GbkToUtf8String(path.str()).c_str(), &opened, SQLITE_OPEN_READWRITE,
                                   nullptr);
    const Connection db(opened, &sqlite3_close);
    if (rc != SQLITE_OK)
        return opened != nullptr ? sqlite3_errmsg(opened) : sqlite3_errstr(rc);
    ULONGLONG deadline = GetTickCount64() + kCheckBudgetMs;
    sqlite3_progress_handler(db.get(), kStepsBetweenLooks, &StopPastBudget, &deadline);
    const Statement check = Prepare(db.get(), "PRAGMA quick_check(1)");
    if (!check)
        return sqlite3_errmsg(db.get());
    const int step = sqlite3_step(check.get());
    if (step == SQLITE_INTERRUPT) {
        theLog.Write(kLogError, "%s,%d\n local store check: not finished in %d ms, taken as sound", "Tavo", __LINE__,
                     static_cast<int>(kCheckBudgetMs));
        return {};
    }
    if (step != SQLITE_ROW)
        return sqlite3_errmsg(db.get());
    const auto* word = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = word != nullptr ? word : "";
    return verdict == "ok" ? std::string() : verdict;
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

} // namespace

StoreCheckResult CheckStoreFile(const CString& path)
{
    StoreCheckResult result;
    if (!Exists(path))
        return result;
    result.fault = QuickCheck(path);
    if (result.fault.empty())
        return result;
    theLog.Write(kLogError, "%s,%d\n local store %s failed its check: %s", "Tavo", __LINE__, path.GetString(),
                 result.fault.c_str());
    const CString aside = SetAsideName(path);
    // The journal goes with its file: SQLite finds it by the file's name.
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
