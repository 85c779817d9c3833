// The fleet's master data, repair orders and tyres as records of the store: what an editor saves
// is what the lists and the pickers read next.
//
// Rules chosen where the program does not say (also in the closing note):
// - a flag step (作废, 审核, 上架, 停用 ...) is refused when the record holds its flag already;
// - a repair order's items and materials are records apart under "maintenance_order_id", a save
//   leaving the order exactly the lines it sends; a new order waits ("waiting") whatever it sends;
// - a tyre operation moves the usage record from the states it may leave (装车 and 外销 of a stock
//   tyre make a new usage record).

#include "tests/support/FakeServiceFleetMaintenance.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

using MaintRow = FakeRecordStore::Record;

// A table's sample rows and the fields a query may narrow them by.
struct MaintSeed {
    // Sample rows for the store's first filling. Later edits live in the store, so these rows
    // never show them.
    std::vector<MaintRow> rows;
    // Each name serves twice: as the request field read and as the record field it is compared
    // with. An id needs no entry here, since Matches tests it anyway.
    std::vector<std::string> filters;
};

// A u8 literal is char8_t text in C++20 and does not convert to std::string, so its bytes are read
// as char and copied unchanged as UTF-8. The pointer must be non-null and its text
// zero-terminated.
std::string MaintText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The branch's defaults go in first and the given fields are written over them, so a caller can
// replace a default by naming it: the item row 4204 turns is_invalid from "0" to "1" this way.
// When a field is given twice, the later value stays.
MaintRow MaintRowOf(std::initializer_list<std::pair<const char*, std::string>> fields)
{
    MaintRow row{
        {"department_id", "12"}, {"department_name", MaintText(u8"杭州顺达物流")}, {"is_invalid", "0"}};
    for (const auto& [name, value] : fields)
        row[name] = value;
    return row;
}

// The same text stands under name and brand_name, but only number and name narrow a query; a sent
// brand_name is not compared. The ids are what the model rows point at through brand_id.
MaintSeed BrandBookSeed()
{
    return MaintSeed{{
                         MaintRowOf({{"id", "310"},
                                     {"number", "JF"},
                                     {"name", MaintText(u8"解放")},
                                     {"brand_name", MaintText(u8"解放")},
                                     {"hour_rate", "80.00"},
                                     {"created_time", "2026-03-02 10:12:00"}}),
                         MaintRowOf({{"id", "311"},
                                     {"number", "DF"},
                                     {"name", MaintText(u8"东风")},
                                     {"brand_name", MaintText(u8"东风")},
                                     {"hour_rate", "75.00"},
                                     {"created_time", "2026-03-02 10:13:00"}}),
                         MaintRowOf({{"id", "312"},
                                     {"number", "ZQ"},
                                     {"name", MaintText(u8"重汽")},
                                     {"brand_name", MaintText(u8"重汽")},
                                     {"hour_rate", "85.00"},
                                     {"created_time", "2026-03-02 10:15:00"}}),
                     },
                     {"number", "name"}};
}

// Both rows belong to brand 310, so a query with brand_id 310 finds two models and one with 311
// finds none. The brand's name is copied into each row rather than looked up, so renaming a brand
// leaves these copies as they are.
MaintSeed ModelBookSeed()
{
    return MaintSeed{{
                         MaintRowOf({{"id", "3201"},
                                     {"brand_id", "310"},
                                     {"brand_name", MaintText(u8"解放")},
                                     {"number", "J6P"},
                                     {"name", MaintText(u8"J6P 牵引车")},
                                     {"vehicle_model", MaintText(u8"J6P 牵引车")}}),
                         MaintRowOf({{"id", "3202"},
                                     {"brand_id", "310"},
                                     {"brand_name", MaintText(u8"解放")},
                                     {"number", "JH6"},
                                     {"name", MaintText(u8"JH6 载货车")},
                                     {"vehicle_model", MaintText(u8"JH6 载货车")}}),
                     },
                     {"brand_id"}};
}

// These rows have no number field, so a refused flag step names such a record by its id (see
// Change). A query narrows by fault_code alone besides the id; fault_descr is not compared.
MaintSeed FaultCodeBookSeed()
{
    return MaintSeed{{
                         MaintRowOf({{"id", "2101"},
                                     {"fault_code", "P0087"},
                                     {"fault_descr", MaintText(u8"燃油轨压力过低")},
                                     {"created_time", "2026-04-11 09:00:00"}}),
                         MaintRowOf({{"id", "2102"},
                                     {"fault_code", "P0299"},
                                     {"fault_descr", MaintText(u8"涡轮增压不足")},
                                     {"created_time", "2026-04-11 09:02:00"}}),
                         MaintRowOf({{"id", "2103"},
                                     {"fault_code", "U0100"},
                                     {"fault_descr", MaintText(u8"与发动机控制模块通信丢失")},
                                     {"created_time", "2026-04-11 09:05:00"}}),
                         MaintRowOf({{"id", "2104"},
                                     {"fault_code", "C1201"},
                                     {"fault_descr", MaintText(u8"ABS系统故障")},
                                     {"created_time", "2026-04-11 09:08:00"}}),
                     },
                     {"fault_code"}};
}

// The ids 410 and 411 are the classify_id values of the item rows, which also repeat the name.
// Changing an id or a name here means changing it there as well.
MaintSeed ClassifyBookSeed()
{
    return MaintSeed{{
                         MaintRowOf({{"id", "410"},
                                     {"number", "BY"},
                                     {"name", MaintText(u8"定期保养")},
                                     {"classify_name", MaintText(u8"定期保养")},
                                     {"created_time", "2026-03-05 14:00:00"}}),
                         MaintRowOf({{"id", "411"},
                                     {"number", "GZ"},
                                     {"name", MaintText(u8"故障维修")},
                                     {"classify_name", MaintText(u8"故障维修")},
                                     {"created_time", "2026-03-05 14:01:00"}}),
                     },
                     {"number", "name"}};
}

