// The T-order dialog's reactions to edited and chosen fields against the stand-in: the freight
// as fields are typed, the pickup guard, and the lookups of the
// pricing cascade (contract items, customer and project rates) with what each sends.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using ReactionValues = std::vector<std::pair<const char*, const char*>>;

// Drives the T-order dialog through its OnItemChanged and OnItemModified handlers and judges the
// result from outside: requests that reach the fake service, field texts, flags and a modal
// warning. A test stores the form layout, opens the dialog on it, fills the fields and then calls
// a handler with the id of the field in question. That order matters, because the fields are found
// by the names the stored layout gives them and the handlers work on what is filled in by then.
// Lookup checks compare call counts from before and after the handler, since the fake keeps its
// history.
class TOrderReactionsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // Both order rights are granted for all tests here, so a test that expects no reaction
        // can't pass merely because one of these two is lacking.
        for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
            env.Grant(right);
    }
    void TearDown() override
    {
        // A scripted answer that no dialog consumed would otherwise stay queued and could answer a
        // box in a later test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // The department's designed form: the fields of the pricing cascade as plain boxes.
    static void StoreCascadeForm()
    {
        std::string items;
        // Rows are 26 high and 28 apart: project_name spans 40 to 66, project_type 68 to 94. The
        // sixteenth field, freight, starts at 460, which leaves y at 488 for the checkbox below
        // the loop; it ends at 514, inside the 640 of the surrounding note.
        int y = 40;
        for (const char* name :
             {"project_name", "project_type", "customer_name", "b_t", "charge_type", "price_type",
              "price_mode", "origin_address", "dest_address", "origin_station", "dest_station", "supplier",
              "vehicle_type", "price", "weight", "freight"}) {
            items += std::string("<item><name>") + name +
                     "</name><type>edit</type><db_type>string</db_type>" + "<name_rc><left>30</left><top>" +
                     std::to_string(y) + "</top><right>110</right><bottom>" + std::to_string(y + 26) +
                     "</bottom></name_rc><value_rc><left>110</left><top>" + std::to_string(y) +
                     "</top><right>400</right><bottom>" + std::to_string(y + 26) +
                     "</bottom></value_rc></item>";
            y += 28;
        }
        // Built apart from the loop because the pickup box is a bool checkbox with a caption
        // rectangle and no value rectangle. The pickup test needs it as a real control with a
        // window.
        items += "<item><name>need_pickup</name><type>checkbox</type><db_type>bool</db_type><name_rc><left>30"
                 "</left><top>" +
                 std::to_string(y) + "</top><right>200</right><bottom>" + std::to_string(y + 26) +
                 "</bottom></name_rc></item>";
        // The layout row belongs to department 7, the same id the lookup cases expect as
        // department_id in their requests.
        CAPPParamItem row;
        row.AddChild("id", "7711");
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", "t_order_ui");
        row.AddChild("name", "cascade");
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content",
                     "<item><name>RZ_T_ORDER</name><type>note</type><name_rc><left>0</left><top>0</top>"
                     "<right>1000</right><bottom>30</bottom></name_rc><value_rc><left>0</left><top>0"
                     "</top><right>1000</right><bottom>640</bottom></value_rc>" +
                         items + "</item>");
        // A fatal assertion leaves only this helper, which must return void for it; the calling
        // test is marked failed but runs on.
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    static void SetFields(CRZTMSTOrderDlg& dialog, const ReactionValues& values)
    {
        // Values go through the same conversion as the expected parts in ExpectHas, so Chinese
        // text is compared in one encoding.
        for (const auto& [name, value] : values)
            dialog.SetFieldText(name, platform::GbkToUtf8String(value).c_str());
    }
    // The parameters of the lookups sent to the path since `before`, one JSON text each.
    std::vector<std::string> Sent(const char* path, size_t before) const
    {
        // The count taken earlier serves as the first new index: with 2 calls before and 3 now,
        // only calls[2] is returned. Without a new call the result is empty.
        std::vector<std::string> sent;
        const auto calls = fake.CallsTo(path);
        for (size_t i = before; i < calls.size(); ++i)
            sent.push_back(calls[i].json);
        return sent;
    }
    static void ExpectHas(const std::string& json, const std::vector<std::string>& parts)
    {
        // Each part may stand anywhere in the JSON, so parameter order is not checked. The
        // expectation is not fatal, so one run reports all the missing parts.
        for (const std::string& part : parts)
            EXPECT_NE(json.find(platform::GbkToUtf8String(part)), std::string::npos) << part << "\n" << json;
    }
};

