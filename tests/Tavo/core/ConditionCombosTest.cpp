// The name combos of a query bar against the fake service: what each lookup sends for the bar's
// period kind, dates and department, which lookups a change of the bar sends again, the names
// the replies put into the combos, the statement period as query dates and the department combo.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ComboTestSupport.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceDrayage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TimeTypeEntries = std::vector<std::pair<const char*, const char*>>; // code, caption (GBK)

// The session of a user who works in two departments.
class TwoDepartmentSession : public ListEnvironment
{
  public:
    TwoDepartmentSession()
    {
        for (const auto& [id, name] :
             {std::pair{"12", u8"杭州萧山网点"}, std::pair{"15", u8"金华义乌网点"}}) {
            CAPPParamItem* row = departments.AddObject("item");
            row->AddChild("id", id);
            row->AddChild("name", Utf8Text(name));
        }
    }
    const CAPPParamItem* GetDepartmentList() const override { return &departments; }
    UINT GetPrivilegeMask() const override { return privileges; }
    CAPPParamItem departments;
    UINT privileges = 0;
};

// A list page's query bar: the items named, each of its kind, in the container "query_condition".
class CQueryBarDlg : public CMyDialog
{
  public:
    struct Bar {
        TimeTypeEntries timeTypes;                              // none: no "time_type" item
        bool dates = true;                                      // "rz_start_date" and "rz_stop_date"
        std::vector<std::pair<const char*, const char*>> names; // name combos: item name, kind
    };

    explicit CQueryBarDlg(const Bar& bar) : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(900, 300);
        m_tableName = "RZ_TRANSFER_ORDER";
        m_apiPaths[kPathCarrierLookup] = "/api/queryRZTransferOrderCarrier";
        m_apiPaths[kPathDriverLookup] = "/api/queryRZDrayageOrderDriver";
        m_apiPaths[kPathVehicleLookup] = "/api/queryDispatchVehicle";
        m_apiPaths[kPathClaimantLookup] = "/api/queryExpenseClaimant";
        container = new CControlItem;
        container->name = "query_condition";
        container->type = "container";
        container->db_type = "table"; // the bar's values form one record
        // Owned first, so that the items added below take control ids as a page's do.
        AddItem(container);
        int x = 0;
        const auto place = [&x](CControlItem* item, int width) {
            item->value_rc = CRect(x, 0, x + width, 24);
            x += width + 4;
        };
        if (!bar.timeTypes.empty()) {
            auto* timeType = new CControlItem;
            timeType->name = "time_type";
            timeType->type = "combo";
            timeType->fmt = kFmtCoded | kFmtReadOnly;
            place(timeType, 110);
            container->AddChild(timeType);
            for (const auto& [code, caption] : bar.timeTypes) {
                auto* entry = new CControlItem;
                entry->name = code;
                entry->displayname = caption;
                timeType->AddChild(entry);
            }
        }
        if (bar.dates) {
            for (const auto& [name, date] :
                 {std::pair{"rz_start_date", "2026-12-01"}, std::pair{"rz_stop_date", "2026-12-17"}}) {
                auto* item = new CControlItem;
                item->name = name;
                item->type = "date";
                item->value = date;
                place(item, 100);
                container->AddChild(item);
            }
        }
        for (const auto& [name, kind] : bar.names) {
            auto* item = new CControlItem;
            item->name = name;
            item->type = kind;
            item->table_descr_item_name = "name"; // master-data paths name their rows "name"
            place(item, 120);
            container->AddChild(item);
        }
        // The department combo of every list page, with its "全部" first.
        department = AddDepartmentCombo(x, 30, 40, 120, 24, TRUE, FALSE);
    }
    // The page shows the departments, none chosen yet.
    void ShowDepartments()
    {
        FillDepartmentCombo(department);
        Box("department_id")->SetCurSel(-1, FALSE);
    }
    void OnQueryReply(CAPPParamItem* reply) override
    {
        ++replies;
        CMyDialog::OnQueryReply(reply);
    }
    CMyComboBox* Box(const char* name)
    {
        return static_cast<CMyComboBox*>(FindItemIn("query_condition", name)->window);
    }
    std::vector<std::string> Entries(const char* name) { return ComboEntryTexts(*Box(name)); }

    CControlItem* container = nullptr;
    CControlItem* department = nullptr;
    int replies = 0;
};

