// The stand-in's record store on SQLite: one table per record kind, every field a text column,
// the nested lists of a record in one JSON column beside them.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"

#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace
{

// The service's words as they travel: the sources hold them in the program's code page, the
// wire in UTF-8.
std::string StoreWireText(const char* text)
{
    return platform::GbkToUtf8String(text);
}

// The column that carries a record's nested lists, as the JSON of an object of them.
constexpr const char* kNested = "rz_nested";

// The store's own counters beside the records, so that a kept file opened again goes on past every
// number and id it ever gave: the highest serial of each table and day's prefix ("table\nprefix"),
// and the highest id of a table whose highest record was removed ("table"). A record still held
// names its own; only what was removed needs the counter.
constexpr const char* kCounters = "rz_store_counter";

// Field names arrive with requests and become column names, and SQL cannot bind an identifier as a
// parameter, so each one is quoted here. An inner quote is doubled: a"b becomes "a""b", which
// SQLite reads as one name.
std::string Quoted(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Owns one prepared statement for the length of a scope. Parameters count from 1 and result
// columns from 0, as SQLite has them. Copying is deleted because two owners would finalize the
// same statement twice.
struct SqlStatement {
    sqlite3_stmt* stmt = nullptr;
    SqlStatement(sqlite3* db, const std::string& sql)
    {
        // When preparing fails SQLite leaves stmt null, so throwing from the constructor, which
        // skips the destructor, leaves nothing to finalize.
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("record store: ") + sqlite3_errmsg(db) + " in " + sql);
    }
    ~SqlStatement() { sqlite3_finalize(stmt); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    void Bind(int index, const std::string& value)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may change
        // or go before the statement is stepped.
        sqlite3_bind_text(stmt, index, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    bool Step() { return sqlite3_step(stmt) == SQLITE_ROW; }
    [[nodiscard]] std::string Text(int column) const
    {
        // The text is fetched before its byte count, since fetching may convert the value and the
        // count must describe the converted text. A NULL column reads as an empty string; a caller
        // that must tell the two apart asks for the column type first.
        const unsigned char* text = sqlite3_column_text(stmt, column);
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text),
                                             static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                               : std::string();
    }
};

std::string Now(const char* format)
{
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

// The ids a request names: its "items" (each with an "id"), or its own "id".
std::vector<std::string> StepIds(const CAPPParamItem& params, bool* missing)
{
    std::vector<std::string> ids;
    *missing = false;
    if (const CAPPParamItem* items = params.FindChild("items");
        items != nullptr && !items->children.empty()) {
        // An item may be an object with an "id" or the bare id itself. An empty id is still
        // pushed, which keeps the ids in step with the items by position, and *missing tells the
        // caller to refuse the whole request.
        for (const auto& item : items->children) {
            const std::string id = item->children.empty() ? item->value : item->GetChildValue("id");
            if (id.empty())
                *missing = true;
            ids.push_back(id);
        }
        return ids;
    }
    // Reached when "items" is absent or empty: the request then speaks of one record by its own
    // "id".
    const std::string id = params.GetChildValue("id");
    if (id.empty())
        *missing = true;
    else
        ids.push_back(id);
    return ids;
}

} // namespace

FakeRecordStore::FakeRecordStore(const std::string& file)
{
    // Without a file name the database lives in memory and ends with this object.
    const std::string name = file.empty() ? ":memory:" : file;
    if (sqlite3_open(name.c_str(), &m_db) != SQLITE_OK)
        throw std::runtime_error("record store: cannot open " + name);
    // A demo's file is kept for a look afterwards, not against a crash: without a flush to the
    // disk per record the seed takes a moment on a busy machine rather than most of a minute.
    if (!file.empty())
        Exec("PRAGMA synchronous = OFF");
    // IF NOT EXISTS leaves the counters of a kept file as they were, so its numbering goes on from
    // them.
    Exec(std::string("CREATE TABLE IF NOT EXISTS ") + Quoted(kCounters) +
         " (\"counter\" TEXT PRIMARY KEY, \"highest\" INTEGER NOT NULL)");
}

// Builds a store from bytes taken by Image(). The image replaces the whole fresh in-memory
// database, its counter table included, and no column list or highest id is cached yet, so each
// table is read from the image when it is first used.
std::shared_ptr<FakeRecordStore> FakeRecordStore::FromImage(const std::string& image)
{
    auto store = std::make_shared<FakeRecordStore>();
    // SQLite takes the buffer over (and grows it as records come), so it is one of its own.
    const auto size = static_cast<sqlite3_int64>(image.size());
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
    if (bytes == nullptr)
        throw std::runtime_error("record store: no memory for an image of " + std::to_string(size) +
                                 " bytes");
    std::memcpy(bytes, image.data(), image.size());
    // FREEONCLOSE hands the buffer to SQLite, which frees it even when this call fails, so it must
    // not be freed here. RESIZEABLE lets the database outgrow the image's size.
    if (sqlite3_deserialize(store->m_db, "main", bytes, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) != SQLITE_OK)
        throw std::runtime_error(std::string("record store: unreadable image: ") +
                                 sqlite3_errmsg(store->m_db));
    return store;
}

std::string FakeRecordStore::Image()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    sqlite3_int64 size = 0;
    // With flags 0 SQLite returns a copy in memory of its own, which has to go back through
    // sqlite3_free once the string holds the bytes.
    unsigned char* bytes = sqlite3_serialize(m_db, "main", &size, 0);
    if (bytes == nullptr)
        throw std::runtime_error(std::string("record store: cannot copy: ") + sqlite3_errmsg(m_db));
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    sqlite3_free(bytes);
    return image;
}

// No value means that the counter was never written, which HighestId tells apart from a kept 0;
// HighestSerial treats both as 0.
std::optional<long long> FakeRecordStore::KeptCounter(const std::string& counter)
{
    SqlStatement kept(m_db,
                      std::string("SELECT \"highest\" FROM ") + Quoted(kCounters) + " WHERE \"counter\" = ?");
    kept.Bind(1, counter);
    if (!kept.Step())
        return std::nullopt;
    return sqlite3_column_int64(kept.stmt, 0);
}

// Writes a counter that only rises: on a conflict the larger of the kept and the new value stays,
// so keeping 5 over a held 9 leaves 9.
void FakeRecordStore::KeepCounter(const std::string& counter, long long highest)
{
    SqlStatement keep(m_db, std::string("INSERT INTO ") + Quoted(kCounters) +
                                " (\"counter\", \"highest\") VALUES (?, ?) ON CONFLICT(\"counter\") DO UPDATE"
                                " SET \"highest\" = MAX(\"highest\", excluded.\"highest\")");
    keep.Bind(1, counter);
    sqlite3_bind_int64(keep.stmt, 2, highest);
    (void)keep.Step();
}

// Gives a reference into the cache, read from the counter table on first use. Raising it changes
// memory only; the caller also calls KeepCounter when the new value must outlast this object.
int& FakeRecordStore::HighestSerial(const std::string& counter)
{
    auto known = m_highestSerials.find(counter);
    if (known == m_highestSerials.end())
        known = m_highestSerials.emplace(counter, static_cast<int>(KeptCounter(counter).value_or(0))).first;
    return known->second;
}

FakeRecordStore::~FakeRecordStore()
{
    sqlite3_close(m_db);
}

void FakeRecordStore::Exec(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases SQLite's buffer.
        const std::string message = error != nullptr ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error("record store: " + message + " in " + sql);
    }
}

