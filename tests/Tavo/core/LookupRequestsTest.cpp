// The lookups of forms against the fake service: each one's path, its parameters in the order
// the service receives them, its row count and flags, and what it leaves unsent.

#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

class LookupSession : public TestEnvironment
{
  public:
    CString GetLoginName() const override { return "zhangwei"; }
    const CAPPParamItem* GetPermissionList() const override { return &permissions; }
    CAPPParamItem permissions;
};

// A stock-in form with the combos the lookups fill.
class CLookupFormDlg : public CComboFormDlg
{
  public:
    CLookupFormDlg()
        : CComboFormDlg("WMS_IN_ORDER",
                        {"customer_name", "carrier_name", "supplier_name", "fee_name", "order_name",
                         "order_fee", "project_name", "salesman", "warehouse_name", "vehicle_type"})
    {
    }
};

class LookupRequestsTest : public DialogClientTest<CLookupFormDlg>
{
  protected:
    void SetUp() override
    {
        session.permissions.AddObject("item")->AddChild("name", "rz_carrier_query");
        DialogClientTest::SetUp();
    }
    TestEnvironment& Session() override { return session; }

    LookupSession session;
};

TEST_F(LookupRequestsTest, EachLookupSendsItsPathParametersRowsAndFlags)
{
    struct Case {
        const char* name;
        std::function<void(CLookupFormDlg&)> call;
        const char* path;
        std::vector<std::string> params;
        int rows;
        int flags;
    };
    const std::string warehouse = Utf8(u8"下沙一号仓");
    const Case cases[] = {
        {"account sets of a new record",
         [](CLookupFormDlg& d) {
             d.m_editNew = 1;
             d.QueryAccountSets("account_set");
         },
         "/api/queryRZAccountSet",
         {"department_id=18", "is_stoped=0"},
         50,
         1},
        {"account sets of a saved record",
         [](CLookupFormDlg& d) {
             d.m_editNew = 0;
             d.QueryAccountSets("account_set");
         },
         "/api/queryRZAccountSet",
         {"department_id=18"},
         50,
         1},
        {"accounting items",
         [](CLookupFormDlg& d) { d.QueryAccountingItems("accounting_item"); },
         "/api/queryRZAccountingItem",
         {"department_id=18"},
         500,
         1},
        {"carriers",
         [](CLookupFormDlg& d) { d.QueryCarriers("carrier_name"); },
         "/api/queryRZCarrier",
         {"department_id=18"},
         50,
         1},
        {"cities",
         [](CLookupFormDlg& d) { d.QueryCities("city", "", Utf8(u8"杭州")); },
         "/api/v1/city/query",
         {"department_id=", std::string("name=") + Utf8(u8"杭州")},
         500,
         1},
        {"customer by id",
         [](CLookupFormDlg& d) { d.QueryCustomers("customer_name", "15", ""); },
         "/api/queryRZCustomer",
         {"id=15", "department_id=18"},
         50,
         1},
        {"customer by text id",
         [](CLookupFormDlg& d) { d.QueryCustomers("customer_name", "abc", ""); },
         "/api/queryRZCustomer",
         {"rz_query_type=search", "department_id=18"},
         50,
         1},
        {"departments",
         [](CLookupFormDlg& d) { d.QueryDepartments("department", "1"); },
         "/api/queryDepartment",
         {"department_id=12", "department_state=1"},
         500,
         1},
        {"sites",
         [](CLookupFormDlg& d) { d.QueryDepartmentsByType("dest_site"); },
         "/api/queryDepartment",
         {"department_id=12", "department_type=site"},
         500,
         1},
        {"fee names",
         [](CLookupFormDlg& d) { d.QueryFeeNames("fee_name"); },
         "/api/queryFeeName",
         {},
         200,
         1},
        {"regions",
         [](CLookupFormDlg& d) { d.QueryRegions("province", "1", ""); },
         "/api/queryRegion",
         {"level=1"},
         50,
         1},
        {"oil cards",
         [](CLookupFormDlg& d) { d.QueryOilCards("oil_card_number", "sinopec", "normal"); },
         "/api/queryOilCard",
         {"department_id=18", "state=normal", "oil_card_type=sinopec"},
         50,
         1},
        {"order fee items",
         [](CLookupFormDlg& d) { d.QueryOrderFeeItems("order_fee"); },
         "/api/queryOrderFeeItem",
         {"department_id=18"},
         50,
         1},
        {"order names",
         [](CLookupFormDlg& d) { d.QueryOrderNames("order_name"); },
         "/api/queryOrderName",
         {"department_id=18"},
         50,
         1},
        {"order receivable fees",
         [](CLookupFormDlg& d) { d.QueryOrderRFees("RZ_SHIPPING_ORDER", "order_fee"); },
         "/api/queryOrderRFee",
         {"order_name=RZ_SHIPPING_ORDER"},
         200,
         1},
        {"projects",
         [](CLookupFormDlg& d) { d.QueryProjects("project_name", ""); },
         "/api/queryProject",
         {"rz_query_type=project_name", "department_id=18", "is_disabled=0"},
         100,
         1},
        {"projects by an empty name",
         [](CLookupFormDlg& d) { d.QueryProjectsByName("", "project_name"); },
         "/api/queryProject",
         {"project_name=", "department_id=18"},
         50,
         1},
        {"salesmen",
         [](CLookupFormDlg& d) { d.QuerySalesmen(); },
         "/api/queryEmployee",
         {"department_id=18", "position=salesman"},
         50,
         1},
        {"suppliers",
         [](CLookupFormDlg& d) { d.QuerySuppliers("supplier_name"); },
         "/api/queryRZSupplier",
         {"department_id=18"},
         50,
         1},
        {"user account sets",
         [](CLookupFormDlg& d) { d.QueryUserAccountSets("account_set"); },
         "/api/queryRZUserAccountSet",
         {"is_stoped=0", "username=zhangwei"},
         50,
         1},
        {"own vehicle types",
         [](CLookupFormDlg& d) { d.QueryVehicleTypes("", TRUE); },
         "/api/queryMyVehicleType",
         {"department_id=18"},
         100,
         1},
        {"vehicle types",
         [](CLookupFormDlg& d) { d.QueryVehicleTypes("vehicle_type", FALSE); },
         "/api/queryVehicleType",
         {},
         100,
         1},
        {"item classes",
         [](CLookupFormDlg& d) { d.QueryItemClassify("classify"); },
         "/api/queryItemClassify",
         {},
         100,
         1},
        {"warehouses",
         [](CLookupFormDlg& d) { d.QueryWarehouses("warehouse_name"); },
         "/api/queryWarehouse",
         {"department_id=18"},
         50,
         1},
        {"locations",
         [&](CLookupFormDlg& d) { d.SearchWMSLocations("301", warehouse.c_str(), "A-01", "location"); },
         "/api/searchWMSLocation",
         {"code=A-01", "warehouse_id=301", "warehouse_name=" + warehouse, "department_id=12"},
         50,
         3},
        {"zones",
         [](CLookupFormDlg& d) { d.QueryWMSZones("301", "", "A", "zone"); },
         "/api/queryWMSZone",
         {"zone=A", "warehouse_id=301", "department_id=12"},
         50,
         3},
        {"goods inventory",
         [](CLookupFormDlg& d) {
             CAPPParamItem params;
             params.AddChild("goods_name", "MD");
             d.QueryWMSGoodsInventory(&params, "goods_name");
         },
         "/api/queryWMSGoodsInventory",
         {"goods_name=MD", "department_id=12"},
         50,
         3},
    };
    dialog.m_record.SetValue("department_id", "18");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = dialog.replies;
        const size_t calls = fake.Calls().size();
        c.call(dialog);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.replies == before + 1; }, 10000));
        ASSERT_EQ(fake.Calls().size(), calls + 1);
        EXPECT_EQ(fake.Calls().back().path, c.path);
        // The client adds the page to the parameters: always the first, never more.
        std::vector<std::string> sent = c.params;
        sent.push_back("offset=0");
        sent.push_back("rows=" + std::to_string(c.rows));
        EXPECT_EQ(LastParams(), sent);
        EXPECT_EQ(session.lastRows, c.rows);
        EXPECT_EQ(session.lastFlags, c.flags);
        EXPECT_EQ(session.lastTag.empty(), false);
    }
}

