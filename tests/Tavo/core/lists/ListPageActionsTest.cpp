// The sample statement page against the fake service, continued: the record actions of every
// dialog, rows changed by other dialogs, fee closing with its menu, the export menu and the
// import commands, opened through recording fakes of their dialogs.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceStatementChain.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "platform/windows/Menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace
{

class ListPageActionsTest : public ListPageSampleTest
{
};

TEST_F(ListPageActionsTest, RecordActionsAskWithTheirCountAndPostQualifyingIds)
{
    auto page = OpenPage();
    page->m_apiPaths[kPathRestore] = "/api/uninvalidRZSOrderStatement";
    page->m_apiPaths[kPathEnable] = "/api/enableRZSOrderStatement";
    page->m_apiPaths[kPathDeactivate] = "/api/deactivateRZSOrderStatement";
    page->m_apiPaths[kPathFreeze] = "/api/freezeRZSOrderStatement";
    page->m_apiPaths[kPathUnfreeze] = "/api/unfreezeRZSOrderStatement";
    const char* rows[] = {"DZ2026120001", "DZ2026120002", "DZ2026120003", "DZ2026120004", "DZ2026120005"};
    struct Case {
        const char* name;
        int command;
        const char* path;
        const char* field;
        std::vector<const char*> values; // per row; null leaves the field out
        const char* question;
        std::vector<const char*> ids;
    };
    // Row 05's id is "0" in every case: it never goes out.
    const Case cases[] = {
        {"enable takes all but 0, a missing flag too",
         1428,
         "/api/enableRZSOrderStatement",
         "is_deactive",
         {"1", "1", "0", nullptr, "1"},
         "您确认要【启用】所选的3条记录吗？",
         {"61001", "61002", "61004"}},
        {"deactivate takes 0 only",
         1429,
         "/api/deactivateRZSOrderStatement",
         "is_deactive",
         {"1", "0", "0", nullptr, "0"},
         "您确认要【停用】所选的2条记录吗？",
         {"61002", "61003"}},
        {"freeze takes rows not held",
         1340,
         "/api/freezeRZSOrderStatement",
         "is_hold",
         {"0", "1", "0", "", "0"},
         "您确认要【冻结】所选的2条记录吗？",
         {"61001", "61003"}},
        {"unfreeze takes held rows, an empty flag too",
         1339,
         "/api/unfreezeRZSOrderStatement",
         "is_hold",
         {"0", "1", "0", "", "1"},
         "您确认要【取消冻结】所选的2条记录吗？",
         {"61002", "61004"}},
        {"restore takes invalid rows",
         1445,
         "/api/uninvalidRZSOrderStatement",
         "is_invalid",
         {"1", "0", "1", "0", "1"},
         "您确认要【恢复】所选的2条记录吗？",
         {"61001", "61003"}},
        {"invalidate takes the others",
         kCmdInvalidate,
         "/api/invalidRZSOrderStatement",
         "is_invalid",
         {"1", "0", "1", "0", "0"},
         "您确认要【作废】所选的2条记录吗？",
         {"61002", "61004"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows as shown are the statements as the service holds them.
        for (int i = 0; i < 5; ++i) {
            CRZTable* record = page->RecordOf(rows[i]);
            record->RemoveValue(c.field);
            const char* value = c.values[static_cast<size_t>(i)];
            if (value)
                record->SetValue(c.field, value);
            ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, record->GetValue("id").str(),
                                                  FakeRecordStore::Record{{c.field, value ? value : ""}}));
        }
        page->RecordOf(rows[4])->SetValue("id", "0");
        Tick(*page, {rows[0], rows[1], rows[2], rows[3], rows[4]});
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(c.path).size();
        page->OnCommandId(0, c.command);
        ASSERT_TRUE(AwaitPost(c.path, before + 1));
        EXPECT_EQ(questions.back(), c.question);
        SentItems expected;
        for (const char* id : c.ids)
            expected.push_back({std::string("id=") + id});
        EXPECT_EQ(ItemsSentTo(c.path), expected);
        page->RecordOf(rows[4])->SetValue("id", "61005");
    }
    // Ticked rows of which none qualifies: nothing is asked, even with a qualifying current row.
    for (const char* number : rows)
        page->RecordOf(number)->SetValue("is_deactive", "0");
    page->RecordOf("DZ2026120009")->SetValue("is_deactive", "1");
    MakeCurrent(*page, "DZ2026120009");
    Tick(*page, {rows[0], rows[1]});
    const size_t asked = questions.size();
    page->OnCommandId(0, 1428);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(questions.size(), asked);
    // An action whose path is empty does nothing.
    page->m_apiPaths[kPathDeactivate] = "";
    page->OnCommandId(0, 1429);
    EXPECT_EQ(questions.size(), asked);
    page->DestroyWindow();
}

TEST_F(ListPageActionsTest, InvalidatingTheCurrentRowAndTheFormRecord)
{
    auto page = OpenPage();
    page->Grid()->UncheckAll();
    // No current row: the question is still asked, and nothing is sent.
    page->Grid()->SetCurSel(-1);
    AnswerQuestion(true);
    page->OnCommandId(0, 1977);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要作废该条记录吗？");
    EXPECT_TRUE(fake.CallsTo("/api/invalidRZSOrderStatement").empty());
    // A key that only starts with digits is not an id.
    MakeCurrent(*page, "DZ2026120002");
    const int rowId = page->RowOf("DZ2026120002");
    page->Grid()->SetItemKey(rowId, "12abc");
    AnswerQuestion(true);
    page->OnCommandId(0, 32778);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/invalidRZSOrderStatement").empty());
    page->Grid()->SetItemKey(rowId, "61002");
    AnswerQuestion(true);
    page->OnCommandId(0, 1977);
    ASSERT_TRUE(AwaitPost("/api/invalidRZSOrderStatement"));
    EXPECT_EQ(ItemsSentTo("/api/invalidRZSOrderStatement"), (SentItems{{"id=61002"}}));

    // The form's record: its "id" item decides, and the tag is the table name.
    auto* form = new CControlItem;
    form->name = page->m_tableName;
    form->type = "container";
    form->db_type = "table";
    form->alias = "temp"; // kept for the moment: not a list to refresh
    auto* id = new CControlItem;
    id->name = "id";
    id->type = "id";
    form->AddChild(id);
    page->AddItem(form);
    for (const char* value : {"abc", "0"}) {
        id->value = value;
        page->OnCommandId(0, 1937);
    }
    EXPECT_EQ(questions.size(), 3u);
    id->value = "61012";
    AnswerQuestion(true);
    page->OnCommandId(0, 1937);
    ASSERT_TRUE(AwaitPost("/api/invalidRZSOrderStatement", 2));
    EXPECT_EQ(ItemsSentTo("/api/invalidRZSOrderStatement"), (SentItems{{"id=61012"}}));
    EXPECT_EQ(fake.CallsTo("/api/invalidRZSOrderStatement").back().json.find("RZ_SHIPPING_ORDER_STATEMENT"),
              std::string::npos); // the tag stays on the client
    page->DestroyWindow();
}

TEST_F(ListPageActionsTest, RowsChangedElsewhereAreReloadedRemovedAndAdded)
{
    auto page = OpenPage();
    const CString table = "rz_shipping_order_statement";
    auto event = [&](int code, const char* id) {
        CAPPParamItem params;
        params.AddChild("table_name", "RZ_SHIPPING_ORDER_STATEMENT");
        params.AddChild("items", "")->AddChild("item", "")->AddChild("id", id);
        page->DeliverDataEvent(table, code, &params);
    };
    // An update: the row is read again and shows the service's values.
    page->RecordOf("DZ2026120002")->SetValue("customer_name", "stale");
    event(5, "61002");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("DZ2026120002")->GetValue("customer_name") != "stale"; }, 5000));
    auto lookups = fake.CallsTo("/api/queryRZSOrderStatement");
    CAPPParamItem params;
    (void)ParseJsonText(&params, lookups.back().json.c_str(), 0);
    EXPECT_EQ(params.GetChildValue("id"), "61002");
    EXPECT_EQ(params.GetChildValue("rows"), "1");
    EXPECT_EQ(params.GetChildValue("department_id"), "12");

    // A deleted row leaves the list at once, without asking the service.
    const size_t asked = fake.CallsTo("/api/queryRZSOrderStatement").size();
    event(4, "61003");
    EXPECT_EQ(page->RowOf("DZ2026120003"), 0);
    EXPECT_EQ(page->Grid()->GetItemCount(), 39);
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderStatement").size(), asked);
    // An insert brings it back from the service.
    event(1, "61003");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->RowOf("DZ2026120003") != 0; }, 5000));

    // The query bar's department stands for the refresh.
    page->FindItemIn("query_condition", "department_id")->value = "15";
    event(2, "61006");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderStatement").size() == asked + 2; }, 5000));
    CAPPParamItem refresh;
    (void)ParseJsonText(&refresh, fake.CallsTo("/api/queryRZSOrderStatement").back().json.c_str(), 0);
    EXPECT_EQ(refresh.GetChildValue("department_id"), "15");

    // Unknown codes and ids that are not positive do nothing.
    event(9, "61001");
    event(2, "0");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderStatement").size(), asked + 2);
    // A change of department queries the list again from its first page.
    page->DeliverDataEvent("event_department_changed", 1, nullptr);
    page->DeliverDataEvent("event_department_changed", 2, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderStatement").size() == asked + 3; }, 5000));
    page->DestroyWindow();
}

