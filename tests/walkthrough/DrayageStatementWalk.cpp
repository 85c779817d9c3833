// 短驳对账 as a branch clerk settles a drayage driver's month: the list of drayage statements,
// a new statement for a driver filled with the goods rows he carried and saved with its eight
// drayage fees totalled, a saved statement opened with its rows, a row opening the run that
// carried it, and the statement menu under 核销 with the drayage fee write-offs.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace drayage_statement_walk
{

HWND OpenDrayageStatements(Walkthrough& w)
{
    // A finance clerk who settles the drayage by goods line as well: the second 短驳对账 tile; the
    // first is the statements by order.
    w.Service().GrantRight("v1_drayage_statement_mg");
    w.LogIn("finance");
    OpenNthTile(w, "短驳对账", 1);
    w.Expect("DB26121001");
    const HWND grid = w.Grid("DB26121001");
    w.SavePng(w.Root(grid), "drayage-v1-list");
    return grid;
}

size_t DrayageRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << platform::GbkToUtf8String(text);
    return 0;
}

// Opens the saved statement of the list's row with 查看, the calls marked just before.
HWND OpenSavedStatement(Walkthrough& w, HWND grid, const std::string& number)
{
    w.ClickAt(w.Rows(grid)[DrayageRowWith(w, grid, number)].cells.back().Centre());
    w.MarkCalls();
    w.Click("查看");
    return w.ExpectWindow("短驳对账单【" + number + "】");
}

// Shows: 短驳对账 (v1): a driver's statement made from the picker's goods is saved with its fees
TEST(DrayageStatementWalk, ANewStatementTakesTheGoodsADriverCarriedAndIsSavedWithItsFees)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        OpenDrayageStatements(w);
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建短驳对账单");
        const FakeCall drivers = w.ExpectCall("/api/queryRZDrayageOrderDriver");
        EXPECT_NE(drivers.json.find(R"("rz_query_type":"statement|v1")"), std::string::npos) << drivers.json;
        w.ExpectCall("/api/queryRZDrayageOrderVehicle");
        const Spot driver = EditBoxBeside(w, editor, "承运商:", SameStartBox::Wider);
        w.ChooseFromDropDownBox(editor, driver, "周立新");
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择提货/送货单");
        const FakeCall offered = w.ExpectCall("/api/queryRZDrayageOrderRelateGoods");
        EXPECT_NE(offered.json.find(platform::GbkToUtf8String("周立新")), std::string::npos) << offered.json;
        w.Expect("HZ26124003", picker);
        w.DoubleClick("HZ26124003", picker);
        w.DoubleClick("HZ26124004", picker);
        w.SavePng(picker, "drayage-v1-picker");
        w.Click("确定", picker);
        w.ExpectGone("待选提货/送货单:");
        w.Expect("HZ26124003", editor);
        // 运费 90 + 45 and 装车费 15 are the driver's; the freight he collected, 28, he owes.
        w.Expect("150", editor);
        w.Expect("28", editor);
        w.SavePng(editor, "drayage-v1-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/insertRZDrayageStatement");
        EXPECT_NE(saved.json.find(R"("drayage_order_relate_goods_id":"67103")"), std::string::npos)
            << saved.json;
        EXPECT_NE(saved.json.find(R"("drayage_order_relate_goods_id":"67104")"), std::string::npos)
            << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        w.ExpectWindow("短驳对账单【DB2612190001】");
        w.Click("退出", editor);
    });
}

// Shows: 短驳对账 (v1): a saved statement shows its goods and offers the drayage fee write-offs
TEST(DrayageStatementWalk, ASavedStatementShowsItsGoodsAndTheMenuOffersTheDrayageFees)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDrayageStatements(w);
        const HWND editor = OpenSavedStatement(w, grid, "DB26121001");
        const FakeCall lines = w.ExpectCall("/api/v1/queryRZDrayageStatementItem");
        EXPECT_NE(lines.json.find(R"("department_id":"7")"), std::string::npos) << lines.json;
        w.Expect("HZ26124001", editor);
        w.Expect("HZ26124002", editor);
        w.SavePng(editor, "drayage-v1-saved-statement");
        w.Click("退出", editor);
        w.ExpectGone("HZ26124001");
        // The done statement of the other driver: its fees can be written off.
        const size_t done = DrayageRowWith(w, grid, "DB26121002");
        w.ClickAt(w.Rows(grid)[done].cells.back().Centre());
        w.Click("核销");
        std::vector<std::string> entries;
        for (const auto& item : w.MenuItems())
            entries.push_back(item.text);
        for (const char* fee : {"运费核销", "进仓费核销", "其他费", "叉车费核销", "装车费核销", "卸货费核销",
                                "停车费核销", "报关费核销"})
            EXPECT_NE(
                std::find_if(entries.begin(), entries.end(),
                             [&](const std::string& text) { return text.find(fee) != std::string::npos; }),
                entries.end())
                << platform::GbkToUtf8String(fee) << " of " << entries.size();
        for (const char* absent : {"费用核销", "税费核销", "代收货款核销", "代收运费核销"})
            EXPECT_EQ(std::find(entries.begin(), entries.end(), std::string(absent)), entries.end())
                << platform::GbkToUtf8String(absent);
        w.SavePng(w.Root(grid), "drayage-v1-menu");
        w.Key(VK_ESCAPE);
    });
}

// Shows: 短驳对账 (v1): Enter on a statement's goods row opens the drayage run that carried it on its own note, with its lines
TEST(DrayageStatementWalk, AStatementsGoodsRowOpensTheRunThatCarriedIt)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenSavedStatement(w, OpenDrayageStatements(w), "DB26121001");
        const HWND lines = w.Grid("HZ26124002");
        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "HZ26124002")].cells.back().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall read = w.ExpectCall("/api/queryRZDrayageOrder");
        EXPECT_NE(read.json.find(R"("id":"66101")"), std::string::npos) << read.json;
        // The pickup run of the statement's two rows, on its pickup note (its consignors), with
        // its driver and truck.
        const HWND run = w.ExpectWindow("提货单信息【TH261210106】");
        EXPECT_NE(run, w.Root(editor));
        for (const char* shown :
             {"杭州总部【提货单】", "发货单位", "周立新", "浙A5D302", "HZ26124001", "HZ26124002"})
            w.Expect(shown, run);
        w.SavePng(run, "drayage-v1-statement-run");
        w.Click("退出", run);
        w.Click("退出", editor);
        w.ExpectGone("HZ26124001");
    });
}

} // namespace drayage_statement_walk
