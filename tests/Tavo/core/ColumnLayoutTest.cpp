// Column layouts of lists: the registry's UI table, the user's cached layout (saved from the
// service's record and restored by the next list), alignment and the local layout copies.

#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// Follows the columns of one list from three sources: the registry's table, the user's layout in
// the local store, and a layout tree given directly to BuildColumnsFromLayout. The fixture
// registers the table, CreateList puts a list for it on a live dialog, and ColumnsOf turns the
// resulting column items into plain values to compare. A list picks its columns while it is
// created, so registry changes and stored layouts must be in place before CreateList. Further
// tests cover fitting widths, the sequence column, and storing layouts whole or not at all.
constexpr const char* kLayoutTable = "ui_test_orders";

// Builds a live grid's columns from the list's column items, as the form framework does.
void SetupTestColumns(CControlItem& list, double /*scale*/)
{
    auto* grid = dynamic_cast<CMyListCtrl*>(list.window);
    if (!grid)
        return;
    // Column 0 is made first and without an item. A sequence item then takes it over instead of
    // adding a column, so the other items start at grid index 1 in list order.
    grid->InsertColumn(0, nullptr, 0, 0, 0);
    for (CControlItem* column : list.GetChildren()) {
        if (column->name == "seq" || column->name == "sequence") {
            grid->GetColumn(0)->m_item = column;
            continue;
        }
        const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
        grid->GetColumn(index)->m_item = column;
    }
}

// The parts of a column item that the tests compare. The defaulted operator== covers all four, so
// a wrong alignment fails a test just as a wrong width does.
struct Column {
    std::string name;
    std::string caption;
    int width;
    UINT valueAlign;
    bool operator==(const Column&) const = default;
};

// Lets a failed comparison print readable columns. The alignment is written in hex because it
// holds flag bits, and std::dec restores the stream for whatever is printed next.
std::ostream& operator<<(std::ostream& out, const Column& c)
{
    return out << c.name << "/" << c.caption << "/" << c.width << "/" << std::hex << c.valueAlign << std::dec;
}

// Takes direct children only. Members of a group hang below the group's item, so tests call this
// again with that item to see them.
std::vector<Column> ColumnsOf(const CControlItem* item)
{
    std::vector<Column> columns;
    for (const CControlItem* column : item->GetChildren())
        columns.push_back(
            {column->name.str(), column->displayname.str(), column->name_rc.Width(), column->valuealign});
    return columns;
}

// Each test starts with six columns registered under kLayoutTable, chosen to differ in type, width
// and caption, so that one list shows several rules at once.
class ColumnLayoutTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        testWindows.setupColumns = &SetupTestColumns;
        UITableDef* table = theTableContainer.RegisterUITable(kLayoutTable, "RZ_TEST", "测试", "", "");
        table->AddColumn("number", "单号", "string", 100);
        // The width 0 is deliberate: the list has to fall back to a width of its own, and
        // kRegistryColumns expects 80.
        CControlItem* state = table->AddColumn("order_state", "状态", "string", 0);
        state->table_name = "RZ_CONSTANT";
        state->valuealign = kAlignComboOptions | kAlignLeft;
        // Has a width but no caption, and is missing from kRegistryColumns: a column without a
        // caption is not shown.
        table->AddColumn("hidden", "", "string", 50);
        table->AddColumn("fee", "运费", "money", 90);
        table->AddColumn("gross", "毛重", "float", 70);
        table->AddColumn("remark", "备注", "string", 120);
    }
    void TearDown() override { ListPageTestBase::TearDown(); }
    // A list page whose main list is created after initialisation, as list pages create it.
    CControlItem* CreateList(CMyDialog& dialog)
    {
        auto* list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->ui_table = kLayoutTable;
        // The width of 600 is what the fitting test divides among the columns.
        list->value_rc = CRect(0, 0, 600, 300);
        // Must equal the list's name, as the tests reach its grid through GetMainListControl.
        dialog.m_mainListName = "orders";
        dialog.AddItem(list);
        dialog.CreateItem(list);
        return list;
    }
    // Uses EXPECT because ASSERT returns without a value and can't be used in a function that
    // returns one. After a parse failure the caller still gets a tree, with the JSON text in the
    // failure message.
    static std::unique_ptr<CAPPParamItem> Tree(const std::string& json)
    {
        auto tree = std::make_unique<CAPPParamItem>();
        EXPECT_TRUE(ParseJsonText(tree.get(), json.c_str(), static_cast<int>(json.size()))) << json;
        return tree;
    }
    // The service's record of the user's layout of "orders".
    static std::string UserLayout(const std::string& nodes, const char* user = "DEMO")
    {
        // nodes is a run of JSON objects already joined by commas, without the brackets. The user
        // is written in capitals by default while other tests look for "demo", so the lookup has
        // to ignore case.
        return R"({"id":"501","company_id":"1001","ui_table_code":"ui_test_orders","code":"orders",)"
               R"("username":")" +
               std::string(user) + R"(","name":"x","version":"3","UI_TABLE_USER_ITEM":[)" + nodes + "]}";
    }
};