// One hours value fills man_hour, insurance_hour and kpi_hour, so the samples cannot tell a reader
// that mixes these three up. The invalid argument overrides the "0" that MaintRowOf puts in.
MaintRow MaintItemRow(const char* id, const char* classifyId, const char8_t* classify, const char* number,
                      const char8_t* name, const char* hours, const char* invalid)
{
    return MaintRowOf({{"id", id},
                       {"classify_id", classifyId},
                       {"classify_name", MaintText(classify)},
                       {"number", number},
                       {"name", MaintText(name)},
                       {"man_hour", hours},
                       {"insurance_hour", hours},
                       {"kpi_hour", hours},
                       {"is_invalid", invalid},
                       {"created_time", "2026-03-06 08:30:00"}});
}

// Item 4204 starts invalid, so an "invalid" step on it is refused while the other three accept it.
// Since is_invalid is not among the filters, a request cannot narrow the list by it.
MaintSeed ItemBookSeed()
{
    return MaintSeed{{
                         MaintItemRow("4201", "410", u8"定期保养", "BY-001", u8"更换机油机滤", "1.5", "0"),
                         MaintItemRow("4202", "410", u8"定期保养", "BY-002", u8"更换空气滤芯", "0.5", "0"),
                         MaintItemRow("4203", "411", u8"故障维修", "GZ-001", u8"刹车片更换", "2", "0"),
                         MaintItemRow("4204", "411", u8"故障维修", "GZ-002", u8"离合器片更换", "4", "1"),
                     },
                     {"number", "name", "classify_name"}};
}

// With no filters listed, a query of this table is narrowed by the id alone.
MaintSeed PartsClassifyBookSeed()
{
    return MaintSeed{
        {
            MaintRowOf(
                {{"id", "530"}, {"name", MaintText(u8"轮胎")}, {"classify_name", MaintText(u8"轮胎")}}),
            MaintRowOf(
                {{"id", "531"}, {"name", MaintText(u8"滤清器")}, {"classify_name", MaintText(u8"滤清器")}}),
        },
        {}};
}

// Parts are narrowed by their class: classify_id 530 gives the two tyres, 531 the oil filter. Each
// row starts with is_disabled "0", so "disable" is accepted at first and "enable" is refused until
// a part has been disabled.
MaintSeed PartsBookSeed()
{
    return MaintSeed{{
                         MaintRowOf({{"id", "5301"},
                                     {"classify_id", "530"},
                                     {"classify_name", MaintText(u8"轮胎")},
                                     {"number", "LT-29580"},
                                     {"name", MaintText(u8"米其林 295/80R22.5")},
                                     {"origin", MaintText(u8"泰国")},
                                     {"unit", MaintText(u8"条")},
                                     {"sale_price", "2350.00"},
                                     {"is_disabled", "0"}}),
                         MaintRowOf({{"id", "5302"},
                                     {"classify_id", "530"},
                                     {"classify_name", MaintText(u8"轮胎")},
                                     {"number", "LT-1200"},
                                     {"name", MaintText(u8"双钱 12R22.5")},
                                     {"origin", MaintText(u8"上海")},
                                     {"unit", MaintText(u8"条")},
                                     {"sale_price", "1580.00"},
                                     {"is_disabled", "0"}}),
                         MaintRowOf({{"id", "5303"},
                                     {"classify_id", "531"},
                                     {"classify_name", MaintText(u8"滤清器")},
                                     {"number", "LX-1012"},
                                     {"name", MaintText(u8"机油滤清器")},
                                     {"origin", MaintText(u8"无锡")},
                                     {"unit", MaintText(u8"个")},
                                     {"sale_price", "85.00"},
                                     {"is_disabled", "0"}}),
                     },
                     {"classify_id"}};
}

// A repair order with its items and materials as the service keeps them.
struct MaintOrder {
    // The order's own row. Its id is what SeedFleetMaintenance later writes into the lines as
    // their link.
    MaintRow fields;
    // Item lines as they stand before seeding, without the id of their order.
    std::vector<MaintRow> items;
    // Material lines, likewise without the order's id; the list may be empty, as for order 81003.
    std::vector<MaintRow> parts;
};

// Builds the sample orders and also the defaults of a new order in SaveOrder, so a change here
// reaches both. The fees are taken as given and not added up: a caller must keep the total right
// itself, as order 81001 does with 120.00 + 170.00 + 30.00 = 320.00. Only is_invalid is derived,
// being "1" exactly when the state is "invalid", so the two agree.
MaintRow MaintOrderRow(const char* id, const char* number, const char* time, const char* state,
                       const char8_t* vehicle, const char8_t* brand, const char8_t* model,
                       const char* mileage, const char8_t* shop, const char* phone, const char* manFee,
                       const char* partsFee, const char* otherFee, const char* total, const char* verified)
{
    return MaintRowOf({{"id", id},
                       {"number", number},
                       {"maintenance_time", time},
                       {"maintenance_state", state},
                       {"vehicle_number", MaintText(vehicle)},
                       {"vehicle_brand", MaintText(brand)},
                       {"vehicle_model", MaintText(model)},
                       {"mileage", mileage},
                       {"supplier", MaintText(shop)},
                       {"supplier_phone", phone},
                       {"man_fee", manFee},
                       {"parts_fee", partsFee},
                       {"other_fee", otherFee},
                       {"total_fee", total},
                       {"is_verified", verified},
                       {"is_closed", "0"},
                       {"is_invalid", std::string(state) == "invalid" ? "1" : "0"},
                       {"op_name", MaintText(u8"王芳")},
                       {"major_name", MaintText(u8"李师傅")},
                       {"remark", ""}});
}

MaintRow MaintOrderItemRow(const char* id, const char* number, const char8_t* name, const char8_t* classify,
                           const char* hours, const char* rate, const char* fee)
{
    return {{"id", id},
            {"number", number},
            {"name", MaintText(name)},
            {"classify_name", MaintText(classify)},
            {"man_hour", hours},
            {"man_hour_rate", rate},
            {"man_fee", fee}};
}

MaintRow MaintOrderPartRow(const char* id, const char* number, const char8_t* name, const char8_t* origin,
                           const char* quantity, const char* price, const char* fee)
{
    return {{"id", id},
            {"number", number},
            {"name", MaintText(name)},
            {"origin", MaintText(origin)},
            {"quantity", quantity},
            {"sale_price", price},
            {"parts_fee", fee},
            {"unit", MaintText(u8"个")}};
}

