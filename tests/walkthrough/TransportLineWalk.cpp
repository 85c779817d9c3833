// 运输明细 of the transports: the lines carried on the branch's transports with their carrier
// fees. Fee entry opens the grid; a typed freight makes the line's total again (a fee the grid
// does not show still counts), the supplier's own number is typed beside it, and 费用保存 sends
// the two lines. A line's damage is registered, the transport's damages are listed and one is
// verified, and Enter opens the line's transport.

#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace transport_line_walk
{

constexpr int kLineScreenWidth = 3400;

// The transport clerk's 运输明细: the lines of the transports (the dispatcher's tile of that
// caption lists the waybills loaded on trucks).
HWND OpenTransportLines(Walkthrough& w)
{
    w.LogIn("tmsclerk");
    w.MarkCalls();
    w.OpenTile("运输明细");
    const FakeCall query = w.ExpectCall("/api/v1/transport/order/query");
    EXPECT_NE(query.json.find(R"("rz_query_type":"order|fee|transport")"), std::string::npos) << query.json;
    HWND grid = w.Grid("TO2612180101");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr) {
        w.ExpectRows(grid, 6);
        ExpectIdle(w, grid);
    }
    return grid;
}

bool LineToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// Shows: 运输明细 (second tile): fees typed into lines are totalled and 费用保存 sends the lines
TEST(TransportLineWalk, FeesTypedIntoTheLinesAreTotalledAndSavedForTheLines)
{
    // Wide enough for the fee columns after the parties and the goods.
    Walkthrough walk(kLineScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportLines(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.Expect("运输明细:", page);
        w.Expect("YS2612180001", grid);
        w.Expect("服装", grid);
        EXPECT_TRUE(LineToolOn(w, page, "费用录入"));
        EXPECT_FALSE(LineToolOn(w, page, "费用保存"));
        w.SavePng(page, "transport-lines");

        w.Click("费用录入", page);
        ExpectIdle(w, grid);
        EXPECT_FALSE(LineToolOn(w, page, "费用录入"));
        EXPECT_TRUE(LineToolOn(w, page, "费用保存"));
        // 服装 carries 800 freight, 60 other fee and a pickup fee of 40 the grid does not show.
        w.TypeInCell(grid, "TO2612180101", "运费", "850");
        w.ExpectInRow(grid, RowOf(w, grid, "TO2612180101"), "950");
        w.TypeInCell(grid, "TO2612180103", "运费", "100.5");
        w.TypeInCell(grid, "TO2612180103", "其它费用", "20.25");
        w.ExpectInRow(grid, RowOf(w, grid, "TO2612180103"), "120.75");
        w.TypeInCell(grid, "TO2612180103", "承运商单号", "SD-7781");
        w.SavePng(page, "transport-lines-fees");

        w.MarkCalls();
        w.Click("费用保存", page);
        const FakeCall saved = w.ExpectCall("/api/v1/transport/fee/update");
        for (const char* part :
             {R"("id":"87101")", R"("r_freight":"850)", R"("r_total_fee":"950)", R"("id":"87103")",
              R"("r_total_fee":"120.75")", R"("carrier_number":"SD-7781")"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        EXPECT_EQ(saved.json.find(R"("id":"87102")"), std::string::npos) << saved.json;
        ExpectIdle(w, grid);
        EXPECT_TRUE(LineToolOn(w, page, "费用录入"));
        EXPECT_FALSE(LineToolOn(w, page, "费用保存"));
    });
}

// Shows: 运输明细: 货损登记 records a line's damage; 查看货损 lists and verifies it
TEST(TransportLineWalk, ALinesDamageIsRegisteredAndSavedForItsTransport)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportLines(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "TO2612170104")].cells.back().Centre());
        ExpectIdle(w, grid);
        EXPECT_TRUE(LineToolOn(w, page, "货损登记"));
        EXPECT_TRUE(LineToolOn(w, page, "查看货损"));
        w.Click("货损登记", page);
        HWND form = w.ExpectWindow("货物信息");
        ASSERT_NE(form, nullptr);
        w.Expect("YS2612170003", form);
        w.Expect("杭州快捷运输", form);
        w.TypeInto("破损件数:", "2");
        w.SavePng(form, "transport-line-damage");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/insertRZDamaged");
        for (const char* part : {R"("order_type":"transport")", R"("order_id":"88104")",
                                 R"("order_number":"YS2612170003")", R"("damaged_piece":2)"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        w.Click("退出", form);
        w.ExpectGone("破损件数:");

        // 查看货损 lists the damages of the line's transport; a waiting one is verified there.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("查看货损", page);
        HWND list = w.ExpectWindow("货损信息表");
        ASSERT_NE(list, nullptr);
        const FakeCall asked = w.ExpectCall("/api/queryRZDamaged");
        for (const char* part : {R"("order_id":"88104")", R"("order_type":"transport")"})
            EXPECT_NE(asked.json.find(part), std::string::npos) << part << "\n" << asked.json;
        HWND damages = w.Grid("T2612170008");
        ASSERT_NE(damages, nullptr);
        ExpectIdle(w, damages);
        w.ClickAt(w.Rows(damages)[RowOf(w, damages, "T2612170008")].cells.back().Centre());
        EXPECT_TRUE(w.Enabled(w.Expect("审核", list)));
        EXPECT_FALSE(w.Enabled(w.Expect("取消审核", list)));
        w.SavePng(list, "transport-line-damage-list");
        // The list's caption stands clear of the buttons of its row.
        w.Expect("货损记录:", list);
        for (const char* button : {"作废", "删除", "审核", "取消理赔", "导出EXCEL"})
            walk_picture::ExpectButtonClear(w, list, button);
        w.MarkCalls();
        w.Click("审核", list);
        AnswerYes(w, "您确认要【审核】所选的1条记录吗？");
        const FakeCall verified = w.ExpectCall("/api/verifyRZDamaged");
        EXPECT_NE(verified.json.find(R"("id":"7301")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"7302")"), std::string::npos) << verified.json;
    });
}

// Shows: 运输明细: Enter opens the line's transport
TEST(TransportLineWalk, EnterOpensTheLinesTransport)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportLines(w);
        ASSERT_NE(grid, nullptr);
        // The line's own number, well inside the grid.
        w.ClickAt(w.Expect("TO2612170104", grid).Centre());
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall read = w.ExpectCall("/api/v1/transport/query");
        EXPECT_NE(read.json.find(R"("id":"86103")"), std::string::npos) << read.json;
        w.Expect("浙A·T6103");
    });
}

} // namespace transport_line_walk