// Makes a table usable on its first use: a table already in the database only has its column names
// read, any other is created and filled from its fixtures. Everything that names the table in SQL
// needs this to have run first.
void FakeRecordStore::Ready(const StoreTable& table)
{
    if (m_columns.count(table.name) != 0)
        return;
    // The entry is made before any seeding, so the calls of Ready that come back through
    // FindLocked and Query return at once instead of seeding again.
    std::vector<std::string>& columns = m_columns[table.name];
    {
        // The inner scope finalizes this statement before the table is created. Column 1 of
        // table_info is the column's name, and a table that does not exist yields no rows, so an
        // empty list means it has yet to be made.
        SqlStatement info(m_db, "PRAGMA table_info(" + Quoted(table.name) + ")");
        while (info.Step())
            columns.push_back(info.Text(1));
    }
    if (!columns.empty())
        return; // a kept file's table, with its records
    std::vector<Record> samples;
    for (const char* fixture : {table.seedFixture, table.moreSeedFixture}) {
        if (fixture == nullptr)
            continue;
        const std::string text = FakeService::FixtureText(fixture);
        CAPPParamItem sample;
        (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
        if (const CAPPParamItem* items = sample.FindChild("items"))
            for (const auto& item : items->children)
                samples.push_back(RecordOf(*item));
    }
    // The columns of all samples are gathered before the table is created, so that seeding adds
    // none record by record.
    columns = {"id", kNested};
    for (const Record& record : samples)
        for (const auto& [field, value] : record)
            if (std::find(columns.begin(), columns.end(), field) == columns.end())
                columns.push_back(field);
    Create(table.name);
    for (const Record& record : samples) {
        // A sample without an id is left out, and of two with the same id the first stays; the
        // first fixture therefore wins over the second.
        if (!record.count("id") || FindLocked(table, record.at("id")))
            continue;
        Put(table.name, record);
    }
}

// Creates the table from the cached column list, which must be complete by then. The id is a text
// key, so SQLite still keeps its own rowid beside it, and Query uses that for the order of
// insertion.
void FakeRecordStore::Create(const std::string& table)
{
    std::string fields;
    for (const std::string& column : m_columns[table])
        fields +=
            (fields.empty() ? "" : ", ") + Quoted(column) + (column == "id" ? " TEXT PRIMARY KEY" : " TEXT");
    Exec("CREATE TABLE " + Quoted(table) + " (" + fields + ")");
}

// Widens the table so that the record's fields all have a column, in the database and in the
// cached list alike. Records already held have NULL in a new column, which Query leaves out of its
// results.
void FakeRecordStore::AddColumns(const std::string& table, const Record& record)
{
    std::vector<std::string>& columns = m_columns[table];
    std::vector<std::string> missing;
    for (const auto& [field, value] : record)
        if (std::find(columns.begin(), columns.end(), field) == columns.end())
            missing.push_back(field);
    if (missing.size() == 1)
        Exec("ALTER TABLE " + Quoted(table) + " ADD COLUMN " + Quoted(missing.front()) + " TEXT");
    if (missing.size() <= 1) {
        columns.insert(columns.end(), missing.begin(), missing.end());
        return;
    }
    // Every column added makes SQLite read the whole schema again, which took most of a test's
    // time while the stand-in seeded its books: for a record bringing several new fields the
    // table is made again with all of them, its records copied over in their order (a copy kept
    // aside in the temporary schema leaves the main one to be read again once).
    std::string held;
    // This list is built before the new names join the columns, so the copy and the copy back name
    // just the columns the old table has.
    for (const std::string& column : columns)
        held += ", " + Quoted(column);
    Exec("CREATE TEMP TABLE \"rz_copy\" AS SELECT rowid AS \"rz_rowid\"" + held + " FROM " + Quoted(table));
    Exec("DROP TABLE " + Quoted(table));
    columns.insert(columns.end(), missing.begin(), missing.end());
    Create(table);
    // The old rowids are written back explicitly, since lists are ordered by them and would
    // otherwise depend on the order of the copying.
    Exec("INSERT INTO " + Quoted(table) + " (rowid" + held + ") SELECT \"rz_rowid\"" + held +
         " FROM temp.\"rz_copy\"");
    Exec("DROP TABLE temp.\"rz_copy\"");
}

// Writes a new row as it stands, without checks; callers first make the table ready and see that
// the id is free. It also keeps the cached highest id in step.
void FakeRecordStore::Put(const std::string& table, const Record& record)
{
    AddColumns(table, record);
    std::string names;
    std::string marks;
    for (const auto& [field, value] : record) {
        names += (names.empty() ? "" : ", ") + Quoted(field);
        marks += marks.empty() ? "?" : ", ?";
    }
    SqlStatement insert(m_db, "INSERT INTO " + Quoted(table) + " (" + names + ") VALUES (" + marks + ")");
    int index = 1;
    for (const auto& [field, value] : record)
        insert.Bind(index++, value);
    (void)insert.Step();
    const auto highest = m_highestIds.find(table);
    const auto id = record.find("id");
    // The highest id is raised only if it is already cached. Otherwise HighestId will find this
    // row when it first reads the table.
    if (highest != m_highestIds.end() && id != record.end()) {
        // As the store's integer cast reads it: the leading digits, 0 for none.
        const long long value = std::strtoll(id->second.c_str(), nullptr, 10);
        if (!highest->second || value > *highest->second)
            highest->second = value;
    }
}

// Splits a request or sample node into text columns and one JSON column for its lists and objects.
// If a name comes twice, the last one stands.
FakeRecordStore::Record FakeRecordStore::RecordOf(const CAPPParamItem& node)
{
    Record record;
    CAPPParamItem nested;
    for (const auto& field : node.children) {
        // An array or object without children still counts as nested, so an empty list is not
        // turned into an empty text field.
        if (field->children.empty() && field->type != "array" && field->type != "object")
            record[field->name] = field->value;
        else {
            nested.RemoveChildren(field->name);
            nested.AppendCopy(field.get());
        }
    }
    if (!nested.children.empty())
        record[kNested] = nested.ToJson();
    return record;
}

// The reverse of RecordOf. Empty values are not written, so a reader of the reply sees an emptied
// field as absent, and nested lists replace children of the same name already on the node.
void FakeRecordStore::WriteRecord(const Record& record, CAPPParamItem& node) const
{
    for (const auto& [field, value] : record) {
        if (field != kNested) {
            if (!value.empty())
                node.SetChildValue(field, value);
            continue;
        }
        CAPPParamItem nested;
        (void)ParseJsonText(&nested, value.c_str(), static_cast<int>(value.size()));
        for (const auto& list : nested.children) {
            node.RemoveChildren(list->name);
            node.AppendCopy(list.get());
        }
    }
}

// The highest id a table has had, cached after the first call; no value means it has had none. The
// larger of the table's own maximum and the kept counter counts: with 105 held and 107 removed
// earlier it gives 107. Ids are text, so they are cast to compare as numbers, where "9" is below
// "10".
std::optional<long long>& FakeRecordStore::HighestId(const StoreTable& table)
{
    auto known = m_highestIds.find(table.name);
    if (known == m_highestIds.end()) {
        SqlStatement highest(m_db, "SELECT MAX(CAST(\"id\" AS INTEGER)) FROM " + Quoted(table.name));
        std::optional<long long> value;
        if (highest.Step() && sqlite3_column_type(highest.stmt, 0) != SQLITE_NULL)
            value = sqlite3_column_int64(highest.stmt, 0);
        if (const std::optional<long long> removed = KeptCounter(table.name);
            removed && (!value || *removed > *value))
            value = removed;
        known = m_highestIds.emplace(table.name, value).first;
    }
    return known->second;
}

// One past the highest id, but never below the table's first id: with firstId 1000, a highest of 7
// gives 1000 and a highest of 1004 gives 1005. Nothing is reserved here; the id counts as taken
// once Put has stored the record.
std::string FakeRecordStore::NextId(const StoreTable& table)
{
    const std::optional<long long>& highest = HighestId(table);
    long long next = table.firstId;
    if (highest)
        next = std::max(next, *highest + 1);
    return std::to_string(next);
}

void FakeRecordStore::NumberOnTheClocksDay()
{
    const std::time_t now = GetWallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    // Six digits and the terminating zero fit in the eight bytes. The clock is read here, while
    // NextNumber and KeepNumber work with the stored day.
    char day[8];
    std::strftime(day, sizeof day, "%y%m%d", &local);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_numberDay = day;
}

// The service numbers a day's records on from the highest number the day has had, held or not.
std::string FakeRecordStore::NextNumber(const StoreTable& table)
{
    const std::string day = std::string(table.numberPrefix) + m_numberDay;
    // The query below names the number column, which would be an error if no record had brought
    // that field yet.
    AddColumns(table.name, {{table.numberField, ""}});
    SqlStatement highest(m_db, "SELECT MAX(" + Quoted(table.numberField) + ") FROM " + Quoted(table.name) +
                                   " WHERE " + Quoted(table.numberField) + " LIKE ? AND LENGTH(" +
                                   Quoted(table.numberField) + ") = ?");
    highest.Bind(1, day + "%");
    // Numbers of exactly this length have zero-padded serials, so the greatest text is also the
    // greatest number.
    sqlite3_bind_int(highest.stmt, 2, static_cast<int>(day.size() + 4));
    // MAX answers one row even without a match; its NULL reads as an empty text, which KeepNumber
    // ignores.
    if (highest.Step())
        KeepNumber(table, highest.Text(0));
    const std::string counter = std::string(table.name) + "\n" + day;
    int& serial = HighestSerial(counter);
    ++serial;
    // The serial is written down as soon as it is given, so it is not given again even if its
    // record is later removed or renumbered.
    KeepCounter(counter, serial);
    char text[16];
    std::snprintf(text, sizeof text, "%04d", serial);
    return day + text;
}

// Raises the day's serial to that of a number seen on a record. Numbers with another prefix, day
// or length are ignored, and a tail without leading digits reads as 0, which raises nothing.
void FakeRecordStore::KeepNumber(const StoreTable& table, const std::string& number)
{
    const std::string day = std::string(table.numberPrefix) + m_numberDay;
    if (number.size() != day.size() + 4 || number.compare(0, day.size(), day) != 0)
        return;
    const std::string counter = std::string(table.name) + "\n" + day;
    int& serial = HighestSerial(counter);
    if (const int kept = std::atoi(number.substr(day.size()).c_str()); kept > serial) {
        serial = kept;
        KeepCounter(counter, serial);
    }
}

// Makes a record as the service would: required fields first, then the id, the number and the
// first state, and only then the write, so a refusal leaves the table unchanged. Returns the
// record as stored, with what was filled in; on a refusal it returns nothing and writes the reply
// to *refusal when that is given.
std::optional<FakeRecordStore::Record>
FakeRecordStore::Insert(const StoreTable& table, const CAPPParamItem& record, std::string* refusal)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    Record stored = RecordOf(record);
    for (const char* field : table.required) {
        if (stored[field].empty()) {
            if (refusal != nullptr)
                *refusal = MissingField(table, field);
            return std::nullopt;
        }
    }
    // A table with a firstId numbers its own records, and an id sent along is overwritten. With
    // firstId 0 the sent id is used, and it must not be held already; an empty one gets the next
    // id.
    if (table.firstId != 0 || stored["id"].empty())
        stored["id"] = NextId(table);
    else if (FindLocked(table, stored["id"])) {
        if (refusal != nullptr)
            *refusal =
                Refusal("409", StoreWireText(table.noun) + StoreWireText("已存在(") + stored["id"] + ")");
        return std::nullopt;
    }
    if (table.numberField != nullptr && stored[table.numberField].empty())
        stored[table.numberField] = NextNumber(table);
    // The initial state replaces any state the request sent, so a new record starts at the
    // beginning of its steps.
    if (table.stateField != nullptr && table.initialState != nullptr)
        stored[table.stateField] = table.initialState;
    Put(table.name, stored);
    return stored;
}

