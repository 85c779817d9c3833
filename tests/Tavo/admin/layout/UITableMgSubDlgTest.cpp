// 界面设置 against the stand-in: the tree lists the adjustable tables whose right the user holds;
// a saved layout overlays only the columns it names; a layout of another table is not applied;
// the root keeps the list; 使用默认 asks, drops the saved layout and empties the list.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/layout/RZUITableMgSubDlg.h"
#include "Tavo/admin/settings/RZWMSParamsSettingUITablePage.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the layout page with chosen rights, selects tables in its tree and compares the rows,
// requests and buttons that follow. Choosing an entry sends a query, and the answer is laid over
// the registered definition before the rows are read, so the tests go through Choose, which waits
// for both steps. Records hold their names in UTF-8, so expected names are written as u8 literals
// and converted here, because char8_t text does not turn into std::string by itself. The last test
// checks how the surrounding tab page places the sub-page.
std::string LayoutTestU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class UITableMgSubDlgTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // Skipped when another suite in the process has already loaded the registry, which is
        // shared.
        if (theTableContainer.FindTable("RZ_TRANSPORT_ORDER") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // Set after the base set-up and before a page opens; it comes back as department_id 7 in
        // the query and in the delete request.
        tms.departmentId = "7";
    }
    std::unique_ptr<CRZUITableMgSubDlg> OpenLayouts(std::initializer_list<const char*> rights)
    {
        // The tree lists tables by the user's rights, so these are granted before the page is
        // created.
        for (const char* right : rights)
            tms.Grant(right);
        // Create looks the template up by its id, so it must be registered first.
        RegisterChildPageTemplate();
        auto page = std::make_unique<CRZUITableMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 800, 600);
        platform::test::ProcessEvents();
        return page;
    }
    // Reads the captions of the root's direct children in display order; the root itself is left
    // out.
    static std::vector<std::string> Entries(CRZUITableMgSubDlg& page)
    {
        std::vector<std::string> texts;
        CTreeCtrl& tree = page.Tree();
        HTREEITEM root = tree.GetRootItem();
        for (HTREEITEM entry = tree.GetChildItem(root); entry != nullptr;
             entry = tree.GetNextSiblingItem(entry))
            texts.push_back(tree.GetItemText(entry).str());
        return texts;
    }
    // Gives the first entry with this caption, or null when the tree has none.
    static HTREEITEM EntryOf(CRZUITableMgSubDlg& page, const char* caption)
    {
        CTreeCtrl& tree = page.Tree();
        for (HTREEITEM entry = tree.GetChildItem(tree.GetRootItem()); entry != nullptr;
             entry = tree.GetNextSiblingItem(entry))
            if (tree.GetItemText(entry) == caption)
                return entry;
        return nullptr;
    }
    // Chooses the entry and waits for the service's layout to be applied.
    void Choose(CRZUITableMgSubDlg& page, HTREEITEM entry)
    {
        // Counted before the selection, so that a query from an earlier choice does not end the
        // wait: with one call on record, the wait lasts until there are two.
        const size_t before = fake.CallsTo("/api/queryUITable").size();
        page.Tree().SelectItem(entry);
        platform::test::ProcessEvents();
        // The root stands for no table, so no query is awaited for it.
        if (entry != page.Tree().GetRootItem()) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/queryUITable").size() > before; }, 10000));
        }
        // The call is counted when the request arrives, which is before its answer has been
        // applied to the list; this covers the rest.
        EXPECT_TRUE(WaitUntilDone());
    }
    // The list's rows as "code|name|seq" (names in UTF-8, as the records keep them).
    static std::vector<std::string> Rows(CRZUITableMgSubDlg& page)
    {
        std::vector<std::string> rows;
        CMyListCtrl* grid = page.GetMainListControl();
        // Rows without a record are skipped, so the result can be shorter than the grid.
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                rows.push_back(record->GetValue("code").str() + "|" + record->GetValue("name").str() + "|" +
                               record->GetValue("seq").str());
        return rows;
    }
    // A save button that is missing or has no window also reads as disabled.
    static bool SaveEnabled(CRZUITableMgSubDlg& page)
    {
        CControlItem* save = page.FindItemById(kCmdSave);
        return save != nullptr && save->window != nullptr && save->window->IsWindowEnabled();
    }
};

