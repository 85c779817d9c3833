// 短驳记录 against the fake service's four runs: the query path by the centre flag and the v2
// right; the buttons by the census of the acting runs over a table of ticked sets and states; the
// empty-run and refusal posts by state, never an invalid run or one without a real id; and the
// departure and arrival through the arrival dialog.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/NumbersHeldAndListed.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceDrayage.h"

#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The service's runs: 80101 pickup working, 80102 delivery working, 80103 pickup arrived and
// verified, 80104 delivery working but invalidated.
constexpr const char* kRunPickup = "TH2612180001";
constexpr const char* kRunDelivery = "SH2612180002";
constexpr const char* kRunArrived = "TH2612170003";
constexpr const char* kRunInvalid = "SH2612160004";

constexpr const char* kRunListRights[] = {
    "rz_drayage_order_invalid",  "rz_drayage_order_delete",   "rz_drayage_order_depart",
    "rz_drayage_order_undepart", "rz_drayage_order_arrived",  "rz_drayage_order_unarrived",
    "rz_drayage_order_cancel",   "rz_drayage_order_uncancel", "rz_drayage_order_reject",
    "rz_drayage_order_unreject", "rz_drayage_order_verify",   "rz_drayage_order_unverify"};
constexpr const char* kRunQueryPaths[] = {"/api/queryRZDrayageOrder", "/api/v2/queryRZDrayageOrder",
                                          "/api/queryDCDrayageOrder"};
constexpr int kRunListButtons[] = {1450, 1451, 1452, 1903, 1921, 1922, 1600, 1599, 1384, 1385, 1548, 1544};

class DrayageRunListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        login->drayageHasLoaded = true;
        for (const char* right : kRunListRights)
            env.Grant(right);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSDrayageOrderMgSubDlg> OpenRuns(bool centre = false)
    {
        auto page = std::make_unique<CRZTMSDrayageOrderMgSubDlg>(&host);
        page->m_dcMode = centre ? 1 : 0;
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        // Every run the service holds, by its number: the sample runs, the drayage statements' and
        // the write-off list's alike.
        EXPECT_EQ(ListedNumbers(page->GetMainListControl()),
                  HeldNumbers(fake.RecordStore(), kDrayageOrderRecords));
        return page;
    }
    static int RunRow(CRZTMSMainClientSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("number") == number)
                return rowId;
        }
        ADD_FAILURE() << "no run " << number;
        return 0;
    }
    static CRZTable* Run(CRZTMSMainClientSubDlg& page, const char* number)
    {
        return page.GetMainListControl()->GetItemData(RunRow(page, number));
    }
    // Ticks exactly these runs; with none ticked, `current` is the grid's current run (or none).
    static void Act(CRZTMSMainClientSubDlg& page, const std::vector<const char*>& ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RunRow(page, current)) : -1);
        for (const char* number : ticked)
            grid->SetCheck(RunRow(page, number), 0, 1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // The ids of the items of the last post to the path, in order.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path))
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    static std::string Buttons(CMyDialog& page)
    {
        std::string states;
        for (int id : kRunListButtons) {
            const CControlItem* button = page.FindItemById(id);
            states += button == nullptr || button->window == nullptr ? '-'
                      : button->window->IsWindowEnabled()            ? '1'
                                                                     : '0';
        }
        return states;
    }
};