// Takes a record over exactly as given, without the required fields, number or state that Insert
// sees to. It returns false and writes nothing when the id is missing or already held, so adopting
// the same sample twice does no harm.
bool FakeRecordStore::Adopt(const StoreTable& table, const CAPPParamItem& record)
{
    const Record sample = RecordOf(record);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    const auto id = sample.find("id");
    if (id == sample.end() || id->second.empty() || FindLocked(table, id->second))
        return false;
    Put(table.name, sample);
    return true;
}

// Changes a record from a request's fields. The id cannot be changed, and the lock is held from
// reading the old lists to writing the merged ones; the mutex is recursive, so the other Update
// may take it again.
bool FakeRecordStore::Update(const StoreTable& table, const std::string& id, const CAPPParamItem& fields)
{
    Record changed = RecordOf(fields);
    changed.erase("id");
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    std::optional<Record> held = FindLocked(table, id);
    if (!held)
        return false;
    // Nested lists sent replace the lists of the same name; the others stay.
    if (changed.count(kNested) && held->count(kNested)) {
        CAPPParamItem lists;
        const std::string& old = held->at(kNested);
        (void)ParseJsonText(&lists, old.c_str(), static_cast<int>(old.size()));
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, changed[kNested].c_str(), static_cast<int>(changed[kNested].size()));
        // If the record holds "lines" and "fees" and the request sends only "lines", the new lines
        // replace the old and the fees remain. Writing the nested column as sent would drop the
        // fees.
        for (const auto& list : sent.children) {
            lists.RemoveChildren(list->name);
            lists.AppendCopy(list.get());
        }
        changed[kNested] = lists.ToJson();
    }
    return Update(table, id, changed);
}