// The columns expected when no user layout applies. The sequence column comes first although the
// registry table has none, and the rest keep the order in which they were registered.
const std::vector<Column> kRegistryColumns = {
    {"seq", "序号", 40, 0x10000000},         {"number", "单号", 100, 0x40000000},
    {"order_state", "状态", 80, 0x40100000}, {"fee", "运费", 90, 0x40000000},
    {"gross", "毛重", 70, 0x20000000},       {"remark", "备注", 120, 0x10000000}};

TEST_F(ColumnLayoutTest, RegistryColumnsWithoutAUserLayout)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    EXPECT_EQ(ColumnsOf(list), kRegistryColumns);
    for (const CControlItem* column : list->GetChildren())
        EXPECT_EQ(column->namealign, 0x44000000u) << column->name.str();
    dialog.DestroyWindow();
}

// Fault: 收款记录 showed 收款人 twice, the person's name and the login's id.
TEST_F(ColumnLayoutTest, AnIdUnderItsNameColumnsCaptionShowsOnceAsTheName)
{
    // Registering the code again replaces the fixture's table: none of its columns appear in the
    // expected list.
    UITableDef* table = theTableContainer.RegisterUITable(kLayoutTable, "RZ_TEST", "收款", "", "");
    table->AddColumn("op_name", "收款人", "string", 80);
    table->AddColumn("op", "收款人", "string", 80);
    // Here the id comes before its name column, the reverse of the pair above. In both orders the
    // id is dropped and the name stays.
    table->AddColumn("accept_op", "收货人", "string", 80);
    table->AddColumn("accept_op_name", "收货人", "string", 80);
    // A name column of its own caption beside its code keeps both.
    table->AddColumn("dest_station", "目的地", "string", 80);
    table->AddColumn("dest_station_name", "目的网点", "string", 80);
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    std::vector<std::string> shown;
    for (const Column& column : ColumnsOf(list))
        shown.push_back(column.name + " " + column.caption);
    EXPECT_EQ(shown, (std::vector<std::string>{"seq 序号", "op_name 收款人", "accept_op_name 收货人",
                                               "dest_station 目的地", "dest_station_name 目的网点"}));
    dialog.DestroyWindow();
}

TEST_F(ColumnLayoutTest, MoneyFollowsTheRightAlignOption)
{
    // Only fee reacts to the option: as money it has 0x40000000 in kRegistryColumns and must now
    // have 0x20000000. gross is a float and has 0x20000000 either way.
    listEnvironment.feeRightAligned = true;
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    EXPECT_EQ(list->FindItem("fee")->valuealign, 0x20000000u);
    EXPECT_EQ(list->FindItem("gross")->valuealign, 0x20000000u);
    dialog.DestroyWindow();
}

