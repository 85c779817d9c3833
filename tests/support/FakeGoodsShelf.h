#pragma once
// The fake service's warehouse master data: goods, goods categories, storage locations,
// warehouses and their staff, from the sample fixtures, with what the requests changed: shelf
// and freeze flags, holds, zones, states, inserts, updates and deletions.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class FakeService::GoodsShelf
{
  public:
    GoodsShelf();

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
    [[nodiscard]] std::string SetFlag(const std::string& table, const CAPPParamItem& params, const char* field,
                                      const char* value);
    [[nodiscard]] std::string SetZone(const CAPPParamItem& params);
    void Load(const std::string& table, const std::string& fixture);

    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<Row>> m_tables;
    int m_nextId = 960001;
};
