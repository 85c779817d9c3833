// The customer bill editor on the fake service: where a save goes by the header's id, one save at
// a time and an insert whose reply was lost never sent again, a line insert booked once, the
// buttons by the bill's state and the ticked lines, the pages' queries, a removed line not read
// again (unless its reply was lost), the print copies and an export with no page chosen.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/bills/CustomerBillHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>

namespace
{

// Reads a top-level field out of the JSON body the fake recorded. The parse result is dropped
// here, so a bad body is not reported as such and can only surface in the caller's comparison.
std::string SentField(const FakeCall& call, const char* field)
{
    CAPPParamItem params;
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    return params.GetChildValue(field);
}

// Looks at the first entry of "items" only. A missing or empty array gives "", the same as an
// entry whose field is empty.
std::string SentItemField(const FakeCall& call, const char* field)
{
    CAPPParamItem params;
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue(field) : "";
}

} // namespace

// Each editor is opened as a new bill and only the header's id differs, so "12" goes to the update
// path although m_editNew was set to 1. An id of "0" counts as no id but is still sent as it
// stands.
TEST_F(CustomerBillTest, ASaveGoesToInsertUnlessTheHeaderHoldsAPositiveId)
{
    const struct {
        const char* id;
        const char* path;
    } cases[] = {
        {"", "/api/insertCustomerBill"}, {"0", "/api/insertCustomerBill"}, {"12", "/api/updateCustomerBill"}};
    for (const auto& c : cases) {
        // Two cases share the insert path and one fake, so each counts from its own start: ""
        // waits for call 1, "0" for call 2.
        const size_t before = fake.CallsTo(c.path).size();
        auto editor = OpenBill(nullptr);
        Type(*editor, "customer_name", "杭州天禾电器有限公司");
        editor->SetItemValue(CRZCustomerBillDlg::kTable, "id", c.id);
        // Queued before the save, so a warning box is closed at once and its text can be shown in
        // the failure message below.
        CatchWarning();
        editor->SaveForm(0, 1901);
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() == before + 1; }, 10000))
            << c.id << (warnings.empty() ? std::string() : platform::GbkToUtf8String(warnings.back()));
        EXPECT_EQ(SentItemField(fake.CallsTo(c.path).back(), "id"), c.id);
        // The editor dies at the end of this pass, so its save must have ended first. Clearing the
        // script then drops an unused catcher before the next case queues its own.
        platform::test::PumpUntil([&] { return !editor->IsSaveInFlight(); }, 10000);
        platform::test::ClearModalScript();
    }
}

namespace
{

// The service's insert of a bill, counting what it booked.
void ServeBillInsert(FakeService& fake, std::atomic<int>& booked)
{
    // The handler keeps a reference to the counter, so the caller's variable must outlive every
    // request to this path.
    fake.ServePath("/api/insertCustomerBill", [&booked](const CAPPParamItem&) {
        // Counted before the reply is built: the first booking gets id 76301, the second 76302.
        const int n = ++booked;
        return std::string(R"({"code":"0","items":[{"id":")") + std::to_string(76300 + n) +
               R"(","number":"ZD202612300","order_number":"ZD202612300","statement_state":"waiting"}]})";
    });
}

} // namespace

TEST_F(CustomerBillTest, ANewBillIsInsertedOnceHoweverOftenSaveIsPressed)
{
    std::atomic<int> booked{0};
    ServeBillInsert(fake, booked);
    auto editor = OpenBill(nullptr);
    CatchWarning();
    editor->SaveForm(0, 1901);
    // Pressed again before the first save has been waited for; the third press below comes after
    // its reply was handled. Neither may add a request.
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/insertCustomerBill", 1, *editor));
    editor->SaveForm(0, 1901);
    // Settle is content with one or more requests, so the exact count is taken only once
    // everything pending has run out.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertCustomerBill").size(), 1U);
    EXPECT_EQ(booked.load(), 1);
    // Saved: the header is the service's, 保存 waits for 修改.
    EXPECT_FALSE(editor->m_editNew);
    EXPECT_FALSE(Enabled(*editor, 1901));
    EXPECT_EQ(editor->GetItemValue(CRZCustomerBillDlg::kTable, "id"), "76301");
    EXPECT_TRUE(warnings.empty());
    platform::test::ClearModalScript();
}

