// 核销记录: the write-offs booked, listed with their documents, kinds and amounts; a valid
// record is voided after the question and the stand-in takes it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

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
        const HWND grid = w.Grid("HX2612010001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        // Each record's row: the document written off, with the fee it wrote off and its number.
        const struct {
            const char* document;
            const char* fee;
            const char* record;
        } records[] = {{"TY2612010001", "月结", "HX2612010001"},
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

} // namespace write_off_records_walk
