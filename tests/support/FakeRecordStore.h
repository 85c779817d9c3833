#pragma once
// The stand-in's one set of books: every record the fake service keeps lives in one embedded
// SQLite database (in memory for a test, a file when the demo's stand-in is given one), so a
// record written through one path is the record every other path reads.
//
// A table is declared as data (StoreTable): its name and fields are those of the program's table
// dictionary as the program sends them ("rz_shipping_order" with "number", "shipping_order_state"
// ...); the stand-in stands below the dictionary's layer, so it does not link it and takes the
// names the requests carry. Fields are columns made the first time a record brings them; nested
// lists of a record (fees, goods lines) travel with it as JSON. A table with a sample fixture is
// filled from that fixture's "items" the first time it is used.
//
// How a route uses it:
//   const StoreTable& waybills = ...;                          // its table, declared once
//   store.Insert(waybills, sent);                              // id and number by the rules
//   store.Update(waybills, id, fields);                        // false: no such record
//   store.ListReply(waybills, {{"shipping_order_state", "waiting"}}, offset, rows);
//   store.Apply(step, params);                                 // a life-cycle step (StoreStep)
// and answers with the JSON these give, or with Refusal(...) in the service's manner.
// Every call takes the store's lock: the server's thread and the test's thread may both use it.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CAPPParamItem;
struct sqlite3;

// One table of the store.
struct StoreTable {
    const char* name;                       // the dictionary's table name, "rz_shipping_order"
    const char* noun;                       // the record in the service's words, "运单"
    const char* seedFixture = nullptr;      // sample records it starts with
    const char* numberField = nullptr;      // the field the service numbers, "number"
    const char* numberPrefix = "";          // numbers are prefix + the day (yymmdd) + a four-digit serial
    const char* stateField = nullptr;       // the field the life cycle moves
    const char* initialState = nullptr;     // what an insert starts in
    std::vector<const char*> required = {}; // fields an insert must carry
    int firstId = 100001; // ids go on from the highest held, never below this; 0: the record brings its id
    const char* moreSeedFixture = nullptr; // more sample records, kept in a file of their own
};

// One step of a life cycle: a path moves the records it names from one of `from` to `to` and
// sets the fields. A value "$now" is the time of the step, "$today" its day; "$sent:field" the
// value sent.
struct StoreStep {
    const char* path;
    const StoreTable* table;
    std::vector<const char*> from; // the states it may leave; empty: any
    const char* to = nullptr;      // the state it takes; null keeps it
    std::vector<std::pair<const char*, const char*>> sets = {};
};

class FakeRecordStore
{
  public:
    // The day numbers are given on (yymmdd) in a test: the day after the samples' last, the day
    // the other books number new documents on.
    static constexpr const char* kServiceDay = "261219";
    using Record = std::map<std::string, std::string>;
    // A condition on a field: equal to one of the values (a single value most of the time).
    struct Condition {
        std::string field;
        std::vector<std::string> values;
    };

    // In memory when file is empty; a file that already holds tables keeps their records.
    explicit FakeRecordStore(const std::string& file = {});
    // A store in memory holding what the image holds (the bytes Image gave, or of a store's file):
    // the books as another store had them, without writing them again record by record.
    [[nodiscard]] static std::shared_ptr<FakeRecordStore> FromImage(const std::string& image);
    // The store's database as the bytes of its file.
    [[nodiscard]] std::string Image();
    ~FakeRecordStore();
    FakeRecordStore(const FakeRecordStore&) = delete;
    FakeRecordStore& operator=(const FakeRecordStore&) = delete;