TEST_F(ListPageActionsTest, FeeColumnsCloseWithARemarkAndReopenAfterAQuestion)
{
    auto page = OpenPage();
    // The page's layout names the fee column.
    page->list->ui_table = "ui_table_shipping_order_statement_mg_table";
    RegisterStatementLayout();
    page->RecordOf("DZ2026120001")->SetValue("is_collect_closed", "1");
    page->RecordOf("DZ2026120013")->SetValue("department_id", "15");
    Tick(*page, {"DZ2026120001", "DZ2026120002", "DZ2026120013"});
    AnswerPrompt("月结");
    page->CloseFeeColumn("collect", true);
    ASSERT_TRUE(AwaitPost("/api/closeFee"));
    EXPECT_EQ(prompts.back(), "结清备注");
    const std::string remark = platform::GbkToUtf8String("月结");
    EXPECT_EQ(ItemsSentTo("/api/closeFee"),
              (SentItems{{"fee_type=collect", "table_name=RZ_SHIPPING_ORDER_STATEMENT", "id=61002",
                          "department_id=12", "closed_remark=" + remark},
                         {"fee_type=collect", "table_name=RZ_SHIPPING_ORDER_STATEMENT", "id=61013",
                          "department_id=12", "closed_remark=" + remark}}));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("DZ2026120002")->GetValue("is_collect_closed") == "1"; }, 5000));

    // Reopening asks first; "r_total_fee" goes by the row's department.
    Tick(*page, {"DZ2026120001", "DZ2026120013"});
    page->RecordOf("DZ2026120001")->SetValue("is_r_total_fee_closed", "1");
    page->RecordOf("DZ2026120013")->SetValue("is_r_total_fee_closed", "1");
    // The service holds each one's own part closed: the branch's for the first, the other's for 13.
    ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, "61001",
                                          FakeRecordStore::Record{{"is_o_total_fee_closed", "1"}}));
    ASSERT_TRUE(fake.RecordStore().Update(kCustomerStatementRecords, "61013",
                                          FakeRecordStore::Record{{"is_c_total_fee_closed", "1"}}));
    AnswerQuestion(true);
    page->CloseFeeColumn("r_total_fee", false);
    ASSERT_TRUE(AwaitPost("/api/uncloseFee"));
    EXPECT_EQ(questions.back(), "您确认要对【应收合计】进行【取消结清】吗？");
    const SentItems reopened = ItemsSentTo("/api/uncloseFee");
    ASSERT_EQ(reopened.size(), 2u);
    EXPECT_EQ(reopened[0][0], "fee_type=o_total_fee");
    EXPECT_EQ(reopened[1][0], "fee_type=c_total_fee");

    // A fee the layout does not name: no question, no request.
    const size_t asked = questions.size();
    page->CloseFeeColumn("hotel_fee", false);
    EXPECT_EQ(questions.size(), asked);

    // Whole documents: the question comes first; only rows in the other state go.
    page->RecordOf("DZ2026120001")->SetValue("is_closed", "0");
    page->RecordOf("DZ2026120002")->SetValue("is_closed", "");
    page->RecordOf("DZ2026120003")->SetValue("is_closed", "1");
    Tick(*page, {"DZ2026120001", "DZ2026120002", "DZ2026120003"});
    AnswerQuestion(true);
    page->OnCommandId(0, 1455);
    ASSERT_TRUE(AwaitPost("/api/closeRZSOrderStatement"));
    EXPECT_EQ(questions.back(), "您确认要对所选中的记录做结清操作吗？");
    EXPECT_EQ(ItemsSentTo("/api/closeRZSOrderStatement"), (SentItems{{"id=61001", "department_id=12"}}));
    page->DestroyWindow();
}

