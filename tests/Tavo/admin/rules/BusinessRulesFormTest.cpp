// 业务规则 against the stand-in: the rules of the working branch asked for and shown, rows and
// options by right, change marks, the save carrying only what changed (numbers as numbers), the
// session following a save at once, replies for a branch left behind dropped, and the offline
// form that keeps its changes.

#include "tests/Tavo/admin/rules/BusinessRulesFixture.h"
#include "tests/Tavo/framework/lists/ScrolledFormPlace.h"

#include "Tavo/store/LogisticsDB.h"
#include "src/system/Log.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace
{

TEST_F(BusinessRulesTest, OpeningShowsTheWorkingBranchsRulesAndOptions)
{
    for (const char* right : {"rz_s_order_mg", "wms_mg"})
        env.Grant(right);
    Open();
    const auto queries = fake.CallsTo("/api/queryRule");
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_NE(queries[0].json.find(R"("department_id":"7")"), std::string::npos) << queries[0].json;
    // The branch combo of the WMS options asks for the enabled branches.
    const auto branches = fake.CallsTo("/api/queryDepartment");
    ASSERT_EQ(branches.size(), 1u);
    EXPECT_NE(branches[0].json.find(R"("department_state":"enabled")"), std::string::npos)
        << branches[0].json;
    EXPECT_EQ(env.subscribed, "event_department_changed");

    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "dp_code")), "YD");
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "seq")), "1287");
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "with_dc")), "1");
    EXPECT_EQ(Shown(Rule("C_HAND_OVER", "dp_code")), "JZ");
    // The hand-over numbers come from the company: its row stays locked but for the box.
    EXPECT_EQ(Shown(Rule("RZ_HAND_OVER", "use_c")), "1");
    EXPECT_FALSE(Usable(Rule("RZ_HAND_OVER", "dp_code")));
    EXPECT_TRUE(Usable(Rule("RZ_HAND_OVER", "use_c")));
    EXPECT_TRUE(Usable(Rule("RZ_SHIPPING_ORDER", "dp_code")));

    EXPECT_EQ(Shown(Option("fee_decimal_2")), "2");
    EXPECT_EQ(Shown(Option("multi_bill")), "1");
    EXPECT_EQ(Shown(Option("billing_window")), "3");
    EXPECT_EQ(session->billingWindow, 3);
    EXPECT_TRUE(session->multiBill);
    // The options went into the local copy of the branch, for a later offline login.
    EXPECT_EQ(theLogisticsDB.GetParamsSettingValue("1001", "7", "multi_bill"), "1");
    // Nothing counts as changed after the reply.
    EXPECT_EQ(form->FindItem(CRZSetupBusinessRulesSubDlg::kRulesSection)->modified_count, 0);
    EXPECT_EQ(form->FindItem(CRZSetupBusinessRulesSubDlg::kOptionsSection)->modified_count, 0);
}

