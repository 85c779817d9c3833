// 回单管理's further receipt steps on the current receipt: 取消签收, 回单返厂 (with its dialog),
// 取消返厂, 审核 and 取消审核 each post the receipt to the stand-in, and the row and the buttons
// show the state it answered.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace demo_evidence_receipt_steps_walk
{

struct ReceiptStepCase {
    const char* number;   // the receipt made current by a click
    const char* button;   // the step's button
    const char* dialog;   // the dialog that asks for the step's details, or null
    const char* path;     // what the stand-in receives
    const char* id;       // the receipt's id there
    const char* shownNow; // the row's 回单状态 afterwards, or null when it stays
    const char* offered;  // the button the receipt's new state enables
};

// The sample receipts (tests/support/fixtures/api_queryRZSOrderReceipt.json) in their states.
constexpr ReceiptStepCase kReceiptSteps[] = {
    {"HZ2612170003", "取消签收", nullptr, "/api/unsignedRZSOrderReceipt", "61003", "待签收", "签收"},
    {"HZ2612170006", "回单返厂", "回单返厂", "/api/returnedRZSOrderReceipt", "61006", "已返厂", "取消返厂"},
    {"HZ2612170007", "取消返厂", nullptr, "/api/unreturnedRZSOrderReceipt", "61007", "已收回", "回单返厂"},
    {"HZ2612170004", "审核", nullptr, "/api/verifyRZSOrderReceipt", "61004", nullptr, "取消审核"},
    {"HZ2612170004", "取消审核", nullptr, "/api/unverifyRZSOrderReceipt", "61004", nullptr, "审核"},
};

// Shows: 回单管理 posts each step of the current receipt and the row shows its new state
TEST(DemoEvidenceReceiptStepsWalk, EachStepOfTheCurrentReceiptIsPostedAndTheRowFollows)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.OpenTile("回单管理");
        HWND grid = w.Grid("托运单号");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        for (const ReceiptStepCase& step : kReceiptSteps) {
            SCOPED_TRACE(step.path);
            ExpectIdle(w, grid);
            const size_t row = RowOf(w, grid, step.number);
            w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
            w.MarkCalls();
            w.Click(step.button);
            if (step.dialog != nullptr) {
                const HWND dialog = w.ExpectWindow(step.dialog);
                w.Expect(step.number, dialog);
                w.SavePng(dialog, std::string("receipt-step-") + step.id);
                w.Click("确定", dialog);
            }
            const FakeCall call = w.ExpectCall(step.path);
            EXPECT_NE(call.json.find(std::string(R"("id":")") + step.id + "\""), std::string::npos)
                << call.json;
            if (step.shownNow != nullptr)
                w.ExpectInRow(grid, RowOf(w, grid, step.number), step.shownNow);
            (void)w.ExpectEnabled(step.offered, w.Root(grid));
        }
        w.SavePng(w.Root(grid), "receipt-steps");
    });
}

} // namespace demo_evidence_receipt_steps_walk
