// Editing a list's layout: the buttons only with the right, the layout menu answered by
// script, the chooser and the account picker as recording fakes, the bodies the service
// receives, and the saved layout stored whole or rolled back.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

namespace
{

// Ties the list item to the table registered in SetUp. The rollback test repeats this code as
// plain text in its SQL, so the two must change together.
constexpr const char* kEditUITable = "ui_test_freight";

// Grid columns for every leaf column, group members included, at the width of their item.
void SetupEditColumns(CControlItem& list, double /*scale*/)
{
    // A list that has no window yet, or a window of another kind, gives null here and is left
    // without columns.
    auto* grid = dynamic_cast<CMyListCtrl*>(list.window);
    if (!grid)
        return;
    auto add = [grid](CControlItem* column) {
        const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
        // Links the grid column to its schema item; the item also supplies the caption and the
        // width.
        grid->GetColumn(index)->m_item = column;
        grid->SetColumnWidth(index, column->name_rc.Width());
    };
    // A group gets no grid column of its own; its members stand in its place. Number, fees with
    // freight and insurance, and remark thus become four columns: number, freight, insurance,
    // remark. Groups inside groups are not descended into.
    for (CControlItem* column : list.GetChildren()) {
        if (column->GetChildren().empty())
            add(column);
        for (CControlItem* member : column->GetChildren())
            add(member);
    }
}

// Permissions that a test can switch while it runs: without the right there is no list at all, not
// an empty one.
class RightsEnvironment : public ListEnvironment
{
  public:
    // The pointer is to this object's own tree, so the environment must outlive its use and the
    // caller must not delete it.
    const CAPPParamItem* GetPermissionList() const override { return withRight ? &rights : nullptr; }
    CAPPParamItem rights;
    bool withRight = true;
};

class CFreightListDlg : public CMyDialog
{
  public:
    CFreightListDlg() : CMyDialog(kTestTemplate, nullptr) { SetDialogSize(800, 500); }
    // The item is filled in before it is added and its window created, since the type, table and
    // rectangle have to be known by then. Returns false if the dialog window cannot be made.
    bool Open()
    {
        if (!Create(kTestTemplate))
            return false;
        list = new CControlItem;
        list->type = "list";
        list->name = "freight_list";
        list->ui_table = kEditUITable;
        // Leaves 60 pixels free above the list, where the layout buttons have to fit; the button
        // test measures against this top and right edge.
        list->value_rc = CRect(10, 60, 710, 400);
        AddItem(list);
        CreateItem(list);
        return true;
    }
    CControlItem* list = nullptr;
};

// Bad JSON is reported with its text but does not stop the test, and the tree is returned even so.
// The caller owns it: a pointer taken from a temporary result is good until the end of that
// statement.
std::unique_ptr<CAPPParamItem> LayoutTree(const std::string& json)
{
    auto tree = std::make_unique<CAPPParamItem>();
    EXPECT_TRUE(ParseJsonText(tree.get(), json.c_str(), static_cast<int>(json.size()))) << json;
    return tree;
}

// Stands in for the column chooser and the account picker: returns its tree, answers OK.
class CAnsweringDlg : public CMyDialog
{
  public:
    CAnsweringDlg(CAPPParamItem* result, std::string answer, std::vector<std::string>& opened,
                  std::string name)
        : CMyDialog(kTestTemplate, nullptr), m_result(result), m_answer(std::move(answer)), m_opened(opened),
          m_name(std::move(name))
    {
    }
    // No window is shown. The opening is noted before the answer is looked at, so a cancelled
    // dialog is counted too, with the size it was asked to have, as in "CAdjustUIDlg 600x700".
    INT_PTR DoModal() override
    {
        m_opened.push_back(m_name + " " + std::to_string(m_requestedWidth) + "x" +
                           std::to_string(m_requestedHeight));
        // An empty answer plays the user who cancels; the result tree is then left untouched.
        if (m_answer.empty())
            return IDCANCEL;
        // Copied, because the parsed tree is gone at the end of this statement.
        if (m_result)
            m_result->CopyFrom(LayoutTree(m_answer).get());
        return IDOK;
    }

