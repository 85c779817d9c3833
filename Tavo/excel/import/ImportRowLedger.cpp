#include "Tavo/excel/import/ImportRowLedger.h"

#include <cstdio>
#include <memory>

#include "Tavo/store/DurableCommits.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/system/Files.h"
#include "platform/system/SysTime.h"
#include "src/system/Log.h"
#include "src/crypto/MD5Builder.h"

namespace
{

// One row per record sent: outcome 1 unknown, 2 accepted; a refused record has no row.
constexpr const char* kCreateMarks = "create table if not exists IMPORT_ROW_UPLOAD("
                                     "row_key text primary key,outcome integer default 1,"
                                     "marked_time integer default 0)";

constexpr long long kUnknown = 1;
constexpr long long kAccepted = 2;

// Reads stay well under SQLite's limit on bound values.
constexpr size_t kKeysPerQuery = 400;

} // namespace

bool CImportRowLedger::Open()
{
    return m_db.Execute(kCreateMarks) && MakeCommitsDurable(m_db);
}

std::map<std::string, CImportRowLedger::Outcome> CImportRowLedger::Outcomes(const std::vector<std::string>& keys)
{
    std::map<std::string, Outcome> outcomes;
    for (const std::string& key : keys)
        outcomes[key] = Outcome::NeverSent;
    for (size_t first = 0; first < keys.size(); first += kKeysPerQuery) {
        CSqlText query("select row_key,outcome from IMPORT_ROW_UPLOAD where row_key in (");
        const size_t end = std::min(keys.size(), first + kKeysPerQuery);
        for (size_t i = first; i < end; ++i) {
            if (i > first)
                query.Add(",");
            query.BindText(keys[i]);
        }
        query.Add(")");
        (void)m_db.ReadRows(query, [&](CSqlStatement& row) {
            const long long outcome = row.Int64(1);
            outcomes[row.Text(0).str()] = outcome == kAccepted ? Outcome::Accepted : Outcome::Unknown;
        });
    }
    return outcomes;
}

bool CImportRowLedger::MarkSent(const std::vector<std::string>& keys)
{
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    const std::string now = std::to_string(static_cast<long long>(GetWallClockTime()));
    for (const std::string& key : keys) {
        CSqlText mark("insert or replace into IMPORT_ROW_UPLOAD(row_key,outcome,marked_time) values(");
        mark.BindText(key).Add(",").BindNumber(std::to_string(kUnknown)).Add(",").BindNumber(now).Add(")");
        if (!m_db.Execute(mark))
            return false;
    }
    return unit.Commit();
}

bool CImportRowLedger::Accept(const std::string& key)
{
    CSqlText accept("update IMPORT_ROW_UPLOAD set outcome=");
    accept.BindNumber(std::to_string(kAccepted)).Add(" where row_key=").BindText(key);
    if (m_db.Execute(accept))
        return true;
    theLog.Write(kLogError, "%s,%d\n import row %s: acceptance not written", "Tavo", __LINE__, key.c_str());
    return false;
}

bool CImportRowLedger::Forget(const std::string& key)
{
    CSqlText forget("delete from IMPORT_ROW_UPLOAD where row_key=");
    forget.BindText(key);
    if (m_db.Execute(forget))
        return true;
    theLog.Write(kLogError, "%s,%d\n import row %s: refusal not written", "Tavo", __LINE__, key.c_str());
    return false;
}

bool CImportRowLedger::Settle(const std::vector<std::string>& accepted, const std::vector<std::string>& refused)
{
    if (accepted.empty() && refused.empty())
        return true;
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    for (const std::string& key : accepted)
        if (!Accept(key))
            return false;
    for (const std::string& key : refused)
        if (!Forget(key))
            return false;
    return unit.Commit();
}

std::string ImportRowKey(const std::string& workbookDigest, const std::string& import, size_t record)
{
    return workbookDigest + ":" + import + ":" + std::to_string(record);
}

std::string WorkbookFileDigest(const char* path)
{
    if (path == nullptr)
        return {};
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(platform::NativePath(path).c_str(), "rb"),
                                                     &std::fclose);
    if (!file)
        return {};
    std::string bytes;
    char buffer[65536];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, read);
    CMD5Builder md5;
    md5.Append(bytes);
    return md5.HexDigest();
}
