// What the waybill summary, goods master, line and distribution quotation pages post to the
// stand-in: the summary's query tree, for each record command the rows it names, and a stored
// goods record's save.

#include "tests/Tavo/tms/waybillperiphery/WaybillPeripheryHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/waybillperiphery/RZDistributionQuotationMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZOrderIFMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSLineMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/tms/waybillperiphery/RZTMSShippingOrderSummarySubDlg.h"
#include "platform/TestSeams.h"
#include "src/Json.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class WaybillPeripheryPostsTest : public WaybillPeripheryTest
{
  protected:
    // The ids of the items the last request to the path carried, in order.
    std::vector<std::string> PostedIds(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const std::vector<std::string>& fields : ItemsSentTo(path))
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    // Runs the command with its question answered yes; true once the path was asked.
    bool RunPostingCommand(CMyDialog& page, int command, const std::string& path)
    {
        const size_t before = fake.CallsTo(path).size();
        // The question is the framework's own box: its 是 is pressed as a user does.
        platform::test::PushModalAction([](HWND box) { ::PostMessage(box, WM_COMMAND, IDYES, 0); });
        page.OnCommandId(0, command);
        const bool sent =
            platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 5000);
        platform::test::ClearModalScript();
        return sent;
    }
};

} // namespace

TEST_F(WaybillPeripheryPostsTest, TheSummaryAsksForTheBranchsWaybillsOfTheQueryPeriodPageByPage)
{
    auto page = OpenPeripheryPage<CRZTMSShippingOrderSummarySubDlg>(12);
    const std::vector<FakeCall> calls = fake.CallsTo("/api/querySOrderSummary");
    ASSERT_EQ(calls.size(), 1u);
    CAPPParamItem sent;
    ASSERT_TRUE(ParseJsonText(&sent, calls[0].json.c_str(), static_cast<int>(calls[0].json.size())));
    // Both ends of the period are real days, the first not after the last.
    const std::string start = sent.GetChildValue("rz_start_date");
    const std::string stop = sent.GetChildValue("rz_stop_date");
    ASSERT_GE(start.size(), 10u) << calls[0].json;
    ASSERT_GE(stop.size(), 10u) << calls[0].json;
    EXPECT_LE(start.substr(0, 10), stop.substr(0, 10));
    EXPECT_EQ(sent.GetChildValue("offset"), "0") << calls[0].json;
    EXPECT_FALSE(sent.GetChildValue("rows").empty()) << calls[0].json;
    // No unasked filter narrows the list.
    for (const char* unasked : {"consignor_name", "shipping_order_state", "dest_station", "id"})
        EXPECT_TRUE(sent.GetChildValue(unasked).empty()) << unasked << " " << calls[0].json;
}

TEST_F(WaybillPeripheryPostsTest, EachGoodsCommandPostsTheRowsItActsOn)
{
    for (const char* right : {"cargo_verify", "cargo_unverify", "cargo_invalid", "cargo_delete"})
        env.Grant(right);
    struct GoodsCase {
        int command;
        const char* path;
        std::vector<const char*> ticked; // serials; none: the current row alone
        const char* current;
        std::vector<std::string> ids;
    };
    // HD-0001 and HR-1002 are verified, HT-3002 invalidated.
    const GoodsCase cases[] = {
        {1548, "/api/verifyCargo", {"HD-0002", "HR-1001"}, "HD-0002", {"5202", "5203"}},
        {1544, "/api/unverifyCargo", {"HD-0001", "HR-1002"}, "HD-0001", {"5201", "5204"}},
        {1450, "/api/invalidCargo", {}, "YS-2001", {"5205"}},
        {1903, "/api/deleteCargo", {}, "HT-3002", {"5207"}},
    };
    for (const GoodsCase& c : cases) {
        auto page = OpenPeripheryPage<CRZTMSShippingOrderGoodsMgSubDlg>(8);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        for (const char* serial : c.ticked)
            grid->SetCheck(PeripheryRowOf(*page, "serial", serial), 0, 1);
        MakePeripheryCurrent(*page, PeripheryRowOf(*page, "serial", c.current));
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), c.ids) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillPeripheryPostsTest, TheLinePageDeletesTheCurrentLineOnly)
{
    env.Grant("line_delete");
    auto page = OpenPeripheryPage<CRZTMSLineMgSubDlg>(5);
    page->GetMainListControl()->UncheckAll();
    MakePeripheryCurrent(*page, PeripheryRowOf(*page, "dest", Utf8Text(u8"南京").c_str()));
    ASSERT_TRUE(RunPostingCommand(*page, 1903, "/api/deleteLine"));
    EXPECT_EQ(PostedIds("/api/deleteLine"), std::vector<std::string>{"3302"});
}

