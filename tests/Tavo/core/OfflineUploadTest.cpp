// Waybills entered offline go to the service between the start-up chain and the main window:
// each is marked sent only once the service confirmed it, and an upload cut in the middle
// resumes at the next login without sending any waybill twice.
#include "SyncFixture.h"

#include "Tavo/controls/MyListCtrl.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/RZTMSShippingOrderSyncDlg.h"
#include "platform/DialogTemplate.h"
#include "tests/Tavo/framework/ItemWindowsScope.h"

#include <algorithm>

namespace
{

struct LocalWaybill {
    const char* number;
    const char* acceptDate;
    const char* companyId;
    const char* departmentId;
};

// Three of the sample department, newest first once listed; one of another department.
constexpr LocalWaybill kWaybills[] = {
    {"HZ2612001", "2026-12-14 08:10:00", "1001", "7"},
    {"HZ2612002", "2026-12-15 09:20:00", "1001", "7"},
    {"HZ2612003", "2026-12-16 10:30:00", "1001", "7"},
    {"YW2612001", "2026-12-16 11:00:00", "1001", "9"},
};

class OfflineUpload : public SyncFixture
{
  protected:
    void SetUp() override
    {
        SyncFixture::SetUp();
        // The program's item windows, so that the upload dialog shows its grid as it does in
        // the program.
        itemWindows.Install();
        for (const LocalWaybill& waybill : kWaybills) {
            CAPPParamItem record;
            record.AddChild("company_id", waybill.companyId);
            record.AddChild("department_id", waybill.departmentId);
            record.AddChild("number", waybill.number);
            record.AddChild("accept_date", waybill.acceptDate);
            record.AddChild("origin_station", "杭州");
            record.AddChild("dest_station", "广州");
            record.AddChild("consignor_name", "杭州顺远贸易商行");
            record.AddChild("consignee_name", "广州白云批发部");
            record.AddChild("freight", "86.5");
            record.AddChild("piece", "4");
            CAPPParamItem* goods = record.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
            CAPPParamItem* line = goods->AddObject("item");
            line->AddChild("goods_name", "服装");
            line->AddChild("piece", "4");
            ASSERT_EQ(theLogisticsDB.SaveLocalShippingOrder(&record), 0);
        }
    }

    void TearDown() override
    {
        SyncFixture::TearDown();
        itemWindows.Restore();
    }

    static int Pending() { return Count("select count(*) from RZ_SHIPPING_ORDER where is_deleted=0 and department_id=7"); }

    // What the service received, in order: the numbers of every upload request.
    static std::vector<std::string> Sent(const FakeService& fake)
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

    void CloseUploadDialog()
    {
        ASSERT_NE(dialog->GetUploadDialog(), nullptr);
        dialog->GetUploadDialog()->SendMessage(WM_CLOSE, 0, 0);
    }

    // Logs in while the service refuses the second of the three waiting waybills, and waits
    // until all three went up.
    void LogInWithOneRefused(FakeService& fake)
    {
        fake.RefuseWaybill("LHZ2612002", reinterpret_cast<const char*>(u8"到站不在服务范围内"));
        fake.ServeFixtures();
        OpenDialog(fake.Port());
        Press("demo", "demo123");
        ASSERT_TRUE(WaitFor([&] { return CallsTo(fake, "/api/insertRZSOrder") == 3; }));
        platform::test::PumpUntil([] { return false; }, 300);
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

    CCoreItemServices services;
    ItemWindowsScope itemWindows;
};

} // namespace

TEST_F(OfflineUpload, WaitingWaybillsAreSentNewestFirstAndMarkedOnlyOnceConfirmed)
{
    FakeService fake;
    LogInAndSync(fake);

    // One waybill a request, newest first, each sent once; the other department's stays.
    EXPECT_EQ(Sent(fake), (std::vector<std::string>{"LHZ2612003", "LHZ2612002", "LHZ2612001"}));
    EXPECT_EQ(fake.TakenWaybills(), Sent(fake));
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER where is_deleted=0"), 1);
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
    ASSERT_EQ(lines->children.size(), 1u);
    EXPECT_EQ(lines->children[0]->FindChild("shipping_order_id"), nullptr);
    EXPECT_EQ(lines->children[0]->FindChild("id"), nullptr);
}

TEST_F(OfflineUpload, AnUploadCutInTheMiddleResumesAtTheNextLoginWithoutDuplicates)
{
    FakeService fake;
    // The service takes the second waybill, but its answer is lost on the way.
    fake.ServeFixtures();
    fake.FailPath("/api/insertRZSOrder", FakeFault::CutConnection, 1, 1);
    OpenDialog(fake.Port());
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return dialog->GetUploadDialog() != nullptr && !dialog->GetUploadDialog()->GetStopText().IsEmpty(); }));
    platform::test::PumpUntil([] { return false; }, 300);

    // The dialog stops and stays open: nothing more is sent, the waybill without an answer
    // stays pending, and the main UI waits.
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 2);
    EXPECT_EQ(fake.TakenWaybills(), (std::vector<std::string>{"LHZ2612003", "LHZ2612002"}));
    EXPECT_EQ(Pending(), 2);
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 0);
    EXPECT_EQ(dialog->GetUploadDialog()->GetStopText(), "网络错误，请检查网络");
    EXPECT_EQ(dialog->GetUploadDialog()->GetRows().children.size(), 2u);
    CMyListCtrl* grid = dialog->GetUploadDialog()->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(GridRows(*grid), (std::vector<std::string>{"HZ2612002|", "HZ2612001|"}));

    // Closing it lets the start-up go on.
    CloseUploadDialog();
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 1);
    WaitForBackground(fake);
    CloseDialog();

    // The next login sends what is still pending; the service knows the cut one by its local
    // id and keeps it once.
    fake.ClearFailures();
    LogInAndSync(fake);
    EXPECT_EQ(Pending(), 0);
    std::vector<std::string> taken = fake.TakenWaybills();
    EXPECT_EQ(taken.size(), 3u);
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<std::string>{"LHZ2612001", "LHZ2612002", "LHZ2612003"}));
}

