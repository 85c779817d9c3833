// The write-off lists' taking-back commands as an accountant corrects a month: on 大车核销, 运单核销
// and 中转核销 取消审核 takes the audit back from the checked audited document, and 取消结清
// reopens the checked closed ones, the invalidated one among them left as it is.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace write_off_list_undo_walk
{

struct UndoCase {
    const char* tile;
    size_t rows;
    const char* verified; // number, id
    const char* verifiedId;
    const char* closed;
    const char* closedId;
    const char* invalidClosed; // a closed and invalidated document, or null where the list has none
    const char* invalidClosedId;
    const char* unverifyPath;
    const char* unclosePath;
    // Where the closed document is closed before the day starts, its page's samples holding none
    // closed; null where they do.
    const StoreTable* closedBefore = nullptr;
};

// The case by the audited document, in test names.
void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.verifiedId;
}

std::string PageName(size_t index)
{
    const char* names[] = {"Trucks", "Waybills", "Transfers"};
    return names[index];
}

class WriteOffListUndoWalk : public ::testing::TestWithParam<UndoCase>
{
};

// Shows: 取消审核 and 取消结清 on 大车, 运单 and 中转核销 reopen documents, a voided one left closed
TEST_P(WriteOffListUndoWalk, TheAuditIsTakenBackAndClosedDocumentsReopenedButNotInvalidOnes)
{
    const UndoCase c = GetParam();
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([&](Walkthrough& w) {
        if (c.closedBefore != nullptr) {
            ASSERT_TRUE(w.Service().RecordStore().Update(*c.closedBefore, c.closedId,
                                                         FakeRecordStore::Record{{"is_closed", "1"}}));
        }
        w.LogIn("finance");
        OpenFarTile(w, c.tile);
        HWND grid = w.Grid(c.verified);
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, c.rows);
        ExpectIdle(w, grid);

        w.TickRow(grid, RowOf(w, grid, c.verified));
        w.MarkCalls();
        // The list's own 取消审核 asks nothing.
        w.Click("取消审核", w.Root(grid));
        const FakeCall unverified = w.ExpectCall(c.unverifyPath);
        EXPECT_NE(unverified.json.find(std::string(R"("id":")") + c.verifiedId + '"'), std::string::npos)
            << unverified.json;
        EXPECT_TRUE(w.WaitUntil([&] {
            return WriteOffDocumentField(w.Service().RecordStore(), c.verifiedId, "is_verified") == "0";
        }));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), std::string("write-off-unverified-") + c.verifiedId);

        grid = w.Grid(c.closed);
        if (w.RowTicked(grid, RowOf(w, grid, c.verified)))
            w.TickRow(grid, RowOf(w, grid, c.verified));
        w.TickRow(grid, RowOf(w, grid, c.closed));
        if (c.invalidClosed != nullptr)
            w.TickRow(grid, RowOf(w, grid, c.invalidClosed));
        w.MarkCalls();
        w.Click("取消结清", w.Root(grid));
        AnswerYes(w, c.invalidClosed != nullptr ? "您确认要【取消结清】选中的2单吗？"
                                                : "您确认要【取消结清】选中的1单吗？");
        const FakeCall reopened = w.ExpectCall(c.unclosePath);
        EXPECT_NE(reopened.json.find(std::string(R"("id":")") + c.closedId + '"'), std::string::npos)
            << reopened.json;
        if (c.invalidClosedId != nullptr) {
            EXPECT_EQ(reopened.json.find(std::string(R"("id":")") + c.invalidClosedId + '"'),
                      std::string::npos)
                << reopened.json;
        }
        EXPECT_TRUE(w.WaitUntil([&] {
            return WriteOffDocumentField(w.Service().RecordStore(), c.closedId, "is_closed") == "0";
        }));
        if (c.invalidClosedId != nullptr) {
            EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), c.invalidClosedId, "is_closed"), "1");
        }
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), std::string("write-off-reopened-") + c.closedId);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WriteOffListUndoWalk,
    ::testing::Values(UndoCase{"大车核销", 7, "YS2612110002", "71102", "YS2612120003", "71103",
                               "YS2612160007", "71107", "/api/unverifyRZTransportOrder",
                               "/api/uncloseRZTransportOrder"},
                      UndoCase{"运单核销", 6, "HZ2612120023", "61303", "HZ2612140025", "61305", nullptr,
                               nullptr, "/api/unverifyRZSOrder", "/api/uncloseRZSOrder"},
                      UndoCase{"中转核销", 6, "ZZ2612170003", "75003", "ZZ2612170004", "75004", nullptr,
                               nullptr, "/api/unverifyRZTransferOrder", "/api/uncloseRZTransferOrder",
                               &kTransferOrderRecords}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return PageName(info.index); });

} // namespace write_off_list_undo_walk