TEST_F(WaybillPeripheryPostsTest, EachQuotationCommandPostsTheCurrentQuotation)
{
    for (const char* right : {"carrier_quotation_enable", "carrier_quotation_disable", "carrier_quotation_delete"})
        env.Grant(right);
    struct QuotationCase {
        int command;
        const char* path;
        const char8_t* carrier;
        const char* id;
    };
    const QuotationCase cases[] = {
        {1671, "/api/enableDistributionQuotation", u8"宁波海联运输", "4102"},
        {1670, "/api/disableDistributionQuotation", u8"上海申通物流", "4101"},
        {1903, "/api/deleteDistributionQuotation", u8"南京顺达货运", "4103"},
    };
    for (const QuotationCase& c : cases) {
        auto page = OpenPeripheryPage<CRZDistributionQuotationMgSubDlg>(4);
        page->GetMainListControl()->UncheckAll();
        MakePeripheryCurrent(*page, PeripheryRowOf(*page, "carrier_name", Utf8Text(c.carrier).c_str()));
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), std::vector<std::string>{c.id}) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillPeripheryPostsTest, EachInterfaceCommandPostsTheCurrentInterface)
{
    for (const char* right : {"order_if_enable", "order_if_disable", "order_if_delete"})
        env.Grant(right);
    struct InterfaceCase {
        int command;
        const char* path;
        const char8_t* customer;
        const char* id;
    };
    // 浙江新和成 is switched off; the others are on.
    const InterfaceCase cases[] = {
        {1671, "/api/enableOrderIF", u8"浙江新和成贸易有限公司", "8103"},
        {1670, "/api/disableOrderIF", u8"宁波舜宇光电科技", "8102"},
        {1903, "/api/deleteOrderIF", u8"温州瑞丰鞋业", "8104"},
    };
    for (const InterfaceCase& c : cases) {
        auto page = OpenPeripheryPage<CRZOrderIFMgSubDlg>(6);
        page->GetMainListControl()->UncheckAll();
        MakePeripheryCurrent(*page, PeripheryRowOf(*page, "customer_name", Utf8Text(c.customer).c_str()));
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), std::vector<std::string>{c.id}) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillPeripheryPostsTest, AStoredGoodsRecordIsSavedToTheUpdatePathWithItsIdAndTheChangedField)
{
    CRZTMSShippingOrderGoodsInfoDlg form(&host);
    form.m_record.SetValue("id", "5203");
    form.SetDialogSize(700, 600);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    const char* table = CRZTMSShippingOrderGoodsInfoDlg::kTable;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return form.GetItemValue(table, "serial") == "HR-1001"; }, 5000));
    CControlItem* size = form.FindItemIn(table, "specification");
    ASSERT_NE(size, nullptr);
    size->SetValue(CString(Utf8Text(u8"230升").c_str()));
    size->RefreshControl();
    form.OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateCargo").empty(); }, 5000));
    EXPECT_TRUE(fake.CallsTo("/api/insertCargo").empty());
    const SentItems sent = ItemsSentTo("/api/updateCargo");
    ASSERT_EQ(sent.size(), 1u);
    for (const std::string& field : {std::string("id=5203"), std::string("serial=HR-1001"),
                                     "specification=" + Utf8Text(u8"230升"), "goods_name=" + Utf8Text(u8"电冰箱"),
                                     std::string("model=BCD-215"), std::string("package_piece=3")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    form.DestroyWindow();
}
