// How the waybill form reacts to typing and choosing: the pickup lock, the collected-freight
// warnings, the acceptance-date offset, the quotation lookup and the remembered options.
#include "WaybillEditorFixture.h"
#include "tests/Tavo/core/ProgramDone.h"

#include "Tavo/store/EntryPoints.h"

namespace
{

using WaybillEditorFields = WaybillEditorTest;

// Runs the reaction and answers the warning boxes it raises; their texts joined by "|", empty
// when none.
template <typename Action> std::string WarningOf(Action action)
{
    std::string warnings;
    // Queues answers for up to eight boxes. Each holds a reference to the local string, so the
    // unused ones must be cleared before returning, or a later box would write to a string that is
    // gone.
    for (int i = 0; i < 8; ++i)
        platform::test::PushModalAction([&](HWND box) {
            // Only a CWarningDlg adds its text. Another kind of dialog is closed with OK as well
            // but leaves no trace in the result.
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings += (warnings.empty() ? "" : "|") + std::string(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    action();
    // Lets boxes raised by events still in the queue be answered before the script is cleared.
    platform::test::ProcessEvents();
    platform::test::ClearModalScript();
    return warnings;
}

TEST_F(WaybillEditorFields, PickupCannotChangeOnceAPickupWasDispatched)
{
    OpenSaved("60003");
    editor->OnCommandId(0, 1938);
    ASSERT_TRUE(editor->m_editModify);
    CControlItem* pickup = Field("need_pickup");
    ASSERT_NE(pickup, nullptr);
    // The box must start ticked, or showing "0" would be no change and no reaction would follow.
    ASSERT_EQ(pickup->GetValue(), CString("1"));
    // The box's own change notice reaches the editor's reaction.
    const std::string warning = WarningOf([&] { pickup->ShowValue("0"); });
    EXPECT_EQ(warning, "　　该运单已经派车提货，需要把该运单的提货单取消后，才能更改！");
    // The refusal has to undo the tick and leave modified at 0, so that the rejected change does
    // not count as an edit.
    EXPECT_EQ(pickup->GetValue(), CString("1"));
    EXPECT_EQ(pickup->modified, 0);
}

TEST_F(WaybillEditorFields, PickupTickedOnAndOffAgainIsNoChange)
{
    OpenSaved("60001");
    editor->OnCommandId(0, 1938);
    CControlItem* pickup = Field("need_pickup");
    EXPECT_EQ(WarningOf([&] { pickup->ShowValue("1"); }), "");
    // modified tells whether the value differs from the loaded one, not whether it was ever
    // touched: it is 1 after ticking and 0 again after unticking.
    EXPECT_EQ(pickup->modified, 1);
    EXPECT_EQ(WarningOf([&] { pickup->ShowValue("0"); }), "");
    EXPECT_EQ(pickup->modified, 0);
}

TEST_F(WaybillEditorFields, CollectedFreightAndCollectSettlementWarnEitherWay)
{
    session.companyBusinessType = "DISTRIBUTION";
    OpenNew();
    CControlItem* freight = Field("collect_freight");
    CControlItem* settlement = Field("settlement_type");
    ASSERT_NE(freight, nullptr);
    EXPECT_EQ(WarningOf([&] { settlement->SetValue("collect"); }), "");
    // Typing: 0.004 reads as 0 at two decimals; the typed value stays either way.
    for (const auto& [typed, warns] : {std::pair{"0.004", false}, std::pair{"0.01", true}}) {
        // The value is set and the reaction called directly, as at the end of typing. Settlement
        // is already "collect", so the amount alone decides: 0.004 rounds to 0.00 and passes,
        // while 0.01 warns.
        const std::string warning = WarningOf([&] {
            freight->SetValue(typed);
            editor->OnItemModified(0, freight->id);
        });
        // Checks that the warning begins with this text. For an amount that must not warn, it only
        // requires that the result does not begin with it.
        EXPECT_EQ(warning.find("该票货物有【代收运费】，结算方式不允许选择【到付】！") == 0, warns) << typed;
        EXPECT_EQ(freight->GetValue(), CString(typed));
    }
    // Choosing "collect" with collected freight puts receipt payment in its place.
    const std::string chosen = WarningOf([&] {
        // Collected freight is still 0.01 from the last pass of the loop, which is what makes
        // "collect" unacceptable here. Going through "prepay" first makes it a fresh choice.
        settlement->SetValue("prepay");
        settlement->SetValue("collect");
        editor->OnItemChanged(0, settlement->id);
    });
    EXPECT_EQ(chosen.find("该票货有【代收运费】，结算方式不允许选择【到付】！"), 0u);
    EXPECT_EQ(settlement->GetValue(), CString("receipt_pay"));
    const std::string allowed = WarningOf([&] {
        // With the amount back at zero the same choice stands, so the replacement depends on the
        // freight and not on "collect" itself.
        freight->SetValue("0");
        settlement->SetValue("collect");
        editor->OnItemChanged(0, settlement->id);
    });
    EXPECT_EQ(allowed, "");
    EXPECT_EQ(settlement->GetValue(), CString("collect"));
}

TEST_F(WaybillEditorFields, AcceptDateOffsetMovesTheDateOnlyForANewWaybill)
{
    // The clock is pinned before the editor opens, so the new waybill is dated 2026-12-17 and an
    // offset of 3 gives 2026-12-20 on whatever day the test runs.
    platform::test::PinnedWallClock clock(2026, 12, 17, 9, 30, 0);
    OpenNew();
    CControlItem* delta = editor->FindItem("accept_date_delta");
    ASSERT_NE(delta, nullptr);
    delta->SetValue("3");
    editor->OnItemModified(0, delta->id);
    EXPECT_EQ(session.acceptDateDelta, 3);
    EXPECT_EQ(Value("accept_date").substr(0, 10), "2026-12-20");
    // The same value again changes nothing.
    Field("accept_date")->SetValue("2026-12-25 08:00:00");
    // The offset is still 3. Applying it again would bring back 2026-12-20, so the 25th surviving
    // shows that an unchanged offset leaves a date set by hand alone.
    editor->OnItemModified(0, delta->id);
    EXPECT_EQ(Value("accept_date").substr(0, 10), "2026-12-25");
}

TEST_F(WaybillEditorFields, FixedOriginIsRememberedAsALocalSetting)
{
    OpenNew();
    CControlItem* box = editor->FindItem("fixed_origin");
    ASSERT_NE(box, nullptr);
    // The tick box holds "1" or "0", but the setting is stored as the words "true" and "false".
    for (const auto& [ticked, stored] : {std::pair{"1", "true"}, std::pair{"0", "false"}}) {
        box->SetValue(ticked);
        editor->OnItemModified(0, box->id);
        EXPECT_EQ(GetConfigValue("fixed_origin"), CString(stored));
    }
}

// One route and the request it should lead to. regions chooses between routing by station and by
// province, city and county. sent is compared in order, so the sequence of the parameters matters
// too.
struct QuotationCase {
    bool regions;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::string> sent; // "name=value" of the request, empty when none goes
};

TEST_F(WaybillEditorFields, QuotationIsAskedOnlyWithItsRoute)
{
    session.useMeter = true;
    const QuotationCase cases[] = {
        // An empty origin station sends the consignor's city.
        {false,
         {{"consignor_name", "ACME"},
          {"origin_station", ""},
          {"consignor_city", "HZ"},
          {"dest_station", "NB"}},
         {"customer_name=ACME", "origin_station=HZ", "dest_station=NB", "department_id=12",
          "rz_query_type=strict|with_range"}},
        {false, {{"consignor_name", "ACME"}, {"origin_station", ""}, {"dest_station", "NB"}}, {}},
        {false, {{"consignor_name", ""}, {"origin_station", "HZ"}, {"dest_station", "NB"}}, {}},
        // Province routing: empty counties go as they are; an empty city sends nothing.
        {true,
         {{"consignor_name", "ACME"},
          {"consignor_province", "ZJ"},
          {"consignor_city", "HZ"},
          {"consignee_province", "ZJ"},
          {"consignee_city", "NB"}},
         {"customer_name=ACME", "origin_province=ZJ", "origin_city=HZ", "origin_county=", "dest_province=ZJ",
          "dest_city=NB", "dest_county=", "department_id=12", "rz_query_type=strict|with_range"}},
        {true,
         {{"consignor_name", "ACME"},
          {"consignor_province", "ZJ"},
          {"consignor_city", "HZ"},
          {"consignee_province", "ZJ"},
          {"consignee_city", ""}},
         {}},
    };
    int index = 0;
    for (const QuotationCase& c : cases) {
        // The routing option is set before the editor opens, and each case gets an editor of its
        // own, so no typed value carries over.
        session.sOrderWithProvinceCityCounty = c.regions;
        OpenNew();
        // The opening's lookups are in before the route is typed; no project is chosen.
        EXPECT_TRUE(WaitUntilDone(client));
        if (CControlItem* project = Field("project_name"))
            project->SetValue("");
        CControlItem* form = editor->FindItem(CRZTMSShippingOrderDlg::kTable);
        for (const auto& [name, value] : c.typed) {
            CControlItem* field = Field(name);
            // A field the opened form does not have is added to it by name, so that each case can
            // supply its whole route whatever the layout contains.
            if (field == nullptr) {
                field = new CControlItem;
                field->name = name;
                field->db_type = "string";
                form->AddChild(field);
            }
            field->SetValue(value);
        }
        // The opening may have asked for a quotation already; only calls beyond this count belong
        // to the case.
        const size_t before = fake.CallsTo("/api/queryQuotation").size();
        editor->QueryQuotation();
        // The result is ignored on purpose: where no request is expected, running out the 600
        // milliseconds is the right outcome.
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryQuotation").size() > before; }, 600);
        const auto calls = Sent("/api/queryQuotation");
        std::vector<std::string> sent;
        // Without a new call the list stays empty, which is what the cases with no request expect.
        // Reading the last call regardless could pick up an earlier one.
        if (calls.size() > before)
            for (const auto& child : calls.back()->children)
                if (child->name != "offset" && child->name != "rows" && child->name != "q_seq")
                    sent.push_back(child->name + "=" + child->value);
        EXPECT_EQ(sent, c.sent) << "case " << index;
        editor->DestroyWindow();
        editor.reset();
        ++index;
    }
}

TEST_F(WaybillEditorFields, ChoicesOutsideEditingChangeNothing)
{
    session.companyBusinessType = "DISTRIBUTION";
    OpenSaved("60001");
    CControlItem* settlement = Field("settlement_type");
    // The same amount and choice would warn in a new waybill and turn "collect" into
    // "receipt_pay". Here modify mode was never entered, so neither happens.
    const std::string warning = WarningOf([&] {
        Field("collect_freight")->SetValue("10");
        settlement->SetValue("collect");
        editor->OnItemChanged(0, settlement->id);
    });
    EXPECT_EQ(warning, "");
    EXPECT_EQ(settlement->GetValue(), CString("collect"));
}

TEST_F(WaybillEditorFields, HistoryButtonsFollowTheContactWhenTheNameIsEmpty)
{
    OpenNew();
    EXPECT_FALSE(Enabled(1987));
    Field("consignor_contact")->SetValue(Utf8Text(u8"陈明").c_str());
    // Values set from code are followed by an explicit update. The consignor's contact alone turns
    // on 1987, while 1423 waits for the consignee and comes on with its name.
    editor->UpdateButtons();
    EXPECT_TRUE(Enabled(1987));
    EXPECT_FALSE(Enabled(1423));
    Field("consignee_name")->SetValue(Utf8Text(u8"李红").c_str());
    editor->UpdateButtons();
    EXPECT_TRUE(Enabled(1423));
}

} // namespace
