/*
 * Runs the table registry through its calls: tables, local tables and UI tables are registered
 * from column specs, looked up by name, given extra columns and cleared. The Registry fixture puts
 * two tables and one local table under the same name, so a test can tell which list and which
 * definition a call used. A UI table borrows column pointers from registered tables or owns the
 * columns it creates, and dropping a column there must not harm the table it came from. The
 * RegistryHelpers tests do without the fixture and follow column attributes from a spec into the
 * columns and their copies.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/TableData.h"

#include <gtest/gtest.h>

namespace
{

// Seven columns, of which secret has no caption, so borrowing the whole table gives six. freight
// is the one money column and shows what a removal by type takes.
const ColumnSpec kOrderColumns[] = {
    {"number", "单号", "string", 32, 80},
    {"is_reconciled", "对账", "bool"},
    {"uc", "告警", "int"},
    {"via_station", "经由", "string", 32},
    {"freight", "运费", "money"},
    {"secret", "", "string", 16},
    {"piece", "件数", "int"},
};

// Shares only the name number with kOrderColumns, under another caption, so a merge by name meets
// one clash and one new column, remark.
const ColumnSpec kOtherColumns[] = {
    {"number", "另一个单号", "string", 16},
    {"remark", "备注", "string", 128},
};

// No column has a caption, so borrowing from this table finds the table but adds nothing.
const ColumnSpec kUncaptioned[] = {{"a", "", "string"}, {"b", "", "int"}};

class Registry : public testing::Test
{
  protected:
    void SetUp() override
    {
        first = registry.RegisterTable({"ORDER_T", "o", "订单", "table", "", kOrderColumns});
        // The same name again: both registrations stay in m_tables, and this one differs from the
        // first in caption and columns, so a lookup that took the wrong one would show.
        second = registry.RegisterTable({"ORDER_T", "o", "订单2", "table", "", kOtherColumns});
        registry.RegisterTable({"BLANK", "", "", "table", "", kUncaptioned});
        // Goes into the separate local list; the name ORDER_T is free to exist in both.
        local = registry.RegisterLocalTable({"ORDER_T", "", "", "table", "", kOtherColumns});
    }
    CTableContainer registry;
    CControlItem* first = nullptr;
    CControlItem* second = nullptr;
    CControlItem* local = nullptr;
};

TEST_F(Registry, TableLookupsReturnTheFirstRegistrationAndKeepTheListsApart)
{
    EXPECT_EQ(registry.FindTable("ORDER_T"), first);
    EXPECT_EQ(registry.FindLocalTable("ORDER_T"), local);
    EXPECT_NE(registry.FindTable("ORDER_T"), registry.FindLocalTable("ORDER_T"));
    // Two ORDER_T and BLANK make three; the local table is not counted here.
    EXPECT_EQ(registry.m_tables.size(), 3u);
    // The second registration can be reached by position only, since the lookup by name stops at
    // the first.
    EXPECT_EQ(registry.m_tables[1], second);
}

TEST_F(Registry, LookupsCompareNamesExactly)
{
    // Other case, a space behind or in front, a mere prefix and the empty name must all miss, in
    // both lists.
    for (const char* name : {"order_t", "Order_T", "ORDER_T ", " ORDER_T", "ORDER", ""}) {
        EXPECT_EQ(registry.FindTable(name), nullptr) << '"' << name << '"';
        EXPECT_EQ(registry.FindLocalTable(name), nullptr) << '"' << name << '"';
    }
    registry.RegisterUITable("ui_order", "", "", "", "");
    EXPECT_EQ(registry.FindUITable("UI_ORDER"), nullptr);
    EXPECT_EQ(registry.FindUITable("ui_order "), nullptr);
    EXPECT_EQ(registry.FindUITable("unknown"), nullptr);
}

TEST_F(Registry, UITableRegisteredTwiceKeepsTheLastAndOneEntry)
{
    UITableDef* earlier = registry.RegisterUITable("ui_order", "ORDER_T", "一", "ui_table", "a_mg");
    earlier->AddColumn("own", "自有", "float", 40);
    // Unlike tables, a UI table name has one entry. earlier is not read after this call, because
    // its entry, with the column it owned, has given way to the later registration.
    UITableDef* later = registry.RegisterUITable("ui_order", "", "二", "", "");
    EXPECT_EQ(registry.FindUITable("ui_order"), later);
    EXPECT_EQ(registry.m_uiTables.size(), 1u);
    EXPECT_EQ(later->caption, "二");
}

TEST_F(Registry, AddTableColumnsBorrowsCaptionedColumnsOnce)
{
    UITableDef* ui = registry.RegisterUITable("ui_order", "", "", "ui_table", "");
    // The return value is the source table, not a count of added columns. Seven columns less the
    // uncaptioned secret give six.
    EXPECT_EQ(registry.AddTableColumns(ui, "ORDER_T"), first);
    ASSERT_EQ(ui->columns.size(), 6u);
    // The very pointer of the table's child, not a copy: a change to the table's column is seen in
    // the layout too.
    EXPECT_EQ(ui->columns[0], first->GetChild(0));
    EXPECT_EQ(ui->FindColumn("secret"), nullptr);
    // Columns already in the layout are passed over, so a repeated call leaves six.
    registry.AddTableColumns(ui, "ORDER_T");
    EXPECT_EQ(ui->columns.size(), 6u);
    // A table that was found is returned even when it had nothing to lend; null means the name is
    // unknown.
    EXPECT_EQ(registry.AddTableColumns(ui, "BLANK"), registry.FindTable("BLANK"));
    EXPECT_EQ(registry.AddTableColumns(ui, "NOT_THERE"), nullptr);
    EXPECT_EQ(ui->columns.size(), 6u);
}

TEST_F(Registry, AddTableColumnTakesOneColumnEvenWithoutCaption)
{
    UITableDef* ui = registry.RegisterUITable("ui_order", "", "", "", "");
    // Asking for a column by name ignores the caption rule of AddTableColumns. The two calls after
    // it, with an unknown column and an unknown table, change nothing.
    registry.AddTableColumn(ui, "ORDER_T", "secret");
    registry.AddTableColumn(ui, "ORDER_T", "missing");
    registry.AddTableColumn(ui, "MISSING", "number");
    ASSERT_EQ(ui->columns.size(), 1u);
    EXPECT_EQ(ui->columns[0], first->FindItemSz("secret"));
    // A column that is already in the layout is refused, and false tells the caller so.
    EXPECT_FALSE(ui->AddExistingColumn(first->FindItemSz("secret")));
}

TEST_F(Registry, AddColumnReturnsABorrowedColumnUnchangedAndOwnsOnlyNewOnes)
{
    UITableDef* ui = registry.RegisterUITable("ui_order", "", "", "", "");
    registry.AddTableColumns(ui, "ORDER_T");
    // The name is already in the layout, so the caption, type and width given here are ignored and
    // the table's own column comes back.
    CControlItem* borrowed = ui->AddColumn("freight", "新", "string", 10);
    EXPECT_EQ(borrowed, first->FindItemSz("freight"));
    // Bit 0x10000 of fmt2 tells an owned column from a borrowed one. Set on a borrowed column, it
    // would mark the table's own child as the layout's to delete.
    EXPECT_EQ(borrowed->fmt2 & 0x10000, 0u);
    EXPECT_EQ(borrowed->displayname, "运费");
    CControlItem* own = ui->AddColumn("total", "合计", "money", 60);
    EXPECT_EQ(own->fmt2, 0x10000u);
    EXPECT_EQ(own->fmt, 0u);
    EXPECT_EQ(own->length, 0);
    EXPECT_EQ(own->name_rc.right, 60);
    // An owned column hangs under no table, so only the layout can release it.
    EXPECT_EQ(own->parent, nullptr);
}

TEST_F(Registry, RemovingColumnsDeletesOnlyOwnedOnes)
{
    UITableDef* ui = registry.RegisterUITable("ui_order", "", "", "", "");
    registry.AddTableColumns(ui, "ORDER_T");
    ui->AddColumn("total", "合计", "money", 60);
    ui->AddColumn("note", "说明", "string", 60);
    // Takes both money columns whatever their ownership: freight is borrowed and only its pointer
    // goes, total is owned and is deleted.
    ui->RemoveMoneyColumns();
    EXPECT_EQ(ui->FindColumn("freight"), nullptr);
    EXPECT_EQ(ui->FindColumn("total"), nullptr);
    // The table keeps its money column; the layout only dropped its pointer.
    EXPECT_NE(first->FindItemSz("freight"), nullptr);
    ui->RemoveColumn("note");
    ui->RemoveColumn("number");
    // Removing a name that is not there does nothing.
    ui->RemoveColumn("absent");
    EXPECT_EQ(first->GetChild(0)->name, "number");
    std::vector<std::string> left;
    for (const CControlItem* column : ui->columns)
        left.push_back(column->name.str());
    // Six borrowed and two owned make eight; less freight, total, note and number, four stay in
    // their old order.
    EXPECT_EQ(left, (std::vector<std::string>{"is_reconciled", "uc", "via_station", "piece"}));
}

TEST_F(Registry, StripOrderColumnsRemovesStateColumnsPresentAndAllMoney)
{
    UITableDef* ui = registry.RegisterUITable("ui_goods", "", "", "", "");
    registry.AddTableColumns(ui, "ORDER_T");
    // is_reconciled, uc and via_station go by name, freight by its money type; number and piece
    // stay.
    registry.StripOrderColumns(ui);
    std::vector<std::string> left;
    for (const CControlItem* column : ui->columns)
        left.push_back(column->name.str());
    EXPECT_EQ(left, (std::vector<std::string>{"number", "piece"}));
}

TEST_F(Registry, ClearEmptiesEverythingAndIsHarmlessWhenEmpty)
{
    UITableDef* ui = registry.RegisterUITable("ui_order", "", "", "", "");
    registry.AddTableColumns(ui, "ORDER_T");
    // The layout now holds borrowed and owned columns together, so Clear must delete each column
    // once: the borrowed ones with their table, this one with the layout.
    ui->AddColumn("own", "", "string", 1);
    registry.Clear();
    EXPECT_EQ(registry.FindTable("ORDER_T"), nullptr);
    EXPECT_EQ(registry.FindLocalTable("ORDER_T"), nullptr);
    EXPECT_EQ(registry.FindUITable("ui_order"), nullptr);
    registry.Clear();
    EXPECT_TRUE(registry.m_tables.empty() && registry.m_localTables.empty());
}

TEST_F(Registry, ClosedColumnsAddTheWriteOffGroupAndKeepAnExistingMoneyColumn)
{
    // The new names are built around freight and the new captions start with the one passed in.
    registry.AddClosedColumns(first, "freight", "运费");
    const char* expected[] = {"freight_closed_remark", "freight_closed_date", "freight_closed_name",
                              "is_freight_closed",     "n_freight",           "v_freight"};
    for (const char* name : expected)
        EXPECT_NE(first->FindItemSz(name), nullptr) << name;
    // freight itself is already there and is not added again: seven columns and the six of the
    // group make 13.
    EXPECT_EQ(first->GetChildCount(), 7 + 6);
    EXPECT_EQ(first->FindItemSz("freight")->displayname, "运费");
    const CControlItem* verified = first->FindItemSz("v_freight");
    EXPECT_EQ(verified->displayname, "运费已核");
    EXPECT_EQ(verified->length, 12);
    EXPECT_EQ(first->FindItemSz("n_freight")->fmt2, 0x10u);
    EXPECT_EQ(first->FindItemSz("is_freight_closed")->displayname, "运费状态");
    EXPECT_EQ(first->FindItemSz("freight_closed_remark")->length, 128);
    EXPECT_EQ(first->FindItemSz("freight_closed_date")->name_rc.right, 100);
    // A second call refuses the duplicates instead of growing the table.
    registry.AddClosedColumns(first, "freight", "运费");
    EXPECT_EQ(first->GetChildCount(), 13);
}

TEST_F(Registry, PaymentColumnsRespectTheNameIndex)
{
    CControlItem freight;
    freight.EnableNameIndex(TRUE);
    // collect is also one of the payment columns, so the index has a duplicate to refuse in the
    // next call.
    freight.AddItem("collect", nullptr, nullptr, nullptr, nullptr, 0);
    registry.AddPaymentColumns(&freight, 1);
    // collect, five further columns and other_fee make 7; a second collect would make 8.
    EXPECT_EQ(freight.GetChildCount(), 7);
    EXPECT_EQ(freight.GetChild(6)->name, "other_fee");
    CControlItem plain;
    // With 0 as the second argument other_fee is left out, which leaves six.
    registry.AddPaymentColumns(&plain, 0);
    EXPECT_EQ(plain.GetChildCount(), 6);
    EXPECT_EQ(plain.FindItemSz("other_fee"), nullptr);
}

TEST_F(Registry, CopyMissingColumnsCopiesOnlyAbsentNamesFromTheRightList)
{
    CControlItem target;
    target.EnableNameIndex(TRUE);
    target.AddColumn("number", "原有", "string", 1, 1);
    registry.CopyMissingColumns(&target, "ORDER_T"); // the local definition
    // The local ORDER_T has number and remark; number exists and keeps its caption, so only remark
    // comes in.
    ASSERT_EQ(target.GetChildCount(), 2);
    EXPECT_EQ(target.GetChild(0)->displayname, "原有");
    EXPECT_EQ(target.GetChild(1)->name, "remark");
    EXPECT_NE(target.GetChild(1), local->GetChild(1));
    registry.CopyMissingTableColumns(&target, "ORDER_T"); // the first table definition
    // The first table definition brings its six columns other than number, secret included, so 2
    // becomes 8. The second definition has only number and remark and would have left 2.
    EXPECT_EQ(target.GetChildCount(), 8);
    registry.CopyMissingColumns(&target, "NOPE");
    EXPECT_EQ(target.GetChildCount(), 8);
}

TEST(RegistryHelpers, SpecsCarryTableLookupsAndSecondFlagWords)
{
    const ColumnSpec columns[] = {
        {.name = "customer_id",
         .caption = "客户",
         .dbType = "id",
         .width = 120,
         .fmt = 0x2,
         .codeItem = "id",
         .descrItem = "name",
         .lookupTable = "RZ_CUSTOMER",
         .typeItem = "kind",
         .typeValue = "c",
         .fmt2 = 0x20},
        {"weight", "重量", "weight", 30, 60},
    };
    CTableContainer registry;
    CControlItem* table = registry.RegisterTable(
        {.name = "T", .alias = "t_mg", .caption = "表", .columns = columns, .fmt2 = 0x80000000});
    // The spec gives 0x80000000; registration adds bit 0x4 to it and must not lose the top bit.
    EXPECT_EQ(table->fmt2, 0x80000004u);
    EXPECT_EQ(table->db_type, "table");
    const CControlItem* customer = table->GetChild(0);
    EXPECT_EQ(customer->table_name, "RZ_CUSTOMER");
    EXPECT_EQ(customer->table_code_item_name, "id");
    EXPECT_EQ(customer->table_descr_item_name, "name");
    EXPECT_EQ(customer->table_type_item_name, "kind");
    EXPECT_EQ(customer->table_type_item_value, "c");
    EXPECT_EQ(customer->fmt2, 0x20u);
    EXPECT_EQ(customer->name_rc.right, 120);
    // The type weight sets length 12 and format 0x10; the 30 in the spec does not count.
    EXPECT_EQ(table->GetChild(1)->length, 12);
    EXPECT_EQ(table->GetChild(1)->fmt, 0x10u);
}

TEST(RegistryHelpers, MergeColumnCreatesOrUpdatesTheNamedChild)
{
    CControlItem column;
    column.name = "state";
    column.displayname = "状态";
    column.db_type = "string";
    column.fmt = kFmtCoded | kFmtReadOnly;
    column.name_rc = CRect(0, 0, 60, 0);
    SetConstantLookup(&column, "shipping_order_state", 0x8);
    // The 0x8 passed to SetConstantLookup joins the flags the column already had instead of
    // replacing them.
    EXPECT_EQ(column.fmt, 0x20au);
    EXPECT_EQ(column.table_name, "RZ_CONSTANT");
    EXPECT_EQ(column.table_type_item_value, "shipping_order_state");

    CControlItem form;
    CControlItem* created = MergeColumn(&form, &column);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->displayname, "状态");
    EXPECT_EQ(created->table_descr_item_name, "descr");
    EXPECT_EQ(created->name_rc.right, 60);
    // The value belongs to the form, not to the definition: the second merge must refresh the
    // caption and leave this alone.
    created->value = "kept";
    column.displayname = "新状态";
    EXPECT_EQ(MergeColumn(&form, &column), created);
    EXPECT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(created->displayname, "新状态");
    EXPECT_EQ(created->value, "kept");

    // A column that already has a lookup takes the new one whole: table, code item and type item
    // are all overwritten.
    SetCTLookup(&column, "bt", 0);
    EXPECT_EQ(column.table_name, "CT");
    EXPECT_EQ(column.table_code_item_name, "c");
    EXPECT_EQ(column.table_type_item_name, "t");
}

TEST(RegistryHelpers, SecretColumnsStaySecretInEveryCopy)
{
    const ColumnSpec columns[] = {
        {"if_user", "接口用户", "string", 32, 100},
        {.name = "if_passwd", .caption = "接口密码", .dbType = "string", .length = 64, .secret = true},
    };
    CTableContainer registry;
    CControlItem* table = registry.RegisterTable({.name = "T_IF", .columns = columns});
    const CControlItem* user = table->GetChild(0);
    const CControlItem* password = table->GetChild(1);
    // Null is accepted and counts as not secret, so the result of a failed lookup can be passed
    // straight in.
    EXPECT_FALSE(IsSecretColumn(nullptr));
    EXPECT_FALSE(IsSecretColumn(user));
    EXPECT_TRUE(IsSecretColumn(password));

    // Lists, forms and copied tables work on copies of the column; the mark goes with them.
    CControlItem copy;
    copy.CopyFrom(password);
    EXPECT_TRUE(IsSecretColumn(&copy));
    CControlItem form;
    // Both directions matter: the merge carries the mark over and does not put it on the ordinary
    // column.
    EXPECT_TRUE(IsSecretColumn(MergeColumn(&form, password)));
    EXPECT_FALSE(IsSecretColumn(MergeColumn(&form, user)));
    CControlItem target;
    registry.CopyMissingTableColumns(&target, "T_IF");
    EXPECT_TRUE(IsSecretColumn(target.FindItem("if_passwd")));
    EXPECT_FALSE(IsSecretColumn(target.FindItem("if_user")));
}

} // namespace
