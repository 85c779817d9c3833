// The T orders' 回单管理, the steps the sign-and-take-back walk leaves, after a signing: ticked
// receipts verified by their own flag and unverified, a taken-back receipt returned through its
// batch dialog and the return undone after its question, and a signed receipt's signing undone;
// none of them carries the signer typed before. 回单来源 then asks for the receipts' source.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace evidence103_receipts_walk
{

// The receipt list shows the orders by their order time.
constexpr const char* kReceipt88101 = "2026-12-10 08:00:00"; // waiting
constexpr const char* kReceipt88103 = "2026-12-10 10:26:00"; // signed
constexpr const char* kReceipt88104 = "2026-12-11 11:39:00"; // taken back
constexpr const char* kReceipt88105 = "2026-12-11 12:52:00"; // not verified
constexpr const char* kReceipt88106 = "2026-12-11 13:05:00"; // verified

void TickOnlyRows(Walkthrough& w, HWND grid, std::initializer_list<const char*> times)
{
    for (size_t row = 0; row < w.Rows(grid).size(); ++row) {
        bool wanted = false;
        for (const char* time : times)
            wanted = wanted || w.Rows(grid)[row].Has(time);
        if (w.RowTicked(grid, row) != wanted)
            w.TickRow(grid, row);
    }
}

bool Sent(const FakeCall& call, const std::string& gbkPart)
{
    return call.json.find(platform::GbkToUtf8String(gbkPart)) != std::string::npos;
}

// What the request gives for the field: empty when it is absent or sent empty.
std::string SentValue(const FakeCall& call, const std::string& field)
{
    const std::string key = "\"" + field + "\":\"";
    const size_t at = call.json.find(key);
    if (at == std::string::npos)
        return {};
    const size_t from = at + key.size();
    return call.json.substr(from, call.json.find('"', from) - from);
}

// Shows: T orders' 回单管理 verifies ticked receipts, returns one, undoes a return and a signing
TEST(TOrderReceiptsWalk, TickedReceiptsAreVerifiedReturnedAndUnsignedStepByStep)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        w.MarkCalls();
        OpenNthTile(w, "回单管理", 0);
        (void)w.ExpectCall("/api/queryTReceipt");
        HWND grid = w.Grid(kReceipt88105);
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);

        // First a receipt signed through its dialog: no later step may carry its signer.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, kReceipt88101)].cells.back().Centre());
        w.MarkCalls();
        w.Click("签收", page);
        HWND sign = w.ExpectWindow("回单签收");
        w.TypeInto("签收人:", "李四");
        w.TypeInto("身份证号:", "330106199001011234");
        w.Click("确定", sign);
        (void)w.ExpectCall("/api/signedTReceipt");
        LetNoticeGo(w, "保存信息成功!");

        // 审核 of a verified and an unverified receipt sends the unverified one only.
        ExpectIdle(w, grid);
        TickOnlyRows(w, grid, {kReceipt88105, kReceipt88106});
        w.MarkCalls();
        w.Click("审核", page);
        const FakeCall verify = w.ExpectCall("/api/verifyTReceipt");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_TRUE(Sent(verify, R"("id":"88105")")) << verify.json;
        EXPECT_FALSE(Sent(verify, R"("id":"88106")")) << verify.json;

        // 取消审核 of the same two: both are verified now, both go back.
        ExpectIdle(w, grid);
        TickOnlyRows(w, grid, {kReceipt88105, kReceipt88106});
        w.MarkCalls();
        w.Click("取消审核", page);
        const FakeCall unverify = w.ExpectCall("/api/unverifyTReceipt");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_TRUE(Sent(unverify, R"("id":"88105")")) << unverify.json;
        EXPECT_TRUE(Sent(unverify, R"("id":"88106")")) << unverify.json;

        // 回单返厂 of the taken-back receipt through its batch dialog, with the remark typed.
        ExpectIdle(w, grid);
        TickOnlyRows(w, grid, {kReceipt88104});
        w.MarkCalls();
        w.Click("回单返厂", page);
        HWND batch = w.ExpectWindow("回单返厂批处理");
        w.Expect("返厂日期:", batch);
        w.TypeInto("返厂备注:", "寄回总部");
        w.Click("确定", batch);
        const FakeCall returned = w.ExpectCall("/api/returnedTReceipt");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_TRUE(Sent(returned, R"("id":"88104")")) << returned.json;
        EXPECT_TRUE(Sent(returned, R"("remark":"寄回总部")")) << returned.json;
        EXPECT_FALSE(Sent(returned, "李四")) << returned.json;
        EXPECT_FALSE(Sent(returned, "330106199001011234")) << returned.json;
        EXPECT_EQ(SentValue(returned, "receipt_signer"), "") << returned.json;
        EXPECT_EQ(SentValue(returned, "receipt_signer_idnumber"), "") << returned.json;
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, kReceipt88104), "已返厂");

        // 取消返厂 asks first; 否 sends nothing, 是 sends the receipt without the remark typed before.
        TickOnlyRows(w, grid, {kReceipt88104});
        w.MarkCalls();
        w.Click("取消返厂", page);
        HWND question = w.Root(w.Expect("您确认要进行批量【取消】回单【返厂】吗？").window);
        w.Click("否", question);
        ExpectIdle(w, grid);
        EXPECT_TRUE(w.Service().CallsTo("/api/unreturnedTReceipt").empty());
        w.Click("取消返厂", page);
        question = w.Root(w.Expect("您确认要进行批量【取消】回单【返厂】吗？").window);
        w.Click("是", question);
        const FakeCall unreturned = w.ExpectCall("/api/unreturnedTReceipt");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_TRUE(Sent(unreturned, R"("id":"88104")")) << unreturned.json;
        EXPECT_FALSE(Sent(unreturned, "寄回总部")) << unreturned.json;

        // 取消签收 of the signed receipt after its question, with no signer's data.
        ExpectIdle(w, grid);
        TickOnlyRows(w, grid, {kReceipt88103});
        w.MarkCalls();
        w.Click("取消签收", page);
        question = w.Root(w.Expect("您确认要进行批量【取消】回单【签收】吗？").window);
        w.Click("是", question);
        const FakeCall unsigned_ = w.ExpectCall("/api/unsignedTReceipt");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_TRUE(Sent(unsigned_, R"("id":"88103")")) << unsigned_.json;
        EXPECT_FALSE(Sent(unsigned_, "李四")) << unsigned_.json;
        EXPECT_FALSE(Sent(unsigned_, "330106199001011234")) << unsigned_.json;
        EXPECT_EQ(SentValue(unsigned_, "receipt_signer"), "") << unsigned_.json;
        EXPECT_EQ(SentValue(unsigned_, "receipt_signer_idnumber"), "") << unsigned_.json;
        EXPECT_EQ(SentValue(unsigned_, "remark"), "") << unsigned_.json;
        ExpectIdle(w, grid);
        w.SavePng(page, "evidence-torder-receipt-steps");

        // 回单来源 asks where the receipts come from, kept on this machine: no step is sent again.
        w.MarkCalls();
        w.Click("回单来源", page);
        HWND source = w.Root(w.Expect("回单来源:").window);
        EXPECT_FALSE(w.EditBoxes(source).empty());
        w.Click("确定", source);
        w.ExpectGone("回单来源:");
        ExpectIdle(w, grid);
        for (const char* path : {"/api/signedTReceipt", "/api/returnedTReceipt", "/api/unreturnedTReceipt",
                                 "/api/unsignedTReceipt"})
            EXPECT_EQ(w.Service().CallsTo(path).size(), 1u) << path;
    });
}

} // namespace evidence103_receipts_walk
