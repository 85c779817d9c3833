// The record view of one dispatch order: its three pages filled from the service (the order in
// the editor's locked form, the fees with their write-offs, the receipt with its count and the
// address of its pictures), the receipt address and count rules, and the stamps by state.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"

#include "Tavo/fleet/operations/FleetDispatchRecordPage.h"
#include "Tavo/fleet/operations/FleetReceiptUrl.h"
#include "Tavo/fleet/operations/RZFleetDispatchInfoDlg.h"
#include "Tavo/fleet/operations/RZFleetDispatchInfoSubDlg.h"
#include "src/json/Json.h"
#include "src/text/Encoding.h"

#include <memory>
#include <string>

namespace
{

TEST(FleetReceiptUrlTest, AddressFollowsTheHostAndTakesOnlyPositiveIds)
{
    struct Case {
        const char* web;
        const char* fallback;
        const char* id;
        const char* url;
    };
    const Case cases[] = {
        {"https://web.tavo56.com", "", "57",
         "https://web.tavo56.com/queryPicture.html?order_id=57&type=disp_receipt&offset=0&rows=80"},
        {"https://web.tavo56.com/", "", "57",
         "https://web.tavo56.com/queryPicture.html?order_id=57&type=disp_receipt&offset=0&rows=80"},
        {"", "http://tavo.example", "9",
         "http://tavo.example/zevadmin/queryPicture.html?order_id=9&type=disp_receipt&offset=0&rows=80"},
        {"", "", "57", ""},
        {"https://web.tavo56.com", "", "0", ""},
        {"https://web.tavo56.com", "", "57&type=x", ""},
        {"file:///etc", "", "57", ""},
        {"https://evil.example@web.tavo56.com", "", "57", ""},
        {"javascript:alert(1)", "http://tavo.example", "57", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.web) + " | " + c.fallback + " | " + c.id);
        EXPECT_EQ(BuildDispatchReceiptUrl(c.web, c.fallback, c.id).str(), std::string(c.url));
    }
}

