// Waybills entered offline go to the service between the start-up chain and the main window,
// each exactly once: marked "outcome unknown" in tavo.db before its request leaves, settled only
// by the service's answer, and looked up by its number before it could go again. The fake
// service keeps every upload it takes (no de-duplication), so a waybill sent twice shows.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/startup/SyncFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/WaybillUploadMarks.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderSyncDlg.h"
#include "Tavo/tms/waybills/WaybillUploadLedger.h"
#include "platform/windows/DialogTemplate.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/StoredWaybill.h"
#include "tests/support/ReceivedFields.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

namespace
{

struct LocalWaybill {
    const char* number;
    const char* acceptDate;
    const char* departmentId;
};

// Three of the sample department, newest first once listed; one of another department.
constexpr LocalWaybill kWaybills[] = {
    {"HZ2612001", "2026-12-14 08:10:00", "7"},
    {"HZ2612002", "2026-12-15 09:20:00", "7"},
    {"HZ2612003", "2026-12-16 10:30:00", "7"},
    {"YW2612001", "2026-12-16 11:00:00", "9"},
};

const std::vector<std::string> kAllThree{"LHZ2612001", "LHZ2612002", "LHZ2612003"};

class OfflineUpload : public SyncFixture
{
  protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        // The program's item windows, so that the upload dialog shows its grid as it does in
        // the program.
        itemWindows.Install();
        RegisterDialogCreator("CRZTMSShippingOrderSyncDlg", &CRZTMSShippingOrderSyncDlg::MakeForOpener);
        for (const LocalWaybill& waybill : kWaybills)
            SaveWaybill(waybill.number, waybill.acceptDate, waybill.departmentId);
        fake.SetUploadDedup(false);
    }

    void TearDown() override
    {
        SyncFixture::TearDown();
        RegisterDialogCreator("CRZTMSShippingOrderSyncDlg", {});
        itemWindows.Restore();
    }

    static std::string SaveWaybill(const char* number, const char* acceptDate, const char* departmentId)
    {
        CAPPParamItem record;
        record.AddChild("company_id", "1001");
        record.AddChild("department_id", departmentId);
        record.AddChild("number", number);
        record.AddChild("accept_date", acceptDate);
        record.AddChild("origin_station", "杭州");
        record.AddChild("via_station", "长沙");
        record.AddChild("dest_station", "广州");
        record.AddChild("consignor_name", "杭州顺远贸易商行");
        record.AddChild("consignor_contact", "陈立");
        record.AddChild("consignor_phone", "0571-82861234");
        record.AddChild("consignor_address", "杭州市上城区望江路18号");
        record.AddChild("consignee_name", "广州白云批发部");
        record.AddChild("consignee_contact", "黄敏");
        record.AddChild("consignee_phone", "020-86123456");
        record.AddChild("consignee_address", "广州市白云区机场路66号");
        record.AddChild("goods_name", "服装");
        record.AddChild("package_name", "纸箱");
        record.AddChild("piece", "4");
        record.AddChild("weight", "52.5");
        record.AddChild("volume", "0.86");
        record.AddChild("delivery_type", "delivery");
        // Part paid at the start, the rest on arrival.
        record.AddChild("settlement_type", "collect");
        record.AddChild("freight", "86.5");
        record.AddChild("delivery_fee", "6");
        record.AddChild("insurance", "4");
        record.AddChild("total_fee", "96.5");
        record.AddChild("prepay", "20");
        record.AddChild("collect", "76.5");
        record.AddChild("remark", "轻放");
        CAPPParamItem* goods = record.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
        struct Line {
            const char* name;
            const char* piece;
            const char* weight;
            const char* volume;
        };
        for (const Line& goodsLine : {Line{"服装", "3", "40.5", "0.6"}, Line{"鞋帽", "1", "12", "0.26"}}) {
            CAPPParamItem* line = goods->AddObject("item");
            line->AddChild("goods_name", goodsLine.name);
            line->AddChild("package_name", "纸箱");
            line->AddChild("piece", goodsLine.piece);
            line->AddChild("weight", goodsLine.weight);
            line->AddChild("volume", goodsLine.volume);
        }
        EXPECT_EQ(theLogisticsDB.SaveLocalShippingOrder(&record), 0);
        return record.GetChildValue("id");
    }