TEST_F(BusinessRulesTest, RowsFollowTheRightsAndCarryTheirFields)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const Case cases[] = {
        {{}, {}, {"RZ_SHIPPING_ORDER", "WMS_IN_ORDER", "C_SHIPPING_ORDER"}},
        {{"rz_s_order_mg"},
         {"RZ_SHIPPING_ORDER", "C_HAND_OVER", "RZ_HAND_OVER"},
         {"C_SHIPPING_ORDER", "RZ_ORDER"}},
        {{"wms_order_in_mg", "v1_drayage_mg"},
         {"WMS_IN_ORDER", "RZ_DRAYAGE_ORDER", "RZ_DRAYAGE_ORDER_BATCH_NUMBER"},
         {"WMS_OUT_ORDER", "RZ_DRAYAGE_STATEMENT"}},
        {{"company_rule_update", "tms_dispatch_mg"}, {"C_SHIPPING_ORDER", "RZ_TMS_DISPATCH"}, {"DISPATCH"}},
    };
    for (const Case& c : cases) {
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        Open();
        // The section's title is there whatever the rights.
        EXPECT_NE(form->FindItem("order_number_rule"), nullptr);
        const CControlItem* section = form->FindItem(CRZSetupBusinessRulesSubDlg::kRulesSection);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->GetChildCount(), static_cast<int>(c.shown.size()));
        for (const char* table : c.shown)
            EXPECT_NE(section->FindItemSz(table), nullptr) << table;
        for (const char* table : c.hidden)
            EXPECT_EQ(section->FindItemSz(table), nullptr) << table;
        Close();
    }
    env.rights.Clear();
    env.Grant("rz_s_order_mg");
    Open();
    // The waybill row has every field, the hand-over row no dash, pieces or repeat check, and its
    // company box where the dash would stand.
    for (const char* field : {"p_name", "dp_code", "y_num", "m_num", "d_num", "with_dc", "s_num", "seq",
                              "with_h_line", "with_piece", "not_repetition", "use_c"})
        EXPECT_NE(Rule("RZ_SHIPPING_ORDER", field), nullptr) << field;
    for (const char* field : {"with_h_line", "with_piece", "not_repetition", "with_dc"})
        EXPECT_EQ(Rule("RZ_HAND_OVER", field), nullptr) << field;
    EXPECT_EQ(Rule("RZ_HAND_OVER", "use_c")->name_rc.left, 770);
    // The waybill's marks stand one after the other as they are drawn, an even gap apart on the
    // same line, the last ending where the rows' title lines end.
    const char* const marks[] = {"with_h_line", "with_piece", "not_repetition", "use_c"};
    CRect drawn[std::size(marks)];
    for (size_t i = 0; i < std::size(marks); ++i) {
        const CControlItem* mark = Rule("RZ_SHIPPING_ORDER", marks[i]);
        ASSERT_NE(mark->window, nullptr) << marks[i];
        mark->window->GetWindowRect(&drawn[i]);
    }
    const int gap = drawn[1].left - drawn[0].right;
    EXPECT_GT(gap, 0);
    for (size_t i = 1; i < std::size(marks); ++i) {
        EXPECT_EQ(drawn[i].left - drawn[i - 1].right, gap) << marks[i];
        EXPECT_EQ(drawn[i].top, drawn[0].top) << marks[i];
    }
    EXPECT_LE(Rule("RZ_SHIPPING_ORDER", "use_c")->name_rc.right, 1120);
    // Rows from y 80 in 40-px rows, fields where the form's columns stand.
    EXPECT_EQ(Rule("RZ_SHIPPING_ORDER", "seq")->value_rc, CRect(708, 80, 768, 120));
    EXPECT_EQ(Rule("C_HAND_OVER", "dp_code")->name_rc, CRect(100, 120, 135, 160));
    EXPECT_EQ(Rule("RZ_HAND_OVER", "d_num")->value_rc, CRect(409, 160, 449, 200));
}

TEST_F(BusinessRulesTest, OptionsFollowTheRightsWithTheirChoices)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const Case cases[] = {
        {{"wms_mg"},
         {"unit_of_weight", "dispatch_pic_limit", "query_time_range", "wms_fifo", "wms_to_dep",
          "dispatch_type", "driver_fixed", "wms_in_out_date_has_time", "s_order_export", "wms_order_ui",
          "check_sorder_fee"},
         {"multi_bill", "billing_window", "wms_out_to_shipping_order", "s_order_ui", "t_order_ui",
          "no_advanced", "inspect_advance_days", "advanced_fee_to_shipping_order"}},
        {{"rz_t_order_mg"},
         {"advanced_fee_to_shipping_order", "t_order_ui", "t_order_add_goods"},
         {"multi_bill"}},
        {{"dispatch_mg", "tms_dispatch_mg"}, {"dispatch_ui", "dispatching_has_time"}, {"wms_order_ui"}},
    };
    for (const Case& c : cases) {
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        Open();
        for (const char* key : c.shown)
            EXPECT_NE(Option(key), nullptr) << key;
        for (const char* key : c.hidden)
            EXPECT_EQ(Option(key), nullptr) << key;
        // Every group's title shows.
        for (const char* group : {"base_params_setting", "tms_params_setting", "datetime_format",
                                  "datetime_limit", "export_setting", "form_ui_setting"})
            EXPECT_NE(form->FindItem(group), nullptr) << group;
        if (CControlItem* sync = Option("advanced_fee_to_shipping_order")) {
            // Without waybills the expense goes to the orders; "1" is stored either way.
            EXPECT_EQ(platform::GbkToUtf8String(sync->FindItemSz("1")->displayname.str()),
                      Utf8(u8"同步到订单"));
        }
        if (CControlItem* dispatch = Option("dispatch_ui")) {
            // The logistics list wins and ends with 定制; it is placed a second time, one row lower.
            EXPECT_NE(dispatch->FindItemSz("custom"), nullptr);
            EXPECT_EQ(platform::GbkToUtf8String(dispatch->FindItemSz("d1")->displayname.str()),
                      Utf8(u8"模板1"));
        }
        if (CControlItem* wms = Option("wms_order_ui")) {
            EXPECT_EQ(wms->FindItemSz("custom"), nullptr);
        }
        Close();
    }
    // Offline the waybill block, its date formats and the reminder days show without a right.
    env.rights.Clear();
    env.offline = true;
    session->offlineMark = true;
    Open();
    for (const char* key : {"multi_bill", "billing_window", "accept_date_has_time", "scrap_advance_days"})
        EXPECT_NE(Option(key), nullptr) << key;
    EXPECT_EQ(Option("dispatching_has_time"), nullptr);
}