TEST_F(ColumnLayoutTest, SavedUserLayoutIsRestoredByTheNextList)
{
    CMyDialog saver(kTestTemplate, nullptr);
    // Each node tests one rule for width or place. fee's -1 takes the registry's 90, while
    // number's 0 and order_state's "abc" become 60. The sequence column stays at 40 despite the 50
    // given. number occurs twice, and the first one wins with its place and width, so the later
    // 130 has no effect.
    const auto record =
        Tree(UserLayout(R"({"id":"1","parent_code":"","code":"seq","width":"50","seq":"0"},)"
                        R"({"id":"2","parent_code":"","code":"fee","width":"-1","seq":"1"},)"
                        R"({"id":"3","parent_code":"","code":"number","width":"0","seq":"2"},)"
                        R"({"id":"4","parent_code":"","code":"extra","width":"","seq":"3"},)"
                        R"({"id":"5","parent_code":"fee","code":"gross","width":"77","seq":"4"},)"
                        R"({"id":"6","parent_code":"nowhere","code":"remark","width":"90","seq":"5"},)"
                        R"({"id":"7","parent_code":"","code":"number","width":"130","seq":"6"},)"
                        R"({"id":"8","parent_code":"","code":"order_state","width":"abc","seq":"7"})"));
    ASSERT_TRUE(saver.StoreUITableUserLocally(record.get()));

    // A second dialog, so that the layout can only come from the local store and not from anything
    // the saver still holds.
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    const std::vector<Column> expected = {{"seq", "序号", 40, 0x10000000},
                                          {"fee", "运费", 90, 0x40000000},
                                          {"number", "单号", 60, 0x40000000},
                                          {"order_state", "状态", 60, 0x40100000}};
    EXPECT_EQ(ColumnsOf(list), expected);
    // ASSERT leaves the test when the group is missing; the next line would otherwise read through
    // a null pointer.
    ASSERT_NE(list->FindItem("fee"), nullptr);
    EXPECT_EQ(ColumnsOf(list->FindItem("fee")), (std::vector<Column>{{"gross", "毛重", 77, 0x20000000}}));
    EXPECT_EQ(list->FindItem("remark"), nullptr); // its parent is no column
    EXPECT_EQ(list->FindItem("extra"), nullptr);  // no column of the list's table
    dialog.DestroyWindow();
}

// A layout whose first thousand and more codes the list does not know (columns since dropped)
// still shows each column it knows, a group's sub-column included.
TEST_F(ColumnLayoutTest, KnownColumnsShowBehindThousandsOfCodesTheListDoesNotKnow)
{
    std::string nodes;
    int id = 0;
    // Appends one node and uses the running id as its seq too, so the layout order is the order of
    // the calls. A comma is written only once there is a node before it.
    const auto add = [&](const char* parent, const std::string& code, int width) {
        ++id;
        nodes += (nodes.empty() ? "" : ",") + std::string(R"({"id":")") + std::to_string(id) +
                 R"(","parent_code":")" + parent + R"(","code":")" + code + R"(","width":")" +
                 std::to_string(width) + R"(","seq":")" + std::to_string(id) + R"("})";
    };
    // These 1200 nodes come first on purpose: a limit counted over all nodes, and not just over
    // known columns, would be used up before fee is reached.
    for (int i = 0; i < 1200; ++i)
        add("", "gone_" + std::to_string(i), 90);
    add("", "fee", 90);
    add("fee", "gross", 77);
    add("", "number", 60);
    CMyDialog saver(kTestTemplate, nullptr);
    // The temporary tree lives until the end of the full expression, so the pointer from get()
    // stays valid during the call.
    ASSERT_TRUE(saver.StoreUITableUserLocally(Tree(UserLayout(nodes)).get()));

    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    // The layout names no sequence column, yet one is expected in front at its usual width.
    const std::vector<Column> expected = {
        {"seq", "序号", 40, 0x10000000}, {"fee", "运费", 90, 0x40000000}, {"number", "单号", 60, 0x40000000}};
    EXPECT_EQ(ColumnsOf(list), expected);
    ASSERT_NE(list->FindItem("fee"), nullptr);
    EXPECT_EQ(ColumnsOf(list->FindItem("fee")), (std::vector<Column>{{"gross", "毛重", 77, 0x20000000}}));
    dialog.DestroyWindow();
}

