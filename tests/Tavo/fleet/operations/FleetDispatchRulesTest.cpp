// The dispatch editor's rules against the fake service, read from what the service received:
// a new order saved twice (an insert, then an update of the id the reply gave), one save at a
// time, stepping through the list with and without unsaved input, another department's order,
// 作废, and the driver's freight that does not fit.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/store/EntryPoints.h"
#include "src/json/Json.h"

#include <memory>
#include <string>

namespace
{

// False covers three cases: no such control, a control without a window, and a disabled window. A
// false result therefore means that the button can't be pressed, not that it is visibly grey.
bool RuleButtonOn(CMyDialog& dialog, int id)
{
    CControlItem* button = dialog.FindItemById(id);
    return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
}

// Takes one recorded call, so a test can look at the first insert or at the newest query as it
// needs.
std::unique_ptr<CAPPParamItem> SentParams(const FakeCall& call)
{
    auto params = std::make_unique<CAPPParamItem>();
    (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
    return params;
}

// The one order a save or invalidation posted.
const CAPPParamItem* PostedOrder(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    // Null unless there is exactly one item, so a post with two orders fails like one with none.
    // The pointer belongs to the params, which the caller must keep alive while using it.
    return items != nullptr && items->children.size() == 1 ? items->children.front().get() : nullptr;
}

class FleetDispatchRulesTest : public FleetDispatchTest
{
  protected:
    // Imitates input by the user: the value is set first, then marked as modified, and only then
    // is the editor told, so that rules run on the change see the new value. The buttons follow
    // last. The ASSERT leaves this helper only, not the test that called it.
    void Type(const char* name, const char* utf8)
    {
        CControlItem* field = Field(name);
        ASSERT_NE(field, nullptr) << name;
        field->SetValue(utf8);
        field->SetModified(TRUE);
        editor->OnItemModified(0, field->id);
        editor->UpdateButtons();
    }
    // Called before the editor is opened, so it starts out with these rights.
    void GrantEditing()
    {
        for (const char* right : {"dispatch_insert", "dispatch_update", "dispatch_invalid"})
            env.Grant(right);
    }
};

TEST_F(FleetDispatchRulesTest, NewOrderIsInsertedOnceThenUpdatedUnderTheIdTheReplyGave)
{
    GrantEditing();
    OpenNew();
    Type("origin_station", Utf8Text(u8"萧山").c_str());
    Type("consignor_name", Utf8Text(u8"杭州天禾电器有限公司").c_str());
    Type("dest_station", Utf8Text(u8"合肥").c_str());
    Type("settlement_type", "monthly");
    Type("vehicle_number", Utf8Text(u8"浙A9N117").c_str());
    Type("monthly", "3200");
    // All input is in and saving is possible; without this, the disabled button below would prove
    // nothing about the save under way.
    ASSERT_TRUE(RuleButtonOn(*editor, 1901));

    editor->OnCommandId(0, 1901);
    // On its way: 保存 is disabled, and pressing it again sends nothing more.
    EXPECT_FALSE(RuleButtonOn(*editor, 1901));
    // The test pumps no events between the two presses, so the second one meets the first save
    // still in flight. The single insert asserted below shows that it was refused.
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->m_saveInFlight; }, 10000));
    const auto inserts = fake.CallsTo("/api/insertDispatch");
    ASSERT_EQ(inserts.size(), 1u);
    auto sent = SentParams(inserts[0]);
    const CAPPParamItem* order = PostedOrder(*sent);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildValue("id"), "");
    EXPECT_EQ(order->GetChildValue("consignor_name"), Utf8Text(u8"杭州天禾电器有限公司"));
    EXPECT_EQ(order->GetChildValue("vehicle_number"), Utf8Text(u8"浙A9N117"));
    EXPECT_EQ(order->GetChildValue("settlement_type"), "monthly");
    // The department was not typed by the test; the editor adds it to the order by itself.
    EXPECT_EQ(order->GetChildValue("department_id"), "12");
    EXPECT_EQ(order->FindChild("title"), nullptr); // the title line is no field
    // The empty goods line the new order starts with is not sent.
    const CAPPParamItem* goods = order->FindChild(CRZFleetDispatchDlg::kGoodsList);
    // Either form is accepted, no goods list at all or an empty one; what may not appear is a
    // blank line.
    EXPECT_TRUE(goods == nullptr || goods->children.empty());

    // The reply's id and number are the order's now; the editor shows it read-only.
    const CString id = Field("id")->GetValue();
    // The service hands out the id, so any id of five characters will do, not just 74001.
    EXPECT_TRUE(id == "74001" || id.GetLength() == 5) << id.str();
    EXPECT_EQ(editor->m_editNew, 0);
    EXPECT_NE(Field("number")->GetValue(), "");
    EXPECT_EQ(editor->GetCaptionText(), CString("派车单信息－【") + Field("number")->GetValue() + "】");
    // The station typed is the next new order's default on this machine.
    EXPECT_EQ(GetConfigValue("origin_station").str(), Utf8Text(u8"萧山"));

    // After the insert the editor is read-only, so 1938 has to switch it to editing before the
    // next field is typed.
    editor->OnCommandId(0, 1938);
    ASSERT_EQ(editor->m_editModify, 1);
    Type("dest_station", Utf8Text(u8"蚌埠").c_str());
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/updateDispatch").size() == 1; }, 10000));
    // The service records the request before the editor has dealt with the reply, so the end of
    // the save is waited for separately.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->m_saveInFlight; }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/insertDispatch").size(), 1u);
    auto update = SentParams(fake.CallsTo("/api/updateDispatch")[0]);
    const CAPPParamItem* changed = PostedOrder(*update);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->GetChildValue("id"), id.str());
    EXPECT_EQ(changed->GetChildValue("dest_station"), Utf8Text(u8"蚌埠"));

    editor->OnCommandId(0, 1900); // 新建 takes the remembered station
    // The station comes from the value stored at the first save, as the test types none after 新建.
    // The id must be empty again, or the next save would update the old order.
    EXPECT_EQ(Field("origin_station")->GetValue().str(), Utf8Text(u8"萧山"));
    EXPECT_EQ(Field("id")->GetValue(), "");
}

