// 订单管理 as a clerk uses it: the time kind picked before the date range goes with the range to
// the service, the bar keeps its look when the page is laid out again, and the buttons' commands
// need their rights whichever way they come.

#include "tests/Tavo/tms/orders/OrderPageHarness.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using OrderQueryBarTest = CustomerOrderPageTest;

// The fields of the last list query the service received.
void ReadLastQuery(FakeService& fake, CAPPParamItem& body)
{
    const auto calls = fake.CallsTo("/api/queryRZOrder");
    ASSERT_FALSE(calls.empty());
    (void)ParseJsonText(&body, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
}

TEST_F(OrderQueryBarTest, TheTimeKindGoesWithTheDateRange)
{
    auto page = OpenOrders();
    CAPPParamItem first;
    ReadLastQuery(fake, first);
    EXPECT_EQ(first.GetChildValue("time_type"), "po_time");
    EXPECT_EQ(first.GetChildValue("rz_start_date"), "2026-12-01");
    EXPECT_EQ(first.GetChildValue("rz_stop_date"), "2026-12-31");

    CControlItem* kind = page->FindItemIn(page->m_queryContainerName, "time_type");
    ASSERT_NE(kind, nullptr);
    // The kind shows its caption before the clerk drops it, and offers both kinds.
    auto* box = dynamic_cast<CMyComboBox*>(kind->window);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetCount(), 2);
    EXPECT_EQ(box->GetText(), CString("下单时间从:"));
    ASSERT_GE(box->SelectCode("pickup_date", TRUE), 0);
    // The bar is read from its windows, as the program reads it.
    CItemWindowsContext windows;
    CControlItemContext* saved = InstallControlItemContext(&windows);
    const size_t asked = fake.CallsTo("/api/queryRZOrder").size();
    page->OnQuery(0, 0);
    (void)InstallControlItemContext(saved);
    ASSERT_TRUE(AwaitPost("/api/queryRZOrder", asked + 1));
    CAPPParamItem chosen;
    ReadLastQuery(fake, chosen);
    EXPECT_EQ(chosen.GetChildValue("time_type"), "pickup_date");
    EXPECT_EQ(chosen.GetChildValue("rz_start_date"), "2026-12-01");
    EXPECT_EQ(chosen.GetChildValue("rz_stop_date"), "2026-12-31");
    page->DestroyWindow();
}

TEST_F(OrderQueryBarTest, TheFieldsKeepTheirFrameAndCaptionsWhenLaidOutAgain)
{
    auto page = OpenOrders(-1);
    struct Look {
        const char* field;
        unsigned flags; // besides the frame
    };
    const Look looks[] = {{"number", 0},
                          {"customer_name", kFmtComboSelectFirst},
                          {"order_state", kFmtCoded | kFmtComboSelectFirst},
                          {"order_type", kFmtCoded | kFmtComboSelectFirst}};
    for (const int width : {1340, 1574, 1000}) {
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        for (const Look& look : looks) {
            SCOPED_TRACE(std::string(look.field) + " at " + std::to_string(width));
            const CControlItem* item = page->FindItemIn(page->m_queryContainerName, look.field);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->fmt & (kFmtFramed | look.flags), kFmtFramed | look.flags);
            EXPECT_EQ(item->namealign & kAlignRight, kAlignRight);
        }
    }
    page->DestroyWindow();
}

// A button's command reaches the page from a key or a post as well: without its right it does
// nothing, with it it is sent once.
TEST_F(OrderQueryBarTest, CommandsNeedTheirRights)
{
    auto page = OpenOrders();
    MakeCurrent(*page, "DD26121012");
    page->OnCommandId(0, kCmdVerify);
    // A command the user may give, sent after the refused one and answered after it would be:
    // a verified order unverified.
    env.Grant("rz_order_unverify");
    MakeCurrent(*page, "DD26121011");
    page->OnCommandId(0, kCmdUnverify);
    ASSERT_TRUE(AwaitPost("/api/unverifyRZOrder"));
    EXPECT_TRUE(fake.CallsTo("/api/verifyRZOrder").empty());
    env.Grant("rz_order_verify");
    MakeCurrent(*page, "DD26121012");
    page->OnCommandId(0, kCmdVerify);
    ASSERT_TRUE(AwaitPost("/api/verifyRZOrder"));
    EXPECT_EQ(SentIds("/api/verifyRZOrder"), std::vector<std::string>({"66012"}));
    page->DestroyWindow();
}

} // namespace