TEST_F(CustomerBillTest, AnInsertWhoseReplyIsLostIsNeverSentAgain)
{
    // The fake and its counters live through both faults, so the expected totals grow: 1 after the
    // cut connection, 2 after the malformed reply.
    size_t sent = 0;
    std::atomic<int> booked{0};
    ServeBillInsert(fake, booked);
    for (const FakeFault fault : {FakeFault::CutConnection, FakeFault::Malformed}) {
        // A fresh editor for each fault, since the previous one is left with its insert unknown
        // and its save button disabled.
        auto editor = OpenBill(nullptr);
        fake.FailPath("/api/insertCustomerBill", fault, 1);
        // Two catchers leave room for a warning from each of the two saves. How many came up is
        // not checked.
        CatchWarning();
        CatchWarning();
        editor->SaveForm(0, 1901);
        ASSERT_TRUE(Settle("/api/insertCustomerBill", ++sent, *editor));
        EXPECT_TRUE(editor->IsInsertUnknown());
        editor->SaveForm(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/insertCustomerBill").size(), sent);
        // The service booked it once, whatever became of the reply.
        EXPECT_EQ(booked.load(), static_cast<int>(sent));
        EXPECT_FALSE(Enabled(*editor, 1901));
        platform::test::ClearModalScript();
    }
}

// Unlike an insert with a lost reply, an update answered with a service error may be sent again:
// the button stays enabled and the second try is stored.
TEST_F(CustomerBillTest, AFailedUpdateLeavesSaveOpenForAnotherTry)
{
    auto editor = OpenBill("76101");
    EXPECT_FALSE(Enabled(*editor, 1901));
    editor->OnModify(0, 1938);
    EXPECT_TRUE(Enabled(*editor, 1901));
    Type(*editor, "remark", "月结");
    // The fault applies to one call only, so the retry reaches the normal service.
    fake.FailPath("/api/updateCustomerBill", FakeFault::ServiceError, 1);
    CatchWarning();
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/updateCustomerBill", 1, *editor));
    EXPECT_TRUE(Enabled(*editor, 1901));
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(Settle("/api/updateCustomerBill", 2, *editor));
    EXPECT_EQ(fake.Statements().Field("RZ_CUSTOMER_BILL", "76101", "remark"),
              platform::GbkToUtf8String("月结"));
    EXPECT_FALSE(Enabled(*editor, 1901));
}

// Of the sample bills 76101 is waiting, 76102 verified and 76103 done; null opens a bill not saved
// yet. Going into edit mode must not change the answer for any of them.
TEST_F(CustomerBillTest, AddIsOnlyForASavedWaitingBill)
{
    const struct {
        const char* id;
        bool add;
    } cases[] = {{"76101", true}, {"76102", false}, {"76103", false}, {nullptr, false}};
    for (const auto& c : cases) {
        auto editor = OpenBill(c.id);
        EXPECT_EQ(Enabled(*editor, 1912), c.add) << (c.id ? c.id : "new");
        editor->OnModify(0, 1938);
        EXPECT_EQ(Enabled(*editor, 1912), c.add) << (c.id ? c.id : "new") << " after 修改";
    }
}

TEST_F(CustomerBillTest, DeleteFollowsTheTickedFeeLines)
{
    auto editor = OpenBill("76101");
    CMyListCtrl* grid = editor->DetailPage()->LineGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2);
    editor->UpdateButtons();
    EXPECT_FALSE(Enabled(*editor, 1903));
    // SetCheck takes a row id, not a position, hence the GetRowId call. UpdateButtons is run after
    // each tick so that the state read belongs to the current ticks.
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    editor->UpdateButtons();
    EXPECT_TRUE(Enabled(*editor, 1903));
    grid->SetCheck(grid->GetRowId(0), 0, 0);
    editor->UpdateButtons();
    EXPECT_FALSE(Enabled(*editor, 1903));
}

class CustomerBillRemovalTest : public CustomerBillTest
{
  protected:
    // A line of 76101 (88106) taken off the bill; returns how often the fee lines were read again.
    size_t FeeLineReadsAfterRemoval(bool lost);
};

