// 部门管理 against the stand-in: the tool buttons by the current department's state and
// receiving-point mark and by ticked rows, the receiving point set and taken away behind their
// questions, deleting in any state, the editor and the branch privileges opened for the row,
// the list read again after the editor, and the official account's menu built by the JSON
// writer on an https host from the settings.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/departments/RZDepartmentMgSubDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceAdminStaff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

std::string DepartmentUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class DepartmentPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZDepartmentMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right :
             {"department_new", "department_delete", "department_privileges_update", "set_receiver"})
            tms.Grant(right);
    }
    std::unique_ptr<CRZDepartmentMgSubDlg> OpenDepartments()
    {
        auto page = std::make_unique<CRZDepartmentMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 4; },
                                              10000));
        return page;
    }
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    static void Current(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(id != nullptr ? grid->GetRowIndex(RowOfId(page, id)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Waits until the list read again after a dialog has replaced every record shown before.
    void AwaitRefill(CMyDialog& page, size_t queriesBefore)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                record->SetValue("before_refill", "1");
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                if (fake.CallsTo("/api/queryDepartment").size() <= queriesBefore || grid->GetItemCount() == 0)
                    return false;
                for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
                    const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                    if (record == nullptr || record->GetValue("before_refill") == "1")
                        return false;
                }
                return true;
            },
            10000));
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    static CString FieldOf(CMyDialog& page, const char* id, const char* field)
    {
        const CRZTable* record = page.GetMainListControl()->GetItemData(RowOfId(page, id));
        return record != nullptr ? record->GetValue(field) : CString("<no row>");
    }
};

TEST_F(DepartmentPageTest, ButtonsFollowTheStateTheReceivingPointAndTheTicks)
{
    auto page = OpenDepartments();
    const struct {
        const char* current;
        const char* ticked;
        bool remove, privileges, setReceiver, cancelReceiver;
    } cases[] = {
        {nullptr, nullptr, false, false, false, false},
        {nullptr, "15", true, false, false, false},
        // In use and the receiving point: no delete until a row is ticked.
        {"12", nullptr, false, true, false, true},
        {"12", "12", true, true, false, true},
        {"15", nullptr, false, true, true, false},
        // Stopped: deletable, neither receiver button whatever the mark.
        {"21", nullptr, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current ? c.current : "none") + "/" + (c.ticked ? c.ticked : "none"));
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        if (c.ticked != nullptr)
            grid->SetCheck(RowOfId(*page, c.ticked), 0, 1);
        Current(*page, c.current);
        EXPECT_TRUE(Enabled(*page, kCmdNew));
        EXPECT_EQ(Enabled(*page, kCmdDelete), c.remove);
        EXPECT_EQ(Enabled(*page, kCmdDepartmentPrivileges), c.privileges);
        EXPECT_EQ(Enabled(*page, kCmdDone), c.setReceiver);
        EXPECT_EQ(Enabled(*page, kCmdUndone), c.cancelReceiver);
    }
    // An empty mark is neither.
    page->GetMainListControl()->GetItemData(RowOfId(*page, "15"))->SetValue("is_receiver", "");
    Current(*page, "15");
    EXPECT_FALSE(Enabled(*page, kCmdDone));
    EXPECT_FALSE(Enabled(*page, kCmdUndone));
}

TEST_F(DepartmentPageTest, TheReceivingPointMovesAfterItsQuestion)
{
    auto page = OpenDepartments();
    Current(*page, "15");
    AnswerQuestion(false);
    (void)page->OnCommandId(0, kCmdDone);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/setReceiver").empty());
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdDone);
    ASSERT_TRUE(AwaitPost("/api/setReceiver"));
    EXPECT_EQ(ItemsSentTo("/api/setReceiver"), (SentItems{{"id=15", "is_receiver=1"}}));
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_EQ(platform::GbkToUtf8String(questions.back()),
              DepartmentUtf8(u8"您确认要把该网点设置为系统收货点吗?"));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return FieldOf(*page, "15", "is_receiver") == "1"; }, 5000));
    EXPECT_EQ(FieldOf(*page, "12", "is_receiver"), "0");
    Current(*page, "15");
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdUndone);
    ASSERT_TRUE(AwaitPost("/api/setReceiver", 2));
    EXPECT_EQ(ItemsSentTo("/api/setReceiver"), (SentItems{{"id=15", "is_receiver=0"}}));
    EXPECT_EQ(platform::GbkToUtf8String(questions.back()),
              DepartmentUtf8(u8"您确认要取消该网点为系统收货点吗?"));
}

TEST_F(DepartmentPageTest, TickedDepartmentsAreDeletedWhateverTheirState)
{
    auto page = OpenDepartments();
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCheck(RowOfId(*page, "15"), 0, 1, 1);
    grid->SetCheck(RowOfId(*page, "21"), 0, 1, 1);
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteDepartment"));
    const SentItems sent = ItemsSentTo("/api/deleteDepartment");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=15"), sent[0].end());
    EXPECT_NE(std::find(sent[1].begin(), sent[1].end(), "id=21"), sent[1].end());
}

