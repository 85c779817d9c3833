// The employee editor and page against the stand-in: a new employee's defaults, the outside
// company open only for expatriate staff, the fleets read after the record and after each
// department pick, 确定 asking before unsaved changes are dropped, the buttons by right, and
// deleting in any state.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/employees/EmployeeInfoDlg.h"
#include "Tavo/admin/employees/RZEmployeeMgSubDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The program's combo for every drop-down, inside the record form too.
void CreateEmployeeEditorTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    // Tables are containers here. Their children are visited instead, down through nested tables,
    // and the table item itself is never given to CreatePageControls.
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateEmployeeEditorTestControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

// A u8 literal is char8_t text in C++20 and does not convert to std::string by itself, so the
// bytes are reinterpreted. The argument must be a non-null, zero-terminated string, because its
// length is found by its terminator.
std::string EmployeeUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class EmployeeEditorTest : public TmsListPageTest
{
  protected:
    // The base set-up runs first and the control maker is assigned after it, so nothing the base
    // does can replace it. Every test here opens its dialogs after this point and so gets its
    // controls through the function above.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        testWindows.makeControls = &CreateEmployeeEditorTestControls;
    }
    // The table container is global and outlives a suite, so the definitions are loaded just when
    // the employee layout is not there yet. Clearing first keeps them from being loaded on top of
    // another suite's content.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_employee") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    std::unique_ptr<CEmployeeInfoDlg> OpenEditor(const char* id)
    {
        auto editor = std::make_unique<CEmployeeInfoDlg>(&host);
        if (id == nullptr) {
            editor->m_editNew = 1;
        } else {
            editor->m_record.SetValue("id", id);
            editor->m_record.SetValue("department_id", "18");
        }
        editor->SetDialogSize(800, 600);
        // EXPECT is needed here because the fatal ASSERT macros work only in functions returning
        // void.
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return editor;
    }
    // Acts out a user's choice: the value is stored first, then the modified and changed handlers
    // are called with the field's id, so both see the new value. When the field is missing, the
    // fatal check leaves this helper but not the calling test.
    static void Pick(CMyDialog& dialog, const char* name, const char* value)
    {
        CControlItem* item = dialog.FindItemIn("EMPLOYEE", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        dialog.OnItemModified(0, item->id);
        dialog.OnItemChanged(0, item->id);
    }
    // Reads the enabled bit from the item's state, not from its window. A missing field also gives
    // false, so a false result alone does not prove that the field exists.
    static bool Enabled(CMyDialog& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItemIn("EMPLOYEE", name);
        return item != nullptr && (item->state & 0x4) != 0;
    }
    // Returns the department of each fleet request in the order sent, so one comparison checks
    // both the number of requests and their order. It also checks the row limit of every request
    // on the way.
    std::vector<std::string> FleetDepartments()
    {
        std::vector<std::string> departments;
        for (const FakeCall& call : fake.CallsTo("/api/queryFleet")) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            EXPECT_EQ(params.GetChildValue("rows"), "50");
            departments.push_back(params.GetChildValue("department_id"));
        }
        return departments;
    }
};

TEST_F(EmployeeEditorTest, ANewEmployeeStartsWithTheDefaults)
{
    // Rights are granted before the editor opens, because its buttons are looked up right after
    // creation and the save button depends on this right.
    tms.Grant("employee_update");
    auto editor = OpenEditor(nullptr);
    const struct {
        const char* field;
        std::string value;
    } defaults[] = {
        {"sex", "M"},     {"employee_type", "regular"},        {"nationality", EmployeeUtf8(u8"汉")},
        {"married", "1"}, {"political_affiliation", "masses"}, {"state", "on"},
    };
    // The field name is streamed into the failure text, since all six checks share one line of
    // code.
    for (const auto& d : defaults)
        EXPECT_EQ(editor->GetItemValue("EMPLOYEE", d.field), d.value.c_str()) << d.field;
    // The layout holds the political field under one name only; a lookup by this other name must
    // find nothing.
    EXPECT_EQ(editor->FindItemIn("EMPLOYEE", "political_status"), nullptr);
    EXPECT_NE(editor->FindItemById(kCmdSave), nullptr);
    // Waiting for outstanding work comes before the two checks for no requests. Without it, a
    // request that was still on its way would go unnoticed.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryEmployee").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryFleet").empty());
    editor->DestroyWindow();
}

