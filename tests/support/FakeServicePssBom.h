#pragma once
// The fake service's production bills of materials (FakeServicePssBom.cpp): the lines of the
// sample catalogue goods, listed by the parent's code, read back by id, saved and deleted, with
// what the requests changed. Saves and deletes are refused, as the service refuses them, for an
// account whose right was withheld.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// 物料清单 on the goods catalogue with the production BOM manager's buttons and saves.
inline constexpr const char* kPssBomRights[] = {
    "mes_mbom_mg", "mes_mbom_update", "mes_mbom_new", "mes_mbom_delete", "mes_mbom_stop_set",
};

class FakeService::PssBomBook
{
  public:
    PssBomBook();

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(FakeService& service, const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // The production lines of the parent goods code, in order.
    [[nodiscard]] std::vector<Row> Lines(const std::string& partNo) const;

  private:
    mutable std::mutex m_mutex;
    std::vector<Row> m_lines;
    int m_nextId = 9921;
};
