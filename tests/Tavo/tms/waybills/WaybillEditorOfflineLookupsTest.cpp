// The waybill editor in an offline session: its record and the records next to it come from the
// waybills in tavo.db, while its lookups (quotation, cities, the goods of one consignment and the
// like) get no local waybill rows, reach no service, and leave the editor usable.
#include "tests/Tavo/tms/waybills/WaybillEditorFixture.h"

namespace
{

// The editor with the query replies it handled.
class CReplyRecordingEditor : public CTestWaybillEditor
{
  public:
    // What one reply carried, copied out so that it can be checked after the editor has handled
    // it.
    struct Reply {
        std::string tag;
        std::string code;
        size_t rows;
    };
    void OnQueryReply(CAPPParamItem* reply) override
    {
        // Recorded before the editor handles it, so a reply raised during the handling would be
        // listed after this one. A reply without items counts as 0 rows.
        const CAPPParamItem* items = reply->FindChild("items");
        replies.push_back({reply->GetChildValue("tag"), reply->GetChildValue("code"),
                           items != nullptr ? items->children.size() : 0});
        CTestWaybillEditor::OnQueryReply(reply);
    }
    std::vector<Reply> replies;
};

class WaybillEditorOfflineLookups : public WaybillEditorTest
{
  protected:
    void SetUp() override
    {
        // The base comes first: it sets up the session and the environment that the offline switch
        // and the saved waybills build on.
        WaybillEditorTest::SetUp();
        env.offline = true;
        const std::pair<const char*, const char*> waybills[] = {{"HZ-OFF-1", "2026-12-10 08:00:00"},
                                                                {"HZ-OFF-2", "2026-12-11 08:00:00"}};
        // Company and department match the session's 1001 and 12, and HZ-OFF-2 is dated a day
        // after HZ-OFF-1, the order the browsing test relies on.
        for (const auto& [number, acceptDate] : waybills) {
            CAPPParamItem waybill;
            waybill.AddChild("company_id", "1001");
            waybill.AddChild("department_id", "12");
            waybill.AddChild("number", number);
            waybill.AddChild("accept_date", acceptDate);
            waybill.AddChild("consignor_name", Utf8Text(u8"杭州恒达纺织有限公司"));
            // Both waybills carry the serial that a goods lookup asks for, so a lookup answered
            // from the local rows would show up as a row count above 0.
            waybill.AddChild("serial", "S1");
            ASSERT_EQ(theLogisticsDB.SaveLocalShippingOrder(&waybill), 0);
        }
    }
    // The id as text, or empty when no waybill has that number; Open takes an empty id for a new
    // waybill.
    std::string LocalId(const char* number) const
    {
        std::string id;
        CSqlText sql("select id from RZ_SHIPPING_ORDER where number=");
        sql.BindText(number);
        (void)theLogisticsDB.ReadRows(sql, [&](CSqlStatement& row) { id = std::to_string(row.Int64(0)); });
        return id;
    }
    CReplyRecordingEditor& Open(const std::string& id)
    {
        // The fixture's pointer owns the editor but knows only its base type; this one keeps the
        // type that has the replies. The returned reference is good until TearDown resets the
        // editor.
        auto* recording = new CReplyRecordingEditor;
        editor.reset(recording);
        if (id.empty())
            editor->m_editNew = 1;
        else
            editor->SetRecordId(id.c_str());
        editor->SetDialogSize(1024, 748);
        EXPECT_TRUE(editor->Create(CRZTMSShippingOrderDlg::kTemplate, nullptr));
        // Unlike OpenSaved, this does not wait for the record, so a test that opens a saved
        // waybill must pump until it is loaded.
        platform::test::ProcessEvents();
        return *recording;
    }
};

} // namespace

