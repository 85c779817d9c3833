#pragma once
// The fake service's drayage statements by order and warehouse logistics-fee statements on the
// record store: their statements, lines and the warehouse orders the logistics picker offers are
// records of its tables, seeded once with samples; the drayage picker offers the stored drayage
// runs, and a drayage statement's goods are its runs' stored lines; the statement and line paths
// (insert, update, query, item query, item delete, invalidate, the state verbs and delete), the
// counterpart lookups, the goods of drayage orders and statements, and the service's totals read
// and write them. A saved line list is the statement's full set; writes to a verified, done or
// invalid statement are refused as the service refuses them.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;

class FakeService::OrderStatementBook
{
  public:
    using Fields = std::map<std::string, std::string>;

    explicit OrderStatementBook(FakeRecordStore& store);

    // The answer to one of the statements' paths; empty when the request is not the book's.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // A field of a statement of the table ("RZ_DRAYAGE_ORDER_STATEMENT", "WMS_TRANSPORT_STATEMENT").
    [[nodiscard]] std::string Field(const std::string& table, const std::string& id,
                                    const std::string& name) const;
    void Put(const std::string& table, const std::string& id, const std::string& name,
             const std::string& value);
    [[nodiscard]] std::vector<std::string> Ids(const std::string& table) const;
    [[nodiscard]] std::vector<Fields> Lines(const std::string& table, const std::string& id) const;
    [[nodiscard]] int Inserted() const;
    // Adds goods lines to a stored drayage run (for loads larger than the samples).
    void AddGoods(const std::string& orderId, int count);

    struct Statement {
        Fields header;
        std::vector<Fields> lines;
    };
    struct Kind;

  private:
    void AddSamples();
    [[nodiscard]] std::string Query(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string QueryLines(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Save(const Kind& kind, const CAPPParamItem& params, bool insert);
    [[nodiscard]] std::string DeleteLine(const Kind& kind, const CAPPParamItem& params);
    [[nodiscard]] std::string StateVerb(const Kind& kind, const std::string& verb,
                                        const CAPPParamItem& params);
    [[nodiscard]] std::string Documents(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Parties(const Kind& kind, const char* field) const;
    [[nodiscard]] std::string OrderGoods(const CAPPParamItem& params) const;
    [[nodiscard]] std::string StatementGoods(const CAPPParamItem& params) const;
    [[nodiscard]] bool OnAnyStatement(const Kind& kind, const std::string& documentId,
                                      const std::string& otherThan = {}) const;
    [[nodiscard]] Fields LineOf(const Kind& kind, const std::string& documentId);
    // A stored statement with its lines, in their order; false when the store holds none.
    [[nodiscard]] bool Load(const Kind& kind, const std::string& id, Statement& statement) const;
    // Writes the statement and its lines over what the store held of it.
    void Keep(const Kind& kind, const Statement& statement);

    FakeRecordStore& m_store;
    // One request at a time reads and writes a statement with its lines.
    mutable std::recursive_mutex m_mutex;
    int m_nextLineId = 896001; // on past every line the store holds
};
