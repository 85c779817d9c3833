// The start-up synchronisation against the fake service's stand-in: every cache written after
// an online login, paged lists, a second login that fetches nothing again, and each stopping
// step failing in turn.
#include "SyncFixture.h"
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/core/ReplyRouting.h"
#include "src/json/Json.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceInvoiceChain.h"

#include <set>

namespace
{

int FixtureItems(const char* name)
{
    CAPPParamItem reply;
    const std::string text = FakeService::FixtureText(name);
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = reply.FindChild("items");
    return items != nullptr ? static_cast<int>(items->children.size()) : 0;
}

// The constants of the global parameters: groups by type, each a list.
int FixtureConstants()
{
    CAPPParamItem reply;
    const std::string text = FakeService::FixtureText("api_queryGlobalParams.json");
    (void)ParseJsonText(&reply, text.c_str(), static_cast<int>(text.size()));
    int count = 0;
    if (const CAPPParamItem* groups = reply.FindChild("RZ_CONSTANT")) {
        for (const auto& group : groups->children)
            count += static_cast<int>(group->children.size());
    }
    return count;
}

size_t Children(const std::unique_ptr<CAPPParamItem>& list)
{
    return list ? list->children.size() : 0;
}

} // namespace

namespace
{

// The head office's list layouts the service keeps.
int StoredLayouts(FakeService& fake)
{
    return static_cast<int>(fake.RecordStore().Query(kLayoutRecords, {}).size());
}

// The records of a table the service keeps, as the start-up copies them.
int Stored(FakeService& fake, const StoreTable& table)
{
    return static_cast<int>(fake.RecordStore().Query(table, {}).size());
}

} // namespace

TEST_F(SyncFixture, OnlineLoginFillsEveryCacheAndPagesTheLists)
{
    FakeService fake;
    LogInAndSync(fake);

    // Local copies in tavo.db.
    EXPECT_EQ(Count("select count(*) from RZ_CONSTANT"), FixtureConstants());
    EXPECT_GT(FixtureConstants(), 20);
    EXPECT_EQ(Count("select count(*) from UI_TABLE"), StoredLayouts(fake));
    // The samples' 23 columns and the head office's 3 of its transport orders.
    EXPECT_EQ(Count("select count(*) from UI_TABLE_ITEM"), 26);
    EXPECT_EQ(Count("select count(*) from UI_TABLE_USER"),
              static_cast<int>(fake.RecordStore().Query(kUserLayoutRecords, {}).size()));
    EXPECT_EQ(Count("select count(*) from UI_TABLE_USER_ITEM"), 6);
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), Stored(fake, kPrintTemplateRecords));
    EXPECT_EQ(Count("select count(*) from RZ_SETUP_PRINTER"), FixtureItems("api_querySetupPrinter.json"));
    EXPECT_EQ(Count("select count(*) from RZ_REGION"), Stored(fake, kRegionRecords));
    EXPECT_EQ(Count("select count(*) from RZ_PARAMS_SETTING where name='query_time_range' and value='62'"),
              1);
    for (const HistoryCase& history : kHistories)
        EXPECT_EQ(Count(std::string("select count(*) from ") + history.table), FixtureItems(history.fixture))
            << history.table;
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP where id=601 and version=4 and content like "
                    "'%<item>%'"),
              1);

    // The session.
    CSession& session = dialog->GetSession();
    EXPECT_TRUE(session.syncFinishedMark);
    EXPECT_EQ(Children(session.warehouseList), 2u);
    ASSERT_NE(session.FindOrderFeeItems("RZ_SHIPPING_ORDER"), nullptr);
    EXPECT_EQ(session.FindOrderFeeItems("RZ_SHIPPING_ORDER")->children.size(), 6u);
    EXPECT_EQ(session.FindOrderFeeItems("RZ_TRANSPORT_ORDER")->children.size(), 2u);
    ASSERT_NE(session.FindOrderRFees("RZ_SHIPPING_ORDER"), nullptr);
    EXPECT_EQ(static_cast<int>(Children(session.feeNameList)), FixtureItems("api_queryFeeName.json"));
    EXPECT_EQ(static_cast<int>(Children(session.feeItemList)), FixtureItems("api_queryFeeItem.json"));
    EXPECT_EQ(static_cast<int>(Children(session.regionList)), Stored(fake, kRegionRecords));
    EXPECT_EQ(static_cast<int>(Children(session.vehicleTypeList)), FixtureItems("api_queryVehicleType.json"));
    EXPECT_EQ(session.queryTimeRange, 62);
    EXPECT_NE(session.FindConstantGroup("settlement_type"), nullptr);

    // Each list came in its pages: 230 origin stations in three pages of 100, the destinations
    // 200 first and then 100.
    EXPECT_EQ(Offsets(fake, "/api/queryHistory", "origin_station"),
              (std::vector<std::string>{"0", "100", "200"}));
    EXPECT_EQ(Offsets(fake, "/api/queryHistory", "dest_station"), (std::vector<std::string>{"0", "200"}));
    EXPECT_EQ(Offsets(fake, "/api/queryMemory", "goods_name"), (std::vector<std::string>{"0", "100"}));
    EXPECT_EQ(Rows(fake, "/api/queryHistory", "dest_station"), (std::vector<std::string>{"200", "100"}));

    // What the requests carried.
    const auto global = Params(fake, "/api/queryGlobalParams");
    EXPECT_EQ(global->GetChildValue("rz_query_type"), "super");
    EXPECT_EQ(global->GetChildValue("department_id"), "7");
    EXPECT_EQ(global->GetChildValue("rows"), "1000");
    EXPECT_EQ(Params(fake, "/api/queryBillTempVersion")->GetChildValue("department_id"), "7|9");
    EXPECT_EQ(Params(fake, "/api/querySetupPrinter")->GetChildValue("department_id"), "7|9");
    EXPECT_EQ(Params(fake, "/api/queryMemory")->GetChildValue("table_name"), "RZ_SHIPPING_ORDER");
    // The rights came with the login: no permission request.
    EXPECT_EQ(CallsTo(fake, "/api/queryUserPermission"), 0);
    for (const FakeCall& call : fake.Calls())
        EXPECT_TRUE(call.signatureOk) << call.path;

    // The main window came up once, after the chain.
    EXPECT_EQ(ApiCodes(kApiShowMainWindow), 1);
    EXPECT_NE(dialog->GetTabArea().GetSafeHwnd(), nullptr);
}

