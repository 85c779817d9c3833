#pragma once
// The fake service's supplier and carrier statements: sample statements of both kinds with
// their lines, the statement and line paths (insert, update, query, item query, item delete,
// invalidate, the state verbs, delete and the carrier statement's freight recalculation), the
// party lookups and the documents their pickers offer (order expenses, dispatch bills). A saved
// line list is the statement's full set; writes to a verified, done or invalid statement are
// refused as the service refuses them. The statements, their lines and the pickers' documents
// are records of the stand-in's one store (a table of each for each kind of statement); a
// statement is numbered as the service numbers it, and a document goes on one live statement.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;

class FakeService::PartnerStatementBook
{
  public:
    using Fields = std::map<std::string, std::string>;

    // Starts the store's statements, lines and documents from their samples where it holds none.
    explicit PartnerStatementBook(FakeRecordStore& store);

    // The answer to one of the statements' paths; empty when the request is not the book's.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // A field of a statement (kind: the statement table).
    [[nodiscard]] std::string Field(const std::string& kind, const std::string& id, const std::string& name) const;
    void Put(const std::string& kind, const std::string& id, const std::string& name, const std::string& value);
    [[nodiscard]] std::vector<Fields> Lines(const std::string& kind, const std::string& id) const;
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
    [[nodiscard]] std::string FreightCalc(const CAPPParamItem& params);
    [[nodiscard]] std::string Adjust(const CAPPParamItem& params);
    [[nodiscard]] std::string Documents(const Kind& kind, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Parties(const Kind& kind) const;
    [[nodiscard]] Fields LineOf(const Kind& kind, const std::string& documentId);
    void Total(const Kind& kind, Statement& statement) const;
    // Whether a live statement other than the one named holds the document.
    [[nodiscard]] bool OnAnyStatement(const Kind& kind, const std::string& documentId,
                                      const std::string& otherThan = {}) const;
    // A stored statement with its lines, in their order; false when the store holds none.
    [[nodiscard]] bool Load(const Kind& kind, const std::string& id, Statement& statement) const;
    // Every stored statement of the kind, in the order they were made.
    [[nodiscard]] std::vector<Statement> LoadAll(const Kind& kind) const;
    // Writes the statement and its lines over what the store held of it.
    void Keep(const Kind& kind, const Statement& statement);
    // The documents the kind's pickers offer: its sample documents and, for the T-order customer
    // and supplier statements, the T orders and their expenses of the store (those entered at the
    // order and expense pages among them).
    [[nodiscard]] std::vector<Fields> DocumentsOf(const Kind& kind) const;
    // One of those documents, by its id.
    [[nodiscard]] std::optional<Fields> FindDocument(const Kind& kind, const std::string& id) const;

    FakeRecordStore& m_store;
    mutable std::recursive_mutex m_mutex;
    int m_nextLineId = 893001;
    int m_inserted = 0;
};
