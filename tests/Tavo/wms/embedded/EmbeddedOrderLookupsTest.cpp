// The embedded warehouse order form's delayed look-ups, picked values, goods-grid events and
// reply routing, in its host against the fake service.

#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"

namespace
{

// Feeds the hosted page with edits, picks and service replies and checks which look-ups go out and
// what comes back into the form and the goods grid. An edit or pick goes through the page's own
// event handler, which leaves a look-up pending; a timer tick then sends it, and the fake's call
// log shows the parameters. Replies handed to OnQueryData are sorted by their tag and end up as
// grid lines or as entries of a location drop list. Drop lists hold bare pointers to records, so
// the tests watch who keeps those records alive.
class EmbeddedOrderLookupsTest : public EmbeddedOrderHostTest
{
  protected:
    // One tick of the page's look-up timer, then the replies.
    static void Tick(CRZWMSOrderSubDlg& page)
    {
        // SendMessage returns only after the page has handled the tick, so the requests it starts
        // are already on their way when Settle waits for the replies. No real period has to pass.
        page.SendMessage(WM_TIMER, CRZWMSOrderSubDlg::kLookupTimer, 0);
        Settle();
    }
    // The text (GBK, as typed) into the field, as the user's edit reports it.
    static void Type(const Hosted& hosted, const char* name, const char* text)
    {
        CControlItem* item = Field(hosted, name);
        // A failed ASSERT leaves only this helper, not the test that called it. The macro also
        // needs a function returning void, which the helper is.
        ASSERT_NE(item, nullptr);
        CString value = text;
        // The literal is GBK while the fields keep UTF-8, so the text is converted before it is
        // stored.
        GbkToUtf8(value);
        item->SetValue(value);
        // Setting the value alone does not stand for typing; this notification is what makes the
        // page note a pending look-up.
        hosted.page->OnItemModified(25, item->id);
    }
    // The goods grid's cell edit of the row and column, committed.
    static void CommitCell(const Hosted& hosted, int rowId, const char* column)
    {
        CMyListCtrl* grid = GridOf(hosted);
        ColumnInfo* info = grid->FindColumnByName(column);
        ASSERT_NE(info, nullptr) << column;
        // The event carries a column index, not a name, so the column found by name is matched by
        // its address to get its position.
        int index = -1;
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            if (grid->GetColumn(i) == info)
                index = i;
        }
        // The first parameter is the id of the grid's item in the form, the second packs the
        // column index together with the row id.
        hosted.page->OnListRowChanged(static_cast<WPARAM>(hosted.grid->id), MakeGridCellParam(index, rowId));
    }
    // Gives the packed cell parameter for a column by name, or 0 if the grid has no such column.
    // It returns a value, so it cannot use ASSERT for a missing one.
    static LPARAM CellParam(const Hosted& hosted, int rowId, const char* column)
    {
        CMyListCtrl* grid = GridOf(hosted);
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            if (grid->GetColumn(i)->Name() == column)
                return MakeGridCellParam(i, rowId);
        }
        return 0;
    }
};

TEST_F(EmbeddedOrderLookupsTest, TypingSendsOneDriverLookupPerTickWithTheLastNewText)
{
    // The steps run in order on a single page, and the text looked up last carries over from one
    // step to the next.
    struct Step {
        const char* item;
        std::vector<const char*> typed; // within one tick
        const char* sent;               // the parameter sent, or null for none
    };
    // Traced through: the first tick sends 王建 and never 王; the second finds 王建 again and sends
    // nothing; a text of blanks sends nothing; the carrier then goes out under another parameter
    // name. The calls counted are 1, 1, 1 and 2.
    const std::vector<Step> steps = {
        {"driver_name", {"王", "王建"}, "driver_name=王建"},
        {"driver_name", {"王建x", "王建"}, nullptr}, // back to the text looked up last
        {"driver_name", {"   "}, nullptr},
        {"carrier_name", {"顺丰"}, "company_name=顺丰"},
    };
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"department_id", "12"}}, true);
    ASSERT_TRUE(hosted.page);
    // Starting from zero also states that opening the page sends no driver look-up by itself.
    size_t calls = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.back());
        for (const char* text : step.typed)
            Type(hosted, step.item, text);
        Tick(*hosted.page);
        const auto sent = ParamsSentTo("/api/queryVehicleDriver");
        if (step.sent) {
            // The count is asserted first, because back() on an empty list would be invalid.
            ASSERT_EQ(sent.size(), calls + 1);
            CString expected = step.sent;
            GbkToUtf8(expected);
            EXPECT_EQ(sent.back(), (std::vector<std::string>{expected.str(), "department_id=12"}));
            ++calls;
        } else {
            EXPECT_EQ(sent.size(), calls);
        }
    }
}