class ConditionCombosTest : public ComboTestBase<TwoDepartmentSession>
{
  protected:
    void TearDown() override
    {
        if (dialog)
            dialog->DestroyWindow();
        dialog.reset();
        ComboTestBase::TearDown();
    }
    CQueryBarDlg& Open(const CQueryBarDlg::Bar& bar)
    {
        if (dialog)
            dialog->DestroyWindow();
        dialog = std::make_unique<CQueryBarDlg>(bar);
        EXPECT_TRUE(dialog->Create(kTestTemplate));
        dialog->ShowDepartments();
        m_callsAtOpen = fake.Calls().size();
        return *dialog;
    }
    // Waits until the service has had n requests and their replies have been handled.
    void AwaitCalls(size_t n)
    {
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Calls().size() >= n; }, 10000));
        platform::test::PumpUntil([&] { return dialog->replies >= static_cast<int>(n - m_callsAtOpen); },
                                  10000);
        platform::test::ProcessEvents();
    }
    // Every request since the first one given: its path and its parameters as "name=value".
    std::vector<std::pair<std::string, std::vector<std::string>>> CallsFrom(size_t first)
    {
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        const auto calls = fake.Calls();
        for (size_t i = first; i < calls.size(); ++i)
            out.emplace_back(calls[i].path, RequestParams(calls[i]));
        return out;
    }
    // The paths asked for, sorted: the client's workers send queued requests side by side.
    std::vector<std::string> PathsFrom(size_t first)
    {
        std::vector<std::string> paths;
        for (const auto& call : CallsFrom(first))
            paths.push_back(call.first);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    std::unique_ptr<CQueryBarDlg> dialog;
    size_t m_callsAtOpen = 0;
};

TEST_F(ConditionCombosTest, PickingEachTimeTypeAsksForTheConsignorsOfThatDateField)
{
    struct Page {
        const char* name;
        TimeTypeEntries timeTypes;
    };
    const Page pages[] = {
        {"T orders", {{"po_time", "下单时间从:"}, {"pickup_date", "提货时间从:"}}},
        {"transfer orders", {{"dispatch_time", "中转时间从:"}, {"accept_date", "受理时间从:"}}},
        {"waybill receipts",
         {{"accept_date", "受理日期从:"},
          {"receipt_signed_date", "签收日期从:"},
          {"receipt_recved_date", "收回日期从:"},
          {"receipt_returned_date", "返厂日期从:"}}},
        {"stock-in orders", {{"making_time", "制单日期从:"}, {"op_time", "入库日期从:"}}},
        {"stock-out orders", {{"making_time", "制单日期从:"}, {"op_time", "出库日期从:"}}},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        CQueryBarDlg& bar = Open({page.timeTypes, true, {{"consignor_name", "combo"}}});
        for (size_t i = 0; i < page.timeTypes.size(); ++i) {
            const size_t before = fake.Calls().size();
            bar.Box("time_type")->SetCurSel(static_cast<int>(i), TRUE);
            AwaitCalls(before + 1);
            const auto calls = CallsFrom(before);
            ASSERT_EQ(calls.size(), 1u) << page.timeTypes[i].first;
            EXPECT_EQ(calls[0].first, "/api/queryConsignorName");
            EXPECT_EQ(calls[0].second,
                      (std::vector<std::string>{std::string("time_type=") + page.timeTypes[i].first,
                                                "rz_start_date=2026-12-01", "rz_stop_date=2026-12-17",
                                                "department_id=12", "table_name=RZ_TRANSFER_ORDER",
                                                "offset=0", "rows=500"}));
        }
    }
}

