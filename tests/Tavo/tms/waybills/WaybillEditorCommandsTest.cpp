// The editor's record commands: a new waybill, a copy of the shown one, modifying it within what
// the user may change, removing goods rows, and moving along the list it was opened from.
#include "WaybillEditorFixture.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/store/EntryPoints.h"

#include <algorithm>

namespace
{

using WaybillEditorCommands = WaybillEditorTest;

// Tests bit 0x4 of the item's state. A null field counts as not enabled, so an expectation of
// false also holds for a field the form does not have.
bool FieldEnabled(CControlItem* field)
{
    return field != nullptr && (field->state & 0x4) != 0;
}

TEST_F(WaybillEditorCommands, CopyOfAVerifiedWaybillIsANewWaybillWithItsPartiesAndTerms)
{
    CTestWaybillEditor& dlg = OpenSaved("70001");
    dlg.OnCommandId(0, 1557);
    EXPECT_TRUE(dlg.m_editNew);
    EXPECT_EQ(dlg.GetCaptionText(), CString("运单录入"));
    // What identified the old waybill, its verification and its charges must come out empty, or
    // the copy would pass for the original.
    for (const char* gone :
         {"number", "global_number", "id", "is_verified", "total_fee", "freight", "prepay"})
        EXPECT_TRUE(dlg.m_record.GetValue(gone).IsEmpty()) << gone;
    // These are reset to "0", not emptied as the fields above are.
    for (const char* zero : {"piece", "weight", "volume", "need_pickup"})
        EXPECT_EQ(dlg.m_record.GetValue(zero), CString("0")) << zero;
    EXPECT_EQ(Value("consignor_name"), Utf8Text(u8"杭州恒达纺织有限公司"));
    EXPECT_EQ(Value("consignee_name"), Utf8Text(u8"宁波海曙百货商行"));
    EXPECT_EQ(Value("settlement_type"), "prepay");
    EXPECT_EQ(Value("dest_station"), Utf8Text(u8"宁波"));
    EXPECT_EQ(Goods()->GetItemCount(), 1);
    // 1901 is on although nothing has been typed, unlike for a saved waybill just opened, and 1557
    // is off while the unsaved copy is shown.
    EXPECT_TRUE(Enabled(1901));
    EXPECT_FALSE(Enabled(1557));
    // The consignor's information is asked for at the next tick of the lookup timer.
    EXPECT_EQ(dlg.m_pendingInfoItem, CString("consignor_info"));
}

TEST_F(WaybillEditorCommands, CopyClearsTheConsigneeOnlyWithTheOption)
{
    // The emptiness of each field is compared with the option itself, so the pass with false also
    // requires 60001 to carry all four consignee fields.
    for (const bool clear : {false, true}) {
        session.sOrderCopyNewClearConsignee = clear;
        CTestWaybillEditor& dlg = OpenSaved("60001");
        dlg.OnCommandId(0, 1557);
        for (const char* field :
             {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"})
            EXPECT_EQ(dlg.m_record.GetValue(field).IsEmpty(), clear) << field;
        dlg.DestroyWindow();
        editor.reset();
    }
}

TEST_F(WaybillEditorCommands, NewWaybillWithAFixedOriginIgnoresTheRememberedStation)
{
    (void)SetConfigValue("origin_station", Utf8Text(u8"萧山").c_str());
    (void)SetConfigValue("fixed_origin", "true");
    CTestWaybillEditor& dlg = OpenSaved("60001");
    dlg.OnCommandId(0, 1900);
    EXPECT_TRUE(dlg.m_editNew);
    // The remembered station differs from the expected one, so this value can only pass if the
    // remembered one was ignored.
    EXPECT_EQ(dlg.m_record.GetValue("origin_station"), CString(Utf8Text(u8"杭州分公司").c_str()));
    EXPECT_EQ(dlg.m_record.GetValue("shipping_order_state"), CString("draft"));
    EXPECT_TRUE(dlg.m_record.GetValue("consignor_name").IsEmpty());
    EXPECT_EQ(Goods()->GetItemCount(), 1);
}

// The two lists are samples of fields, not the whole form. modifying is false where the command
// must leave the editor read-only.
struct ModifyCase {
    const char* id;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    bool modifying;
};

TEST_F(WaybillEditorCommands, ModifyOpensOnlyWhatTheUserMayChange)
{
    const ModifyCase cases[] = {
        // The own department's waybill: everything but the payment parts.
        {"60001", {"consignor_name", "remark", "dest_station"}, {"prepay", "collect"}, true},
        // Handed over by another branch: salesman, urgent, pickup, remark and vehicle only.
        {"70003", {"remark", "urgent"}, {"consignor_name", "dest_station", "consignee_name"}, true},
        // Another department's waybill: its consignee only.
        {"70004", {"consignee_name", "consignee_phone"}, {"consignor_name", "remark"}, true},
        // Another company's: stays read-only.
        {"70005", {}, {"consignee_name", "remark"}, false},
    };
    for (const ModifyCase& c : cases) {
        CTestWaybillEditor& dlg = OpenSaved(c.id);
        dlg.OnCommandId(0, 1938);
        // For 70005 the command is still sent, but m_editModify stays 0.
        EXPECT_EQ(dlg.m_editModify != 0, c.modifying) << c.id;
        for (const char* name : c.enabled)
            EXPECT_TRUE(FieldEnabled(Field(name))) << c.id << " " << name;
        for (const char* name : c.disabled)
            EXPECT_FALSE(FieldEnabled(Field(name))) << c.id << " " << name;
        dlg.DestroyWindow();
        editor.reset();
    }
}

TEST_F(WaybillEditorCommands, AnotherDepartmentsWaybillOpensWholeWithTheBranchPrivilege)
{
    // Without this entry 70004 opens only its consignee, as the test above shows. With it the
    // consignor opens too, while prepay stays closed as it does for the own department's waybill.
    session.departmentPrivilegeMap["31"] = 0x10000000;
    CTestWaybillEditor& dlg = OpenSaved("70004");
    dlg.OnCommandId(0, 1938);
    EXPECT_TRUE(FieldEnabled(Field("consignor_name")));
    EXPECT_FALSE(FieldEnabled(Field("prepay")));
}

TEST_F(WaybillEditorCommands, RemovedGoodsRowsGoWithTheNextSaveOnlyWhenSaved)
{
    CTestWaybillEditor& dlg = OpenSaved("60001");
    dlg.OnCommandId(0, 1938);
    CMyListCtrl* goods = Goods();
    ASSERT_EQ(goods->GetItemCount(), 2);
    // A saved row is sent again, marked deleted.
    goods->SetCurSel(0);
    // The row was selected from code, so the buttons are brought up to date by hand before 1903 is
    // checked.
    dlg.UpdateButtons();
    EXPECT_TRUE(Enabled(1903));
    dlg.OnCommandId(0, 1903);
    EXPECT_EQ(goods->GetItemCount(), 1);
    // A row never saved leaves no trace.
    dlg.OnListEditNextRow(0, dlg.FindItem(CRZTMSShippingOrderDlg::kGoodsList)->id);
    // The remaining row is filled, so asking for a next row appends one. It lands at index 1,
    // which is the row selected and removed next.
    ASSERT_EQ(goods->GetItemCount(), 2);
    goods->SetCurSel(1);
    dlg.OnCommandId(0, 1903);
    EXPECT_EQ(goods->GetItemCount(), 1);
    EXPECT_EQ(SaveAndWait(), "");

    const auto sent = Sent("/api/updateRZSOrder");
    ASSERT_EQ(sent.size(), 1u);
    const CAPPParamItem* lines =
        sent.front()->FindChild("items")->FindChild("item")->FindChild(CRZTMSShippingOrderDlg::kGoodsList);
    ASSERT_NE(lines, nullptr);
    // Each row becomes "id:is_deleted". The removed saved row gives "600011:1" and the kept one
    // "600012:" with no mark; had the unsaved row been sent, there would be a third entry.
    std::vector<std::string> rows;
    for (const auto& line : lines->children)
        rows.push_back(line->GetChildValue("id") + ":" + line->GetChildValue("is_deleted"));
    // Sorting keeps the check independent of the order in which the rows are sent.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"600011:1", "600012:"}));
}

TEST_F(WaybillEditorCommands, ABlankLastGoodsRowGetsNoFurtherRow)
{
    OpenNew();
    CControlItem* list = editor->FindItem(CRZTMSShippingOrderDlg::kGoodsList);
    ASSERT_EQ(Goods()->GetItemCount(), 1);
    editor->OnListEditNextRow(0, list->id);
    EXPECT_EQ(Goods()->GetItemCount(), 1);
    // A goods name alone makes the row count as filled, so the same request that left one row now
    // gives two. The text is set by row id, not by index.
    Goods()->SetItemTextByName(Goods()->GetRowId(0), "goods_name", "棉布");
    editor->OnListEditNextRow(0, list->id);
    EXPECT_EQ(Goods()->GetItemCount(), 2);
}

TEST_F(WaybillEditorCommands, PreviousRecordOnTheFirstRowDoesNothingAndNextAsksForTheNextRow)
{
    CTestWaybillEditor& dlg = OpenSaved("60001");
    dlg.m_browseParams.AddChild("department_id", "12");
    // The list's own query type is "fee"; the request for a single record is expected to widen it
    // to "fee|track|goods".
    dlg.m_browseParams.AddChild("rz_query_type", "fee");
    dlg.m_browsePosition = 1;
    // Opening the waybill has already sent a query, so both moves are judged against this count.
    const size_t before = Sent("/api/queryRZSOrder").size();
    dlg.OnCommandId(0, kCmdPreviousRecord);
    // Waits for the client to finish before counting, so that a query sent by mistake would be
    // seen.
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(Sent("/api/queryRZSOrder").size(), before);

    dlg.OnCommandId(0, kCmdNextRecord);
    // Has to stop the test on failure: the last request would otherwise be the one from the
    // opening, and the checks below would read that.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Sent("/api/queryRZSOrder").size() > before; }, 5000));
    const auto sent = Sent("/api/queryRZSOrder");
    EXPECT_EQ(sent.back()->GetChildValue("rz_query_type"), "fee|track|goods");
    // Positions count from 1 and offsets from 0, so moving from position 1 to 2 asks for offset 1
    // with one row.
    EXPECT_EQ(sent.back()->GetChildValue("offset"), "1");
    EXPECT_EQ(sent.back()->GetChildValue("rows"), "1");
    EXPECT_EQ(dlg.m_browsePosition, 2);
}

} // namespace