TEST_F(EmbeddedOrderLookupsTest, APickedConsigneeFillsItsContactAtOnceOnlyInANewOrder)
{
    struct Case {
        const char* name;
        bool newRecord;
        const char* entryId;
        const char* contactAfter;
    };
    // Only a new order takes the contact over. The saved order keeps its contact 原联系人 although the
    // same entry is picked, yet the address book is asked in all three cases.
    const Case cases[] = {{"new order", true, "701", "李红"},
                          {"saved order being edited", false, "701", "原联系人"},
                          {"entry without id", true, "", "李红"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderOutDlg", {{"order_type", "out"}, {"department_id", "12"}},
                             c.newRecord, !c.newRecord);
        ASSERT_TRUE(hosted.page);
        // The start-up's own address-book reply refills the combo: it comes first.
        Settle();
        CControlItem* consignee = Field(hosted, "consignee_name");
        CMyComboBox* combo = item_windows::LiveComboOf(consignee);
        ASSERT_NE(combo, nullptr);
        // The container keeps the entry alive; the combo gets only the pointer. The entry
        // therefore has to be added here and must not be deleted by the test.
        CRZTableContainer* entries = hosted.page->GetOrAddTableContainer(*consignee);
        auto* entry = new CRZTable;
        entry->SetValue("id", c.entryId);
        entry->SetValue("consignee_contact", Utf8(u8"李红"));
        entry->SetValue("consignee_phone", "13800000001");
        entry->SetValue("consignee_address", Utf8(u8"杭州市西湖区文三路1号"));
        entries->AddTable(entry);
        // The combo shows GBK text, while the values inside the entry are UTF-8 like the fields
        // they are copied to.
        const int index = combo->AddItemWithData("杭州红星商贸", entry, FALSE);
        CString earlier = "原联系人";
        GbkToUtf8(earlier);
        // An earlier contact is put in first, so that both overwriting and keeping it can be seen.
        Field(hosted, "consignee_contact")->SetValue(earlier);
        (void)combo->SetCurSel(index, FALSE);
        // The path is taken from the page itself. If it were empty, the search for calls below
        // would look in the wrong place, hence the check.
        const std::string history = hosted.page->m_apiPaths[kPathHistoryQuery].str();
        ASSERT_FALSE(history.empty());
        // The page's address-book asks of the pick: the out side's "consignee_other" fields.
        const auto picks = [&] {
            std::vector<std::vector<std::string>> found;
            for (const auto& params : ParamsSentTo(history)) {
                // Other address-book requests use the same path, so a request counts only if it
                // carries both the type and the order type of this pick.
                if (std::find(params.begin(), params.end(), "type=consignee_other") != params.end() &&
                    std::find(params.begin(), params.end(), "order_type=out") != params.end())
                    found.push_back(params);
            }
            return found;
        };
        // The page may have sent a matching request at start-up, so the pick is measured by the
        // increase.
        const size_t before = picks().size();
        hosted.page->OnItemChanged(0, consignee->id);
        // The contact is read before any tick: it has to come from the picked entry's own record
        // and not from a reply.
        CString contact = Field(hosted, "consignee_contact")->GetValue();
        Utf8ToGbk(contact);
        EXPECT_EQ(contact, c.contactAfter);
        // The address book is asked on the next tick, filtered by the entry's id when it has one.
        Tick(*hosted.page);
        const auto sent = picks();
        ASSERT_EQ(sent.size(), before + 1);
        // For the entry without id this becomes the bare text consignee_id= and must not be found,
        // so an empty filter is not sent either.
        const std::string filter = std::string("consignee_id=") + c.entryId;
        const bool filtered = std::find(sent.back().begin(), sent.back().end(), filter) != sent.back().end();
        EXPECT_EQ(filtered, *c.entryId != 0);
        EXPECT_EQ(hosted.page->consigneeLookupPending, 0);
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderLookupsTest, ATypedGoodsNumberIsSearchedOnlyForAKnownCustomer)
{
    struct Case {
        const char* name;
        const char* customerId; // null: no parent record
        bool searched;
    };
    // An id of 0 counts as no customer, just like a missing order. The number is the same in all
    // three cases, so only the customer decides.
    const Case cases[] = {
        {"customer 3001", "3001", true}, {"customer 0", "0", false}, {"no order", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg",
                             {{"order_type", "in"},
                              {"department_id", "12"},
                              {"customer_id", c.customerId ? c.customerId : ""}},
                             true);
        ASSERT_TRUE(hosted.page);
        // Detaching the record tests the missing order itself, which an empty customer id alone
        // would not do.
        if (!c.customerId)
            hosted.page->SetParentRecord(nullptr);
        // AddLine gives a row id, whereas SetCurSel wants a position, so the id is translated by
        // GetRowIndex before the row is selected.
        const int row = AddLine(hosted, {{"number", ""}});
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(grid->GetRowIndex(row));
        (void)grid->SetItemTextByName(row, "number", "GD-1001");
        Settle();
        // Counted after Settle, so that requests caused by adding and filling the row are not
        // taken for the search.
        const size_t before = fake.CallsTo("/api/searchWMSGoods").size();
        CommitCell(hosted, row, "number");
        Tick(*hosted.page);
        // The pending mark is cleared even where no search is sent. Otherwise each later tick
        // would try the same number again.
        EXPECT_EQ(hosted.page->goodsNumberLookupPending, 0);
        const auto sent = ParamsSentTo("/api/searchWMSGoods");
        EXPECT_EQ(sent.size() - before, c.searched ? 1U : 0U);
        if (c.searched && !sent.empty()) {
            EXPECT_EQ(sent.back(),
                      (std::vector<std::string>{"number=GD-1001", "customer_id=3001", "department_id=12"}));
        }
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderLookupsTest, ALocationCodeIsLookedUpForAnInOrderRowWithItsWarehouse)
{
    struct Case {
        const char* name;
        const char* orderType;
        const char* warehouseName;
        bool lookedUp;
    };
    // The same dialog is used throughout, and the order type in its data decides. In the second
    // case the order does have warehouse 21, but the row names no warehouse, and that alone stops
    // the look-up.
    const Case cases[] = {{"in-order with warehouse", "in", "一号库", true},
                          {"in-order, single mode, no warehouse", "in", "", false},
                          {"out-order", "out", "一号库", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted =
            Host("CRZWMSOrderInDlg",
                 {{"order_type", c.orderType}, {"department_id", "12"}, {"warehouse_id", "21"}}, true);
        ASSERT_TRUE(hosted.page);
        const int row = AddLine(hosted, {{"number", "GD-1001"}});
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(grid->GetRowIndex(row));
        (void)grid->SetItemTextByName(row, "warehouse_name", c.warehouseName);
        (void)grid->SetItemTextByName(row, "warehouse_location_code", "A-01-01");
        Settle();
        const size_t before = fake.CallsTo("/api/searchWMSLocation").size();
        CommitCell(hosted, row, "warehouse_location_code");
        Tick(*hosted.page);
        const auto sent = ParamsSentTo("/api/searchWMSLocation");
        ASSERT_EQ(sent.size() - before, c.lookedUp ? 1U : 0U);
        if (c.lookedUp) {
            // The request names the warehouse by the row's text, converted to UTF-8, and not by
            // the order's warehouse id.
            CString warehouse = c.warehouseName;
            GbkToUtf8(warehouse);
            EXPECT_EQ(sent.back(),
                      (std::vector<std::string>{"code=A-01-01", "warehouse_name=" + warehouse.str(),
                                                "department_id=12"}));
        }
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderLookupsTest, CellEditsOutsideEditingChangeNothing)
{
    // Neither new nor being edited: both flags are false, so a committed cell must not leave a
    // look-up waiting.
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, false, false);
    ASSERT_TRUE(hosted.page);
    const int row = AddLine(hosted, {{"number", "GD-1001"}});
    CommitCell(hosted, row, "number");
    EXPECT_EQ(hosted.page->goodsNumberLookupPending, 0);
}

TEST_F(EmbeddedOrderLookupsTest, APickedLocationMergesItsStockIntoAnOutLineAndAnEmptyPickKeepsIt)
{
    // The location editor of an order being entered; the form's own record says which kind it is.
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    const int row =
        AddLine(hosted, {{"id", "601"}, {"number", "GD-1001"}, {"quantity", "8"}, {"batch", "B20261201"}});
    CMyListCtrl* grid = GridOf(hosted);
    (void)grid->SetCurSel(grid->GetRowIndex(row));
    // Editing the cell comes first, and the column's drop list is taken or made after it.
    grid->EditCellByName(row, "warehouse_location_code");
    ColumnInfo* column = grid->FindColumnByName("warehouse_location_code");
    ASSERT_NE(column, nullptr);
    // The grid makes a cell's drop list when the user first opens it; here it is made at once.
    if (!item_windows::LiveComboOf(column->m_item))
        item_windows::CreateCombo(*column->m_item, grid);
    CMyComboBox* combo = item_windows::LiveComboOf(column->m_item);
    ASSERT_NE(combo, nullptr);
    // The grid's own record is held through all the picks, so the checks see whether this very
    // object was changed.
    CRZTable* line = grid->GetItemData(row);
    // This record lives on the stack and the combo stores its address. It must stay in place as
    // long as the combo has the entry.
    CRZTable stock;
    stock.SetValue("warehouse_location_code", "A-01-02");
    stock.SetValue("wms_goods_stock_id", "8801");
    stock.SetValue("stock", "120");
    // Refills the list and reports the cell as changed. Called with false it leaves the list
    // empty, which is a pick with nothing chosen.
    const auto pick = [&](bool entry) {
        combo->ResetContent();
        if (entry) {
            (void)combo->AddItemWithData("A-01-02", &stock, FALSE);
            (void)combo->SetCurSel(0, FALSE);
        }
        hosted.page->OnListCellChanged(static_cast<WPARAM>(hosted.grid->id),
                                       CellParam(hosted, row, "warehouse_location_code"));
    };
    // An in-order's line is not touched by a pick.
    hosted.page->m_record.SetValue("order_type", "in");
    // The same pick is made for both order types, so the only difference between the two outcomes
    // is the type in the page's record.
    pick(true);
    EXPECT_EQ(line->GetValue("wms_goods_stock_id"), "");
    // An out-order's line: nothing chosen keeps its quantities and batch.
    hosted.page->m_record.SetValue("order_type", "out");
    pick(false);
    EXPECT_EQ(line->GetValue("quantity"), "8");
    EXPECT_EQ(line->GetValue("batch"), "B20261201");
    EXPECT_EQ(line->GetValue("id"), "601");
    // A stock entry chosen: its location and stock come into the line, which stays the same line.
    pick(true);
    EXPECT_EQ(line->GetValue("wms_goods_stock_id"), "8801");
    EXPECT_EQ(line->GetValue("warehouse_location_code"), "A-01-02");
    // The stock entry has no quantity, batch or id of its own, so the line's 8 and its id 601
    // outlast the merge while the location and the stock link come in.
    EXPECT_EQ(line->GetValue("quantity"), "8");
    EXPECT_EQ(line->GetValue("id"), "601");
    // The local stock record is destroyed before the hosted page, being declared after it, so the
    // combo must drop its pointer here.
    combo->ResetContent();
}

TEST_F(EmbeddedOrderLookupsTest, LinesTakenOverFromASalesOrderBecomeNewLinesPointingBack)
{
    struct Case {
        const char* table;
        bool takenOver;
    };
    // The reply is the same for both cases; only the page's table name decides whether its items
    // are taken over.
    const Case cases[] = {{"WMS_OUT_ORDER", true}, {"WMS_ORDER", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Hosted hosted = Host("CRZWMSOrderOutDlg", {{"order_type", "out"}}, true);
        ASSERT_TRUE(hosted.page);
        hosted.page->m_tableName = c.table;
        const std::string json =
            R"({"code":"0","tag":"query_sales_order_goods_list","offset":"0","rows":"1","items":[)"
            R"({"id":"900","number":"GD-1001","package_quantity":"1","bulk_quantity":"2","quantity":"14",)"
            R"("damaged_quantity":"0"}]})";
        CAPPParamItem reply;
        ASSERT_TRUE(ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size())));
        // The reply is handed straight to the page, which recognises it by its tag, so no request
        // has to be sent.
        hosted.page->OnQueryData(&reply);
        CMyListCtrl* grid = GridOf(hosted);
        ASSERT_EQ(grid->GetItemCount(), c.takenOver ? 1 : 0);
        // Without a take-over the grid is empty and there is no line to look at.
        if (!c.takenOver)
            continue;
        const CRZTable* line = grid->GetItemData(grid->GetRowId(0));
        ASSERT_NE(line, nullptr);
        // The sales line's id 900 must not stay the id of the new line, or the line would pass for
        // one already saved. It moves to the field that points back to its source.
        EXPECT_EQ(line->GetValue("id"), "");
        EXPECT_EQ(line->GetValue("wms_sales_order_goods_list_id"), "900");
        // The amounts of the sales line arrive under names with the prefix r_, each with its value
        // unchanged: 14, 1, 2 and 0.
        EXPECT_EQ(line->GetValue("r_quantity"), "14");
        EXPECT_EQ(line->GetValue("r_package_quantity"), "1");
        EXPECT_EQ(line->GetValue("r_bulk_quantity"), "2");
        EXPECT_EQ(line->GetValue("r_damaged_quantity"), "0");
    }
}

} // namespace

namespace
{

// Builds stock replies by hand, and tests how they and the service's own replies fill the drop
// list of the location column.
class EmbeddedOrderStockListTest : public EmbeddedOrderHostTest
{
  protected:
    // Returns a parsed reply holding one item per pair of location and stock. The texts go into
    // the JSON unescaped, so they must not contain quotes or backslashes.
    static std::unique_ptr<CAPPParamItem>
    StockReply(int offset, const std::vector<std::pair<const char*, const char*>>& lines,
               const char* number = "GD-1001")
    {
        std::string json = R"({"code":"0","tag":"query_goods_bin_stock","offset":")" +
                           std::to_string(offset) + R"(","items":[)";
        // Ids go on from the offset: a page at offset 0 with three lines has 7000 to 7002, and a
        // page at offset 3 starts at 7003, so pages that follow each other share no id.
        int id = 7000 + offset;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Each item also carries a quantity and a piece count, so that a test can see the page
            // leave them out.
            json += std::string(i ? "," : "") + R"({"id":")" + std::to_string(id++) + R"(","number":")" +
                    number + R"(","warehouse_location_code":")" + lines[i].first + R"(","stock":")" +
                    lines[i].second + R"(","quantity":"3","piece":"9","descr":"x"})";
        }
        json += "]}";
        auto reply = std::make_unique<CAPPParamItem>();
        // EXPECT is used because the function returns a value, which ASSERT does not allow.
        EXPECT_TRUE(ParseJsonText(reply.get(), json.c_str(), static_cast<int>(json.size())));
        return reply;
    }
};

