#pragma once
// The fake service's production bills of materials on the record store (FakeServicePssBom.cpp):
// the lines of the sample catalogue goods, listed by the parent's code, read back by id, saved
// and deleted. Saves and deletes are refused, as the service refuses them, for an account whose
// right was withheld.

#include "tests/support/FakeService.h"

#include <map>
#include <string>
#include <vector>

// 物料清单 on the goods catalogue with the production BOM manager's buttons and saves.
inline constexpr const char* kPssBomRights[] = {
    "mes_mbom_mg", "mes_mbom_update", "mes_mbom_new", "mes_mbom_delete", "mes_mbom_stop_set",
};

struct StoreTable;

// The production bill-of-materials lines: one part ("sub_part_no") of a parent goods ("part_no").
extern const StoreTable kMesProductionBomRecords;

class FakeService::PssBomBook
{
  public:
    explicit PssBomBook(FakeRecordStore& store) : m_store(store) {}

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(FakeService& service, const std::string& path,
                                     const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // The production lines of the parent goods code, in order.
    [[nodiscard]] std::vector<Row> Lines(const std::string& partNo) const;

  private:
    FakeRecordStore& m_store;
};