TEST_F(BusinessRulesTest, RuleFieldsCompareAsTextOrAsNumbers)
{
    env.Grant("rz_s_order_mg");
    Open();
    struct Case {
        const char* field;
        const char* typed;
        bool marked;
    };
    // Stored: y_num "2", s_num "4", seq "1287", dp_code "YD".
    const Case cases[] = {
        {"y_num", "02", false}, {"y_num", "3", true},   {"s_num", "x", true},    {"s_num", "4", false},
        {"seq", "01287", true}, {"seq", "1287", false}, {"dp_code", "yd", true}, {"dp_code", "YD", false},
    };
    for (const Case& c : cases) {
        CControlItem* field = Rule("RZ_SHIPPING_ORDER", c.field);
        Type(field, c.typed);
        EXPECT_EQ(field->modified == 1, c.marked) << c.field << " <- " << c.typed;
        Type(field, field->value.GetString());
        EXPECT_EQ(field->modified, 0) << c.field;
    }
}

TEST_F(BusinessRulesTest, ASaveSendsOnlyTheChangesAndTheSessionFollowsAtOnce)
{
    for (const char* right : {"rz_s_order_mg", "company_rule_update"})
        env.Grant(right);
    Open();
    Type(Rule("RZ_SHIPPING_ORDER", "seq"), "01300");
    Type(Rule("C_SHIPPING_ORDER", "s_num"), "7");
    Choose(Option("fee_decimal_2"), "0");
    const std::string sent = Save();
    // The request's branch is the working one; the company rule goes out under branch 0; the
    // sequence travels as the number it is.
    EXPECT_NE(sent.find(R"({"items":[{"department_id":"7","ORDER_NUMBER":[)"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"({"s_num":7,"department_id":"0","table_name":"C_SHIPPING_ORDER"})"),
              std::string::npos)
        << sent;
    EXPECT_NE(sent.find(R"({"seq":1300,"table_name":"RZ_SHIPPING_ORDER"})"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("RZ_PARAMS_SETTING":[{"type":"config","name":"fee_decimal_2","value":"0"}])"),
              std::string::npos)
        << sent;
    EXPECT_EQ(sent.find("dp_code"), std::string::npos) << sent;
    EXPECT_EQ(KeptNumberRuleField(fake.RecordStore(), "7", "RZ_SHIPPING_ORDER", "seq"), "1300");
    EXPECT_EQ(KeptNumberRuleField(fake.RecordStore(), "0", "C_SHIPPING_ORDER", "s_num"), "7");
    EXPECT_EQ(KeptBusinessOption(fake.RecordStore(), "7", "fee_decimal_2"), "0");
    // The reply's options are the session's now, and the form shows them unchanged.
    EXPECT_EQ(session->feeDecimal2, 0);
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "seq")), "1300");
    EXPECT_EQ(Rule("RZ_SHIPPING_ORDER", "seq")->modified, 0);
    EXPECT_EQ(Option("fee_decimal_2")->modified, 0);

    // Saving again without a change sends both sections empty.
    const std::string unchanged = Save();
    EXPECT_NE(unchanged.find(R"({"items":[{"department_id":"7","ORDER_NUMBER":"","RZ_PARAMS_SETTING":""}]})"),
              std::string::npos)
        << unchanged;
}

