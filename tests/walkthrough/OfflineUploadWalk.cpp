// Waybills entered offline: after the login the upload list sends them, each exactly once and
// whole as the store holds it; the one the stand-in refuses stays in the list with the
// stand-in's message.

#include "tests/walkthrough/UploadListSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "tests/Tavo/store/StoredWaybill.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReceivedFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace offline_upload_walk
{

// The demo's three offline waybills, put into the walkthrough's store by the demo's own tool.
void SeedDemoWaybills(Walkthrough& walk)
{
    const std::string command =
        std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" + walk.Folder().File("tavo.db") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

const char* kRefusal = "到站暂停收货，请改日再发";

// The upload list once it shows the waybill (its local number, without the upload's "L").
HWND UploadList(Walkthrough& w)
{
    const Spot row = w.Expect("HZ2612102");
    return row ? w.Root(row.window) : nullptr;
}

// The demo's waybills sent up at a login with the second refused: the two taken leave the list.
void UploadTheDemoWaybillsRefusingOne(Walkthrough& walk)
{
    SeedDemoWaybills(walk);
    walk.Service().RefuseWaybill("LHZ2612102", platform::GbkToUtf8String(kRefusal));
    walk.Run([](Walkthrough& w) {
        LogInToTheUploadList(w);
        HWND list = UploadList(w);
        ASSERT_NE(list, nullptr);
        w.ExpectGone("HZ2612101", list);
        w.ExpectGone("HZ2612103", list);
    });
}

// The fields of the stored waybill (its local number) that the stand-in did not take as stored;
// a field the sample leaves empty, among those the upload must carry, counts as one too.
std::vector<std::string> NotTakenAsStored(Walkthrough& w, const std::string& number)
{
    std::vector<std::string> differences;
    // The store is the program's: it is read on the program's thread.
    EXPECT_TRUE(w.WaitUntil([&] {
        CAPPParamItem stored;
        if (!ReadStoredWaybill(theLogisticsDB, number, stored)) {
            differences.push_back("not in the store");
            return true;
        }
        for (const std::string& empty : EmptyFields(
                 stored, {"origin_station", "dest_station", "consignor_name", "consignor_phone",
                          "consignee_name", "consignee_phone", "settlement_type", "freight", "delivery_fee",
                          "total_fee", "prepay", "collect", "piece", "weight", "volume"}))
            differences.push_back(empty + ": empty in the sample");
        if (const CAPPParamItem* lines = stored.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
            lines == nullptr || lines->children.empty())
            differences.push_back("no goods lines in the sample");
        AsUploaded(stored);
        const std::string taken = w.Service().TakenWaybill(stored.GetChildValue("number"));
        CAPPParamItem received;
        if (taken.empty() ||
            ParseJsonText(&received, taken.c_str(), static_cast<int>(taken.size())) == nullptr) {
            differences.push_back("not taken");
            return true;
        }
        for (const std::string& difference : FieldDifferences(stored, received))
            differences.push_back(difference);
        return true;
    }));
    return differences;
}

std::vector<std::string> Sorted(std::vector<std::string> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// Shows: after the login two offline waybills go up; the refused one stays listed with its message
TEST(OfflineUploadWalk, AfterTheLoginTwoWaybillsGoUpAndTheRefusedOneStaysWithItsMessage)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedDemoWaybills(walk);
    // As scripts/run-demo starts the stand-in.
    walk.Service().RefuseWaybill("LHZ2612102", platform::GbkToUtf8String(kRefusal));
    walk.Run([](Walkthrough& w) {
        LogInToTheUploadList(w);
        // The upload list: the refused waybill stays, with the stand-in's words at its end.
        HWND list = UploadList(w);
        ASSERT_NE(list, nullptr);
        HWND grid = w.Grid("托运单号");
        w.ExpectGone("HZ2612101", list);
        w.ExpectGone("HZ2612103", list);
        EXPECT_EQ(w.Rows(grid).size(), 1U);
        w.SavePng(list, "offline-upload");
        // The message stands in the last column.
        DragToTheUploadListsLastColumn(w, list);
        w.Expect(kRefusal, list);
        w.SavePng(list, "offline-upload-message");
        // Each taken waybill went once: two uploads of them, and the refused one's own.
        const std::vector<FakeCall> uploads = w.Service().CallsTo("/api/insertRZSOrder");
        EXPECT_EQ(uploads.size(), 3U);
        // What went up is each waybill as the store holds it, field by field, goods lines too.
        for (const char* number : {"HZ2612101", "HZ2612103"})
            EXPECT_EQ(NotTakenAsStored(w, number), std::vector<std::string>{}) << number;
    });
    EXPECT_EQ(Sorted(walk.Service().TakenWaybills()), (std::vector<std::string>{"LHZ2612101", "LHZ2612103"}));
}

// The next start of the program sends nothing again: the two taken waybills are gone from the
// store, the refused one waits for 重新上传.
// Shows: the next start sends nothing again; the refused waybill waits for 重新上传
TEST(OfflineUploadWalk, TheNextStartSendsNothingAgain)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedDemoWaybills(walk);
    walk.Service().RefuseWaybill("LHZ2612102", platform::GbkToUtf8String(kRefusal));
    walk.Run([](Walkthrough& w) {
        LogInToTheUploadList(w);
        HWND list = UploadList(w);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(w.WaitUntil([&w] { return w.Service().TakenWaybills().size() == 2; }));
        // The program has settled the taken waybills (they leave its list) before it ends.
        w.ExpectGone("HZ2612101", list);
        w.ExpectGone("HZ2612103", list);
        for (const char* number : {"HZ2612101", "HZ2612103"})
            EXPECT_EQ(NotTakenAsStored(w, number), std::vector<std::string>{}) << number;
    });
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.ExpectGone("离线运单同步");
    });
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), 3U);
    EXPECT_EQ(Sorted(walk.Service().TakenWaybills()), (std::vector<std::string>{"LHZ2612101", "LHZ2612103"}));
}

