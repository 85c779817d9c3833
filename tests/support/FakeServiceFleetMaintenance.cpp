#include "tests/support/FakeServiceFleetMaintenance.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string_view>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

using MaintRow = std::map<std::string, std::string>;

struct MaintBook {
    std::vector<MaintRow> rows;
    int nextId = 0;
    // The fields a query may narrow the rows by.
    std::vector<std::string> filters;
};

std::mutex g_maintLock;

// Each fake service starts from the sample books; what one test did stays out of the next.
int g_maintGeneration = 0;

template <class Book> Book& MaintFresh(Book& kept, int& seen, Book (*seed)())
{
    if (seen != g_maintGeneration) {
        kept = seed();
        seen = g_maintGeneration;
    }
    return kept;
}


std::string MaintText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

MaintRow MaintRowOf(std::initializer_list<std::pair<const char*, std::string>> fields)
{
    MaintRow row{{"department_id", "12"}, {"department_name", MaintText(u8"杭州顺达物流")}, {"is_invalid", "0"}};
    for (const auto& [name, value] : fields)
        row[name] = value;
    return row;
}

MaintBook BrandBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "310"}, {"number", "JF"}, {"name", MaintText(u8"解放")}, {"brand_name", MaintText(u8"解放")}, {"hour_rate", "80.00"},
             {"created_time", "2026-03-02 10:12:00"}}),
        MaintRowOf({{"id", "311"}, {"number", "DF"}, {"name", MaintText(u8"东风")}, {"brand_name", MaintText(u8"东风")}, {"hour_rate", "75.00"},
             {"created_time", "2026-03-02 10:13:00"}}),
        MaintRowOf({{"id", "312"}, {"number", "ZQ"}, {"name", MaintText(u8"重汽")}, {"brand_name", MaintText(u8"重汽")}, {"hour_rate", "85.00"},
             {"created_time", "2026-03-02 10:15:00"}}),
    }, 400, {"number", "name"}};
}

MaintBook ModelBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "3201"}, {"brand_id", "310"}, {"brand_name", MaintText(u8"解放")}, {"number", "J6P"},
             {"name", MaintText(u8"J6P 牵引车")}, {"vehicle_model", MaintText(u8"J6P 牵引车")}}),
        MaintRowOf({{"id", "3202"}, {"brand_id", "310"}, {"brand_name", MaintText(u8"解放")}, {"number", "JH6"},
             {"name", MaintText(u8"JH6 载货车")}, {"vehicle_model", MaintText(u8"JH6 载货车")}}),
    }, 3300, {"brand_id"}};
}

MaintBook FaultCodeBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "2101"}, {"fault_code", "P0087"}, {"fault_descr", MaintText(u8"燃油轨压力过低")},
             {"created_time", "2026-04-11 09:00:00"}}),
        MaintRowOf({{"id", "2102"}, {"fault_code", "P0299"}, {"fault_descr", MaintText(u8"涡轮增压不足")},
             {"created_time", "2026-04-11 09:02:00"}}),
        MaintRowOf({{"id", "2103"}, {"fault_code", "U0100"}, {"fault_descr", MaintText(u8"与发动机控制模块通信丢失")},
             {"created_time", "2026-04-11 09:05:00"}}),
        MaintRowOf({{"id", "2104"}, {"fault_code", "C1201"}, {"fault_descr", MaintText(u8"ABS系统故障")},
             {"created_time", "2026-04-11 09:08:00"}}),
    }, 2200, {"fault_code"}};
}

MaintBook ClassifyBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "410"}, {"number", "BY"}, {"name", MaintText(u8"定期保养")}, {"classify_name", MaintText(u8"定期保养")},
             {"created_time", "2026-03-05 14:00:00"}}),
        MaintRowOf({{"id", "411"}, {"number", "GZ"}, {"name", MaintText(u8"故障维修")}, {"classify_name", MaintText(u8"故障维修")},
             {"created_time", "2026-03-05 14:01:00"}}),
    }, 500, {"number", "name"}};
}

MaintRow MaintItemRow(const char* id, const char* classifyId, const char8_t* classify, const char* number,
                 const char8_t* name, const char* hours, const char* invalid)
{
    return MaintRowOf({{"id", id}, {"classify_id", classifyId}, {"classify_name", MaintText(classify)}, {"number", number},
                {"name", MaintText(name)}, {"man_hour", hours}, {"insurance_hour", hours}, {"kpi_hour", hours},
                {"is_invalid", invalid}, {"created_time", "2026-03-06 08:30:00"}});
}