TEST_F(SyncFixture, SecondLoginWithUnchangedVersionsFetchesNothingAgain)
{
    {
        FakeService first;
        LogInAndSync(first);
        CloseDialog();
    }
    FakeService second;
    LogInAndSync(second);

    // The version lists are asked again; none of the tables, layouts, templates or regions.
    for (const char* path :
         {"/api/queryUITableVersion", "/api/queryUITableUserVersion", "/api/queryBillTempVersion"})
        EXPECT_EQ(CallsTo(second, path), 1) << path;
    for (const char* path :
         {"/api/queryUITable", "/api/queryUITableUser", "/api/queryBillTemp", "/api/queryRegion"})
        EXPECT_EQ(CallsTo(second, path), 0) << path;
    // Everything is still there, once.
    EXPECT_EQ(Count("select count(*) from UI_TABLE"), StoredLayouts(second));
    // The samples' 23 columns and the head office's 3 of its transport orders.
    EXPECT_EQ(Count("select count(*) from UI_TABLE_ITEM"), 26);
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), Stored(second, kPrintTemplateRecords));
    EXPECT_EQ(Count("select count(*) from RZ_SETUP_PRINTER"), FixtureItems("api_querySetupPrinter.json"));
    EXPECT_EQ(static_cast<int>(Children(dialog->GetSession().regionList)), Stored(second, kRegionRecords));
    for (const HistoryCase& history : kHistories)
        EXPECT_EQ(Count(std::string("select count(*) from ") + history.table), FixtureItems(history.fixture))
            << history.table;
}

