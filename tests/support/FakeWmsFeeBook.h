#pragma once
// The fake service's charges and expenses of warehouse orders and the fee links of the order
// types, all records of the record store started from their samples: listed by order and read by
// id, paged as asked; inserted in batches (each item answered with its new record, numbered by
// the service and named after its order as stored); verified, unverified and invalidated in
// order. A fee the store does not hold, an insert without the fields a fee needs and a step out
// of order (verifying a verified fee, invalidating a verified one) are refused, and a request
// with one refused fee changes none. The warehouse's rates, the order types' fee items and the
// stock rows' dates are records of the record store too.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class FakeService::WmsFeeBook
{
  public:
    explicit WmsFeeBook(FakeService& service);

    // The answer to a fee path; empty when the path is not one.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);
    // A field of a charge or expense by id; empty when there is none.
    [[nodiscard]] std::string Field(const std::string& id, const std::string& field) const;
    // A field of an order type's fee item by id; empty when there is none.
    [[nodiscard]] std::string FeeItemField(const std::string& id, const std::string& field) const;
    // The production and expiry dates of a stock row, as "/api/setGoodsExpired" sets them on the
    // row in the record store.
    [[nodiscard]] std::map<std::string, std::string> ExpiryOf(const std::string& id) const;
    std::string SetExpiry(const CAPPParamItem& params);
    // A field of a rate by id; empty when there is none.
    [[nodiscard]] std::string RateField(const std::string& id, const std::string& field) const;
    // The ids of the order's charges (or expenses), in order.
    [[nodiscard]] std::vector<std::string> FeesOf(const std::string& orderId, bool expenses) const;

  private:
    using Fields = std::map<std::string, std::string>;
    struct Side;
    struct Step;
    [[nodiscard]] std::string List(const Side& side, const CAPPParamItem& params) const;
    [[nodiscard]] std::string Insert(const Side& side, const CAPPParamItem& params);
    [[nodiscard]] std::string Move(const Side& side, const Step& step, const CAPPParamItem& params);
    [[nodiscard]] std::string FeeLinks(const CAPPParamItem& params) const;
    [[nodiscard]] std::string FeeName(const std::string& code) const;
    // The rates page's and the rate forms' requests; the order editors' rate lookups are
    // answered by the editors' sample.
    [[nodiscard]] std::string Rates(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string SaveRate(const CAPPParamItem& params);
    // The fee-item page's requests: the items of one order type or one item by id, and saves.
    [[nodiscard]] std::string FeeItems(const std::string& path, const CAPPParamItem& params);

    FakeService& m_service;
    // A batch is checked whole before any of it is written: one request at a time.
    mutable std::mutex m_mutex;
};