// Only the settlement type is typed and the vehicle stays empty. The queued IDOK closes the
// message, and the flag must be clear afterwards, since a save that never started would otherwise
// block the next one.
TEST_F(FleetDispatchRulesTest, RequiredVehicleStopsTheSaveWithItsCaption)
{
    GrantEditing();
    OpenNew();
    Type("settlement_type", "monthly");
    platform::test::PushModalAnswer(IDOK);
    editor->OnCommandId(0, 1901);
    platform::test::ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/insertDispatch").empty());
    EXPECT_FALSE(editor->m_saveInFlight);
}

TEST_F(FleetDispatchRulesTest, SteppingResendsTheListQueryOneRowFurther)
{
    CAPPParamItem listQuery;
    listQuery.AddChild("rz_query_type", "fee|receipt|finance|goods");
    listQuery.AddChild("offset", "0");
    listQuery.AddChild("rows", "50");
    // The third argument is the order's position in the list, counted from 1.
    OpenSaved("73002", "PC2612180002", 2, &listQuery);
    ASSERT_NE(editor->FindItemById(1335), nullptr);

    editor->OnCommandId(0, 1335);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PC2612170015"; }, 10000));
    auto step = SentParams(fake.CallsTo("/api/queryDispatch").back());
    // Positions count from 1 and offsets from 0, so the order after position 2 lies at offset 2:
    // the current position is itself the next offset. One row is asked for in place of the list's
    // 50, and with fewer query words.
    EXPECT_EQ(step->GetChildValue("offset"), "2");
    EXPECT_EQ(step->GetChildValue("rows"), "1");
    EXPECT_EQ(step->GetChildValue("rz_query_type"), "fee|goods");
    EXPECT_EQ(step->GetChildValue("id"), "");
    EXPECT_EQ(editor->m_browsePosition, 3);
    EXPECT_TRUE(RuleButtonOn(*editor, 1335));

    // Two steps back without a wait between them, from position 3 to 1. The wait is for the final
    // order.
    editor->OnCommandId(0, 1336);
    editor->OnCommandId(0, 1336);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PC2612180001"; }, 10000));
    // Counted once the first order is loaded, so that the step refused at position 1 can be told
    // from the earlier queries.
    const size_t queries = fake.CallsTo("/api/queryDispatch").size();
    EXPECT_EQ(editor->m_browsePosition, 1);
    editor->OnCommandId(0, 1336); // nothing before the first order
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryDispatch").size(), queries);

    // Past the list's last order no row comes back, and the next arrow goes off.
    editor->m_browsePosition = 12;
    editor->OnCommandId(0, 1335);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !RuleButtonOn(*editor, 1335); }, 10000));
    EXPECT_EQ(SentParams(fake.CallsTo("/api/queryDispatch").back())->GetChildValue("offset"), "12");
}

