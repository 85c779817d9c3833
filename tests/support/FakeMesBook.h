#pragma once
// The fake service's manufacturing records, kept in the record store (FakeRecordTables.h) and
// started from the samples: the design bill-of-materials lines of the goods, and the production
// plans with their material lines, completed or invalidated as a table of steps. Saves and
// deletes are refused, as the service refuses them, for an account whose right was withheld; a
// record the store does not hold, a save without the fields the record needs and a step out of
// order are refused too.

#include "tests/support/FakeService.h"

#include <map>
#include <string>
#include <vector>

// 物料清单 on the goods list and the design BOM manager's buttons and saves.
inline constexpr const char* kMesBomRights[] = {
    "mes_mbom_mg", "mes_mbom_update", "mes_ebom_new", "mes_ebom_delete", "mes_ebom_stop_set",
};

// 生产计划 (the right as the service spells it) with the plan editor's buttons.
inline constexpr const char* kMesPlanRights[] = {
    "mes_prodution_plan_mg", "mes_production_plan_update", "mes_production_plan_new",
    "mes_production_plan_invalid", "mes_production_plan_done",
};

class FakeService::MesBook
{
  public:
    explicit MesBook(FakeService& service);

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(FakeService& service, const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // The design lines of the parent goods code, in order.
    [[nodiscard]] std::vector<Row> DesignLines(const std::string& partNo) const;
    // A production plan as kept now; empty when there is none.
    [[nodiscard]] Row Plan(const std::string& id) const;

  private:
    [[nodiscard]] std::string DesignAnswer(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string PlanAnswer(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string PlanReply(const std::vector<std::string>& ids) const;

    FakeService& m_service;
};
