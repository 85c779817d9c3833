#pragma once
// The fake service's transport orders as the transport-order editor and the management list use
// them, kept in the record store (FakeServiceTransportChain.h): the sample orders with their
// loaded waybills, new ones inserted with the id and number the store gives, an update stored as
// sent (its waybill list replacing the old one), one order read back by id, and the stock waybill
// (the store's) a new through order is made for.

#include "tests/support/FakeService.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;

class FakeService::TransportOrderBook
{
  public:
    explicit TransportOrderBook(FakeRecordStore& store);
    ~TransportOrderBook();

    // The answer to one of the editor's paths; empty when the request is not the book's.
    [[nodiscard]] std::string Answer(const std::string& path, const CAPPParamItem& params);
    // The waybill ids of an order's loaded goods, in the order they were saved.
    [[nodiscard]] std::vector<std::string> WaybillsOf(const std::string& orderId) const;
    // A field of an order; empty when there is none.
    [[nodiscard]] std::string Field(const std::string& orderId, const std::string& name) const;
    // How many inserts and updates the book took.
    [[nodiscard]] int SaveCount() const;
    // The distribution fees of the waybills loaded on an order, and their update.
    [[nodiscard]] std::string DistributionRows(const CAPPParamItem& params) const;
    [[nodiscard]] std::string StoreDistribution(const CAPPParamItem& params);
    // The fee field of an order's waybill as last stored; empty when none was.
    [[nodiscard]] std::string DistributionField(const std::string& shippingOrderId, const std::string& name) const;
    // How many truck-delivery marks or unmarks the book answered.
    [[nodiscard]] int TruckMoveCount() const;
    // The management list's paths (FakeServiceTransportOrderList.cpp): the list by its
    // conditions, paged; the state actions on the orders named; the driver and vehicle choices.
    // Calls the service's login may not make are refused; empty when the request is not one of
    // them, or names an order the book does not keep.
    [[nodiscard]] std::string ListAnswer(const std::string& path, const CAPPParamItem& params,
                                         const FakeService& service);

    // The agreement's party corrections of an order (FakeServiceTransportOrderProtocol.cpp),
    // refused without the right to change orders; empty when the request is not one of them.
    [[nodiscard]] std::string ProtocolAnswer(const std::string& path, const CAPPParamItem& params,
                                             const FakeService& service);

  private:
    [[nodiscard]] std::string Reply(const std::string& id) const;
    [[nodiscard]] std::string Store(const CAPPParamItem& sent, bool insert);
    [[nodiscard]] std::string StockWaybill(const CAPPParamItem& params) const;
    // The waybill of that id as the stock answers it into the node; false when there is none.
    [[nodiscard]] bool CopyStockWaybill(const std::string& id, CAPPParamItem& into) const;
    // The loaded goods rows named by the request marked "1" or "0" for the truck to deliver,
    // or, without a mark, as each item says.
    [[nodiscard]] std::string MarkTruckDelivery(const CAPPParamItem& params, const char* mark);
    // The loaded goods rows named by the request arrived (from "working") or back on the way
    // (from "arrived"); a row in another state refuses the whole request.
    [[nodiscard]] std::string MarkArrival(const CAPPParamItem& params, bool arrived);
    // The loaded goods rows named by the request cancelled, rejected or back at work; one unknown row
    // refuses the whole request. The page has already judged each row's state.
    [[nodiscard]] std::string MoveLoadedGoods(const CAPPParamItem& params, const char* to);
    [[nodiscard]] std::string ListOrders(const CAPPParamItem& params) const;
    [[nodiscard]] std::string ListInboundOrders(const CAPPParamItem& params) const;
    [[nodiscard]] std::string ChangeOrders(const std::string& path, const CAPPParamItem& params);
    [[nodiscard]] std::string ListLoadedGoods(const CAPPParamItem& params) const;
    [[nodiscard]] std::string ReturnLoadedGoods(const CAPPParamItem& params);

    mutable std::mutex m_mutex;
    FakeRecordStore& m_store; // the orders and their distribution fees
    int m_nextGoodsId = 930001;
    int m_saves = 0;
    int m_truckMoves = 0;
};