TEST_F(DepartmentPageTest, TheEditorAndThePrivilegesOpenForTheRowAndTheListIsReadAgain)
{
    RecordDialogs({"CDepartmentInfoDlg", "CRZSetDepartmentPrivilegeDlg"});
    auto page = OpenDepartments();
    const size_t queries = fake.CallsTo("/api/queryDepartment").size();
    // Enter without a current row opens nothing.
    Current(*page, nullptr);
    page->OnListActivate(29, 0);
    EXPECT_TRUE(opened.empty());
    platform::test::PushModalAnswer(IDOK);
    page->OnNew(0, kCmdNew);
    ASSERT_EQ(OpenedNames(), std::vector<std::string>{"CDepartmentInfoDlg"});
    EXPECT_TRUE(opened.back().args.newRecord);
    EXPECT_EQ(opened.back().args.width, page->FitSizeToScreen(800, 600).cx);
    // The list read again is in before a row is picked from it.
    AwaitRefill(*page, queries);
    Current(*page, "18");
    platform::test::PushModalAnswer(IDOK);
    const size_t beforeEdit = fake.CallsTo("/api/queryDepartment").size();
    page->OnListActivate(29, 0);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_FALSE(opened.back().args.newRecord);
    EXPECT_EQ(opened.back().args.GetField("id"), "18");
    EXPECT_EQ(opened.back().args.GetField("short_name"), DepartmentUtf8(u8"义乌").c_str());
    AwaitRefill(*page, beforeEdit);
    Current(*page, "18");
    platform::test::PushModalAnswer(IDOK);
    (void)page->OnCommandId(0, kCmdDepartmentPrivileges);
    ASSERT_EQ(opened.size(), 3U);
    EXPECT_EQ(opened.back().name, "CRZSetDepartmentPrivilegeDlg");
    EXPECT_EQ(opened.back().args.GetField("dest_id"), "18");
    EXPECT_EQ(opened.back().args.width, 400);
    EXPECT_EQ(opened.back().args.height, 500);
}

TEST_F(DepartmentPageTest, TheOfficialMenuGoesOutAsJsonOnTheHttpsHostOfTheSettings)
{
    auto page = OpenDepartments();
    Current(*page, "12");
    // No host: nothing can point anywhere, nothing is sent.
    (void)page->OnCommandId(0, kCmdOfficialMenu);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/weixin/set_menu").empty());
    // A setting that tries to carry more than a host is no host either.
    ASSERT_TRUE(SetConfigValue("weixin_menu_host", R"(wx.tavo56.com","url":"http://evil.example)"));
    (void)page->OnCommandId(0, kCmdOfficialMenu);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/weixin/set_menu").empty());
    ASSERT_TRUE(SetConfigValue("weixin_menu_host", "http://wx.tavo56.com/old"));
    (void)page->OnCommandId(0, kCmdOfficialMenu);
    ASSERT_TRUE(AwaitPost("/weixin/set_menu"));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/weixin/set_menu").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
    EXPECT_EQ(sent.GetChildValue("department_id"), "12");
    CAPPParamItem menu;
    const std::string text = sent.GetChildValue("menu");
    ASSERT_TRUE(ParseJsonText(&menu, text.c_str(), static_cast<int>(text.size()))) << text;
    const CAPPParamItem* buttons = menu.FindChild("button");
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->children.size(), 3U);
    const CAPPParamItem* query = buttons->children[0].get();
    EXPECT_EQ(query->GetChildValue("name"), DepartmentUtf8(u8"查询"));
    const CAPPParamItem* waybills = query->FindChild("sub_button")->children.front().get();
    EXPECT_EQ(waybills->GetChildValue("name"), DepartmentUtf8(u8"运单查询"));
    EXPECT_EQ(waybills->GetChildValue("url"), "https://wx.tavo56.com/chahuo.html?department_id=12");
    EXPECT_EQ(buttons->children[1]->GetChildValue("url"), "https://wx.tavo56.com/dusaven/business.html");
    const CAPPParamItem* about = buttons->children[2]->FindChild("sub_button");
    ASSERT_EQ(about->children.size(), 4U);
    EXPECT_EQ(about->children[3]->GetChildValue("name"), DepartmentUtf8(u8"联系我们"));
    EXPECT_EQ(about->children[3]->GetChildValue("key"), "contact");
    EXPECT_EQ(AdminStaffPublishedMenu(fake.RecordStore()), text);
    // Members in the order type, name, key, url.
    EXPECT_NE(text.find(R"({"type":"view","name":")"), std::string::npos) << text;
}

TEST_F(DepartmentPageTest, TheReceivingPointWithoutItsRightStaysFromAKeyOrAPost)
{
    tms.rights.Clear();
    for (const char* right : {"department_new", "department_delete", "department_privileges_update"})
        tms.Grant(right);
    auto page = OpenDepartments();
    EXPECT_TRUE(WaitUntilDone());
    for (const int command : {kCmdDone, kCmdUndone}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(page->FindItemById(command), nullptr);
        // 15 is not the receiving point and 12 is: each command would act on one of them.
        for (const char* id : {"15", "12"}) {
            Current(*page, id);
            // Nothing is asked: an unscripted question fails the test at once.
            EXPECT_EQ(page->OnCommandId(0, command), 1);
            EXPECT_TRUE(WaitUntilDone());
        }
    }
    EXPECT_TRUE(fake.CallsTo("/api/setReceiver").empty());
    EXPECT_EQ(FieldOf(*page, "15", "is_receiver"), "0");
}

} // namespace