TEST_F(TOrderReactionsTest, ChosenValuesAskForTheContractItemsAndRatesTheyNarrow)
{
    struct Case {
        const char* name;
        ReactionValues fields;
        const char* chosen;
        const char* path; // null: nothing is sent
        std::vector<std::string> sent;
        std::vector<std::string> absent;
    };
    const char* contract = "/api/v1/queryCustomerContractItemParams";
    // The cases read best in pairs. Charge type "l" asks for item_name "line" and must leave
    // charge_type out, while "w" asks for "price_type" and sends it. For a vehicle price the
    // supplier travels as customer_name, even though the form holds a different customer. Blank
    // project or customer fields are set explicitly where their absence is what stops the lookup.
    const Case cases[] = {
        {"route lines for a line charge",
         {{"project_name", "华东配送"}, {"project_type", "dc"}, {"b_t", "t"}, {"charge_type", "l"}},
         "charge_type",
         contract,
         {R"("item_name":"line")", R"("strict":"1")", R"("project_name":"华东配送")", R"("b_t":"t")",
          R"("department_id":"7")", R"("offset":"0")", R"("rows":"50")"},
         {"charge_type\":"}},
        {"price types for another charge",
         {{"project_name", "华东配送"}, {"project_type", "dc"}, {"b_t", "t"}, {"charge_type", "w"}},
         "charge_type",
         contract,
         {R"("item_name":"price_type")", R"("charge_type":"w")"},
         {}},
        {"lines of the business type under a project",
         {{"project_name", "华东配送"},
          {"project_type", "dc"},
          {"b_t", "t"},
          {"customer_name", "杭州恒达纺织有限公司"}},
         "b_t",
         contract,
         {R"("item_name":"line")", R"("customer_name":"杭州恒达纺织有限公司")"},
         {}},
        {"no business-type lines without a project",
         {{"project_name", ""}, {"project_type", "dc"}, {"b_t", "t"}},
         "b_t",
         nullptr,
         {},
         {}},
        {"the supplier's vehicle types for a vehicle price",
         {{"project_name", "华东配送"},
          {"project_type", "dc"},
          {"supplier", "顺丰干线"},
          {"price_type", "vehicle"},
          {"customer_name", "杭州恒达纺织有限公司"}},
         "price_type",
         contract,
         {R"("item_name":"vehicle_type")", R"("customer_name":"顺丰干线")", R"("price_type":"vehicle")"},
         {}},
        {"no vehicle types for a weight price",
         {{"project_name", "华东配送"}, {"project_type", "dc"}, {"price_type", "weight"}},
         "price_type",
         nullptr,
         {},
         {}},
        {"customer rates of a chosen customer",
         {{"customer_name", "宁波海润电器有限公司"}},
         "customer_name",
         "/api/queryCustomerTMSRate",
         {R"("customer_name":"宁波海润电器有限公司")", R"("strict":"1")", R"("is_disabled":"0")",
          R"("department_id":"7")"},
         {"origin_station"}},
        {"customer rates narrowed by a chosen station",
         {{"customer_name", "宁波海润电器有限公司"}, {"dest_station", "苏州"}},
         "dest_station",
         "/api/queryCustomerTMSRate",
         {R"("customer_name":"宁波海润电器有限公司")", R"("dest_station":"苏州")"},
         {}},
        {"no rates for a station without a customer",
         {{"customer_name", ""}, {"origin_station", "杭州"}},
         "origin_station",
         nullptr,
         {},
         {}},
        {"the supplier's vehicles",
         {{"supplier", "顺丰干线"}},
         "supplier",
         "/api/queryVehicle",
         {R"("company":"顺丰干线")", R"("rz_query_type":"driver")"},
         {}},
    };
    StoreCascadeForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case keeps field values from leaking into the next one. The fake is
        // shared by the whole loop, so its calls pile up and only differences in count mean
        // anything.
        auto dialog = OpenTOrderDialog("custom", true);
        SetFields(*dialog, c.fields);
        // Events raised by filling the fields are handled before the counts are taken, so they are
        // not mistaken for the reaction under test.
        platform::test::ProcessEvents();
        // A case without a path still needs a baseline, so it watches the contract path; the rates
        // path is counted separately below.
        const char* watched = c.path != nullptr ? c.path : contract;
        const size_t before = fake.CallsTo(watched).size();
        const size_t ratesBefore = fake.CallsTo("/api/queryCustomerTMSRate").size();
        CControlItem* chosen = dialog->Field(c.chosen);
        ASSERT_NE(chosen, nullptr);
        dialog->OnItemChanged(31, chosen->id);
        if (c.path == nullptr) {
            // Waiting comes first, because a lookup still on its way would be missed if the counts
            // were compared at once.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(contract).size(), before);
            EXPECT_EQ(fake.CallsTo("/api/queryCustomerTMSRate").size(), ratesBefore);
        } else {
            ASSERT_TRUE(
                platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 5000));
            const std::vector<std::string> sent = Sent(c.path, before);
            // One choice must lead to one request; a second one already recorded here fails the
            // case.
            ASSERT_EQ(sent.size(), 1u);
            ExpectHas(sent[0], c.sent);
            // These parts are searched without conversion, which works because they are plain
            // ASCII.
            for (const std::string& part : c.absent)
                EXPECT_EQ(sent[0].find(part), std::string::npos) << part << "\n" << sent[0];
        }
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderReactionsTest, AProjectDepartmentAsksForNoCustomerRates)
{
    // Set before the dialog opens. The customer chosen below is the one that does trigger a rate
    // request in the case table above, so this flag makes the difference.
    env.projectDepartment = true;
    StoreCascadeForm();
    auto dialog = OpenTOrderDialog("custom", true);
    SetFields(*dialog, {{"customer_name", "宁波海润电器有限公司"}});
    dialog->OnItemChanged(31, dialog->Field("customer_name")->id);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryCustomerTMSRate").empty());
    dialog->DestroyWindow();
}