// The four orders cover the cases the steps distinguish: waiting (81001), working (81002), waiting
// but verified (81003) and invalid (81004). Order 81003 has no materials and 81004 no lines at
// all, so empty lists occur too. An order's fees equal the sums of its lines' fees, which edits to
// these rows should preserve.
std::vector<MaintOrder> MaintOrdersSeed()
{
    return std::vector<MaintOrder>{
        {MaintOrderRow("81001", "WX2612180001", "2026-12-18 09:30:00", "waiting", u8"浙A3K821", u8"解放",
                       u8"J6P 牵引车", "186520", u8"杭州通达汽修厂", "0571-86912233", "120.00", "170.00",
                       "30.00", "320.00", "0"),
         {MaintOrderItemRow("91001", "BY-001", u8"更换机油机滤", u8"定期保养", "1.5", "80", "120")},
         {MaintOrderPartRow("92001", "LX-1012", u8"机油滤清器", u8"无锡", "2", "85.00", "170")}},
        {MaintOrderRow("81002", "WX2612160002", "2026-12-16 14:10:00", "working", u8"浙A7M305", u8"东风",
                       u8"天龙 KL", "203110", u8"萧山安达汽车修理厂", "0571-82735566", "200.00", "3160.00",
                       "0.00", "3360.00", "0"),
         {MaintOrderItemRow("91002", "GZ-001", u8"刹车片更换", u8"故障维修", "2", "100", "200")},
         {MaintOrderPartRow("92002", "LT-1200", u8"双钱 12R22.5", u8"上海", "2", "1580.00", "3160")}},
        {MaintOrderRow("81003", "WX2612120003", "2026-12-12 10:00:00", "waiting", u8"浙D2B617", u8"重汽",
                       u8"豪沃 T7H", "98650", u8"绍兴顺发汽修", "0575-88123456", "40.00", "0.00", "0.00",
                       "40.00", "1"),
         {MaintOrderItemRow("91003", "BY-002", u8"更换空气滤芯", u8"定期保养", "0.5", "80", "40")},
         {}},
        {MaintOrderRow("81004", "WX2612080004", "2026-12-08 16:20:00", "invalid", u8"浙G5T630", u8"解放",
                       u8"JH6 载货车", "154300", u8"义乌宏达汽修", "0579-85561234", "0.00", "0.00", "0.00",
                       "0.00", "0"),
         {},
         {}},
    };
}

// In each row quantity is quantity_in less quantity_out: 20 - 8 = 12, 10 - 4 = 6 and 4 - 4 = 0.
// Row 6101 is on the shelf and accepts "off"; the other two are off it and accept "on". Row 6103
// is invalid as well.
MaintSeed TyreStockBookSeed()
{
    return MaintSeed{{
                         MaintRowOf({{"id", "6101"},
                                     {"number", "LT-29580"},
                                     {"name", MaintText(u8"米其林轮胎")},
                                     {"spec", "295/80R22.5"},
                                     {"supplier", MaintText(u8"杭州驰远轮胎商行")},
                                     {"tread", MaintText(u8"纵向花纹")},
                                     {"price", "2350.00"},
                                     {"quantity", "12"},
                                     {"quantity_in", "20"},
                                     {"quantity_out", "8"},
                                     {"is_off_shelf", "0"},
                                     {"op_name", MaintText(u8"王芳")},
                                     {"created_time", "2026-10-08 09:00:00"}}),
                         MaintRowOf({{"id", "6102"},
                                     {"number", "LT-1200"},
                                     {"name", MaintText(u8"双钱轮胎")},
                                     {"spec", "12R22.5"},
                                     {"supplier", MaintText(u8"上海双钱轮胎经销部")},
                                     {"tread", MaintText(u8"混合花纹")},
                                     {"price", "1580.00"},
                                     {"quantity", "6"},
                                     {"quantity_in", "10"},
                                     {"quantity_out", "4"},
                                     {"is_off_shelf", "1"},
                                     {"op_name", MaintText(u8"王芳")},
                                     {"created_time", "2026-10-12 10:30:00"}}),
                         MaintRowOf({{"id", "6103"},
                                     {"number", "LT-1100"},
                                     {"name", MaintText(u8"朝阳轮胎")},
                                     {"spec", "11R22.5"},
                                     {"supplier", MaintText(u8"杭州驰远轮胎商行")},
                                     {"tread", MaintText(u8"横向花纹")},
                                     {"price", "1260.00"},
                                     {"quantity", "0"},
                                     {"quantity_in", "4"},
                                     {"quantity_out", "4"},
                                     {"is_off_shelf", "1"},
                                     {"is_invalid", "1"},
                                     {"op_name", MaintText(u8"王芳")},
                                     {"created_time", "2026-09-20 15:00:00"}}),
                     },
                     {"number", "name"}};
}

// The rows share one number, that of the stock tyre; tyre_number tells the single tyres apart, and
// it is what TyreOperation names in a refusal. An empty vehicle and date stand for a tyre that is
// on no vehicle.
MaintRow MaintTyreUseRow(const char* id, const char* tyreNumber, const char* state, const char8_t* vehicle,
                         const char* mileage, const char* onDate)
{
    return MaintRowOf({{"id", id},
                       {"number", "LT-29580"},
                       {"tyre_number", tyreNumber},
                       {"tyre_state", state},
                       {"supplier", MaintText(u8"杭州驰远轮胎商行")},
                       {"name", MaintText(u8"米其林轮胎")},
                       {"tread", MaintText(u8"纵向花纹")},
                       {"amount", "2350.00"},
                       {"mileage", mileage},
                       {"vehicle_number", MaintText(vehicle)},
                       {"buyer", MaintText(u8"赵海涛")},
                       {"purchase_date", "2026-10-08"},
                       {"product_date", "2026-06-01"},
                       {"on_vehicle_date", onDate},
                       {"op_name", MaintText(u8"王芳")},
                       {"is_verified", "0"},
                       {"remark", ""},
                       {"created_time", "2026-10-08 09:00:00"}});
}