    static int Pending()
    {
        return Count("select count(*) from RZ_SHIPPING_ORDER where is_deleted=0 and department_id=7");
    }
    static int Marked()
    {
        return Count("select count(*) from RZ_SHIPPING_ORDER_UPLOAD where outcome_unknown=1");
    }

    // What the service took, sorted: each waybill must be there once.
    std::vector<std::string> Taken() const
    {
        std::vector<std::string> taken = fake.TakenWaybills();
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    // What the service received, in order: the numbers of every upload request.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> numbers;
        for (const auto& params : AllParams(fake, "/api/insertRZSOrder")) {
            if (const CAPPParamItem* items = params->FindChild("items")) {
                for (const auto& item : items->children)
                    numbers.push_back(item->GetChildValue("number"));
            }
        }
        return numbers;
    }

    CRZTMSShippingOrderSyncDlg* Upload() const
    {
        return dialog ? dynamic_cast<CRZTMSShippingOrderSyncDlg*>(dialog->GetUploadDialog()) : nullptr;
    }

    void LogIn()
    {
        fake.ServeFixtures();
        OpenDialog(fake.Port());
        Press("demo", "demo123");
    }

    // Waits until the upload dialog stopped with a message.
    void WaitForStop()
    {
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return Upload() != nullptr && !Upload()->GetStopText().IsEmpty(); }, 30000));
        ASSERT_TRUE(WaitUntilDone());
    }

    // Waits until the upload reported back and the main window came.
    void WaitForMainWindow()
    {
        ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
        WaitForBackground(fake);
    }

    void CloseUploadDialog()
    {
        ASSERT_NE(Upload(), nullptr);
        Upload()->SendMessage(WM_CLOSE, 0, 0);
    }

    // The program ends and starts again on the same tavo.db, with the service working.
    void RestartProgram()
    {
        CloseDialog();
        theLogisticsDB.Close();
        ASSERT_TRUE(store.Open(store.File("tavo.db"), false));
        CTavoDlg::InitLocalDatabase();
        fake.ClearFailures();
        LogIn();
        WaitForMainWindow();
    }

    // The grid's rows as "number|error_msg", top to bottom.
    static std::vector<std::string> GridRows(CMyListCtrl& grid)
    {
        std::vector<std::string> rows;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const int rowId = grid.GetRowId(pos);
            rows.push_back(std::string(grid.GetItemTextByName(rowId, "number").GetString()) + "|" +
                           grid.GetItemTextByName(rowId, "error_msg").GetString());
        }
        return rows;
    }

    static void Tick(CMyListCtrl& grid, const char* number)
    {
        grid.UncheckAll();
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const int rowId = grid.GetRowId(pos);
            if (grid.GetItemTextByName(rowId, "number") == number)
                grid.SetCheck(rowId, 0, 1);
        }
    }

    FakeService fake;
    CCoreItemServices services;
    ItemWindowsScope itemWindows;
};

} // namespace

TEST_F(OfflineUpload, WaitingWaybillsAreSentNewestFirstAndMarkedOnlyOnceConfirmed)
{
    LogIn();
    WaitForMainWindow();

    // One waybill a request, newest first, each sent once; the other department's stays.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"LHZ2612003", "LHZ2612002", "LHZ2612001"}));
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Marked(), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER where is_deleted=0"), 1);
    // Nothing was in doubt, so nothing was looked up.
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 0);
    // The main UI came only after the upload dialog reported back, which it did once.
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 1);
    EXPECT_EQ(dialog->GetUploadDialog(), nullptr);

    // The request carried the local ids as "iseq", never "id", and the goods without the link.
    const auto first = AllParams(fake, "/api/insertRZSOrder");
    ASSERT_FALSE(first.empty());
    const CAPPParamItem* waybill = first.front()->FindChild("items")->children.front().get();
    EXPECT_EQ(waybill->FindChild("id"), nullptr);
    EXPECT_FALSE(waybill->GetChildValue("iseq").empty());
    const CAPPParamItem* lines = waybill->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    for (const auto& line : lines->children) {
        EXPECT_EQ(line->FindChild("shipping_order_id"), nullptr);
        EXPECT_EQ(line->FindChild("id"), nullptr);
    }
}

