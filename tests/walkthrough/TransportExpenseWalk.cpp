// 添加报销 from 运输管理's row menu: the claim form of one transport, its driver as the claimant;
// fee lines priced in the grid with their amounts and the total, fee types added from the
// chooser and one taken out again, and the lines with amounts saved as claims of the transport.
// 查看报销 from the same menu: the claims list over that one transport's claims, whatever their
// date, where a claim is verified and the list stays on the transport.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

// Types into a cell in place: the first press selects the row, the second opens the editor.
void TypeClaimCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                   const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

// Shows: 运输管理's 添加报销 prices expense lines, adds fee types and saves the claims
TEST(TransportExpenseWalk, ClaimLinesArePricedAddedFromTheChooserAndSavedForTheTransport)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.OpenTile("运输管理");
        HWND grid = w.Grid("YS2612180002");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS2612180002")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.RightClick("YS2612180002", grid);
        w.ChooseMenuItem("√  添加报销");
        HWND claim = w.ExpectWindow("运输报销费用录入");
        ASSERT_NE(claim, nullptr);
        const FakeCall transport = w.ExpectCall("/api/v1/transport/query");
        EXPECT_NE(transport.json.find(R"("id":"86102")"), std::string::npos) << transport.json;
        (void)w.ExpectCall("/api/queryFeeItem");
        w.Expect("YS2612180002", claim);
        w.Expect("浙A·T6102", claim);
        w.Expect("费用录入:", claim);
        HWND lines = w.Grid("高速通行费");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 8);

        // Price times quantity at the price's and the fee's decimals; a typed amount stays.
        TypeClaimCell(w, lines, "柴油", "单价", "7.45");
        TypeClaimCell(w, lines, "柴油", "数量", "120");
        w.ExpectInRow(lines, RowOf(w, lines, "柴油"), "894");
        TypeClaimCell(w, lines, "高速通行费", "金额", "235");
        w.Expect("1129", claim);

        // Two fee types from the chooser go before the selected row; one of them, never stored,
        // leaves again without a question or a request.
        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "柴油")].cells[1].Centre());
        w.Click("添加类型", claim);
        HWND chooser = w.ExpectWindow("费用类型选择");
        HWND fees = w.Grid("住宿费");
        ASSERT_NE(fees, nullptr);
        EXPECT_FALSE(w.Enabled(w.Expect("确定", chooser)));
        w.TickRow(fees, RowOf(w, fees, "住宿费"));
        w.TickRow(fees, RowOf(w, fees, "停车费"));
        EXPECT_TRUE(w.Enabled(w.Expect("确定", chooser)));
        w.Click("确定", chooser);
        w.ExpectGone("费用类型列表:");
        w.ExpectRows(lines, 10);
        w.ExpectInRow(lines, RowOf(w, lines, "住宿费"), "150");
        ExpectIdle(w, lines);
        w.ClickAt(w.Rows(lines)[RowOf(w, lines, "停车费")].cells[1].Centre());
        w.MarkCalls();
        w.Click("删除类型", claim);
        w.ExpectRows(lines, 9);
        EXPECT_TRUE(w.Service().CallsTo("/api/deleteFeeItem").empty());
        TypeClaimCell(w, lines, "住宿费", "数量", "1");
        w.ExpectInRow(lines, RowOf(w, lines, "住宿费"), "150");
        w.Expect("1279", claim);
        w.SavePng(claim, "transport-expense");

        w.MarkCalls();
        w.Click("保存", claim);
        const FakeCall saved = w.ExpectCall("/api/insertTransportExpense");
        for (const char* part : {R"("transport_id":"86102")", R"("fee_type":"fuel_fee")", R"("amount":"894)",
                                 R"("fee_type":"road_toll")", R"("fee_type":"lodging_fee")", R"("iseq":"3")"})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
        EXPECT_EQ(saved.json.find(R"("iseq":"4")"), std::string::npos) << saved.json;
        EXPECT_EQ(saved.json.find(R"("fee_type":"parking_fee")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        // Saved lines are not booked twice: the form stays locked until 修改.
        ExpectIdle(w, claim);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", claim)));
        EXPECT_TRUE(w.Enabled(w.Expect("修改", claim)));
        w.Expect("YS2612180002", claim);
        w.SavePng(claim, "transport-expense-saved");
        w.Click("退出", claim);
        w.ExpectGone("费用录入:");
    });
}

// Shows: 运输管理's 查看报销 lists the transport's own claims, where one is verified
TEST(TransportExpenseWalk, ViewingClaimsListsOnlyTheTransportsOwnAndVerifiesThere)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.OpenTile("运输管理");
        HWND grid = w.Grid("YS2612170005");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS2612170005")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.RightClick("YS2612170005", grid);
        w.ChooseMenuItem("√  查看报销");
        HWND claims = w.ExpectWindow("运输报销记录【YS2612170005】");
        ASSERT_NE(claims, nullptr);
        const FakeCall query = w.ExpectCall("/api/queryTransportExpense");
        EXPECT_NE(query.json.find(R"("transport_id":"86105")"), std::string::npos) << query.json;
        // Every claim of the transport, whenever it was made.
        EXPECT_EQ(query.json.find("rz_start_date"), std::string::npos) << query.json;
        w.Expect("报销记录:", claims);
        HWND list = w.Grid("410", claims);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(w.Root(list), claims);
        w.ExpectRows(list, 2);
        ExpectIdle(w, list);
        // Two claims of the transport, and the totals row under them.
        size_t ofTransport = 0;
        for (const GridRow& row : w.Rows(list))
            ofTransport += row.Has("YS2612170005") ? 1 : 0;
        EXPECT_EQ(ofTransport, 2u);
        w.Expect("560", list);
        w.ExpectInRow(list, RowOf(w, list, "410"), "高速通行费");
        w.ExpectInRow(list, RowOf(w, list, "住宿费"), "周海");
        // Another transport's claims are not among them.
        EXPECT_FALSE(w.Find("柴油", claims));
        EXPECT_FALSE(w.Find("YS2612180002", claims));
        w.SavePng(claims, "transport-expense-records");

        // The road toll is verified where it is seen.
        w.ClickAt(w.Rows(list)[RowOf(w, list, "410")].cells.back().Centre());
        ExpectIdle(w, list);
        EXPECT_TRUE(w.Enabled(w.Expect("审核", claims)));
        w.MarkCalls();
        w.Click("审核", claims);
        w.Click("是", w.Root(w.Expect("您确认要【审核】所选的1条记录吗？").window));
        const FakeCall verified = w.ExpectCall("/api/verifyTransportExpense");
        EXPECT_NE(verified.json.find(R"("id":"88105")"), std::string::npos) << verified.json;
        EXPECT_EQ(verified.json.find(R"("id":"88104")"), std::string::npos) << verified.json;
        // The verified claim stays in the transport's list, now to be unverified only.
        ExpectIdle(w, list);
        w.ClickAt(w.Rows(list)[RowOf(w, list, "410")].cells.back().Centre());
        ExpectIdle(w, list);
        EXPECT_TRUE(w.Enabled(w.Expect("取消审核", claims)));
        EXPECT_FALSE(w.Enabled(w.Expect("审核", claims)));
        EXPECT_FALSE(w.Find("柴油", claims));
        w.Click("×", claims);
        w.ExpectGone("运输报销记录【YS2612170005】");
        w.Expect("YS2612170005", grid);
    });
}

} // namespace