// Each of the five states has at least one row, so each operation finds a tyre it may move and one
// it must refuse. For example "put" fits 6303, which is in stock, but not 6301, which is already
// on a vehicle.
MaintSeed TyreUseBookSeed()
{
    return MaintSeed{
        {
            MaintTyreUseRow("6301", "TY26100801", "tyre_on", u8"浙A3K821", "18650", "2026-10-09"),
            MaintTyreUseRow("6302", "TY26100802", "tyre_on", u8"浙A3K821", "18650", "2026-10-09"),
            MaintTyreUseRow("6303", "TY26100803", "tyre_in", u8"", "0", ""),
            MaintTyreUseRow("6304", "TY26100804", "tyre_change", u8"浙A7M305", "96200", "2026-10-10"),
            MaintTyreUseRow("6305", "TY26100805", "tyre_scrap", u8"浙D2B617", "120400", "2026-10-11"),
            MaintTyreUseRow("6306", "TY26100806", "tyre_sale", u8"", "0", ""),
        },
        {"number", "supplier", "tyre_state", "vehicle_number"}};
}

// Number and created_time are derived: id 6501 gives "RK6501", and the date 2026-10-08 gives
// "2026-10-08 09:00:00". The amount is passed in and must equal quantity times price, as 20 times
// 2350.00 is 47000.00.
MaintRow MaintTyreInRow(const char* id, const char* date, const char8_t* name, const char* spec,
                        const char* quantity, const char* price, const char* amount, const char* verified)
{
    return MaintRowOf({{"id", id},
                       {"number", std::string("RK") + id},
                       {"name", MaintText(name)},
                       {"spec", spec},
                       {"supplier", MaintText(u8"杭州驰远轮胎商行")},
                       {"tread", MaintText(u8"纵向花纹")},
                       {"price", price},
                       {"quantity", quantity},
                       {"amount", amount},
                       {"v_amount", "0.00"},
                       {"need_invoice", "1"},
                       {"op_date", date},
                       {"is_verified", verified},
                       {"op_name", MaintText(u8"王芳")},
                       {"remark", ""},
                       {"created_time", std::string(date) + " 09:00:00"}});
}

// Row 6501 starts verified and the other two do not, so "verify" is refused for 6501 and accepted
// for 6502, and "unverify" the other way round.
MaintSeed TyreInBookSeed()
{
    return MaintSeed{
        {
            MaintTyreInRow("6501", "2026-10-08", u8"米其林轮胎", "295/80R22.5", "20", "2350.00", "47000.00",
                           "1"),
            MaintTyreInRow("6502", "2026-10-12", u8"双钱轮胎", "12R22.5", "10", "1580.00", "15800.00", "0"),
            MaintTyreInRow("6503", "2026-11-03", u8"朝阳轮胎", "11R22.5", "4", "1260.00", "5040.00", "0"),
        },
        {"number", "name"}};
}

} // namespace

// The generic record tables are reached through kEntities, which keeps pointers to them. Such a
// table therefore has to outlive every request, as these namespace-scope constants do.
const StoreTable kVehicleBrandRecords = {"vehicle_brand", "车辆品牌", nullptr, nullptr, "",
                                         nullptr,         nullptr,    {},      401};
const StoreTable kVehicleModelRecords = {"vehicle_model", "车辆型号", nullptr, nullptr, "",
                                         nullptr,         nullptr,    {},      3301};
const StoreTable kFaultCodeRecords = {
    "vehicle_fault_code", "故障码", nullptr, nullptr, "", nullptr, nullptr, {}, 2201};
const StoreTable kMaintenanceClassifyRecords = {
    "vehicle_maintenance_classify", "维修分类", nullptr, nullptr, "", nullptr, nullptr, {}, 501};
const StoreTable kMaintenanceItemRecords = {
    "vehicle_maintenance_item", "维修项目", nullptr, nullptr, "", nullptr, nullptr, {}, 4301};
const StoreTable kPartsClassifyRecords = {
    "vehicle_parts_classify", "配件分类", nullptr, nullptr, "", nullptr, nullptr, {}, 601};
const StoreTable kPartsRecords = {"vehicle_parts", "配件", nullptr, nullptr, "", nullptr, nullptr, {}, 5401};
const StoreTable kTyreStockRecords = {"tyre_info", "车胎", nullptr, nullptr, "", nullptr, nullptr, {}, 6201};
// This table names tyre_state as its state field. Save writes an operation's new state through
// that name, so the field must not be null here.
const StoreTable kTyreUseRecords = {"tyre",       "车胎使用记录", nullptr, nullptr, "",
                                    "tyre_state", nullptr,        {},      6401};
const StoreTable kTyreInRecords = {"tyre_in_list", "车胎入库记录", nullptr, nullptr, "",
                                   nullptr,        nullptr,        {},      6601};
// Orders have a number and a state of their own, unlike the other tables above. SaveOrder relies
// on this when it removes a posted number and state before the insert.
const StoreTable kMaintenanceOrderRecords = {"vehicle_maintenance_order", "维修单",  nullptr, "number", "WX",
                                             "maintenance_state",         "waiting", {},      81101};
// The two line tables are absent from kEntities, so no generic insert, update or delete path leads
// to them; their rows change through the order they belong to.
const StoreTable kMaintenanceOrderItemRecords = {
    "vehicle_maintenance_order_item", "维修单项目", nullptr, nullptr, "", nullptr, nullptr, {}, 91101};
const StoreTable kMaintenanceOrderPartsRecords = {
    "vehicle_maintenance_order_parts", "维修单配件", nullptr, nullptr, "", nullptr, nullptr, {}, 92101};