// Writes the given columns as they are; a nested column passed here replaces the stored one whole.
// False means that no such record is held, while a change with no field besides the id succeeds
// without a write.
bool FakeRecordStore::Update(const StoreTable& table, const std::string& id, const Record& fields)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    if (!FindLocked(table, id))
        return false;
    Record changed = fields;
    changed.erase("id");
    if (changed.empty())
        return true;
    AddColumns(table.name, changed);
    std::string sets;
    for (const auto& [field, value] : changed)
        sets += (sets.empty() ? "" : ", ") + Quoted(field) + " = ?";
    SqlStatement update(m_db, "UPDATE " + Quoted(table.name) + " SET " + sets + " WHERE \"id\" = ?");
    int index = 1;
    for (const auto& [field, value] : changed)
        update.Bind(index++, value);
    // After the loop index stands one past the last field, which is the place of the id in the
    // WHERE clause.
    update.Bind(index, id);
    (void)update.Step();
    return true;
}

bool FakeRecordStore::Remove(const StoreTable& table, const std::string& id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    const std::optional<Record> held = FindLocked(table, id);
    if (!held)
        return false;
    // The highest id and number stay known past the removal: the service never gives a deleted
    // record's id or number to a new one, which would take over what still names the old (a
    // waybill its fleet, a printed order its number).
    if (const std::optional<long long>& highest = HighestId(table))
        KeepCounter(table.name, *highest);
    // The number is taken from the copy read above, before the row goes, since NextNumber could no
    // longer find it in the table.
    if (table.numberField != nullptr && held->count(table.numberField))
        KeepNumber(table, held->at(table.numberField));
    SqlStatement remove(m_db, "DELETE FROM " + Quoted(table.name) + " WHERE \"id\" = ?");
    remove.Bind(1, id);
    (void)remove.Step();
    return true;
}

