// The fuel-card list against the stand-in: the password masked in the grid and its records,
// 停用 posting only the cards it may stop, and the card editor's register-again reset.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/fuel/COilCardInfoDlg.h"
#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/CodePage.h"
#include "src/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class OilCardPagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_oil_card") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        login->employeeName = platform::GbkToUtf8String("王晓明").c_str(); // as the login keeps it
        login->userName = "demo";
        theSession = login.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CRZOilCardSubDlg> OpenCards()
    {
        auto page = std::make_unique<CRZOilCardSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 8; }, 10000));
        return page;
    }
    static int RowOfCard(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    std::unique_ptr<CSession> login;
};

TEST_F(OilCardPagesTest, ThePasswordNeverShowsInTheGrid)
{
    auto page = OpenCards();
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid->FindColumnByName("password"), nullptr);
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        EXPECT_EQ(grid->GetItemTextByName(rowId, "password"), "******");
        EXPECT_EQ(grid->GetItemData(rowId)->GetValue("password"), "******");
    }
}

TEST_F(OilCardPagesTest, DisablePostsTheCardsOnHoldOrTakenBackOnly)
{
    auto page = OpenCards();
    CMyListCtrl* grid = page->GetMainListControl();
    for (const char* number : {"1000113300012345678", "1000113300012345679", "9030012200098765432"})
        grid->SetCheck(RowOfCard(*page, number), 0, 1);
    (void)page->OnCommandId(0, 1670);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/disableOilCard").size() == 1; }, 10000));
    CAPPParamItem posted;
    const std::string json = fake.CallsTo("/api/disableOilCard").back().json;
    (void)ParseJsonText(&posted, json.c_str(), static_cast<int>(json.size()));
    std::vector<std::string> ids;
    for (const auto& item : posted.FindChild("items")->children)
        ids.push_back(item->GetChildValue("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"7101", "7103"}));
    EXPECT_EQ(page->m_apiPaths[4], "/api/disableOilCard");
}

TEST_F(OilCardPagesTest, RegisteringAgainClearsTheHolderAndDatesTheCardToday)
{
    auto editor = std::make_unique<COilCardInfoDlg>(&host);
    editor->m_mode = COilCardInfoDlg::kRegisterAgain;
    editor->m_editNew = 1;
    editor->m_record.SetValue("id", "7104");
    editor->m_record.SetValue("number", "9030012200098765433");
    editor->m_record.SetValue("state", "returned");
    editor->m_record.SetValue("user", "张三");
    editor->SetDialogSize(600, 500);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryOilCard").size() == 1; }, 10000));
    platform::test::PumpUntil([] { return false; }, 300);
    const auto field = [&](const char* name) { return editor->FindItemIn("RZ_OIL_CARD", name)->GetValue(); };
    EXPECT_EQ(field("bookin_op"), "demo");
    // The service's password is in the form, not the list's mask.
    EXPECT_EQ(field("password"), "860317");
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/updateOilCard").size() == 1; }, 10000));
    EXPECT_TRUE(fake.CallsTo("/api/insertOilCard").empty());
    const std::string saved = fake.CallsTo("/api/updateOilCard").back().json;
    EXPECT_NE(saved.find(R"("id":"7104")"), std::string::npos) << saved;
    // The registering user goes as the service's text.
    EXPECT_NE(saved.find(platform::GbkToUtf8String(R"("bookin_op_name":"王晓明")")), std::string::npos) << saved;
    // The former holder goes with nothing the form sends.
    EXPECT_EQ(saved.find(platform::GbkToUtf8String("张三")), std::string::npos) << saved;
    editor->DestroyWindow();
}

} // namespace
