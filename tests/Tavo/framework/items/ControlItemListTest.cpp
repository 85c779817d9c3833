/*
 * Builds grids from a registered table definition and checks their columns, editors, filters, rows
 * and widths. The fixture registers a waybill table, BuildList copies it into a list item, and
 * CreateControls turns that item into a grid whose columns point back at the items. Rows then
 * travel both ways: records are written into cells by InsertListRow and FillRowCells or by a row
 * appender, and CollectRowRecord makes a record out of the column items' values. A derived fixture
 * builds one column per case to check how single values are displayed. The grid must exist before
 * rows or widths are touched, and the last test pins down what happens when it does not.
 */
#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/controls/Edit.h"
#include "platform/gdi/GdiFont.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Columns of a waybill list as the registry defines them.
const ColumnSpec kWaybillColumns[] = {
    {"id", "", "id"},
    {"number", "运单号", "string", 32, 100},
    {"pay_type", "付款方式", "string", 16, 80, 0x2, "pay_type"},
    {"freight", "运费", "money", 0, 80},
    {"item_fee", "代收款", "money", 0, 70},
    {"unit_price", "单价", "float", 0, 60},
    {"piece", "件数", "int", 0, 60},
    {"is_closed", "结清", "bool", 0, 40, 0x20},
    {"send_date", "发货日期", "date", 0, 90},
};

// Keeps the registered table apart from the list under test, so a test can throw the list's
// columns away and build them again from the same definition.
class ItemList : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        table = registry.RegisterTable({"WAYBILL_LIST", "w", "运单", "table", "", kWaybillColumns});
        ASSERT_NE(table, nullptr);
    }
    // The font size setting is static and thus shared by all grids in the process. It is set back
    // to 0 so that a test with large fonts does not widen the columns of the next one.
    void TearDown() override
    {
        item_windows::DestroyControls(list);
        CMyListCtrl::SetFontSizeSetting(0);
        FrameworkWindowTest::TearDown();
    }
    // The registered columns as a list whose text fields are edited in place, plus a column
    // group of two receiver fields.
    void BuildList(UINT listFmt)
    {
        // Copies the registered columns in first; the lines after it then set the list's own name,
        // type, flags and id on top.
        list.CopyFrom(table);
        list.owner = FakeOwner();
        list.name = "waybills";
        list.type = "list";
        list.fmt = listFmt;
        list.id = 2600;
        // "number" gets an edit and "pay_type" a combo as in-place editors. The empty type of the
        // others means no editor window is made for them.
        for (CControlItem* column : list.GetChildren())
            column->type = column->name == "number" ? "edit" : column->name == "pay_type" ? "combo" : "";
        // A child that has columns of its own becomes a caption group over them. It gets no type,
        // width or value kind itself.
        CControlItem* receiver = list.AddItem("receiver", "收货人", nullptr, nullptr, nullptr, 0);
        receiver->AddColumn("receiver_name", "姓名", "string", 70, 20);
        receiver->AddColumn("receiver_phone", "电话", "string", 90, 20);
        // Ids are given out once all direct children exist, starting one above the list's 2600.
        // The loop does not descend, so the group counts as one item and its two fields are not
        // numbered here.
        int nextId = 2601;
        for (CControlItem* column : list.GetChildren())
            column->id = nextId++;
    }
    CMyListCtrl& Grid() const { return *static_cast<CMyListCtrl*>(list.window); }
    // Reads the names from the grid, not from the items, so it shows the real column order
    // including a sequence column the list added by itself.
    std::vector<std::string> ColumnNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < Grid().GetColumnCount(); ++i)
            names.push_back(Grid().GetColumn(i)->Name().str());
        return names;
    }
    // Looks the column up anew on each call, which matters after columns were deleted and rebuilt,
    // when older pointers and indexes no longer fit.
    ColumnInfo* Column(const char* columnName) const { return Grid().FindColumnByName(columnName); }

    CFakeItemWindowServices services;
    CTableContainer registry;
    CControlItem* table = nullptr;
    CControlItem list;
};