namespace fleet_maintenance
{

using store_replies::Field;
using Record = FakeRecordStore::Record;

// The line's field naming its repair order.
constexpr const char* kOrderKey = "maintenance_order_id";

// Ties a path's entity name to its table and its sample data. Adding a row to kEntities is enough
// for the generic verbs to work on a new table and for it to be seeded.
struct MaintEntity {
    // Compared whole and with case against the path segment before the verb, so "Tyre" does not
    // catch "TyreList".
    const char* entity;
    const StoreTable* table;
    // Called once for the rows when the store is seeded and again at each query for the filters.
    // It builds a fresh value each time, so it must stay free of side effects and its rows must
    // not be taken for the current data.
    MaintSeed (*seed)();
};

// The three tyre entities are different tables: "Tyre" the stock, "TyreList" the usage records,
// "TyreInList" the stock-ins. Repair orders are not listed because their lines need handling of
// their own.
const MaintEntity kEntities[] = {
    {"VehicleBrand", &kVehicleBrandRecords, &BrandBookSeed},
    {"VehicleModel", &kVehicleModelRecords, &ModelBookSeed},
    {"VehicleFaultCode", &kFaultCodeRecords, &FaultCodeBookSeed},
    {"VehicleMaintenanceClassify", &kMaintenanceClassifyRecords, &ClassifyBookSeed},
    {"VehicleMaintenanceItem", &kMaintenanceItemRecords, &ItemBookSeed},
    {"VehiclePartsClassify", &kPartsClassifyRecords, &PartsClassifyBookSeed},
    {"VehicleParts", &kPartsRecords, &PartsBookSeed},
    {"Tyre", &kTyreStockRecords, &TyreStockBookSeed},
    {"TyreList", &kTyreUseRecords, &TyreUseBookSeed},
    {"TyreInList", &kTyreInRecords, &TyreInBookSeed},
};

// A flag step of the master records: the flag it sets and the value it takes.
const std::pair<const char*, std::pair<const char*, const char*>> kFlagSteps[] = {
    {"invalid", {"is_invalid", "1"}},  {"verify", {"is_verified", "1"}}, {"unverify", {"is_verified", "0"}},
    {"on", {"is_off_shelf", "0"}},     {"off", {"is_off_shelf", "1"}},   {"enable", {"is_disabled", "0"}},
    {"disable", {"is_disabled", "1"}},
};

// A tyre operation: the usage record's states it may leave and the state it takes.
struct TyreStep {
    // The last path segment after "Tyre", for example "put" in "/api/v1/Tyre/put".
    const char* verb;
    // Holding any one of these states is enough for the step to be allowed.
    std::vector<const char*> from;
    // Written over whatever tyre_state the request itself posts.
    const char* to;
};

// No step lists "tyre_sale" as a state to leave, so a sold tyre stays sold as far as these
// operations go. "unscrap" leads to "tyre_in" whatever the tyre was before: one scrapped from a
// vehicle comes back as stock, since the earlier state is not kept. The verbs must be distinct, as
// the first match is taken.
const std::vector<TyreStep> kTyreSteps = {
    {"put", {"tyre_in"}, "tyre_on"},
    {"sale", {"tyre_in"}, "tyre_sale"},
    {"remove", {"tyre_on", "tyre_change"}, "tyre_in"},
    {"return", {"tyre_on"}, "tyre_change"},
    {"unreturn", {"tyre_change"}, "tyre_in"},
    {"scrap", {"tyre_in", "tyre_on", "tyre_change"}, "tyre_scrap"},
    {"unscrap", {"tyre_scrap"}, "tyre_in"},
};

// The rows from the request's offset on, with the count it asks (every row when it names none).
std::string Reply(const std::vector<Record>& rows, const CAPPParamItem& params)
{
    // Both paging values come from the request, while the rows passed in are already filtered.
    const int offset = store_replies::NumberOf(params, "offset");
    const int count = store_replies::NumberOf(params, "rows");
    CAPPParamItem reply;
    // A missing, zero or negative count is passed on as 0, which stands for no limit.
    std::string answer = store_replies::RowsReply(rows, offset, count > 0 ? count : 0);
    (void)ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size()));
    // RowsReply gives finished text, so it is parsed back into a tree to hang the sum on it. The
    // total counts the rows before paging: with four fault codes and a request for two, the page
    // holds two but total_rows is "4".
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

// The sent id exactly, each filter as a part of the record's value.
bool Matches(const Record& row, const CAPPParamItem& params, const std::vector<std::string>& filters)
{
    // The id is tested apart from the filters because it must fit whole: a part match would let
    // "310" find "3101" too.
    if (!store_replies::Matches(row, params, "id"))
        return false;
    // The filters are joined by "and", and the first that fails ends the test. Item BY-001 fits
    // number "BY", but is dropped if a classify_name from the other class is sent along.
    for (const std::string& field : filters)
        if (!store_replies::Matches(row, params, field.c_str(), false))
            return false;
    return true;
}

// Serves the "query" verb of the tables in kEntities. The store is asked without conditions and
// the narrowing is done here, because filters match on parts of a value.
std::string Query(FakeRecordStore& store, const StoreTable& table, const std::vector<std::string>& filters,
                  const CAPPParamItem& params)
{
    std::vector<Record> rows;
    // Accepted rows are moved out of the result being walked. This needs the store to hand over
    // rows of the query's own, since moving from its kept records would empty them.
    for (Record& row : store.Query(table, {}))
        if (Matches(row, params, filters))
            rows.push_back(std::move(row));
    return Reply(rows, params);
}

// The first posted record into the table: a new record with the branch's defaults, or the posted
// fields over the stored one. A tyre operation gives the usage record its state.
std::string Save(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params, bool insert,
                 const char* state = nullptr)
{
    // Only the first posted item is saved; further items in the same request are not looked at.
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(table, "items");
    // The id is taken out of the fields before saving. On an insert it plays no further part and
    // the store's id is used; on an update it selects the record and is not written as a field.
    Record fields = store_replies::FieldsOf(*posted);
    const std::string sentId = Field(fields, "id");
    fields.erase("id");
    // Set after the posted fields were read, so the operation's state wins over one the request
    // sends. A caller that passes a state must also pass a table that names a state field.
    if (state != nullptr)
        fields[table.stateField] = state;
    std::string id = sentId;
    if (insert) {
        // The defaults go in first and the posted fields over them, so a request may set its own
        // department or created_time. The default time is a constant: the same request gives the
        // same record in each run, but records added one after another do not differ by it.
        Record fresh = MaintRowOf({{"created_time", "2026-12-19 09:00:00"}});
        for (const auto& [name, value] : fields)
            fresh[name] = value;
        std::string refusal;
        // The store may turn the record down. The text it leaves in refusal is then the whole
        // answer, and nothing has been added.
        const auto stored = store.Insert(table, *store_replies::NodeOf(fresh), &refusal);
        if (!stored)
            return refusal;
        // Taken from the stored record, because the id is given during the insert.
        id = Field(*stored, "id");
    } else if (sentId.empty()) {
        // An update cannot choose its record without an id, so this is tested before the store is
        // touched.
        return FakeRecordStore::MissingField(table, "id");
    } else if (!store.Update(table, id, fields)) {
        return FakeRecordStore::UnknownRecord(table, id);
    }
    // The record is read again so that the answer shows what the store now holds, defaults and
    // untouched fields included, rather than what was posted. The result of Find is used unchecked
    // because the insert or update just before it succeeded.
    return store_replies::RecordsReply(store, {*store.Find(table, id)});
}