TEST_F(TOrderReactionsTest, ReactionsWaitForNewOrModifyMode)
{
    StoreCascadeForm();
    // The second argument is false here and true in the other tests; with it both handlers must
    // stay idle.
    auto dialog = OpenTOrderDialog("custom", false);
    SetFields(*dialog, {{"customer_name", "宁波海润电器有限公司"},
                        {"price_type", "weight"},
                        {"price", "2"},
                        {"weight", "3"},
                        {"freight", "9"}});
    dialog->OnItemChanged(31, dialog->Field("customer_name")->id);
    dialog->OnItemModified(25, dialog->Field("price")->id);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryCustomerTMSRate").empty());
    // Pricing would have given 2 * 3 = 6, so the prefilled 9 shows that the freight was left
    // alone.
    EXPECT_EQ(dialog->FieldText("freight"), "9");
    dialog->DestroyWindow();
}

TEST_F(TOrderReactionsTest, TypedPriceAndWeightPriceTheFreight)
{
    StoreCascadeForm();
    auto dialog = OpenTOrderDialog("custom", true);
    SetFields(*dialog, {{"price_type", "weight"}, {"price", "2.5"}, {"weight", "4"}});
    dialog->OnItemModified(25, dialog->Field("weight")->id);
    // 2.5 * 4 gives 10, written without decimals. The text is read straight after the call, so the
    // freight must be set before the handler returns.
    EXPECT_EQ(dialog->FieldText("freight"), "10");
    dialog->DestroyWindow();
}

TEST_F(TOrderReactionsTest, PickupCannotBeUntickedOnceItsVehicleIsDispatched)
{
    struct Case {
        const char* batches;
        const char* loaded;
        const char* ticked;
        const char* shown;
        bool modified;
        bool warned;
    };
    // With no batches, unticking stands and marks the field modified, while a tick equal to the
    // record does not. With 2 batches, unticking a loaded "1" is refused: the box shows "1" again,
    // stays unmodified and the warning appears. If the record already held "0", nothing changes
    // and no warning comes despite the batches.
    const Case cases[] = {
        {"0", "1", "0", "0", true, false},
        {"0", "1", "1", "1", false, false},
        {"2", "1", "0", "1", false, true},
        {"2", "0", "0", "0", false, false},
    };
    StoreCascadeForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.batches) + c.loaded + c.ticked);
        auto dialog = OpenTOrderDialog("custom", true);
        CControlItem* box = dialog->Field("need_pickup");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->window, nullptr);
        // The record plays the loaded order and the box the user's click; both must be in place
        // before the handler compares them.
        dialog->m_record.SetValue("pickup_batch_count", c.batches);
        dialog->m_record.SetValue("need_pickup", c.loaded);
        box->SetValue(c.ticked);
        std::string warning;
        // Queued ahead of the handler, since the warning runs modally inside that call and nothing
        // after it could close the box. It is queued only when a warning is due, so no answer is
        // left over for the next case.
        if (c.warned)
            platform::test::PushModalAction([&warning](HWND w) {
                // A box of another class is still ended but leaves the text empty, so the
                // comparison below fails instead of the test hanging.
                if (auto* d = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(w)))
                    warning = d->m_text.str();
                static_cast<CDialog*>(CWnd::FromHandle(w))->EndDialog(IDOK);
            });
        dialog->OnItemModified(25, box->id);
        EXPECT_EQ(dialog->Field("need_pickup")->GetValue(), CString(c.shown));
        EXPECT_EQ(dialog->Field("need_pickup")->modified != 0, c.modified);
        EXPECT_EQ(warning, c.warned ? "　　该运单已经派车提货，需要把该运单的提货单取消后，才能更改！" : "");
        dialog->DestroyWindow();
    }
}

} // namespace