TEST_F(ItemList, ListFromTableDefinitionGetsItsColumnsInOrderWithGroupAndEditors)
{
    BuildList(0x10);
    // Mode 0 makes the grid with its columns and editors in one go; a return value of 0 would mean
    // failure.
    ASSERT_NE(item_windows::CreateControls(list, &host, 0), 0);
    ASSERT_NE(list.window, nullptr);
    EXPECT_EQ(list.window->GetDlgCtrlID(), 2600);
    EXPECT_EQ(list.window->GetStyle(), 0x52030000u);
    EXPECT_EQ(list.window->GetParent(), &host);
    // The uncaptioned id is no column; the group's two fields follow the plain columns.
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"seq", "number", "pay_type", "freight", "item_fee",
                                                       "unit_price", "piece", "is_closed", "send_date",
                                                       "receiver_name", "receiver_phone"}));
    // The sequence column comes from no registered column; the list puts it in front with its own
    // caption and a width of 40.
    EXPECT_EQ(Grid().GetColumn(0)->m_caption, "序号");
    EXPECT_EQ(Grid().GetColumn(0)->Width(), 40);
    EXPECT_EQ(Column("number")->Width(), 100);
    // The id stays in the list as an item although it has no column, and its caption rectangle
    // stays empty.
    EXPECT_TRUE(list.FindItem("id")->name_rc.IsRectEmpty());
    // Captions centred, cells aligned as their items say.
    EXPECT_NE(Column("number")->m_headerFlags & 0x40000000, 0);
    EXPECT_EQ(Column("number")->m_cellFlags & 0x10000000, 0x10000000);
    EXPECT_NE(Column("is_closed")->m_kindFlags & GRID_KIND_CHECK, 0);

    // Both fields must share one group object that knows its first column and how many it spans,
    // since the common caption is drawn from these.
    ColumnGroup* group = Column("receiver_name")->m_group;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_caption, CString("收货人"));
    EXPECT_EQ(group->m_firstColumn, Column("receiver_name"));
    EXPECT_EQ(group->m_count, 2);
    EXPECT_EQ(Column("receiver_phone")->m_group, group);

    // Editors wait hidden on the grid with the column item's id.
    CControlItem* number = list.FindItem("number");
    ASSERT_NE(number->window, nullptr);
    EXPECT_EQ(number->window->GetParent(), list.window);
    EXPECT_EQ(number->window->GetDlgCtrlID(), number->id);
    EXPECT_FALSE(number->window->IsWindowVisible());
    EXPECT_NE(dynamic_cast<CMyComboBox*>(list.FindItem("pay_type")->window), nullptr);
    // A column with an empty type must be left without an editor.
    EXPECT_EQ(list.FindItem("freight")->window, nullptr);
}

TEST_F(ItemList, DeletedColumnsHandTheirGroupOnAndAGridEmptiedOfColumnsIsBuiltAgain)
{
    BuildList(0);
    ASSERT_NE(item_windows::CreateControls(list, &host, 0), 0);
    // Removes the first column of the group, the hard case: the group must not go with it nor keep
    // pointing at the deleted column.
    Grid().DeleteColumn(Column("receiver_name")->m_index);
    ColumnInfo* phone = Column("receiver_phone");
    ColumnGroup* group = phone->m_group;
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->m_firstColumn, phone);
    EXPECT_EQ(group->m_count, 1);
    // A width change must carry the group's rectangle along, which now has to cover the phone
    // column exactly.
    Grid().SetColumnWidth(phone->m_index, 120);
    EXPECT_EQ(group->m_rect.left, phone->m_rect.left);
    EXPECT_EQ(group->m_rect.right, phone->m_rect.right);

    // A layout applied to the page takes every column away and builds them anew.
    while (Grid().GetColumnCount() > 0)
        Grid().DeleteColumn(0);
    // Runs the column setup a second time on a list that has been through it before. The group
    // must count its two columns afresh; adding to the old count would give more than 2.
    item_windows::SetupListColumns(list, 1.0);
    ASSERT_EQ(ColumnNames().back(), "receiver_phone");
    // Again the rectangles are compared after a width change, now with the group spanning from the
    // left edge of the name to the right edge of the phone.
    Grid().SetColumnWidth(Column("receiver_name")->m_index, 80);
    ColumnGroup* rebuilt = Column("receiver_name")->m_group;
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->m_count, 2);
    EXPECT_EQ(rebuilt->m_rect.left, Column("receiver_name")->m_rect.left);
    EXPECT_EQ(rebuilt->m_rect.right, Column("receiver_phone")->m_rect.right);
}