std::optional<FakeRecordStore::Record> FakeRecordStore::FindLocked(const StoreTable& table,
                                                                   const std::string& id)
{
    // Query locks the recursive mutex once more, so this can be called with the lock held.
    std::vector<Record> found = Query(table, {{"id", {id}}}, 0, 1);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::vector<std::string> FakeRecordStore::TableNames()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<std::string> names;
    // Only tables already created are listed; one that no call has used yet does not appear. The
    // counter table is left out because it holds no records.
    SqlStatement tables(m_db,
                        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> ? ORDER BY name");
    tables.Bind(1, kCounters);
    while (tables.Step())
        names.push_back(tables.Text(0));
    return names;
}

std::optional<FakeRecordStore::Record> FakeRecordStore::Find(const StoreTable& table, const std::string& id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    return FindLocked(table, id);
}

// Conditions are joined with AND, the values inside one with OR, and records come in the order
// they were inserted. A condition without values does not restrict anything. *total counts every
// match regardless of offset and rows.
std::vector<FakeRecordStore::Record> FakeRecordStore::Query(const StoreTable& table,
                                                            const std::vector<Condition>& where, int offset,
                                                            int rows, int* total,
                                                            const std::vector<std::string>& wanted)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    const std::vector<std::string>& columns = m_columns[table.name];
    std::string clause;
    std::vector<std::string> bound;
    for (const Condition& condition : where) {
        // A field no record holds is empty on every record.
        const bool held = std::find(columns.begin(), columns.end(), condition.field) != columns.end();
        std::string marks;
        for (const std::string& value : condition.values) {
            marks += marks.empty() ? "?" : ", ?";
            bound.push_back(value);
        }
        if (marks.empty())
            continue;
        // Every record has its id: that column is read through its key, not by a scan.
        const std::string column =
            condition.field == "id"
                ? Quoted("id")
                : "COALESCE(" + (held ? Quoted(condition.field) : std::string("NULL")) + ", '')";
        clause += std::string(clause.empty() ? " WHERE " : " AND ") + column + " IN (" + marks + ")";
    }
    if (total != nullptr) {
        SqlStatement count(m_db, "SELECT COUNT(*) FROM " + Quoted(table.name) + clause);
        for (size_t i = 0; i < bound.size(); ++i)
            count.Bind(static_cast<int>(i + 1), bound[i]);
        *total = count.Step() ? sqlite3_column_int(count.stmt, 0) : 0;
    }
    std::string picked;
    for (const std::string& column : wanted)
        if (std::find(columns.begin(), columns.end(), column) != columns.end())
            picked += (picked.empty() ? "" : ", ") + Quoted(column);
    // With no wanted columns the whole record is read. If some were wanted but the table has none
    // of them, only the id is read, so each match still yields a record.
    if (picked.empty())
        picked = wanted.empty() ? "*" : Quoted("id");
    SqlStatement select(m_db, "SELECT " + picked + " FROM " + Quoted(table.name) + clause +
                                  " ORDER BY rowid LIMIT ? OFFSET ?");
    size_t index = 0;
    for (; index < bound.size(); ++index)
        select.Bind(static_cast<int>(index + 1), bound[index]);
    // LIMIT and OFFSET follow the bound values: with three values they are parameters 4 and 5. A
    // row count of 0 or less becomes -1, which SQLite takes as no limit.
    sqlite3_bind_int(select.stmt, static_cast<int>(index + 1), rows > 0 ? rows : -1);
    sqlite3_bind_int(select.stmt, static_cast<int>(index + 2), offset > 0 ? offset : 0);
    std::vector<Record> records;
    const int width = sqlite3_column_count(select.stmt);
    while (select.Step()) {
        Record& record = records.emplace_back();
        for (int column = 0; column < width; ++column)
            if (sqlite3_column_type(select.stmt, column) != SQLITE_NULL)
                record[sqlite3_column_name(select.stmt, column)] = select.Text(column);
    }
    return records;
}

