// 运单管理 of a 3PL company: 二次派车 from a waiting waybill's row menu opens a new dispatch bill
// that already carries the waybill's stock line; the bill is saved as a second dispatch with
// that line, its cost share types open from 费用分摊, and the editor with its line reads as a
// person sees it. The demo's 3PL account (demo3pl) is such a company by its login; the demo
// account is not, and its menu keeps the drayage entries instead.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The bill's face is its own pale teal, lighter than the form's navy text: a picture that reads
// has no black area, mostly that face or white, and text on it.
void ExpectBillPicture(Walkthrough& w, HWND editor)
{
    const platform::test::Snapshot shot = w.Render(editor);
    ASSERT_GE(shot.width, 1000);
    ASSERT_GE(shot.height, 600);
    long long black = 0;
    long long pale = 0;
    long long ink = 0;
    for (const uint32_t pixel : shot.argb) {
        const int r = static_cast<int>((pixel >> 16) & 0xFF);
        const int g = static_cast<int>((pixel >> 8) & 0xFF);
        const int b = static_cast<int>(pixel & 0xFF);
        black += std::max({r, g, b}) < 16 ? 1 : 0;
        pale += std::min({r, g, b}) > 180 ? 1 : 0;
        ink += r + g + b < 3 * 110 ? 1 : 0;
    }
    const long long all = static_cast<long long>(shot.argb.size());
    EXPECT_LT(black * 20, all) << "more than 5% black";
    EXPECT_GT(pale * 2, all) << "less than half pale";
    EXPECT_GT(ink, 2000) << "hardly any text";
}

// Shows: 运单管理's 二次派车 opens a dispatch bill with the waybill's stock line and saves it
TEST(DispatchFromWaybillWalk, ASecondDispatchOfAWaitingWaybillIsSavedWithItsStockLine)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // 二次派车 is offered to warehouse and 3PL companies only.
        w.Service().SetCompanyBusinessType("3PL");
        HWND waybills = OpenWaybills(w);
        ASSERT_NE(waybills, nullptr);
        ExpectIdle(w, waybills);
        w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170001")].cells.front().Centre());
        w.MarkCalls();
        w.RightClick("HZ2612170001", waybills);
        w.ChooseMenuItem("二次派车");
        HWND editor = w.ExpectWindow("新建派车单");
        ASSERT_NE(editor, nullptr);

        // The waiting waybill's stock comes in as the bill's first line.
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_NE(stock.json.find(R"("id":"61001")"), std::string::npos) << stock.json;
        EXPECT_NE(stock.json.find(R"("shipping_order_state":"waiting")"), std::string::npos) << stock.json;
        EXPECT_NE(stock.json.find(R"("rz_query_type":"receipt|delivery|fee")"), std::string::npos)
            << stock.json;
        // The main list shows the waybill too: the editor's own lines are waited for.
        HWND lines = nullptr;
        ASSERT_TRUE(w.WaitFor([&] {
            lines = w.Grid("HZ2612170001");
            return lines != nullptr && w.Root(lines) == editor;
        })) << "the editor's lines never show the waybill";
        w.ExpectRows(lines, 1);
        ExpectIdle(w, editor);
        // The line shows the kind of dispatch it goes on, as a stored line does.
        w.ExpectInRow(lines, 0, "二次派车");

        // The editor with its line, by what a person looks for.
        w.SavePng(editor, "dispatch_bill_second_dispatch");
        ExpectBillPicture(w, editor);
        w.Expect("杭州总部【派车单】", editor);
        w.Expect("合计", editor);
        walk_picture::ExpectTextsInside(w, editor);
        for (const char* button : {"添加", "删除", "保存", "打印", "退出", "费用分摊"})
            walk_picture::ExpectButtonClear(w, editor, button);
        // The grid's layout buttons lie over no field's box.
        for (const char* button : {"调整界面", "锁定界面"}) {
            const Spot tool = w.Expect(button, editor);
            for (const Spot& box : w.EditBoxes(editor))
                EXPECT_FALSE(walk_picture::BoxesMeet(tool.box, box.box)) << platform::GbkToUtf8String(button);
        }

        // 费用分摊 opens the share types of the bill's costs; closed, the bill asks for them again.
        w.Click("费用分摊", editor);
        HWND shares = w.ExpectWindow("设置费用分摊方式");
        ASSERT_NE(shares, nullptr);
        w.Expect("分摊方式", shares);
        w.MarkCalls();
        w.Key(VK_ESCAPE);
        w.ExpectGone("设置费用分摊方式");
        const FakeCall asked = w.ExpectCall("/api/queryFeeShareType");
        EXPECT_NE(asked.json.find(R"("table_name":"RZ_TMS_DISPATCH")"), std::string::npos) << asked.json;
        ExpectIdle(w, editor);

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/tms/dispatch/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* bill = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(bill->GetChildValue("transport_type"), "dispatch_2");
        const CAPPParamItem* sentLines = bill->FindChild("RZ_TMS_DISPATCH_RELATE_GOODS");
        ASSERT_NE(sentLines, nullptr);
        ASSERT_EQ(sentLines->children.size(), 1u);
        EXPECT_EQ(sentLines->children[0]->GetChildValue("shipping_order_id"), "61001");
        EXPECT_EQ(sentLines->children[0]->GetChildValue("iseq"), "1");
        HWND stored = w.ExpectWindow("派车单信息【PC2612190001】");
        EXPECT_EQ(stored, editor);
    });
}