TEST_F(ItemList, GridTakesTheOwnersPageSizeAndIsPagedOnlyAsTheOwnersPagedList)
{
    // The page size of 120 applies to the grid in all three cases, but paging is on only when the
    // owner's paged list carries this list's name, "waybills". An empty name matches nothing.
    const struct {
        const char* pagedList;
        BOOL paged;
    } cases[] = {{"waybills", TRUE}, {"other_list", FALSE}, {"", FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pagedList);
        services.ownerPageSize = 120;
        services.ownerPagedList = c.pagedList;
        BuildList(0);
        ASSERT_NE(item_windows::CreateControls(list, &host, 0), 0);
        EXPECT_EQ(Grid().GetPageSize(), 120);
        EXPECT_EQ(Grid().IsPaged(), c.paged);
        // Window and children both go, so BuildList starts the next round with an empty list
        // instead of adding the columns twice.
        item_windows::DestroyControls(list);
        list.DeleteChildren();
    }
}

TEST_F(ItemList, OwnClassFlagMakesEveryGridWithTheOneRegisteredListClass)
{
    // Asks Windows for the class name of the live window, because the item does not say which
    // class its grid was made with.
    const auto className = [this] {
        char text[64] = {};
        ::GetClassName(list.window->m_hWnd, text, sizeof text);
        return std::string(text);
    };
    std::vector<std::string> classes;
    // The flag is used twice in a row on purpose: Windows refuses to register the same class name
    // again, so the second grid must cope with a class that already exists. The final 0 gives a
    // grid of the ordinary class to compare with.
    for (const UINT fmt2 : {0x40000u, 0x40000u, 0u}) {
        BuildList(0);
        list.fmt2 = fmt2;
        ASSERT_NE(item_windows::CreateControls(list, &host, 0), 0) << fmt2;
        ASSERT_NE(list.window, nullptr);
        // The choice of class must change nothing else, so style and column count are checked to
        // be the same in all three rounds.
        EXPECT_EQ(list.window->GetStyle(), 0x52030000u);
        EXPECT_EQ(Grid().GetColumnCount(), 11);
        classes.push_back(className());
        item_windows::DestroyControls(list);
        list.DeleteChildren();
    }
    // The second grid reuses the class the first one registered.
    EXPECT_EQ(classes[0], classes[1]);
    EXPECT_NE(classes[0], classes[2]);
    WNDCLASS info;
    ASSERT_TRUE(::GetClassInfo(nullptr, classes[0].c_str(), &info));
    EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
}

TEST_F(ItemList, TotalsCoverNumbersButNotCollectedFeesOrPrices)
{
    // The item flags show the outcome: bit 0x10 is set on the columns that are to be totalled.
    BuildList(0x10 | 0x20000);
    item_windows::CreateControls(list, &host, 0);
    struct Case {
        const char* column;
        // The value kind alone cannot decide. "freight" and "item_fee" are both money, yet just
        // the freight is summed, and "unit_price" is a number that makes no sense as a sum.
        bool totalled;
    } const cases[] = {
        {"freight", true}, {"piece", true}, {"item_fee", false}, {"unit_price", false}, {"number", false}};
    for (const Case& c : cases)
        EXPECT_EQ((list.FindItem(c.column)->fmt & 0x10) != 0, c.totalled) << c.column;
    // The sequence column has no sum of its own, so it carries the words for the two total lines.
    EXPECT_EQ(Grid().GetColumn(0)->m_total, "合计");
    EXPECT_EQ(Grid().GetColumn(0)->m_serverTotal, "总计");
}

