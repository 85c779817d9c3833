// The reference lists the forms' boxes fill from, in the stand-in's one set of books: a text typed
// narrows to the rows holding it, a code to the rows with that code, other fields sent narrow
// nothing, and a list is paged as asked.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reference_lists_test
{

std::string OnWire(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::vector<std::string> Ids(FakeService& fake, const char* path, const std::string& json)
{
    const auto listed = Ask(fake, path, json);
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = listed->FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServiceReferenceLists, AListNarrowsByWhatWasTypedAndTheCodeSentAndPages)
{
    FakeService fake;
    struct Case {
        const char* path;
        std::string json;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"/api/queryVehicleType", "{}", {"2001", "2002", "2003", "2004", "2005"}},
        {"/api/queryVehicleType", OnWire(u8R"({"name":"厢式"})"), {"2002", "2003"}},
        {"/api/queryVehicleType", R"({"offset":"1","rows":"2"})", {"2002", "2003"}},
        {"/api/queryIFType", R"({"code":"DEBANG"})", {"5"}},
        {"/api/queryFeeType", OnWire(u8R"({"name":"路桥","department_id":"7"})"), {"1602"}},
        {"/api/queryUserPermission", R"({"name":"wms_mg"})", {"407"}},
        {"/api/queryParamsSetting", R"({"department_id":"9","name":"weight_unit"})", {"802"}},
        // The driver typed into a form's box; the business the vehicle serves does not narrow.
        {"/api/queryVehicleDriver",
         OnWire(u8R"({"driver_name":"王","vehicle_business_type":"line"})"),
         {"9201"}},
        {"/api/queryVehicleDriver", OnWire(u8R"({"driver_name":"赵"})"), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(fake, c.path, c.json), c.ids) << c.path << " " << c.json;
    const auto page = Ask(fake, "/api/queryVehicleType", R"({"offset":"1","rows":"2"})");
    EXPECT_EQ(page->GetChildValue("total"), "5");
}

} // namespace reference_lists_test