TEST_F(BusinessRulesTest, ARuleNumberThatIsNoNumberIsRefusedAndPutBack)
{
    env.Grant("rz_s_order_mg");
    Open();
    for (const char* typed : {"", "-", "12-3"}) {
        Type(Rule("RZ_SHIPPING_ORDER", "seq"), typed);
        CatchWarning();
        const size_t before = fake.CallsTo("/api/v1/updateRule").size();
        form->SaveForm(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 10000)) << typed;
        EXPECT_EQ(warning, Utf8(u8"【托运单 当前序号】输入有误，请输入正确后再保存！"));
        Settle();
        EXPECT_EQ(fake.CallsTo("/api/v1/updateRule").size(), before) << typed;
        EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "seq")), "1287") << typed;
        EXPECT_EQ(Rule("RZ_SHIPPING_ORDER", "seq")->modified, 0) << typed;
    }
}

TEST_F(BusinessRulesTest, TheCompanyNumberBoxLocksItsRow)
{
    env.Grant("rz_s_order_mg");
    Open();
    CControlItem* useCompany = Rule("RZ_SHIPPING_ORDER", "use_c");
    Click(useCompany);
    EXPECT_EQ(useCompany->modified, 1);
    for (const char* field : {"dp_code", "seq", "with_piece"})
        EXPECT_FALSE(Usable(Rule("RZ_SHIPPING_ORDER", field))) << field;
    EXPECT_TRUE(Usable(useCompany));
    Click(useCompany);
    EXPECT_EQ(useCompany->modified, 0);
    for (const char* field : {"dp_code", "seq", "with_piece"})
        EXPECT_TRUE(Usable(Rule("RZ_SHIPPING_ORDER", field))) << field;
}

TEST_F(BusinessRulesTest, ABranchSwitchReloadsAndALateReplyForTheOldBranchIsDropped)
{
    env.Grant("rz_s_order_mg");
    Open();
    EXPECT_EQ(session->feeDecimal2, 2);
    Type(Rule("RZ_SHIPPING_ORDER", "seq"), "1400");
    env.departmentId = "15";
    session->workingDepartmentId = "15";
    form->OnDataEvent("event_department_changed", 2, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return form->ShownBranch() == "15"; }, 10000));
    Settle();
    EXPECT_NE(fake.CallsTo("/api/queryRule").back().json.find(R"("department_id":"15")"), std::string::npos);
    // The unsaved change is gone with the old branch.
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "seq")), "88");
    EXPECT_EQ(session->feeDecimal2, 1);

    // An answer to the first query, arriving only now, changes nothing.
    auto* late = new CAPPParamItem;
    late->AddChild("code", "0");
    late->AddChild("cmd", "1");
    late->AddChild("tag", CRZSetupBusinessRulesSubDlg::kQueryTag);
    late->AddChild("q_seq", "1");
    CAPPParamItem* row = late->AddChild("RZ_PARAMS_SETTING", "")->AddObject("item");
    row->AddChild("name", "fee_decimal_2");
    row->AddChild("value", "3");
    (void)form->PostReply(late);
    Settle();
    EXPECT_EQ(session->feeDecimal2, 1);
    EXPECT_EQ(Shown(Option("fee_decimal_2")), "1");
    EXPECT_EQ(theLogisticsDB.GetParamsSettingValue("1001", "15", "fee_decimal_2"), "1");
}