TEST_F(EmployeeEditorTest, TheOutsideCompanyIsOpenOnlyForExpatriateStaff)
{
    tms.Grant("employee_update");
    auto editor = OpenEditor(nullptr);
    // A new employee starts as regular, so the company field must be closed before anything is
    // picked.
    EXPECT_FALSE(Enabled(*editor, "expa_company"));
    Pick(*editor, "employee_type", "expatriate");
    EXPECT_TRUE(Enabled(*editor, "expa_company"));
    // The text is put straight into the item without calling the handlers, as it only has to be
    // there when the type changes back.
    editor->FindItemIn("EMPLOYEE", "expa_company")
        ->SetValue(EmployeeUtf8(u8"义乌顺达劳务派遣有限公司").c_str());
    Pick(*editor, "employee_type", "regular");
    EXPECT_FALSE(Enabled(*editor, "expa_company"));
    // Going back to regular closes the field but does not erase what was entered.
    EXPECT_EQ(editor->GetItemValue("EMPLOYEE", "expa_company"),
              EmployeeUtf8(u8"义乌顺达劳务派遣有限公司").c_str());
    editor->DestroyWindow();
}

TEST_F(EmployeeEditorTest, FleetsAreReadAfterTheRecordAndAfterEachDepartmentPick)
{
    tms.Grant("employee_update");
    auto editor = OpenEditor("5103");
    // The fleet request follows the record, so once it is seen the record's own values can be
    // checked without another wait.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFleet").empty(); }, 10000));
    EXPECT_EQ(editor->GetItemValue("EMPLOYEE", "job_number"), "YW0003");
    // The record was opened with department 18 and the request carries 9, so the fleets are asked
    // for with the department that came back with the employee.
    EXPECT_EQ(FleetDepartments(), std::vector<std::string>{"9"});
    // An existing employee's name is closed on opening even though the update right was granted.
    EXPECT_FALSE(Enabled(*editor, "name"));
    // The session's departments are the list's entries, by id.
    CControlItem* department = editor->FindItemIn("EMPLOYEE", "department_name");
    // The cast works because the fixture's control maker builds the program's own combo for this
    // field; with another control class it gives null and the next check stops the test.
    auto* box = dynamic_cast<CMyComboBox*>(department->window);
    ASSERT_NE(box, nullptr);
    ASSERT_GE(box->GetCount(), 2);
    // The entry is looked up by department id, not by its position or caption, so the test does
    // not depend on the order of the list. A negative index means the id is not there.
    const int entry = box->FindCode("15");
    ASSERT_GE(entry, 0);
    box->SetCurSel(entry, FALSE);
    // The selection was made in code, so the page is told of the change by a direct call.
    editor->OnItemChanged(0, department->id);
    // The wait asks for exactly two requests: the one for the loaded record and the one for this
    // pick.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryFleet").size() == 2; }, 5000));
    EXPECT_EQ(FleetDepartments(), (std::vector<std::string>{"9", "15"}));
    // The pick is made on the name field, yet the id stored beside it has to follow, here from 9
    // to 15.
    EXPECT_EQ(editor->GetItemValue("EMPLOYEE", "department_id"), "15");
    editor->DestroyWindow();
}

TEST_F(EmployeeEditorTest, WithoutTheUpdateRightOnlyOkShowsAndItAsksBeforeDroppingChanges)
{
    // No right is granted in this test, so the editor is built without the save and modify
    // buttons.
    auto editor = OpenEditor("5102");
    EXPECT_EQ(editor->FindItemById(kCmdSave), nullptr);
    EXPECT_EQ(editor->FindItemById(kCmdModify), nullptr);
    ASSERT_NE(editor->FindItemById(kCmdOk), nullptr);
    editor->DestroyWindow();

    // Each row gives the state before 确定, the scripted reply, the code DoModal must return and how
    // many questions were asked. In the second row the user refuses to drop the change: one
    // question is asked, the dialog stays, and the closing code -1 comes back.
    const struct {
        bool changed;
        bool answer;
        int result; // -1: stays open
        size_t questions;
    } cases[] = {
        {false, false, IDOK, 0},
        {true, false, -1, 1},
        {true, true, IDOK, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed ? (c.answer ? "changed, dropped" : "changed, kept") : "unchanged");
        // The list of questions belongs to the fixture, so it is emptied for each case; otherwise
        // the third case would count two questions instead of one.
        questions.clear();
        CEmployeeInfoDlg modal(&host);
        modal.m_editNew = 1;
        modal.SetDialogSize(800, 600);
        // DoModal does not return until the dialog closes, so the steps to take inside it are
        // queued beforehand and receive its window handle.
        platform::test::PushModalAction([&](HWND box) {
            // A null result means that some other window came up. The fatal check then leaves just
            // this lambda, not the whole test.
            auto* shown = dynamic_cast<CEmployeeInfoDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(shown, nullptr);
            if (c.changed) {
                CControlItem* name = shown->FindItemIn("EMPLOYEE", "name");
                // SetValue alone does not announce a change, so the modified handler is called as
                // well. The reply is scripted in this branch alone, because the unchanged case
                // must not ask anything.
                name->SetValue(EmployeeUtf8(u8"吴倩").c_str());
                shown->OnItemModified(0, name->id);
                AnswerQuestion(c.answer);
            }
            (void)shown->OnCommandId(0, 1911);
            // A dialog that 确定 left open is closed here with a code of its own.
            if (c.result == -1)
                shown->EndDialog(-1);
        });
        EXPECT_EQ(modal.DoModal(), c.result);
        EXPECT_EQ(questions.size(), c.questions);
        // Drops whatever is left in the script so that one case's action cannot run in the next
        // case's dialog.
        platform::test::ClearModalScript();
    }
}