TEST_F(DrayageRunListTest, TheQueryPathFollowsTheCentreFlagAndTheV2Right)
{
    const struct {
        bool centre;
        bool v2;
        const char* path;
    } cases[] = {
        {false, false, "/api/queryRZDrayageOrder"},
        {false, true, "/api/v2/queryRZDrayageOrder"},
        {true, false, "/api/queryDCDrayageOrder"},
        // The centre's own path wins over the v2 right.
        {true, true, "/api/queryDCDrayageOrder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(c.centre ? " centre" : "") + (c.v2 ? " v2" : ""));
        env.rights.children.clear();
        for (const char* right : kRunListRights)
            env.Grant(right);
        if (c.v2)
            env.Grant("v2_drayage_order_query");
        std::map<std::string, size_t> before;
        for (const char* path : kRunQueryPaths)
            before[path] = fake.CallsTo(path).size();
        auto page = OpenRuns(c.centre);
        for (const char* path : kRunQueryPaths) {
            SCOPED_TRACE(path);
            const auto calls = fake.CallsTo(path);
            if (std::string(path) != c.path) {
                EXPECT_EQ(calls.size(), before[path]);
                continue;
            }
            ASSERT_GT(calls.size(), before[path]);
            EXPECT_NE(calls.back().json.find(R"("rz_query_type":"fee|sum")"), std::string::npos)
                << calls.back().json;
        }
        page->DestroyWindow();
    }
}

TEST_F(DrayageRunListTest, TheButtonsFollowTheCensusOfTheActingRuns)
{
    auto page = OpenRuns();
    // Order of the string: 作废 发车 取消发车 删除 到货确认 取消到货 放空 取消放空 拒收 取消拒收 审核
    // 取消审核.
    const struct {
        const char* name;
        std::vector<const char*> ticked;
        const char* current;
        std::map<std::string, std::string> states; // number -> drayage_order_state set first
        const char* buttons;
    } cases[] = {
        {"nothing acting", {}, nullptr, {}, "000000000000"},
        {"current working pickup", {}, kRunPickup, {}, "101010100010"},
        {"current working delivery", {}, kRunDelivery, {}, "101010001010"},
        {"current arrived and verified", {}, kRunArrived, {}, "000001000001"},
        // Invalid counts for 删除 only; the refusal rule reads its raw state.
        {"current invalid delivery", {}, kRunInvalid, {}, "000100001010"},
        {"ticked loaded pickup", {kRunPickup}, kRunDelivery, {{kRunPickup, "loaded"}}, "110000000010"},
        {"ticked cancelled pickup", {kRunPickup}, nullptr, {{kRunPickup, "cancelled"}}, "000000010010"},
        {"ticked rejected delivery", {kRunDelivery}, nullptr, {{kRunDelivery, "rejected"}}, "000000000110"},
        // Ticked runs win over the current one.
        {"ticked arrived, working current", {kRunArrived}, kRunPickup, {}, "000001000001"},
        // Every acting run verified: 审核 grey, 取消审核 on.
        {"ticked all verified",
         {kRunPickup, kRunArrived},
         nullptr,
         {{kRunPickup, "arrived"}},
         "000001000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* number : {kRunPickup, kRunDelivery, kRunArrived, kRunInvalid})
            Run(*page, number)
                ->SetValue("drayage_order_state", number == kRunArrived ? "arrived" : "working");
        Run(*page, kRunPickup)
            ->SetValue("is_verified", std::string(c.name) == "ticked all verified" ? "1" : "0");
        for (const auto& [number, state] : c.states)
            Run(*page, number.c_str())->SetValue("drayage_order_state", state.c_str());
        Act(*page, c.ticked, c.current);
        EXPECT_EQ(Buttons(*page), c.buttons);
    }
    // Two runs ticked: the counts take both, the per-row rules the lower one in the grid.
    Run(*page, kRunPickup)->SetValue("is_verified", "0");
    Run(*page, kRunPickup)->SetValue("drayage_order_state", "working");
    Act(*page, {kRunPickup, kRunDelivery}, nullptr);
    CMyListCtrl* grid = page->GetMainListControl();
    const bool pickupLast =
        grid->GetRowIndex(RunRow(*page, kRunPickup)) > grid->GetRowIndex(RunRow(*page, kRunDelivery));
    EXPECT_EQ(Buttons(*page), pickupLast ? "101010100010" : "101010001010");
    page->DestroyWindow();
}

TEST_F(DrayageRunListTest, EmptyRunAndRefusalPostEveryActingRunInTheirStateAndNoOther)
{
    auto page = OpenRuns();
    // A run without a real id is never sent.
    Run(*page, kRunArrived)->SetValue("drayage_order_state", "working");
    Run(*page, kRunArrived)->SetValue("id", "0");
    const struct {
        int id;
        const char* path;
        std::vector<const char*> ticked;
        const char* current;
        SentItems sent; // empty: nothing posted
    } cases[] = {
        // In the grid's order (newest first), 放空 takes the working delivery run among the ticked ones
        // too; the invalid one never.
        {kCmdRunEmpty,
         "/api/cancelRZDrayageOrder",
         {kRunPickup, kRunDelivery, kRunArrived, kRunInvalid},
         nullptr,
         {{"id=80102", "department_id=7"}, {"id=80101", "department_id=7"}}},
        // Both now cancelled: 取消放空 takes the two.
        {kCmdCancelRunEmpty,
         "/api/uncancelRZDrayageOrder",
         {kRunPickup, kRunDelivery},
         nullptr,
         {{"id=80102", "department_id=7"}, {"id=80101", "department_id=7"}}},
        {kCmdReject, "/api/rejectRZDrayageOrder", {}, kRunDelivery, {{"id=80102", "department_id=7"}}},
        {kCmdUnreject,
         "/api/unrejectRZDrayageOrder",
         {kRunDelivery, kRunPickup},
         nullptr,
         {{"id=80102", "department_id=7"}}},
        {kCmdReject, "/api/rejectRZDrayageOrder", {}, kRunInvalid, {}},
        {kCmdRunEmpty, "/api/cancelRZDrayageOrder", {}, kRunArrived, {}},
        {kCmdRunEmpty, "/api/cancelRZDrayageOrder", {}, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Act(*page, c.ticked, c.current);
        const size_t before = fake.CallsTo(c.path).size();
        EXPECT_EQ(page->OnCommandId(0, c.id), 1);
        if (c.sent.empty()) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
            continue;
        }
        ASSERT_TRUE(AwaitPost(c.path, before + 1));
        EXPECT_EQ(ItemsSentTo(c.path), c.sent);
    }
    // The service's answers show on the page: the pickup run back at work, the delivery run too.
    EXPECT_EQ(Run(*page, kRunPickup)->GetValue("drayage_order_state"), "working");
    EXPECT_EQ(Run(*page, kRunDelivery)->GetValue("drayage_order_state"), "working");
    page->DestroyWindow();
}

TEST_F(DrayageRunListTest, InvalidateDeleteAndVerifyTakeOnlyTheRunsTheirRulesAllow)
{
    auto page = OpenRuns();
    // 作废 asks with the count of runs it takes; the invalid one is not among them.
    Act(*page, {kRunPickup, kRunInvalid}, nullptr);
    AnswerQuestion(true);
    EXPECT_EQ(page->OnCommandId(0, 1450), 1);
    ASSERT_TRUE(AwaitPost("/api/invalidRZDrayageOrder"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), "您确认要【作废】所选的1条记录吗？");
    EXPECT_EQ(IdsSentTo("/api/invalidRZDrayageOrder"), (std::vector<std::string>{"80101"}));
    EXPECT_EQ(Run(*page, kRunPickup)->GetValue("is_invalid"), "1");
    // 删除 takes invalid runs only: now both.
    Act(*page, {kRunPickup, kRunDelivery, kRunInvalid}, nullptr);
    for (int i = 0; i < 3; ++i)
        AnswerQuestion(true);
    EXPECT_EQ(page->OnCommandId(0, 1903), 1);
    ASSERT_TRUE(AwaitPost("/api/deleteRZDrayageOrder"));
    platform::test::ClearModalScript();
    std::vector<std::string> deleted = IdsSentTo("/api/deleteRZDrayageOrder");
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (std::vector<std::string>{"80101", "80104"}));
    // 审核 takes the runs not yet verified, 取消审核 the verified ones; neither asks.
    const size_t asked = questions.size();
    Act(*page, {kRunDelivery, kRunArrived}, nullptr);
    EXPECT_EQ(page->OnCommandId(0, 1548), 1);
    ASSERT_TRUE(AwaitPost("/api/verifyRZDrayageOrder"));
    EXPECT_EQ(IdsSentTo("/api/verifyRZDrayageOrder"), (std::vector<std::string>{"80102"}));
    Act(*page, {kRunDelivery, kRunArrived}, nullptr);
    EXPECT_EQ(Buttons(*page).substr(10), "01");
    EXPECT_EQ(page->OnCommandId(0, 1544), 1);
    ASSERT_TRUE(AwaitPost("/api/unverifyRZDrayageOrder"));
    std::vector<std::string> unverified = IdsSentTo("/api/unverifyRZDrayageOrder");
    std::sort(unverified.begin(), unverified.end());
    EXPECT_EQ(unverified, (std::vector<std::string>{"80102", "80103"}));
    EXPECT_EQ(questions.size(), asked);
    page->DestroyWindow();
}

TEST_F(DrayageRunListTest, RunsDepartAndArriveThroughTheArrivalDialog)
{
    RecordDialogs({"CArrivedConfirmDlg"});
    auto page = OpenRuns();
    // The pickup run is loaded, on the service as on the page.
    Run(*page, kRunPickup)->SetValue("drayage_order_state", "loaded");
    (void)fake.RecordStore().Update(kDrayageOrderRecords, "80101",
                                    FakeRecordStore::Record{{"drayage_order_state", "loaded"}});
    // 发车: the departure form of the arrival dialog, then the loaded runs with its time.
    Act(*page, {kRunPickup, kRunDelivery}, nullptr);
    platform::test::PushModalAnswer(1);
    EXPECT_EQ(page->OnCommandId(0, 1451), 1);
    ASSERT_TRUE(AwaitPost("/api/departRZDrayageOrder"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back().args.mode, 4);
    EXPECT_EQ(ItemsSentTo("/api/departRZDrayageOrder"),
              (SentItems{{"id=80101", "dispatch_time=2026-12-17 15:20:00"}}));
    // 到货确认: the drayage form of the dialog; the working runs arrive, the invalid one does not.
    Act(*page, {kRunDelivery, kRunArrived, kRunInvalid}, nullptr);
    platform::test::PushModalAnswer(1);
    EXPECT_EQ(page->OnCommandId(0, 1921), 1);
    ASSERT_TRUE(AwaitPost("/api/arrivedRZDrayageOrder"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back().args.mode, 3);
    const SentItems arrived = ItemsSentTo("/api/arrivedRZDrayageOrder");
    ASSERT_FALSE(arrived.empty());
    EXPECT_EQ(arrived.front(), (std::vector<std::string>{"id=80102", "arrived_time=2026-12-17 15:20:00"}));
    for (const auto& item : arrived)
        EXPECT_NE(item.front(), "id=80104");
    EXPECT_EQ(Run(*page, kRunDelivery)->GetValue("drayage_order_state"), "arrived");
    // A cancelled dialog sends nothing.
    Run(*page, kRunPickup)->SetValue("drayage_order_state", "working");
    Act(*page, {kRunPickup}, nullptr);
    platform::test::PushModalAnswer(2);
    const size_t arrivals = fake.CallsTo("/api/arrivedRZDrayageOrder").size();
    EXPECT_EQ(page->OnCommandId(0, 1921), 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/arrivedRZDrayageOrder").size(), arrivals);
    // 取消到货 asks with the count of arrived runs, then posts them.
    Act(*page, {kRunDelivery, kRunArrived}, nullptr);
    AnswerQuestion(true);
    EXPECT_EQ(page->OnCommandId(0, 1922), 1);
    ASSERT_TRUE(AwaitPost("/api/unarrivedRZDrayageOrder"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front(), "您确认要对选择的2票做【取消到货】操作吗？");
    EXPECT_EQ(ItemsSentTo("/api/unarrivedRZDrayageOrder").size(), 2u);
    page->DestroyWindow();
}

TEST_F(DrayageRunListTest, ARunEventTakesInOnlyTheChangedRunOnShortAndLongLists)
{
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        fake.ServePath("/api/queryRZDrayageOrder", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(810000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* run = items->AddObject("item");
                run->AddChild("id", id);
                run->AddChild("number", "TH" + id);
                run->AddChild("transport_type", "pickup");
                run->AddChild("drayage_order_state", wanted.empty() ? "working" : "arrived");
            }
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        auto page = std::make_unique<CRZTMSDrayageOrderMgSubDlg>(&host);
        page->m_pageSize = count;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == count; },
            60000));
        const long long taken = page->RowsFormatted();
        const std::string changed = std::to_string(810000 + count / 2);
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        page->DeliverDataEvent("rz_drayage_order", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return Run(*page, ("TH" + changed).c_str())->GetValue("drayage_order_state") == "arrived";
            },
            30000));
        EXPECT_EQ(page->RowsFormatted() - taken, 1);
        EXPECT_EQ(page->GetMainListControl()->GetItemCount(), count);
        page->DestroyWindow();
    }
}

} // namespace