MaintBook ItemBookSeed()
{
    return MaintBook{{
        MaintItemRow("4201", "410", u8"定期保养", "BY-001", u8"更换机油机滤", "1.5", "0"),
        MaintItemRow("4202", "410", u8"定期保养", "BY-002", u8"更换空气滤芯", "0.5", "0"),
        MaintItemRow("4203", "411", u8"故障维修", "GZ-001", u8"刹车片更换", "2", "0"),
        MaintItemRow("4204", "411", u8"故障维修", "GZ-002", u8"离合器片更换", "4", "1"),
    }, 4300, {"number", "name", "classify_name"}};
}

MaintBook PartsClassifyBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "530"}, {"name", MaintText(u8"轮胎")}, {"classify_name", MaintText(u8"轮胎")}}),
        MaintRowOf({{"id", "531"}, {"name", MaintText(u8"滤清器")}, {"classify_name", MaintText(u8"滤清器")}}),
    }, 600, {}};
}

MaintBook PartsBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "5301"}, {"classify_id", "530"}, {"classify_name", MaintText(u8"轮胎")}, {"number", "LT-29580"},
             {"name", MaintText(u8"米其林 295/80R22.5")}, {"origin", MaintText(u8"泰国")}, {"unit", MaintText(u8"条")},
             {"sale_price", "2350.00"}, {"is_disabled", "0"}}),
        MaintRowOf({{"id", "5302"}, {"classify_id", "530"}, {"classify_name", MaintText(u8"轮胎")}, {"number", "LT-1200"},
             {"name", MaintText(u8"双钱 12R22.5")}, {"origin", MaintText(u8"上海")}, {"unit", MaintText(u8"条")}, {"sale_price", "1580.00"}, {"is_disabled", "0"}}),
        MaintRowOf({{"id", "5303"}, {"classify_id", "531"}, {"classify_name", MaintText(u8"滤清器")}, {"number", "LX-1012"},
             {"name", MaintText(u8"机油滤清器")}, {"origin", MaintText(u8"无锡")}, {"unit", MaintText(u8"个")}, {"sale_price", "85.00"}, {"is_disabled", "0"}}),
    }, 5400, {"classify_id"}};
}

// A repair order with its items and materials as the service keeps them.
struct MaintOrder {
    MaintRow fields;
    std::vector<MaintRow> items;
    std::vector<MaintRow> parts;
};

MaintRow MaintOrderRow(const char* id, const char* number, const char* time, const char* state, const char8_t* vehicle,
                  const char8_t* brand, const char8_t* model, const char* mileage, const char8_t* shop,
                  const char* phone, const char* manFee, const char* partsFee, const char* otherFee,
                  const char* total, const char* verified)
{
    return MaintRowOf({{"id", id}, {"number", number}, {"maintenance_time", time}, {"maintenance_state", state},
                {"vehicle_number", MaintText(vehicle)}, {"vehicle_brand", MaintText(brand)}, {"vehicle_model", MaintText(model)},
                {"mileage", mileage}, {"supplier", MaintText(shop)}, {"supplier_phone", phone}, {"man_fee", manFee},
                {"parts_fee", partsFee}, {"other_fee", otherFee}, {"total_fee", total}, {"is_verified", verified},
                {"is_closed", "0"}, {"is_invalid", std::string(state) == "invalid" ? "1" : "0"},
                {"op_name", MaintText(u8"王芳")}, {"major_name", MaintText(u8"李师傅")}, {"remark", ""}});
}

MaintRow MaintOrderItemRow(const char* id, const char* number, const char8_t* name, const char8_t* classify,
                      const char* hours, const char* rate, const char* fee)
{
    return {{"id", id}, {"number", number}, {"name", MaintText(name)}, {"classify_name", MaintText(classify)},
            {"man_hour", hours}, {"man_hour_rate", rate}, {"man_fee", fee}};
}

MaintRow MaintOrderPartRow(const char* id, const char* number, const char8_t* name, const char8_t* origin,
                      const char* quantity, const char* price, const char* fee)
{
    return {{"id", id},       {"number", number},   {"name", MaintText(name)}, {"origin", MaintText(origin)},
            {"quantity", quantity}, {"sale_price", price}, {"parts_fee", fee}, {"unit", MaintText(u8"个")}};
}