// What the service took is the waybill as the store holds it, every field of it: stations,
// consignor and consignee, the settlement and its split, every fee, every goods line.
TEST_F(OfflineUpload, TheServiceTakesEachWaybillWithEveryFieldTheStoreHolds)
{
    LogIn();
    WaitForMainWindow();

    const std::vector<std::string> named{"origin_station",
                                         "via_station",
                                         "dest_station",
                                         "consignor_name",
                                         "consignor_contact",
                                         "consignor_phone",
                                         "consignee_name",
                                         "consignee_contact",
                                         "consignee_phone",
                                         "consignee_address",
                                         "goods_name",
                                         "piece",
                                         "weight",
                                         "volume",
                                         "settlement_type",
                                         "freight",
                                         "delivery_fee",
                                         "insurance",
                                         "total_fee",
                                         "prepay",
                                         "collect"};
    for (const char* number : {"HZ2612001", "HZ2612002", "HZ2612003"}) {
        SCOPED_TRACE(number);
        CAPPParamItem stored;
        ASSERT_TRUE(ReadStoredWaybill(theLogisticsDB, number, stored));
        EXPECT_EQ(EmptyFields(stored, named), std::vector<std::string>{});
        const CAPPParamItem* lines = stored.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
        ASSERT_TRUE(lines != nullptr && lines->children.size() == 2);
        for (const auto& line : lines->children)
            EXPECT_EQ(EmptyFields(*line, {"goods_name", "piece", "weight", "volume"}),
                      std::vector<std::string>{});
        AsUploaded(stored);

        const std::string taken = fake.TakenWaybill(std::string("L") + number);
        ASSERT_FALSE(taken.empty());
        CAPPParamItem received;
        ASSERT_NE(ParseJsonText(&received, taken.c_str(), static_cast<int>(taken.size())), nullptr);
        EXPECT_EQ(FieldDifferences(stored, received), std::vector<std::string>{});
    }
}

// A fault on one upload request; the service did the request's work before the fault, as
// when only its answer is lost.
struct UploadFault {
    const char* name;
    FakeFault fault;
    // Requests answered well before the faulty one.
    int skip;
    // What the dialog shows when it stops.
    const char* stopText;
};

class OfflineUploadFault : public OfflineUpload, public ::testing::WithParamInterface<UploadFault>
{
};

TEST_P(OfflineUploadFault, StopsWithTheMessageAndTheRetryLooksTheWaybillUpInsteadOfSendingItAgain)
{
    const UploadFault& c = GetParam();
    fake.FailPath("/api/insertRZSOrder", c.fault, 1, c.skip);
    LogIn();
    // A service that never answers: the client's time runs out as the service holds it.
    if (c.fault == FakeFault::Silent) {
        ASSERT_TRUE(TimeOutHeldRequests(fake.Server(), "/api/insertRZSOrder"));
    }
    WaitForStop();

    // The chain stopped at the faulty request: no request-per-reply loop, the waybill stays
    // listed with its mark, and the main window waits.
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), c.skip + 1);
    EXPECT_EQ(Upload()->GetStopText(), c.stopText);
    EXPECT_EQ(Pending(), 3 - c.skip);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 0);
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), c.skip + 1);

    // The retry asks the service for the waybill in doubt, finds it and sends only the rest.
    Upload()->SendMessage(WM_COMMAND, MAKEWPARAM(kCmdResend, BN_CLICKED), 0);
    WaitForMainWindow();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 3);
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Marked(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OfflineUploadFault,
    ::testing::Values(
        UploadFault{"ReplyLostAfterTheServiceTookIt", FakeFault::CutConnection, 0, "网络错误，请检查网络"},
        UploadFault{"ConnectionCutOnTheSecond", FakeFault::CutConnection, 1, "网络错误，请检查网络"},
        UploadFault{"MalformedReply", FakeFault::Malformed, 1, "服务器应答不是服务的数据（HTTP 200）"},
        UploadFault{"SuccessWithoutItems", FakeFault::NoItems, 0, "服务器未返回运单结果，上传已暂停"},
        UploadFault{"ServiceErrorWithoutItems", FakeFault::ServiceError, 2, "服务器内部错误"},
        UploadFault{"TimedOut", FakeFault::Silent, 0, "请求超时，请检查网络是否正常"}),
    [](const ::testing::TestParamInfo<UploadFault>& info) { return std::string(info.param.name); });