TEST_F(ItemList, SequenceColumnFollowsTheListFlags)
{
    struct Case {
        UINT fmt;
        bool hadSeq;
        const char* first;
        // 0x20 widens the sequence column from 40 to 60, 0x40000000 names it "sequence", and
        // 0x10000000 leaves it out so that "number" with its width of 100 comes first.
        int width;
    } const cases[] = {
        {0, false, "seq", 40},
        {0x20, false, "seq", 60},
        {0x40000000, true, "sequence", 40}, // an existing "seq" is renamed
        {0x40000000, false, "sequence", 40},
        {0x10000000, false, "number", 100},
    };
    for (const Case& c : cases) {
        // A new list for each case, because the setup itself adds or renames the sequence item and
        // would affect the next case.
        CControlItem form;
        form.CopyFrom(table);
        form.owner = FakeOwner();
        form.type = "list";
        form.fmt = c.fmt;
        if (c.hadSeq) {
            CControlItem* seq = form.AddItem("seq", "", nullptr, nullptr, nullptr, 0);
            // Gives the existing item a 40 wide caption rectangle, from which its column width is
            // taken.
            seq->name_rc = CRect(0, 0, 40, 0);
        }
        item_windows::CreateControls(form, &host, 0);
        auto& grid = *static_cast<CMyListCtrl*>(form.window);
        EXPECT_EQ(grid.GetColumn(0)->Name(), CString(c.first)) << c.fmt;
        EXPECT_EQ(grid.GetColumn(0)->Width(), c.width) << c.fmt;
        if (std::string(c.first) != "number") {
            // The sequence item must be moved to the front of the children too, so that items and
            // grid columns keep the same order.
            EXPECT_EQ(form.GetChild(0)->name, CString(c.first)) << c.fmt;
            EXPECT_EQ(grid.GetColumn(0)->m_caption, "序号") << c.fmt;
        }
        // Proves that an existing "seq" was renamed and not left beside a new "sequence" item.
        EXPECT_EQ(form.FindItem("seq") != nullptr, std::string(c.first) == "seq") << c.fmt;
        item_windows::DestroyControls(form);
    }
}

TEST_F(ItemList, LargeFontSettingWidensColumnsButKeepsTheRowHeight)
{
    // Set before the grid is made, since the widths are scaled while the columns are set up.
    // Setting 2 scales by 1.2: 40 becomes 48 and 100 becomes 120.
    CMyListCtrl::SetFontSizeSetting(2);
    BuildList(0);
    list.row_height = 30;
    item_windows::CreateControls(list, &host, 0);
    EXPECT_EQ(Grid().GetColumn(0)->Width(), 48);
    EXPECT_EQ(Column("number")->Width(), 120);
    // A bare grid under the same setting, given the same 30, provides the expected row height.
    // Comparing with it avoids assuming that GetRowHeight returns exactly what was set.
    CMyListCtrl reference;
    ASSERT_TRUE(reference.Create(0x52030000, CRect(0, 0, 100, 100), &host, 1));
    reference.SetRowHeight(30);
    EXPECT_EQ(Grid().GetRowHeight(), reference.GetRowHeight());
    reference.DestroyWindow();
}

TEST_F(ItemList, GridTakesTheItemFontsElseTheProgramFonts)
{
    BuildList(0);
    list.value_font_size = 11;
    item_windows::CreateControls(list, &host, 0);
    ASSERT_NE(Grid().GetCellFont(), nullptr);
    // The grid has to use the item's own font handle, not a copy made from it.
    EXPECT_EQ(Grid().GetCellFont()->GetSafeHandle(), reinterpret_cast<HGDIOBJ>(list.value_font));
    LOGFONT logFont = {};
    ASSERT_NE(::GetObject(list.value_font, sizeof logFont, &logFont), 0);
    // Fits 11 points at 96 dots per inch: 11 * 96 / 72 is 14.67, rounded to 15, and negative
    // because it is a character height.
    EXPECT_EQ(logFont.lfHeight, -15);
    // Editors write in the grid's cell font.
    EXPECT_EQ(reinterpret_cast<HFONT>(list.FindItem("number")->window->SendMessage(WM_GETFONT)),
              list.value_font);
}

