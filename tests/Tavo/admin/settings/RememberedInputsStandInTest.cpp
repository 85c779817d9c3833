// The stand-in's remembered inputs as the service keeps them: the order forms' look-ups answer
// the parties and stations of the branch's orders with what was typed, for the consignor asked
// for, page by page; a waybill the service stores is offered by the next look-up of each kind it
// named, and its goods and packages join the values 记忆维护 keeps, which forgets what it is told to.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A text of the source as the wire carries it (UTF-8).
std::string OnWire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The stand-in's answer to the request as the sample account sends it, signed and in session.
// The field of each row the answer lists, in its order.
std::vector<std::string> Listed(const std::string& answer, const char* field)
{
    const std::unique_ptr<CAPPParamItem> reply = ParsedAnswer(answer);
    std::vector<std::string> values;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

bool Has(const std::vector<std::string>& values, const std::string& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::vector<std::string> OnWireAll(std::initializer_list<const char8_t*> texts)
{
    std::vector<std::string> values;
    for (const char8_t* text : texts)
        values.push_back(OnWire(text));
    return values;
}

std::string History(FakeService& fake, const char8_t* fields)
{
    return StandInAnswer(fake, "/api/queryHistory",
                         R"({"order_type":"shipping","department_id":"7",)" + OnWire(fields) + "}");
}

// What the waybill editor sends when a new waybill is saved.
const char8_t* const kNewWaybill =
    u8R"({"items":[{"consignor_name":"温州瓯江鞋业有限公司","consignor_contact":"林海","consignor_phone":"13905770001",)"
    u8R"("consignor_address":"温州市鹿城区江滨路8号","consignee_name":"武汉汉正街鞋城","consignee_contact":"邓杰",)"
    u8R"("consignee_phone":"13871230099","consignee_address":"武汉市硚口区汉正街120号","dest_station":"大冶",)"
    u8R"("department_id":"7","RZ_SHIPPING_ORDER_GOODS_LIST":[{"goods_name":"雨靴","package_name":"竹篓",)"
    u8R"("piece":"20"}]}]})";

struct OfferedCase {
    const char* label;
    const char* path;
    const char8_t* asked;   // the fields of the look-up, as the form sends them
    const char* field;      // the field of the row the form shows
    const char8_t* offered; // its value once the waybill is stored
};

const OfferedCase kOffered[] = {
    {"consignee typed", "/api/queryHistory", u8R"("type":"consignee_name","consignee_name":"汉正街")",
     "consignee_address", u8"武汉市硚口区汉正街120号"},
    {"consignee phone typed", "/api/queryHistory",
     u8R"("type":"consignee_phone","consignee_phone":"1387123")", "consignee_contact", u8"邓杰"},
    {"consignor typed", "/api/queryHistory", u8R"("type":"consignor_name","consignor_name":"瓯江")",
     "consignor_contact", u8"林海"},
    {"destination", "/api/queryHistory", u8R"("type":"dest_station","dest_station":"大冶")", "name",
     u8"大冶"},
    {"goods kept", "/api/queryMemory",
     u8R"("table_name":"RZ_SHIPPING_ORDER","type":"goods_name","rows":"500")", "name", u8"雨靴"},
    {"package kept", "/api/queryMemory", u8R"("table_name":"RZ_SHIPPING_ORDER","type":"package_name")",
     "name", u8"竹篓"},
};

const char* const kGoods = R"({"table_name":"RZ_SHIPPING_ORDER","type":"goods_name","rows":"500"})";

} // namespace

TEST(RememberedInputsStandInTest, AStoredWaybillIsOfferedByTheNextLookUpOfEachKindItNamed)
{
    FakeService fake;
    const auto ask = [&fake](const OfferedCase& c) {
        return StandInAnswer(fake, c.path,
                             R"({"department_id":"7","order_type":"shipping",)" + OnWire(c.asked) + "}");
    };
    for (const OfferedCase& c : kOffered)
        EXPECT_FALSE(Has(Listed(ask(c), c.field), OnWire(c.offered)))
            << c.label << ": offered before a waybill named it";
    ASSERT_EQ(
        ParsedAnswer(StandInAnswer(fake, "/api/insertRZSOrder", OnWire(kNewWaybill)))->GetChildValue("code"),
        "0");
    for (const OfferedCase& c : kOffered)
        EXPECT_TRUE(Has(Listed(ask(c), c.field), OnWire(c.offered))) << c.label << ": " << ask(c);
    // Asked again, the waybill is remembered once.
    EXPECT_EQ(
        Listed(History(fake, u8R"("type":"consignee_name","consignee_name":"汉正街")"), "consignee_name"),
        OnWireAll({u8"武汉汉正街鞋城"}));
}

TEST(RememberedInputsStandInTest, ALookUpNarrowsByWhatWasTypedAndTheConsignorAndPages)
{
    FakeService fake;
    struct NarrowCase {
        const char8_t* asked;
        const char* field;
        std::vector<std::string> rows;
    };
    const NarrowCase cases[] = {
        {u8R"("type":"consignee_name","consignee_name":"南京")", "consignee_name",
         OnWireAll({u8"南京苏宁电器物流中心", u8"南京金盛五金城", u8"南京苏果超市配送中心"})},
        // The consignees remembered for another consignor are not offered; the city does not narrow.
        {u8R"("type":"consignee_name","consignee_name":"南京","consignor_id":"7302","city":"宁波")",
         "consignee_name", OnWireAll({u8"南京金盛五金城"})},
        {u8R"("type":"via_station","via_station":"州中转")", "name",
         OnWireAll({u8"苏州中转场", u8"郑州中转场", u8"福州中转场", u8"兰州中转场", u8"温州中转场"})},
        {u8R"("type":"via_station","via_station":"州中转","offset":"1","rows":"2")", "name",
         OnWireAll({u8"郑州中转场", u8"福州中转场"})},
        // A carrier's stations: its own and those of no carrier.
        {u8R"("type":"carrier_origin","carrier_name":"上海佳吉快运")", "name",
         OnWireAll({u8"安吉物流杭州站", u8"安吉物流萧山站", u8"佳吉快运上海站", u8"佳吉快运嘉定站"})},
        {u8R"("type":"carrier_origin","carrier_name":"浙江安吉物流有限公司")", "name",
         OnWireAll({u8"安吉物流杭州站", u8"安吉物流萧山站"})},
        // A kind nobody has entered yet.
        {u8R"("type":"dest_station_address","consignee_address":"南京")", "name", {}},
    };
    for (const NarrowCase& c : cases)
        EXPECT_EQ(Listed(History(fake, c.asked), c.field), c.rows) << OnWire(c.asked);
    const std::unique_ptr<CAPPParamItem> page =
        ParsedAnswer(History(fake, u8R"("type":"via_station","via_station":"州中转","rows":"1")"));
    EXPECT_EQ(page->GetChildValue("total"), "5");
    EXPECT_EQ(page->GetChildValue("rows"), "1");
}

TEST(RememberedInputsStandInTest, ForgottenValuesAreGoneUntilAWaybillNamesThemAgain)
{
    FakeService fake;
    ASSERT_TRUE(Has(Listed(StandInAnswer(fake, "/api/queryMemory", kGoods), "name"), OnWire(u8"服装")));
    const std::string forgotten =
        StandInAnswer(fake, "/api/deleteMemory",
                      R"({"items":[{"id":"12001","table_name":"RZ_SHIPPING_ORDER","type":"goods_name"},)"
                      R"({"id":"12002","table_name":"RZ_SHIPPING_ORDER","type":"package_name"}]})");
    // Only the id held under the kind named is forgotten.
    EXPECT_EQ(Listed(forgotten, "id"), std::vector<std::string>{"12001"});
    const std::vector<std::string> kept = Listed(StandInAnswer(fake, "/api/queryMemory", kGoods), "name");
    EXPECT_FALSE(Has(kept, OnWire(u8"服装")));
    EXPECT_TRUE(Has(kept, OnWire(u8"鞋子")));
    EXPECT_FALSE(Has(RememberedIds(fake.RecordStore(), "RZ_SHIPPING_ORDER", "goods_name"), "12001"));

    std::string again = OnWire(kNewWaybill);
    again.replace(again.find(OnWire(u8"雨靴")), OnWire(u8"雨靴").size(), OnWire(u8"服装"));
    ASSERT_EQ(ParsedAnswer(StandInAnswer(fake, "/api/insertRZSOrder", again))->GetChildValue("code"), "0");
    EXPECT_TRUE(Has(Listed(StandInAnswer(fake, "/api/queryMemory", kGoods), "name"), OnWire(u8"服装")));
}

TEST(RememberedInputsStandInTest, RequestsWithoutWhatTheyNeedAreRefusedAndChangeNothing)
{
    FakeService fake;
    const std::vector<std::string> before =
        RememberedIds(fake.RecordStore(), "RZ_SHIPPING_ORDER", "goods_name");
    struct RefusedCase {
        const char* path;
        const char* json;
    };
    for (const RefusedCase& c : {RefusedCase{"/api/queryMemory", R"({"table_name":"RZ_SHIPPING_ORDER"})"},
                                 RefusedCase{"/api/deleteMemory", R"({"items":[]})"}}) {
        const std::unique_ptr<CAPPParamItem> reply = ParsedAnswer(StandInAnswer(fake, c.path, c.json));
        EXPECT_EQ(reply->GetChildValue("code"), "1") << c.path;
        EXPECT_FALSE(reply->GetChildValue("msg").empty()) << c.path;
    }
    EXPECT_EQ(RememberedIds(fake.RecordStore(), "RZ_SHIPPING_ORDER", "goods_name"), before);
}
