// A clerk who clicks into an empty box before the service's answer brings its default, sees the
// default come and types: the typed amount replaces the default and is booked as typed, in each
// family of forms an answer fills (a statement's write-off, a stock order's fees, a pickup's
// receipt count; the invoice application, which no page opens, in its dialog's own tests).

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>

namespace late_default_walk
{

// The stand-in holds the answer that brings the box's default; the clerk clicks into the empty
// box, the answer goes out, and the clerk waits until the default shows before typing.
void ClickInThenLetTheDefaultCome(Walkthrough& w, HWND top, const std::string& caption,
                                  const std::string& proposed)
{
    const Spot box = EditBoxBeside(w, top, caption);
    ASSERT_TRUE(box);
    EXPECT_EQ(box.text, "") << "the default showed before its answer went out";
    w.ClickAt(box.Centre());
    w.Service().ReleaseAnswers();
    std::string shown;
    EXPECT_TRUE(w.WaitFor([&] {
        shown = EditBoxBeside(w, top, caption).text;
        return shown == proposed;
    })) << platform::GbkToUtf8String(caption)
        << " shows " << platform::GbkToUtf8String(shown);
    ASSERT_TRUE(w.WaitUntilDone());
}

// Fault: 300 of the statement's 装车费 came while the caret waited in the empty 核销金额, the caret
// stood before it, and the 10 typed next was booked as 13000.
// Shows: 短驳对账's 装车费核销: the amount typed once the proposal came into the box the caret was in replaces it
TEST(LateDefaultWalk, AStatementWriteOffBooksTheAmountTypedOverTheLateProposal)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.Service().GrantRight("v1_drayage_statement_mg");
        w.LogIn("finance");
        OpenNthTile(w, "短驳对账", 1);
        w.Expect("DZ202611701");
        const HWND grid = w.Grid("DZ202611701");
        ClickCellShowing(w, grid, "DZ202611701");
        w.Click("核销");
        w.Service().HoldAnswers("/api/v1/queryRZDrayageStatement");
        w.MarkCalls();
        w.ChooseMenuItem("装车费核销");
        const HWND dialog = w.Root(w.Expect("核销金额:").window);
        (void)w.ExpectCall("/api/v1/queryRZDrayageStatement");
        ClickInThenLetTheDefaultCome(w, dialog, "核销金额:", "300");
        w.SavePng(dialog, "late-default-statement-proposal-selected");
        w.Type("10");
        EXPECT_EQ(EditBoxBeside(w, dialog, "核销金额:").text, "10");
        w.ChooseFromDropDown(dialog, "支付方式:", "现金");
        w.SavePng(dialog, "late-default-statement-write-off");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/v1/verificationRZDrayageStatement");
        EXPECT_NE(booked.json.find(R"("nv_payable":"10")"), std::string::npos) << booked.json;
        EXPECT_NE(booked.json.find(R"("fee_type":"d_loading_fee")"), std::string::npos) << booked.json;
    });
}

// Fault: the waybill's receipt count came while the caret waited in the empty 签收份数, and the 3
// typed next stood before it: 31 copies were booked.
// Shows: 客户自提: the copies typed once the waybill's receipt count came into the box the caret was in replace it
TEST(LateDefaultWalk, APickupBooksTheReceiptCountTypedOverTheLateOne)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        OpenFarTile(w, "发地仓库");
        const HWND grid = w.Grid("托运单号");
        ASSERT_NE(grid, nullptr);
        ClickCellShowing(w, grid, "HZ2612150021");
        w.Service().HoldAnswers("/api/queryRZSOrder");
        w.MarkCalls();
        w.Click("客户自提");
        const HWND pickup = w.Root(w.Expect("新建客户自提").window);
        (void)w.ExpectCall("/api/queryRZSOrder");
        ClickInThenLetTheDefaultCome(w, pickup, "签收份数:", "1");
        w.Type("3");
        EXPECT_EQ(EditBoxBeside(w, pickup, "签收份数:").text, "3");
        w.TypeInto("签收人:", "李四", pickup);
        w.SavePng(pickup, "late-default-pickup");
        w.MarkCalls();
        w.Click("保存", pickup);
        const FakeCall taken = w.ExpectCall("/api/takeRZSOrder");
        for (const std::string& part :
             {std::string(R"("number_of_op":3,)"), platform::GbkToUtf8String(R"("receipt_signer":"李四")")})
            EXPECT_NE(taken.json.find(part), std::string::npos) << taken.json;
    });
}

// Fault: the labelling fee priced from the customer's rate came while the caret waited in the
// empty 贴标签费, and the 8 typed next stood before it: 812.5 was charged.
// Shows: 入库单 → 新建: the fee typed once the customer's rate priced it into the box the caret was in replaces it
TEST(LateDefaultWalk, AStockOrderChargesTheFeeTypedOverTheLateRatePrice)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        (void)w.Grid("RK202612170001");
        w.Click("新建");
        const HWND customers = w.Grid("杭州恒达纺织有限公司");
        w.ExpectRows(customers, 5);
        w.Service().HoldAnswers("/api/queryWMSRate");
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        const HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        w.Expect("杭州恒达纺织有限公司", editor);
        (void)w.ExpectCall("/api/queryWMSRate");
        ClickInThenLetTheDefaultCome(w, editor, "贴标签费:", "12.5");
        w.Type("8");
        EXPECT_EQ(EditBoxBeside(w, editor, "贴标签费:").text, "8");
        w.SavePng(editor, "late-default-stock-order-fee");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/wms/in/insert");
        // The fee as typed, and the totals of it and the rate's other fee, 30.
        for (const char* field :
             {R"("labeling_fee":"8")", R"("other_fee":"30")", R"("total_fee":"38")", R"("monthly":"38")"})
            EXPECT_NE(saved.json.find(field), std::string::npos) << field << "\n" << saved.json;
    });
}

} // namespace late_default_walk