TEST_F(FleetDispatchRulesTest, SteppingAsksBeforeItDropsUnsavedInput)
{
    GrantEditing();
    CAPPParamItem listQuery;
    listQuery.AddChild("rz_query_type", "fee|receipt|finance|goods");
    OpenSaved("73001", "PC2612180001", 1, &listQuery);
    editor->OnCommandId(0, 1938);
    Type("dest_station", Utf8Text(u8"舟山").c_str());
    // Opening may have sent queries of its own, so the checks below compare with this count and
    // not with zero.
    const size_t before = fake.CallsTo("/api/queryDispatch").size();

    // Refusing must leave everything as it was: no query, still in editing mode, the typed station
    // in place.
    platform::test::PushModalAnswer(IDNO); // keep the input
    editor->OnCommandId(0, 1335);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryDispatch").size(), before);
    EXPECT_EQ(editor->m_editModify, 1);
    EXPECT_EQ(Field("dest_station")->GetValue().str(), Utf8Text(u8"舟山"));

    // Agreeing sends exactly one query and leaves editing mode. That no update was posted shows
    // that the input was dropped and not saved on the way.
    platform::test::PushModalAnswer(IDOK); // drop it
    editor->OnCommandId(0, 1335);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PC2612180002"; }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/queryDispatch").size(), before + 1);
    EXPECT_EQ(editor->m_editModify, 0);
    EXPECT_TRUE(fake.CallsTo("/api/updateDispatch").empty());

    // Without unsaved input nothing is asked: an unanswered question would block here.
    editor->OnCommandId(0, 1938);
    // Editing mode is on but nothing was typed, so being in that mode does not count as unsaved
    // input.
    editor->OnCommandId(0, 1335);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Field("number")->GetValue() == "PC2612170015"; }, 10000));
}

// Opening for editing and saving are judged separately: 1938 is enabled for this order, but 1901
// stays off even after a change is typed, when 1905 comes on.
TEST_F(FleetDispatchRulesTest, AnotherDepartmentsOrderMayBeOpenedForEditingButNotSaved)
{
    GrantEditing();
    OpenSaved("73006", "PC2612150004");
    EXPECT_TRUE(RuleButtonOn(*editor, 1938));
    for (const int id : {1901, 1905, 1937})
        EXPECT_FALSE(RuleButtonOn(*editor, id)) << id;
    editor->OnCommandId(0, 1938);
    ASSERT_EQ(editor->m_editModify, 1);
    Type("dest_station", Utf8Text(u8"深圳").c_str());
    EXPECT_FALSE(RuleButtonOn(*editor, 1901));
    EXPECT_FALSE(RuleButtonOn(*editor, 1938));
    EXPECT_TRUE(RuleButtonOn(*editor, 1905));
    // The command itself is refused too, not only its button.
    editor->OnCommandId(0, 1901);
    // Waits before looking, so that a request still on its way would be counted.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/updateDispatch").empty());
}