TEST_F(ItemList, FilterRowGivesEachColumnAFilterEditorWithTheOwnersNextId)
{
    BuildList(0x20000000);
    // Set on the item before creation, as the filter editors are made together with the grid.
    list.FindItem("number")->fmt2 |= 0x8000000; // no filter for this one
    // A known starting id makes the order in which ids are handed out visible in the checks below.
    services.nextId = 2700;
    item_windows::CreateControls(list, &host, 0);
    EXPECT_EQ(Column("number")->m_filterItem, nullptr);
    // A yes/no column is not filtered through a check box but through a text edit, and its table
    // name "bool" records what kind of choice it stands for.
    const CControlItem* closed = Column("is_closed")->m_filterItem;
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->type, CString("edit"));
    EXPECT_EQ(closed->db_type, CString("string"));
    EXPECT_EQ(closed->table_name, CString("bool"));
    EXPECT_NE(closed->fmt & 0x1000, 0u);
    EXPECT_EQ(closed->value_font_size, 10);
    ASSERT_NE(closed->window, nullptr);
    EXPECT_EQ(closed->window->GetParent(), list.window);
    // A coded column's filter gets the name of the constants table, where its codes are looked up.
    const CControlItem* payType = Column("pay_type")->m_filterItem;
    ASSERT_NE(payType, nullptr);
    EXPECT_EQ(payType->table_name, CString("RZ_CONSTANT"));
    // The sequence item made for the list took the first id.
    EXPECT_EQ(list.FindItem("seq")->id, 2700);
    // "number" has no filter and so uses up no id; "pay_type" follows directly on the sequence
    // item's 2700.
    EXPECT_EQ(payType->id, 2701);
    EXPECT_EQ(closed->id, 2706); // pay_type, freight, item_fee, unit_price, piece came first
}

// One cell per case: the column item, the record's text, and what the cell then shows and keeps.
struct CellCase {
    const char* name;
    const char* dbType;
    UINT fmt;
    const char* tableName;
    std::u8string text;
    std::string shown; // GBK
    std::u8string stored;
};

// Adds the table of cases to the list fixture. The registered waybill table is not used here; the
// columns come from the cases.
class ItemListCells : public ItemList
{
  protected:
    // A list with one column per case, each row filled from a record of that case's field.
    void FillCases(const std::vector<CellCase>& cases)
    {
        // With 0x10000000 there is no sequence column, so case i stands in column i and the tests
        // can use the same index for both.
        list.owner = FakeOwner();
        list.type = "list";
        list.fmt = 0x10000000;
        for (const CellCase& c : cases) {
            CControlItem* column = list.AddColumn(c.name, c.name, c.dbType, 80, 0);
            column->fmt = c.fmt;
            // The lookup settings go to all columns, but they matter just where a case names a
            // table and the coded flag is set.
            column->table_name = c.tableName;
            column->table_type_item_value = "pay_type";
            column->table_code_item_name = "code";
            column->table_descr_item_name = "descr";
        }
        item_windows::CreateControls(list, &host, 0);
        for (size_t i = 0; i < cases.size(); ++i) {
            CRZTable record;
            // A record holds a single case's field. Where cases share a field name, such as the
            // three "sex" rows, one record fills several columns, so the tests check just the cell
            // where row and column belong to the same case.
            record.SetValue(cases[i].name, U8(cases[i].text.c_str()));
            // The two companion fields are put into all records; the date mark test depends on
            // them, and they have no column of their own.
            record.SetValue("send_date_delta", "3");
            record.SetValue("send_date_cancel", "1");
            rows.push_back(item_windows::InsertListRow(list, &record, -1));
        }
    }
    // Ids returned by InsertListRow in case order; they are not row positions.
    std::vector<int> rows;
};

TEST_F(ItemListCells, CellsShowEachValueKindInItsDisplayForm)
{
    // Has to be known before the rows are filled, because a cell looks up its words at that
    // moment.
    services.AddConstant("pay_type", "1", U8(u8"现付"));
    // The stored part is filled where the text alone would not give the value back, as with code
    // "1" shown as "现付". Zero dates and zero numbers become blank cells, while a fraction in an
    // int column is kept and shown with two places, "1.50".
    const std::vector<CellCase> cases = {
        {"number", "string", 0, "", u8"沪A-001", "沪A-001", u8""},
        {"pay_type", "string", 0x2, "RZ_CONSTANT", u8"1", "现付", u8"1"},
        {"pay_type", "string", 0, "RZ_CONSTANT", u8"现付", "现付", u8""},
        {"is_return", "bool", 0, "", u8"1", "是", u8"1"},
        {"sex", "string", 0, "", u8"F", "女", u8"F"},
        {"sex", "string", 0, "", u8"M", "男", u8"M"},
        {"sex", "string", 0, "", u8"?", "?", u8"?"},
        {"send_date", "date", 0, "", u8"0000-00-00", "", u8""},
        {"send_date", "datetime", 0, "", u8"0000-00-00 00:00:00", "", u8""},
        {"send_date", "date", 0, "", u8"2026-12-17", "2026-12-17", u8""},
        {"piece", "int", 0, "", u8"1.5", "1.50", u8""},
        {"piece", "int", 0, "", u8"3", "3", u8""},
        {"piece", "int", 0, "", u8"0", "", u8""},
        {"price", "float", 0, "", u8"12.5", "12.5|price", u8""},
        {"unit_cost", "price", 0, "", u8"0", "", u8""},
        {"freight", "money", 0, "", u8"12.5", "12.50", u8""},
        {"count", "int", 0, "", u8"007", "7", u8""},
        {"weight", "weight", 0, "", u8"12.500", "12.5", u8""},
        {"remark", "string", 0, "", u8"易碎", "易碎", u8""},
    };
    FillCases(cases);
    auto& grid = Grid();
    for (size_t i = 0; i < cases.size(); ++i) {
        const CellCase& c = cases[i];
        // Names the failing case, since the same column name occurs in several rows of the table.
        const std::string label = std::string(c.name) + " " + reinterpret_cast<const char*>(c.text.c_str());
        EXPECT_EQ(grid.GetItemText(rows[i], static_cast<int>(i)), CString(c.shown)) << label;
        EXPECT_EQ(grid.GetItemValue(rows[i], static_cast<int>(i)), U8(c.stored.c_str())) << label;
    }
}