TEST_F(EmbeddedOrderStockListTest, TheStockOfTheRowsGoodsFillsItsLocationListPageByPage)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    const int row = AddLine(hosted, {{"number", "GD-1001"}});
    CMyListCtrl* grid = GridOf(hosted);
    (void)grid->SetCurSel(grid->GetRowIndex(row));
    ColumnInfo* column = grid->FindColumnByName("warehouse_location_code");
    ASSERT_NE(column, nullptr);
    // The column may not have its drop list yet, and creating it twice is avoided by asking for a
    // live one first.
    if (!item_windows::LiveComboOf(column->m_item))
        item_windows::CreateCombo(*column->m_item, grid);
    CMyComboBox* combo = item_windows::LiveComboOf(column->m_item);
    ASSERT_NE(combo, nullptr);
    auto first =
        StockReply(0, {{"A-01-01", "100.500000"}, {"A-01-02", "100.000000"}, {"A-01-03", "0.000000"}});
    hosted.page->OnQueryData(first.get());
    ASSERT_EQ(combo->GetCount(), 3);
    // Each entry's data is the stock record itself, so the checks read the record and not the text
    // shown.
    const auto stockOf = [&](int index) { return static_cast<const CRZTable*>(combo->GetItemData(index)); };
    // Zeros at the end of the decimals go, and the point with them if nothing follows: 100.500000
    // gives 100.5 and 100.000000 gives 100, keeping the zeros before the point. A stock of zero
    // becomes empty.
    EXPECT_EQ(stockOf(0)->GetValue("stock"), "100.5");
    EXPECT_EQ(stockOf(1)->GetValue("stock"), "100");
    EXPECT_EQ(stockOf(2)->GetValue("stock"), "");
    // The stock record's id becomes the line's link to it; quantities and pieces stay out.
    EXPECT_EQ(stockOf(0)->GetValue("wms_goods_stock_id"), "7000");
    EXPECT_FALSE(stockOf(0)->Has("id"));
    EXPECT_FALSE(stockOf(0)->Has("quantity"));
    EXPECT_FALSE(stockOf(0)->Has("piece"));
    // A later page adds after the first; a reply for other goods changes nothing.
    auto second = StockReply(3, {{"B-01-01", "5"}});
    hosted.page->OnQueryData(second.get());
    EXPECT_EQ(combo->GetCount(), 4);
    // This reply has offset 0, like a first page, but another goods number. A count still at 4
    // shows that the list was neither cleared nor extended.
    auto other = StockReply(0, {{"C-01-01", "5"}}, "GD-9999");
    hosted.page->OnQueryData(other.get());
    EXPECT_EQ(combo->GetCount(), 4);
    // The page keeps one record for each entry, 3 from the first reply and 1 from the second, and
    // none for the rejected one.
    EXPECT_EQ(hosted.page->locationStockRecords.Records().size(), 4U);
    // The entries point into the page's records, so the list is emptied before the page and its
    // records go.
    combo->ResetContent();
}

