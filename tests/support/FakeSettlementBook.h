#pragma once
// The fake service's distribution, drayage and warehouse statements: sample statements of each
// kind with their lines, the statement and line paths (insert, update, query, item query, item
// delete, invalidate, the state verbs and delete), the write-offs, closings and reopenings of an
// agreed statement, the documents their pickers offer and the service's totals. A saved line
// list is the statement's full set; writes to a verified, done or invalid statement are refused
// as the service refuses them, and a state verb moves every statement it names or, one of them
// unknown or out of order, none; a write-off moves the statement's verified and open figures, which
// its list and the write-off dialog read back.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CAPPParamItem;

class FakeService::SettlementBook
{
  public:
    using Fields = std::map<std::string, std::string>;

    SettlementBook();

    // The answer to one of the statements' paths; empty when the request is not the book's.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // A field of a statement of the table ("RZ_DISTRIBUTION_STATEMENT", ...).
    [[nodiscard]] std::string Field(const std::string& table, const std::string& id, const std::string& name) const;
    void Put(const std::string& table, const std::string& id, const std::string& name, const std::string& value);
    [[nodiscard]] std::vector<std::string> Ids(const std::string& table) const;
    [[nodiscard]] std::vector<Fields> Lines(const std::string& table, const std::string& id) const;
    // How many statements the inserts made.
    [[nodiscard]] int Inserted() const;

    struct Statement {
        Fields header;
        std::vector<Fields> lines;
    };
    struct Kind;

  private:
    [[nodiscard]] std::string Query(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string QueryLines(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Save(const Kind& kind, const CAPPParamItem& params, bool insert);
    [[nodiscard]] std::string DeleteLine(const Kind& kind, const CAPPParamItem& params);
    [[nodiscard]] std::string StateVerb(const Kind& kind, const std::string& verb, const CAPPParamItem& params);
    // The statement write-off dialog's booking against a statement of the book, and its closing
    // and reopening; empty for a statement the book does not hold (the write-off ledger's).
    [[nodiscard]] std::string WriteOff(const Kind& kind, const CAPPParamItem& params);
    [[nodiscard]] std::string Close(const Kind& kind, const CAPPParamItem& params, bool close);
    [[nodiscard]] std::string Documents(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string RecalculateFreight(const CAPPParamItem& params);
    // The drivers, vehicles and carriers of the v1 drayage lookups, from the goods rows.
    [[nodiscard]] std::string DrayageParties(const std::string& path) const;
    // The suppliers or customers of the warehouse statements.
    [[nodiscard]] std::string WarehouseParties(bool customers) const;
    [[nodiscard]] Fields LineOf(const Kind& kind, const std::string& documentId);
    [[nodiscard]] bool OnAnyStatement(const Kind& kind, const std::string& documentId) const;
    void AddSamples();

    mutable std::mutex m_mutex;
    std::map<std::string, std::map<std::string, Statement>> m_statements; // by table, then id
    std::map<std::string, std::vector<Fields>> m_documents;               // by table
    int m_nextStatementId = 84901;
    int m_nextLineId = 894001;
    int m_inserted = 0;
};
