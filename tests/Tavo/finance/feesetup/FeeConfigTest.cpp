// The order fee configuration against the fake service: the codes a warehouse form offers, the
// first order type chosen once the types arrive, the page bar kept within the chosen type, the
// order saved with its place across pages, 保存 only while the fees shown are the chosen type's,
// the buttons by right and the editor keeping a stored code nobody changed.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/feesetup/OrderFeeCodes.h"
#include "Tavo/finance/feesetup/RZFeeConfigSubDlg.h"
#include "Tavo/finance/feesetup/RZFeeROrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/finance/feesetup/FeeSetupTestWindows.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceFeeSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class FeeConfigTest : public ListPageSampleTest
{
  protected:
    using Page = CRZFeeConfigSubDlg;
    ItemWindowsScope itemWindows;
    CFeeSetupTestWindows windows;

    static void SetUpTestSuite()
    {
        if (theTableContainer.FindTable("WMS_ORDER_QUANTITY") == nullptr ||
            theTableContainer.FindUITable("ui_order_f_fee") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
    }
    void TearDown() override { ListPageSampleTest::TearDown(); }
    std::unique_ptr<Page> OpenPage()
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The first order type is chosen once the types have come, and its fees listed.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->ChosenOrderNameId() == "1201" && Fees(*page)->GetItemCount() == 2; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CMyListCtrl* Fees(Page& page) { return page.GetMainListControl(); }
    static CMyListCtrl* Types(Page& page)
    {
        CControlItem* list = page.FindItem(Page::kTypes);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    void ChooseType(Page& page, int position, int fees)
    {
        (void)Types(page)->SetCurSel(position);
        page.OnItemChanged(0, page.FindItem(Page::kTypes)->id);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Fees(page)->GetItemCount() == fees; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(FeeConfigTest, OnlyTheWarehouseFormsOfferQuantityAndControlCodes)
{
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    for (const char* form : {"WMS_ORDER_IN", "WMS_ORDER_OUT", "WMS_TRANSFER", "WMS_SORTING", "WMS_UNPACK"}) {
        const OrderFeeCodeChoices choices = OrderFeeCodesOf(form);
        ASSERT_FALSE(choices.controls.empty()) << form;
        EXPECT_EQ(choices.controls.front().code, "is_escort") << form;
        EXPECT_EQ(choices.controls.front().text, "is_escort(押车)") << form;
        EXPECT_TRUE(std::none_of(choices.quantities.begin(), choices.quantities.end(),
                                 [](const OrderFeeCode& c) { return c.code.rfind("is_", 0) == 0; }))
            << form;
        EXPECT_TRUE(std::any_of(choices.quantities.begin(), choices.quantities.end(),
                                [](const OrderFeeCode& c) { return c.text == "piece(件数)"; }))
            << form;
    }
    for (const char* other : {"RZ_SHIPPING_ORDER", "WMS_IN_ORDER", "", "wms_order_in"}) {
        const OrderFeeCodeChoices choices = OrderFeeCodesOf(other);
        EXPECT_TRUE(choices.quantities.empty() && choices.controls.empty()) << other;
    }
}

TEST_F(FeeConfigTest, TheOrderIsSavedWithinTheChosenTypeAndItsPlaceAcrossPages)
{
    session.Grant("fee_update");
    auto page = OpenPage();
    // Opening lists every type's fees, and the first type's alone: two queries at once, which
    // may reach the service in either order.
    const auto queries = fake.CallsTo("/api/queryOrderRFee");
    ASSERT_GE(queries.size(), 2U);
    const auto asks = [&](auto&& holds) {
        return std::any_of(queries.begin(), queries.end(),
                           [&](const auto& query) { return holds(query.json); });
    };
    EXPECT_TRUE(
        asks([](const std::string& json) { return json.find("order_name_id") == std::string::npos; }));
    EXPECT_TRUE(asks([](const std::string& json) {
        return json.find("\"order_name_id\":\"1201\"") != std::string::npos;
    }));
    EXPECT_FALSE(Enabled(*page, 1901));

    ChooseType(*page, 3, 3); // 入库订单, WMS_ORDER_IN
    EXPECT_EQ(page->ChosenOrderNameId(), "1204");
    CMyListCtrl* fees = Fees(*page);
    // A 停用 box toggled marks the list, which enables 保存.
    const int rowId = fees->GetRowId(0);
    fees->SetCheck(rowId, 1, 1);
    page->OnListCellClicked(static_cast<WPARAM>(page->FindItem(Page::kFees)->id),
                            MakeGridCellParam(1, rowId));
    EXPECT_TRUE(Enabled(*page, 1901));

    // The page bar asks for another page within the chosen type.
    page->QueryPageFromBar(40, 40);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return fake.CallsTo("/api/queryOrderRFee").back().json.find("\"offset\":\"40\"") !=
                   std::string::npos;
        },
        10000));
    EXPECT_NE(fake.CallsTo("/api/queryOrderRFee").back().json.find("\"order_name_id\":\"1204\""),
              std::string::npos);

    // Back on the first page: the saved places count from 1; on a page from 41 they would go on.
    ChooseType(*page, 3, 3);
    fees->SetCurSel(0);
    fees->SetCheck(fees->GetRowId(2), 1, 0);
    page->OnListCellClicked(static_cast<WPARAM>(page->FindItem(Page::kFees)->id),
                            MakeGridCellParam(1, fees->GetRowId(2)));
    (void)page->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateOrderRFee"));
    const SentItems sent = ItemsSentTo("/api/updateOrderRFee");
    ASSERT_EQ(sent.size(), 3U);
    for (size_t n = 0; n < sent.size(); ++n) {
        EXPECT_NE(std::find(sent[n].begin(), sent[n].end(), "iseq=" + std::to_string(n + 1)), sent[n].end())
            << n;
        EXPECT_NE(std::find(sent[n].begin(), sent[n].end(),
                            "fee_code=" + std::string(n == 0   ? "wms_packing_fee"
                                                      : n == 1 ? "wms_label_fee"
                                                               : "wms_rent_fee")),
                  sent[n].end())
            << n;
    }
    EXPECT_NE(std::find(sent[2].begin(), sent[2].end(), "is_deactive=0"), sent[2].end());
    for (const auto& row : OrderFeeRows(fake.RecordStore()))
        if (row.at("id") == "1333") {
            EXPECT_EQ(row.at("is_deactive"), "0");
        }
}

// The page opens with every type's fees and, once the types come, the first type's: every type's
// answer, held until the chosen type's is shown, comes too late to be shown, and the list and its
// save stay the chosen type's.
TEST_F(FeeConfigTest, EveryTypesAnswerComingAfterTheChosenTypesLeavesTheChosenTypesFees)
{
    session.Grant("fee_update");
    fake.HoldNextAnswer("/api/queryOrderRFee", [](const std::string& body) {
        return body.find("order_name_id") == std::string::npos;
    });
    auto page = std::make_unique<Page>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* fees = Fees(*page);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->ChosenOrderNameId() == "1201" && fees->GetItemCount() == 2; }, 10000));
    ASSERT_TRUE(fake.HoldsAnswers());
    fake.ReleaseAnswers();
    ASSERT_TRUE(WaitUntilDone());
    // Every answer came, every type's last; the list shows the chosen type's two fees, not
    // every type's six. The stand-in lists requests in the order it answered them, which under
    // load need not be the order they were sent in: the every-types query is looked for.
    const auto queries = fake.CallsTo("/api/queryOrderRFee");
    ASSERT_GE(queries.size(), 2U);
    EXPECT_TRUE(std::any_of(queries.begin(), queries.end(), [](const FakeCall& query) {
        return query.json.find("order_name_id") == std::string::npos;
    }));
    ASSERT_EQ(fees->GetItemCount(), 2);
    EXPECT_EQ(fees->GetItemTextByName(fees->GetRowId(0), "fee_code"), "oil_fee");
    EXPECT_EQ(fees->GetItemTextByName(fees->GetRowId(1), "fee_code"), "toll_fee");

    // 停用 ticked on 过路费 and saved: the two fees of the chosen type go, in their places.
    const int toll = fees->GetRowId(1);
    fees->SetCurSel(1);
    fees->SetCheck(toll, 1, 1);
    page->OnListCellClicked(static_cast<WPARAM>(page->FindItem(Page::kFees)->id), MakeGridCellParam(1, toll));
    ASSERT_TRUE(Enabled(*page, 1901));
    (void)page->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateOrderRFee"));
    const SentItems sent = ItemsSentTo("/api/updateOrderRFee");
    ASSERT_EQ(sent.size(), 2U);
    const std::vector<std::vector<std::string>> expected = {
        {"id=1321", "fee_code=oil_fee", "is_deactive=0", "iseq=1"},
        {"id=1322", "fee_code=toll_fee", "is_deactive=1", "iseq=2"},
    };
    for (size_t n = 0; n < sent.size(); ++n)
        for (const std::string& field : expected[n])
            EXPECT_NE(std::find(sent[n].begin(), sent[n].end(), field), sent[n].end()) << n << ": " << field;
}