TEST_F(ItemListCells, CheckColumnsAndDateMarksTakeTheirCellOptions)
{
    const std::vector<CellCase> cases = {
        {"is_closed", "bool", 0x20, "", u8"1", "", u8"1"},
        {"is_closed", "bool", 0x20, "", u8"2", "", u8"2"},
        {"send_date", "date", 0x400000, "", u8"2026-12-17", "2026-12-17", u8""},
    };
    FillCases(cases);
    auto& grid = Grid();
    // The box itself shows no text; the value is stored beside it. For "2" the value is kept
    // although the box stays unticked.
    EXPECT_EQ(grid.GetCheck(rows[0], 0), 1);
    EXPECT_EQ(grid.GetCheck(rows[1], 1), 0); // only "1" ticks the box
    // The offset of 3 is the "send_date_delta" text that FillCases put in the record, read as a
    // number.
    const RowItem* dated = grid.FindRow(rows[2])->Cell(2);
    EXPECT_EQ(dated->DeadlineOffset(), 3);
    EXPECT_EQ(dated->Flags(), 8);
}

// Codes repeat down a long fill: each cell shows the words of its own code, and a fill after
// the code list changed shows the new words.
TEST_F(ItemList, CodedCellsOfAFillShowTheirOwnWordsAndALaterFillTheCodeListsNewOnes)
{
    // Two codes are known at first; "9" in the rows below is left out on purpose to see an unknown
    // code.
    services.AddConstant("pay_type", "1", U8(u8"现付"));
    services.AddConstant("pay_type", "2", U8(u8"到付"));
    list.owner = FakeOwner();
    list.type = "list";
    list.fmt = 0x10000000;
    CControlItem* pay = list.AddColumn("pay_type", "付款方式", "string", 80, 0);
    pay->fmt = 0x2;
    pay->table_name = "RZ_CONSTANT";
    pay->table_type_item_value = "pay_type";
    pay->table_code_item_name = "code";
    pay->table_descr_item_name = "descr";
    list.AddColumn("is_return", "回单", "bool", 60, 0);
    item_windows::CreateControls(list, &host, 0);
    auto& grid = Grid();
    const int payColumn = grid.FindColumnByName("pay_type")->m_index;
    const int returnColumn = grid.FindColumnByName("is_return")->m_index;
    struct Row {
        const char* code;
        const char* flag;
        std::string payShown;    // GBK
        std::string returnShown; // GBK
    };
    // Empties the grid and fills it with a new appender, then compares after the update has ended.
    // A new appender per fill means words remembered in one fill cannot leak into the next.
    const auto fill = [&](const std::vector<Row>& rows) {
        grid.DeleteAllItems();
        grid.BeginUpdate();
        CGridRowAppender appender(grid);
        std::vector<int> ids;
        for (const Row& row : rows) {
            ids.push_back(appender.AddRow(""));
            appender.SetValue(payColumn, row.code);
            appender.SetValue(returnColumn, row.flag);
        }
        grid.EndUpdate();
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(rows[i].code) + " " + rows[i].flag);
            EXPECT_EQ(grid.GetItemText(ids[i], payColumn).str(), rows[i].payShown);
            // The cell must keep the code exactly as given beside the words it shows, even for the
            // combined "1,2".
            EXPECT_EQ(grid.GetItemValue(ids[i], payColumn).str(), rows[i].code);
            EXPECT_EQ(grid.GetItemText(ids[i], returnColumn).str(), rows[i].returnShown);
        }
    };
    // Codes come back after others have been in between, so a word remembered for the wrong code
    // would show. A comma list is translated part by part, and the unknown "9" is shown as it is.
    fill({{"1", "1", "现付", "是"},
          {"2", "0", "到付", "否"},
          {"1,2", "1", "现付,到付", "是"},
          {"9", "0", "9", "否"},
          {"2", "1", "到付", "是"},
          {"1", "0", "现付", "否"}});
    // Code "1" changes its word from "现付" to "月结" while "2" keeps its own. A fill that still used
    // the old words would fail on the second row.
    services.constants.Clear();
    services.AddConstant("pay_type", "1", U8(u8"月结"));
    services.AddConstant("pay_type", "2", U8(u8"到付"));
    fill({{"2", "0", "到付", "否"}, {"1", "1", "月结", "是"}});
}

