#pragma once
// The fake service's purchase-sales-stock ledger: the goods catalogue and the purchase orders,
// both in the record store (the catalogue's table "pss_goods" started from the samples, the
// orders' chain FakeServicePssOrderChain.h), so that goods entered at the goods pages are the
// goods the order editors' pickers offer. Changes are refused, as the service refuses them, for
// an account whose right was withheld, for goods the store does not hold (404), and for deleting
// goods still on the shelf (409); a refused request changes nothing.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include <map>
#include <string>
#include <vector>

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

class FakeService::PssLedger
{
  public:
    explicit PssLedger(FakeService& service);

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // A goods record or an order as kept now; empty when there is none.
    [[nodiscard]] Row Goods(const std::string& id) const;
    [[nodiscard]] Row Order(const std::string& id) const;
    // The goods lines of the order, in order.
    [[nodiscard]] std::vector<Row> Lines(const std::string& orderId) const;
    [[nodiscard]] std::vector<Row> GoodsWhere(const std::string& field, const std::string& value) const;
    [[nodiscard]] std::vector<Row> OrdersWhere(const std::string& field, const std::string& value) const;
    [[nodiscard]] size_t GoodsCount() const;

  private:
    [[nodiscard]] std::string QueryGoods(const CAPPParamItem& params) const;
    [[nodiscard]] std::string SaveGoods(const CAPPParamItem& params, bool insert);
    [[nodiscard]] std::string FlagGoods(const CAPPParamItem& params, const char* field, const char* value);
    [[nodiscard]] std::string DeleteGoods(const CAPPParamItem& params);
    // The goods lines of the orders in stock, each with its order's number, supplier and times.
    [[nodiscard]] std::string StockedLines(const CAPPParamItem& params) const;
    [[nodiscard]] std::string ShippedLines(const CAPPParamItem& params) const;

    FakeService& m_service;
    PssOrderChain m_orders;
};