TEST_F(ConditionCombosTest, NameLookupsCarryTheBarsPeriodDepartmentAndOwnParameters)
{
    struct Case {
        const char* name;
        CQueryBarDlg::Bar bar;
        int department; // entry to choose, -1 none
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {"no time type, whole period, one department",
         {{}, true, {{"customer_name", "combo"}}},
         2,
         {"rz_start_date=2026-12-01", "rz_stop_date=2026-12-17", "department_id=15", "is_virtual=0",
          "offset=0", "rows=200"}},
        {"all departments",
         {{}, true, {{"customer_name", "combo"}}},
         0,
         {"rz_start_date=2026-12-01", "rz_stop_date=2026-12-17", "department_id=12|15", "is_virtual=0",
          "offset=0", "rows=200"}},
        {"no dates and no department chosen: the session's",
         {{}, false, {{"customer_name", "combo"}}},
         -1,
         {"department_id=12", "is_virtual=0", "offset=0", "rows=200"}},
        {"an unchosen time type is left out",
         {{{"making_time", "制单日期从:"}}, false, {{"customer_name", "combo"}}},
         -1,
         {"department_id=12", "is_virtual=0", "offset=0", "rows=200"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQueryBarDlg& bar = Open(c.bar);
        if (!c.bar.timeTypes.empty())
            bar.Box("time_type")->SetCurSel(-1, FALSE);
        bar.Box("department_id")->SetCurSel(c.department, FALSE);
        const size_t before = fake.Calls().size();
        bar.QueryCustomerNameCondition();
        AwaitCalls(before + 1);
        const auto calls = CallsFrom(before);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, "/api/queryRZCustomer");
        EXPECT_EQ(calls[0].second, c.params);
    }
}

TEST_F(ConditionCombosTest, ADepartmentChangeSendsOnePartyListAndEachDriverVehicleAndClaimantList)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> names;
        bool carrierPath;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"consignor before customer, then the others",
         {{"customer_name", "combo"},
          {"consignor_name", "combo"},
          {"driver_name", "combo"},
          {"vehicle_number", "combo"},
          {"claimant", "combo"}},
         true,
         {"/api/queryConsignorName", "/api/queryDispatchVehicle", "/api/queryExpenseClaimant",
          "/api/queryRZDrayageOrderDriver"}},
        {"customer before carrier",
         {{"carrier_name", "combo"}, {"customer_name", "combo"}},
         true,
         {"/api/queryRZCustomer"}},
        {"carrier before supplier",
         {{"supplier", "combo"}, {"carrier_name", "combo"}},
         true,
         {"/api/queryRZTransferOrderCarrier"}},
        {"a carrier list switched off", {{"carrier_name", "combo"}}, false, {}},
        {"a customer field that is no combo",
         {{"customer_name", "edit"}, {"vehicle_number", "combo"}},
         true,
         {"/api/queryDispatchVehicle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQueryBarDlg& bar = Open({{}, true, c.names});
        if (!c.carrierPath)
            bar.m_apiPaths[kPathCarrierLookup].Empty();
        const size_t before = fake.Calls().size();
        bar.Box("department_id")->SetCurSel(1, TRUE);
        if (!c.paths.empty())
            AwaitCalls(before + c.paths.size());
        platform::test::ProcessEvents();
        EXPECT_EQ(PathsFrom(before), c.paths);
    }
}