TEST_F(OfflineUpload, AStoreWriteThatFailsStopsTheUploadAndTheWaybillIsNeverSentTwice)
{
    // The disk refuses the acceptance of the first waybill the service took.
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse_accept before update of is_deleted on "
                                       "RZ_SHIPPING_ORDER begin select raise(abort, 'disk full'); end"));
    LogIn();
    WaitForStop();
    EXPECT_EQ(Upload()->GetStopText(), "本地数据库写入失败，上传已暂停");
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 1);
    EXPECT_EQ(Pending(), 3);
    EXPECT_EQ(Marked(), 1);

    ASSERT_TRUE(theLogisticsDB.Execute("drop trigger refuse_accept"));
    Upload()->SendMessage(WM_COMMAND, MAKEWPARAM(kCmdResend, BN_CLICKED), 0);
    WaitForMainWindow();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 3);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(OfflineUpload, AMarkThatCannotBeWrittenSendsNothing)
{
    CWaybillUploadLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse_mark before insert on RZ_SHIPPING_ORDER_UPLOAD "
                                       "begin select raise(abort, 'disk full'); end"));
    LogIn();
    WaitForStop();
    EXPECT_EQ(Upload()->GetStopText(), "本地数据库写入失败，上传已暂停");
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 0);
    EXPECT_EQ(Pending(), 3);
}

TEST_F(OfflineUpload, GoodsLinesThatCannotBeReadSendNothingShortAndTheRetrySendsThemWhole)
{
    // The goods lines' table cannot be read: a waybill sent now would go up without its lines.
    ASSERT_TRUE(theLogisticsDB.Execute("alter table RZ_SHIPPING_ORDER_GOODS_LIST rename to goods_away"));
    LogIn();
    WaitForStop();
    EXPECT_EQ(Upload()->GetStopText(), "本地数据库读取失败，上传已暂停");
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 0);
    EXPECT_EQ(Pending(), 3);
    EXPECT_EQ(Marked(), 0);

    ASSERT_TRUE(theLogisticsDB.Execute("alter table goods_away rename to RZ_SHIPPING_ORDER_GOODS_LIST"));
    Upload()->SendMessage(WM_COMMAND, MAKEWPARAM(kCmdResend, BN_CLICKED), 0);
    WaitForMainWindow();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 3);
    for (const auto& sent : AllParams(fake, "/api/insertRZSOrder")) {
        const CAPPParamItem* waybill = sent->FindChild("items")->children.front().get();
        const CAPPParamItem* lines = waybill->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST");
        ASSERT_NE(lines, nullptr) << waybill->GetChildValue("number");
        EXPECT_FALSE(lines->children.empty()) << waybill->GetChildValue("number");
    }
}

TEST_F(OfflineUpload, TheDialogClosedInFlightLeavesTheMarkAndTheNextLoginLooksTheWaybillUp)
{
    fake.FailPath("/api/insertRZSOrder", FakeFault::Silent, 1, 1);
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 2; }));
    CloseUploadDialog();
    WaitForMainWindow();
    EXPECT_EQ(Pending(), 2);
    EXPECT_EQ(Marked(), 1);

    RestartProgram();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 3);
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Marked(), 0);
}

TEST_F(OfflineUpload, TheProgramEndedBetweenSendAndReplyAndANewDialogOnTheSameStoreSendsEachOnce)
{
    fake.FailPath("/api/insertRZSOrder", FakeFault::Silent, 1, 0);
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 1; }));
    EXPECT_EQ(Marked(), 1);

    RestartProgram();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"LHZ2612003", "LHZ2612002", "LHZ2612001"}));
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Marked(), 0);
}

TEST_F(OfflineUpload, AnUnauthorizedReplyStopsTheChainAndKeepsTheWaybillInDoubt)
{
    fake.FailPath("/api/insertRZSOrder", FakeFault::Unauthorized, 1, 0);
    LogIn();
    WaitForStop();
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 1);
    EXPECT_EQ(Marked(), 1);
    EXPECT_EQ(Pending(), 3);

    RestartProgram();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 3);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(OfflineUpload, AMarkedWaybillTheServiceDoesNotHaveGoesAgainOnce)
{
    // An earlier run marked the newest waybill, but its request never reached the service.
    const std::string id = SaveWaybill("HZ2612009", "2026-12-17 07:00:00", "7");
    CWaybillUploadLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(ledger.MarkSent({id}));
    LogIn();
    WaitForMainWindow();

    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 1);
    const auto asked = AllParams(fake, "/api/queryRZSOrder");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->GetChildValue("number"), "LHZ2612009");
    EXPECT_EQ(asked[0]->GetChildValue("strict"), "1");
    EXPECT_EQ(asked[0]->GetChildValue("department_id"), "7");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"LHZ2612009", "LHZ2612003", "LHZ2612002", "LHZ2612001"}));
    EXPECT_EQ(Pending(), 0);
}

