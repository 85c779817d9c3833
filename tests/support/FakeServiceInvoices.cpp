// The statement lines the sample branch's invoices were made out for (the invoices are records of
// the store: FakeServiceInvoiceChain.cpp); the titles the customers keep; and the invoicing
// application of a direct transport order already issued, beside the orders still to apply for.

#include "tests/support/FakeServiceInvoices.h"

#include "tests/support/FakeServiceMasterDataBook.h"

#include "src/dates/DateTime.h"

#include <algorithm>
#include <mutex>

namespace
{

using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

// Answers invoice requests from sample rows held in memory. InvoiceBookAnswer picks the branch by
// path and parameters; queries, removals and applications work on one shared InvoiceBook, so an
// application changes what later order queries see until InvoiceBookReset puts the samples back.
// Every function outside the namespace takes g_invoiceLock before it touches Book(), while the
// helpers inside take no lock and rely on their caller holding it. The mutex is not recursive, so
// those outer functions must not call one another.
std::mutex g_invoiceLock;

std::string DaysAgo(int days)
{
    return GetDateAfterDays(-days);
}

Row Line(const char* id, const char* invoice, const char* waybillId, const char* number, int daysAgo,
         const char8_t* goods, const char* settlement, const char* fee, const char* piece, const char* weight)
{
    // The settlement type is also a field name: "monthly" with a fee of "6400.00" gives both
    // settlement_type = "monthly" and monthly = "6400.00". It must not equal another key listed
    // here, since a map built from a list keeps only the first of two equal keys.
    return {{"id", id},
            {"invoice_id", invoice},
            {"shipping_order_id", waybillId},
            {"accept_date", DaysAgo(daysAgo)},
            {"number", number},
            {"make_invoice", "1"},
            {"goods_name", Text(goods)},
            {"consignor_name", Text(u8"杭州恒达纺织有限公司")},
            {"settlement_type", settlement},
            {"ssi_type", "s_order"},
            {"total_fee", fee},
            {"adjust_fee", "0.00"},
            {"v_amount", fee},
            {"r_amount", "0.00"},
            {settlement, fee},
            {"package_name", Text(u8"纸箱")},
            {"piece", piece},
            {"weight", weight},
            {"volume", "2.4"},
            {"freight", fee},
            {"is_invalid", "0"}};
}

Rows SampleLines()
{
    // Two lines share invoice 9701 and one belongs to 9702, so a query by invoice has both a
    // several-line and a single-line case.
    return {
        Line("9901", "9701", "5000", "HZ2611200011", 40, u8"涤纶面料", "monthly", "6400.00", "120", "3200"),
        Line("9902", "9701", "5002", "HZ2611220015", 38, u8"棉纱", "monthly", "6400.00", "96", "2900"),
        Line("9903", "9702", "5004", "HZ2612030021", 25, u8"化纤布", "monthly", "5360.50", "84", "2650"),
    };
}

// The customers whose invoice titles a new invoice offers: a company with two titles (its
// branch invoices apart) and one that keeps only its second title.
Rows SampleCustomers()
{
    return {
        {{"id", "3201"}, {"name", Text(u8"杭州恒达纺织有限公司")}, {"contact", Text(u8"林晓燕")},
         {"phone", "0571-86912345"}, {"invoice_title", Text(u8"杭州恒达纺织有限公司")},
         {"tax_number", "91330104MA2H3K7Q5X"}, {"invoice_title2", Text(u8"杭州恒达纺织有限公司萧山分公司")},
         {"tax_number2", "91330109MA2KD61E3N"}},
        {{"id", "3202"}, {"name", Text(u8"宁波海润电器有限公司")}, {"contact", Text(u8"周海")},
         {"phone", "0574-86223344"}, {"invoice_title", ""}, {"tax_number", ""},
         {"invoice_title2", Text(u8"宁波海润电器有限公司")}, {"tax_number2", "91330206MA2CJ8L21P"}},
    };
}

Row Region(const char* id, const char8_t* name, const char* lng, const char* lat)
{
    // The name is stored with and without its suffix, 杭州市 and 杭州, because QueryRegions looks in
    // both. The id doubles as the city code an application has to send.
    return {{"id", id}, {"name", Text(name) + Text(u8"市")}, {"sname", Text(name)},
            {"level", "2"}, {"Lng", lng}, {"Lat", lat}};
}

Rows SampleRegions()
{
    Rows rows = {
        Region("330100", u8"杭州", "120.155070", "30.274085"), Region("330200", u8"宁波", "121.550357", "29.874557"),
        Region("330300", u8"温州", "120.699366", "27.994267"), Region("320500", u8"苏州", "120.585315", "31.298886"),
        Region("310100", u8"上海", "121.473701", "31.230416"), Region("330600", u8"绍兴", "120.580232", "30.029752"),
    };
    // The parent is the first two digits of the id followed by four zeros: 330100 gives 330000 and
    // 310100 gives 310000.
    for (Row& row : rows)
        row["pid"] = row["id"].substr(0, 2) + "0000";
    return rows;
}

// The transport orders as the invoicing form reads them: numbers, crew, parties, goods, freight.
Row Order(const char* id, const char* number, const char* tgn, const char* type, const char8_t* vehicle,
          const char8_t* driver, const char* phone, const char8_t* from, const char8_t* to, const char8_t* consignee,
          const char* freight, const char* weight, const char* volume)
{
    // The batch number skips the first four characters of the order number, so YS202612170001
    // becomes PC2612170001; a number must have at least four. The empty inv_state is what lets
    // Apply accept the order.
    return {{"id", id},
            {"tgn", tgn},
            {"number", number},
            {"batch_number", std::string("PC") + (number + 4)},
            {"transport_type", type},
            {"out_type", "outsource"},
            {"driver_name", Text(driver)},
            {"driver_phone", phone},
            {"vehicle_number", Text(vehicle)},
            {"veh_color", "yellow"},
            {"veh_type", "truck"},
            {"veh_size", "9.6"},
            {"vehicle_company", Text(u8"杭州顺程物流有限公司")},
            {"consignor_city", Text(from)},
            {"consignee_city", Text(to)},
            {"consignor_name", Text(u8"杭州恒达纺织有限公司")},
            {"consignor_phone", "0571-86912345"},
            {"consignor_address", Text(u8"杭州市钱塘区下沙街道6号大街88号")},
            {"consignee_name", Text(consignee)},
            {"consignee_phone", "0574-86223344"},
            {"consignee_address", Text(u8"宁波市北仑区新碶街道明州路199号")},
            {"dispatch_time", "2026-12-17 08:10:00"},
            {"expect_arrived_time", "2026-12-18 10:00:00"},
            {"goods_name", Text(u8"涤纶面料")},
            {"goods_type", ""},
            {"total_weight", weight},
            {"total_volume", volume},
            {"freight", freight},
            {"inv_state", ""},
            {"inv_pay", ""},
            {"inv_freight", ""},
            {"inv_weight", ""},
            {"inv_volume", ""},
            {"inv_amount", ""},
            {"remark", ""}};
}

Rows SampleOrders()
{
    Rows rows = {
        Order("71001", "YS202612170001", "TG2612170001", "ltll", u8"浙A3K721", u8"王建国", "13805710001", u8"杭州",
              u8"宁波", u8"宁波海润电器有限公司", "1800.00", "16", "5.8"),
        Order("71004", "YS202612170004", "TG2612170004", "throuth", u8"沪C61507", u8"周明", "13605740004", u8"杭州",
              u8"苏州", u8"苏州华锦纺织品有限公司", "2175.00", "12.5", "30"),
    };
    // 71004's application went out and the invoice was issued.
    Row& issued = rows[1];
    // Any inv_state that is not empty makes Apply refuse the order, so 71004 cannot be applied for
    // while 71001 can. The row is picked by position: an order added ahead of it in the list would
    // be marked instead.
    issued["inv_state"] = "issued";
    issued["inv_pay"] = "paid";
    issued["inv_freight"] = "2100.00";
    issued["inv_weight"] = "12.5";
    issued["inv_volume"] = "30";
    issued["inv_amount"] = "2289.00";
    issued["consignor_city_code"] = "330100";
    issued["consignee_city_code"] = "320500";
    return rows;
}

// The initializers make a default-constructed book a complete set of samples, which both the first
// use and the reset depend on.
struct InvoiceBook {
    Rows lines = SampleLines();
    Rows customers = SampleCustomers();
    Rows regions = SampleRegions();
    Rows orders = SampleOrders();
    Rows applications;
    // Goes up with each accepted application and returns to 1 only with a reset, so a refused
    // application uses up no number.
    int nextApplication = 1;
};

InvoiceBook& Book()
{
    // Built on the first call, which is also when the samples' relative dates are worked out; they
    // stay as they are until a reset.
    static InvoiceBook book;
    return book;
}

const CAPPParamItem* FirstItem(const CAPPParamItem& params)
{
    // Only the first item sent is used, and the pointer is valid only as long as params. front()
    // needs at least one child in the list.
    const CAPPParamItem* items = masterbook::SentItems(params);
    return items != nullptr ? items->children.front().get() : nullptr;
}

std::string QueryRegions(const InvoiceBook& book, const CAPPParamItem& params)
{
    const std::string name = params.GetChildValue("name");
    // This is a substring test, so an empty name would pass for every row; InvoiceBookAnswer comes
    // here only with a name.
    return masterbook::Query(book.regions, params, [&](const Row& row) {
        return masterbook::Field(row, "sname").find(name) != std::string::npos ||
               masterbook::Field(row, "name").find(name) != std::string::npos;
    });
}

// An application names its order and both cities by their regions.
std::string Apply(InvoiceBook& book, const CAPPParamItem& params)
{
    const CAPPParamItem* sent = FirstItem(params);
    if (sent == nullptr)
        return masterbook::Refusal("400", u8"没有开票信息");
    // Points into book.orders, so nothing below may add or remove orders while it is in use. All
    // the checks come before the first change, and a refused application leaves the book as it
    // was.
    Row* order = masterbook::Find(book.orders, sent->GetChildValue("id"));
    if (order == nullptr)
        return masterbook::Refusal("400", u8"运输单不存在");
    if (!masterbook::Field(*order, "inv_state").empty())
        return masterbook::Refusal("400", u8"该运输单已申请开票");
    for (const char* city : {"consignor_city_code", "consignee_city_code"})
        if (masterbook::Find(book.regions, sent->GetChildValue(city)) == nullptr)
            return masterbook::Refusal("400", u8"请选择正确的城市");
    Row application = {{"application_id", std::to_string(book.nextApplication++)}};
    // Only plain values are copied; a field with children of its own is left out. The order's id
    // is copied too, and ties the application to its order.
    for (const auto& field : sent->children)
        if (field->children.empty())
            application[field->name] = field->value;
    book.applications.push_back(application);
    // The order takes over the sent fields but keeps its own id. The state and payment are set
    // after the loop, so values sent for them do not last, and a second application for the order
    // is then refused.
    for (const auto& [field, value] : application)
        if (field != "application_id" && field != "id")
            (*order)[field] = value;
    (*order)["inv_state"] = "applied";
    (*order)["inv_pay"] = "unpaid";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    // The reply carries the order as changed, not the application.
    masterbook::AddRow(*reply.AddArray("items"), *order);
    return reply.ToJson();
}

} // namespace