TEST_F(ConditionCombosTest, RepliesFillTheCombosTheirTagsNameAndTheSupplierWinsOverItsAlias)
{
    CQueryBarDlg& bar = Open({{{"dispatch_time", "中转时间从:"}},
                              true,
                              {{"consignor_name", "combo"},
                               {"supplier", "combo"},
                               {"supplier_name", "combo"},
                               {"driver_name", "combo"}}});
    bar.FindItemIn("query_condition", "consignor_name")->table_descr_item_name.Empty();
    bar.FindItemIn("query_condition", "driver_name")->table_descr_item_name.Empty();
    const size_t before = fake.Calls().size();
    bar.ReloadConditionCombos(bar.department);
    AwaitCalls(before + 2);
    EXPECT_EQ(PathsFrom(before),
              (std::vector<std::string>{"/api/queryConsignorName", "/api/queryRZDrayageOrderDriver"}));
    // The consignors the branch's stored waybills name, in the service's order: the most
    // waybills first (杭州恒达纺织 has three).
    CAPPParamItem consignors;
    const std::string answer = fake.Answer(fake.CallsTo("/api/queryConsignorName").back());
    (void)ParseJsonText(&consignors, answer.c_str(), static_cast<int>(answer.size()));
    std::vector<std::string> named;
    for (const auto& item : consignors.FindChild("items")->children)
        named.push_back(item->GetChildValue("consignor_name"));
    ASSERT_GE(named.size(), 3u);
    EXPECT_EQ(named.front(), Utf8Text(u8"杭州恒达纺织有限公司"));
    EXPECT_EQ(bar.Entries("consignor_name"), named);
    // The drivers of the service's drayage runs, each once, in the order it holds the runs.
    std::vector<std::string> drivers;
    for (const FakeRecordStore::Record& run : fake.RecordStore().Query(kDrayageOrderRecords, {}))
        if (const auto driver = run.find("driver_name");
            driver != run.end() && std::find(drivers.begin(), drivers.end(), driver->second) == drivers.end())
            drivers.push_back(driver->second);
    ASSERT_GE(drivers.size(), 2u);
    EXPECT_EQ(drivers.front(), Utf8Text(u8"刘强"));
    EXPECT_EQ(bar.Entries("driver_name"), drivers);

    const size_t supplierCall = fake.Calls().size();
    bar.QuerySupplierNameCondition();
    AwaitCalls(supplierCall + 1);
    EXPECT_EQ(PathsFrom(supplierCall), (std::vector<std::string>{"/api/queryRZSupplier"}));
    EXPECT_EQ(bar.Entries("supplier").size(), 3u);
    EXPECT_TRUE(bar.Entries("supplier_name").empty());
}

TEST_F(ConditionCombosTest, OnlyAForwardDateRangeSendsTheNameListsAgain)
{
    CQueryBarDlg& bar = Open({{}, true, {{"consignor_name", "combo"}}});
    auto* start = static_cast<CMyDateTimeCtrl*>(bar.FindItemIn("query_condition", "rz_start_date")->window);
    auto* stop = static_cast<CMyDateTimeCtrl*>(bar.FindItemIn("query_condition", "rz_stop_date")->window);
    const int stopId = bar.FindItemIn("query_condition", "rz_stop_date")->id;
    struct Step {
        const char* start;
        const char* stop;
        size_t sent;
    };
    const Step steps[] = {
        {"2026-12-10", "2026-12-03", 0}, // runs backward
        {"2026-12-10", "2026-12-10", 0}, // no span
        {"2026-12-03", "2026-12-10", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.start) + " .. " + step.stop);
        ASSERT_TRUE(start->SetText(step.start));
        ASSERT_TRUE(stop->SetText(step.stop));
        platform::test::ProcessEvents();
        const size_t before = fake.Calls().size();
        bar.SendMessage(WM_MY_NOTIFY, NOTIFY_TEXT_CHANGED, stopId);
        if (step.sent != 0)
            AwaitCalls(before + step.sent);
        platform::test::ProcessEvents();
        EXPECT_EQ(fake.Calls().size(), before + step.sent);
    }
    const auto calls = CallsFrom(fake.Calls().size() - 1);
    EXPECT_EQ(calls[0].second[0], "rz_start_date=2026-12-03");
    EXPECT_EQ(calls[0].second[1], "rz_stop_date=2026-12-10");
}

