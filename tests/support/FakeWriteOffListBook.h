#pragma once
// The fake service's ledger of the write-off list pages: the sample documents of each page's
// query path, verified, closed and reopened whole or fee by fee, and written off as booked
// (each document and fee once), read back by the lists and by the write-off dialogs.

#include "tests/support/FakeService.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CAPPParamItem;

class FakeService::WriteOffListBook
{
  public:
    WriteOffListBook();
    ~WriteOffListBook();

    // A field of a document; empty when there is none.
    [[nodiscard]] std::string Field(const std::string& id, const std::string& name) const;
    // The query path a document is listed under; empty for a document the book does not hold.
    [[nodiscard]] std::string PathOf(const std::string& id) const;
    // Adds documents of a query path with the fields given (for large lists); ids go on from
    // the first free one.
    void AddDocuments(const std::string& path, int count);
    // How many list queries of the path the book answered, and how many asked for one document.
    [[nodiscard]] int ListQueries(const std::string& path) const;
    [[nodiscard]] int RowQueries(const std::string& path) const;

    // ---- used by the service ----
    [[nodiscard]] bool Lists(const std::string& path) const;
    [[nodiscard]] std::string Query(const std::string& path, const CAPPParamItem& params);
    // Sets a field on each held document named by the items; the reply lists each changed one.
    [[nodiscard]] std::string SetOnItems(const CAPPParamItem& params, const std::string& idField,
                                         const std::function<void(CAPPParamItem& document, const CAPPParamItem& item,
                                                                  CAPPParamItem& changed)>& change);
    [[nodiscard]] bool Holds(const std::string& id) const;
    // Deletes the held documents the items name; a verified or closed one refuses the whole
    // request and nothing goes.
    [[nodiscard]] std::string Remove(const CAPPParamItem& params);

  private:
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<CAPPParamItem>> m_documents;
    std::map<std::string, int> m_listQueries;
    std::map<std::string, int> m_rowQueries;
    int m_nextId = 97001;
};