// Moves a usage record, not the stock record, although the path says "Tyre". With an id the record
// must exist and be in one of the step's states; without one, "put" and "sale" create it. Both
// ways end in Save, which stores the posted fields together with the new state.
std::string TyreOperation(FakeRecordStore& store, const TyreStep& step, const CAPPParamItem& params)
{
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    // A request without items also gives an empty id here. For "put" and "sale" it goes on to
    // Save, which then answers that the items are missing; for the other verbs the answer is that
    // the id is missing.
    const std::string id = posted != nullptr ? posted->GetChildValue("id") : std::string();
    if (id.empty()) {
        // A stock tyre's first use.
        if (std::string(step.verb) != "put" && std::string(step.verb) != "sale")
            return FakeRecordStore::MissingField(kTyreUseRecords, "id");
        // The new record starts directly in the step's target state, "tyre_on" or "tyre_sale",
        // without having been "tyre_in" first. No state check applies, as there is no earlier
        // state.
        return Save(store, kTyreUseRecords, params, true, step.to);
    }
    // Looked up before saving because the permission depends on the stored state, not on one the
    // request claims.
    const std::optional<Record> held = store.Find(kTyreUseRecords, id);
    if (!held)
        return FakeRecordStore::UnknownRecord(kTyreUseRecords, id);
    // The state is a std::string, so the comparison below is by content although the step's states
    // are plain pointers.
    const std::string current = Field(*held, "tyre_state");
    bool leaves = false;
    for (const char* from : step.from)
        leaves = leaves || current == from;
    // "put" on tyre 6301 ends here: its state "tyre_on" is not in the step's list, so the answer
    // names TY26100801 and the record stays as it was.
    if (!leaves)
        return FakeRecordStore::OutOfOrder(kTyreUseRecords, Field(*held, "tyre_number"));
    // Fields sent along, such as a vehicle or a date, are saved in the same update as the state.
    // Fields that are not sent are not adjusted to the new state.
    return Save(store, kTyreUseRecords, params, false, step.to);
}

// Each posted id takes the flag, or leaves the table; an unknown id, or a record holding the flag
// already, refuses the whole request.
std::string Change(FakeRecordStore& store, const StoreTable& table, const CAPPParamItem& params,
                   const std::pair<const char*, const char*>* flag)
{
    // Unlike Save, this handles several ids in one request. A null flag means deletion; otherwise
    // the pair gives the field and the value to write.
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(table, "id");
    // This first pass only checks and the second one writes, so a refusal leaves the table
    // untouched. If part 5301 and an unknown id are disabled together, 5301 stays enabled. Merging
    // the loops would break that, and would also refuse an id sent twice, because its second turn
    // would find the flag already set.
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(table, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(table, id);
        // Holding the flag means having exactly the target value. The refusal names the record by
        // its number if it has one and by its id otherwise, as with a fault code.
        if (flag != nullptr && Field(*held, flag->first) == flag->second)
            return FakeRecordStore::OutOfOrder(table,
                                               Field(*held, "number").empty() ? id : Field(*held, "number"));
    }
    // The answer lists just the id and the changed field for each record, not the full records as
    // Save does.
    std::vector<Record> changed;
    for (const std::string& id : ids) {
        // Deleting takes the record out of the table. The is_deleted mark exists in the answer
        // only, so a later query does not find a deleted row to filter out. The result of Remove
        // is ignored because the first pass found the id.
        if (flag == nullptr) {
            (void)store.Remove(table, id);
            changed.push_back({{"id", id}, {"is_deleted", "1"}});
            continue;
        }
        (void)store.Update(table, id, Record{{flag->first, flag->second}});
        changed.push_back({{"id", id}, {flag->first, flag->second}});
    }
    return store_replies::RecordsReply(store, changed);
}

// ---- the repair orders ----

const std::pair<const char*, const StoreTable*> kOrderLines[] = {
    {"VEHICLE_MAINTENANCE_ORDER_ITEM", &kMaintenanceOrderItemRecords},
    {"VEHICLE_MAINTENANCE_ORDER_PARTS", &kMaintenanceOrderPartsRecords},
};

// The order's id in each line is the one link between them; the order's record keeps no list of
// its lines. The lines come back by value, so callers can remove them from the table while walking
// the result.
std::vector<Record> LinesOf(FakeRecordStore& store, const StoreTable& lines, const std::string& orderId)
{
    return store.Query(lines, {{kOrderKey, {orderId}}});
}

// Answers with the matching orders as one page from offset 0; the request's offset and rows are
// not read. The reply is built directly instead of through Reply because each order may carry
// nested lists.
std::string QueryOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The type only has to contain "all", so a longer value with "all" in it also brings the lines
    // along. Without it the orders come alone, which saves the line queries.
    const bool withLists = params.GetChildValue("rz_query_type").find("all") != std::string::npos;
    const std::vector<std::string> filters{"number", "vehicle_number", "maintenance_state"};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    for (const Record& order : store.Query(kMaintenanceOrderRecords, {})) {
        if (!Matches(order, params, filters))
            continue;
        // Counted after the filters, so the figure can serve below as page size and as total
        // alike.
        ++matched;
        // The node is added only once the order has matched, as otherwise the reply would hold
        // empty items.
        CAPPParamItem* item = items->AddObject("item");
        store.WriteRecord(order, *item);
        if (!withLists)
            continue;
        for (const auto& [listName, lines] : kOrderLines) {
            // The array is added before its lines are known, so an order without materials, such
            // as 81003, still answers with an empty list rather than without the field.
            CAPPParamItem* list = item->AddArray(listName);
            for (const Record& line : LinesOf(store, *lines, Field(order, "id")))
                store.WriteRecord(line, *list->AddObject("item"));
        }
    }
    reply.AddChild("offset", "0");
    // Rows, total and total_rows are the same figure because the answer is never cut into pages.
    reply.AddChild("rows", std::to_string(matched));
    reply.AddChild("total", std::to_string(matched));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