TEST_F(OfflineUpload, ASameNumberWithOtherDetailsDoesNotCountAsSent)
{
    // The service took the newest waybill, but its answer never came.
    fake.FailPath("/api/insertRZSOrder", FakeFault::Silent, 1, 0);
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 1; }));
    // Under that number the service holds another fee than the waybill sent.
    fake.ServePath("/api/queryRZSOrder", [&](const CAPPParamItem&) {
        const std::string taken = fake.TakenWaybill("LHZ2612003");
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* held = reply.AddArray("items")->AddObject("item");
        (void)ParseJsonText(held, taken.c_str(), static_cast<int>(taken.size()));
        held->SetChildValue("total_fee", "120");
        return reply.ToJson();
    });

    RestartProgram();
    fake.ServePath("/api/queryRZSOrder", nullptr);
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 1);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"LHZ2612001", "LHZ2612002", "LHZ2612003", "LHZ2612003"}));
    EXPECT_EQ(Pending(), 0);
}

namespace
{

// The service took the newest waybill (HZ2612003) but its answer never came; the service's
// waybill under that number differs from the one sent in one of the parts the look-up compares,
// or in none, and the local waybill may have changed since it was sent.
struct UploadLookupCase {
    const char* name;
    // Statements run on the store after the waybill went.
    std::vector<const char*> changes;
    bool countsAsSent;
    // The service answers the look-up with the waybill it took, this field set to the value.
    const char* answeredField = nullptr;
    const char* answeredValue = nullptr;
};

class OfflineUploadLookup : public OfflineUpload, public ::testing::WithParamInterface<UploadLookupCase>
{
};

} // namespace

TEST_P(OfflineUploadLookup, TheWaybillCountsAsSentOnlyWhenNumberDateConsignorAndFeeAllAgree)
{
    const UploadLookupCase& c = GetParam();
    fake.FailPath("/api/insertRZSOrder", FakeFault::Silent, 1, 0);
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 1; }));
    for (const char* change : c.changes)
        ASSERT_TRUE(theLogisticsDB.Execute(CSqlText(change))) << change;
    if (c.answeredField != nullptr)
        fake.ServePath("/api/queryRZSOrder", [&](const CAPPParamItem&) {
            const std::string taken = fake.TakenWaybill("LHZ2612003");
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* held = reply.AddArray("items")->AddObject("item");
            (void)ParseJsonText(held, taken.c_str(), static_cast<int>(taken.size()));
            held->SetChildValue(c.answeredField, c.answeredValue);
            return reply.ToJson();
        });

    RestartProgram();
    fake.ServePath("/api/queryRZSOrder", nullptr);
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 1);
    const auto asked = AllParams(fake, "/api/queryRZSOrder");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->GetChildValue("number"), "LHZ2612003");
    std::vector<std::string> taken = kAllThree;
    if (!c.countsAsSent)
        taken.push_back("LHZ2612003");
    EXPECT_EQ(Taken(), taken);
    // Sent again after the look-up, or not at all.
    const std::vector<std::string> firstRun{"LHZ2612003"};
    std::vector<std::string> sent = firstRun;
    if (!c.countsAsSent)
        sent.push_back("LHZ2612003");
    for (const char* rest : {"LHZ2612002", "LHZ2612001"})
        sent.push_back(rest);
    EXPECT_EQ(Sent(), sent);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Marked(), 0);
}

const UploadLookupCase kUploadLookupCases[] = {
    {"AllAgree", {}, true},
    // The service's look-up matched loosely: its waybill bears another number.
    {"AnotherNumber", {}, false, "number", "LHZ2612003A"},
    {"AnotherAcceptTime", {}, false, "accept_date", "2026-12-16 10:30:01"},
    {"AnotherAcceptDay", {}, false, "accept_date", "2026-12-17 10:30:00"},
    {"AnotherConsignor",
     {},
     false,
     "consignor_name",
     reinterpret_cast<const char*>(u8"杭州顺远贸易商行二部")},
    {"AFeeOneCentOff", {}, false, "total_fee", "96.51"},
    // The same amount written otherwise is the same fee.
    {"TheFeeWrittenWithItsCents", {}, true, "total_fee", "96.50"},
    // The look-up asks for the waybill as it went, not as it was changed since.
    {"TheLocalWaybillChangedSince",
     {"update RZ_SHIPPING_ORDER set number='HZ2612003B',consignor_name='杭州顺远贸易商行二部' "
      "where number='HZ2612003'",
      "update RZ_SHIPPING_ORDER_FEE set total_fee=120"},
     true},
};