// The enabled state of each entry of a waiting waybill's row menu, by its text; the menu is
// closed after.
std::map<std::string, bool> RowMenuOfWaitingWaybill(Walkthrough& w, HWND waybills)
{
    w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170001")].cells.front().Centre());
    w.RightClick("HZ2612170001", waybills);
    std::map<std::string, bool> entries;
    for (const auto& item : w.MenuItems())
        entries[item.text] = item.enabled;
    w.Key(VK_ESCAPE);
    return entries;
}

struct AccountMenuCase {
    const char* user;
    bool secondDispatch; // 二次派车 offered (a 3PL company)
    bool drayage;        // 二次提货 offered (a carrier company)
    const char* granted; // a right given to the account
};

void PrintTo(const AccountMenuCase& account, std::ostream* out)
{
    *out << account.user;
}

class WaybillMenuOfAccount : public ::testing::TestWithParam<AccountMenuCase>
{
};

// Each account logs in through the login window; its company's business type comes with the
// login, so the row menu follows the account.
// Shows: 运单管理's row menu offers 二次派车 only to a 3PL company's account, per account
TEST_P(WaybillMenuOfAccount, OffersSecondDispatchOnlyToAThreePLCompany)
{
    const AccountMenuCase& account = GetParam();
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    if (account.granted != nullptr)
        walk.Service().GrantRight(account.granted);
    walk.Run([&account](Walkthrough& w) {
        w.LogIn(account.user, "demo123");
        w.OpenTile("运单管理");
        HWND waybills = w.Grid("托运单号");
        ASSERT_NE(waybills, nullptr);
        w.ExpectRows(waybills, 12);
        ExpectIdle(w, waybills);
        const std::map<std::string, bool> entries = RowMenuOfWaitingWaybill(w, waybills);
        ASSERT_EQ(entries.count("查看"), 1u) << "no row menu";
        const auto secondDispatch = entries.find("二次派车");
        EXPECT_EQ(secondDispatch != entries.end(), account.secondDispatch);
        if (secondDispatch != entries.end()) {
            EXPECT_TRUE(secondDispatch->second) << "the entry is offered but disabled";
        }
        EXPECT_EQ(entries.count("二次提货"), account.drayage ? 1u : 0u);
    });
}

constexpr AccountMenuCase kAccountMenus[] = {
    // The counter clerk of a carrier that runs its own drayage.
    {"demo", false, true, "rz_drayage_mg"},
    {"demo3pl", true, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(DispatchFromWaybillWalk, WaybillMenuOfAccount, ::testing::ValuesIn(kAccountMenus),
                         [](const ::testing::TestParamInfo<AccountMenuCase>& info) {
                             return std::string(info.param.user);
                         });

// The README's 3PL account, logged in by hand, makes the bill from the menu with no seam set.
// Shows: as demo3pl, 二次派车 from the row menu saves a second dispatch of a waiting waybill
TEST(DispatchFromWaybillWalk, TheThreePLAccountSavesASecondDispatchOfAWaybillFromTheRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        const std::vector<FakeCall> logins = w.Service().CallsTo("/api/login");
        ASSERT_FALSE(logins.empty());
        EXPECT_EQ(logins.back().userName, "demo3pl");
        w.OpenTile("运单管理");
        HWND waybills = w.Grid("托运单号");
        ASSERT_NE(waybills, nullptr);
        w.ExpectRows(waybills, 12);
        ExpectIdle(w, waybills);
        w.ClickAt(w.Rows(waybills)[RowOf(w, waybills, "HZ2612170001")].cells.front().Centre());
        w.MarkCalls();
        w.RightClick("HZ2612170001", waybills);
        w.ChooseMenuItem("二次派车");
        HWND editor = w.ExpectWindow("新建派车单");
        ASSERT_NE(editor, nullptr);
        const FakeCall stock = w.ExpectCall("/api/queryRZSOrderInventory");
        EXPECT_NE(stock.json.find(R"("id":"61001")"), std::string::npos) << stock.json;
        // The main list shows the waybill too: the editor's own lines are waited for.
        HWND lines = nullptr;
        ASSERT_TRUE(w.WaitFor([&] {
            lines = w.Grid("HZ2612170001");
            return lines != nullptr && w.Root(lines) == editor;
        })) << "the editor's lines never show the waybill";
        w.ExpectRows(lines, 1);
        ExpectIdle(w, editor);
        w.SavePng(editor, "dispatch_bill_second_dispatch_3pl");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/tms/dispatch/insert");
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, saved.json.c_str(), static_cast<int>(saved.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 1u) << saved.json;
        // A new draft bill of the login's branch, a second dispatch.
        const CAPPParamItem& bill = *items->children[0];
        const std::pair<const char*, const char*> billFields[] = {{"transport_type", "dispatch_2"},
                                                                  {"transport_state", "draft"},
                                                                  {"id", ""},
                                                                  {"department_id", "7"}};
        for (const auto& [field, value] : billFields)
            EXPECT_EQ(bill.GetChildValue(field), value) << field;
        // Its one line is the waybill with the stock it holds.
        const CAPPParamItem* sentLines = bill.FindChild("RZ_TMS_DISPATCH_RELATE_GOODS");
        ASSERT_NE(sentLines, nullptr) << saved.json;
        ASSERT_EQ(sentLines->children.size(), 1u) << saved.json;
        const CAPPParamItem& line = *sentLines->children[0];
        const std::pair<const char*, const char*> lineFields[] = {{"shipping_order_id", "61001"},
                                                                  {"iseq", "1"},
                                                                  {"r_piece", "3"},
                                                                  {"r_weight", "37.5"},
                                                                  {"r_volume", "0.45"}};
        for (const auto& [field, value] : lineFields)
            EXPECT_EQ(line.GetChildValue(field), value) << field;
        HWND stored = w.ExpectWindow("派车单信息【PC2612190001】");
        EXPECT_EQ(stored, editor);
    });
}

} // namespace