std::string FakeRecordStore::ListReply(const StoreTable& table, const std::vector<Condition>& where,
                                       int offset, int rows)
{
    int total = 0;
    const std::vector<Record> records = Query(table, where, offset, rows, &total);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("offset", std::to_string(offset > 0 ? offset : 0));
    // "rows" is the size of this page and "total" the size of the whole match: 25 matches from
    // offset 20 with 10 rows asked for answer 5 and 25.
    reply.AddChild("rows", std::to_string(records.size()));
    reply.AddChild("total", std::to_string(total));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(total));
    CAPPParamItem* items = reply.AddArray("items");
    for (const Record& record : records)
        WriteRecord(record, *items->AddObject("item"));
    return reply.ToJson();
}

// Runs one step, such as an approval, on each record the request names: all are checked first,
// then each is changed through Update. The one lock over both passes keeps another request from
// changing a state in between.
std::string FakeRecordStore::Apply(const StoreStep& step, const CAPPParamItem& params)
{
    const StoreTable& table = *step.table;
    bool missing = false;
    const std::vector<std::string> ids = StepIds(params, &missing);
    if (missing || ids.empty())
        return MissingField(table, "id");
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    Ready(table);
    // Every record is checked before any moves: a refused batch changes nothing.
    for (const std::string& id : ids) {
        const std::optional<Record> held = FindLocked(table, id);
        if (!held)
            return UnknownRecord(table, id);
        // Without a state field, or without a list of states to come from, the step is open to a
        // record in any state; the record must still exist.
        if (table.stateField == nullptr || step.from.empty())
            continue;
        const auto state = held->find(table.stateField);
        // A record without the state field counts as being in the empty state, so a step accepts
        // it only if its from list contains "".
        const std::string current = state != held->end() ? state->second : std::string();
        if (std::none_of(step.from.begin(), step.from.end(),
                         [&](const char* from) { return current == from; })) {
            const auto number = table.numberField != nullptr ? held->find(table.numberField) : held->end();
            return OutOfOrder(table, number != held->end() ? number->second : id);
        }
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const CAPPParamItem* sentItems = params.FindChild("items");
    for (size_t i = 0; i < ids.size(); ++i) {
        // The ids stand in the order of the items, so index i finds the item an id came from. An
        // item that is a bare id carries no fields, and neither does a request without items, so
        // the values are then read from the request itself.
        const CAPPParamItem* sent = sentItems != nullptr && i < sentItems->children.size() &&
                                            !sentItems->children[i]->children.empty()
                                        ? sentItems->children[i].get()
                                        : &params;
        Record changed;
        if (step.to != nullptr && table.stateField != nullptr)
            changed[table.stateField] = step.to;
        // A value is a literal unless it is one of the rules: the present time, today's date, or
        // "$sent:" with a field name. "$sent:" is six characters long, so "$sent:reason" takes the
        // sent field "reason".
        for (const auto& [field, value] : step.sets) {
            const std::string rule = value;
            if (rule == "$now")
                changed[field] = Now("%Y-%m-%d %H:%M:%S");
            else if (rule == "$today")
                changed[field] = Now("%Y-%m-%d");
            else if (rule.rfind("$sent:", 0) == 0)
                changed[field] = sent->GetChildValue(rule.substr(6));
            else
                changed[field] = rule;
        }
        (void)Update(table, ids[i], changed);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", ids[i]);
        // The reply repeats what was written, so the caller learns the new state and times without
        // another query.
        for (const auto& [field, value] : changed)
            item->AddChild(field, value);
    }
    return reply.ToJson();
}

// The path must match exactly and the first match wins; null means that the path is no step. The
// pointer leads into the caller's vector, which has to outlive its use.
const StoreStep* FakeRecordStore::StepOf(const std::vector<StoreStep>& steps, const std::string& path)
{
    for (const StoreStep& step : steps)
        if (path == step.path)
            return &step;
    return nullptr;
}

// Builds the reply of a refused request, and touches no record. With TAVO_FAKE_TRACE set in the
// environment the refusal also goes to stderr, which shows in a test run which request was turned
// down.
std::string FakeRecordStore::Refusal(const std::string& code, const std::string& message)
{
    if (getenv("TAVO_FAKE_TRACE"))
        fprintf(stderr, "REFUSAL %s %s\n", code.c_str(), message.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", code);
    reply.AddChild("msg", message);
    return reply.ToJson();
}

std::string FakeRecordStore::UnknownRecord(const StoreTable& table, const std::string& id)
{
    // Only the words from the sources are converted. The id came with the request and is already
    // in the wire's encoding, so converting it too would garble any text beyond ASCII.
    return Refusal("404", StoreWireText(table.noun) + StoreWireText("不存在(") + id + ")");
}

std::string FakeRecordStore::MissingField(const StoreTable& table, const std::string& field)
{
    return Refusal("400", StoreWireText(table.noun) + StoreWireText("缺少") + field);
}

std::string FakeRecordStore::OutOfOrder(const StoreTable& table, const std::string& number)
{
    return Refusal("409", StoreWireText(table.noun) + number + StoreWireText("当前状态不能进行该操作"));
}
