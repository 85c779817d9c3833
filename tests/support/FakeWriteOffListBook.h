#pragma once
// The fake service's write-off list pages on the record store: the documents of each page's
// query path are the records of one store table (the waybill, transport order, T order, T-order
// expense, transfer order, dispatch, warehouse order and distribution fee pages' are the store's
// own records of their kinds, the others' tables of their own; each seeded with its page's samples), verified, closed and reopened whole or fee by fee, and written off against what each
// fee still owes; the lists and the write-off dialogs read back what the store holds.

#include "tests/support/FakeService.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The store tables of the documents a write-off list's query path lists; none for another path.
[[nodiscard]] std::vector<const StoreTable*> WriteOffListTables(const std::string& path);
// Every table of the write-off lists, in the order of their pages' samples.
[[nodiscard]] std::vector<const StoreTable*> WriteOffListTables();

class FakeService::WriteOffListBook
{
  public:
    // Starts the store's write-off documents from their samples where the store holds none.
    explicit WriteOffListBook(FakeRecordStore& store);
    ~WriteOffListBook();

    // A field of a document of any page (the first page's holding the id); empty when there is none.
    [[nodiscard]] std::string Field(const std::string& id, const std::string& name) const;
    // The query path a document is listed under; empty for a document the book does not hold.
    [[nodiscard]] std::string PathOf(const std::string& id) const;
    [[nodiscard]] bool Holds(const std::string& id) const;
    // How many list queries of the path the book answered, and how many asked for one document.
    [[nodiscard]] int ListQueries(const std::string& path) const;
    [[nodiscard]] int RowQueries(const std::string& path) const;

    // ---- used by the service ----
    [[nodiscard]] bool Lists(const std::string& path) const;
    [[nodiscard]] std::string Query(const std::string& path, const CAPPParamItem& params);
    // The table of the page's documents holding the id; null when none does.
    [[nodiscard]] const StoreTable* TableOf(const std::string& path, const std::string& id) const;
    // A field of the held document; empty when it has none.
    [[nodiscard]] std::string FieldOf(const StoreTable& table, const std::string& id, const std::string& name) const;
    // Sets fields on each document of the page named by the items; the reply lists each changed one.
    [[nodiscard]] std::string SetOnItems(
        const std::string& path, const CAPPParamItem& params, const std::string& idField,
        const std::function<void(const std::map<std::string, std::string>& document, const CAPPParamItem& item,
                                 std::map<std::string, std::string>& changed)>& change);
    // Deletes the page's documents the items name; a verified or closed one refuses the whole
    // request and nothing goes.
    [[nodiscard]] std::string Remove(const std::string& path, const CAPPParamItem& params);

  private:
    FakeRecordStore& m_store;
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_listQueries;
    std::map<std::string, int> m_rowQueries;
};
