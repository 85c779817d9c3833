#include "Tavo/tms/goodspicker/StowageModes.h"

#include "Tavo/tms/ListColumnRuns.h"
namespace
{

constexpr StowageLists kStowageWaybillLists = {"ADD_GOODS_WAREHOUSE_SHIPPING_ORDER_LIST",
                                               "ADD_GOODS_SHIPPING_ORDER_LIST", "RZ_SHIPPING_ORDER",
                                               "ui_table_rz_shipping_order"};
constexpr StowageLists kStowageTOrderLists = {
    "ADD_GOODS_WAREHOUSE_3PL_ORDER_LIST", "ADD_GOODS_3PL_ORDER_LIST", "RZ_T_ORDER", "ui_table_rz_t_order"};
constexpr StowageLists kStowageCashLists = {"ADD_CASH_WAREHOUSE_LIST", "ADD_CASH_LIST", "RZ_CASH",
                                            "ui_cash_s_order"};

constexpr const char* kStowageTOrderHead[] = {"order_time", "order_number"};
constexpr const char* kStowageTOrderT1[] = {"project_name", "project_type", "supplier", "carrier_name"};
constexpr const char* kStowageTOrderTail[] = {"origin_address", "dest_address", "goods_name", "piece",
                                              "package_name",   "weight",       "volume",     "remark"};
constexpr auto kStowageWaybillColumns =
    JoinColumns({"accept_date", "number", "origin_station", "dest_station", "days_in_wms", "goods_name",
                 "piece", "package_name", "weight", "volume", "weight_or_volume", "split_type", "total_fee"},
                kWaybillPartyColumns, kWaybillPaymentColumns, {"rebate"});

bool IsStowageTOrderLeg(int mode)
{
    return mode == 14 || mode == 15 || mode == 18 || mode == 19;
}

// The stock condition of a T-order leg by the record's t_t; empty for any other t_t.
std::string StowageLegStock(int mode, const CString& tt)
{
    if (tt == "m")
        return "m_state";
    if (tt == "p")
        return mode == 18 ? "pbox_state" : "p_state";
    if (tt == "d")
        return mode == 19 ? "dbox_state" : "d_state";
    return {};
}

} // namespace

StowageRows StowageRowsOf(int mode)
{
    if (mode >= 14 && mode <= 19)
        return StowageRows::TOrders;
    return mode == 20 ? StowageRows::Cash : StowageRows::Waybills;
}

const StowageLists& StowageListsOf(int mode)
{
    switch (StowageRowsOf(mode)) {
    case StowageRows::TOrders:
        return kStowageTOrderLists;
    case StowageRows::Cash:
        return kStowageCashLists;
    default:
        return kStowageWaybillLists;
    }
}

const char* StowageKeyField(int mode)
{
    if (IsStowageTOrderLeg(mode))
        return "order_id";
    if (mode == 16 || mode == 17)
        return "id";
    return mode == 20 ? "cash_id" : "shipping_order_id";
}

StowageQueryBar StowageQueryBarOf(int mode, int showSupplier)
{
    if (mode == 14 && showSupplier)
        return StowageQueryBar::Supplier;
    if (mode == 16 || mode == 17)
        return StowageQueryBar::Customer;
    if (mode == 13 || mode == 14 || mode == 15 || mode == 18 || mode == 19 || mode == 20)
        return StowageQueryBar::None;
    return StowageQueryBar::SiteAndConsignor;
}

const char* StowageDateCaption(int mode)
{
    if (mode == 20)
        return "";
    return StowageRowsOf(mode) == StowageRows::TOrders ? "下单时间从" : "受理日期从";
}

bool StowageHasSplitRow(int mode)
{
    return mode != 9 && mode != 10 && mode != 20;
}

const char* StowageInitialSite(const StowageSetup& setup)
{
    return setup.mode == 3 || setup.originSide ? "origin" : "dest";
}

CString StowageQueryPath(const StowageSetup& setup, const CString& siteType)
{
    if (setup.allWaybills)
        return "/api/queryRZSOrder";
    switch (StowageRowsOf(setup.mode)) {
    case StowageRows::TOrders:
        return "/api/queryRZTOrder";
    case StowageRows::Cash:
        return "/api/queryRZCash";
    default:
        break;
    }
    if (setup.mode == 13)
        return setup.originSide ? "/api/queryRZSOrderInventory" : "/api/queryDCSOrderInventory";
    if (StowageQueryBarOf(setup.mode, setup.showSupplier) == StowageQueryBar::SiteAndConsignor)
        return siteType == "dest" ? "/api/queryDCSOrderInventory" : "/api/queryRZSOrderInventory";
    return "/api/queryRZSOrderInventory";
}

const char* StowageQueryType(int mode)
{
    return mode == 13 ? "fee|order" : "fee";
}

StowageConditions StowageHiddenConditions(const StowageSetup& setup)
{
    const int mode = setup.mode;
    StowageConditions conditions;
    const std::string transportType = setup.transportType.str();
    switch (mode) {
    case 1:
    case 5:
        conditions = {{"shipping_order_state", "waiting"}, {"wms", setup.originSide ? "depart" : "dest"}};
        break;
    case 3:
        conditions = {{"shipping_order_state", "waiting_pickup"}, {"wms", transportType}};
        break;
    case 4:
    case 6:
    case 13:
        conditions = {{"shipping_order_state", "waiting"}, {"wms", transportType}};
        break;
    case 7:
        conditions = {{"shipping_order_state", "waiting"}, {"wms", "dest"}};
        break;
    case 14:
    case 15:
    case 18:
    case 19:
        conditions = {{"stock", StowageLegStock(mode, setup.tt)}, {"tos", "w|d"}};
        break;
    case 16:
        conditions = {{"stock", "out"}};
        break;
    case 17:
        conditions = {{"stock", "in"}};
        break;
    case 20:
        conditions = {{"cash_status", "waiting"}};
        break;
    default:
        break;
    }
    if (setup.useTransfer && mode == 5 && setup.originSide)
        conditions.emplace_back("is_transfer", "0");
    if (setup.useTransfer && mode == 6)
        conditions.emplace_back("is_transfer", "1");
    // Empty conditions are never sent; all waybills means any state.
    std::erase_if(conditions, [&](const auto& condition) {
        return condition.second.empty() || (setup.allWaybills && condition.first == "shipping_order_state");
    });
    return conditions;
}

std::vector<const char*> StowageColumnNames(int mode, const CString& tOrderUi)
{
    std::vector<const char*> names;
    if (StowageRowsOf(mode) != StowageRows::TOrders) {
        names.assign(std::begin(kStowageWaybillColumns), std::end(kStowageWaybillColumns));
        return names;
    }
    names.assign(std::begin(kStowageTOrderHead), std::end(kStowageTOrderHead));
    if (tOrderUi == "t2")
        names.push_back("customer_name");
    else
        names.insert(names.end(), std::begin(kStowageTOrderT1), std::end(kStowageTOrderT1));
    names.insert(names.end(), std::begin(kStowageTOrderTail), std::end(kStowageTOrderTail));
    return names;
}