INSTANTIATE_TEST_SUITE_P(EachComparedPart, OfflineUploadLookup, ::testing::ValuesIn(kUploadLookupCases),
                         [](const ::testing::TestParamInfo<UploadLookupCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(OfflineUpload, AMarkedWaybillWithoutNumberWaitsForTheUser)
{
    const std::string id = SaveWaybill("", "2026-12-17 07:00:00", "7");
    CWaybillUploadLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(ledger.MarkSent({id}));
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 3; }));
    ASSERT_TRUE(WaitUntilDone());

    // The others went; it stays listed with the question, the dialog stays open.
    ASSERT_NE(Upload(), nullptr);
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 0);
    CMyListCtrl* grid = Upload()->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(GridRows(*grid), (std::vector<std::string>{"|上传结果未知且无单号，请核对后勾选并重新上传"}));
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 0);

    // The user ticks it and sends it again: it goes once, and the dialog reports back.
    Tick(*grid, "");
    Upload()->SendMessage(WM_COMMAND, MAKEWPARAM(kCmdResend, BN_CLICKED), 0);
    WaitForMainWindow();
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 4);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(OfflineUpload, ARefusedWaybillKeepsItsMessageInTheStoreAndTheUserCanSendItAgain)
{
    fake.RefuseWaybill("LHZ2612002", reinterpret_cast<const char*>(u8"到站不在服务范围内"));
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 3; }));
    ASSERT_TRUE(WaitUntilDone());

    CRZTMSShippingOrderSyncDlg* upload = Upload();
    ASSERT_NE(upload, nullptr);
    CMyListCtrl* grid = upload->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(GridRows(*grid), (std::vector<std::string>{"HZ2612002|到站不在服务范围内"}));
    EXPECT_EQ(Count("select is_new from RZ_SHIPPING_ORDER where number='HZ2612002'"), 2);
    std::string stored;
    (void)theLogisticsDB.ReadRows(
        CSqlText("select u.error_msg from RZ_SHIPPING_ORDER_UPLOAD u join RZ_SHIPPING_ORDER s"
                 " on s.id=u.waybill_id where s.number='HZ2612002'"),
        [&](CSqlStatement& row) { stored = row.Text(0).str(); });
    EXPECT_EQ(stored, reinterpret_cast<const char*>(u8"到站不在服务范围内"));
    EXPECT_EQ(Taken(), (std::vector<std::string>{"LHZ2612001", "LHZ2612003"}));
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 0);

    // The service changed its mind; the user ticks the row and sends it again.
    fake.RefuseWaybill("LHZ2612002", "");
    Tick(*grid, "HZ2612002");
    upload->SendMessage(WM_COMMAND, MAKEWPARAM(kCmdResend, BN_CLICKED), 0);
    WaitForMainWindow();
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(Pending(), 0);
}

// Holds the stored waybill of the number back for the user's review, as the carry-over of a
// damaged store does with one that came without its goods lines: they are gone.
void HoldForReview(const char* number)
{
    std::string id;
    (void)theLogisticsDB.ReadRows(
        CSqlText(std::string("select id from RZ_SHIPPING_ORDER where number='") + number + "'"),
        [&](CSqlStatement& row) { id = row.Text(0).str(); });
    ASSERT_FALSE(id.empty());
    CWaybillUploadLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    ASSERT_TRUE(
        theLogisticsDB.Execute(CSqlText("update RZ_SHIPPING_ORDER set is_new=2 where id=").BindNumber(id)));
    ASSERT_TRUE(theLogisticsDB.Execute(
        CSqlText("delete from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=").BindNumber(id)));
    sqlite3_stmt* hold = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(theLogisticsDB.GetHandle(), kHoldForReview, -1, &hold, nullptr), SQLITE_OK);
    sqlite3_bind_int64(hold, 1, std::atoll(id.c_str()));
    sqlite3_bind_text(hold, 2, reinterpret_cast<const char*>(u8"原数据库损坏，缺少全部货物明细"), -1,
                      SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(hold), SQLITE_DONE);
    sqlite3_finalize(hold);
}