TEST_F(FeeConfigTest, SaveStaysOffWhileTheFeesShownAreNotAllOfTheChosenType)
{
    session.Grant("fee_update");
    auto page = OpenPage();
    CMyListCtrl* fees = Fees(*page);
    // The opening list of every type, as the page shows it before the types arrive.
    page->QueryList(0, 1, 0, "", nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fees->GetItemCount() == 6; }, 10000));
    const int rowId = fees->GetRowId(0);
    fees->SetCheck(rowId, 1, 1);
    fees->SetCurSel(0);
    page->OnListCellClicked(static_cast<WPARAM>(page->FindItem(Page::kFees)->id),
                            MakeGridCellParam(1, rowId));
    EXPECT_FALSE(Enabled(*page, 1901));
    (void)page->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/updateOrderRFee").empty());
}

TEST_F(FeeConfigTest, TheButtonsFollowTheRights)
{
    session.Grant("fee_update");
    auto page = OpenPage();
    for (const int id : {1900, 1903})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    const CControlItem* refresh = page->FindItemById(kCmdQuery);
    const CControlItem* save = page->FindItemById(kCmdSave);
    ASSERT_NE(refresh, nullptr);
    ASSERT_NE(save, nullptr);
    // 保存 stands two skips of 212 beyond 刷新, whatever buttons are missing between.
    EXPECT_EQ(save->name_rc.left, refresh->name_rc.right + 6 + 212 + 212);
}

