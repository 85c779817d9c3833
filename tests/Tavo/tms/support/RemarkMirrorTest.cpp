// The remark maintenance keeps this machine's copy of the remarks in step with what the
// service accepted: a remark with a quote and Chinese text added after a success only, and
// every equal copy removed after a confirmed delete.

#include "tests/Tavo/tms/support/SupportDialogFixture.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/tms/support/RemarkMgDlg.h"
#include "platform/base/CodePage.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace remark_mirror_test
{

// Drives the remark dialog against the fake service and a database file in a temporary folder,
// then compares what the service was asked with the rows the local table holds. A test opens the
// dialog, queues an answer for each box a command will raise, sends the command and pumps events
// until the outcome shows. The answers must be queued first, because the prompt runs inside the
// command. Local queries the table afresh on every call, so it can be polled while a reply is on
// its way.
const char* const kQuoted = "O'Neil 的货：轻放";

class RemarkMirrorTest : public SupportDialogTest
{
  protected:
    // A failed ASSERT here ends the set-up and keeps the test body from running against a
    // half-open database.
    void SetUp() override
    {
        SupportDialogTest::SetUp();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        theLogisticsDB.SetDepartmentId(DialogEnvironment().GetCurrentDepartmentId());
    }
    // Leftover answers go first, so none can reach a box raised while closing. The window is
    // destroyed before its object and before the base tear-down; the checks cover a test that
    // failed before the dialog existed.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        SupportDialogTest::TearDown();
    }
    void Open()
    {
        dialog = std::make_unique<CRemarkMgDlg>(&host);
        dialog->SetDialogSize(600, 500);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        CMyListCtrl* grid = GridOf(*dialog, "remark_list");
        ASSERT_NE(grid, nullptr);
        // The sample list has three remarks and fills only once the reply arrives; later row
        // counts build on this three.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 10000));
    }
    // 新建 with the prompt answered by the text.
    void Add(const char* text)
    {
        platform::test::PushModalAction([text](HWND box) {
            auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(prompt, nullptr);
            // The text is put straight into the member and the box ended directly, so no typing is
            // simulated.
            prompt->m_value = text;
            prompt->EndDialog(IDOK);
        });
        (void)dialog->OnCommandId(0, 1900);
        platform::test::ClearModalScript();
    }
    static std::vector<std::string> Local()
    {
        CAPPParamItem rows;
        theLogisticsDB.QueryRemarkHistory("shipping_order", &rows);
        std::vector<std::string> texts;
        for (const auto& row : rows.children)
            texts.push_back(row->GetChildValue("remark"));
        return texts;
    }
    TempDir temp;
    std::unique_ptr<CRemarkMgDlg> dialog;
};

TEST_F(RemarkMirrorTest, ARemarkTheServiceRefusesIsNotKeptHere)
{
    fake.ServePath("/api/updateRemarkHistory",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"500","msg":"refused"})"); });
    Open();
    // The prompt is answered, then the refusal's warning.
    platform::test::PushModalAction([](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        prompt->m_value = kQuoted;
        prompt->EndDialog(IDOK);
    });
    // Add is not used here because it clears the script as soon as the command returns, and this
    // second answer must stay queued until the refusal arrives.
    std::string warning;
    platform::test::PushModalAction([&](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    (void)dialog->OnCommandId(0, 1900);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
    EXPECT_NE(warning.find("refused"), std::string::npos) << warning;
    // One request shows the service really was asked, so the empty table below comes from the
    // refusal.
    EXPECT_EQ(fake.CallsTo("/api/updateRemarkHistory").size(), 1U);
    EXPECT_TRUE(Local().empty());
}

TEST_F(RemarkMirrorTest, AnAcceptedRemarkIsKeptAndEveryEqualCopyGoesWithItsDelete)
{
    Open();
    Add(kQuoted);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Local().empty(); }, 10000));
    // The prompt takes GBK while the table holds UTF-8, hence the conversion. Comparing the whole
    // list also shows the remark was stored once.
    EXPECT_EQ(Local(), std::vector<std::string>{platform::GbkToUtf8String(kQuoted)});
    // A second equal copy, as an earlier session may have left.
    CSqlText copy("insert into RZ_REMARK_HISTORY (remark_type,company_id,department_id,remark) values (");
    // Bound values keep the apostrophe in the remark from ending the SQL literal early.
    copy.BindText("shipping_order").Add(",").BindText(DialogEnvironment().GetCompanyId()).Add(",");
    copy.BindText(DialogEnvironment().GetCurrentDepartmentId()).Add(",");
    copy.BindText(platform::GbkToUtf8String(kQuoted)).Add(")");
    ASSERT_TRUE(theLogisticsDB.Execute(copy));
    ASSERT_EQ(Local().size(), 2U);

    CMyListCtrl* grid = GridOf(*dialog, "remark_list");
    // Three sample remarks and the added one make four; the row inserted by hand is in the local
    // table only.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
    ASSERT_TRUE(Select(*dialog, "remark_list", "remark", platform::GbkToUtf8String(kQuoted)));
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(1); });
    (void)dialog->OnCommandId(0, 1903);
    platform::test::ClearModalScript();
    // Two rows must become none although one remark was deleted in the grid: the local copies go
    // by their text.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Local().empty(); }, 20000));
    const FakeCall removed = fake.CallsTo("/api/deleteRemarkHistory").back();
    // The quotes around the id keep a longer number that starts with the same digits from
    // matching.
    EXPECT_NE(removed.json.find(R"("id":"6201")"), std::string::npos) << removed.json;
}

} // namespace remark_mirror_test