TEST_F(BusinessRulesTest, OfflineTheLocalOptionsShowAndASaveKeepsTheChanges)
{
    env.Grant("rz_s_order_mg");
    ASSERT_TRUE(theLogisticsDB.SetParamsSetting("1001", "7", "multi_bill", "1"));
    ASSERT_TRUE(theLogisticsDB.SetParamsSetting("1001", "7", "fee_decimal_2", "1"));
    env.offline = true;
    session->offlineMark = true;
    Open();
    EXPECT_TRUE(fake.CallsTo("/api/queryRule").empty());
    EXPECT_EQ(Shown(Option("multi_bill")), "1");
    EXPECT_EQ(Shown(Option("fee_decimal_2")), "1");
    // The rules are not kept here: the form shows its initial values.
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "y_num")), "2");
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "s_num")), "3");
    Choose(Option("fee_decimal_2"), "0");
    CatchWarning();
    form->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 10000));
    EXPECT_EQ(warning, Utf8(u8"离线登录时不能保存业务规则!"));
    EXPECT_TRUE(fake.CallsTo("/api/v1/updateRule").empty());
    EXPECT_EQ(Option("fee_decimal_2")->modified, 1);
}

TEST_F(BusinessRulesTest, TheMachineSettingsAreKeptHereAndNeverSent)
{
    Open();
    const size_t posts = fake.Calls().size();
    CControlItem* interval = form->FindItem("alarm_interval");
    Type(interval, "1");
    EXPECT_EQ(theLogisticsDB.GetConfigParam("config", "alarm_interval", CString()), "1");
    Type(interval, "12");
    EXPECT_EQ(theLogisticsDB.GetConfigParam("config", "alarm_interval", CString()), "12");
    Click(form->FindItem("close_alarm"));
    EXPECT_EQ(theLogisticsDB.GetConfigParam("config", "close_alarm", CString()), "1");
    EXPECT_EQ(interval->modified, 0);
    const int threshold = LogThreshold;
    Click(form->FindItem("open_log"));
    EXPECT_EQ(LogThreshold, 3);
    Click(form->FindItem("open_log"));
    EXPECT_EQ(LogThreshold, 1);
    LogThreshold = threshold;
    EXPECT_EQ(fake.Calls().size(), posts);
    // 更新省市 asks the main window for the region tree again.
    (void)form->OnCommandId(0, 1388);
    EXPECT_EQ(env.regionRequests, 1);
}

TEST_F(BusinessRulesTest, ANegativeBillingWindowIsRefused)
{
    env.Grant("rz_s_order_mg");
    Open();
    CControlItem* window = Option("billing_window");
    CatchWarning();
    Type(window, "-1");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 10000));
    EXPECT_EQ(warning, Utf8(u8"输入天数不能小于0"));
    Settle();
    EXPECT_EQ(Shown(window), "3");
    EXPECT_EQ(window->modified, 0);
    Type(window, "5");
    EXPECT_EQ(window->modified, 1);
}

} // namespace

namespace
{

TEST_F(BusinessRulesTest, TheScrollHostReachesTheFormsLastRow)
{
    for (const char* right : {"rz_s_order_mg", "wms_mg", "dispatch_mg", "vehicle_mg"})
        env.Grant(right);
    Open();
    const CControlItem* save = form->FindItemById(kCmdSave);
    ASSERT_NE(save, nullptr);
    // The form is as tall as its content: the local row 50 px above its foot.
    EXPECT_EQ(form->GetInitialHeight(), save->name_rc.top - 5 + 50);
    CRect shown;
    form->GetWindowRect(&shown);
    EXPECT_EQ(shown.Height(), form->GetInitialHeight());
    EXPECT_EQ(shown.Width(), CRZSetupBusinessRulesSubDlg::kFormWidth);
}

} // namespace

namespace
{

TEST_F(BusinessRulesTest, TheWheelScrollsDownToTheFormsFoot)
{
    for (const char* right :
         {"rz_s_order_mg", "wms_mg", "dispatch_mg", "vehicle_mg", "rz_transport_order_mg"})
        env.Grant(right);
    Open();
    CScrollViewDlg& view = page->GetView();
    for (int turn = 0; turn < 400; ++turn)
        view.ScrollByWheel(-120);
    Settle();
    CRect viewport;
    view.GetViewport().GetClientRect(&viewport);
    CRect shown;
    form->GetWindowRect(&shown);
    EXPECT_GT(view.GetVertOffset(), 0);
    EXPECT_EQ(view.GetVertOffset() + viewport.Height() + 0, form->GetInitialHeight())
        << "bar max " << view.GetVertBar().GetMaxPos() << " form " << shown.Height();
}

} // namespace

