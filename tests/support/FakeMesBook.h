#pragma once
// The fake service's manufacturing records: the design bill-of-materials lines of the sample
// goods, with what the requests changed. Saves and deletes are refused, as the service refuses
// them, for an account whose right was withheld.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

// 物料清单 on the goods list and the design BOM manager's buttons and saves.
inline constexpr const char* kMesBomRights[] = {
    "mes_mbom_mg", "mes_mbom_update", "mes_ebom_new", "mes_ebom_delete", "mes_ebom_stop_set",
};

class FakeService::MesBook
{
  public:
    MesBook();

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(FakeService& service, const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // The design lines of the parent goods code, in order.
    [[nodiscard]] std::vector<Row> DesignLines(const std::string& partNo) const;

  private:
    mutable std::mutex m_mutex;
    std::vector<Row> m_design;
    int m_nextId = 9601;
};