TEST_F(UITableMgSubDlgTest, TheTreeListsTheAdjustableTablesOfTheUsersRights)
{
    // "a" is the module code of the approvers' table, which is no adjustable list.
    auto page = OpenLayouts({"rz_transport_order_mg", "a"});
    const std::vector<std::string> entries = Entries(*page);
    EXPECT_NE(std::find(entries.begin(), entries.end(), std::string("运输单")), entries.end());
    // This table hangs on another right, rz_order_mg, which is not granted here.
    EXPECT_EQ(std::find(entries.begin(), entries.end(), std::string("订单")), entries.end());
    EXPECT_EQ(std::find(entries.begin(), entries.end(), std::string("审批权限表")), entries.end());
    EXPECT_EQ(page->Tree().GetItemText(page->Tree().GetRootItem()), "界面列表");
    // No table has been chosen yet, so there is nothing to save.
    EXPECT_FALSE(SaveEnabled(*page));
    page->DestroyWindow();
}

TEST_F(UITableMgSubDlgTest, ASavedLayoutRenamesOnlyTheColumnsItNames)
{
    auto page = OpenLayouts({"rz_transport_order_mg"});
    Choose(*page, EntryOf(*page, "运输单"));
    const FakeCall asked = fake.CallsTo("/api/queryUITable").back();
    // One text match covers three neighbouring fields, so their order in the request matters as
    // well.
    EXPECT_NE(asked.json.find(R"("rz_query_type":"all","code":"RZ_TRANSPORT_ORDER","department_id":"7")"),
              std::string::npos)
        << asked.json;
    const std::vector<std::string> rows = Rows(*page);
    // Fatal, because rows 0 to 3 are read by index below.
    ASSERT_GE(rows.size(), 4u);
    // This name comes from the saved layout; the registry's own name for the column is 运输单号, as
    // the restoring test shows.
    EXPECT_EQ(rows[0], "number|" + LayoutTestU8(u8"车次单号") + "|1");
    EXPECT_EQ(rows[1], "department_name|" + LayoutTestU8(u8"所属部门") + "|2");
    EXPECT_EQ(rows[2], "batch_number|" + LayoutTestU8(u8"发车批号") + "|3");
    EXPECT_EQ(rows[3], "loading_time|" + LayoutTestU8(u8"装车时间") + "|4");
    // The saved column the table no longer has is not shown.
    for (const std::string& row : rows)
        EXPECT_EQ(row.find("no_such_column"), std::string::npos);
    // Compares addresses: the page refers to the registry's own definition, not to a copy of it.
    EXPECT_EQ(page->CurrentDefinition(), theTableContainer.FindTable("RZ_TRANSPORT_ORDER"));
    // In step with the service: nothing to save.
    EXPECT_FALSE(SaveEnabled(*page));
    page->DestroyWindow();
}

TEST_F(UITableMgSubDlgTest, ALayoutOfAnotherTableIsNotApplied)
{
    // The service answers with the transport orders' layout, whatever was asked.
    fake.ServePath("/api/queryUITable", [](const CAPPParamItem&) {
        // The layout would give the column number the name X and seq 1. The order table has a
        // column of the same code, so only the table code of the answer tells that it does not
        // belong.
        return std::string(R"({"code":"0","items":[{"item":{"id":"511","code":"RZ_TRANSPORT_ORDER",)"
                           R"("UI_TABLE_ITEM":[{"item":{"code":"number","name":"X","seq":"1"}}]}}]})");
    });
    auto page = OpenLayouts({"rz_transport_order_mg", "rz_order_mg"});
    Choose(*page, EntryOf(*page, "订单"));
    const std::vector<std::string> rows = Rows(*page);
    ASSERT_GE(rows.size(), 4u);
    // Name and position are the order table's own: fourth row, seq 4, not X and 1.
    EXPECT_EQ(rows[3], "number|" + LayoutTestU8(u8"订单单号") + "|4");
    page->DestroyWindow();
}

