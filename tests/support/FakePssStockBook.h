#pragma once
// The fake service's purchase-sales-stock stock: rows of goods at storage locations (the record
// store's table, started from the sample fixture) with their holds, remarks, qualities and
// counts, the totals by goods or by batch worked out from them, and the stock-taking view; each
// count is kept as a modification record of the store. Its ids are its own: a warehouse path
// that names one of them is refused, since the warehouse ledger would act on another row.

#include "tests/support/FakeService.h"

#include <map>
#include <string>
#include <vector>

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

class FakeService::PssStockBook
{
  public:
    explicit PssStockBook(FakeService& service);

    // The answer to one of its requests; empty for requests that are not its own.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // A stock row as kept now; empty when there is none.
    [[nodiscard]] Row StockRow(const std::string& id) const;

  private:
    [[nodiscard]] std::vector<Row> Rows() const;
    [[nodiscard]] bool Owns(const std::string& id) const;
    [[nodiscard]] bool OwnsEvery(const CAPPParamItem& params, const char* field) const;
    [[nodiscard]] std::string QueryLocations(const CAPPParamItem& params) const;
    [[nodiscard]] std::string QueryTotals(const CAPPParamItem& params) const;
    [[nodiscard]] std::string Change(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string Modify(const CAPPParamItem& params);

    FakeService& m_service;
};