TEST_F(FeeConfigTest, TheEditorKeepsAStoredCodeNoEntryWasChosenFor)
{
    CRZFeeROrderDlg editor(&host);
    editor.SetRecordId("1332");
    editor.SetDialogSize(400, 500);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor.m_record.GetValue("fee_ctl_code") == "is_sorting"; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    (void)editor.OnCommandId(0, 1938);
    (void)editor.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateOrderRFee"));
    const SentItems sent = ItemsSentTo("/api/updateOrderRFee");
    ASSERT_EQ(sent.size(), 1U);
    for (const char* field : {"id=1332", "fee_qty_code=quantity", "fee_ctl_code=is_sorting"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    editor.DestroyWindow();
}

TEST_F(FeeConfigTest, ACommandWhoseButtonIsHiddenDoesNothingFromAKeyOrAPost)
{
    const char* const rights[] = {"fee_insert", "fee_delete", "fee_update"};
    const struct {
        int command;
        const char* right; // the one right the user lacks
        const char* path;  // what the command would send; null: it opens the fee editor
    } cases[] = {
        {1900, "fee_insert", nullptr},
        {1903, "fee_delete", "/api/deleteOrderRFee"},
        {1901, "fee_update", "/api/updateOrderRFee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        session.rights.Clear();
        for (const char* right : rights)
            if (std::string(right) != c.right)
                session.Grant(right);
        auto page = OpenPage();
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        CMyListCtrl* grid = Fees(*page);
        (void)grid->SetCurSel(0);
        grid->SetCheck(grid->GetRowId(0), 0, 1);
        platform::test::ProcessEvents();
        // The editor is modal and nothing is asked: an unscripted dialog fails the test at once.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        EXPECT_TRUE(WaitUntilDone());
        if (c.path != nullptr) {
            EXPECT_TRUE(fake.CallsTo(c.path).empty());
        }
        page->DestroyWindow();
    }
}

} // namespace