TEST_F(SyncFixture, ChangedVersionsFetchOnlyWhatChangedAndDropWhatTheServiceNoLongerLists)
{
    {
        FakeService first;
        LogInAndSync(first);
        CloseDialog();
    }
    // The service now lists table 502 in a newer version, no longer lists 504, and has marked
    // template 604 as used without a new version.
    FakeService second;
    second.QueueFixture("/api/login");
    OpenDialog(second.Port());
    second.ServeFixtures();
    second.GrantRight("fleet_mg");
    // Answered by path, not as the next request, so that the answer cannot go to another step
    // however fast the client moves on.
    second.ServePath("/api/queryUITableVersion", [](const CAPPParamItem&) {
        return std::string(
            R"({"code":"0","items":[{"id":"501","code":"ui_table_rz_shipping_order","version":"3"},)"
            R"({"id":"502","code":"ui_table_rz_customer","version":"9"},)"
            R"({"id":"503","code":"ui_table_rz_consignee","version":"1"}]})");
    });
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    // The fetch and the drop come after the version list is compared with the store, which a
    // loaded machine may take longer over than the quiet rounds of the background wait.
    EXPECT_TRUE(WaitFor([&] {
        return !Ids(second, "/api/queryUITable").empty() &&
               Count("select count(*) from UI_TABLE where id=504") == 0;
    }));
    WaitForBackground(second);

    const std::vector<std::string> fetched = Ids(second, "/api/queryUITable");
    EXPECT_EQ(fetched, (std::vector<std::string>{"502"}));
    EXPECT_EQ(Count("select count(*) from UI_TABLE where id=504"), 0);
    EXPECT_EQ(Count("select count(*) from UI_TABLE_ITEM where ui_table_id=504"), 0);
    EXPECT_EQ(Count("select count(*) from UI_TABLE"), 3);
}

namespace
{

struct StopCase {
    const char* name;
    const char* path;
    FakeFault fault;
    const char* text;
    const char* notAfter; // a later step's path that must not be asked
};

const StopCase kStopCases[] = {
    {"GlobalParamsNetwork", "/api/queryGlobalParams", FakeFault::CutConnection,
     "获取常量表返回错误，错误号为网络错误，请检查网络!", "/api/queryUITableVersion"},
    {"GlobalParamsCode", "/api/queryGlobalParams", FakeFault::ServiceError,
     "获取常量表返回错误，错误号为服务器内部错误!", "/api/queryUITableVersion"},
    {"GlobalParamsProxyPage", "/api/queryGlobalParams", FakeFault::GatewayPage,
     "获取常量表返回错误，错误号为服务器应答不是服务的数据（HTTP 502）!", "/api/queryUITableVersion"},
    {"GlobalParamsMalformed", "/api/queryGlobalParams", FakeFault::Malformed,
     "获取常量表返回错误，错误号为服务器应答不是服务的数据（HTTP 200）!", "/api/queryUITableVersion"},
    {"UITableVersionNetwork", "/api/queryUITableVersion", FakeFault::CutConnection,
     "获取系统界面配置返回错误，错误号为网络错误，请检查网络!", "/api/queryUITableUserVersion"},
    {"UITableVersionCode", "/api/queryUITableVersion", FakeFault::ServiceError,
     "获取系统界面配置返回错误，错误号为服务器内部错误!", "/api/queryUITableUserVersion"},
    {"UITableVersionMalformed", "/api/queryUITableVersion", FakeFault::Malformed,
     "获取系统界面配置返回错误，错误号为服务器应答不是服务的数据（HTTP 200）!",
     "/api/queryUITableUserVersion"},
    {"UserVersionNetwork", "/api/queryUITableUserVersion", FakeFault::CutConnection,
     "获取用户界面配置返回错误，错误号为网络错误，请检查网络!", "/api/queryBillTempVersion"},
    {"UserVersionCode", "/api/queryUITableUserVersion", FakeFault::ServiceError,
     "获取用户界面配置返回错误，错误号为服务器内部错误!", "/api/queryBillTempVersion"},
    {"UserVersionMalformed", "/api/queryUITableUserVersion", FakeFault::Malformed,
     "获取用户界面配置返回错误，错误号为服务器应答不是服务的数据（HTTP 200）!", "/api/queryBillTempVersion"},
    {"OrderFeeItemsNetwork", "/api/queryOrderFeeItem", FakeFault::CutConnection,
     "获取单据费用项返回错误，错误号为网络错误，请检查网络!", "/api/queryOrderRFee"},
    {"OrderFeeItemsCode", "/api/queryOrderFeeItem", FakeFault::ServiceError,
     "获取单据费用项返回错误，错误号为服务器内部错误!", "/api/queryOrderRFee"},
    {"OrderFeeItemsMalformed", "/api/queryOrderFeeItem", FakeFault::Malformed,
     "获取单据费用项返回错误，错误号为服务器应答不是服务的数据（HTTP 200）!", "/api/queryOrderRFee"},
    {"OrderRFeesNetwork", "/api/queryOrderRFee", FakeFault::CutConnection,
     "获取单据费用项返回错误，错误号为网络错误，请检查网络!", "/api/queryFeeName"},
    {"OrderRFeesCode", "/api/queryOrderRFee", FakeFault::ServiceError,
     "获取单据费用项返回错误，错误号为服务器内部错误!", "/api/queryFeeName"},
    {"OrderRFeesMalformed", "/api/queryOrderRFee", FakeFault::Malformed,
     "获取单据费用项返回错误，错误号为服务器应答不是服务的数据（HTTP 200）!", "/api/queryFeeName"},
    {"FeeItemsNetwork", "/api/queryFeeItem", FakeFault::CutConnection,
     "获取费用类型返回错误，错误号为网络错误，请检查网络!", "/api/queryRegion"},
    {"FeeItemsCode", "/api/queryFeeItem", FakeFault::ServiceError,
     "获取费用类型返回错误，错误号为服务器内部错误!", "/api/queryRegion"},
    {"FeeItemsMalformed", "/api/queryFeeItem", FakeFault::Malformed,
     "获取费用类型返回错误，错误号为服务器应答不是服务的数据（HTTP 200）!", "/api/queryRegion"},
};

class ChainStops : public SyncFixture, public ::testing::WithParamInterface<StopCase>
{
};

} // namespace

