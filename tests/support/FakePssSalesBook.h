#pragma once
// The fake service's sales orders of the purchase-sales-stock ledger, kept in the record store
// with their goods lines (FakeServicePssOrderChain.h): saves, line deletes, the approval chain,
// stock-out and its reversal, verification, invalidation and deletion. Each change is refused,
// as the service refuses it, for an account whose right was withheld, and a stock-out of an
// order that is not approved is refused whoever asks.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePssOrderChain.h"

#include <map>
#include <string>
#include <vector>

// 进销存 with 销售订单: the list with every button and the editor's saves and stock-out. The
// group takes the top of the menu, so the sample account holds these only when granted.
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

class FakeService::PssSalesBook
{
  public:
    explicit PssSalesBook(FakeService& service);

    // The answer to one of its paths; empty for other paths.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // An order as kept now; empty when there is none.
    [[nodiscard]] Row Order(const std::string& id) const;
    [[nodiscard]] std::vector<Row> Lines(const std::string& orderId) const;
    [[nodiscard]] std::vector<Row> OrdersWhere(const std::string& field, const std::string& value) const;

  private:
    PssOrderChain m_orders;
};