  private:
    CAPPParamItem* m_result;
    std::string m_answer;
    std::vector<std::string>& m_opened;
    std::string m_name;
};

// Puts a dialog with one list in front of the fake service, with a layout of three top columns,
// one of them a group of two. The chooser and the picker are replaced in the dialog factory, and
// tests steer them through the answers map.
class LayoutEditTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        rightsEnvironment.rights.AddObject("item")->AddChild("name", "ui_table_user_mg");
        // Done after the base's SetUp, so that the environment with the switchable right is the
        // one in force when the dialog opens.
        InstallDialogEnvironment(&rightsEnvironment);
        rightsEnvironment.client = &client;
        testWindows.setupColumns = &SetupEditColumns;
        // The registry supplies the names and the fallback widths. Weight is registered with 70
        // but left out of the first layout, so the menu test can add a column the grid has not
        // shown.
        UITableDef* table = theTableContainer.RegisterUITable(kEditUITable, "RZ_TEST", "运费", "", "");
        table->AddColumn("number", "运单号", "string", 100);
        table->AddColumn("fees", "费用", "string", 140);
        table->AddColumn("freight", "运费", "money", 80);
        table->AddColumn("insurance", "保价费", "money", 60);
        table->AddColumn("remark", "备注", "string", 120);
        table->AddColumn("weight", "重量", "float", 70);
        fake.ServeFixtures();
        for (const char* name : {"CAdjustUIDlg", "CSelectUsernameDlg"}) {
            RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
                // The answer is looked up when a dialog opens, not when the creator is registered,
                // so a test may set it at any time before. A name without an entry yields an empty
                // string, which means cancel.
                auto dialog = std::make_unique<CAnsweringDlg>(args.resultTree, answers[name], opened, name);
                // Passes on the size the caller asked for, which DoModal then records.
                ApplyDialogOpenArgs(*dialog, args);
                return dialog;
            });
        }
        ASSERT_TRUE(dialog.Open());
        // The layout is a flat list: freight and insurance come after remark but name fees as
        // their parent, so they are shown in the group's place, before remark.
        dialog.BuildColumnsFromLayout(
            dialog.list,
            LayoutTree(R"([{"code":"number","width":"100"},{"code":"fees"},{"code":"remark","width":"120"},)"
                       R"({"code":"freight","width":"80","parent_code":"fees"},)"
                       R"({"code":"insurance","width":"60","parent_code":"fees"}])")
                .get());
    }
    void TearDown() override
    {
        // The creators hold a pointer to this fixture, so they are replaced with empty ones before
        // it goes away.
        RegisterDialogCreator("CAdjustUIDlg", {});
        RegisterDialogCreator("CSelectUsernameDlg", {});
        dialog.DestroyWindow();
        ListPageTestBase::TearDown();
    }
    // The body of the last request to the path, or "" when none went there.
    std::string LastBody(const char* path)
    {
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        return calls.empty() ? std::string() : calls.back().json;
    }
    // Satisfied by any request with a body that has already gone to the path, so it serves to wait
    // for the first one in a test. A request with an empty body does not count.
    bool WaitForPath(const char* path)
    {
        return platform::test::PumpUntil([&] { return !LastBody(path).empty(); }, 10000);
    }
    CControlItem* Tool(const char* name) { return dialog.FindToolItem(name, "freight_list"); }
    // The lock button must exist when this is called; one whose window is missing counts as
    // disabled.
    bool LockEnabled()
    {
        CWnd* window = Tool("lock_adjust_ui")->window;
        return window && window->IsWindowEnabled();
    }

    RightsEnvironment rightsEnvironment;
    std::map<std::string, std::string> answers;
    std::vector<std::string> opened;
    CFreightListDlg dialog;
};

TEST_F(LayoutEditTest, ButtonsOnlyWithTheRightAndOnePairPerList)
{
    // The refusal is tried first, since buttons added earlier would still be found afterwards.
    rightsEnvironment.withRight = false;
    dialog.AddLayoutButtons(dialog.list, true);
    EXPECT_EQ(Tool("adjust_ui"), nullptr);
    EXPECT_EQ(Tool("lock_adjust_ui"), nullptr);

    rightsEnvironment.withRight = true;
    dialog.AddLayoutButtons(dialog.list, true);
    // The second call for the same list must recognise the existing pair and add nothing.
    dialog.AddLayoutButtons(dialog.list, true);
    ASSERT_NE(Tool("adjust_ui"), nullptr);
    ASSERT_NE(Tool("lock_adjust_ui"), nullptr);
    // Counted over all the items, because a lookup by name would find one button even if there
    // were two.
    int pairs = 0;
    for (const CControlItem* item : dialog.GetItems())
        pairs += item->name == "adjust_ui" ? 1 : 0;
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(std::string(Tool("adjust_ui")->value), "ui_table_user_query");
    EXPECT_EQ(std::string(Tool("lock_adjust_ui")->value), "ui_table_user_update");
    // Side by side at the right end of the row above the list.
    const CRect adjust = Tool("adjust_ui")->name_rc;
    const CRect lock = Tool("lock_adjust_ui")->name_rc;
    EXPECT_EQ(adjust.bottom, lock.bottom);
    EXPECT_LE(adjust.bottom, dialog.list->value_rc.top);
    EXPECT_LT(adjust.right, lock.left);
    EXPECT_LE(lock.right, dialog.list->value_rc.right);
}