TEST_F(ConditionCombosTest, StatementPeriodBecomesQueryDatesOnlyWhenItRunsForward)
{
    struct Case {
        const char* start;
        const char* stop;
        bool accepted;
        std::vector<std::string> params;
    };
    // The bar's own dates stand first; the period is appended after them, as it always was.
    const Case cases[] = {
        {"2024-05-01", "2024-04-30", false, {"rz_start_date=2026-12-01"}},
        {"2024-05-01", "", true, {"rz_start_date=2026-12-01"}},
        {"2024-05-01", "five days", false, {"rz_start_date=2026-12-01"}},
        {"2024-05-01",
         "2024-05-01",
         true,
         {"rz_start_date=2026-12-01", "rz_start_date=2024-05-01", "rz_stop_date=2024-05-01"}},
        {"2024-04-01",
         "2024-04-30",
         true,
         {"rz_start_date=2026-12-01", "rz_start_date=2024-04-01", "rz_stop_date=2024-04-30"}},
    };
    CQueryBarDlg& bar = Open({{}, false, {}});
    auto* form = new CControlItem;
    form->name = "RZ_TRANSFER_ORDER";
    form->type = "container";
    form->db_type = "table";
    CControlItem* start = form->AddItem("statement_start_date", "对账日期从:", "", "string", "", 0);
    CControlItem* stop = form->AddItem("statement_date", "至:", "", "string", "", 0);
    bar.AddItem(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.stop);
        start->value = c.start;
        stop->value = c.stop;
        CAPPParamItem params;
        params.AddChild("rz_start_date", "2026-12-01");
        EXPECT_EQ(bar.AddStatementDateParams(&params), c.accepted);
        std::vector<std::string> sent;
        for (const auto& child : params.children)
            sent.push_back(child->name + "=" + child->value);
        EXPECT_EQ(sent, c.params);
    }
}

TEST_F(ConditionCombosTest, TheDepartmentComboIsMadeOnceAndOnlyWhereTheUserMayChoose)
{
    CQueryBarDlg& bar = Open({{}, false, {}});
    ASSERT_NE(bar.department, nullptr);
    EXPECT_EQ(bar.department->fmt, 0x1203u);
    EXPECT_EQ(bar.department->value, "12");
    EXPECT_EQ(bar.Entries("department_id"),
              (std::vector<std::string>{Utf8Text(u8"全部"), Utf8Text(u8"杭州萧山网点"),
                                        Utf8Text(u8"金华义乌网点")}));
    // Placed again, not made again.
    EXPECT_EQ(bar.AddDepartmentCombo(10, 60, 50, 160, 24, FALSE, FALSE), bar.department);
    EXPECT_EQ(bar.department->value_rc, CRect(60, 60, 220, 84));
    // Never narrower than the department names it lists.
    (void)bar.AddDepartmentCombo(10, 60, 50, 40, 24, FALSE, FALSE);
    EXPECT_GT(bar.department->value_rc.Width(), 40);
    int made = 0;
    for (CControlItem* child : bar.container->GetChildren())
        made += child->name == "department_id" ? 1 : 0;
    EXPECT_EQ(made, 1);

    // Every department at once needs the right; one department offers no choice at all.
    EXPECT_EQ(bar.AddDepartmentCombo(0, 0, 40, 120, 24, TRUE, TRUE), nullptr);
    session.privileges = 0x80000000U;
    EXPECT_EQ(bar.AddDepartmentCombo(0, 0, 40, 120, 24, TRUE, TRUE), bar.department);
    session.departments.children.pop_back();
    EXPECT_EQ(bar.AddDepartmentCombo(0, 0, 40, 120, 24, TRUE, FALSE), nullptr);
}

} // namespace