std::vector<MaintOrder> MaintOrdersSeed()
{
    return std::vector<MaintOrder>{
        {MaintOrderRow("81001", "WX2612180001", "2026-12-18 09:30:00", "waiting", u8"浙A3K821", u8"解放", u8"J6P 牵引车",
                  "186520", u8"杭州通达汽修厂", "0571-86912233", "120.00", "170.00", "30.00", "320.00", "0"),
         {MaintOrderItemRow("91001", "BY-001", u8"更换机油机滤", u8"定期保养", "1.5", "80", "120")},
         {MaintOrderPartRow("92001", "LX-1012", u8"机油滤清器", u8"无锡", "2", "85.00", "170")}},
        {MaintOrderRow("81002", "WX2612160002", "2026-12-16 14:10:00", "working", u8"浙A7M305", u8"东风", u8"天龙 KL",
                  "203110", u8"萧山安达汽车修理厂", "0571-82735566", "200.00", "3160.00", "0.00", "3360.00", "0"),
         {MaintOrderItemRow("91002", "GZ-001", u8"刹车片更换", u8"故障维修", "2", "100", "200")},
         {MaintOrderPartRow("92002", "LT-1200", u8"双钱 12R22.5", u8"上海", "2", "1580.00", "3160")}},
        {MaintOrderRow("81003", "WX2612120003", "2026-12-12 10:00:00", "waiting", u8"浙D2B617", u8"重汽", u8"豪沃 T7H",
                  "98650", u8"绍兴顺发汽修", "0575-88123456", "40.00", "0.00", "0.00", "40.00", "1"),
         {MaintOrderItemRow("91003", "BY-002", u8"更换空气滤芯", u8"定期保养", "0.5", "80", "40")},
         {}},
        {MaintOrderRow("81004", "WX2612080004", "2026-12-08 16:20:00", "invalid", u8"浙G5T630", u8"解放", u8"JH6 载货车",
                  "154300", u8"义乌宏达汽修", "0579-85561234", "0.00", "0.00", "0.00", "0.00", "0"),
         {},
         {}},
    };
}

int g_nextOrderId = 81100;


MaintBook TyreStockBookSeed()
{
    return MaintBook{{
        MaintRowOf({{"id", "6101"}, {"number", "LT-29580"}, {"name", MaintText(u8"米其林轮胎")}, {"spec", "295/80R22.5"},
             {"supplier", MaintText(u8"杭州驰远轮胎商行")}, {"tread", MaintText(u8"纵向花纹")}, {"price", "2350.00"}, {"quantity", "12"},
             {"quantity_in", "20"}, {"quantity_out", "8"}, {"is_off_shelf", "0"}, {"op_name", MaintText(u8"王芳")},
             {"created_time", "2026-10-08 09:00:00"}}),
        MaintRowOf({{"id", "6102"}, {"number", "LT-1200"}, {"name", MaintText(u8"双钱轮胎")}, {"spec", "12R22.5"},
             {"supplier", MaintText(u8"上海双钱轮胎经销部")}, {"tread", MaintText(u8"混合花纹")}, {"price", "1580.00"}, {"quantity", "6"},
             {"quantity_in", "10"}, {"quantity_out", "4"}, {"is_off_shelf", "1"}, {"op_name", MaintText(u8"王芳")},
             {"created_time", "2026-10-12 10:30:00"}}),
        MaintRowOf({{"id", "6103"}, {"number", "LT-1100"}, {"name", MaintText(u8"朝阳轮胎")}, {"spec", "11R22.5"},
             {"supplier", MaintText(u8"杭州驰远轮胎商行")}, {"tread", MaintText(u8"横向花纹")}, {"price", "1260.00"}, {"quantity", "0"},
             {"quantity_in", "4"}, {"quantity_out", "4"}, {"is_off_shelf", "1"}, {"is_invalid", "1"},
             {"op_name", MaintText(u8"王芳")}, {"created_time", "2026-09-20 15:00:00"}}),
    }, 6200, {"number", "name"}};
}

