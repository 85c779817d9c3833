// 核销记录: the write-offs booked, listed with their documents, kinds and amounts; a valid
// record is voided after the question and the stand-in takes it; the statements written off are
// among the records, and 单据类型 offers their kinds and narrows the list to the one chosen.

#include "tests/support/StandInAnswer.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_records_walk
{

// Shows: 核销记录 lists the booked write-offs and 作废 voids one after the question
TEST(WriteOffRecordsWalk, RecordsAreListedAndOneIsVoided)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "核销记录");
        const HWND grid = w.Grid("HX2612010002");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        // Each record's row: the document written off, with the fee it wrote off and its number.
        const struct {
            const char* document;
            const char* fee;
            const char* record;
        } records[] = {{"HZ2612170003", "月结", "HZ2612170003"},
                       {"TY2612010002", "到付", "HX2612010002"},
                       {"YS2612100001", "油卡", ""},
                       {"ZZ2612030004", "现付", "HX2612030011"}};
        for (const auto& record : records) {
            SCOPED_TRACE(record.document);
            const size_t row = RowOf(w, grid, record.document);
            w.ExpectInRow(grid, row, record.fee);
            if (*record.record != '\0')
                w.ExpectInRow(grid, row, record.record);
        }
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-records");

        // A record clicked becomes the current one; 作废 asks, then posts it.
        const size_t row = RowOf(w, grid, "HX2612010002");
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre());
        w.MarkCalls();
        w.Click("作废");
        const Spot yes = w.Expect("是");
        w.Click("是", w.Root(yes.window));
        const FakeCall voided = w.ExpectCall("/api/invalidRZVerification");
        EXPECT_NE(voided.json.find(R"("id":"91002")"), std::string::npos) << voided.json;
        EXPECT_EQ(voided.json.find(R"("id":"91001")"), std::string::npos) << voided.json;
    });
}

// The bar cleared, the document type chosen in it, then 查询: what the page sent.
FakeCall ListDocumentType(Walkthrough& w, HWND page, HWND grid, const std::string& type)
{
    ExpectIdle(w, grid);
    w.Click("清除", page);
    w.ChooseFromDropDown(page, "单据类型:", type);
    w.MarkCalls();
    w.Click("查询", page);
    const FakeCall query = w.ExpectCall("/api/queryRZVerification");
    ExpectIdle(w, grid);
    return query;
}

// Shows: 核销记录 lists the statements written off; 单据类型 offers their kinds and narrows the list to one
TEST(WriteOffRecordsWalk, TheStatementsWrittenOffAreAmongTheRecordsAndTheirKindNarrowsTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    // Written off before the clerk looks: November's customer bill and warehouse bill.
    for (const char* bill : {"/api/verificationCustomerBill|76103", "/api/insertWMSBillVerification|73104"}) {
        const std::string text = bill;
        const std::string path = text.substr(0, text.find('|'));
        const auto booked =
            ParsedAnswer(StandInAnswer(walk.Service(), path,
                                       R"({"items":[{"id":")" + text.substr(text.find('|') + 1) +
                                           R"(","nv_receivable":"100.00","payment_type":"bank"}]})"));
        ASSERT_EQ(booked->GetChildValue("code"), "0") << path;
    }
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "核销记录");
        const HWND grid = w.Grid("ZD202611003");
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        w.ExpectRows(grid, 10);
        w.ExpectInRow(grid, RowOf(w, grid, "ZD202611003"), "客户账单");
        w.ExpectInRow(grid, RowOf(w, grid, "CB202611004"), "仓储账单");

        const FakeCall bills = ListDocumentType(w, page, grid, "客户账单");
        EXPECT_NE(bills.json.find(R"("bill_type":"customer_bill")"), std::string::npos) << bills.json;
        w.ExpectRows(grid, 1);
        w.ExpectInRow(grid, 0, "ZD202611003");
        w.ExpectInRow(grid, 0, "100");
        w.SavePng(page, "write-off-records-of-a-kind");

        // Another kind: the sample waybills' records alone.
        const FakeCall waybills = ListDocumentType(w, page, grid, "运单");
        EXPECT_NE(waybills.json.find(R"("bill_type":"shipping_order")"), std::string::npos) << waybills.json;
        w.ExpectRows(grid, 2);
        // Drawn as the new kind's rows before the bills' numbers are looked for.
        w.ExpectInRow(grid, 0, "运单");
        w.ExpectInRow(grid, 1, "运单");
        EXPECT_FALSE(w.Find("ZD202611003", grid));
        EXPECT_FALSE(w.Find("CB202611004", grid));
    });
}