// A coded column of many codes (more than a fill keeps words for) still shows each code's own
// word, on its first row and on those after.
TEST_F(ItemList, ACodedColumnOfManyCodesShowsEachCodesOwnWord)
{
    // Large enough that the words of all codes cannot be held at once, so some must be looked up
    // again later in the same fill.
    constexpr int kCodes = 40;
    for (int code = 1; code <= kCodes; ++code)
        services.AddConstant("pay_type", std::to_string(code).c_str(),
                             CString("word" + std::to_string(code)));
    list.owner = FakeOwner();
    list.type = "list";
    list.fmt = 0x10000000;
    CControlItem* pay = list.AddColumn("pay_type", "付款方式", "string", 80, 0);
    pay->fmt = 0x2;
    pay->table_name = "RZ_CONSTANT";
    pay->table_type_item_value = "pay_type";
    pay->table_code_item_name = "code";
    pay->table_descr_item_name = "descr";
    item_windows::CreateControls(list, &host, 0);
    auto& grid = Grid();
    const int payColumn = grid.FindColumnByName("pay_type")->m_index;
    grid.BeginUpdate();
    std::vector<std::pair<int, int>> shown; // row id, code
    {
        CGridRowAppender appender(grid);
        for (int round = 0; round < 3; ++round) {
            for (int code = 1; code <= kCodes; ++code) {
                // The middle round runs backwards, so codes return after short and long gaps. Code
                // 40 fills rows 40 and 41 and then row 120; code 1 fills rows 1, 80 and 81.
                const int which = round == 1 ? kCodes + 1 - code : code;
                shown.emplace_back(appender.AddRow(""), which);
                appender.SetValue(payColumn, CString(std::to_string(which)));
            }
        }
    }
    grid.EndUpdate();
    // Checks all 120 rows after the fill, so a cell that a later lookup had overwritten would be
    // noticed as well.
    for (const auto& [rowId, code] : shown) {
        SCOPED_TRACE(code);
        EXPECT_EQ(grid.GetItemText(rowId, payColumn).str(), "word" + std::to_string(code));
        EXPECT_EQ(grid.GetItemValue(rowId, payColumn).str(), std::to_string(code));
    }
}

TEST_F(ItemList, RowsTakeTheRecordIdAsKeyAndRefillOnlyTheFieldsGiven)
{
    BuildList(0);
    item_windows::CreateControls(list, &host, 0);
    CRZTable record;
    record.SetValue("id", "41");
    record.SetValue("number", "W001");
    record.SetValue("freight", "8");
    const int rowId = item_windows::InsertListRow(list, &record, -1);
    // 0 is the answer for a row that could not be inserted, so ids start above it.
    ASSERT_NE(rowId, 0);
    auto& grid = Grid();
    EXPECT_EQ(grid.GetItemKey(rowId), "41");
    // The record is just read here and not attached to the row, so it may go out of scope;
    // CollectRowRecord below behaves differently.
    EXPECT_EQ(grid.GetItemData(rowId), nullptr);
    EXPECT_EQ(grid.GetItemTextByName(rowId, "freight"), CString("8.00"));
    EXPECT_EQ(grid.GetItemText(rowId, 0), CString("1")); // the grid numbers its rows itself

    // Holds one field only. With FALSE the missing "number" keeps its old cell text, with TRUE it
    // is blanked, so the last argument decides between an update and a full refill.
    CRZTable change;
    change.SetValue("freight", "9.5");
    item_windows::FillRowCells(list, &grid, rowId, &change, FALSE);
    EXPECT_EQ(grid.GetItemTextByName(rowId, "number"), CString("W001"));
    EXPECT_EQ(grid.GetItemTextByName(rowId, "freight"), CString("9.50"));
    item_windows::FillRowCells(list, &grid, rowId, &change, TRUE);
    EXPECT_EQ(grid.GetItemTextByName(rowId, "number"), CString());
}