TEST_F(ColumnLayoutTest, LayoutRebuiltOnALiveGridShowsTheRecordsAgain)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    CRZTableContainer* container = dialog.GetOrAddTableContainer(*list);
    for (const char* number : {"A1", "A2"}) {
        auto* record = new CRZTable;
        record->SetValue("number", number);
        record->SetValue("fee", "12.50");
        container->AddTable(record);
    }
    dialog.FillListFromTable(list, container, false);
    // BuildColumnsFromLayout takes the array of column nodes itself, without the surrounding
    // record that the store functions need.
    const auto nodes = Tree(R"([{"code":"fee","width":"-1"},{"code":"number","width":"100"}])");
    dialog.BuildColumnsFromLayout(list, nodes.get());
    CMyListCtrl* grid = dialog.GetMainListControl();
    // The sequence column plus the two of the layout. The old columns must be gone, or the count
    // would be higher.
    ASSERT_EQ(grid->GetColumnCount(), 3);
    EXPECT_EQ(grid->GetColumnName(1).str(), "fee");
    // The test does not fill the list a second time, so both rows have to come back through the
    // rebuild itself.
    ASSERT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(grid->GetItemValueByName(grid->GetRowId(1), "number").str(), "A2");
    dialog.DestroyWindow();
}

// A credential column stays marked in every copy the framework makes of it: the list's columns
// from the registry, those of a user's layout, and a form item made from the column.
TEST_F(ColumnLayoutTest, SecretColumnsStaySecretInTheirCopies)
{
    // The mark is set before CreateList because the list works on copies of the registry's
    // columns; set afterwards, it would not be in the copies under test.
    theTableContainer.FindUITable(kLayoutTable)->FindColumn("remark")->secret = true;
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    ASSERT_NE(list->FindItem("remark"), nullptr);
    EXPECT_TRUE(IsSecretColumn(list->FindItem("remark")));
    EXPECT_FALSE(IsSecretColumn(list->FindItem("number")));

    // Rebuilds the same list, which replaces its column items. They are looked up again below
    // because the earlier pointers no longer count.
    const auto nodes = Tree(R"([{"code":"number","width":"100"},{"code":"remark","width":"90"}])");
    dialog.BuildColumnsFromLayout(list, nodes.get());
    ASSERT_NE(list->FindItem("remark"), nullptr);
    EXPECT_TRUE(IsSecretColumn(list->FindItem("remark")));
    EXPECT_FALSE(IsSecretColumn(list->FindItem("number")));

    CControlItem form;
    form.EnableNameIndex(TRUE);
    const UITableDef* table = theTableContainer.FindUITable(kLayoutTable);
    // Goes straight from the registry's column to a form item, so this copy is checked
    // independently of the list's. number is the counterpart that must stay unmarked.
    EXPECT_TRUE(IsSecretColumn(dialog.AddItemFromColumn(&form, table->FindColumn("remark"), 0)));
    EXPECT_FALSE(IsSecretColumn(dialog.AddItemFromColumn(&form, table->FindColumn("number"), 0)));
    dialog.DestroyWindow();
}