// Shows: 核销记录's 费用类型 全部 asks for the records of every fee type, with no fee type in the query
TEST(WriteOffRecordsWalk, EveryFeeTypeSendsNoFeeTypeAndListsEveryRecord)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "核销记录");
        const HWND grid = w.Grid("HX2612010002");
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        w.ChooseFromDropDown(page, "费用类型:", "全部");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall query = w.ExpectCall("/api/queryRZVerification");
        EXPECT_EQ(query.json.find("fee_type"), std::string::npos) << query.json;
        EXPECT_EQ(query.json.find(platform::GbkToUtf8String("全部")), std::string::npos) << query.json;
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 8);
        w.SavePng(page, "write-off-records-every-fee");
    });
}

// Shows: 核销记录's 状态 asks the service for the state chosen, by its code
TEST(WriteOffRecordsWalk, TheStateChosenIsAskedForByItsCode)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "核销记录");
        const HWND grid = w.Grid("HX2612010002");
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        const struct {
            const char* entry;
            const char* sent;
        } cases[] = {{"作废", R"("is_invalid":"1")"}, {"有效", R"("is_invalid":"0")"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.entry);
            w.ChooseFromDropDown(page, "状态:", c.entry);
            w.MarkCalls();
            w.Click("查询", page);
            const FakeCall query = w.ExpectCall("/api/queryRZVerification");
            EXPECT_NE(query.json.find(c.sent), std::string::npos) << query.json;
            ExpectIdle(w, grid);
        }
    });
}

// The first query's answer is held until the second's is listed, so it always comes last.
// Fault: 查询 stayed off while the first query was out: the state chosen next was never asked for;
// and the void records asked for first, come last, were listed over the valid ones.
// Shows: 核销记录: 查询 pressed again while a query is out asks for the state chosen last, and the list shows its records even when the first answer comes last
TEST(WriteOffRecordsWalk, ASecondQueryWhileTheFirstIsOutGoesAndItsAnswerIsListed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "核销记录");
        const HWND grid = w.Grid("HX2612010002");
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        w.Service().HoldNextAnswer("/api/queryRZVerification");
        const struct {
            const char* entry;
            const char* sent;
        } asked[] = {{"作废", R"("is_invalid":"1")"}, {"有效", R"("is_invalid":"0")"}};
        for (const auto& a : asked) {
            SCOPED_TRACE(a.entry);
            w.ChooseFromDropDown(page, "状态:", a.entry);
            w.MarkCalls();
            w.Click("查询", page);
            const FakeCall query = w.ExpectCall("/api/queryRZVerification");
            EXPECT_NE(query.json.find(a.sent), std::string::npos) << query.json;
        }
        // The valid records are listed while the void ones are still held, then those come.
        ASSERT_TRUE(w.WaitUntilDoneBut(1));
        ASSERT_EQ(w.Service().HeldAnswerCount(), 1u);
        const auto expectValid = [&] {
            w.ExpectRows(grid, 7);
            w.ExpectInRow(grid, RowOf(w, grid, "HX2612010002"), "到付");
            EXPECT_FALSE(w.Find("ZZ2612030004", grid)) << "a void record is listed";
        };
        expectValid();
        w.Service().ReleaseAnswers();
        ExpectIdle(w, grid);
        expectValid();
    });
}

} // namespace write_off_records_walk