// Returns a value, so the fatal ASSERT macros cannot be used here; it checks with EXPECT and
// leaves by hand.
size_t CustomerBillRemovalTest::FeeLineReadsAfterRemoval(bool lost)
{
    auto editor = OpenBill("76101");
    CMyListCtrl* grid = editor->DetailPage()->LineGrid();
    EXPECT_NE(grid, nullptr);
    // 99 matches neither expected count, 0 or 1, so a grid that did not load also fails the
    // calling test.
    if (grid == nullptr || grid->GetItemCount() != 2)
        return 99;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        if (grid->GetItemData(grid->GetRowId(pos))->GetValue("charge_id") == "88106")
            grid->SetCheck(grid->GetRowId(pos), 0, 1);
    // The pages share one request path and differ by bill_fmt, so reads are told apart by that
    // field.
    const auto reads = [this](const char* format) {
        size_t n = 0;
        for (const FakeCall& call : fake.CallsTo("/api/queryCustomerBillItem"))
            n += SentField(call, "bill_fmt") == format ? 1 : 0;
        return n;
    };
    // Opening the bill has already queried every page, so only the growth over these starting
    // counts belongs to the removal.
    const size_t feeBefore = reads("FE");
    const size_t summaryBefore = reads("SM");
    const size_t billBefore = fake.CallsTo("/api/queryCustomerBill").size();
    if (lost)
        fake.FailPath("/api/deleteCustomerBillItem", FakeFault::CutConnection, 1);
    // The answers are queued in the order they are needed: first the confirmation, then the
    // warning about the lost reply.
    AnswerQuestion(true);
    if (lost)
        CatchWarning();
    editor->DetailPage()->DeleteLines();
    // A new summary read shows that the reload has begun. The next wait lets grid and total catch
    // up; its result is not tested because the checks below cover the same values.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return reads("SM") > summaryBefore; }, 10000));
    platform::test::PumpUntil(
        [&] { return grid->GetItemCount() == 1 && editor->m_record.GetValue("total_fee") == "420"; }, 10000);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/deleteCustomerBillItem").size(), 1U);
    EXPECT_GT(fake.CallsTo("/api/queryCustomerBill").size(), billBefore);
    EXPECT_EQ(editor->m_record.GetValue("total_fee"), "420");
    EXPECT_EQ(grid->GetItemCount(), 1);
    if (grid->GetItemCount() == 1) {
        EXPECT_EQ(grid->GetItemData(grid->GetRowId(0))->GetValue("charge_id"), "88101");
    }
    platform::test::ClearModalScript();
    return reads("FE") - feeBefore;
}

// A confirmed removal: the bill and its summaries are read again, the remaining fee lines are
// not (the grid dropped the line); a long bill's lines are not fetched again per line removed.
TEST_F(CustomerBillRemovalTest, ALineTakenOffIsDroppedWithoutReadingTheOtherLinesAgain)
{
    EXPECT_EQ(FeeLineReadsAfterRemoval(false), 0U);
}

// A lost reply: which lines went is unknown, so every page is read again.
TEST_F(CustomerBillRemovalTest, ARemovalWhoseReplyIsLostReadsTheLinesAgain)
{
    EXPECT_EQ(FeeLineReadsAfterRemoval(true), 1U);
}

TEST_F(CustomerBillTest, ThePagesAskForTheirFormatsOfTheBillInItsBranch)
{
    auto editor = OpenBill("76101");
    std::vector<std::string> formats;
    for (const FakeCall& call : fake.CallsTo("/api/queryCustomerBillItem")) {
        formats.push_back(SentField(call, "bill_fmt"));
        EXPECT_EQ(SentField(call, "bt"), "W");
        EXPECT_EQ(SentField(call, "customer_bill_id"), "76101");
        // The summary too lists the lines of the bill's own branch.
        EXPECT_EQ(SentField(call, "department_id"), "7") << SentField(call, "bill_fmt");
    }
    // The order in which the pages ask does not matter. Comparing the whole list also proves that
    // each format was asked for exactly once.
    std::sort(formats.begin(), formats.end());
    EXPECT_EQ(formats, (std::vector<std::string>{"FE", "OD", "SM"}));
}

class CustomerBillAttachTest : public CustomerBillTest
{
  protected:
    // 88108 posted twice while the first insert is on its way, whose reply then suffers the fault.
    void AttachOnceDespite(FakeFault fault);
};