// The column items take the grid's widths scaled to the list's width; the last column takes
// what the others leave, and group members are scaled and counted too.
TEST_F(ColumnLayoutTest, ColumnItemsAreFittedToTheListWidth)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CControlItem* list = CreateList(dialog);
    CMyListCtrl* grid = dialog.GetMainListControl();
    // The grid's columns as shown, by their items; a column without one shows nothing.
    const auto show = [&](const std::map<std::string, int>& widths) {
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            const CControlItem* item = grid->GetColumn(i)->m_item;
            // A grid column without an item, or with a name not in the map, gets width 0 and so
            // adds nothing to the total that is scaled.
            const auto found = item ? widths.find(item->name.str()) : widths.end();
            grid->SetColumnWidth(i, found != widths.end() ? found->second : 0);
        }
    };
    // 500 in all, fitted to 600.
    show({{"seq", 40}, {"number", 100}, {"order_state", 80}, {"fee", 90}, {"gross", 70}, {"remark", 120}});
    dialog.FitColumnDefsToListWidth(list);
    std::vector<int> widths;
    for (const CControlItem* column : list->GetChildren()) {
        widths.push_back(column->name_rc.Width());
        // With left at 0 the right edge equals the width, so the rectangle holds a width and not a
        // position.
        EXPECT_EQ(column->name_rc.left, 0) << column->name.str();
    }
    // The factor is 600 / 500 = 1.2, so 40 becomes 48 and 100 becomes 120. The first five add up
    // to 456, and the last column gets the remaining 144.
    EXPECT_EQ(widths, (std::vector<int>{48, 120, 96, 108, 84, 144}));

    const auto nodes =
        Tree(R"([{"code":"fee","width":"100"},{"code":"gross","parent_code":"fee","width":"50"},)"
             R"({"code":"number","width":"100"}])");
    dialog.BuildColumnsFromLayout(list, nodes.get());
    show({{"seq", 40}, {"fee", 100}, {"number", 60}}); // 200 in all, three times over
    dialog.FitColumnDefsToListWidth(list);
    EXPECT_EQ(list->FindItem("fee")->name_rc.Width(), 300);
    // gross is no grid column of its own, because the setup adds only the list's direct children.
    // Its 50 from the layout is scaled by the same 3.
    EXPECT_EQ(list->FindItem("fee")->FindItem("gross")->name_rc.Width(), 150);
    // Scaled by 3, number would be 180, but as the last column it gets what is left: 600 less 120
    // for the sequence column, 300 for fee and 150 for gross, which is 30.
    EXPECT_EQ(list->FindItem("number")->name_rc.Width(), 600 - 120 - 300 - 150);

    // Without a grid nothing changes.
    CControlItem bare;
    // This item has no window and no columns; the call has to return without needing either.
    bare.type = "list";
    bare.value_rc = CRect(0, 0, 300, 100);
    dialog.FitColumnDefsToListWidth(&bare);
    dialog.DestroyWindow();
}

TEST_F(ColumnLayoutTest, AmbiguousOrEmptyCacheFallsBackToTheRegistry)
{
    // In the first case the user names differ only in case and must still count as one user. If
    // just one of the rows were matched, the list would show its single fee column instead of the
    // registry's set.
    const char* cases[] = {
        // Two layouts of the same list and user: neither is trusted.
        "insert into UI_TABLE_USER(id,company_id,ui_table_code,code,username,name,version,is_deleted)"
        " values(601,1001,'ui_test_orders','orders','demo','a',1,0),"
        "(602,1001,'ui_test_orders','orders','Demo','b',1,0);"
        "insert into UI_TABLE_USER_ITEM(id,ui_table_user_id,parent_code,name,code,width,seq)"
        " values(1,601,'','','fee',80,1),(2,602,'','','fee',80,1)",
        // One layout without columns.
        "insert into UI_TABLE_USER(id,company_id,ui_table_code,code,username,name,version,is_deleted)"
        " values(603,1001,'ui_test_orders','orders','demo','c',1,0)",
    };
    for (const char* sql : cases) {
        // Both tables are emptied in each round, so the second case is not judged with the rows of
        // the first.
        ASSERT_TRUE(theLogisticsDB.Execute("delete from UI_TABLE_USER"));
        ASSERT_TRUE(theLogisticsDB.Execute("delete from UI_TABLE_USER_ITEM"));
        ASSERT_TRUE(theLogisticsDB.Execute(sql)) << sql;
        CMyDialog dialog(kTestTemplate, nullptr);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        EXPECT_EQ(ColumnsOf(CreateList(dialog)), kRegistryColumns) << sql;
        dialog.DestroyWindow();
    }
}