// Reads back the request's body to check the conversion from grid columns to layout nodes,
// including the group, which has no grid column.
TEST_F(LayoutEditTest, LockSendsTheColumnsAsShownWithGroupNodes)
{
    dialog.AddLayoutButtons(dialog.list, true);
    dialog.LockLayout(Tool("lock_adjust_ui"));
    ASSERT_TRUE(WaitForPath("/api/updateUITableUser"));
    const auto body = LayoutTree(LastBody("/api/updateUITableUser"));
    const CAPPParamItem* layout = body->FindChild("items")->children.front().get();
    EXPECT_EQ(layout->GetChildValue("code"), "freight_list");
    EXPECT_EQ(layout->GetChildValue("ui_table_code"), kEditUITable);
    std::vector<std::string> nodes;
    // Each node becomes code/seq/width/parent, so "freight/2/80/fees" is a column at position 2,
    // 80 wide, inside fees. A missing value leaves its place empty, as in "fees/2//".
    for (const auto& node : layout->FindChild("UI_TABLE_USER_ITEM")->children)
        nodes.push_back(node->GetChildValue("code") + "/" + node->GetChildValue("seq") + "/" +
                        node->GetChildValue("width") + "/" + node->GetChildValue("parent_code"));
    // The sequence column first, then the columns in grid order; the group node follows its
    // first column with the same position.
    const std::vector<std::string> expected = {"number/1/100/", "freight/2/80/fees", "fees/2//",
                                               "insurance/3/60/fees", "remark/4/120/"};
    // One node more than expected lists: the sequence column at the front, whose width is not
    // pinned down here.
    ASSERT_EQ(nodes.size(), expected.size() + 1);
    EXPECT_EQ(nodes[0].substr(0, 3), "seq");
    // The first slash must be the one that starts "/0/", which puts the node at position 0. In
    // "seq/0/" both searches give 3.
    EXPECT_EQ(nodes[0].find("/0/"), nodes[0].find('/'));
    EXPECT_EQ(std::vector<std::string>(nodes.begin() + 1, nodes.end()), expected);
    // Index 3 is the group: the sequence column, number and freight come before it.
    const auto& group = layout->FindChild("UI_TABLE_USER_ITEM")->children[3];
    // The body carries the name in UTF-8, so the literal is converted before the comparison.
    EXPECT_EQ(group->GetChildValue("name"), platform::GbkToUtf8String("费用"));
    EXPECT_EQ(group->GetChildValue("is_used"), "1");
}

// Runs the whole course in the order a user would: choose columns, save them, then copy the saved
// layout to other accounts.
TEST_F(LayoutEditTest, MenuChooserAppliesTheLayoutAndThePickerCopiesIt)
{
    dialog.AddLayoutButtons(dialog.list, true);
    // The answer reorders two columns, drops the fees group and adds weight. It gives no widths,
    // so these have to come from the grid or the registry.
    answers["CAdjustUIDlg"] = R"([{"code":"remark"},{"code":"number"},{"code":"weight"}])";
    answers["CSelectUsernameDlg"] = R"([{"username":"lina"},{"username":"wangqiang"}])";
    // The menu's answer must be waiting before the menu is shown. 33168 leads to the chooser and
    // 33169 to the account picker.
    platform::test::PushMenuAnswer(33168);
    dialog.ShowLayoutMenu(Tool("adjust_ui"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return opened.size() == 1; }, 5000));
    // The fake notes its opening before it hands over the answer, so the queue is run once more
    // before the columns are read.
    platform::test::ProcessEvents();
    // The first column is later compared with itself, so the check pins down the three after it.
    std::vector<std::string> columns;
    for (const CControlItem* column : dialog.list->GetChildren())
        columns.push_back(column->name.str() + "/" + std::to_string(column->name_rc.Width()));
    // The shown widths are kept; a column the grid did not show takes the registry's.
    EXPECT_EQ(columns, (std::vector<std::string>{columns.front(), "remark/120", "number/100", "weight/70"}));
    // A newly applied layout is unsaved, which is why the lock button must now be on.
    EXPECT_TRUE(LockEnabled());
    // Saved (locked) before it is handed on: the service hands on the layout it holds.
    dialog.LockLayout(Tool("lock_adjust_ui"));
    // The button going off is the sign that the layout has been saved; the copy must not start
    // before that.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !LockEnabled(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());

    platform::test::PushMenuAnswer(33169);
    dialog.ShowLayoutMenu(Tool("adjust_ui"));
    ASSERT_TRUE(WaitForPath("/api/setUITableUser"));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(opened, (std::vector<std::string>{"CAdjustUIDlg 600x700", "CSelectUsernameDlg 500x480"}));
    const auto body = LayoutTree(LastBody("/api/setUITableUser"));
    // Two accounts were picked, so the request must hold two items for the same list that differ
    // in their user.
    std::vector<std::string> copies;
    for (const auto& item : body->FindChild("items")->children)
        copies.push_back(item->GetChildValue("code") + "|" + item->GetChildValue("ui_table_code") + "|" +
                         item->GetChildValue("to_user"));
    EXPECT_EQ(copies, (std::vector<std::string>{std::string("freight_list|") + kEditUITable + "|lina",
                                                std::string("freight_list|") + kEditUITable + "|wangqiang"}));
}