class EmployeePageTest : public EmployeeEditorTest
{
  protected:
    // The sample login's two branches, working at the head office: the list asks for its staff.
    void WorkAtTheHeadOffice()
    {
        // PopFirstChild takes the entry out of the list and leaves it to the caller, so it is
        // deleted here. Emptying the list first leaves exactly the two branches added below.
        while (!tms.departments.children.empty())
            delete tms.departments.PopFirstChild();
        // std::pair deduces plain pointers from both literals, which gives the two entries one
        // type, as the braced list needs. Only the name needs the UTF-8 conversion.
        for (const auto& [id, name] : {std::pair{"7", u8"杭州总部"}, std::pair{"9", u8"义乌分部"}}) {
            CAPPParamItem* department = tms.departments.AddObject("department");
            department->AddChild("id", id);
            department->AddChild("name", EmployeeUtf8(name));
        }
        tms.departmentId = "7";
    }
};

TEST_F(EmployeePageTest, ButtonsByRightAndDeletesInAnyState)
{
    // Just the delete right is granted, so the new button must be missing while the delete button
    // is there.
    tms.Grant("employee_delete");
    WorkAtTheHeadOffice();
    auto page = std::make_unique<CRZEmployeeMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; }, 10000));
    EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
    ASSERT_NE(page->FindItemById(kCmdDelete), nullptr);
    // F5 opens nothing without 新建.
    RecordDialogs({"CEmployeeInfoDlg"});
    page->OnFunctionKey(0, VK_F1 + 4);
    EXPECT_TRUE(opened.empty());
    CMyListCtrl* grid = page->GetMainListControl();
    // Index 2 is the last of the three rows, and the request checked below must name its employee,
    // 5105.
    grid->SetCurSel(2);
    // Lets the selection's messages arrive before the command reads the current row.
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteEmployee"));
    const SentItems sent = ItemsSentTo("/api/deleteEmployee");
    // One item proves that the other two rows were not sent along.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=5105"), sent[0].end());
    // The row count must fall from three to two without the test asking for a reload.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
}