TEST_F(LookupRequestsTest, TheCustomerNameIsSentTwiceArgumentFirstAndTheRowsFillTheCombo)
{
    dialog.m_record.SetValue("department_id", "0");               // not an id: the session's department
    dialog.FindFormItem("customer_name")->value = Utf8(u8"杭州"); // what the user typed
    dialog.QueryCustomers("customer_name", "", Utf8(u8"天禾"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.replies == 1; }, 10000));
    EXPECT_EQ(LastParams(),
              (std::vector<std::string>{"rz_query_type=search", std::string("name=") + Utf8(u8"天禾"),
                                        std::string("name=") + Utf8(u8"杭州"), "department_id=12", "offset=0",
                                        "rows=50"}));
    // The service narrows by the first name, the argument's: of its four customers one holds
    // 天禾, and the combo lists it by name.
    EXPECT_EQ(Box("customer_name").GetCount(), 1);
    EXPECT_STREQ(Box("customer_name").GetItemText(0), "杭州天禾电器有限公司");
}

TEST_F(LookupRequestsTest, LookupsWithoutTheirItemRightOrKeysSendNothing)
{
    const std::function<void(CLookupFormDlg&)> calls[] = {
        [](CLookupFormDlg& d) { d.SearchWMSLocations("", "", "A-01", "location"); },
        [](CLookupFormDlg& d) { d.QueryWMSZones("0", "", "", "zone"); },
        [](CLookupFormDlg& d) { d.QueryFeeNames("no_such_item"); },
        [](CLookupFormDlg& d) { d.QueryWarehouses("no_such_item"); },
        [&](CLookupFormDlg& d) {
            session.permissions.Clear();
            d.QueryCarriers("carrier_name");
        },
        [&](CLookupFormDlg& d) {
            d.FindFormItem("vehicle_type")->name = "vehicle_model";
            d.QueryVehicleTypes("", FALSE);
        },
        [&](CLookupFormDlg& d) {
            session.offline = true;
            d.QueryOilCards("oil_card_number", "", "");
            session.offline = false;
        },
    };
    for (const auto& call : calls)
        call(dialog);
    platform::test::ProcessEvents();
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(session.queries.load(), 0);
}

} // namespace