TEST_F(EmbeddedOrderStockListTest, TheStockQueryAsksTheServiceForTheGoodsInTheOrdersWarehouseAndFillsTheList)
{
    // The location column takes a drop list where it can be edited: in an order being entered.
    Hosted hosted = Host("CRZWMSOrderInDlg",
                         {{"order_type", "in"}, {"warehouse_id", "21"}, {"department_id", "12"}}, true);
    ASSERT_TRUE(hosted.page);
    Settle();
    const int row = AddLine(hosted, {{"number", "SP-1003"}});
    CMyListCtrl* grid = GridOf(hosted);
    (void)grid->SetCurSel(grid->GetRowIndex(row));
    ColumnInfo* column = grid->FindColumnByName("warehouse_location_code");
    ASSERT_NE(column, nullptr);
    if (!item_windows::LiveComboOf(column->m_item))
        item_windows::CreateCombo(*column->m_item, grid);
    CMyComboBox* combo = item_windows::LiveComboOf(column->m_item);
    ASSERT_NE(combo, nullptr);
    // Taken just before the call, so that the wait below ends on the request made here and not on
    // an earlier one.
    const size_t before = fake.CallsTo("/api/queryWMSLocationStock").size();
    hosted.page->QueryLocationStock("SP-1003");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() > before; }, 5000));
    // The goods number comes from the argument, the warehouse and department from the host's
    // order.
    EXPECT_EQ(
        ParamsSentTo("/api/queryWMSLocationStock").back(),
        (std::vector<std::string>{"number=SP-1003", "warehouse_id=21", "is_hold=0", "department_id=12"}));
    // The stand-in's locations of those goods in warehouse 21 become the line's choices.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return combo->GetCount() >= 4; }, 5000));
    std::vector<std::string> codes;
    // The codes are gathered first and then searched one by one, so neither the order of the
    // entries nor additional ones matter.
    for (int i = 0; i < combo->GetCount(); ++i)
        codes.push_back(
            static_cast<const CRZTable*>(combo->GetItemData(i))->GetValue("warehouse_location_code").str());
    for (const char* code : {"A-01-01", "A-01-02", "B-02-07", "C-03-11"})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    // Destroying the page frees its stock records, so the combo gives up its pointers to them
    // first.
    combo->ResetContent();
    hosted.page->DestroyWindow();
}

} // namespace