TEST_F(ListPageActionsTest, TheFeeMenuFollowsTheFeeState)
{
    auto page = OpenPage();
    page->list->ui_table = "ui_table_shipping_order_statement_mg_table";
    RegisterStatementLayout();
    constexpr UINT kVerify = 40001, kClose = 40002, kUnclose = 40003;
    auto build = [&](CMenu& menu) {
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kVerify, "核销");
        menu.AppendMenu(MF_STRING, kClose, "结清");
        menu.AppendMenu(MF_STRING, kUnclose, "取消结清");
    };
    struct Case {
        const char* name;
        std::map<std::string, std::string> fields;
        bool locked;
        // per item: -1 removed, 0 greyed, 1 enabled
        int verify, close, unclose;
    };
    const Case cases[] = {
        {"closable", {{"collect", "10.00"}, {"is_collect_closed", "0"}}, false, 1, 1, -1},
        {"closed, no monthly amount",
         {{"collect", "10.00"}, {"is_collect_closed", "1"}, {"monthly", "0"}},
         false,
         -1,
         -1,
         1},
        {"closed with a monthly amount and no right",
         {{"collect", "10.00"}, {"is_collect_closed", "1"}, {"monthly", "5"}},
         false,
         -1,
         -1,
         0},
        {"open with a zero amount", {{"collect", "0.001"}, {"is_collect_closed", "0"}}, false, 0, -1, -1},
        {"locked", {{"collect", "10.00"}, {"is_collect_closed", "0"}}, true, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRZTable record;
        for (const auto& [field, value] : c.fields)
            record.SetValue(field.c_str(), value.c_str());
        CMenu menu;
        build(menu);
        page->SetupCloseMenu("RZ_SHIPPING_ORDER", &menu, kVerify, kClose, kUnclose, &record, "collect",
                             c.locked);
        const int expected[] = {c.verify, c.close, c.unclose};
        const UINT ids[] = {kVerify, kClose, kUnclose};
        for (int i = 0; i < 3; ++i) {
            const UINT state = menu.GetMenuState(ids[i], MF_BYCOMMAND);
            const int seen = state == static_cast<UINT>(-1) ? -1 : ((state & MF_GRAYED) ? 0 : 1);
            EXPECT_EQ(seen, expected[i]) << "item " << ids[i];
        }
        if (c.verify == 1) {
            CString text;
            menu.GetMenuString(kVerify, text, MF_BYCOMMAND);
            EXPECT_EQ(text, "代收货款核销");
        }
        menu.DestroyMenu();
    }
    page->DestroyWindow();
}