TEST_F(WaybillEditorOfflineLookups, LookupsGetNoLocalWaybillsAndTheEditorStillSaves)
{
    CReplyRecordingEditor& dialog = Open("");
    struct Lookup {
        const char* api;
        const char* tag;
        std::vector<std::pair<const char*, const char*>> params;
    };
    const Lookup lookups[] = {
        {"/api/queryQuotation",
         "quotation_holder",
         {{"customer_name", "x"}, {"rz_query_type", "strict|with_range"}}},
        {"/api/v1/city/query", "dest_station", {{"department_id", "12"}}},
        // 装载全部: the goods of one consignment, by its serial, on the waybill path itself.
        {"/api/queryRZSOrder", CRZTMSShippingOrderDlg::kGoodsList, {{"serial", "S1"}, {"strict", "1"}}},
        {"/api/queryRZSOrder", CRZTMSShippingOrderDlg::kGoodsList, {{"serial", ""}}},
        {"/api/queryRZSOrderGoodsList", "goods_holder", {{"rz_query_type", "quotation|fee"}}},
        {"/api/queryRemarkHistory", "remark", {{"remark_type", "shipping_order"}}},
        {"/api/queryRZCustomer", "consignor_name", {{"rz_query_type", "search"}}},
    };
    ASSERT_NE(Goods(), nullptr);
    // The count before the lookups. Two of them carry the goods list's own tag, so rows in their
    // replies could land in the grid; the count must be the same afterwards.
    const int goodsRows = Goods()->GetItemCount();
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.api) + " " + lookup.tag);
        // Emptied for each lookup, so that a count of 1 means this lookup's reply and not an
        // earlier one.
        dialog.replies.clear();
        CAPPParamItem params;
        for (const auto& [name, value] : lookup.params)
            params.AddChild(name, value);
        // No events are pumped before the count is checked, so the reply has to arrive inside this
        // call.
        dialog.SendQuery(lookup.api, lookup.tag, &params, 0, 50, kFlagQuiet);
        // Answered at once, without rows and without a message.
        ASSERT_EQ(dialog.replies.size(), 1u);
        EXPECT_NE(dialog.replies[0].code, "0");
        EXPECT_EQ(dialog.replies[0].rows, 0u);
        EXPECT_EQ(dialog.replies[0].tag, lookup.tag);
    }
    EXPECT_TRUE(fake.Calls().empty());
    // A holder that was never filled and one left empty are equally good; only rows in it would be
    // wrong.
    const CAPPParamItem* quotations = dialog.FindHolderRows("quotation_holder");
    EXPECT_TRUE(quotations == nullptr || quotations->children.empty());
    const CAPPParamItem* goods = dialog.FindHolderRows("goods_holder");
    EXPECT_TRUE(goods == nullptr || goods->children.empty());
    EXPECT_EQ(Goods()->GetItemCount(), goodsRows);
    ASSERT_TRUE(dialog.m_editNew);

    // The editor is still a working new waybill.
    FillRequired();
    EXPECT_EQ(SaveAndWait(), "");
    EXPECT_EQ(dialog.saves.back(), 0);
    // The two waybills from SetUp and the one just saved.
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER"), 3);
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(WaybillEditorOfflineLookups, TheRecordAndItsNeighboursComeFromTheLocalWaybills)
{
    const std::string older = LocalId("HZ-OFF-1");
    const std::string newer = LocalId("HZ-OFF-2");
    CReplyRecordingEditor& dialog = Open(newer);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.IsRecordLoaded() != 0; }, 10000));
    EXPECT_EQ(dialog.m_record.GetValue("number"), "HZ-OFF-2");

    // As the offline list hands its query over: the newest first, this one at position 1.
    dialog.m_browseParams.SetChildValue("company_id", "1001");
    dialog.m_browseParams.SetChildValue("department_id", "12");
    dialog.m_browseParams.SetChildValue("offset", "0");
    dialog.m_browseParams.SetChildValue("rows", "40");
    // The steps run in sequence from here: next goes from position 1 to the older waybill at 2,
    // and previous starts there and returns to the newer one at 1. Swapping them would ask for a
    // record before the first.
    dialog.m_browsePosition = 1;
    const struct {
        int command;
        const char* number;
        const std::string& id;
    } steps[] = {{kCmdNextRecord, "HZ-OFF-1", older}, {kCmdPreviousRecord, "HZ-OFF-2", newer}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.number);
        dialog.replies.clear();
        dialog.OnCommandId(0, step.command);
        // Again no pumping: the neighbour's reply must come during the command, with exactly one
        // row although two waybills match the company and department.
        ASSERT_EQ(dialog.replies.size(), 1u);
        EXPECT_EQ(dialog.replies[0].code, "0");
        EXPECT_EQ(dialog.replies[0].rows, 1u);
        EXPECT_EQ(dialog.m_record.GetValue("number"), step.number);
        EXPECT_EQ(dialog.m_record.GetValue("id"), step.id.c_str());
    }
    EXPECT_TRUE(fake.Calls().empty());
}