// Fault: 重新上传 pressed while the answer to the next waybill on its way was still to come did
// nothing and said nothing: the ticked waybill stayed in the list, unsent, for good.
// Shows: 离线运单同步: a refused waybill ticked and sent again while the next one's answer is out goes up once that answer is in
TEST(OfflineUploadWalk, ARefusedWaybillSentAgainWhileAnotherIsOnItsWayGoesUpAfterIt)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedDemoWaybills(walk);
    walk.Service().RefuseWaybill("LHZ2612102", platform::GbkToUtf8String(kRefusal));
    // The newest go first: the answer to the oldest, the last to go, waits, and the refused one is
    // sent again while it is out.
    walk.Service().HoldNextAnswer("/api/insertRZSOrder", [](const std::string& body) {
        return body.find("LHZ2612101") != std::string::npos;
    });
    walk.Run([](Walkthrough& w) {
        LogInToTheUploadList(w);
        HWND list = UploadList(w);
        ASSERT_NE(list, nullptr);
        HWND grid = w.Grid("托运单号", list);
        // The waybills go one after another: the last one is taken, so the refusal is in.
        ASSERT_TRUE(w.WaitUntil([&w] { return w.Service().TakenWaybills().size() == 2; }));
        w.ExpectGone("HZ2612103", list);
        // The service takes it now.
        w.Service().RefuseWaybill("LHZ2612102", "");
        w.TickRow(grid, RowOf(w, grid, "HZ2612102"));
        w.Click("重新上传", list);
        ASSERT_TRUE(w.WaitUntilDoneBut(1));
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrder").size(), 3U);
        w.Service().ReleaseAnswers();
        w.ExpectGone("离线运单同步");
    });
    // The refused waybill went twice, the others once; the service holds each once.
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), 4U);
    EXPECT_EQ(Sorted(walk.Service().TakenWaybills()),
              (std::vector<std::string>{"LHZ2612101", "LHZ2612102", "LHZ2612103"}));
}