TEST_F(UITableMgSubDlgTest, TheRootKeepsTheListAndRestoresNothing)
{
    // The right to delete layouts is granted too, so a missing right is not why nothing happens at
    // the root.
    auto page = OpenLayouts({"rz_transport_order_mg", "ui_table_delete"});
    Choose(*page, EntryOf(*page, "运输单"));
    const std::vector<std::string> shown = Rows(*page);
    Choose(*page, page->Tree().GetRootItem());
    // The rows stay on display although the page no longer has a current definition.
    EXPECT_EQ(Rows(*page), shown);
    EXPECT_EQ(page->CurrentDefinition(), nullptr);
    EXPECT_FALSE(SaveEnabled(*page));
    page->OnCommandId(0, kCmdUseDefault);
    EXPECT_TRUE(WaitUntilDone());
    // Without a chosen table the command stops before it asks, so there is neither a question nor
    // a request.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/deleteUITable").empty());
    page->DestroyWindow();
}

TEST_F(UITableMgSubDlgTest, RestoringTheDefaultAsksDropsTheLayoutAndEmptiesTheList)
{
    auto page = OpenLayouts({"rz_transport_order_mg", "ui_table_delete"});
    ASSERT_NE(page->FindItemById(kCmdUseDefault), nullptr);
    Choose(*page, EntryOf(*page, "运输单"));
    // The answer is prepared before the command, because the question is modal and holds up the
    // call until it is closed.
    AnswerQuestion(false);
    page->OnCommandId(0, kCmdUseDefault);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("【运输单】进行【恢复默认】"), std::string::npos);
    EXPECT_TRUE(fake.CallsTo("/api/deleteUITable").empty());

    // The scripted action below writes into this vector by reference, so it must outlive the
    // action.
    std::vector<std::string> warnings;
    AnswerQuestion(true);
    platform::test::PushModalAction([&warnings](HWND box) {
        CWnd* window = CWnd::FromHandle(box);
        // Only a warning box has its text collected, but whichever box opens is closed, or its
        // modal loop would hold the test.
        if (auto* shown = dynamic_cast<CWarningDlg*>(window))
            warnings.push_back(shown->m_text.str());
        static_cast<CDialog*>(window)->EndDialog(IDOK);
    });
    page->OnCommandId(0, kCmdUseDefault);
    ASSERT_TRUE(AwaitPost("/api/deleteUITable"));
    EXPECT_EQ(ItemsSentTo("/api/deleteUITable"), (SentItems{{"code=RZ_TRANSPORT_ORDER", "department_id=7"}}));
    // The list is emptied after the service has answered, so the request having arrived is not
    // enough to check it.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 0; }, 20000));
    EXPECT_FALSE(HasSavedLayout(fake.RecordStore(), "RZ_TRANSPORT_ORDER"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("【恢复默认】成功！需要退出系统，重新登录后才能回付！"), std::string::npos);
    // Leaves no action behind that refers to the local vector.
    platform::test::ClearModalScript();

    // Chosen again: the registry's own names.
    Choose(*page, page->Tree().GetRootItem());
    // The detour by the root makes this a real change of selection. Selecting the entry that is
    // already selected sends no change notice, and Choose would wait for a query that never comes.
    Choose(*page, EntryOf(*page, "运输单"));
    const std::vector<std::string> rows = Rows(*page);
    ASSERT_GE(rows.size(), 1u);
    // With the saved layout gone, the column is back from 车次单号 to the registered name.
    EXPECT_EQ(rows[0], "number|" + LayoutTestU8(u8"运输单号") + "|1");
    page->DestroyWindow();
}

TEST_F(UITableMgSubDlgTest, TheTabPageCentresTheSubPageOrFillsANarrowPage)
{
    tms.Grant("rz_transport_order_mg");
    // The sub-page is at most 800 wide. At 1200 the spare 400 is split, giving left 200; at 800
    // nothing is spare; at 640 it shrinks to the page and starts at 0.
    const struct {
        int width;
        int left;
        int subWidth;
    } cases[] = {{1200, 200, 800}, {800, 0, 800}, {640, 0, 640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CRZWMSParamsSettingUITablePage tab(&host);
        RegisterChildPageTemplate();
        ASSERT_TRUE(tab.Create(kChildPageTemplateId, &host));
        tab.MoveWindow(0, 0, c.width, 500);
        // Called directly, so the placement is worked out for the width just set.
        tab.OnLayout();
        ASSERT_NE(tab.SubPage(), nullptr);
        CRect rect;
        tab.SubPage()->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates; the expected values are relative to the tab
        // page.
        tab.ScreenToClient(&rect);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.Width(), c.subWidth);
        EXPECT_EQ(rect.top, 0);
        tab.DestroyWindow();
    }
}

} // namespace