TEST_P(ChainStops, WithItsMessageAndTheFormBackForAnotherLogin)
{
    const StopCase& c = GetParam();
    FakeService fake;
    fake.ServeFixtures();
    // The sample login's company runs a fleet: the sync fetches the fleet's fee items too.
    fake.GrantRight("fleet_mg");
    fake.FailPath(c.path, c.fault);
    std::string shown;
    AnswerWarning(shown);
    OpenDialog(fake.Port());
    Press("demo", "demo123");

    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));
    EXPECT_EQ(shown, c.text);
    EXPECT_EQ(Login().GetStatusText(), c.text);
    EXPECT_FALSE(dialog->GetSession().loggedInMark);
    EXPECT_FALSE(dialog->GetSession().syncFinishedMark);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(CallsTo(fake, c.notAfter), 0);
    EXPECT_EQ(ApiCodes(kSyncFinished), 0);
    EXPECT_EQ(ApiCodes(kApiShowMainWindow), 0);

    // Once the service answers again, logging in from the form runs the whole chain.
    fake.ClearFailures();
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    EXPECT_TRUE(dialog->GetSession().syncFinishedMark);
    EXPECT_EQ(ApiCodes(kApiLoggedIn), 2);
    WaitForBackground(fake);
}

TEST_F(SyncFixture, ALoginAfterAStoppedStartHasNoneOfTheRightsOrHostsOfTheAttemptBefore)
{
    FakeService fake;
    fake.ServeFixtures();
    fake.FailPath("/api/queryGlobalParams", FakeFault::ServiceError);
    std::string shown;
    AnswerWarning(shown);
    OpenDialog(fake.Port());
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return FormEnabled(); }));
    ASSERT_FALSE(dialog->GetSession().rightsList->children.empty());
    ASSERT_NE(dialog->GetSession().FindHost("file"), nullptr);
    EXPECT_TRUE(WaitUntilDone());

    // The next login's answer names no rights and no hosts: the account has none of them.
    fake.ClearFailures();
    fake.QueueJson(R"({"code":"0","jsessionid":"fake-session-7f3a","expires":"3600",)"
                   R"("data":{"account_type":"company","employee_name":"Li","department_id":"9",)"
                   R"("company_id":"1001","UTC":"2026-12-16 22:00:00"},)"
                   R"("dp_privilege":[{"id":"9","name":"Branch","short_name":"BR"}]})");
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedIn) == 2; }));
    EXPECT_TRUE(dialog->GetSession().rightsList->children.empty());
    EXPECT_EQ(dialog->GetSession().FindHost("file"), nullptr);
    EXPECT_EQ(dialog->GetSession().workingDepartmentId, "9");
    EXPECT_EQ(theLogisticsDB.GetDepartmentId(), "9");
    WaitForBackground(fake);
}