TEST_F(FleetDispatchRulesTest, InvalidatePostsTheOrderIdAfterTheQuestion)
{
    GrantEditing();
    OpenSaved("73001", "PC2612180001");
    // Declined first, to show that the post depends on the answer and not just on the command.
    platform::test::PushModalAnswer(IDNO);
    editor->OnCommandId(0, 1937);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/invalidDispatch").empty());

    platform::test::PushModalAnswer(IDOK);
    editor->OnCommandId(0, 1937);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/invalidDispatch").size() == 1; }, 10000));
    auto sent = SentParams(fake.CallsTo("/api/invalidDispatch")[0]);
    const CAPPParamItem* order = PostedOrder(*sent);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildValue("id"), "73001");
    // The id is the only field posted; the rest of the order is not sent along.
    EXPECT_EQ(order->children.size(), 1u);
    // The save flag has to fall before 新建, so that the last check tests the missing id and not a
    // request still in flight.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->m_saveInFlight; }, 10000));

    // A new order has no id to invalidate: no question, nothing sent.
    editor->OnCommandId(0, 1900);
    editor->OnCommandId(0, 1937);
    EXPECT_TRUE(WaitUntilDone());
    // Still the one call from above. No answer was queued either, so a question would have
    // blocked.
    EXPECT_EQ(fake.CallsTo("/api/invalidDispatch").size(), 1u);
}

TEST_F(FleetDispatchRulesTest, CopyOfAClosedOrderCanBeSavedAsANewOne)
{
    GrantEditing();
    OpenSaved("73003", "PC2612170015");
    EXPECT_FALSE(RuleButtonOn(*editor, 1938)); // closed
    // 1557 turns the loaded order into an unsaved copy. It is a new order, so the closed state
    // that bars editing of the original no longer applies.
    editor->OnCommandId(0, 1557);
    Type("dest_station", Utf8Text(u8"扬州").c_str());
    Type("monthly", "1500");
    const CControlItem* form = editor->FindItem(CRZFleetDispatchDlg::kTable);
    EXPECT_EQ(editor->m_editNew, 1);
    EXPECT_GT(form->modified_count, 0);
    EXPECT_TRUE(RuleButtonOn(*editor, 1901));
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/insertDispatch").size() == 1; }, 10000));
    auto sent = SentParams(fake.CallsTo("/api/insertDispatch")[0]);
    const CAPPParamItem* order = PostedOrder(*sent);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildValue("id"), "");
    EXPECT_EQ(order->GetChildValue("number"), "");
    // Not typed in this test, so it was carried over from the copied order, whereas id and number
    // were emptied.
    EXPECT_EQ(order->GetChildValue("consignor_name"), Utf8Text(u8"绍兴柯桥印染厂"));
    // These must be absent altogether, not sent empty: they describe the old order's progress,
    // which the copy has not made.
    for (const char* stored :
         {"is_closed", "is_verified", "rzs_is_reconciled", "receipt_state", "dispatch_state"})
        EXPECT_EQ(order->FindChild(stored), nullptr) << stored;
}

TEST_F(FleetDispatchRulesTest, DriverFreightBeyondWhatFitsLeavesTheFieldAndSaysSo)
{
    // Set before the editor opens. The freight is shown with 3 + 4 = 7 decimals: 12.5 * 3.2 = 40
    // reads "40.0000000".
    session.priceDecimal = 3;
    session.weightDecimal = 4;
    OpenNew();
    Type("r_price", "12.5");
    Type("r_weight", "3.2");
    ASSERT_EQ(Field("r_freight")->value, "40.0000000");
    int boxes = 0;
    std::string warning;
    // The warning's own loop may deliver the edit's change notice once more, and with it a
    // second warning: each is answered.
    for (int box = 0; box < 2; ++box) {
        // The action runs inside the warning's modal loop and writes to the locals by reference.
        // It closes whatever box is shown, but takes the text only from a CWarningDlg.
        platform::test::PushModalAction([&](HWND shownBox) {
            ++boxes;
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(shownBox)))
                warning = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(shownBox))->EndDialog(IDOK);
        });
    }
    // 12.5 * 90000000000000 is 1125000000000000, to which the seven decimals are added.
    Type("r_weight", "90000000000000"); // fits alone; times the price it does not
    // If only one box came up, the second action is still queued and refers to locals of this
    // test, so it is removed.
    platform::test::ClearModalScript();
    EXPECT_GE(boxes, 1);
    EXPECT_EQ(warning, kAmountOverflowMessage);
    // The freight keeps its last good result instead of a cut or empty value.
    EXPECT_EQ(Field("r_freight")->value, "40.0000000");
}

} // namespace
