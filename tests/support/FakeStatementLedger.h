#pragma once
// The fake service's statement ledger: sample statements of every table the statement write-off
// knows, with their fees, written-off and open parts; each write-off, close and reopen it takes
// is booked exactly once, and a write-off beyond the open part is refused as the service does.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class FakeService::StatementLedger
{
  public:
    StatementLedger();

    // The answer to a statement path; empty when the path is not one, or the query's id is not
    // a statement of the ledger.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    struct Booking {
        std::string table;
        std::string id; // the statement's id, or the document's for a line write-off
        std::string fee;
        std::string amount;
        std::string kind; // "write-off", "line", "close", "reopen"
    };
    [[nodiscard]] std::vector<Booking> Bookings() const;
    // A field of a statement; empty when there is none.
    [[nodiscard]] std::string Field(const std::string& table, const std::string& id, const std::string& field) const;
    void Put(const std::string& table, const std::string& id, const std::string& field, const std::string& value);
    // Every field of a statement in the order set; empty when there is none.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> Row(const std::string& table,
                                                                       const std::string& id) const;
    // The ids of the sample statements of a table, in order.
    [[nodiscard]] std::vector<std::string> Ids(const std::string& table) const;

  private:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Paths;
    [[nodiscard]] std::string Query(const std::string& table, const CAPPParamItem& params);
    [[nodiscard]] std::string WriteOff(const std::string& table, const CAPPParamItem& params);
    [[nodiscard]] std::string WriteOffLines(const std::string& table, const CAPPParamItem& params);
    [[nodiscard]] std::string Close(const std::string& table, const CAPPParamItem& params, bool close);
    [[nodiscard]] static std::string RowReply(const Fields& row);
    static std::string& Slot(Fields& row, const std::string& field);
    [[nodiscard]] static std::string Value(const Fields& row, const std::string& field);

    mutable std::mutex m_mutex;
    std::map<std::string, std::map<std::string, Fields>> m_statements;
    std::vector<Booking> m_bookings;
};
