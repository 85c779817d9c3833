// The embedded warehouse order form's goods rows and its save: zero rows tidied instead of a
// new row, copies, duplicate goods lines refused, the zero-quantity question, the numbering of
// the lines of an open order, and the path by the order's id.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"

namespace
{

// Fills the goods grid of a freshly hosted order page, acts on the page directly, and compares
// what the grid, the page's records or the posted JSON then hold. AddLines turns a case's lines
// into grid rows, and the row ids it returns lead back to them; SavedLines reads the other end,
// the body of the last post to a path. The tables of cases host a new page per case and destroy it
// at the end. The fake server and the lists of warnings and questions belong to the fixture and
// outlast a case, so the save tests clear the lists and count posts from a figure taken
// beforehand.
class EmbeddedOrderRowsTest : public EmbeddedOrderHostTest
{
  protected:
    // The program's item windows, so that a save collects the goods grid's rows.
    void SetUp() override
    {
        // Taken before the base set-up and the window installation, so the pointer is the context
        // that was current before this fixture did anything.
        contextBefore = &ControlItemContext();
        EmbeddedOrderHostTest::SetUp();
        windows.Install();
    }
    // The item context goes back to what the test found, so that no later test meets one that
    // lived in this fixture.
    void TearDown() override
    {
        // The base tears down while the item windows are still installed. The old context goes
        // back last, so nothing done by the two steps before it can replace it.
        EmbeddedOrderHostTest::TearDown();
        windows.Restore();
        (void)InstallControlItemContext(contextBefore);
    }
    ItemWindowsScope windows;
    CControlItemContext* contextBefore = nullptr;

