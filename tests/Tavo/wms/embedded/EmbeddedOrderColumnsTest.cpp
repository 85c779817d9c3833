// The embedded warehouse order form's goods columns: which cells are edited, by order type, batch
// setting and form; the second set-up for editing; the derived fields of a reply row; and the
// cell colours of a goods row.

#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"

#include "Tavo/controls/grid/GridRecords.h"

namespace
{

// The set-up tests work on column definitions alone and read the outcome from each column's type,
// while the colour test needs a real row in the hosted grid.
class EmbeddedOrderColumnsTest : public EmbeddedOrderHostTest
{
  protected:
    // A grid of bare columns of these names, set up by the page.
    static std::unique_ptr<CControlItem> SetUpColumns(CRZWMSOrderSubDlg& page,
                                                      std::initializer_list<const char*> names)
    {
        // A bare item tree without a window is enough here, as the set-up changes the definitions
        // and the tests read them back from the same tree.
        auto grid = std::make_unique<CControlItem>();
        grid->type = "list";
        for (const char* name : names) {
            CControlItem* column = grid->AddItem(name, name, "", "string", "", 8);
            // Serves as a marker: a column whose type is still "defined" afterwards was left alone
            // by the set-up, whereas an empty type means it was made read-only.
            column->type = "defined";
        }
        page.SetupEditableColumns(grid.get());
        return grid;
    }
};

TEST_F(EmbeddedOrderColumnsTest, EditorsFollowTheOrderTypeAndTheBatchSetting)
{
    struct Case {
        const char* name;
        const char* orderType; // null: no parent record
        const char* isBatch;
        const char* table;
        std::vector<std::pair<const char*, const char*>> editors; // column, editor kind ("" read-only)
    };
    // The cases differ in few inputs so that each rule shows. An in-order's quantity becomes
    // "edit" with is_batch "0" but stays "defined" with "1", and an out-order's batch is "edit" on
    // WMS_ORDER but read-only on WMS_OUT_ORDER.
    const Case cases[] = {
        {"in-order",
         "in",
         "0",
         "WMS_ORDER",
         {{"quantity", "edit"},
          {"warehouse_location_code", "combo"},
          {"pallet_number", "edit"},
          {"is_bonded", "combo"},
          {"quality", "edit"},
          {"production_date", "date"},
          {"in_fee", "edit"},
          {"warehouse_name", "defined"}}},
        {"out-order",
         "out",
         "0",
         "WMS_ORDER",
         {{"warehouse_location_code", ""},
          {"pallet_number", ""},
          {"is_bonded", ""},
          {"is_unqualified", ""},
          {"quality", "defined"},
          {"batch", "edit"}}},
        {"batch order keeps the definition's quantities",
         "in",
         "1",
         "WMS_ORDER",
         {{"quantity", "defined"},
          {"batch", "defined"},
          {"warehouse_location_code", "defined"},
          {"pallet_number", "edit"},
          {"unloading_fee", "edit"}}},
        {"no parent record",
         nullptr,
         "0",
         "WMS_ORDER",
         {{"warehouse_location_code", "combo"},
          {"pallet_number", "edit"},
          {"is_bonded", "combo"},
          {"quality", "defined"},
          {"i_weight", "defined"}}},
        {"stock-out form: no batch editor", "out", "0", "WMS_OUT_ORDER", {{"batch", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null order type can't be passed as a field value, so it is hosted as an empty string
        // and the parent record is taken away just below.
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", c.orderType ? c.orderType : ""}}, true);
        ASSERT_TRUE(hosted.page);
        CRZWMSOrderSubDlg& page = *hosted.page;
        if (!c.orderType)
            page.SetParentRecord(nullptr);
        // Batch flag and table name have to be set before SetUpColumns, which runs the set-up at
        // once with the values the page holds then.
        page.m_record.SetValue("is_batch", c.isBatch);
        page.m_tableName = c.table;
        // Every case gets the same twelve columns, but only those listed in its editors are
        // checked.
        auto grid = SetUpColumns(page, {"quantity", "warehouse_location_code", "pallet_number", "is_bonded",
                                        "is_unqualified", "quality", "production_date", "in_fee",
                                        "unloading_fee", "warehouse_name", "batch", "i_weight"});
        for (const auto& [column, editor] : c.editors)
            EXPECT_EQ(grid->FindItemSz(column)->type, editor) << column;
        // Expected in every case, even for a batch order, where the type of the quantity column is
        // left as it was.
        EXPECT_EQ(grid->FindItemSz("quantity")->namealign, 0x40000000U);
        page.SetParentRecord(nullptr);
        page.DestroyWindow();
    }
}

TEST_F(EmbeddedOrderColumnsTest, EditingMakesTheIdentifyingColumnsReadOnly)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    auto grid = SetUpColumns(*hosted.page, {"number", "quantity", "is_bonded", "remark", "b_40", "in_fee"});
    // Runs as a second pass over columns that already went through SetupEditableColumns, and
    // overrides it: quantity, which the first pass can make editable for an in-order, ends up
    // read-only.
    hosted.page->PrepareGoodsColumnsForEdit(grid.get());
    EXPECT_EQ(grid->FindItemSz("number")->type, "");
    EXPECT_EQ(grid->FindItemSz("quantity")->type, "");
    EXPECT_EQ(grid->FindItemSz("is_bonded")->default_value, "0");
    EXPECT_EQ(grid->FindItemSz("remark")->length, 255);
    // The columns were all added with "string", so the int and money types below come from the
    // page.
    EXPECT_EQ(grid->FindItemSz("b_40")->db_type, "int");
    EXPECT_EQ(grid->FindItemSz("in_fee")->db_type, "money");
}

TEST_F(EmbeddedOrderColumnsTest, AReplyRowTellsItsQuantityAndTakesItsItemNumberFromTheTraceCode)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    struct Case {
        const char* quantity;
        const char* descr;
        const char* iNumber;
        const char* traceCode;
        bool descrReplaced;
        const char* iNumberAfter;
    };
    // In the first row the quantity 12 replaces the description and the empty item number takes
    // T-1 from the trace code. In the second the empty quantity leaves "old" in place, and the
    // item number I-9 is kept over the trace code.
    const Case cases[] = {{"12", "old", "", "T-1", true, "T-1"}, {"", "old", "I-9", "T-1", false, "I-9"}};
    for (const Case& c : cases) {
        CAPPParamItem row;
        row.AddChild("number", "GD-1001");
        row.AddChild("quantity", c.quantity);
        row.AddChild("descr", c.descr);
        row.AddChild("i_number", c.iNumber);
        row.AddChild("trace_code", c.traceCode);
        hosted.page->FormatRecord(&row);
        // Checks only whether the description was replaced, not its new wording.
        EXPECT_EQ(row.GetChildValue("descr") != "old", c.descrReplaced);
        EXPECT_EQ(row.GetChildValue("i_number"), c.iNumberAfter);
    }
}

TEST_F(EmbeddedOrderColumnsTest, GoodsCellsAreColouredByTheirColumn)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    const int row = AddLine(hosted, {{"number", "GD-1001"}});
    CMyListCtrl* grid = GridOf(hosted);
    // Called directly, so the colours are set without waiting for the grid to be drawn. The row is
    // given by its id, as AddLine returned it.
    hosted.page->PaintRowState(grid, row, grid->GetItemData(row));
    struct Case {
        const char* column;
        COLORREF text;
        // A COLORREF holds blue, green and red from high to low byte: 0xFACE87 is red 0x87, green
        // 0xCE and blue 0xFA.
        COLORREF background;
    };
    const Case cases[] = {
        {"quantity", 0x0A0A0A, 0xC3A0FB},      {"warehouse_location_code", 0x0A0A0A, 0xFACE87},
        {"batch", 0x0A0A0A, 0x99FFCC},         {"package_quantity", 0x0A0A0A, 0xFACB87},
        {"pallet_number", 0x0A0A0A, 0xA2A2E4}, {"in_fee", 0x0A0A0A, 0x96C89B}};
    const RowInfo* info = grid->FindRow(row);
    ASSERT_NE(info, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const RowItem* cell = nullptr;
        // Iterates by reference because the address of the match is kept after the loop; a copy
        // would be gone by then.
        for (const RowItem& candidate : info->m_cells) {
            // A cell may have no column, so that is tested before its name is read.
            if (candidate.Column() && candidate.Column()->Name() == c.column)
                cell = &candidate;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_textColor, c.text);
        EXPECT_EQ(cell->m_bkColor, c.background);
    }
}

} // namespace