// Fault: 重新上传 gave a ticked waybill back to be sent without its look-up when it was held
// back as well as in doubt: the service took it twice.
TEST_F(OfflineUpload, AHeldWaybillInDoubtSentAgainIsLookedUpNotSentBlind)
{
    // The service took the newest waybill, but its answer never came.
    fake.FailPath("/api/insertRZSOrder", FakeFault::Silent, 1, 0);
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 1; }));
    CloseUploadDialog();
    WaitForMainWindow();
    // Its store is damaged and it comes back held; the next look-up fails.
    HoldForReview("HZ2612003");
    CloseDialog();
    theLogisticsDB.Close();
    ASSERT_TRUE(store.Open(store.File("tavo.db"), false));
    CTavoDlg::InitLocalDatabase();
    fake.ClearFailures();
    fake.FailPath("/api/queryRZSOrder", FakeFault::ServiceError, 1);
    LogIn();
    WaitForStop();
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 1);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 1);

    // The user ticks it as the box asks and sends it again: it is looked up, found, and the others go.
    CMyListCtrl* grid = Upload()->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    Tick(*grid, "HZ2612003");
    Upload()->SendMessage(WM_COMMAND, MAKEWPARAM(kCmdResend, BN_CLICKED), 0);
    WaitForMainWindow();
    EXPECT_EQ(CallsTo(fake, "/api/queryRZSOrder"), 2);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"LHZ2612003", "LHZ2612002", "LHZ2612001"}));
    EXPECT_EQ(Taken(), kAllThree);
    EXPECT_EQ(Pending(), 0);
}

struct RefusedWrite {
    const char* name;
    const char* trigger;
};

// The completed waybill's goods lines, or its release, refused by the disk.
constexpr RefusedWrite kRefusedWrites[] = {
    {"TheGoodsLines", "create trigger refuse before insert on RZ_SHIPPING_ORDER_GOODS_LIST "
                      "begin select raise(abort, 'disk full'); end"},
    {"TheRelease", "create trigger refuse before update of is_new on RZ_SHIPPING_ORDER "
                   "begin select raise(abort, 'disk full'); end"},
};

class OfflineUploadCompletion : public OfflineUpload, public ::testing::WithParamInterface<RefusedWrite>
{
};

// Fault: the completed waybill was released for the upload outside the transaction that wrote its
// goods lines: with the lines refused it went without them, with the release refused its lines
// stayed written while it was still held.
TEST_P(OfflineUploadCompletion, AHeldWaybillIsCompletedAndReleasedAllOrNone)
{
    HoldForReview("HZ2612002");
    std::string id;
    (void)theLogisticsDB.ReadRows(CSqlText("select id from RZ_SHIPPING_ORDER where number='HZ2612002'"),
                                  [&](CSqlStatement& row) { id = row.Text(0).str(); });
    CAPPParamItem completed;
    completed.AddChild("id", id);
    completed.AddChild("remark", "补全");
    CAPPParamItem* line = completed.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST")->AddObject("item");
    line->AddChild("goods_name", "服装");
    line->AddChild("piece", "4");
    ASSERT_TRUE(theLogisticsDB.Execute(GetParam().trigger));
    CWaybillUploadLedger ledger(theLogisticsDB);
    ASSERT_TRUE(ledger.Open());
    EXPECT_NE(ledger.SaveCompleted(&completed), 0);
    ASSERT_TRUE(theLogisticsDB.Execute("drop trigger refuse"));

    // Nothing of it was written: it waits, held, with what it lacks.
    EXPECT_EQ(Count("select is_new from RZ_SHIPPING_ORDER where id=" + id), 2);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER where remark='补全'"), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=" + id), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_UPLOAD where error_msg<>'' and waybill_id=" + id),
              1);
    EXPECT_TRUE(ledger.HasHeldForReview("1001", "7"));
}