std::string InvoiceBookAnswer(const std::string& path, const CAPPParamItem& params)
{
    const std::lock_guard<std::mutex> lock(g_invoiceLock);
    InvoiceBook& book = Book();
    if (path == "/api/queryRZInvoiceItem") {
        const std::string invoice = params.GetChildValue("invoice_id");
        if (invoice.empty())
            return masterbook::Refusal("400", u8"请指定发票");
        return masterbook::Query(book.lines, params,
                                 [&](const Row& row) { return masterbook::Field(row, "invoice_id") == invoice; });
    }
    if (path == "/api/deleteRZInvoiceItem")
        return masterbook::Remove(book.lines, params);
    // A new invoice asks for its customer's titles, by name from a statement.
    if (path == "/api/queryRZCustomer" && params.GetChildValue("rz_query_type") == "search") {
        const std::string name = params.GetChildValue("name");
        // The whole name has to match, unlike the region search. An unknown name matches no later
        // branch either and ends in the empty answer.
        const auto found = std::find_if(book.customers.begin(), book.customers.end(),
                                        [&](const Row& row) { return masterbook::Field(row, "name") == name; });
        if (found != book.customers.end())
            return masterbook::ListReply({&*found}, params);
    }
    if (path == "/api/queryRegion" && params.GetChildValue("level") == "2" && !params.GetChildValue("name").empty())
        return QueryRegions(book, params);
    if (path == "/api/queryRZTransportOrder" && params.GetChildValue("rz_query_type") == "invoice|fee") {
        const std::string id = params.GetChildValue("id");
        return masterbook::Query(book.orders, params,
                                 [&](const Row& row) { return masterbook::Field(row, "id") == id; });
    }
    if (path == "/api/v1/invoice/order/insert")
        return Apply(book, params);
    // Empty tells the caller that the request was not handled here, which also covers a region
    // search without a name or at another level.
    return {};
}

void InvoiceBookReset()
{
    const std::lock_guard<std::mutex> lock(g_invoiceLock);
    // Assigns into the same static object: removed lines return, applications are dropped and
    // dates are worked out afresh.
    Book() = InvoiceBook{};
}

std::vector<std::map<std::string, std::string>> InvoiceBookLines()
{
    const std::lock_guard<std::mutex> lock(g_invoiceLock);
    // The copy is made before the lock is released, so the caller's rows do not follow later
    // changes.
    return Book().lines;
}

std::vector<std::map<std::string, std::string>> InvoiceBookApplications()
{
    const std::lock_guard<std::mutex> lock(g_invoiceLock);
    return Book().applications;
}
