#pragma once
// The statements of the record store by the program's table name ("RZ_TRANSPORT_ORDER_STATEMENT"):
// the table each kind is kept in, its lines' table, the write-off records the service books
// against them, and a typed look at all of it for the tests that check what the service holds.
//
//   StoreStatements statements(fake.RecordStore());   // or fake.Statements()
//   statements.Field("WMS_BILL", "73101", "statement_state");
//   statements.Bookings();                            // every write-off, close and reopen

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;

// One kind of statement in the store.
struct StatementKind {
    const char* table;            // the program's table name
    const StoreTable* statements; // where its statements are kept
    const StoreTable* lines;      // where their lines are kept; null: the kind keeps none
    const char* lineKey;          // the field naming a line's statement
};

// The kind of a program table name; null when the store keeps no statements of it.
[[nodiscard]] const StatementKind* StatementKindOf(const std::string& table);

// The tables of the statements with their lines kept here as well as in the books that make
// them: the customer bills and warehouse bills, the short-haul order statements, and the
// write-off records.
extern const StoreTable kCustomerBillRecords;
extern const StoreTable kWmsBillRecords;
extern const StoreTable kDrayageOrderStatementRecords;
// The short-haul order statements' lines and the warehouse logistics-fee statements with theirs
// (FakeServiceDrayageStatements.cpp).
extern const StoreTable kDrayageOrderStatementLineRecords;
extern const StoreTable kLogisticsStatementRecords;
extern const StoreTable kLogisticsStatementLineRecords;
extern const StoreTable kStatementBookingRecords;
// The truck and transfer statements and their lines (FakeServiceTransportStatements.cpp), the
// supplier, dispatch, T-order supplier and T-order customer statements and their lines
// (FakeServicePartnerStatements.cpp).
extern const StoreTable kTruckStatementRecords;
extern const StoreTable kTruckStatementLineRecords;
extern const StoreTable kTransferStatementRecords;
extern const StoreTable kTransferStatementLineRecords;
extern const StoreTable kSupplierStatementRecords;
extern const StoreTable kSupplierStatementLineRecords;
extern const StoreTable kDispatchStatementRecords;
extern const StoreTable kDispatchStatementLineRecords;
extern const StoreTable kTSupplierStatementRecords;
extern const StoreTable kTSupplierStatementLineRecords;
extern const StoreTable kTOrderStatementRecords;
extern const StoreTable kTOrderStatementLineRecords;

// The sample statements, each kind seeded once into its table: the truck and transfer statements
// and the supplier, dispatch and T-order statements with their lines and documents, the warehouse
// bills, and last the write-off's agreed statements of its eleven tables. The customer bills are
// seeded at their first request, once the receivable charges they take are in place (the charge
// book is the process's, started again by every test that reads it).
void SeedStoredStatements(FakeRecordStore& store);
void SeedWriteOffStatements(FakeRecordStore& store);
void SeedWmsBillRecords(FakeRecordStore& store);
void SeedTransportStatementRecords(FakeRecordStore& store);
void SeedPartnerStatementRecords(FakeRecordStore& store);

// The answers to the truck and transfer statements' paths and to the supplier, dispatch and
// T-order statements' paths; empty when the request is not theirs.
[[nodiscard]] std::string TransportStatementAnswer(FakeRecordStore& store, const std::string& path,
                                                   const CAPPParamItem& params);
[[nodiscard]] std::string PartnerStatementAnswer(FakeRecordStore& store, const std::string& path,
                                                 const CAPPParamItem& params);

// Books a write-off ("write-off", "line"), close or reopen of a statement (the document's id for
// a line), or a document's write-off, close or reopen ("document"), among the write-off records.
void BookStatement(FakeRecordStore& store, const std::string& table, const std::string& id,
                   const std::string& fee, const std::string& amount, const std::string& kind);

// A line's written-off part ("v_amount") and what it leaves open ("c_amount" 未核, "r_amount"
// 结余) as a line starts on its statement: nothing written off, its due all open.
void OpenStatementLine(CAPPParamItem& line, long long dueCents);
// A write-off of the whole statement spread over its live lines in their order: each takes what
// it still has open, its written-off part grows and its open parts fall; what no line has open is
// the statement's alone.
void WriteOffStatementLines(FakeRecordStore& store, const std::string& table, const std::string& statementId,
                            long long cents);

class StoreStatements
{
  public:
    using Record = FakeRecordStore::Record;
    explicit StoreStatements(FakeRecordStore& store) : m_store(store) {}

    struct Booking {
        std::string table;
        std::string id; // the statement's id, or the document's for a line write-off
        std::string fee;
        std::string amount;
        std::string kind; // "write-off", "line", "close", "reopen"; "document" for a document's
    };
    [[nodiscard]] std::vector<Booking> Bookings() const;
    // A field of a stored statement; empty when there is none.
    [[nodiscard]] std::string Field(const std::string& table, const std::string& id,
                                    const std::string& field) const;
    // Writes the field over the stored statement (a test's arrangement); false when none is held.
    bool Put(const std::string& table, const std::string& id, const std::string& field,
             const std::string& value);
    // The ids of the stored statements of a table, in order.
    [[nodiscard]] std::vector<std::string> Ids(const std::string& table) const;
    // A statement's lines, in the order they were stored.
    [[nodiscard]] std::vector<Record> Lines(const std::string& table, const std::string& id) const;
    // How many statements of the table (of every table when none is named) were made today,
    // numbered on the service's day.
    [[nodiscard]] int Inserted(const std::string& table = {}) const;

  private:
    FakeRecordStore& m_store;
};