TEST(FleetReceiptUrlTest, CountIsAWholeNumberOfAtLeastOne)
{
    struct Case {
        const char* count;
        const char* shown;
    };
    for (const Case& c : {Case{"3", "电子回单3份"}, Case{"1", "电子回单1份"}, Case{"0", "电子回单0份"},
                          Case{"", "电子回单0份"}, Case{"-2", "电子回单0份"}, Case{"2.5", "电子回单0份"},
                          Case{"abc", "电子回单0份"}, Case{"99999999999", "电子回单0份"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(ReceiptCountText(c.count), CString(c.shown));
    }
}

class FleetDispatchInfoTest : public FleetDispatchTest
{
  protected:
    void TearDown() override
    {
        if (view && view->GetSafeHwnd())
            view->DestroyWindow();
        view.reset();
        FleetDispatchTest::TearDown();
    }
    CRZFleetDispatchInfoDlg& OpenView(const char* id)
    {
        view = std::make_unique<CRZFleetDispatchInfoDlg>(nullptr);
        view->SetRecordId(id);
        view->SetDialogSize(1024, 700);
        EXPECT_TRUE(view->Create(CRZFleetDispatchInfoDlg::kEmptyTemplate, nullptr));
        return *view;
    }
    static CString ValueIn(CMyDialog* page, const char* name)
    {
        CControlItem* item = page != nullptr ? page->FindItemIn("DISPATCH", name) : nullptr;
        return item != nullptr ? item->GetValue() : CString("<none>");
    }

    std::unique_ptr<CRZFleetDispatchInfoDlg> view;
};

TEST_F(FleetDispatchInfoTest, ThreePagesShowTheOrderItsFeesAndItsReceipt)
{
    env.webHost = "https://web.tavo56.com/";
    OpenView("73003");
    ASSERT_NE(view->m_basicPage, nullptr);
    ASSERT_NE(view->m_feePage, nullptr);
    ASSERT_NE(view->m_receiptPage, nullptr);
    EXPECT_EQ(view->m_sheet.GetTabCount(), 3);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return ValueIn(view->m_basicPage, "number") == "PC2612170015" &&
                   !view->m_receiptPage->m_pictureUrl.IsEmpty();
        },
        10000));

    // Two queries: the view's for fees and receipt, the first page's own for the order.
    std::set<std::string> kinds;
    for (const FakeCall& call : fake.CallsTo("/api/queryDispatch")) {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        EXPECT_EQ(params.GetChildValue("id"), "73003");
        kinds.insert(params.GetChildValue("rz_query_type"));
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"fee|finance|receipt", "fee|goods"}));

    // 基本信息: the editor's form, locked, with the title and without the tracking text.
    CRZFleetDispatchInfoSubDlg* basic = view->m_basicPage;
    CControlItem* form = basic->FindItem("DISPATCH");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->type, "note");
    EXPECT_EQ(form->FindItemSz("track_info"), nullptr);
    EXPECT_EQ(form->FindItemSz("consignor_name")->type, "edit");
    EXPECT_EQ(form->FindItemSz("consignee_name")->type, "edit");
    EXPECT_EQ(ValueIn(basic, "consignor_name").str(), Utf8Text(u8"绍兴柯桥印染厂"));
    EXPECT_EQ(form->FindItemSz("vehicle_number")->state & 0x4, 0u); // locked
    ASSERT_NE(basic->FindItem("title"), nullptr);
    EXPECT_EQ(basic->FindItem("title")->GetValue().str(), Utf8Text(u8"杭州顺达物流【派车单】"));
    // Every item of the tree belongs to the page, with ids after the page's own.
    EXPECT_EQ(form->owner, basic);
    EXPECT_EQ(form->FindItemSz("number")->owner, basic);

    // 费用信息: totals and the write-off row of each payment kind.
    CRZFleetDispatchFeeInfoSubDlg* fee = view->m_feePage;
    // The total is an amount field of the page's form: it follows the form's fee rule.
    EXPECT_EQ(ValueIn(fee, "total_fee"), fee->PadFeeDecimals("1450.00"));
    EXPECT_EQ(ValueIn(fee, "s_monthly"), "1450.00");
    EXPECT_EQ(ValueIn(fee, "v_monthly"), "1450.00");
    for (const char* kind :
         {"prepay", "collect", "receipt_pay", "monthly", "rebate", "increase_fee", "decrease_fee"})
        EXPECT_NE(fee->FindItemIn("DISPATCH", (std::string("is_") + kind + "_closed").c_str()), nullptr)
            << kind;
    EXPECT_NE(fee->FindItemIn("DISPATCH_STATEMENT", "number"), nullptr);

    // 回单信息: the count as shown, the pictures' address, the stamps of the sections passed.
    CRZFleetDispatchReceiptInfoSubDlg* receipt = view->m_receiptPage;
    CString count = "电子回单3份";
    GbkToUtf8(count);
    EXPECT_EQ(ValueIn(receipt, "receipt_count"), count);
    EXPECT_EQ(ValueIn(receipt, "receipt_signer").str(), Utf8Text(u8"李娜"));
    EXPECT_EQ(receipt->m_pictureUrl,
              "https://web.tavo56.com/queryPicture.html?order_id=73003&type=disp_receipt&offset=0&rows=80");
    EXPECT_EQ(receipt->m_record.GetValue("receipt_state"), "recved");
    EXPECT_NE(receipt->FindItemById(1418), nullptr);
}

TEST_F(FleetDispatchInfoTest, OrderWithoutReceiptShowsNoCountAndAFailedQueryLeavesThePagesEmpty)
{
    env.webHost = "https://web.tavo56.com";
    OpenView("73001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !view->m_receiptPage->m_pictureUrl.IsEmpty(); }, 10000));
    CString none = "电子回单0份";
    GbkToUtf8(none);
    EXPECT_EQ(ValueIn(view->m_receiptPage, "receipt_count"), none);
    view->DestroyWindow();
    view.reset();

    fake.FailPath("/api/queryDispatch", FakeFault::ServiceError);
    for (int box = 0; box < 2; ++box)
        platform::test::PushModalAnswer(IDOK); // the failures' warnings
    OpenView("73001");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(view->m_receiptPage->m_pictureUrl.IsEmpty());
    EXPECT_EQ(ValueIn(view->m_feePage, "total_fee"), "");
}

} // namespace
