// 客户报价 and 承运商报价 against the stand-in: the state buttons by the current row (exact,
// case-sensitive codes; a missing is_invalid counts as invalid), the batch actions over the
// rows in the state they need, a delete that takes every ticked row, and the quotation editor
// opened by name in the page's kind.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/quotations/RZCarrierQuotationMgSubDlg.h"
#include "Tavo/admin/master/quotations/RZQuotationMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/support/FakeServiceMasterData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Checks the customer and carrier quotation pages: which state buttons are live for the current
// row, which ticked rows a batch command sends, and how the editor is opened. The suffixes here
// are joined to each page's prefix to form the rights granted before each test. Helpers then open
// a page, set ticks and the current row separately, and read the buttons. Posts to the fake
// service and the recorded dialogs supply the results.
constexpr const char* kQuotationVerbs[] = {"_new", "_invalid", "_delete", "_enable", "_disable"};

class QuotationPagesTest : public TmsListPageTest
{
  protected:
    // One registry of table definitions serves the whole program, so it is emptied and loaded only
    // if the quotation table is missing.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_quotation") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The base fixture is set up first and the rights are added to it afterwards. Five suffixes on
    // two prefixes make ten rights, for example quotation_new and carrier_quotation_new.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* verb : kQuotationVerbs) {
            tms.Grant((std::string("quotation") + verb).c_str());
            tms.Grant((std::string("carrier_quotation") + verb).c_str());
        }
    }
    // Shared by both page classes. Waiting for the exact number of rows and then for all pending
    // work keeps later row lookups from running on a half-filled list.
    template <class Page> std::unique_ptr<Page> OpenPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns a row id, or 0 when no record has this id.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    // Ticks and the current row are set independently, because the buttons follow the current row
    // while the batch commands go by the ticks. Old ticks are cleared first, and a null current
    // leaves no row selected.
    static void Target(CMyDialog& page, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        // A button that is absent or has no window reads as not enabled.
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(QuotationPagesTest, CustomerQuotationButtonsFollowTheCurrentRow)
{
    auto page = OpenPage<CRZQuotationMgSubDlg>(3);
    CMyListCtrl* grid = page->GetMainListControl();
    // 9601 enabled, 9602 disabled, both valid; 9603 voided, made "Enabled" without is_invalid.
    CRZTable* odd = grid->GetItemData(RowOfId(*page, "9603"));
    // The record belongs to the grid and is changed in place. Target refreshes the buttons
    // afterwards, and that is when the new values take effect.
    odd->SetValue("quotation_state", "Enabled");
    odd->RemoveValue("is_invalid");
    // Without a current row, disable and invalidate stay live while enable and delete do not. Row
    // 9603 says Enabled, but its missing is_invalid makes it count as voided, so delete is the
    // only live button.
    const struct {
        const char* current;
        bool enable, disable, invalidate, remove;
    } cases[] = {
        {nullptr, false, true, true, false},
        {"9601", false, true, false, false},
        {"9602", true, false, true, false},
        {"9603", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current != nullptr ? c.current : "-");
        Target(*page, {}, c.current);
        EXPECT_EQ(Enabled(*page, 1671), c.enable);
        EXPECT_EQ(Enabled(*page, 1670), c.disable);
        EXPECT_EQ(Enabled(*page, 1450), c.invalidate);
        EXPECT_EQ(Enabled(*page, 1903), c.remove);
    }
}

TEST_F(QuotationPagesTest, CustomerDeleteTakesEveryTickedRowAndEnableOnlyTheStopped)
{
    auto page = OpenPage<CRZQuotationMgSubDlg>(3);
    // Both ticked offers are valid ones, not voided, and still both are sent: this delete does not
    // filter by state. One of the three rows is left.
    Target(*page, {"9601", "9602"}, "9602");
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteQuotation"));
    EXPECT_EQ(ItemsSentTo("/api/deleteQuotation").size(), 2u);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 1; }, 5000));

    // The list is emptied by hand so that the three rows awaited below can only come from the new
    // query.
    page->GetMainListControl()->DeleteAllItems();
    // The deleted offers back, as the service held them before the day began.
    SeedMasterQuotations(fake.RecordStore());
    page->OnQuery(0, 0);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; }, 5000));
    // All three are ticked, but only 9602 is in the disabled state, so enabling sends that one id.
    Target(*page, {"9601", "9602", "9603"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1671);
    ASSERT_TRUE(AwaitPost("/api/enableQuotation"));
    const SentItems sent = ItemsSentTo("/api/enableQuotation");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].front(), "id=9602");
}

TEST_F(QuotationPagesTest, CarrierQuotationButtonsAndEditorKind)
{
    RecordDialogs({"CQuotationInfoDlg"});
    auto page = OpenPage<CRZCarrierQuotationMgSubDlg>(3);
    const auto calls = fake.CallsTo("/api/queryCarrierQuotation");
    ASSERT_FALSE(calls.empty());
    const struct {
        const char* current;
        bool enable, disable;
    } cases[] = {{nullptr, false, true}, {"9501", false, true}, {"9502", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current != nullptr ? c.current : "-");
        Target(*page, {}, c.current);
        EXPECT_EQ(Enabled(*page, 1671), c.enable);
        EXPECT_EQ(Enabled(*page, 1670), c.disable);
    }
    // Each opening of the editor uses up one queued answer, so a cancel is pushed before the new
    // command and another before the row is activated.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1900);
    Target(*page, {}, "9503");
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnListActivate(0, page->FindItem(CRZCarrierQuotationMgSubDlg::kList)->id);
    platform::test::ClearModalScript();
    // The first entry comes from the new command and has the new-record mark. The second comes
    // from activating row 9503 and carries its id instead.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.GetField("table_name"), "RZ_CARRIER_QUOTATION");
    EXPECT_EQ(opened[0].args.width, 720);
    EXPECT_EQ(opened[1].args.GetField("id"), "9503");
    EXPECT_EQ(page->m_importKind, CString("carrier_quotaion"));
}

} // namespace