// Fault: a double click on a refused waybill while the answer to another was out did nothing
// and said nothing.
// Shows: 离线运单同步: a refused waybill double-clicked while another's answer is out says it waits, and opens once that answer is in
TEST(OfflineUploadWalk, ARefusedWaybillOpenedWhileAnotherIsOnItsWayOpensOnceTheAnswerIsIn)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedDemoWaybills(walk);
    walk.Service().RefuseWaybill("LHZ2612102", platform::GbkToUtf8String(kRefusal));
    walk.Service().HoldNextAnswer("/api/insertRZSOrder", [](const std::string& body) {
        return body.find("LHZ2612101") != std::string::npos;
    });
    walk.Run([](Walkthrough& w) {
        LogInToTheUploadList(w);
        HWND list = UploadList(w);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(w.WaitUntil([&w] { return w.Service().TakenWaybills().size() == 2; }));
        w.ExpectGone("HZ2612103", list);
        w.DoubleClick("HZ2612102", list);
        (void)w.Expect("正在等待上传结果，收到后即打开该运单");
        w.SavePng(list, "held-row-waits-for-the-answer");
        ASSERT_TRUE(w.WaitUntilDoneBut(1));
        EXPECT_EQ(w.Window("运单信息【HZ2612102】"), nullptr);
        w.Service().ReleaseAnswers();
        HWND editor = w.ExpectForm("运单信息【HZ2612102】");
        ASSERT_NE(editor, nullptr);
        w.ExpectGone("正在等待上传结果，收到后即打开该运单");
        // The answer that was out was handled first: its waybill has left the list.
        w.ExpectGone("HZ2612101", list);
        w.Click("退出", editor);
        w.ExpectGone("运单信息【HZ2612102】");
        // Closed unsaved, the refused waybill still waits in the list; nothing more went.
        ASSERT_TRUE(w.WaitUntilDone());
        (void)w.Expect("HZ2612102", list);
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrder").size(), 3U);
    });
}

// The waybills the service took are the branch's waybills from then on, as those entered at 开单
// are: 回单管理 lists their receipts with what was entered offline; the refused one has none.
// Shows: the uploaded waybills' receipts wait on 回单管理
TEST(OfflineUploadWalk, TheTakenWaybillsReceiptsWaitOnTheReceiptPage)
{
    UseWalkScreen();
    Walkthrough walk;
    UploadTheDemoWaybillsRefusingOne(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("回单管理");
        HWND receipts = w.Grid("LHZ2612101");
        ASSERT_NE(receipts, nullptr);
        w.ExpectInRow(receipts, w.RowShowing(receipts, "LHZ2612101"), "杭州顺远贸易商行");
        w.ExpectInRow(receipts, w.RowShowing(receipts, "LHZ2612103"), "义乌小商品城");
        w.ExpectGone("LHZ2612102", receipts);
    });
}

// The waybills the service took are the branch's waybills from then on: 运单管理 lists them with
// what was entered offline, waiting to be accepted; the refused one is not among them.
// Shows: the uploaded waybills are listed on 运单管理, waiting for 受理
TEST(OfflineUploadWalk, TheTakenWaybillsAreListedOnTheWaybillPage)
{
    UseWalkScreen();
    // The demo's offline waybills were entered on the 15th and 16th: the list's days end on the
    // service's day, whenever the walk runs.
    platform::test::PinnedWallClock clock(2026, 12, 19);
    Walkthrough walk;
    UploadTheDemoWaybillsRefusingOne(walk);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        w.OpenTile("运单管理");
        // The list asks for the branch's waybills of the last days in the user's warehouse.
        const FakeCall query = w.ExpectCall("/api/queryRZSOrder");
        for (const char* condition :
             {R"("department_id":"7")", R"("warehouse_id":"301")", R"("rz_start_date":")"})
            EXPECT_NE(query.json.find(condition), std::string::npos) << condition << " " << query.json;
        HWND page = w.Root(w.Expect("托运单号:").window);
        // 查询 by each number finds the taken waybill alone, as entered offline, waiting for 受理.
        for (const auto& [number, consignor] :
             {std::pair{"LHZ2612101", "杭州顺远贸易商行"}, std::pair{"LHZ2612103", "义乌小商品城"}}) {
            HWND waybills = QueryWaybillNumbered(w, page, number);
            ASSERT_NE(waybills, nullptr) << number;
            for (const char* shown : {number, consignor, "待受理"})
                w.ExpectInRow(waybills, 0, shown);
        }
        // The refused one the service never took.
        EXPECT_TRUE(w.Service().RecordStore().Query(kWaybillRecords, {{"number", {"LHZ2612102"}}}).empty());
    });
}

} // namespace offline_upload_walk