TEST_F(ListPageActionsTest, ExportMenuAndImportCommandsOpenTheirDialogsWithThePageSettings)
{
    auto page = OpenPage();
    page->m_importKind = "temp_statement";
    page->m_importUITable = "ui_table_statement_import";
    page->m_apiPaths[kPathImport] = "/api/importRZSOrderStatement";
    page->m_apiPaths[kPathUpdate] = "/api/updateRZSOrderStatement";
    std::vector<std::pair<std::string, DialogOpenArgs>> opened;
    CString departmentWhileImporting;
    for (const char* name : {"CImportSelectTempDlg", "CImportOrderDlg"}) {
        RegisterDialogCreator(name, [&, name](const DialogOpenArgs& args) {
            opened.emplace_back(name, args);
            departmentWhileImporting = session.departmentId;
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            dialog->m_record.SetValue("id", "77");
            dialog->m_record.SetValue("type", "temp_statement");
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
    }

    // The statement page has the menu with the detail export; without the template right the
    // management entry and the separator before it go, every export stays.
    CMenu menu;
    ASSERT_TRUE(page->BuildExportMenu(menu));
    CMenu* popup = menu.GetSubMenu(0);
    std::vector<UINT> ids;
    for (UINT i = 0; i < popup->GetMenuItemCount(); ++i)
        ids.push_back(popup->GetMenuItemID(static_cast<int>(i)));
    EXPECT_EQ(ids, (std::vector<UINT>{32892, 33093, 0, 33275, 32893}));
    menu.DestroyMenu();
    session.offline = true;
    ASSERT_TRUE(page->BuildExportMenu(menu));
    EXPECT_NE(menu.GetSubMenu(0)->GetMenuState(32892, MF_BYCOMMAND) & MF_GRAYED, 0u);
    menu.DestroyMenu();
    session.offline = false;

    // Import with replacement of equal numbers, in the query bar's department.
    page->FindItemIn("query_condition", "department_id")->value = "15";
    const std::string workbook = store.File("statements.xls");
    {
        std::ofstream(workbook) << "xls";
    }
    platform::test::PushModalAnswer(1); // a template chosen
    platform::test::PushFileAnswer({workbook});
    platform::test::PushModalAnswer(1); // the importer closes
    page->OnCommandId(0, 33207);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].first, "CImportSelectTempDlg");
    EXPECT_EQ(opened[0].second.GetField("type"), "temp_statement");
    EXPECT_EQ(opened[0].second.GetField("ui_table"), "ui_table_statement_import");
    EXPECT_EQ(opened[0].second.mode, 1); // choose one template
    const DialogOpenArgs& importer = opened[1].second;
    EXPECT_EQ(importer.GetField("file"), workbook.c_str());
    EXPECT_EQ(importer.GetField("temp_id"), "77");
    EXPECT_EQ(importer.GetField("import_api"), "/api/importRZSOrderStatement");
    EXPECT_EQ(importer.GetField("import_params"), "update");
    EXPECT_EQ(importer.mode, 1);
    EXPECT_EQ(page->imported, 1);
    // The importer ran in the query bar's department; the session has its own back.
    EXPECT_EQ(departmentWhileImporting, "15");
    EXPECT_EQ(session.departmentId, "12");

    // The contract items go to the update path; a cancelled choice opens no importer.
    platform::test::PushModalAnswer(1);
    platform::test::PushFileAnswer({workbook});
    platform::test::PushModalAnswer(1);
    page->OnCommandId(0, 1607);
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[3].second.GetField("import_api"), "/api/updateRZSOrderStatement");
    EXPECT_FALSE(opened[3].second.HasField("import_params"));
    EXPECT_EQ(departmentWhileImporting, "12"); // the contract import leaves the department alone
    platform::test::PushModalAnswer(2);        // the choice is cancelled
    page->OnCommandId(0, 33200);
    EXPECT_EQ(opened.size(), 5u);
    EXPECT_EQ(page->imported, 2);
    for (const char* name : {"CImportSelectTempDlg", "CImportOrderDlg"})
        RegisterDialogCreator(name, {});
    page->DestroyWindow();
}

} // namespace