TEST_F(OfflineUpload, ARefusedWaybillKeepsItsRowWithTheMessageAndIsNotSentAgain)
{
    FakeService fake;
    LogInWithOneRefused(fake);

    CRZTMSShippingOrderSyncDlg* upload = dialog->GetUploadDialog();
    ASSERT_NE(upload, nullptr);
    ASSERT_EQ(upload->GetRows().children.size(), 1u);
    const CAPPParamItem& refused = *upload->GetRows().children.front();
    EXPECT_EQ(refused.GetChildValue("number"), "HZ2612002");
    EXPECT_EQ(refused.GetChildValue("error_msg"), "到站不在服务范围内");
    EXPECT_EQ(Count("select is_new from RZ_SHIPPING_ORDER where number='HZ2612002'"), 2);
    EXPECT_EQ(Count("select is_deleted from RZ_SHIPPING_ORDER where number='HZ2612002'"), 0);
    EXPECT_EQ(fake.TakenWaybills(), (std::vector<std::string>{"LHZ2612003", "LHZ2612001"}));
    // The dialog stays open until the user closes it.
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 0);
    CloseUploadDialog();
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    WaitForBackground(fake);
    EXPECT_EQ(CallsTo(fake, "/api/insertRZSOrder"), 3);
}

TEST_F(OfflineUpload, TheGridShowsTheListedFieldsAndKeepsOnlyTheRefusedWaybillWithItsMessage)
{
    FakeService fake;
    LogInWithOneRefused(fake);

    CRZTMSShippingOrderSyncDlg* upload = dialog->GetUploadDialog();
    ASSERT_NE(upload, nullptr);
    CString title;
    upload->GetWindowText(title);
    EXPECT_EQ(title, "离线运单同步");
    CRect client;
    upload->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(1200, 720));
    // Its own caption band: the shared empty template keeps no system caption.
    const DialogTemplate* shared = FindDialogTemplate(kShippingOrderSyncTemplateId);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->style & WS_CAPTION, 0u);

    CMyListCtrl* grid = upload->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> columns;
    for (int i = 0; i < grid->GetColumnCount(); ++i)
        columns.push_back(grid->GetColumn(i)->Name().str());
    EXPECT_EQ(columns, (std::vector<std::string>{
                           "seq",          "number",         "accept_date",    "origin_station", "dest_station",
                           "consignor_name", "consignor_contact", "goods_name", "package_name",   "piece",
                           "weight",       "volume",         "settlement_type", "total_fee",     "prepay",
                           "receipt_pay",  "collect",        "monthly",        "card",           "rebate",
                           "freight",      "consignor_phone", "consignee_name", "remark",        "error_msg"}));
    // One page of 500, never paged: the dialog has no page bar.
    EXPECT_EQ(grid->GetPageSize(), 500);
    EXPECT_FALSE(grid->IsPaged());
    // The two taken waybills left the grid; the refused one shows the service's message.
    EXPECT_EQ(GridRows(*grid), (std::vector<std::string>{"HZ2612002|到站不在服务范围内"}));
    // The grid fills the dialog from under the caption band and the list's caption to the
    // margins (10 at the sides, 8 at the bottom), inside its one-pixel item frame.
    CRect gridRect;
    grid->GetWindowRect(&gridRect);
    upload->ScreenToClient(&gridRect);
    EXPECT_EQ(gridRect, CRect(10 + 1, 30 + 10 + 20 + 1, 1200 - 10 - 4 - 1, 720 - 8 - 1));
    CloseUploadDialog();
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    WaitForBackground(fake);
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
    FakeService fake;
    OpenDialog(fake.Port());
    Press("demo", "demo123", true);
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    EXPECT_EQ(ApiCodes(kSyncUploadOffline), 1);
    EXPECT_EQ(ApiCodes(kSyncPrepareMainUI), 1);
    EXPECT_EQ(dialog->GetUploadDialog(), nullptr);
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_EQ(Pending(), 3);
}
