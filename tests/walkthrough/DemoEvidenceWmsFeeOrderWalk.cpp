// A stock-in order's 收入明细 in its editor: a charge verified, unverified again and then voided,
// each after its question; the stand-in receives each step for the charge that was current.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_wms_fee_order_walk
{

bool ChargeSent(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

// The current charge, the button, the question, then 是; returns what the stand-in received.
FakeCall ChargeStep(Walkthrough& w, HWND editor, HWND charges, const std::string& number,
                    const std::string& button, const std::string& question, const std::string& path)
{
    ExpectIdle(w, charges);
    w.ClickAt(w.Rows(charges)[RowOf(w, charges, number)].cells.front().Centre());
    w.MarkCalls();
    w.Click(button, editor);
    const HWND box = w.Root(w.Expect(question).window);
    w.Click("是", box);
    return w.ExpectCall(path);
}

// Shows: a stock-in order's 收入明细 verifies, unverifies and voids a charge after their questions
TEST(DemoEvidenceWmsFeeOrderWalk, AChargeIsVerifiedUnverifiedAndVoidedAfterTheirQuestions)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "入库单");
        HWND list = w.Grid("RK202612170001");
        ASSERT_NE(list, nullptr);
        ExpectIdle(w, list);
        w.DoubleClickAt(w.Rows(list)[RowOf(w, list, "RK202612170001")].cells[3].Centre());
        const HWND editor = w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
        w.Click("收入明细", editor);
        HWND charges = w.Grid("SF2612170002");
        ASSERT_NE(charges, nullptr);

        const FakeCall verify = ChargeStep(w, editor, charges, "SF2612170002", "审核",
                                           "您确认要【审核】所选的1条记录吗？", "/api/verifyCharge");
        EXPECT_TRUE(ChargeSent(verify, R"("id":"96002")")) << verify.json;
        const FakeCall unverify = ChargeStep(w, editor, charges, "SF2612170002", "取消审核",
                                             "您确认要【取消审核】所选的1条记录吗？", "/api/unverifyCharge");
        EXPECT_TRUE(ChargeSent(unverify, R"("id":"96002")")) << unverify.json;
        // Unverified again, the charge may be voided.
        const FakeCall voided = ChargeStep(w, editor, charges, "SF2612170002", "作废",
                                           "您确认要作废该条记录吗？", "/api/invalidCharge");
        EXPECT_TRUE(ChargeSent(voided, R"("id":"96002")")) << voided.json;
        EXPECT_FALSE(ChargeSent(voided, R"("id":"96001")")) << voided.json;
        ExpectIdle(w, charges);
        w.SavePng(editor, "wms-order-charge-voided");
    });
}

} // namespace demo_evidence_wms_fee_order_walk
