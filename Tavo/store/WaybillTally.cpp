// The number of offline waybills under each scope, state and accept date, kept by the file itself
// as rows come and go: the list's first page reads its total from these few rows instead of
// counting a table of hundreds of thousands of waybills.
#include "Tavo/store/LogisticsDB.h"

#include <string>

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LocalDefinitions.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/system/Log.h"

namespace
{

constexpr const char kTallied[] = "RZ_SHIPPING_ORDER";
constexpr const char kTally[] = "RZ_SHIPPING_ORDER_TALLY";
// The columns a list's total may be narrowed by and still be read from the tally.
constexpr const char* kKeys[] = {"company_id", "department_id",        "is_deleted",
                                 "is_invalid", "shipping_order_state", "accept_date"};
constexpr const char* kTriggers[] = {"RZ_SHIPPING_ORDER_tally_insert", "RZ_SHIPPING_ORDER_tally_delete",
                                     "RZ_SHIPPING_ORDER_tally_update"};

// "k1 is ROW.k1 and k2 is ROW.k2 ...": a NULL key matches a NULL key, as a group does.
std::string SameKeys(const char* row)
{
    std::string text;
    for (const char* key : kKeys)
        text += (text.empty() ? "" : " and ") + std::string(key) + " is " + row + "." + key;
    return text;
}

std::string KeyList(const char* row)
{
    std::string text;
    for (const char* key : kKeys)
        text += (text.empty() ? "" : ",") + (row != nullptr ? std::string(row) + "." : std::string()) + key;
    return text;
}

// The trigger statements that count a row in (ROW "new") or out (ROW "old"). Keys never equal
// a NULL, so a row with one gets a group of its own, found again by "is" when it goes.
std::string CountIn(const char* row)
{
    return std::string("insert into ") + kTally + "(" + KeyList(nullptr) + ",waybills) values(" +
           KeyList(row) + ",1) on conflict(" + KeyList(nullptr) + ") do update set waybills=waybills+1;";
}

std::string CountOut(const char* row)
{
    return std::string("update ") + kTally + " set waybills=waybills-1 where rowid=(select rowid from " +
           kTally + " where " + SameKeys(row) + " limit 1);";
}

} // namespace

bool CLogisticsDB::KeepWaybillTally(const CControlItem* definition)
{
    if (StoredTableName(definition) != kTallied)
        return true;
    m_waybillTally = false;
    // The tally's keys take the waybill table's declared types, so that a bound value compares
    // with them as it does with the table's own columns.
    std::string declared;
    for (const char* key : kKeys) {
        CSqlText read("select type from pragma_table_info(");
        read.BindText(kTallied).Add(") where name=").BindText(key);
        bool found = false;
        std::string type;
        if (!ReadRows(read, [&](CSqlStatement& row) {
                found = true;
                type = row.Text(0).str();
            }))
            return false;
        if (!found)
            return true; // a table without the keys has its lists counted
        // Types the program declared ("varchar(32)", "bool"); anything else gives none.
        if (type.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_() ,") !=
            std::string::npos)
            type.clear();
        declared += (declared.empty() ? "" : ",") + std::string(key) + (type.empty() ? "" : " " + type);
    }
    int present = 0;
    for (const char* trigger : kTriggers) {
        CSqlText exists("select count(*) from sqlite_master where type='trigger' and name=");
        exists.BindText(trigger);
        (void)ReadRows(exists, [&present](CSqlStatement& row) { present += row.Int64(0) > 0 ? 1 : 0; });
    }
    if (present == static_cast<int>(std::size(kTriggers)) && TableExists(kTally) == 1) {
        m_waybillTally = true;
        return true;
    }
    // A file from before the tally, or one whose waybill table was made again: the tally is made
    // from the rows as they are, in the same unit as its triggers.
    CStoreTransaction unit(*this);
    const std::string keys = KeyList(nullptr);
    const std::string changed = [] {
        std::string text;
        for (const char* key : kKeys)
            text += (text.empty() ? "" : " or ") + std::string("old.") + key + " is not new." + key;
        return text;
    }();
    const std::string statements[] = {
        std::string("drop table if exists ") + kTally,
        std::string("create table ") + kTally + "(" + declared + ",waybills integer not null default 0)",
        std::string("create unique index ") + kTally + "_by_keys on " + kTally + "(" + keys + ")",
        std::string("insert into ") + kTally + "(" + keys + ",waybills) select " + keys + ",count(*) from " +
            kTallied + " group by " + keys,
        std::string("drop trigger if exists ") + kTriggers[0],
        std::string("drop trigger if exists ") + kTriggers[1],
        std::string("drop trigger if exists ") + kTriggers[2],
        std::string("create trigger ") + kTriggers[0] + " after insert on " + kTallied + " begin " +
            CountIn("new") + " end",
        std::string("create trigger ") + kTriggers[1] + " after delete on " + kTallied + " begin " +
            CountOut("old") + " end",
        std::string("create trigger ") + kTriggers[2] + " after update of " + keys + " on " + kTallied +
            " when " + changed + " begin " + CountOut("old") + CountIn("new") + " end",
    };
    bool made = unit.IsOpen();
    for (const std::string& statement : statements) {
        if (!made)
            break;
        made = Execute(statement.c_str());
        if (!made)
            theLog.Write(kLogError, "%s,%d\n %s", "LogisticsDB", __LINE__, statement.c_str());
    }
    if (made && unit.Commit()) {
        m_waybillTally = true;
        return true;
    }
    unit.Rollback();
    return false;
}

long long CLogisticsDB::TalliedWaybills(const CSqlConditions& where)
{
    if (!m_waybillTally)
        return -1;
    // The conditions name the list's columns under the alias "s.", which the tally takes.
    CSqlText sum(std::string("select ifnull(sum(s.waybills),0) from ") + kTally + " s");
    where.AppendWhere(sum);
    CLockGuard guard(m_lock);
    long long rows = -1;
    if (!ReadRows(sum, [&rows](CSqlStatement& row) { rows = row.Int64(0); }))
        return -1;
    return rows;
}