INSTANTIATE_TEST_SUITE_P(EachWriteRefused, OfflineUploadCompletion, ::testing::ValuesIn(kRefusedWrites),
                         [](const ::testing::TestParamInfo<RefusedWrite>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(OfflineUpload, SequenceNumbersFollowTheRowsLeftAfterUploadedOnesGo)
{
    // Listed newest first: 003, 002, 001. The outer two are refused and stay; 002 goes.
    fake.RefuseWaybill("LHZ2612003", reinterpret_cast<const char*>(u8"到站不在服务范围内"));
    fake.RefuseWaybill("LHZ2612001", reinterpret_cast<const char*>(u8"到站不在服务范围内"));
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 3; }));
    ASSERT_TRUE(WaitUntilDone());

    CRZTMSShippingOrderSyncDlg* upload = Upload();
    ASSERT_NE(upload, nullptr);
    CMyListCtrl* grid = upload->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // The sequence cells hold what is painted: 1 and 2, not the 1 and 3 of the first listing.
    std::vector<std::string> shown;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        shown.push_back(grid->Model().FindRow(grid->GetRowId(pos))->m_cells[0].Text().GetString());
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(GridRows(*grid),
              (std::vector<std::string>{"HZ2612003|到站不在服务范围内", "HZ2612001|到站不在服务范围内"}));
}

TEST_F(OfflineUpload, TheGridShowsTheListedFieldsInTheDialogsPlace)
{
    fake.RefuseWaybill("LHZ2612002", reinterpret_cast<const char*>(u8"到站不在服务范围内"));
    LogIn();
    ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 3; }));
    ASSERT_TRUE(WaitUntilDone());

    CRZTMSShippingOrderSyncDlg* upload = Upload();
    ASSERT_NE(upload, nullptr);
    CString title;
    upload->GetWindowText(title);
    EXPECT_EQ(title, "离线运单同步");
    CRect client;
    upload->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(1200, 720));
    // Its own caption band: the shared empty template keeps no system caption.
    const DialogTemplate* shared = FindDialogTemplate(CRZBaseDlg::kEmptyTemplate);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->style & WS_CAPTION, 0u);

    CMyListCtrl* grid = upload->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> columns;
    for (int i = 0; i < grid->GetColumnCount(); ++i)
        columns.push_back(grid->GetColumn(i)->Name().str());
    EXPECT_EQ(columns, (std::vector<std::string>{"seq",
                                                 "number",
                                                 "accept_date",
                                                 "origin_station",
                                                 "dest_station",
                                                 "consignor_name",
                                                 "consignor_contact",
                                                 "goods_name",
                                                 "package_name",
                                                 "piece",
                                                 "weight",
                                                 "volume",
                                                 "settlement_type",
                                                 "total_fee",
                                                 "prepay",
                                                 "receipt_pay",
                                                 "collect",
                                                 "monthly",
                                                 "card",
                                                 "rebate",
                                                 "freight",
                                                 "consignor_phone",
                                                 "consignee_name",
                                                 "remark",
                                                 "error_msg"}));
    // One page of 500, never paged: the dialog has no page bar.
    EXPECT_EQ(grid->GetPageSize(), 500);
    EXPECT_FALSE(grid->IsPaged());
    // The grid fills the dialog from under the caption band and the list's caption to the
    // margins (10 at the sides, 8 at the bottom), inside its one-pixel item frame.
    CRect gridRect;
    grid->GetWindowRect(&gridRect);
    upload->ScreenToClient(&gridRect);
    EXPECT_EQ(gridRect, CRect(10 + 1, 30 + 10 + 20 + 1, 1200 - 10 - 4 - 1, 720 - 8 - 1));
    // The resend button sits in the grid's header row, right of the list's caption.
    CControlItem* resend = upload->FindItemById(kCmdResend);
    ASSERT_NE(resend, nullptr);
    EXPECT_EQ(resend->displayname, "重新上传");
    const char* folder = std::getenv("TAVO_SHOT_DIR");
    const std::string path =
        (folder != nullptr ? std::string(folder) + "/" : store.Folder()) + "offline_upload.png";
    EXPECT_TRUE(platform::test::RenderWindow(upload->GetSafeHwnd()).SavePng(path.c_str())) << path;
    CloseUploadDialog();
    WaitForMainWindow();
}

TEST_F(OfflineUpload, AnOfflineLoginNeverOpensTheUploadDialog)
{
    LocalAccount account;
    account.userName = "demo";
    account.password = "demo123";
    account.displayName = "Demo User";
    account.companyId = "1001";
    account.departmentId = "7";
    account.departmentName = "Head Office";
    ASSERT_TRUE(theLogisticsDB.SaveAccount(account));
    OpenDialog(fake.Port());
    Press("demo", "demo123", true);
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    EXPECT_EQ(ApiCodes(kSyncUploadOffline), 1);
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 1);
    EXPECT_EQ(dialog->GetUploadDialog(), nullptr);
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(Pending(), 3);
}
