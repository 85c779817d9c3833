// 外包 in 运单管理, then the transfer order's own commands: 拆单 shows its split types in words,
// and a saved order is modified (修改, 保存 posts the update by id) and invalidated (作废 after
// its question).

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

bool TransferCmdSent(const FakeCall& call, const char* field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// 外包 for the first sample waybill: the new transfer order's editor, with the waybill's goods in.
HWND OpenNewTransferOrder(Walkthrough& w)
{
    HWND grid = OpenWaybills(w);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170001")].cells.front().Centre());
    w.Click("外包");
    HWND editor = w.ExpectForm("新建外包单");
    w.Expect("服装", editor);
    return editor;
}

// Shows: 新建外包单's 拆单 names its methods in words; a saved transfer order is changed and voided
TEST(TransferCommandsWalk, TheSplitNamesItsTypesAndASavedOrderIsModifiedAndInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransferOrder(w);

        // The split dialog names its split types in words.
        w.Click("拆单", editor);
        HWND split = w.ExpectWindow("拆单");
        w.Expect("不拆单", split);
        EXPECT_FALSE(w.Find("not", split));
        w.SavePng(split, "transfer-split");
        w.Click("取消", split);
        w.ExpectGone("不拆单");

        w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
        w.Expect("0572-5123366", editor);
        w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
        w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
        w.TypeIntoBox(EditBoxBeside(w, editor, "运　　费"), "75");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZTransferOrder");
        EXPECT_TRUE(TransferCmdSent(insert, R"("carrier_company_id":"2001")")) << insert.json;
        w.ExpectForm("外包单信息【ZZ2612190001】");

        // 修改 opens the saved order again; 保存 posts the change by its id.
        w.Click("修改", editor);
        w.TypeIntoBox(EditBoxBeside(w, editor, "运　　费"), "80");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall update = w.ExpectCall("/api/updateRZTransferOrder");
        EXPECT_TRUE(TransferCmdSent(update, R"("id":"76001")")) << update.json;
        EXPECT_TRUE(TransferCmdSent(update, R"("freight":80)") || TransferCmdSent(update, R"("freight":"80)"))
            << update.json;
        // The state is the service's once the order exists.
        EXPECT_FALSE(TransferCmdSent(update, "transfer_order_state")) << update.json;
        w.SavePng(editor, "transfer-modified");
        // The saved order reads: a light form, its buttons clear, the carrier beside its caption.
        ExpectReadablePicture(w, editor, "transfer-modified");
        for (const char* caption : {"修改", "保存", "作废", "拆单"})
            walk_picture::ExpectButtonClear(w, editor, caption);
        walk_picture::ExpectBesideCaption(w, editor, "承运单位", "浙江安吉物流有限公司");

        // 作废 asks first, then invalidates the order by its id.
        w.MarkCalls();
        w.Click("作废", editor);
        const Spot question = w.Expect("您确认要作废该条记录吗？");
        w.Click("是", w.Root(question.window));
        const FakeCall invalid = w.ExpectCall("/api/invalidRZTransferOrder");
        EXPECT_TRUE(TransferCmdSent(invalid, R"("id":"76001")")) << invalid.json;
    });
}

// 拆单 by pieces: one of the waybill's three pieces goes to the carrier, its weight and volume
// follow, and the saved transfer order carries the split and its part.
// Shows: 新建外包单: 拆单 by 按件数 takes pieces with their weight and volume; 保存 sends the split
TEST(TransferCommandsWalk, ASplitByPiecesIsTakenIntoTheOrderAndSavedWithIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransferOrder(w);

        w.Click("拆单", editor);
        HWND split = w.ExpectWindow("拆单");
        w.Expect("不拆单", split);
        w.ChooseFromDropDown(split, "拆单方式:", "按件数");
        // The part starts as the whole waybill; one piece of three takes a third of the rest.
        w.TypeIntoBox(EditBoxBeside(w, split, "拆分件数:"), "1");
        w.Key(VK_TAB);
        w.Expect("12.5", split);
        w.Expect("0.15", split);
        w.SavePng(split, "transfer-split-by-pieces");
        w.Click("确定", split);
        w.ExpectGone("拆分件数:");

        w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
        w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
        w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
        w.TypeIntoBox(EditBoxBeside(w, editor, "运　　费"), "25");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZTransferOrder");
        for (const char* sent : {R"("split_type":"piece")", R"("shipping_order_id":"61001")"})
            EXPECT_TRUE(TransferCmdSent(insert, sent)) << sent << " in " << insert.json;
        const auto sentNumber = [&](const char* field, const char* value) {
            return TransferCmdSent(insert, (std::string("\"") + field + "\":" + value).c_str()) ||
                   TransferCmdSent(insert, (std::string("\"") + field + "\":\"" + value + "\"").c_str());
        };
        EXPECT_TRUE(sentNumber("r_piece", "1")) << insert.json;
        EXPECT_TRUE(sentNumber("r_weight", "12.5")) << insert.json;
        EXPECT_TRUE(sentNumber("r_volume", "0.15")) << insert.json;
        w.ExpectWindow("外包单信息【ZZ2612190001】");
        w.SavePng(editor, "transfer-split-saved");
    });
}

// On a slow link the carrier's station lists are asked for once each, so that once the user has
// picked both stations nothing is still due and 保存 sends at the first click, however long the
// remembered inputs take (held here: a second request for the dispatch stations used to wait
// among them, and 保存 stayed off until it came).
// Shows: 新建外包单 on a slow link: once the carrier and its stations are picked, 保存 sends at the first click
TEST(TransferCommandsWalk, OnceTheCarrierAndItsStationsArePickedSaveSendsAtTheFirstClick)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransferOrder(w);
        w.Service().HoldAnswers("/api/queryHistory");
        w.ChooseFromDropDown(editor, "承运单位", "浙江安吉物流有限公司");
        w.ChooseFromDropDown(editor, "发货网点", "安吉物流杭州站");
        w.ChooseFromDropDown(editor, "目的网点", "安吉物流宁波站");
        w.TypeIntoBox(EditBoxBeside(w, editor, "运　　费"), "75");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertRZTransferOrder");
        for (const char* sent :
             {R"("carrier_company_id":"2001")", R"("shipping_order_id":"61001")",
              R"("dispatch_station_name":"安吉物流杭州站")", R"("dest_station_name":"安吉物流宁波站")",
              R"("carrier_name":"浙江安吉物流有限公司")"})
            EXPECT_TRUE(TransferCmdSent(insert, sent)) << sent << " in " << insert.json;
        EXPECT_TRUE(TransferCmdSent(insert, R"("freight":75)") || TransferCmdSent(insert, R"("freight":"75)"))
            << insert.json;
        w.Service().ReleaseAnswers();
        w.ExpectForm("外包单信息【ZZ2612190001】");
    });
}

} // namespace
