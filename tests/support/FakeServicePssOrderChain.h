#pragma once
// The purchase-sales-stock orders in the stand-in's one set of books: the purchase orders and the
// sales orders, each a table of the record store (FakeRecordTables.h) with its goods lines nested
// in the order, started from the sample orders. Both sides share one chain: saved and read back
// with their lines, moved along the approval chain as a table of steps, and put into or taken
// out of stock against the purchase-sales-stock stock rows. A purchase order's 入库 raises the
// rows its lines name (a line naming none makes its row) and 取消入库 lowers them again; a sales
// order's 出库 lowers the rows and 取消出库 gives them back; no row goes below zero, and a
// request with one refused order moves nothing.

#include "tests/support/FakeService.h"

#include <map>
#include <string>
#include <vector>

struct PssOrderSide;

class PssOrderChain
{
  public:
    using Row = std::map<std::string, std::string>;

    PssOrderChain(FakeService& service, const PssOrderSide& side);

    // The answer to one of the side's paths; empty for other paths.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    // An order as stored now (its lines apart); empty when there is none.
    [[nodiscard]] Row Order(const std::string& id) const;
    [[nodiscard]] std::vector<Row> Lines(const std::string& orderId) const;
    [[nodiscard]] std::vector<Row> OrdersWhere(const std::string& field, const std::string& value) const;
    // The orders in one of the states, each with its lines.
    [[nodiscard]] std::vector<std::pair<Row, std::vector<Row>>>
    OrdersIn(const std::vector<std::string>& states) const;

  private:
    [[nodiscard]] std::string Query(const CAPPParamItem& params) const;
    [[nodiscard]] std::string Save(const CAPPParamItem& params, bool insert);
    [[nodiscard]] std::string DeleteLines(const CAPPParamItem& params);
    [[nodiscard]] std::string DeleteOrders(const CAPPParamItem& params);
    [[nodiscard]] std::string Stock(const CAPPParamItem& params);
    [[nodiscard]] std::string Step(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string OrderReply(const std::string& id) const;
    [[nodiscard]] std::string NextLineId() const;

    FakeService& m_service;
    const PssOrderSide& m_side;
};

// The two sides.
extern const PssOrderSide kPssPurchaseSide;
extern const PssOrderSide kPssSalesSide;