MaintRow MaintTyreUseRow(const char* id, const char* tyreNumber, const char* state, const char8_t* vehicle,
                    const char* mileage, const char* onDate)
{
    return MaintRowOf({{"id", id}, {"number", "LT-29580"}, {"tyre_number", tyreNumber}, {"tyre_state", state},
                {"supplier", MaintText(u8"杭州驰远轮胎商行")}, {"name", MaintText(u8"米其林轮胎")}, {"tread", MaintText(u8"纵向花纹")},
                {"amount", "2350.00"}, {"mileage", mileage}, {"vehicle_number", MaintText(vehicle)}, {"buyer", MaintText(u8"赵海涛")},
                {"purchase_date", "2026-10-08"}, {"product_date", "2026-06-01"}, {"on_vehicle_date", onDate},
                {"op_name", MaintText(u8"王芳")}, {"is_verified", "0"}, {"remark", ""}, {"created_time", "2026-10-08 09:00:00"}});
}

MaintBook TyreUseBookSeed()
{
    return MaintBook{{
        MaintTyreUseRow("6301", "TY26100801", "tyre_on", u8"浙A3K821", "18650", "2026-10-09"),
        MaintTyreUseRow("6302", "TY26100802", "tyre_on", u8"浙A3K821", "18650", "2026-10-09"),
        MaintTyreUseRow("6303", "TY26100803", "tyre_in", u8"", "0", ""),
        MaintTyreUseRow("6304", "TY26100804", "tyre_change", u8"浙A7M305", "96200", "2026-10-10"),
        MaintTyreUseRow("6305", "TY26100805", "tyre_scrap", u8"浙D2B617", "120400", "2026-10-11"),
        MaintTyreUseRow("6306", "TY26100806", "tyre_sale", u8"", "0", ""),
    }, 6400, {"number", "supplier", "tyre_state", "vehicle_number"}};
}

MaintRow MaintTyreInRow(const char* id, const char* date, const char8_t* name, const char* spec, const char* quantity,
                   const char* price, const char* amount, const char* verified)
{
    return MaintRowOf({{"id", id}, {"number", std::string("RK") + id}, {"name", MaintText(name)}, {"spec", spec},
                {"supplier", MaintText(u8"杭州驰远轮胎商行")}, {"tread", MaintText(u8"纵向花纹")}, {"price", price},
                {"quantity", quantity}, {"amount", amount}, {"v_amount", "0.00"}, {"need_invoice", "1"},
                {"op_date", date}, {"is_verified", verified}, {"op_name", MaintText(u8"王芳")}, {"remark", ""},
                {"created_time", std::string(date) + " 09:00:00"}});
}

MaintBook TyreInBookSeed()
{
    return MaintBook{{
        MaintTyreInRow("6501", "2026-10-08", u8"米其林轮胎", "295/80R22.5", "20", "2350.00", "47000.00", "1"),
        MaintTyreInRow("6502", "2026-10-12", u8"双钱轮胎", "12R22.5", "10", "1580.00", "15800.00", "0"),
        MaintTyreInRow("6503", "2026-11-03", u8"朝阳轮胎", "11R22.5", "4", "1260.00", "5040.00", "0"),
    }, 6600, {"number", "name"}};
}

MaintBook& BrandBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &BrandBookSeed);
}

MaintBook& ModelBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &ModelBookSeed);
}

MaintBook& FaultCodeBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &FaultCodeBookSeed);
}

MaintBook& ClassifyBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &ClassifyBookSeed);
}

MaintBook& ItemBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &ItemBookSeed);
}

MaintBook& PartsClassifyBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &PartsClassifyBookSeed);
}

MaintBook& PartsBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &PartsBookSeed);
}

MaintBook& TyreStockBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &TyreStockBookSeed);
}

MaintBook& TyreUseBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &TyreUseBookSeed);
}

MaintBook& TyreInBook()
{
    static MaintBook kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &TyreInBookSeed);
}

std::vector<MaintOrder>& MaintOrders()
{
    static std::vector<MaintOrder> kept;
    static int seen = -1;
    return MaintFresh(kept, seen, &MaintOrdersSeed);
}

std::string MaintReply(std::vector<MaintRow> rows, const CAPPParamItem& params)
{
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int count = rowsText.empty() ? 1000 : std::atoi(rowsText.c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (int n = offset; n < static_cast<int>(rows.size()) && n < offset + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : rows[static_cast<size_t>(n)])
            item->AddChild(name, value);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(rows.size()));
    return reply.ToJson();
}

