// 数据迁移 against the stand-in: the waybill migration defaults to the current month (its last day
// by the calendar, leap Februaries included) and sends the range with the login's company and
// branch; the customer migration sends empty dates; a second 保存 while one migration is on its way
// starts nothing, and after the answer 保存 starts another.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/settings/RZTransferDataDlg.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the migration dialog as a real window and judges it by its items, the request it builds
// and the calls the fake service records. The tests reach it through OpenMigration and destroy the
// window themselves before the dialog object goes. The dates follow the wall clock, so a test that
// checks them pins the clock before opening. Company and branch come from the session that SetUp
// publishes through the global theSession.
class TransferDataDlgTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        session = std::make_unique<CSession>();
        session->companyId = "1001";
        session->departmentId = "7";
        // The global is a bare pointer and the fixture's unique_ptr owns the object, so the
        // session must outlive every dialog a test opens.
        theSession = session.get();
    }
    void TearDown() override
    {
        // Cleared before the base tears down and before the member is destroyed, so that nothing
        // running later finds a dangling session.
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CRZTransferDataDlg> OpenMigration(const char* table)
    {
        auto dialog = std::make_unique<CRZTransferDataDlg>(&host);
        // The table name picks the migration: RZ_SHIPPING_ORDER has the two date items,
        // RZ_CUSTOMER has none. It is set before Create, which builds the window.
        dialog->m_tableName = table;
        dialog->SetDialogSize(400, 400);
        // EXPECT and not ASSERT, because a fatal gtest assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return dialog;
    }
    static bool SaveEnabled(CRZTransferDataDlg& dialog)
    {
        // A missing item or one without a window also counts as not enabled, so false means that
        // 保存 cannot be pressed, whatever the cause.
        CControlItem* save = dialog.FindItemById(kCmdSave);
        return save != nullptr && save->window != nullptr && save->window->IsWindowEnabled();
    }
    std::unique_ptr<CSession> session;
};

TEST_F(TransferDataDlgTest, TheRangeDefaultsToTheCurrentMonth)
{
    // 2028 divides by 4 and gets 29 days; 2100 divides by 100 but not by 400 and gets 28; 2000
    // divides by 400 and gets 29. December checks that the last day does not slip into the next
    // year.
    const struct {
        int year;
        int month;
        const char* start;
        const char* stop;
    } cases[] = {
        {2028, 2, "2028-02-01", "2028-02-29"}, {2027, 2, "2027-02-01", "2027-02-28"},
        {2100, 2, "2100-02-01", "2100-02-28"}, {2000, 2, "2000-02-01", "2000-02-29"},
        {2026, 4, "2026-04-01", "2026-04-30"}, {2026, 12, "2026-12-01", "2026-12-31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // The 15th is neither end of a month, so a date merely copied from today fails both
        // checks.
        platform::test::PinnedWallClock clock(c.year, c.month, 15);
        auto dialog = OpenMigration("RZ_SHIPPING_ORDER");
        EXPECT_EQ(dialog->m_captionText, "迁移运单数据");
        const CControlItem* start = dialog->FindItemIn("RZ_SHIPPING_ORDER", "rz_start_date");
        const CControlItem* stop = dialog->FindItemIn("RZ_SHIPPING_ORDER", "rz_stop_date");
        ASSERT_NE(start, nullptr);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(start->default_value.str(), c.start);
        EXPECT_EQ(stop->default_value.str(), c.stop);
        dialog->DestroyWindow();
    }
}

TEST_F(TransferDataDlgTest, TheWaybillRangeGoesWithTheLoginsCompanyAndBranch)
{
    platform::test::PinnedWallClock clock(2026, 12, 15);
    auto dialog = OpenMigration("RZ_SHIPPING_ORDER");
    CAPPParamItem request;
    // The request is built without being sent. Comparing the whole JSON text also fixes the order
    // of the keys and that the numbers travel as strings.
    dialog->BuildRequest(request);
    EXPECT_EQ(request.ToJson(), R"({"items":[{"rz_start_date":"2026-12-01","rz_stop_date":"2026-12-31",)"
                                R"("company_id":"1001","department_id":"7"}]})");
    dialog->DestroyWindow();
}

TEST_F(TransferDataDlgTest, TheCustomerMigrationSendsNoDates)
{
    auto dialog = OpenMigration("RZ_CUSTOMER");
    EXPECT_EQ(dialog->m_captionText, "迁移客户信息");
    // The customer form has no date item, yet the request below still carries both date keys with
    // empty values.
    EXPECT_EQ(dialog->FindItemIn("RZ_CUSTOMER", "rz_start_date"), nullptr);
    EXPECT_TRUE(SaveEnabled(*dialog));
    dialog->OnCommandId(0, kCmdSave);
    ASSERT_TRUE(AwaitPost("/api/transferCustomer"));
    EXPECT_EQ(ItemsSentTo("/api/transferCustomer"),
              (SentItems{{"rz_start_date=", "rz_stop_date=", "company_id=1001", "department_id=7"}}));
    dialog->DestroyWindow();
}

TEST_F(TransferDataDlgTest, ASecondSaveWaitsForTheFirstMigrationsAnswer)
{
    // Set before the first save, so that this request stays unanswered and the dialog stays in
    // flight for the rest of the test.
    fake.FailPath("/api/transferShippingOrder", FakeFault::Silent, 1);
    platform::test::PinnedWallClock clock(2026, 12, 15);
    auto dialog = OpenMigration("RZ_SHIPPING_ORDER");
    dialog->OnCommandId(0, kCmdSave);
    EXPECT_TRUE(dialog->MigrationInFlight());
    EXPECT_FALSE(SaveEnabled(*dialog));
    // The command goes straight to the dialog, past the disabled button, so the dialog itself has
    // to refuse it.
    dialog->OnCommandId(0, kCmdSave);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/transferShippingOrder").size() == 1; }, 5000));
    // The first migration's answer never comes: done is that request still open and no other.
    EXPECT_TRUE(WaitUntilDoneBut(1, client));
    // Counted again after the wait, because the pump above stops at the first call and a second
    // one could still have followed.
    EXPECT_EQ(fake.CallsTo("/api/transferShippingOrder").size(), 1u);
    // The service started the one migration; only its answer is lost.
    EXPECT_EQ(MigrationsStarted(fake.RecordStore()).size(), 1u);
    dialog->DestroyWindow();
}

TEST_F(TransferDataDlgTest, EachAnsweredSaveLetsAnotherMigrationStart)
{
    platform::test::PinnedWallClock clock(2026, 12, 15);
    auto dialog = OpenMigration("RZ_SHIPPING_ORDER");
    for (size_t n = 1; n <= 2; ++n) {
        dialog->OnCommandId(0, kCmdSave);
        // This wait would also end at once if a save had been ignored; the two records compared
        // after the loop prove that both rounds really started a migration.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !dialog->MigrationInFlight(); }, 10000));
        EXPECT_TRUE(SaveEnabled(*dialog));
    }
    EXPECT_EQ(MigrationsStarted(fake.RecordStore()),
              (std::vector<std::string>(2, "/api/transferShippingOrder|2026-12-01|2026-12-31|1001|7")));
    dialog->DestroyWindow();
}

} // namespace