    // An empty id stands for a row that was never saved. The quantity is text because an empty
    // cell and "0" are separate inputs, and the cases use both.
    struct Line {
        const char* id;
        const char* number;
        const char* batch;
        const char* quantity;
    };
    // Returns the row ids in the order of the lines, so rows[i] belongs to lines[i]. These are
    // ids, not positions: selecting a row needs GetRowIndex first.
    static std::vector<int> AddLines(const Hosted& hosted, const std::vector<Line>& lines)
    {
        std::vector<int> rows;
        for (const Line& line : lines) {
            // The quantity is given twice, as a field of the new line and then as the text of its
            // cell, which is addressed by the row id AddLine returns.
            const int row = AddLine(hosted, {{"id", line.id},
                                             {"number", line.number},
                                             {"batch", line.batch},
                                             {"quantity", line.quantity}});
            (void)GridOf(hosted)->SetItemTextByName(row, "quantity", line.quantity);
            rows.push_back(row);
        }
        return rows;
    }
    // Walks by position, so the result is in grid order; GetRowId turns each position into the id
    // that the cell lookup takes.
    static std::vector<std::string> NumbersShown(const Hosted& hosted)
    {
        std::vector<std::string> numbers;
        CMyListCtrl* grid = GridOf(hosted);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            numbers.push_back(grid->GetItemTextByName(grid->GetRowId(pos), "number").str());
        return numbers;
    }
    // The goods lines of the last save to the path, each as "name=value" of the fields asked.
    std::vector<std::string> SavedLines(const std::string& path, const char* listName) const
    {
        // Each entry is number#iseq: goods A numbered 1 reads "A#1", and a line with neither reads
        // "#". The result is also empty when nothing was posted or the body has no such list, so a
        // caller that expects no post has to count the calls instead.
        std::vector<std::string> lines;
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (calls.empty())
            return lines;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        const CAPPParamItem* item =
            params.FindChild("items") ? params.FindChild("items")->FindChild("item") : nullptr;
        // The list's node name varies with the grid's table name, which is why the caller passes
        // it.
        const CAPPParamItem* list = item ? item->FindChild(listName) : nullptr;
        if (!list)
            return lines;
        for (const auto& line : list->children)
            lines.push_back(line->GetChildValue("number") + "#" + line->GetChildValue("iseq"));
        return lines;
    }
};

TEST_F(EmbeddedOrderRowsTest, AskingForANewRowTidiesZeroRowsInstead)
{
    struct Case {
        const char* name;
        std::vector<Line> lines;
        int selected; // position, -1 none
        // The goods codes left in the grid, top to bottom; an empty string is the newly added row.
        std::vector<std::string> after;
        bool added;
    };
    // In the third case B has id 71, so it stays although its quantity is zero, while the unsaved
    // A and C go and no row is added. In the second, an empty quantity counts as zero just as "0"
    // does, and the selection decides that B survives rather than A.
    const Case cases[] = {
        {"one unsaved zero row stays", {{"", "A", "", "0"}}, -1, {"A"}, false},
        {"the selected of two unsaved zero rows stays",
         {{"", "A", "", "0"}, {"", "B", "", ""}},
         1,
         {"B"},
         false},
        {"a saved zero row makes the unsaved ones go",
         {{"", "A", "", "0"}, {"71", "B", "", "0"}, {"", "C", "", "0"}},
         -1,
         {"B"},
         false},
        {"no zero row adds one", {{"", "A", "", "3"}}, -1, {"A", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
        ASSERT_TRUE(hosted.page);
        const std::vector<int> rows = AddLines(hosted, c.lines);
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(c.selected >= 0 ? grid->GetRowIndex(rows[static_cast<size_t>(c.selected)])
                                              : -1);
        // A null result means that no row was added, even though the call may have removed some.
        const CRZTable* added = hosted.page->AppendGoodsRow(hosted.grid, nullptr);
        EXPECT_EQ(added != nullptr, c.added);
        EXPECT_EQ(NumbersShown(hosted), c.after);
        // The page's records must shrink and grow with the grid; a tidied row left behind here
        // would be missing from view but still held by the page.
        EXPECT_EQ(hosted.page->FindTableContainer(hosted.grid->name)->Records().size(), c.after.size());
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderRowsTest, ACopiedRowKeepsItsGoodsButNotItsIdentityOrQuantities)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    // Every field checked as blank on the copy has a value here, so a blank proves that it was
    // cleared and not merely absent from the start.
    const int row = AddLine(hosted, {{"id", "601"},
                                     {"number", "GD-1001"},
                                     {"batch", "B1"},
                                     {"quantity", "5"},
                                     {"package_quantity", "1"},
                                     {"bulk_quantity", "2"},
                                     {"warehouse_location_code", "A-01"},
                                     {"in_fee", "3.5"}});
    CMyListCtrl* grid = GridOf(hosted);
    (void)grid->SetCurSel(grid->GetRowIndex(row));
    EXPECT_EQ(hosted.page->OnCommandId(0, 1557), 1);
    // An assertion that ends the test, because the next line reads the row at position 1.
    ASSERT_EQ(grid->GetItemCount(), 2);
    const CRZTable* copy = grid->GetItemData(grid->GetRowId(1));
    for (const char* field : {"id", "quantity", "package_quantity", "bulk_quantity"})
        EXPECT_EQ(copy->GetValue(field), "") << field;
    EXPECT_EQ(copy->GetValue("number"), "GD-1001");
    EXPECT_EQ(copy->GetValue("batch"), "B1");
    EXPECT_EQ(copy->GetValue("warehouse_location_code"), "A-01");
    EXPECT_EQ(copy->GetValue("in_fee"), "3.5");
    // On a stock-out form a row built from a model has no location (once no zero row stands in).
    (void)grid->SetItemTextByName(grid->GetRowId(1), "quantity", "2");
    hosted.page->m_tableName = "WMS_OUT_ORDER";
    // The model is the first row, which still holds location A-01, so the blank location below
    // comes from the stock-out rule and not from the model.
    const CRZTable* built = hosted.page->AppendGoodsRow(hosted.grid, grid->GetItemData(row));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetValue("id"), "");
    EXPECT_EQ(built->GetValue("warehouse_location_code"), "");
    EXPECT_EQ(built->GetValue("batch"), "B1");
}

TEST_F(EmbeddedOrderRowsTest, PurchaseAndSalesFormsRefuseTheFirstDuplicateGoodsLine)
{
    struct Case {
        const char* name;
        std::vector<Line> lines;
        int selected; // the duplicate selected, -1 none found
    };
    // An empty batch matches a batched line of the same number, and the batched one is selected
    // wherever it stands: position 1 in the third case, 0 in the fourth. Lines with equal batches
    // select the first, and two lines blank in both fields count as equal.
    const Case cases[] = {
        {"same number and batch", {{"", "A", "B1", "1"}, {"", "A", "B1", "2"}}, 0},
        {"other batches pass", {{"", "A", "B1", "1"}, {"", "A", "B2", "2"}}, -1},
        {"an empty batch first: the batched row is the one", {{"", "A", "", "1"}, {"", "A", "B1", "2"}}, 1},
        {"an empty batch last: the batched row is the one", {{"", "A", "B1", "1"}, {"", "A", "", "2"}}, 0},
        {"two blank lines", {{"", "", "", "1"}, {"", "", "", "2"}}, 0},
        {"another number passes", {{"", "A", "", "1"}, {"", "B", "", "2"}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
        ASSERT_TRUE(hosted.page);
        // The page is hosted as a stock-in form; the table name set afterwards is what puts it
        // under the sales rule.
        hosted.page->m_tableName = "WMS_SALES_ORDER";
        (void)AddLines(hosted, c.lines);
        // The selection is cleared first, so the row found selected afterwards was selected by the
        // check itself.
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(-1);
        EXPECT_EQ(hosted.page->SelectDuplicateGoodsRow(), c.selected >= 0);
        if (c.selected >= 0) {
            EXPECT_EQ(grid->GetSelectedItem(), grid->GetRowId(c.selected));
        }
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderRowsTest, SavingASalesFormAsksAboutZeroQuantitiesAndRefusesDuplicates)
{
    struct Case {
        const char* name;
        std::vector<Line> lines;
        // The answer given to the question; it has no effect in cases that expect none.
        bool yes;
        const char* warning;  // null: none
        const char* question; // null: none
        bool saved;
    };
    const char* kDuplicate =
        "商品列表内有多个相同编码和批号的商品已经存在，订单内只能同时有一种编码和批号的商品！";
    const char* kZero = "您有部分商品的数量为0，数量为0的商品将不会被保存，是否继续?";
    // The accepted case leaves the quantity empty instead of "0", and the question still comes. A
    // zero line without a goods code raises no question, and the order is saved.
    const Case cases[] = {
        {"duplicates", {{"", "A", "B1", "1"}, {"", "A", "B1", "2"}}, true, kDuplicate, nullptr, false},
        {"a zero quantity declined", {{"", "A", "", "0"}, {"", "B", "", "2"}}, false, nullptr, kZero, false},
        {"a zero quantity accepted", {{"", "A", "", ""}, {"", "B", "", "2"}}, true, nullptr, kZero, true},
        {"a blank zero line asks nothing",
         {{"", "", "", "0"}, {"", "B", "", "2"}},
         true,
         nullptr,
         nullptr,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
        ASSERT_TRUE(hosted.page);
        hosted.page->m_tableName = "WMS_SALES_ORDER";
        hosted.form->name = "WMS_SALES_ORDER";
        (void)AddLines(hosted, c.lines);
        warnings.clear();
        questions.clear();
        if (c.warning)
            CatchWarning();
        if (c.question)
            AnswerQuestion(c.yes);
        // Earlier cases have posted to the same path, so only the difference from this count
        // belongs to the current case.
        const size_t before = fake.CallsTo("/api/v1/wms/in/insert").size();
        hosted.page->SaveForm(0, 0);
        // A refused save gives no post to wait for, so pending work is settled before the count is
        // checked to be unchanged.
        if (c.saved)
            EXPECT_TRUE(AwaitPost("/api/v1/wms/in/insert", before + 1));
        else
            Settle();
        EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/insert").size() - before, c.saved ? 1U : 0U);
        // Drops any scripted answer that was not used, so that it cannot reply to a dialog of the
        // next case.
        platform::test::ClearModalScript();
        EXPECT_EQ(warnings.size(), c.warning ? 1U : 0U);
        // The count check above does not stop the test, so an empty list must be ruled out before
        // its first entry is read.
        if (c.warning && !warnings.empty()) {
            EXPECT_EQ(warnings[0], c.warning);
        }
        EXPECT_EQ(questions.size(), c.question ? 1U : 0U);
        if (c.question && !questions.empty()) {
            EXPECT_EQ(questions[0], c.question);
        }
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderRowsTest, AnOpenOrderNumbersItsLinesAndDropsBlankOnesWhenSaved)
{
    struct Case {
        const char* name;
        const char* state;
        const char* id;
        std::vector<Line> lines;
        const char* path;
        std::vector<std::string> sent; // number#iseq; empty vector: nothing sent
        const char* warning;
        // Empty rather than null, since it is dereferenced and assigned below. The first four
        // cases leave it out.
        const char* gridTable = ""; // the grid item's table name: its lines go under it
    };
    const Case cases[] = {
        {"draft: blank unsaved lines dropped",
         "draft",
         "",
         {{"", "", "", "0"}, {"", "A", "", "1"}, {"", "", "", "0"}, {"", "B", "", "2"}},
         "/api/v1/wms/in/insert",
         {"A#1", "B#2"},
         nullptr},
        {"waiting, saved order goes to update",
         "waiting",
         "12",
         {{"71", "A", "", "1"}, {"72", "B", "", "2"}},
         "/api/v1/wms/in/update",
         {"A#1", "B#2"},
         nullptr},
        {"a saved line that lost its goods code stops the save",
         "draft",
         "",
         {{"", "A", "", "1"}, {"73", "", "", "2"}},
         "/api/v1/wms/in/insert",
         {},
         "【商品编码】不能为空！"},
        {"working: lines go as collected, without numbers",
         "working",
         "12",
         {{"71", "A", "", "1"}, {"", "", "B9", "2"}},
         "/api/v1/wms/in/update",
         {"A#", "#"},
         nullptr},
        {"lines under another table name than the grid's go as collected",
         "draft",
         "",
         {{"", "A", "", "1"}, {"", "", "B7", "0"}},
         "/api/v1/wms/in/insert",
         {"A#", "#"},
         nullptr,
         "WMS_ORDER_GOODS_LIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"id", c.id}}, true);
        ASSERT_TRUE(hosted.page);
        hosted.page->m_record.SetValue("wms_order_state", c.state);
        Field(hosted, "number")->SetValue("RK202612280001");
        // The id is also added as a form item, beside the one passed to the host.
        hosted.form->AddItem("id", "", "", "string", "", 0)->value = c.id;
        hosted.grid->table_name = c.gridTable;
        // Follows the grid's naming: its table name when it has one, otherwise the grid's own
        // name.
        const std::string linesNode = *c.gridTable ? c.gridTable : hosted.grid->name.str();
        (void)AddLines(hosted, c.lines);
        warnings.clear();
        if (c.warning)
            CatchWarning();
        const size_t before = fake.CallsTo(c.path).size();
        hosted.page->SaveForm(0, 0);
        if (!c.sent.empty()) {
            ASSERT_TRUE(AwaitPost(c.path, before + 1));
            EXPECT_EQ(SavedLines(c.path, linesNode.c_str()), c.sent);
        } else {
            Settle();
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        }
        platform::test::ClearModalScript();
        if (c.warning) {
            // Comparing the whole list checks both the text and that the warning came just once.
            EXPECT_EQ(warnings, (std::vector<std::string>{c.warning}));
        }
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderRowsTest, AnOutQuantityAboveItsStockRaisesTheNotice)
{
    struct Case {
        const char* quantity;
        const char* stockId;
        bool notice;
    };
    // With a stock of 10, a quantity of exactly 10 passes and 10.000001 does not, so the
    // comparison must keep at least six decimals. With a stock id of "0" or none, even 11 raises
    // nothing.
    const Case cases[] = {
        {"10", "8801", false}, {"10.000001", "8801", true}, {"11", "0", false}, {"11", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + "/" + c.stockId);
        Hosted hosted = Host("CRZWMSOrderOutDlg", {{"order_type", "out"}}, true);
        ASSERT_TRUE(hosted.page);
        const int row =
            AddLine(hosted, {{"number", "GD-1001"}, {"wms_goods_stock_id", c.stockId}, {"stock", "10"}});
        (void)GridOf(hosted)->SetItemTextByName(row, "quantity", c.quantity);
        // Called directly, so the result does not depend on which grid edit would trigger the
        // check.
        hosted.page->CheckOutQuantitiesAgainstStock();
        CString notice = Field(hosted, "notice_info")->GetValue();
        Utf8ToGbk(notice);
        EXPECT_EQ(notice, c.notice ? "出库数量超出现有库存数量！" : "");
        hosted.page->DestroyWindow();
    }
}

} // namespace