TEST_F(EmployeePageTest, TheBranchListShowsOnlyForSeveralBranchesAndTheQueryButtonsFollowIt)
{
    // This working branch must turn up in the request's condition in the first round and be left
    // out in the second, although it stays set in both.
    tms.departmentId = "12";
    // The round with several branches has to come first, since the second one removes entries from
    // the shared list and nothing puts them back.
    for (const bool several : {true, false}) {
        if (!several) {
            // A user of one branch only.
            while (tms.departments.children.size() > 1)
                delete tms.departments.PopFirstChild();
        }
        // Requests of the first round stay recorded, so the second waits for the count to grow
        // past this number instead of for any request at all.
        const size_t before = fake.CallsTo("/api/queryEmployee").size();
        auto page = std::make_unique<CRZEmployeeMgSubDlg>(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        // The narrowest screen people use: on a narrower page the row wraps before the Excel buttons.
        page->MoveWindow(0, 0, 1366, 620);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryEmployee").size() > before; }, 10000));
        CControlItem* bar = page->FindItem(page->m_queryContainerName);
        ASSERT_NE(bar, nullptr);
        const CControlItem* name = bar->FindItemSz("name");
        const CControlItem* state = bar->FindItemSz("state");
        const CControlItem* branch = bar->FindItemSz("department_id");
        const CControlItem* query = page->FindItemById(kCmdQuery);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(state, nullptr);
        ASSERT_NE(query, nullptr);
        // The wait above guarantees at least one request, so taking the last one is valid, and it
        // belongs to this round's page.
        const std::string sent = fake.CallsTo("/api/queryEmployee").back().json;
        if (several) {
            ASSERT_NE(branch, nullptr);
            EXPECT_EQ(platform::GbkToUtf8String(branch->displayname.str()), EmployeeUtf8(u8"网点:"));
            // Beside 状态, its caption 20 px narrower than the others'.
            EXPECT_EQ(branch->name_rc.left, state->value_rc.right);
            EXPECT_EQ(branch->name_rc.Width(), name->name_rc.Width() - 20);
            EXPECT_EQ(branch->value_rc.Width(), name->value_rc.Width());
            // The query button stands 8 px after the last field of the row. That is the branch
            // list here and 状态 in the other round, so no gap is left when the branch list is
            // missing.
            EXPECT_EQ(query->name_rc.left, branch->value_rc.right + 8);
            // The list asks for the working branch's staff.
            EXPECT_NE(sent.find(R"("condition":{"department_id":"12","strict":"1"})"), std::string::npos)
                << sent;
        } else {
            EXPECT_EQ(branch, nullptr);
            EXPECT_EQ(query->name_rc.left, state->value_rc.right + 8);
            // With a single branch the condition holds no department at all.
            EXPECT_NE(sent.find(R"("condition":{"strict":"1"})"), std::string::npos) << sent;
        }
        page->DestroyWindow();
    }
}

TEST_F(EmployeePageTest, ImportHandsAnEmployeeTemplateAndTheWorkbookToTheImporter)
{
    std::vector<DialogOpenArgs> choosers;
    std::vector<DialogOpenArgs> importers;
    recorded.insert(recorded.end(), {"CImportSelectTempDlg", "CImportOrderDlg"});
    RegisterDialogCreator("CImportSelectTempDlg", [&](const DialogOpenArgs& args) {
        choosers.push_back(args);
        auto chooser = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*chooser, args);
        // The chooser is filled with a template as if the user had picked it; the page reads the
        // id and type back from this record afterwards.
        chooser->m_record.SetValue("id", "91");
        chooser->m_record.SetValue("type", "employee");
        // The explicit conversion makes the lambda return a pointer to the base dialog instead of
        // to the recording editor.
        return std::unique_ptr<CMyDialog>(std::move(chooser));
    });
    RegisterDialogCreator("CImportOrderDlg", [&](const DialogOpenArgs& args) {
        importers.push_back(args);
        auto importer = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*importer, args);
        return std::unique_ptr<CMyDialog>(std::move(importer));
    });
    WorkAtTheHeadOffice();
    auto page = std::make_unique<CRZEmployeeMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; }, 10000));
    const std::string workbook = store.File("employees.xls");
    {
        // The unnamed stream is closed at the end of the statement, so the workbook is complete on
        // disk before the page is given its path.
        std::ofstream(workbook) << "xls";
    }
    // A cancelled template choice opens nothing more.
    platform::test::PushModalAnswer(IDCANCEL);
    (void)page->OnCommandId(0, 1933);
    // Clearing between the two runs keeps the cancelled one from affecting the replies of the
    // next.
    platform::test::ClearModalScript();
    ASSERT_EQ(choosers.size(), 1U);
    EXPECT_TRUE(importers.empty());
    // The employee templates over the employee layout; the chosen one and the workbook go on.
    EXPECT_EQ(choosers[0].GetField("type"), "employee");
    EXPECT_EQ(choosers[0].GetField("ui_table"), "ui_table_employee");
    // The template chooser, then the importer.
    platform::test::PushModalAnswer(1);
    // Replies are queued in the order the dialogs open, so this one belongs to the importer.
    platform::test::PushModalAnswer(IDOK);
    platform::test::PushFileAnswer({workbook});
    (void)page->OnCommandId(0, 1933);
    platform::test::ClearModalScript();
    ASSERT_EQ(importers.size(), 1U);
    // The value 91 exists only in the chooser's record, so finding it here shows that the page
    // passed on the chosen template.
    EXPECT_EQ(importers[0].GetField("temp_id"), "91");
    EXPECT_EQ(importers[0].GetField("temp_type"), "employee");
    EXPECT_EQ(importers[0].GetField("table_name"), "ui_table_employee");
    EXPECT_EQ(importers[0].GetField("import_api"), "/api/insertEmployee");
    EXPECT_EQ(importers[0].GetField("file"), workbook);
    page->DestroyWindow();
}

} // namespace