bool MaintMatches(const MaintRow& row, const CAPPParamItem& params, const std::vector<std::string>& filters)
{
    std::vector<std::string> fields = filters;
    fields.emplace_back("id");
    for (const std::string& field : fields) {
        const std::string wanted = params.GetChildValue(field);
        if (wanted.empty())
            continue;
        const auto value = row.find(field);
        if (value == row.end() || value->second.find(wanted) == std::string::npos)
            return false;
    }
    return true;
}

std::string MaintQuery(MaintBook& book, const CAPPParamItem& params)
{
    std::vector<MaintRow> rows;
    {
        const std::lock_guard<std::mutex> lock(g_maintLock);
        for (const MaintRow& row : book.rows)
            if (MaintMatches(row, params, book.filters))
                rows.push_back(row);
    }
    return MaintReply(std::move(rows), params);
}

MaintRow MaintFields(const CAPPParamItem& item)
{
    MaintRow row;
    for (const auto& child : item.children)
        if (child->children.empty() && child->type != "list")
            row[child->name] = child->value;
    return row;
}

std::vector<MaintRow> MaintListRows(const CAPPParamItem& item, const char* listName)
{
    std::vector<MaintRow> rows;
    if (const CAPPParamItem* list = item.FindChild(listName))
        for (const auto& child : list->children)
            rows.push_back(MaintFields(*child));
    return rows;
}

const CAPPParamItem* MaintFirstPosted(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
}

std::string MaintRefused(const char8_t* message)
{
    return MaintText(u8R"({"code":"400","msg":")") + MaintText(message) + "\"}";
}

// A saved record answered with its id, as the editors take it.
std::string MaintSavedReply(const MaintRow& row)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    for (const auto& [name, value] : row)
        item->AddChild(name, value);
    return reply.ToJson();
}

// A tyre operation passes the state the service gives the usage record (whatever was posted).
std::string MaintSave(MaintBook& book, const CAPPParamItem& params, bool insert, const char* state = nullptr)
{
    const CAPPParamItem* posted = MaintFirstPosted(params);
    if (posted == nullptr)
        return MaintRefused(u8"没有保存的记录");
    const MaintRow fields = MaintFields(*posted);
    const std::lock_guard<std::mutex> lock(g_maintLock);
    if (insert) {
        MaintRow row = MaintRowOf({{"id", std::to_string(++book.nextId)}, {"created_time", "2026-12-19 09:00:00"}});
        for (const auto& [name, value] : fields)
            if (name != "id")
                row[name] = value;
        if (state != nullptr)
            row["tyre_state"] = state;
        book.rows.push_back(row);
        return MaintSavedReply(row);
    }
    for (MaintRow& row : book.rows) {
        if (fields.count("id") == 0 || row.at("id") != fields.at("id"))
            continue;
        for (const auto& [name, value] : fields)
            row[name] = value;
        if (state != nullptr)
            row["tyre_state"] = state;
        return MaintSavedReply(row);
    }
    return MaintRefused(u8"记录不存在");
}

// Each posted id takes the fields; a deletion takes the row out; unknown ids are refused.
std::string MaintChange(MaintBook& book, const CAPPParamItem& params, const std::vector<std::pair<const char*, const char*>>& set,
                   bool remove)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return MaintRefused(u8"没有选择记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_maintLock);
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        const auto row =
            std::find_if(book.rows.begin(), book.rows.end(), [&id](const MaintRow& r) { return r.at("id") == id; });
        if (row == book.rows.end())
            return MaintRefused(u8"记录不存在");
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        if (remove) {
            book.rows.erase(row);
            item->AddChild("is_deleted", "1");
            continue;
        }
        for (const auto& [name, value] : set) {
            (*row)[name] = value;
            item->AddChild(name, value);
        }
    }
    return reply.ToJson();
}

// ---- the repair orders ----

std::string MaintQueryOrders(const CAPPParamItem& params)
{
    const bool withLists = params.GetChildValue("rz_query_type").find("all") != std::string::npos;
    const std::vector<std::string> filters{"number", "vehicle_number", "maintenance_state"};
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int matched = 0;
    {
        const std::lock_guard<std::mutex> lock(g_maintLock);
        for (const MaintOrder& order : MaintOrders()) {
            if (!MaintMatches(order.fields, params, filters))
                continue;
            ++matched;
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& [name, value] : order.fields)
                item->AddChild(name, value);
            if (!withLists)
                continue;
            for (const auto& [listName, rows] : {std::pair{"VEHICLE_MAINTENANCE_ORDER_ITEM", &order.items},
                                                 std::pair{"VEHICLE_MAINTENANCE_ORDER_PARTS", &order.parts}}) {
                CAPPParamItem* list = item->AddArray(listName);
                for (const MaintRow& row : *rows) {
                    CAPPParamItem* line = list->AddObject("item");
                    for (const auto& [name, value] : row)
                        line->AddChild(name, value);
                }
            }
        }
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(matched));
    reply.AddChild("total", std::to_string(matched));
    reply.AddObject("sum")->AddChild("total_rows", std::to_string(matched));
    return reply.ToJson();
}