void CustomerBillAttachTest::AttachOnceDespite(FakeFault fault)
{
    auto editor = OpenBill("76101");
    CRZCustomerBillDetailSubDlg* detail = editor->DetailPage();
    // Builds a separate tree for each post. Both are held by the test until it ends, as
    // PostInsertLines gets only a raw pointer.
    const auto request = [] {
        auto tree = std::make_unique<CAPPParamItem>();
        CAPPParamItem* item = tree->AddArray("items")->AddObject("item");
        item->AddChild("charge_id", "88108");
        item->AddChild("customer_bill_id", "76101");
        return tree;
    };
    fake.FailPath("/api/insertCustomerBillItem", fault, 1);
    CatchWarning();
    auto first = request();
    auto second = request();
    EXPECT_TRUE(detail->PostInsertLines(first.get()));
    // Refused while the first insert for the same charge is still unanswered.
    EXPECT_FALSE(detail->PostInsertLines(second.get()));
    // The reply is lost or unreadable after the service booked it: the bill is read again, not
    // re-sent.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return DetailRows(*editor) == 3; }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/insertCustomerBillItem").size(), 1U);
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88108").at("customer_bill_id"), "76101");
    EXPECT_EQ(editor->m_record.GetValue("total_fee"), "1060");
    platform::test::ClearModalScript();
}

TEST_F(CustomerBillAttachTest, AChargeIsAttachedOnceWhileItsInsertIsOnItsWay)
{
    AttachOnceDespite(FakeFault::CutConnection);
}

TEST_F(CustomerBillAttachTest, AChargeWhoseInsertIsAnsweredMalformedIsAttachedOnce)
{
    AttachOnceDespite(FakeFault::Malformed);
}

// Covers a leap year (2028), a century year that is not one (2100, so 28 days) and December, whose
// last day must not slip into the next year.
TEST(CustomerBillPeriodTest, ANewBillsPeriodIsItsWholeMonth)
{
    const struct {
        int year;
        int month;
        const char* first;
        const char* last;
    } cases[] = {{2026, 2, "2026-02-01", "2026-02-28"},
                 {2028, 2, "2028-02-01", "2028-02-29"},
                 {2026, 4, "2026-04-01", "2026-04-30"},
                 {2026, 12, "2026-12-01", "2026-12-31"},
                 {2100, 2, "2100-02-01", "2100-02-28"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CustomerBillPeriodDay(c.year, c.month, false).str(), c.first);
        EXPECT_EQ(CustomerBillPeriodDay(c.year, c.month, true).str(), c.last);
    }
}

// Empty text and "0" give 1, and "100" is cut to 99. Anything but digits is refused with -1, even
// a sign or a leading space, and so is the ten-digit number, while nine digits are still cut to
// 99.
TEST(CustomerBillCopiesTest, CopiesAreHeldToOneToNinetyNineAndTextIsRefused)
{
    const struct {
        const char* text;
        int copies;
    } cases[] = {{"", 1},           {"1", 1},           {"0", 1},    {"2", 2},   {"99", 99}, {"100", 99},
                 {"999999999", 99}, {"9999999999", -1}, {"abc", -1}, {"-2", -1}, {"3x", -1}, {" 3", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CustomerBillCopies(c.text), c.copies) << c.text;
}

TEST_F(CustomerBillTest, AnExportWithNoPageChosenSendsNothingAndKeepsTheFile)
{
    auto editor = OpenBill("76101");
    const TempDir folder;
    const std::filesystem::path path = std::filesystem::path(folder.Path()) / "bill.xls";
    {
        // The inner block closes the stream, so the old text is on disk before the export runs.
        std::ofstream old(path);
        old << "last month";
    }
    for (const char* box : {"summary", "order", "detail"})
        editor->FindItem(box)->SetValue("0");
    // The answer names the existing file, so an export that went ahead would have this very file
    // to overwrite.
    platform::test::PushFileAnswer({path.string()});
    editor->ExportBill();
    EXPECT_TRUE(WaitUntilDone());
    // Opening the bill uses the same path, so the calls are searched for the export field instead
    // of being counted.
    for (const FakeCall& call : fake.CallsTo("/api/queryCustomerBill"))
        EXPECT_EQ(call.json.find("to_excel"), std::string::npos);
    std::ifstream kept(path);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "last month");
}