TEST_F(ColumnLayoutTest, LayoutWhoseColumnsCannotBeWrittenLeavesNothingBehind)
{
    CMyDialog saver(kTestTemplate, nullptr);
    // The store refuses the second column.
    ASSERT_TRUE(theLogisticsDB.Execute("create trigger refuse before insert on UI_TABLE_USER_ITEM"
                                       " when new.code='number' begin select raise(abort,'refused'); end"));
    // fee comes before number, so one column has already been accepted when the trigger stops the
    // second.
    const auto record =
        Tree(UserLayout(R"({"id":"9","code":"fee","width":"80"},{"id":"10","code":"number","width":"80"})"));
    EXPECT_FALSE(saver.StoreUITableUserLocally(record.get()));
    CAPPParamItem rows;
    ASSERT_TRUE(theLogisticsDB.GetUITableUser("1001", "orders", "demo", &rows));
    // No layout row may remain either: a layout stored with only some of its columns would be used
    // by the next list as if it were whole.
    EXPECT_TRUE(rows.children.empty());
    // Without id or code nothing is written at all.
    EXPECT_FALSE(saver.StoreUITableUserLocally(Tree(R"({"code":"orders"})").get()));
    EXPECT_FALSE(saver.StoreUITableLocally(Tree(R"({"id":"3"})").get()));
}

TEST_F(ColumnLayoutTest, CompanyLayoutIsStoredWithItsColumns)
{
    CMyDialog saver(kTestTemplate, nullptr);
    const auto record = Tree(R"({"id":"77","company_id":"1001","code":"RZ_TEST","name":"t","version":"4",)"
                             R"("UI_TABLE_ITEM":[{"id":"1","parent_code":"","name":"单号X","code":"number",)"
                             R"("width":"90","seq":"1"}]})");
    ASSERT_TRUE(saver.StoreUITableLocally(record.get()));
    CAPPParamItem tables;
    ASSERT_TRUE(theLogisticsDB.GetUITable("1001", "RZ_TEST", "", &tables));
    ASSERT_EQ(tables.children.size(), 1u);
    EXPECT_EQ(tables.children[0]->GetChildValue("version"), "4");
    CAPPParamItem items;
    // Columns are found by the id of their layout, 77, and not by their own id, which is 1 here.
    ASSERT_TRUE(theLogisticsDB.GetUITableItems("77", &items));
    ASSERT_EQ(items.children.size(), 1u);
    EXPECT_EQ(items.children[0]->GetChildValue("code"), "number");
    EXPECT_EQ(items.children[0]->GetChildValue("width"), "90");
}

TEST_F(ColumnLayoutTest, SequenceColumnFollowsTheListFlags)
{
    // The rows vary one flag at a time and then combine two. 0x40000000 changes the name to
    // "sequence" and the alignment, 0x20 widens the column from 40 to 60, and both together give
    // 80. 0x20000000 gives 56, and 0x10000000 leaves the column out, which the null name stands
    // for.
    const struct {
        UINT fmt;
        const char* name;
        int width;
        UINT valueAlign;
    } cases[] = {{0, "seq", 40, 0x10000000},
                 {0x20, "seq", 60, 0x10000000},
                 {0x20000000, "seq", 56, 0x10000000},
                 {0x40000000, "sequence", 40, 0x40000000},
                 {0x40000020, "sequence", 80, 0x40000000},
                 {0x10000000, nullptr, 0, 0}};
    // One dialog that is never created serves all rows, as AddSequenceColumn works on the item
    // alone and needs no window.
    CMyDialog dialog(kTestTemplate, nullptr);
    for (const auto& c : cases) {
        // A fresh item per row, so that a child count of 1 means this call added exactly one
        // column.
        CControlItem list;
        list.fmt = c.fmt;
        dialog.AddSequenceColumn(&list);
        if (!c.name) {
            EXPECT_EQ(list.GetChildCount(), 0);
            continue;
        }
        ASSERT_EQ(list.GetChildCount(), 1) << c.fmt;
        const CControlItem* column = list.GetChild(0);
        EXPECT_EQ(column->name.str(), c.name);
        EXPECT_EQ(column->displayname.str(), "序号");
        EXPECT_EQ(column->name_rc.Width(), c.width) << c.fmt;
        EXPECT_EQ(column->valuealign, c.valueAlign);
    }
}

} // namespace
