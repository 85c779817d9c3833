#pragma once
// The stand-in's purchase-sales-stock and manufacturing routes, all on the record store
// (FakeRecordTables.h): the goods catalogue with the purchase orders (FakeServicePss.cpp), the
// sales orders (FakeServicePssSales.cpp), both moving the stock rows through their chain
// (FakeServicePssOrderChain.h), the stock rows by location with their totals and counts
// (FakeServicePssStock.cpp), and the design bills of materials with the production plans
// (FakeServiceMes.cpp). Changes are refused, as the service refuses them, for an account whose
// right was withheld, for records the store does not hold and for steps out of order; a refused
// request changes nothing.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"

#include <string>
#include <vector>

class CAPPParamItem;

// 进销存 with 采购订单: the group, the list with every button and the editor's saves and stock-in.
// The group takes the top of the menu, so the sample account holds these only when granted.
inline constexpr const char* kPssOrderRights[] = {
    "pss_mg",
    "pss_p_order_mg",
    "pss_p_order_new",
    "pss_p_order_update",
    "pss_p_order_invalid",
    "pss_p_order_delete",
    "pss_p_order_submit",
    "pss_p_order_unsubmit",
    "pss_p_order_approve",
    "pss_p_order_unapprove",
    "pss_p_order_in",
    "pss_p_order_unin",
    "pss_p_order_verify",
    "pss_p_order_unverify",
    // 库存管理 with its two detail lists.
    "pss_inventory_mg",
    "pss_in_list_query",
    "pss_out_list_query",
};

// 进销存 with 销售订单: the list with every button and the editor's saves and stock-out.
inline constexpr const char* kPssSalesOrderRights[] = {
    "pss_mg",
    "pss_s_order_mg",
    "pss_s_order_new",
    "pss_s_order_update",
    "pss_s_order_invalid",
    "pss_s_order_delete",
    "pss_s_order_submit",
    "pss_s_order_unsubmit",
    "pss_s_order_approve",
    "pss_s_order_unapprove",
    "pss_s_order_out",
    "pss_s_order_unout",
    "pss_s_order_verify",
    "pss_s_order_unverify",
};

// 库存管理 with every stock tab and the location tab's and stock-taking's buttons.
inline constexpr const char* kPssStockRights[] = {
    "pss_mg",
    "pss_inventory_mg",
    "pss_inventory_query",
    "pss_lc_inventory_query",
    "pss_take_stock",
    "pss_in_list_query",
    "pss_out_list_query",
    "pss_moving",
    "pss_inventory_hold",
    "pss_inventory_release",
    "pss_stock_remark_update",
    "pss_quality_set",
    "pss_stock_upload_warranty",
    "pss_inventory_import",
};

// 物料清单 on the goods list and the design BOM manager's buttons and saves.
inline constexpr const char* kMesBomRights[] = {
    "mes_mbom_mg", "mes_mbom_update", "mes_ebom_new", "mes_ebom_delete", "mes_ebom_stop_set",
};

// 生产计划 (the right as the service spells it) with the plan editor's buttons.
inline constexpr const char* kMesPlanRights[] = {
    "mes_prodution_plan_mg",       "mes_production_plan_update", "mes_production_plan_new",
    "mes_production_plan_invalid", "mes_production_plan_done",
};

// The answers to their paths; empty for other paths. The stock's come first: it refuses the
// warehouse paths that name one of its rows.
[[nodiscard]] std::string PssGoodsAnswer(FakeService& service, const std::string& path,
                                         const CAPPParamItem& params);
[[nodiscard]] std::string PssSalesAnswer(FakeService& service, const std::string& path,
                                         const CAPPParamItem& params);
[[nodiscard]] std::string PssStockAnswer(FakeService& service, const std::string& path,
                                         const CAPPParamItem& params);
[[nodiscard]] std::string MesAnswer(FakeService& service, const std::string& path,
                                    const CAPPParamItem& params);

// A production plan's fields as kept now (its material lines apart); empty when there is none.
[[nodiscard]] FakeRecordStore::Record MesPlan(FakeService& service, const std::string& id);
// The design lines of the parent goods code, in the order stored, their fields only.
[[nodiscard]] std::vector<FakeRecordStore::Record> MesDesignLines(FakeService& service,
                                                                  const std::string& partNo);
// A record of the store as kept now; empty when there is none.
[[nodiscard]] inline FakeRecordStore::Record StoredRecord(FakeService& service, const StoreTable& table,
                                                          const std::string& id)
{
    return service.RecordStore().Find(table, id).value_or(FakeRecordStore::Record{});
}