// The lines of every order, each with its order's time, number, shop and vehicle.
std::string QueryOrderLines(FakeRecordStore& store, const CAPPParamItem& params, const StoreTable& lines)
{
    // Goes through the orders and collects the lines of each, so the lines of one order stand
    // together and a line is reached only through an order that exists.
    std::vector<Record> rows;
    // Asked with the order's query type, an id names the order whose lines are wanted.
    const std::string orderId =
        params.GetChildValue("rz_query_type") == "order" ? params.GetChildValue("id") : std::string();
    // The orders are walked without conditions, because the sent filters are tested later on the
    // finished line, which holds fields of both records.
    for (const Record& order : store.Query(kMaintenanceOrderRecords, {})) {
        if (!orderId.empty() && Field(order, "id") != orderId)
            continue;
        // Each line is taken by value since it is changed below: the link is removed and fields of
        // the order are added for the answer, while the stored line keeps its form.
        for (Record line : LinesOf(store, lines, Field(order, "id"))) {
            line.erase(kOrderKey);
            // The order's number goes under a name of its own, because "number" already holds that
            // of the item or part.
            line["m_number"] = Field(order, "number");
            // These names exist on the order but not on the line, so copying them overwrites
            // nothing the line was seeded with.
            for (const char* field : {"maintenance_time", "supplier", "supplier_phone", "vehicle_number",
                                      "maintenance_state", "department_id"})
                line[field] = Field(order, field);
            Record probe = line;
            if (!orderId.empty())
                probe["id"] = orderId;
            // The filter on m_number works because it was filled in above; it would find nothing
            // on the line as stored.
            if (Matches(probe, params, {"m_number", "vehicle_number"}))
                rows.push_back(line);
        }
    }
    return Reply(rows, params);
}

// The order's fields and exactly the lines it sends.
std::string SaveOrder(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    // As in Save, the first item alone counts. It holds the order's fields and, beneath them, the
    // lists named in kOrderLines.
    const CAPPParamItem* posted = store_replies::FirstItem(params);
    if (posted == nullptr)
        return FakeRecordStore::MissingField(kMaintenanceOrderRecords, "items");
    Record fields = store_replies::FieldsOf(*posted);
    // Kept apart from the fields: an update finds its order by it, while an insert replaces it
    // with the store's id.
    std::string id = Field(fields, "id");
    fields.erase("id");
    if (insert) {
        // The number and the first state are the service's.
        fields.erase("number");
        fields.erase("maintenance_state");
        // The order's builder supplies the defaults, so a new order has the same fields as a
        // sample. Fees start at "0.00" and keep what is posted; they are not worked out from the
        // lines.
        Record fresh = MaintOrderRow("", "", "2026-12-19 09:00:00", "waiting", u8"", u8"", u8"", "", u8"", "",
                                     "0.00", "0.00", "0.00", "0.00", "0");
        // The builder needs an id and a number, and the empty ones passed to it are taken out
        // again so that the store does not receive them as given values.
        fresh.erase("id");
        fresh.erase("number");
        // Neither number nor state can come in here, as both were removed from the posted fields
        // above. The state therefore stays "waiting".
        for (const auto& [name, value] : fields)
            fresh[name] = value;
        // The new id is needed further down, where it is written into each line.
        id = Field(*store.Insert(kMaintenanceOrderRecords, *store_replies::NodeOf(fresh)), "id");
    } else {
        // The checks of an update come before the first write, so a refused save changes neither
        // the order nor its lines.
        if (id.empty())
            return FakeRecordStore::MissingField(kMaintenanceOrderRecords, "id");
        const std::optional<Record> held = store.Find(kMaintenanceOrderRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kMaintenanceOrderRecords, id);
        // An invalid order is closed to editing: a save of 81004 is refused with its number. A
        // working order can still be changed.
        if (Field(*held, "maintenance_state") == "invalid")
            return FakeRecordStore::OutOfOrder(kMaintenanceOrderRecords, Field(*held, "number"));
        (void)store.Update(kMaintenanceOrderRecords, id, fields);
    }
    for (const auto& [listName, lines] : kOrderLines) {
        // Done before inserting, because lines added first would carry the same order id and be
        // removed along with the old ones. For a new order there is nothing to remove.
        for (const Record& line : LinesOf(store, *lines, id))
            (void)store.Remove(*lines, Field(line, "id"));
        if (const CAPPParamItem* sent = posted->FindChild(listName))
            for (const auto& child : sent->children) {
                // A sent line id is dropped, so the lines are stored as new records on each save.
                // Ids read before a save should not be used for lines after it. The link is
                // written last and overrides one that the request may hold.
                Record line = store_replies::FieldsOf(*child);
                line.erase("id");
                line[kOrderKey] = id;
                (void)store.Insert(*lines, *store_replies::NodeOf(line));
            }
    }
    // Read back after saving, so the answer shows the stored order with the number and state it
    // was given.
    return store_replies::RecordsReply(store, {*store.Find(kMaintenanceOrderRecords, id)});
}

// 作废 of a waiting or working order; 删除 takes the order and its lines out.
const StoreStep kInvalidOrder = {"/api/v1/VehicleMaintenanceOrder/invalid",
                                 &kMaintenanceOrderRecords,
                                 {"waiting", "working"},
                                 "invalid",
                                 {{"is_invalid", "1"}}};