// The lines of every order, each with its order's time, number, shop and vehicle.
std::string MaintQueryOrderLines(const CAPPParamItem& params, bool parts)
{
    std::vector<MaintRow> rows;
    // Asked with the order's query type, an id names the order whose lines are wanted.
    const std::string orderId =
        params.GetChildValue("rz_query_type") == "order" ? params.GetChildValue("id") : std::string();
    {
        const std::lock_guard<std::mutex> lock(g_maintLock);
        for (const MaintOrder& order : MaintOrders()) {
            if (!orderId.empty() && order.fields.at("id") != orderId)
                continue;
            for (MaintRow line : parts ? order.parts : order.items) {
                line["m_number"] = order.fields.at("number");
                for (const char* field : {"maintenance_time", "supplier", "supplier_phone", "vehicle_number",
                                          "maintenance_state", "department_id"})
                    line[field] = order.fields.at(field);
                MaintRow probe = line;
                if (!orderId.empty())
                    probe["id"] = orderId;
                if (MaintMatches(probe, params, {"m_number", "vehicle_number"}))
                    rows.push_back(line);
            }
        }
    }
    return MaintReply(std::move(rows), params);
}

std::string MaintSaveOrder(const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* posted = MaintFirstPosted(params);
    if (posted == nullptr)
        return MaintRefused(u8"没有保存的记录");
    const MaintRow fields = MaintFields(*posted);
    const std::lock_guard<std::mutex> lock(g_maintLock);
    MaintOrder* order = nullptr;
    if (insert) {
        const std::string id = std::to_string(++g_nextOrderId);
        MaintOrders().push_back({MaintOrderRow(id.c_str(), ("WX26121900" + id.substr(id.size() - 2)).c_str(),
                                     "2026-12-19 09:00:00", "waiting", u8"", u8"", u8"", "", u8"", "", "0.00", "0.00",
                                     "0.00", "0.00", "0"),
                            {},
                            {}});
        order = &MaintOrders().back();
    } else {
        const std::string id = fields.count("id") != 0 ? fields.at("id") : std::string();
        for (MaintOrder& kept : MaintOrders())
            if (kept.fields.at("id") == id)
                order = &kept;
        if (order == nullptr)
            return MaintRefused(u8"维修单不存在");
    }
    for (const auto& [name, value] : fields)
        if (name != "id" && !(insert && name == "number" && value.empty()) && !(insert && name == "maintenance_state"))
            order->fields[name] = value;
    order->items = MaintListRows(*posted, "VEHICLE_MAINTENANCE_ORDER_ITEM");
    order->parts = MaintListRows(*posted, "VEHICLE_MAINTENANCE_ORDER_PARTS");
    return MaintSavedReply(order->fields);
}

std::string MaintChangeOrders(const CAPPParamItem& params, bool remove)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return MaintRefused(u8"没有选择记录");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    const std::lock_guard<std::mutex> lock(g_maintLock);
    std::vector<MaintOrder>& orders = MaintOrders();
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        const auto order = std::find_if(orders.begin(), orders.end(),
                                        [&id](const MaintOrder& o) { return o.fields.at("id") == id; });
        if (order == orders.end())
            return MaintRefused(u8"维修单不存在");
        CAPPParamItem* item = changed->AddObject("item");
        item->AddChild("id", id);
        if (remove) {
            orders.erase(order);
            item->AddChild("is_deleted", "1");
            continue;
        }
        order->fields["maintenance_state"] = "invalid";
        order->fields["is_invalid"] = "1";
        item->AddChild("maintenance_state", "invalid");
        item->AddChild("is_invalid", "1");
    }
    return reply.ToJson();
}

