#pragma once
// The write-off records (核销记录) of the record store: every write-off the service books, on a
// document of a write-off list, a single document or a statement, is one record of the page of its
// path's family (the "/api/v1/" paths' own page, the other paths' page) for each document and fee
// it wrote off, with the document, the fee, the amount and what the clerk gave with it. The record
// keeps what the write-off moved (each money field of each stored record it changed, and by how
// much), so that voiding it on 核销记录 moves exactly that back, wherever the write-off was made.
//
//   WriteOffMoves moves(store);
//   moves.Watch(kWaybillRecords, id);                    // before the write-off changes it
//   ... the write-off updates the stored records ...
//   RecordWriteOff(store, path, {"RZ_SHIPPING_ORDER", document, "collect", cents, item, true},
//                  moves.Since());
//   GiveBackWriteOff(store, recordTable, record);        // on voiding it

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;

extern const StoreTable kWriteOffRecordRecords;
extern const StoreTable kWriteOffRecordV1Records;

// The 核销记录 page a write-off of the path is listed on.
[[nodiscard]] const StoreTable& WriteOffRecordTableOf(const std::string& path);

// One money field of one stored record changed by a write-off, by cents.
struct WriteOffMove {
    std::string table; // the store's table name
    std::string id;
    std::string field;
    long long cents = 0;
    bool made = false; // the record did not carry the field before: voided, it carries it no more
};

// What a write-off moves, read as the difference of the watched records before and after it.
class WriteOffMoves
{
  public:
    using Record = FakeRecordStore::Record;
    explicit WriteOffMoves(FakeRecordStore& store) : m_store(store) {}
    // Takes the record as it stands; a record the store does not hold is not watched.
    void Watch(const StoreTable& table, const std::string& id);
    void Watch(const StoreTable& table, const std::vector<FakeRecordStore::Condition>& where);
    // The money fields of the watched records that changed since they were watched.
    [[nodiscard]] std::vector<WriteOffMove> Since() const;

  private:
    struct Watched {
        const StoreTable* table;
        Record before;
    };
    FakeRecordStore& m_store;
    std::vector<Watched> m_watched;
};

// The document and fee a write-off booked, and what was sent with it.
// The kind a write-off record names its document by: the program's table name of the document in
// small letters without its "RZ_" ("RZ_TRANSPORT_ORDER" is "transport_order").
[[nodiscard]] std::string WriteOffKindOf(const std::string& table);

struct WriteOffOf {
    std::string table;                   // the program's table name of the document
    FakeRecordStore::Record document;    // the document as the store holds it
    std::string fee;                     // the fee written off
    long long cents = 0;                 // the amount
    const CAPPParamItem* sent = nullptr; // the request's item
    bool receivable = true;              // money in (a receivable's), or out
};

// Stores the write-off as a record of its path's 核销记录 page with the moves it made; returns
// the record's id.
std::string RecordWriteOff(FakeRecordStore& store, const std::string& path, const WriteOffOf& writeOff,
                           const std::vector<WriteOffMove>& moves);
// Moves back what the record's write-off moved; false when the record kept no moves (a record of
// the days before the store, written off elsewhere).
bool GiveBackWriteOff(FakeRecordStore& store, const StoreTable& recordTable,
                      const FakeRecordStore::Record& record);