INSTANTIATE_TEST_SUITE_P(EachStep, ChainStops, ::testing::ValuesIn(kStopCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{

struct GoOnCase {
    const char* name;
    const char* path;
    const char* text; // empty: no message
    const char* custom;
};

// Steps after which the chain goes on: the failed list is simply not refreshed.
const GoOnCase kGoOnCases[] = {
    {"UITableFetch", "/api/queryUITable", "获取系统列表配置返回错误，错误号为服务器内部错误!", "admin"},
    {"UserLayoutFetch", "/api/queryUITableUser", "获取用户列表配置返回错误，错误号为服务器内部错误!",
     "admin"},
    {"TemplateVersions", "/api/queryBillTempVersion", "获取打印模板版本信息返回错误，错误号为服务器内部错误!",
     "admin"},
    {"TemplateFetch", "/api/queryBillTemp", "获取打印模板返回错误，错误号为服务器内部错误!", "admin"},
    {"PrinterSetup", "/api/querySetupPrinter", "获取打印设置返回错误，错误号为服务器内部错误!", "admin"},
    {"FeeNames", "/api/queryFeeName", "获取费用类型返回错误，错误号为服务器内部错误!", "admin"},
    {"RegionsSilently", "/api/queryRegion", "", "admin"},
    {"PrinterSetupOfCustomAccountSilently", "/api/querySetupPrinter", "", "custom"},
};

class ChainGoesOn : public SyncFixture, public ::testing::WithParamInterface<GoOnCase>
{
};

} // namespace

TEST_P(ChainGoesOn, AfterItsMessageWithoutTheFailedList)
{
    const GoOnCase& c = GetParam();
    FakeService fake;
    fake.ServeFixtures();
    // The sample login's company runs a fleet: the sync fetches the fleet's fee items too.
    fake.GrantRight("fleet_mg");
    fake.FailPath(c.path, FakeFault::ServiceError, 1);
    std::string shown;
    int boxes = 0;
    platform::test::PushModalAction([&](HWND window) {
        ++boxes;
        TakeWarning(window, shown);
    });
    OpenDialog(fake.Port());
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/login") == 1 && ApiCodes(kApiLoggedIn) == 1; }));
    dialog->GetSession().accountType = c.custom;
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    WaitForBackground(fake);

    EXPECT_EQ(shown, c.text);
    EXPECT_EQ(boxes, *c.text != '\0' ? 1 : 0);
    EXPECT_TRUE(dialog->GetSession().syncFinishedMark);
    // A failed fee-name list still leads to the fee items of a user with "fleet_mg".
    EXPECT_EQ(CallsTo(fake, "/api/queryFeeItem"), 1);
    platform::test::ClearModalScript();
}

INSTANTIATE_TEST_SUITE_P(EachStep, ChainGoesOn, ::testing::ValuesIn(kGoOnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncFixture, RepliesReachOnlyTheHandlerOfTheirExactTag)
{
    FakeService fake;
    OpenDialog(fake.Port());
    // A reply to "Login" or "get_departure " is deleted without effect.
    for (const char* tag : {"Login", "get_departure ", "get_region"}) {
        auto* reply = new CAPPParamItem();
        reply->AddChild("code", "0");
        CAPPParamItem* items = reply->AddArray("items");
        CAPPParamItem* row = items->AddObject("item");
        row->AddChild("id", "1");
        row->AddChild("company_id", "1001");
        row->AddChild("department_id", "7");
        row->AddChild("name", "杭州");
        reply->AddChild("offset", "0");
        reply->AddChild("rows", "1");
        reply->AddChild("tag", tag);
        dialog->PushMainReply(reply);
        dialog->SendMessage(WM_API_NOTIFY, kApiReplyQueued, 0);
    }
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION"), 0);
    EXPECT_EQ(Children(dialog->GetSession().regionList), 1u);
    EXPECT_FALSE(dialog->GetSession().loggedInMark);
}
