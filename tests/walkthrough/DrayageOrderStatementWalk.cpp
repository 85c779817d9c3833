// 短驳对账 by order as a branch clerk settles a pickup driver's month: the list of statements, a
// new statement for a driver filled with one of his drayage orders, whose goods show on the
// 货物清单 tab, and saved; a saved statement opened with its orders and their goods, one order
// taken off with its goods.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace drayage_order_statement_walk
{

HWND OpenDrayageOrderStatements(Walkthrough& w)
{
    w.LogIn("finance");
    // The first 短驳对账 tile; the second is the v1 statements'.
    OpenNthTile(w, "短驳对账", 0);
    w.Expect("DS26121001");
    const HWND grid = w.Grid("DS26121001");
    return grid;
}

size_t DrayageOrderRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << platform::GbkToUtf8String(text);
    return 0;
}

// Shows: 短驳对账 (by order): 新建 takes a driver's drayage order, shows its goods and is saved
TEST(DrayageOrderStatementWalk, ANewStatementTakesADriversOrderShowsItsGoodsAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDrayageOrderStatements(w);
        w.SavePng(w.Root(grid), "drayage-order-list");
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建短驳对账单");
        const FakeCall drivers = w.ExpectCall("/api/queryRZDrayageOrderDriver");
        EXPECT_NE(drivers.json.find(R"("rz_query_type":"statement")"), std::string::npos) << drivers.json;
        w.Expect("账单信息", editor);
        w.Expect("货物清单", editor);
        w.Expect("应付=回付+月结， 应收=代收运费+代收货款", editor);
        const Spot driver = EditBoxBeside(w, editor, "司机:", SameStartBox::Wider);
        w.ChooseFromDropDownBox(editor, driver, "陈国栋");
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择提货/送货单");
        const FakeCall offered = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(offered.json.find(platform::GbkToUtf8String("陈国栋")), std::string::npos) << offered.json;
        w.Expect("TH261210103", picker);
        w.DoubleClick("TH261210103", picker);
        w.Click("确定", picker);
        w.ExpectGone("待选提货/送货单:");
        w.Expect("TH261210103", editor);
        // The order's goods were asked for in full.
        const FakeCall goods = w.ExpectCall("/api/queryRZDrayageOrderRelateGoods");
        EXPECT_NE(goods.json.find(R"("drayage_order_id":"66203")"), std::string::npos) << goods.json;
        // 现付 90 payable; the freight he collected, 22, receivable.
        w.Expect("90", editor);
        w.Expect("22", editor);
        w.SavePng(editor, "drayage-order-new-info");
        w.Click("货物清单", editor);
        w.Expect("运单列表:", editor);
        w.Expect("下沙五金店", editor);
        w.SavePng(editor, "drayage-order-new-goods");
        w.Click("账单信息", editor);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZDrayageOrderStatement");
        EXPECT_NE(saved.json.find(R"("drayage_order_id":"66203")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"1")"), std::string::npos) << saved.json;
        w.ExpectWindow("短驳对账单【DS2612190001】");
        w.ExpectCall("/api/queryRZDrayageOrderStatementGoods");
        w.Click("退出", editor);
        w.ExpectGone("账单信息");
        // The list heard of the new statement.
        w.Expect("DS2612190001", grid);
    });
}

// Shows: 短驳对账 (by order): a saved statement loses an order together with its goods
TEST(DrayageOrderStatementWalk, ASavedStatementShowsItsOrdersAndGoodsAndAnOrderTakenOffTakesItsGoods)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDrayageOrderStatements(w);
        const size_t row = DrayageOrderRowWith(w, grid, "DS26121001");
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("短驳对账单【DS26121001】");
        const FakeCall lines = w.ExpectCall("/api/queryRZDrayageOrderStatementItem");
        EXPECT_NE(lines.json.find(R"("drayage_order_statement_id":"88001")"), std::string::npos)
            << lines.json;
        const FakeCall reload = w.ExpectCall("/api/queryRZDrayageOrderStatement");
        // The statement's own department went with it.
        EXPECT_NE(reload.json.find(R"("department_id":"7")"), std::string::npos) << reload.json;
        w.Expect("TH261210101", editor);
        w.Expect("TH261210102", editor);
        w.SavePng(editor, "drayage-order-saved-info");
        w.Click("货物清单", editor);
        const HWND goods = w.Grid("萧山华联超市");
        w.ExpectRows(goods, 5);
        w.SavePng(editor, "drayage-order-saved-goods");
        w.Click("账单信息", editor);
        const HWND orders = w.Grid("TH261210102");
        const size_t second = DrayageOrderRowWith(w, orders, "TH261210102");
        w.ClickAt(w.Rows(orders)[second].cells.back().Centre());
        w.MarkCalls();
        w.Click("删除", editor);
        const Spot question = w.Expect("    您真的要删除单号为【TH261210102】的记录吗?  删除后将不能恢复!");
        w.Click("是", w.Root(question.window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZDrayageOrderStatementItem");
        EXPECT_NE(deleted.json.find(R"("id":"896002")"), std::string::npos) << deleted.json;
        w.ExpectGone("TH261210102", editor);
        w.Click("货物清单", editor);
        w.ExpectRows(goods, 2);
        // 退出 stands on the statement's own tab.
        w.Click("账单信息", editor);
        w.Click("退出", editor);
        w.ExpectGone("货物清单");
        // The done statement of the other driver is written off from the list.
        const size_t done = DrayageOrderRowWith(w, grid, "DS26121002");
        w.ClickAt(w.Rows(grid)[done].cells.back().Centre());
        w.MarkCalls();
        w.Click("核销");
        const FakeCall asked = w.ExpectCall("/api/queryRZDrayageOrderStatement");
        EXPECT_NE(asked.json.find(R"("id":"88002")"), std::string::npos) << asked.json;
        const HWND writeOff = w.ExpectWindow("【短驳对账】费用核销");
        w.SavePng(writeOff, "drayage-order-write-off");
        w.Key(VK_ESCAPE);
    });
}

} // namespace drayage_order_statement_walk
