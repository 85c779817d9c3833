#pragma once
// The fake service's warehouse stock: the stock rows of the record store, with the holds,
// releases, qualities, remarks and deletions of initial stock that requests made, the totals by
// goods, and the stock page's records (the lines stocked in and out, moves, modifications,
// unpacks and quality changes), all kept in the store.

#include "tests/support/FakeService.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class FakeRecordStore;

class FakeService::StockShelf
{
  public:
    explicit StockShelf(FakeRecordStore& store);

    // The answer to a stock path; empty when the path is not one.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);

    using Row = std::map<std::string, std::string>;
    // The row as the service keeps it now; empty when there is none.
    [[nodiscard]] Row Find(const std::string& id) const;
    // How many rows each query path listed, counted over every request.
    [[nodiscard]] int RowsListed(const std::string& path) const;

  private:
    // The stock rows as the store keeps them now.
    [[nodiscard]] std::vector<Row> Rows() const;
    [[nodiscard]] std::string ListLocationStock(const CAPPParamItem& params);
    [[nodiscard]] std::string ListTotals(const CAPPParamItem& params);
    [[nodiscard]] std::string ListQuality(const CAPPParamItem& params) const;
    // The history of the query day, one row per customer and goods (and batch on request).
    [[nodiscard]] std::string ListHistory(const CAPPParamItem& params) const;
    [[nodiscard]] std::string SearchGoods(const CAPPParamItem& params) const;
    // Sets the fields on every row the request's items name; answers those rows.
    [[nodiscard]] std::string Change(const CAPPParamItem& params, const std::string& path);
    [[nodiscard]] std::string DeleteInitial(const CAPPParamItem& params);
    [[nodiscard]] bool Passes(const Row& row, const CAPPParamItem& params) const;
    // The record lists of the stock page: lines of finished orders, moves, modifications of
    // counted stock, the stock rows to count, and unpacks, with the steps that make and undo
    // them; empty when the path is none of them.
    [[nodiscard]] std::string AnswerRecords(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string ListRecords(const std::vector<Row>& rows, const CAPPParamItem& params,
                                          const char* direction) const;
    // Moves stock rows' quantities to other locations; all of the request or none of it.
    [[nodiscard]] std::string Move(const CAPPParamItem& params);
    [[nodiscard]] std::string Unpack(const CAPPParamItem& params);
    [[nodiscard]] std::string InvalidateUnpacks(const CAPPParamItem& params);
    [[nodiscard]] std::string InvalidateModifications(const CAPPParamItem& params);
    [[nodiscard]] std::string ConvertModifications(const CAPPParamItem& params);
    // The goods of a customer with their stock summed over its rows, for the sales picker.
    [[nodiscard]] std::string ListGoodsForSale(const CAPPParamItem& params) const;

    mutable std::mutex m_mutex;
    FakeRecordStore& m_store;
    std::map<std::string, int> m_listed;

  public:
    // A count's correction of one stock row, kept as a modification waiting to be converted.
    [[nodiscard]] std::string AddModification(const CAPPParamItem& params);
    // The record of that id in the modification or unpack records, as kept now.
    [[nodiscard]] Row FindRecord(const std::string& id) const;
    // The warehouses whose modifications were converted, in order.
    [[nodiscard]] std::vector<std::string> ConvertedWarehouses() const;

  private:
    std::vector<std::string> m_converted;
};
