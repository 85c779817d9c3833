// The stand-in's fleet equipment as the service keeps it: a piece changed in the catalogue is
// what the waybills carrying it list, a new piece is numbered by the service, and a request
// naming a piece the store lacks or missing the field it needs is refused whole.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceEquipment.h"
#include "tests/support/StandInAnswer.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace equipment_stand_in
{

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TEST(EquipmentStandInTest, AChangedPieceIsWhatTheWaybillsCarryingItListAndANewOneIsNumbered)
{
    FakeService fake;
    ASSERT_EQ(
        ParsedAnswer(StandInAnswer(fake, "/api/updateEquipment",
                                   R"({"items":[{"id":"4604","eq_model":")" + U8(u8"75mm×12m") + R"("}]})"))
            ->GetChildValue("code"),
        "0");
    const auto carried =
        ParsedAnswer(StandInAnswer(fake, "/api/queryRZSorderREquipment", R"({"shipping_order_id":"61002"})"));
    const CAPPParamItem* items = carried->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 2u);
    const CAPPParamItem& straps = *items->children[1];
    EXPECT_EQ(straps.GetChildValue("equipment_id"), "4604");
    EXPECT_EQ(straps.GetChildValue("eq_name"), U8(u8"绑带紧固器"));
    EXPECT_EQ(straps.GetChildValue("eq_model"), U8(u8"75mm×12m"));
    EXPECT_EQ(straps.GetChildValue("qty"), "6");
    EXPECT_EQ(straps.GetChildValue("d_number"), "PC2612180002");

    const auto inserted = ParsedAnswer(StandInAnswer(
        fake, "/api/insertEquipment",
        R"({"items":[{"id":"4601","department_id":"9","eq_name":")" + U8(u8"随车吊") + R"("}]})"));
    const CAPPParamItem* made = inserted->FindChild("items")->children.front().get();
    // A new piece whatever id the form carried, numbered on above the catalogue.
    EXPECT_EQ(made->GetChildValue("id"), "4701");
    EXPECT_EQ(EquipmentField(fake.RecordStore(), "4701", "department_id"), "9");
    EXPECT_EQ(EquipmentField(fake.RecordStore(), "4601", "eq_name"), U8(u8"液压尾板"));
    // Listed for its own branch only.
    const auto yiwu = ParsedAnswer(
        StandInAnswer(fake, "/api/queryEquipment", R"({"department_id":"9","offset":0,"rows":40})"));
    EXPECT_EQ(yiwu->GetChildValue("total"), "2");
}

TEST(EquipmentStandInTest, ARequestForAPieceTheStoreLacksOrWithoutItsFieldsIsRefusedWhole)
{
    struct Case {
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"/api/updateEquipment", R"({"items":[{"id":"4999","eq_name":"x"}]})", "404"},
        {"/api/updateEquipment", R"({"items":[{"eq_name":"x"}]})", "400"},
        {"/api/insertEquipment", R"({"items":[{"eq_name":"x"}]})", "400"},
        {"/api/deleteEquipment", R"({"items":[{"id":"4601"},{"id":"4999"}]})", "404"},
        {"/api/deleteEquipment", R"({"items":[]})", "400"},
        {"/api/queryRZSorderREquipment", R"({})", "400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.json);
        FakeService fake;
        EXPECT_EQ(ParsedAnswer(StandInAnswer(fake, c.path, c.json))->GetChildValue("code"), c.code);
        EXPECT_EQ(EquipmentCount(fake.RecordStore()), 5u);
        EXPECT_EQ(EquipmentField(fake.RecordStore(), "4601", "eq_name"), U8(u8"液压尾板"));
    }
}

} // namespace equipment_stand_in