// No answers are set, so both fakes cancel.
TEST_F(LayoutEditTest, CancelledChooserOrPickerChangesNothing)
{
    dialog.AddLayoutButtons(dialog.list, true);
    const size_t columns = dialog.list->GetChildren().size();
    platform::test::PushMenuAnswer(33168);
    dialog.ShowLayoutMenu(Tool("adjust_ui"));
    platform::test::PushMenuAnswer(33169);
    dialog.ShowLayoutMenu(Tool("adjust_ui"));
    // Two recorded openings prove that both dialogs really came up; without this, the checks below
    // would also pass if the menu had done nothing.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return opened.size() == 2; }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(dialog.list->GetChildren().size(), columns);
    EXPECT_TRUE(LastBody("/api/setUITableUser").empty());
}

TEST_F(LayoutEditTest, SavedLayoutIsStoredAndTheLockButtonDisabled)
{
    dialog.AddLayoutButtons(dialog.list, true);
    // Switched on by hand, as nothing was changed in this test. Otherwise the wait for the button
    // to go off could be over before anything was saved.
    dialog.EnableLockLayoutButton("freight_list", TRUE);
    dialog.LockLayout(Tool("lock_adjust_ui"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !LockEnabled(); }, 10000));
    CAPPParamItem rows;
    ASSERT_TRUE(theLogisticsDB.GetUITableUser("1001", "freight_list", "demo", &rows));
    ASSERT_EQ(rows.children.size(), 1u);
    CAPPParamItem columns;
    // The layout's own row is found first, and its id leads to the column rows.
    ASSERT_TRUE(theLogisticsDB.GetUITableUserItems(rows.children.front()->GetChildValue("id"), &columns));
    // Six rows for four visible data columns: number, freight, insurance and remark, plus the
    // group node and the sequence column.
    EXPECT_EQ(columns.children.size(), 6u);
}

// The save reaches the service, but the local store refuses part of it. The older copy must then
// still be there.
TEST_F(LayoutEditTest, LayoutTheStoreRefusesIsRolledBackAndTheLockStaysOn)
{
    // An older copy of the layout is in the store; the new one cannot be written whole.
    ASSERT_TRUE(
        theLogisticsDB.Execute("insert into UI_TABLE_USER(id,company_id,ui_table_code,code,username,name,"
                               "version,is_deleted) values(600,1001,'ui_test_freight','freight_list',"
                               "'demo','old',1,0)"));
    // The trigger refuses a single column row, not the layout's own row. Replacing the old layout
    // can therefore get under way before the failure, and the old row must come back.
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse before insert on UI_TABLE_USER_ITEM"
                                       " when new.code='remark' begin select raise(abort,'refused'); end"));
    dialog.AddLayoutButtons(dialog.list, true);
    dialog.EnableLockLayoutButton("freight_list", TRUE);
    dialog.LockLayout(Tool("lock_adjust_ui"));
    ASSERT_TRUE(WaitForPath("/api/updateUITableUser"));
    // The request reaching the service comes before the attempt to store the layout, so the button
    // and the rows are read after the work has finished.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(LockEnabled());
    CAPPParamItem rows;
    ASSERT_TRUE(theLogisticsDB.GetUITableUser("1001", "freight_list", "demo", &rows));
    // One row, and below it the old id 600: the new layout neither replaced the older copy nor was
    // left beside it.
    ASSERT_EQ(rows.children.size(), 1u);
    EXPECT_EQ(rows.children.front()->GetChildValue("id"), "600");
}

} // namespace
