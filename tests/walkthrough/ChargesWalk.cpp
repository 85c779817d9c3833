// 应收管理: the charges listed from their tile; 作废 over ticked charges asks with the number of
// open ones and sends only those; 重算费用 over ticked open charges; 审核 and 取消审核 of one;
// 删除 of an invalidated one; a new charge
// entered in the editor, its fee picked and its base charge worked out from quantity and rate,
// then saved; an existing charge opened by a double click, read-only until 修改.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeServiceCharges.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace charges_walk
{

bool ChargeSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Clicks the button, answers the question with 是 and returns the request it sent.
FakeCall ChargeAnswerYes(Walkthrough& w, HWND grid, const std::string& button, const std::string& question,
                         const std::string& path)
{
    ExpectIdle(w, grid);
    w.MarkCalls();
    w.Click(button, w.Root(grid));
    const HWND box = w.Root(w.Expect(question).window);
    w.Click("是", box);
    return w.ExpectCall(path);
}

// Shows: 应收管理 voids, deletes, verifies and recalculates charges, enters one priced by rate and opens one
TEST(ChargesWalk, ChargesAreInvalidatedRecalculatedVerifiedEnteredAndOpened)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        w.MarkCalls();
        OpenFarTile(w, "应收管理");
        const FakeCall listed = w.ExpectCall("/api/queryCharge");
        EXPECT_TRUE(ChargeSends(listed, "\"shipping_order_state\":\"waiting\"")) << listed.json;
        HWND grid = w.Grid("SF2612101");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 8);
        w.ExpectInRow(grid, RowOf(w, grid, "SF2612103"), "宁波港城五金制品厂");
        w.SavePng(w.Root(grid), "charges-list");

        // 作废 over an open, a verified and another open charge: two go.
        w.TickRow(grid, RowOf(w, grid, "SF2612101"));
        w.TickRow(grid, RowOf(w, grid, "SF2612102"));
        w.TickRow(grid, RowOf(w, grid, "SF2612106"));
        w.SavePng(w.Root(grid), "charges-ticked");
        const FakeCall invalid =
            ChargeAnswerYes(w, grid, "作废", "您确认要【作废】所选的2条记录吗？", "/api/invalidCharge");
        EXPECT_TRUE(ChargeSends(invalid, "\"id\":\"88101\"")) << invalid.json;
        EXPECT_TRUE(ChargeSends(invalid, "\"id\":\"88106\"")) << invalid.json;
        EXPECT_FALSE(ChargeSends(invalid, "\"id\":\"88102\"")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return StoredCharge(w.Service().RecordStore(), "88106").at("is_invalid") == "1"; }));
        ExpectIdle(w, grid);
        for (const char* number : {"SF2612101", "SF2612102", "SF2612106"})
            w.TickRow(grid, RowOf(w, grid, number));

        // 重算费用 over two open charges.
        w.TickRow(grid, RowOf(w, grid, "SF2612103"));
        w.TickRow(grid, RowOf(w, grid, "SF2612108"));
        const FakeCall recalc = ChargeAnswerYes(
            w, grid, "重算费用", "您确认要对选择的2票费用做重算费用的操作吗?", "/api/recalcCharge");
        EXPECT_TRUE(ChargeSends(recalc, "\"id\":\"88103\"")) << recalc.json;
        EXPECT_TRUE(ChargeSends(recalc, "\"id\":\"88108\"")) << recalc.json;
        DismissNotice(w, "保存信息成功!");
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "SF2612108"));

        // 审核 of the one still ticked.
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        const FakeCall verify = w.ExpectCall("/api/verifyCharge");
        EXPECT_TRUE(ChargeSends(verify, "\"id\":\"88103\"")) << verify.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return StoredCharge(w.Service().RecordStore(), "88103").at("is_verified") == "1"; }));
        ExpectIdle(w, grid);

        // 取消审核 of the same charge: it is open again.
        w.MarkCalls();
        w.Click("取消审核", w.Root(grid));
        const FakeCall unverify = w.ExpectCall("/api/unverifyCharge");
        EXPECT_TRUE(ChargeSends(unverify, "\"id\":\"88103\"")) << unverify.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return StoredCharge(w.Service().RecordStore(), "88103").at("is_verified") == "0"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "SF2612103"));

        // 删除 of an invalidated charge after the framework's questions; the row leaves the list.
        w.TickRow(grid, RowOf(w, grid, "SF2612105"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        // The framework asks once before it deletes.
        AnswerYes(w, "    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!");
        const FakeCall removed = w.ExpectCall("/api/deleteCharge");
        EXPECT_TRUE(ChargeSends(removed, "\"id\":\"88105\"")) << removed.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return StoredCharge(w.Service().RecordStore(), "88105").empty(); }));
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 7);

        // A new charge: fee picked, quantity and rate typed, the base charge follows.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建", w.Root(grid));
        const HWND editor = w.ExpectWindow("费用信息");
        w.ExpectCall("/api/queryOrderRFee");
        // A fee is picked by its code among the fee items; the box takes the code, and the
        // name beside it follows. Its arrow stands at the box's end, just left of 费用名称.
        const Spot byName = w.Expect("费用名称:", editor);
        w.ChooseFromDropDownAt(editor, "费用代码:", POINT{byName.box.right - 98, byName.Centre().y},
                               "packing_fee");
        w.Expect("包装费", editor);
        w.TypeInto("计费数量:", "10");
        w.TypeInto("费率:", "2.5");
        w.TypeInto("备注:", "临时包装");
        w.SavePng(editor, "charge-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertCharge");
        for (const char* field : {"\"fee_code\":\"packing_fee\"", "\"fee_name\":\"包装费\"",
                                  "\"base_charge\":\"25\"", "临时包装"})
            EXPECT_TRUE(ChargeSends(saved, field)) << field << "\n" << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("费用信息");
        EXPECT_TRUE(w.WaitUntil([&w] { return StoredCharges(w.Service().RecordStore()).size() == 8; }));
        // The saved charge joins the list at the top with its number from the service.
        w.ExpectInRow(grid, 0, "SF2612190001");
        w.SavePng(w.Root(grid), "charges-after-insert");

        // An existing charge by a double click: read-only, its fee shown.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "SF2612104")].cells[1].Centre());
        const HWND opened = w.ExpectWindow("费用信息");
        const FakeCall read = w.ExpectCall("/api/queryCharge");
        EXPECT_TRUE(ChargeSends(read, "\"id\":\"88104\"")) << read.json;
        w.Expect("delivery_fee", opened);
        w.SavePng(opened, "charge-editor-open");
        w.Click("退出", opened);
        w.ExpectGone("费用信息");
    });
}

} // namespace charges_walk