std::string MaintenanceVehicles(const CAPPParamItem& params)
{
    std::vector<MaintRow> rows;
    int id = 9400;
    for (const char8_t* vehicle : {u8"浙A3K821", u8"浙A7M305", u8"浙D2B617", u8"浙G5T630"})
        rows.push_back({{"id", std::to_string(++id)}, {"vehicle_number", MaintText(vehicle)}});
    return MaintReply(std::move(rows), params);
}

struct MaintEntity {
    const char* entity;
    MaintBook& (*book)();
};

const MaintEntity kEntities[] = {
    {"VehicleBrand", &BrandBook},           {"VehicleModel", &ModelBook},     {"VehicleFaultCode", &FaultCodeBook},
    {"VehicleMaintenanceClassify", &ClassifyBook}, {"VehicleMaintenanceItem", &ItemBook},
    {"VehiclePartsClassify", &PartsClassifyBook}, {"VehicleParts", &PartsBook},  {"Tyre", &TyreStockBook},
    {"TyreList", &TyreUseBook},             {"TyreInList", &TyreInBook},
};

} // namespace

std::string FleetMaintenanceAnswer(const std::string& path, const CAPPParamItem& params)
{
    constexpr std::string_view kPrefix = "/api/v1/";
    if (path == "/api/v1/queryMaintenanceVehicle")
        return MaintenanceVehicles(params);
    if (path.rfind(kPrefix, 0) != 0)
        return {};
    const size_t slash = path.find('/', kPrefix.size());
    if (slash == std::string::npos)
        return {};
    const std::string entity = path.substr(kPrefix.size(), slash - kPrefix.size());
    const std::string verb = path.substr(slash + 1);
    if (entity == "VehicleMaintenanceOrder") {
        if (verb == "query")
            return MaintQueryOrders(params);
        if (verb == "insert" || verb == "update")
            return MaintSaveOrder(params, verb == "insert");
        if (verb == "invalid" || verb == "delete")
            return MaintChangeOrders(params, verb == "delete");
        return {};
    }
    if (entity == "VehicleMaintenanceOrderItem" && verb == "query")
        return MaintQueryOrderLines(params, false);
    if (entity == "VehicleMaintenanceOrderParts" && verb == "query")
        return MaintQueryOrderLines(params, true);
    // The tyre operations: a stock tyre's first use (装车, 外销) is a new usage record, the
    // others change the posted usage record; a stock-in books a stock-in record.
    if (entity == "Tyre") {
        const std::pair<const char*, const char*> operations[] = {
            {"put", "tyre_on"},     {"sale", "tyre_sale"},    {"remove", "tyre_in"},   {"return", "tyre_change"},
            {"unreturn", "tyre_in"}, {"scrap", "tyre_scrap"}, {"unscrap", "tyre_in"}};
        for (const auto& [operation, state] : operations)
            if (verb == operation) {
                const CAPPParamItem* posted = MaintFirstPosted(params);
                const bool fresh = posted == nullptr || posted->GetChildValue("id").empty();
                return MaintSave(TyreUseBook(), params, fresh, state);
            }
        if (verb == "in")
            return MaintSave(TyreInBook(), params, true);
    }
    for (const MaintEntity& known : kEntities) {
        if (entity != known.entity)
            continue;
        MaintBook& book = known.book();
        if (verb == "query")
            return MaintQuery(book, params);
        if (verb == "insert" || verb == "update")
            return MaintSave(book, params, verb == "insert");
        if (verb == "delete")
            return MaintChange(book, params, {}, true);
        if (verb == "invalid")
            return MaintChange(book, params, {{"is_invalid", "1"}}, false);
        if (verb == "verify")
            return MaintChange(book, params, {{"is_verified", "1"}}, false);
        if (verb == "unverify")
            return MaintChange(book, params, {{"is_verified", "0"}}, false);
        if (verb == "on")
            return MaintChange(book, params, {{"is_off_shelf", "0"}}, false);
        if (verb == "off")
            return MaintChange(book, params, {{"is_off_shelf", "1"}}, false);
        if (verb == "enable")
            return MaintChange(book, params, {{"is_disabled", "0"}}, false);
        if (verb == "disable")
            return MaintChange(book, params, {{"is_disabled", "1"}}, false);
        return {};
    }
    return {};
}

void ResetFleetMaintenanceBooks()
{
    const std::lock_guard<std::mutex> lock(g_maintLock);
    ++g_maintGeneration;
}
