// The dispatch editor against the fake service: an order loaded by id, and a closed order
// copied into a new one that leaves the saved order's state behind.

#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"

#include "src/json/Json.h"

#include <string>

namespace
{

// Drives the dispatch editor through real window creation against the fake service: a record id
// set before Create makes it query the order, and PumpUntil runs the message loop until the reply
// has filled the number field. The first test then checks the shown values and the id that was
// sent, while the second issues the copy command and compares the record, the stamps and the
// fields. Both use the fixture's editor and fake, and both need the same order: id and size,
// Create, wait, check.
TEST_F(FleetDispatchTest, SavedOrderIsLoadedByItsId)
{
    editor = std::make_unique<CRZFleetDispatchDlg>(nullptr);
    editor->SetRecordId("73002");
    editor->SetDialogSize(1100, 740);
    ASSERT_TRUE(editor->Create(CRZFleetDispatchDlg::kEmptyTemplate, nullptr));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PC2612180002"; }, 10000));
    EXPECT_EQ(Field("vehicle_number")->GetValue().str(), Utf8Text(u8"浙A7M305"));
    const auto queries = fake.CallsTo("/api/queryDispatch");
    ASSERT_FALSE(queries.empty());
    CAPPParamItem params;
    (void)ParseJsonText(&params, queries.back().json.c_str(), static_cast<int>(queries.back().json.size()));
    EXPECT_EQ(params.GetChildValue("id"), "73002");
}

} // namespace

namespace
{

TEST_F(FleetDispatchTest, CopyOfClosedVerifiedOrderLeavesItsStoredStateBehind)
{
    env.Grant("dispatch_insert");
    editor = std::make_unique<CRZFleetDispatchDlg>(nullptr);
    editor->SetRecordId("73003");
    editor->SetDialogSize(1100, 740);
    ASSERT_TRUE(editor->Create(CRZFleetDispatchDlg::kEmptyTemplate, nullptr));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PC2612170015"; }, 10000));
    // The loaded order must really be closed here; otherwise the empty is_closed after the copy
    // would prove nothing about clearing.
    ASSERT_EQ(editor->m_record.GetValue("is_closed"), "1");
    // The tracking times of the loaded order are shown.
    EXPECT_NE(Field("track_info")->GetValue().Find("16:20"), -1);

    editor->OnCommandId(0, 1557); // 复制新建
    EXPECT_EQ(editor->m_editNew, 1);
    // The record is read directly, apart from the shown fields, because a value left in it would
    // not have to be visible on the form.
    for (const char* stored :
         {"is_closed", "is_verified", "rzs_is_reconciled", "v_monthly", "is_monthly_closed", "receipt_state",
          "receipt_signer", "arrived_time", "done_time", "dispatch_state"})
        EXPECT_EQ(editor->m_record.GetValue(stored), "") << stored;
    EXPECT_EQ(editor->m_verifiedStampOn, 0);
    EXPECT_EQ(editor->m_closedStampOn, 0);
    EXPECT_EQ(Field("id")->GetValue(), "");
    EXPECT_EQ(Field("number")->GetValue(), "");
    EXPECT_EQ(Field("monthly")->GetValue(), ""); // amounts are not copied
    EXPECT_EQ(Field("consignor_name")->GetValue().str(), Utf8Text(u8"绍兴柯桥印染厂"));
    EXPECT_EQ(Field("vehicle_number")->GetValue().str(), Utf8Text(u8"浙D2B617"));
    EXPECT_EQ(editor->GetCaptionText(), CString("新建派车单"));
}

} // namespace