    // Stores the record (an object node), giving it an id, its number and its first state as
    // the service does; a record sent without a required field is refused. Returns the stored
    // record, or the refusal's JSON in *refusal.
    std::optional<Record> Insert(const StoreTable& table, const CAPPParamItem& record,
                                 std::string* refusal = nullptr);
    // Stores a sample record under its own id, as the service held it before the day began;
    // false when the store holds that id already.
    bool Adopt(const StoreTable& table, const CAPPParamItem& record);
    // Writes the fields over the stored record; false when the store holds no such record.
    bool Update(const StoreTable& table, const std::string& id, const CAPPParamItem& fields);
    bool Update(const StoreTable& table, const std::string& id, const Record& fields);
    // Deletes the record; false when the store holds no such record.
    bool Remove(const StoreTable& table, const std::string& id);
    [[nodiscard]] std::optional<Record> Find(const StoreTable& table, const std::string& id);
    // The records meeting every condition, in the order they were stored, from offset on (rows:
    // how many; 0 all); *total counts every record meeting them. With columns, each record holds
    // only those fields (a filter over a large table reads what it tests, not every field).
    [[nodiscard]] std::vector<Record> Query(const StoreTable& table, const std::vector<Condition>& where,
                                            int offset = 0, int rows = 0, int* total = nullptr,
                                            const std::vector<std::string>& columns = {});
    // The names of the record tables the store holds, each made the first time a path used it.
    [[nodiscard]] std::vector<std::string> TableNames();
    // The list answer of Query as the service sends it: "items" with their nested lists,
    // "offset", "rows", "total" and the "sum" of "total_rows".
    [[nodiscard]] std::string ListReply(const StoreTable& table, const std::vector<Condition>& where,
                                        int offset, int rows);
    // One life-cycle step over the records the request names ("items" of ids, or one "id"): all
    // of them move or none does. The answer names each record with the fields the step set.
    [[nodiscard]] std::string Apply(const StoreStep& step, const CAPPParamItem& params);
    // The step of the path in the table of steps, or null.
    [[nodiscard]] static const StoreStep* StepOf(const std::vector<StoreStep>& steps,
                                                 const std::string& path);

    // The day (yymmdd) the numbers of new records carry: kServiceDay, or the clock's day once a
    // stand-in that keeps the machine's calendar (the demo's) numbers on the day it runs.
    [[nodiscard]] const std::string& NumberDay() const { return m_numberDay; }
    void NumberOnTheClocksDay();

    // The service's refusals.
    [[nodiscard]] static std::string Refusal(const std::string& code, const std::string& message);
    [[nodiscard]] static std::string UnknownRecord(const StoreTable& table, const std::string& id);
    [[nodiscard]] static std::string MissingField(const StoreTable& table, const std::string& field);
    [[nodiscard]] static std::string OutOfOrder(const StoreTable& table, const std::string& number);
    // The record as the service sends it: its fields and nested lists under an object node.
    void WriteRecord(const Record& record, CAPPParamItem& node) const;

  private:
    void Ready(const StoreTable& table);
    // Makes the table with the columns known for it.
    void Create(const std::string& table);
    void AddColumns(const std::string& table, const Record& record);
    void Put(const std::string& table, const Record& record);
    [[nodiscard]] std::optional<Record> FindLocked(const StoreTable& table, const std::string& id);
    // The highest numeric id the table has held, asked of it once.
    [[nodiscard]] std::optional<long long>& HighestId(const StoreTable& table);
    [[nodiscard]] std::string NextId(const StoreTable& table);
    [[nodiscard]] std::string NextNumber(const StoreTable& table);
    // Keeps a number of the day's prefix as given, so that it is never given again.
    void KeepNumber(const StoreTable& table, const std::string& number);
    // The counters kept in the file (the serials of a day's numbers, the highest id removed).
    [[nodiscard]] std::optional<long long> KeptCounter(const std::string& counter);
    void KeepCounter(const std::string& counter, long long highest);
    // The highest serial of a table and day's prefix, read from the file once.
    [[nodiscard]] int& HighestSerial(const std::string& counter);
    [[nodiscard]] static Record RecordOf(const CAPPParamItem& node);
    void Exec(const std::string& sql);

    std::recursive_mutex m_mutex;
    sqlite3* m_db = nullptr;
    std::map<std::string, std::vector<std::string>> m_columns; // by table, in the order made
    // The highest numeric id of a table once asked (none: an empty table), kept up as records
    // come, so that a block of thousands of new records is numbered without rescanning the table
    // for each; a removal keeps it, in the file too, so that no id is given twice.
    std::map<std::string, std::optional<long long>> m_highestIds;
    // The highest serial given or removed per table and day's prefix: the day's numbers go on
    // from it, as the service never gives a number twice; kept in the file too (KeepCounter), so
    // that a kept store opened again goes on from it as well.
    std::map<std::string, int> m_highestSerials;
    std::string m_numberDay = kServiceDay;
};