TEST_F(ItemList, CollectedRowCarriesTheColumnValuesAndIsAttached)
{
    BuildList(0);
    item_windows::CreateControls(list, &host, 0);
    // The values are set on the column items, not in a grid cell; the new row is made from them.
    list.FindItem("number")->value = "W002";
    list.FindItem("piece")->value = "4";
    // The caller owns the returned record, hence the unique_ptr, while the grid's new row merely
    // points at it.
    std::unique_ptr<CRZTable> record(item_windows::CollectRowRecord(list));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetValue("number"), CString("W002"));
    EXPECT_EQ(record->GetValue("piece"), CString("4"));
    // A column without a value must still appear in the record, so its presence is checked rather
    // than its content.
    EXPECT_TRUE(record->Has("freight"));
    auto& grid = Grid();
    ASSERT_EQ(grid.GetItemCount(), 1);
    // Turns position 0 into the row's id, which the cell calls need.
    const int rowId = grid.GetRowId(0);
    EXPECT_EQ(grid.GetItemData(rowId), record.get());
    EXPECT_EQ(grid.GetItemTextByName(rowId, "piece"), CString("4"));
    (void)grid.SetItemData(rowId, nullptr);
}

TEST_F(ItemList, ColumnWidthsComeFromTheItemsOrFillAWidth)
{
    BuildList(0);
    item_windows::CreateControls(list, &host, 0);
    auto& grid = Grid();
    // The items' widths add up to 740: 580 for the plain columns and 160 for the two receiver
    // fields. The sequence column keeps its 40, which leaves 1480 to share, so all others double
    // and "number" goes from 100 to 200.
    item_windows::ScaleColumnsToWidth(list, 40 + 2 * 740);
    EXPECT_EQ(grid.GetColumn(0)->Width(), 40);
    EXPECT_EQ(Column("number")->Width(), 200);
    EXPECT_EQ(Column("send_date")->Width(), 180);
    // Goes back to the widths stored in the items, which shows that the scaling changed the grid's
    // columns and not the items.
    item_windows::ApplyColumnWidths(list);
    EXPECT_EQ(Column("number")->Width(), 100);
    EXPECT_EQ(Column("receiver_phone")->Width(), 90);
}

TEST_F(ItemList, ClearingTheFormEmptiesItsLists)
{
    BuildList(0);
    item_windows::CreateControls(list, &host, 0);
    CRZTable record;
    record.SetValue("number", "W004");
    ASSERT_NE(item_windows::InsertListRow(list, &record, -1), 0);
    item_windows::ClearAll(list);
    EXPECT_EQ(Grid().GetItemCount(), 0);
    // The sequence column, eight plain columns and two receiver fields.
    EXPECT_EQ(Grid().GetColumnCount(), 11); // the columns stay
}

TEST_F(ItemList, NothingHappensWithoutAGrid)
{
    // CreateControls is left out, so list.window stays null for all the calls below.
    BuildList(0);
    CRZTable record;
    record.SetValue("number", "W003");
    // Without a grid the calls report failure by value: 0 for the row id and null for the record.
    EXPECT_EQ(item_windows::InsertListRow(list, &record, -1), 0);
    EXPECT_EQ(item_windows::CollectRowRecord(list), nullptr);
    item_windows::SetupListColumns(list, 1.0);
    // The setup must stop before it touches the items; a sequence item added now would be left in
    // a list that has no grid.
    EXPECT_EQ(list.FindItem("seq"), nullptr);
}

} // namespace
