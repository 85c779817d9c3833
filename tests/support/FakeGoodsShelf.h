#pragma once
// The fake service's warehouse master data in the record store (FakeRecordTables.h): goods, goods
// categories, storage locations, warehouses and their staff, each a table started from its
// samples, with what the requests changed: shelf and freeze flags, holds, zones, states, inserts,
// updates and deletions. A request naming a record the store does not hold is refused (404), a
// new record without its key field too (400), and a refused request changes nothing.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class FakeRecordStore;
struct StoreTable;

class FakeService::GoodsShelf
{
  public:
    explicit GoodsShelf(FakeRecordStore& store);

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // The record of that table and id as kept now; empty when there is none.
    [[nodiscard]] Row Find(const std::string& table, const std::string& id) const;
    // The records of the table whose field holds the value.
    [[nodiscard]] std::vector<Row> FindAll(const std::string& table, const std::string& field,
                                           const std::string& value) const;
    [[nodiscard]] size_t Count(const std::string& table) const;

  private:
    [[nodiscard]] std::string Query(const std::string& table, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Insert(const std::string& table, const CAPPParamItem& params);
    [[nodiscard]] std::string Update(const std::string& table, const CAPPParamItem& params);
    [[nodiscard]] std::string Remove(const std::string& table, const CAPPParamItem& params);
    [[nodiscard]] std::string SetFlag(const StoreTable& records, const CAPPParamItem& params, const char* field,
                                      const char* value);
    [[nodiscard]] std::string SetZone(const CAPPParamItem& params);

    std::mutex m_mutex; // a request's checks and writes go together
    FakeRecordStore& m_store;
};