// Removes the lines here and leaves the orders themselves to Change, which also builds the answer.
std::string DeleteOrders(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The ids are checked here although Change checks them again, because by then the lines would
    // be gone. With one unknown id among several, no order loses its lines. An empty list passes
    // both loops, and Change answers that the id is missing.
    const std::vector<std::string> ids = store_replies::SentIds(params);
    for (const std::string& id : ids)
        if (!store.Find(kMaintenanceOrderRecords, id))
            return FakeRecordStore::UnknownRecord(kMaintenanceOrderRecords, id);
    for (const std::string& id : ids)
        for (const auto& [listName, lines] : kOrderLines)
            for (const Record& line : LinesOf(store, *lines, id))
                (void)store.Remove(*lines, Field(line, "id"));
    // The null flag selects deletion. Each id was found above, so this call is not expected to
    // refuse one.
    return Change(store, kMaintenanceOrderRecords, params, nullptr);
}

// The vehicles a repair order may name: the register's.
std::string MaintenanceVehicles(FakeRecordStore& store, const CAPPParamItem& params)
{
    // Only the id and the vehicle number of each register row are passed on. The request's
    // parameters are used for paging alone, so a sent vehicle number does not narrow the list.
    std::vector<Record> rows;
    for (const Record& vehicle : store.Query(kVehicleRecords, {}))
        rows.push_back({{"id", Field(vehicle, "id")}, {"vehicle_number", Field(vehicle, "vehicle_number")}});
    return Reply(rows, params);
}

} // namespace fleet_maintenance

// Fills the tables with the sample rows. The path handling below reads and changes the same store,
// so this has to run first for the samples to be found.
void SeedFleetMaintenance(FakeRecordStore& store)
{
    using namespace fleet_maintenance;
    // Each entity's rows go into its own table. The filters that come with them are not stored but
    // fetched again at query time.
    for (const MaintEntity& known : kEntities)
        store_replies::Adopt(store, *known.table, known.seed().rows);
    for (const MaintOrder& order : MaintOrdersSeed()) {
        // The order goes in without its lines, which are kept in two tables of their own.
        store_replies::Adopt(store, kMaintenanceOrderRecords, {order.fields});
        // Both kinds of line need the same treatment, so table and rows are paired by pointer.
        // This avoids copying the lists, and the pointers stay valid because the order lives for
        // the whole turn of the loop.
        for (const auto& [lines, rows] : {std::pair{&kMaintenanceOrderItemRecords, &order.items},
                                          std::pair{&kMaintenanceOrderPartsRecords, &order.parts}})
            for (Record line : *rows) {
                // Here the samples get the link that LinesOf searches by. Without it the lines
                // would be in the tables but belong to no order. Reading with at() throws if an
                // order row has no id, instead of linking lines to an empty one.
                line[kOrderKey] = order.fields.at("id");
                store_replies::Adopt(store, *lines, {line});
            }
    }
}

// Picks the handler from the path. An empty string is returned when no branch knows the path or
// its verb, which keeps that case apart from a refusal, whose text comes from the store. Special
// entities are tested before the general table.
std::string FleetMaintenanceAnswer(FakeRecordStore& store, const std::string& path,
                                   const CAPPParamItem& params)
{
    using namespace fleet_maintenance;
    constexpr std::string_view kPrefix = "/api/v1/";
    // This path has no second segment after the prefix, so the split below would reject it. It
    // must be tested first.
    if (path == "/api/v1/queryMaintenanceVehicle")
        return MaintenanceVehicles(store, params);
    // Searching backwards from position 0 can only match at the start, so this is a test for the
    // prefix.
    if (path.rfind(kPrefix, 0) != 0)
        return {};
    // The search starts behind the prefix so as not to find the slashes inside it. For
    // "/api/v1/Tyre/put" the prefix is 8 characters long and the slash is at 12.
    const size_t slash = path.find('/', kPrefix.size());
    if (slash == std::string::npos)
        return {};
    // In that example the four characters from position 8 give "Tyre", and the rest after the
    // slash gives "put". A further slash would stay in the verb, which then equals none of the
    // known ones.
    const std::string entity = path.substr(kPrefix.size(), slash - kPrefix.size());
    const std::string verb = path.substr(slash + 1);
    // Orders are settled completely in this block. An unknown verb returns empty at its end, so
    // flag steps such as "verify" do not work on orders.
    if (entity == "VehicleMaintenanceOrder") {
        if (verb == "query")
            return QueryOrders(store, params);
        if (verb == "insert" || verb == "update")
            return SaveOrder(store, params, verb == "insert");
        // The order's own step is used rather than the general flag, since it depends on the state
        // and has to change state and is_invalid together.
        if (verb == "invalid")
            return store.Apply(kInvalidOrder, params);
        if (verb == "delete")
            return DeleteOrders(store, params);
        return {};
    }
    // Lines can be read on their own but not changed on their own: another verb falls through to
    // the end, as the entity is not in kEntities.
    if (entity == "VehicleMaintenanceOrderItem" && verb == "query")
        return QueryOrderLines(store, params, kMaintenanceOrderItemRecords);
    if (entity == "VehicleMaintenanceOrderParts" && verb == "query")
        return QueryOrderLines(store, params, kMaintenanceOrderPartsRecords);
    // The operations come before the general table because "Tyre" is listed there too, but for the
    // stock. A verb that is no operation, such as "query" or "off", falls through and works on the
    // stock records.
    if (entity == "Tyre") {
        for (const TyreStep& step : kTyreSteps)
            if (verb == step.verb)
                return TyreOperation(store, step, params);
        // A stock-in books a stock-in record.
        if (verb == "in")
            return Save(store, kTyreInRecords, params, true);
    }
    // The generic verbs for the tables in kEntities. The names are distinct, so at most one entry
    // fits.
    for (const MaintEntity& known : kEntities) {
        if (entity != known.entity)
            continue;
        // The seed function is called for its filters alone; the rows searched are those in the
        // store.
        if (verb == "query")
            return Query(store, *known.table, known.seed().filters, params);
        if (verb == "insert" || verb == "update")
            return Save(store, *known.table, params, verb == "insert");
        // Deletion shares its code with the flag steps, and the null flag tells them apart.
        if (verb == "delete")
            return Change(store, *known.table, params, nullptr);
        // Each flag verb is accepted for each listed entity, whether or not its sample rows have
        // the field.
        for (const auto& [flagVerb, flag] : kFlagSteps)
            if (verb == flagVerb)
                return Change(store, *known.table, params, &flag);
        // The entity was known but the verb was not, so looking at further entries could not help.
        return {};
    }
    return {};
}