namespace
{

TEST_F(BusinessRulesTest, AFailedSaveKeepsTheChangesForTheNextPress)
{
    env.Grant("rz_s_order_mg");
    Open();
    Type(Rule("RZ_SHIPPING_ORDER", "dp_code"), "HZ");
    fake.FailPath("/api/v1/updateRule", FakeFault::ServiceError, 1);
    CatchWarning();
    form->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 10000));
    // The service's own words, in brackets.
    EXPECT_EQ(warning.rfind(Utf8(u8"【"), 0), 0u) << warning;
    Settle();
    // The form stays in its host, the change still marked and the session untouched.
    EXPECT_NE(form->GetSafeHwnd(), nullptr);
    EXPECT_EQ(Rule("RZ_SHIPPING_ORDER", "dp_code")->modified, 1);
    EXPECT_EQ(Shown(Rule("RZ_SHIPPING_ORDER", "dp_code")), "HZ");
    const std::string again = Save();
    EXPECT_NE(again.find(R"({"dp_code":"HZ","table_name":"RZ_SHIPPING_ORDER"})"), std::string::npos) << again;
    EXPECT_EQ(KeptNumberRuleField(fake.RecordStore(), "7", "RZ_SHIPPING_ORDER", "dp_code"), "HZ");
}

} // namespace

namespace
{

TEST_F(BusinessRulesTest, ASavedWeightUnitRenamesTheWeightConstantsAtOnce)
{
    // The unit constants and their names in each unit language, as the start-up sync keeps them.
    CAPPParamItem* constants = session->GetConstants();
    const auto addGroup = [constants](const char* type,
                                      std::initializer_list<std::pair<const char*, std::string>> rows) {
        CAPPParamItem* group = constants->GetOrAddChild(type);
        for (const auto& [code, descr] : rows) {
            CAPPParamItem* row = group->AddChild("item", "");
            row->AddChild("code", code);
            row->AddChild("descr", descr);
        }
    };
    addGroup("weight", {{"kg", "kg"}, {"t", "t"}});
    addGroup("volume", {{"m3", "m3"}});
    addGroup("weight_en", {{"kg", "kg"}, {"t", "t"}});
    addGroup("weight_cp", {{"kg", "KG"}, {"t", "T"}});
    addGroup("weight_cn", {{"kg", Utf8(u8"公斤")}, {"t", Utf8(u8"吨")}});
    addGroup("volume_cn", {{"m3", Utf8(u8"立方米")}});
    Open();
    EXPECT_EQ(session->GetConstantDescr("weight", "kg").str(), "kg");

    Choose(Option("weight_unit"), "weight_cn");
    // Chosen but not yet saved: the constants keep the language the service holds.
    EXPECT_EQ(session->GetConstantDescr("weight", "kg").str(), "kg");
    const std::string sent = Save();
    EXPECT_NE(sent.find(R"({"type":"config","name":"weight_unit","value":"weight_cn"})"), std::string::npos)
        << sent;
    EXPECT_EQ(KeptBusinessOption(fake.RecordStore(), "7", "weight_unit"), "weight_cn");
    EXPECT_EQ(session->GetConstantDescr("weight", "kg").str(), Utf8(u8"公斤"));
    EXPECT_EQ(session->GetConstantDescr("weight", "t").str(), Utf8(u8"吨"));
    // The volume keeps its own unit language.
    EXPECT_EQ(session->GetConstantDescr("volume", "m3").str(), "m3");

    Choose(Option("weight_unit"), "weight_cp");
    (void)Save();
    EXPECT_EQ(session->GetConstantDescr("weight", "kg").str(), "KG");
}

} // namespace

// The form's view keeps the form's 1160 px, centred: a narrower page cuts it at both edges alike
// rather than squeezing it. From the top margin down to the bottom one.
TEST_F(BusinessRulesTest, TheFormKeepsItsWidthCentredInANarrowPage)
{
    Open();
    const struct {
        int pageWidth;
        CRect view;
    } cases[] = {
        {1180, CRect(10, 10, 1170, 775)},
        {700, CRect(-230, 10, 930, 775)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrolledViewAt(*page, c.pageWidth, 780), c.view) << c.pageWidth;
}
