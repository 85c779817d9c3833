// The stock page's record tabs against the fake service's records: the line lists by mode and
// direction, the copyable stock columns, the in-out colours, the modification records'
// invalidation and conversion, the dynamic count's query type and button, the unpack records'
// state choice, and the data-change events that reach a second page.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/wms/stockviews/RZWMSInventoryInOutListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryLocationSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryMgPage.h"
#include "Tavo/wms/stockviews/RZWMSInventoryModifyListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockListSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTakeStockSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTotalSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryUnpackListSubDlg.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

// The session's events go through a bus of the test's own, as the main window's would.
class StockRecordEnvironment : public WmsStockEnvironment
{
  public:
    // Runs while the fixture's records member is being built, so the bus knows its events before
    // SetUp installs the environment and before the first page subscribes.
    StockRecordEnvironment() { bus.RegisterAllEvents(); }
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override
    {
        // Subscribe and publish go to the same bus object, which is how a change made on one page
        // of a test can reach a second page opened beside it.
        return bus.Subscribe(name, dialogId);
    }
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        return bus.Publish(name, code, senderId, params);
    }

    CRZEventManager bus;
};

// A plain substring search in the request's JSON text, so a fragment has to match the quotes and
// spacing exactly. It may also stop inside a value: "id":"94 finds any id that begins with 94.
bool RecordSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(fragment) != std::string::npos;
}

} // namespace

// Opens one stock tab at a time, or several side by side, as children of the host window, drives
// them by ticks and command ids, and then reads what the fake service received. The session in
// records is read by the pages, so account, rights and warehouse have to be set before a page is
// opened if its bar and buttons are to follow them.
class StockRecordsTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        // The base goes first; the session is filled in after it and installed as the last step,
        // so a page cannot meet a half-filled account.
        WmsStockPageTest::SetUp();
        records.client = &client;
        records.userType = "company";
        // The sample records are those of the demo warehouse.
        records.warehouseId = "301";
        // Tests start with no rights at all. One that needs a button behind a right grants it
        // before opening the page.
        records.rights.children.clear();
        // The environment is handed over by address, so later changes to records still take
        // effect. The colour test depends on this when it sets rowColoringOff with its page
        // already open.
        InstallDialogEnvironment(&records);
    }

    // The view of that class (mode 1: the order-goods form) inside the host, once its first
    // page shows that many rows.
    template <class Page = CMyDialog>
    std::unique_ptr<Page> OpenRecords(const char* className, int rows, int mode = 0)
    {
        // The class is looked up by name, with the mode as its only argument. Page can be narrowed
        // to the concrete class when a test calls that class's own methods, such as PaintRowState
        // or AddQueryType.
        DialogOpenArgs args;
        args.mode = mode;
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        // Ownership stays with made until the cast has succeeded. On a mismatch made still deletes
        // the object and the caller gets null; otherwise it is released and owned takes over.
        // EXPECT is used here instead of ASSERT because ASSERT returns without a value, which this
        // function cannot do.
        auto* page = dynamic_cast<Page*>(made.get());
        EXPECT_NE(page, nullptr) << className;
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Page> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        // Rows < 0: any first page.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The list may not be there yet, so the pointer is tested at each poll. With a
                // positive count the wait ends when the first answer has filled the grid. A count
                // of 0 would be met at once by a list that is still empty, so it cannot be used to
                // wait for an answer.
                CMyListCtrl* grid = owned->GetMainListControl();
                return grid && (rows < 0 ? grid->GetItemCount() > 0 : grid->GetItemCount() == rows);
            },
            10000))
            << className << " rows shown: "
            << (owned->GetMainListControl() ? owned->GetMainListControl()->GetItemCount() : -1);
        // A page whose rows never came is returned all the same, with the failure already
        // recorded. The callers' ASSERT_TRUE(page) therefore stops only on a wrong class name or
        // type.
        return owned;
    }
    // Gives the row id and not the position. Row ids are what GetItemData and SetCheck take, while
    // SetCurSel takes a position.
    static int RowOfRecord(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        // The failure message lists the ids that are shown, which tells an empty grid from one
        // with other records. The 0 returned after it only lets the caller run on; the test has
        // failed by then.
        std::string shown;
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            shown += grid->GetItemData(grid->GetRowId(pos))->GetValue("id").str() + " ";
        ADD_FAILURE() << "no record " << id << " among " << shown;
        return 0;
    }
    // Sets the whole choice anew: earlier ticks go, the given ids are ticked, and the current row
    // becomes the given one or none. TickRecords(*page, {}, "9404") leaves nothing ticked and 9404
    // current.
    static void TickRecords(CMyDialog& page, std::initializer_list<const char*> ids,
                            const char* current = nullptr)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfRecord(page, id), 0, 1);
        // The row id is turned back into a position for SetCurSel; -1 leaves the grid without a
        // current row.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfRecord(page, current)) : -1);
        // Pending messages are handled first, and then the buttons are brought up to date by a
        // direct call, so ButtonEnabled can be read right after this returns.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Also false when the page has no such button or the button has no window. A test that expects
    // a disabled button has to check first that it exists.
    static bool ButtonEnabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // Picks the record ids out of the "name=value" fields of the items sent. The invalidation test
    // relies on ItemsSentTo giving the latest request's items: after its second post it expects
    // 9404 alone.
    std::vector<std::string> RecordIdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path)) {
            for (const std::string& field : fields) {
                // Matches at the start of the field only, so "warehouse_id=301" is not taken for a
                // record id. From "id=9401" the part after the first three characters, 9401, is
                // kept.
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
            }
        }
        return ids;
    }
    // Has to be called before the command that warns, because the modal box holds up that call
    // until something closes it. The text is kept only for a CWarningDlg, but whichever box
    // appears is ended, so the test does not hang.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    // Pumps a while so that a request the page should not send would have arrived.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    StockRecordEnvironment records;
    std::vector<std::string> warnings;
};

// Opens each list once per mode and checks the first request it sends. The two direction lists ask
// a different path in mode 1, the in-out list asks for orders in mode 0 already, and the movement
// list sends neither the order query type nor a done state.
TEST_F(StockRecordsTest, LineListsAskTheirPathInTheirModeAndOnlyForFinishedOrders)
{
    struct Case {
        const char* className;
        int mode;
        const char* path;
        bool orderQuery; // rz_query_type "order"
        bool done;       // wms_order_state "done"
        int rows;
    };
    const Case cases[] = {
        {"CRZWMSInventoryInListSubDlg", 0, "/api/queryWMSInList", false, true, 3},
        {"CRZWMSInventoryInListSubDlg", 1, "/api/v1/wms/in/list/query", true, true, 3},
        {"CRZWMSInventoryOutListSubDlg", 0, "/api/queryWMSOutList", false, true, 3},
        {"CRZWMSInventoryOutListSubDlg", 1, "/api/v1/wms/out/list/query", true, true, 3},
        {"CRZWMSInventoryInOutListSubDlg", 0, "/api/v1/wms/order/goods/query", true, true, 6},
        {"CRZWMSInventoryMovementListSubDlg", 0, "/api/queryWMSMovementList", false, false, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.className) + " mode " + std::to_string(test.mode));
        // The fake keeps its calls through the whole loop. This count is therefore the index of
        // the first request that the page about to open will send to the path.
        const size_t before = fake.CallsTo(test.path).size();
        // Both old paths are added together, so a mode 1 page is caught whichever of them it asks.
        // The sum is compared only in that mode.
        const size_t oldBefore =
            fake.CallsTo("/api/queryWMSInList").size() + fake.CallsTo("/api/queryWMSOutList").size();
        auto page = OpenRecords(test.className, test.rows, test.mode);
        ASSERT_TRUE(page);
        const auto calls = fake.CallsTo(test.path);
        // Guards the index on the next line: calls[before] exists only if the page has asked at
        // least once.
        ASSERT_GT(calls.size(), before);
        const FakeCall& first = calls[before];
        // Compared with the flag instead of simply expected, so a key that should be missing fails
        // the case as much as a missing one that should be there.
        EXPECT_EQ(RecordSends(first, R"("rz_query_type":"order")"), test.orderQuery) << first.json;
        EXPECT_EQ(RecordSends(first, R"("wms_order_state":"done")"), test.done) << first.json;
        EXPECT_TRUE(RecordSends(first, R"("rz_start_date":")")) << first.json;
        // No warehouse combo: the session's warehouse goes.
        EXPECT_TRUE(RecordSends(first, R"("warehouse_id":"301")")) << first.json;
        // The order-goods form never asks the old paths, not even at its first query.
        if (test.mode == 1) {
            EXPECT_EQ(fake.CallsTo("/api/queryWMSInList").size() +
                          fake.CallsTo("/api/queryWMSOutList").size(),
                      oldBefore);
        }
        // Every grid has columns of its own beside the sequence, old mode too.
        EXPECT_GT(page->GetMainListControl()->GetColumnCount(), 5);
        page->DestroyWindow();
    }
}

// Works on a column list built here and not on the grid's own, so the outcome depends only on the
// column names handed to SetupEditableColumns.
TEST_F(StockRecordsTest, StockTextColumnsBecomeReadOnlyCopyableCellsAndOthersKeepTheirKind)
{
    auto page = OpenRecords("CRZWMSInventoryMovementListSubDlg", 2);
    ASSERT_TRUE(page);
    CControlItem list;
    struct Case {
        const char* column;
        bool marked;
    };
    const Case cases[] = {{"quantity", true},
                          {"in_name", true},
                          {"contract_number", true},
                          {"trace_code", true},
                          {"warehouse_location_code", true},
                          {"customer_name", false},
                          {"op_time", false}};
    for (const Case& test : cases) {
        // Each column starts as "text", so a type of "edit" afterwards can only come from the
        // page.
        CControlItem* column = list.AddItem(test.column, test.column, "", "string", "text", 32);
        ASSERT_NE(column, nullptr);
    }
    page->SetupEditableColumns(&list);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.column);
        const CControlItem* column = list.FindItemSz(test.column);
        // The two marks go together: a stock column such as quantity gets the type "edit" and the
        // 0x200 bit in fmt, while customer_name and op_time keep their type and have the bit
        // clear.
        EXPECT_EQ(column->type == "edit", test.marked);
        EXPECT_EQ((column->fmt & 0x200u) != 0, test.marked);
    }
    page->DestroyWindow();
}

// Two parts: first the direction combo and the requests it leads to, then the painting of a single
// row whose record is rewritten for each direction.
TEST_F(StockRecordsTest, InOutDirectionChoiceNarrowsTheQueryAndColoursRowsByDirection)
{
    auto page = OpenRecords<CRZWMSInventoryInOutListSubDlg>("CRZWMSInventoryInOutListSubDlg", 6);
    ASSERT_TRUE(page);
    CControlItem* direction = page->FindItemIn(page->m_queryContainerName, "order_type");
    ASSERT_NE(direction, nullptr);
    struct Choice {
        const char* value;
        bool sent;
        int rows;
    };
    // The three in rows and three out rows make up the six shown without a choice. Going from "in"
    // to "out" leaves the count at 3, so the row wait alone could be met by the old rows; waiting
    // for one more request first shows that the page has really asked again.
    for (const Choice& choice : {Choice{"in", true, 3}, Choice{"out", true, 3}, Choice{"", false, 6}}) {
        SCOPED_TRACE(choice.value);
        const size_t before = fake.CallsTo("/api/v1/wms/order/goods/query").size();
        direction->SetValue(choice.value);
        page->Reload();
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/v1/wms/order/goods/query").size() > before; }, 5000));
        // Taken as a copy, so it does not depend on how long the list returned by CallsTo lives.
        const FakeCall call = fake.CallsTo("/api/v1/wms/order/goods/query").back();
        EXPECT_EQ(RecordSends(call, "\"order_type\":\"" + std::string(choice.value) + "\""), choice.sent)
            << call.json;
        // Looks for the bare key as well: with the empty choice the request must leave order_type
        // out altogether, not send it with an empty value.
        EXPECT_EQ(RecordSends(call, "order_type"), choice.sent) << call.json;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == choice.rows; }, 5000));
    }

    CMyListCtrl* grid = page->GetMainListControl();
    // One row serves all the colour cases. Its record's order_type is changed in place and the
    // page is asked to paint it again, so no new query is needed.
    const int rowId = grid->GetRowId(0);
    CRZTable* record = grid->GetItemData(rowId);
    struct Case {
        const char* direction;
        bool coloringOff;
        COLORREF name;       // a column without a colour of its own: the row's
        COLORREF batch;      // 204, 255, 153 on every coloured row
        COLORREF quantityIn; // 255, 255, 170
    };
    // The batch and quantity_in colours stay the same in all three cases; only the name cell
    // follows the direction. An empty direction gives the row no colour, so name stays at 0 while
    // the other two cells are still coloured.
    const Case cases[] = {
        {"in", false, RGB(255, 204, 204), RGB(204, 255, 153), RGB(255, 255, 170)},
        {"out", false, RGB(152, 245, 152), RGB(204, 255, 153), RGB(255, 255, 170)},
        {"", false, 0, RGB(204, 255, 153), RGB(255, 255, 170)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.direction);
        record->SetValue("order_type", test.direction);
        RowInfo* row = grid->FindRow(rowId);
        for (const char* column : {"batch", "quantity_in", "name"})
            ASSERT_NE(grid->FindCellByName(row, column), nullptr) << column;
        // Clears what the case before painted. Without this the empty direction would still show
        // the "out" green in its name cell.
        grid->SetRowBkColor(rowId, 0);
        page->PaintRowState(grid, rowId, record);
        EXPECT_EQ(grid->FindCellByName(row, "batch")->m_bkColor, test.batch);
        EXPECT_EQ(grid->FindCellByName(row, "quantity_in")->m_bkColor, test.quantityIn);
        EXPECT_EQ(grid->FindCellByName(row, "name")->m_bkColor, test.name);
    }
    // With the company's colours off the page paints nothing of its own.
    records.rowColoringOff = true;
    // Uses a direction that would otherwise turn the row to 255, 204, 204, so a 0 in the name cell
    // can come only from the switch. The batch cell was coloured by the cases above, so its 0 also
    // relies on SetRowBkColor having cleared the cells.
    record->SetValue("order_type", "in");
    grid->SetRowBkColor(rowId, 0);
    page->PaintRowState(grid, rowId, record);
    RowInfo* row = grid->FindRow(rowId);
    EXPECT_EQ(grid->FindCellByName(row, "name")->m_bkColor, 0u);
    EXPECT_EQ(grid->FindCellByName(row, "batch")->m_bkColor, 0u);
    page->DestroyWindow();
}

// The account type weighs more than the right. A company account can convert with or without the
// right and needs it to invalidate; a "custom" account gets neither button even when it holds the
// right.
TEST_F(StockRecordsTest, ModificationButtonsFollowTheAccountAndTheInvalidateRight)
{
    struct Case {
        const char* userType;
        bool invalidRight;
        bool invalidate;
        bool convert;
    };
    const Case cases[] = {
        {"company", true, true, true}, {"company", false, false, true}, {"custom", true, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.userType) + (test.invalidRight ? " with" : " without") + " the right");
        records.userType = test.userType;
        records.customerName =
            test.userType == std::string("custom") ? CString(Utf8Text(u8"杭州恒达纺织有限公司")) : CString();
        records.rights.children.clear();
        if (test.invalidRight)
            records.Grant("wms_modify_stock_list_invalid");
        // Both counts are taken before the page opens: the first gives the index of this page's
        // own first query, the second is the level that must not rise when the commands are
        // refused.
        const size_t before = fake.CallsTo("/api/queryWMSStockModifyList").size();
        const size_t invalidated = fake.CallsTo("/api/invalidWMSStockModifyList").size();
        // The number of rows is left open, since a customer's account may be shown fewer records
        // than the company's.
        auto page = OpenRecords("CRZWMSInventoryModifyListSubDlg", -1);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FindItemById(kCmdInvalidate) != nullptr, test.invalidate);
        EXPECT_EQ(page->FindItemById(kCmdInternalTransfer) != nullptr, test.convert);
        // A customer's account has no customer combo, and its queries carry its own customer.
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "customer_name") == nullptr,
                  test.userType == std::string("custom"));
        if (test.userType == std::string("custom")) {
            const FakeCall call = fake.CallsTo("/api/queryWMSStockModifyList")[before];
            EXPECT_TRUE(RecordSends(call, R"("customer_name":")")) << call.json;
            // The commands do nothing for it, buttons or not.
            TickRecords(*page, {"9401"});
            // A confirming answer is put ready on purpose. If the page did ask, the yes would let
            // the request through and the counts below would show it.
            AnswerQuestion(true);
            (void)page->OnCommandId(0, kCmdInvalidate);
            (void)page->OnCommandId(0, kCmdInternalTransfer);
            // A request that must not be sent can only be ruled out after pumping for a while. The
            // unused answer is then dropped, so that it does not meet a box of a later case.
            Settle();
            platform::test::ClearModalScript();
            EXPECT_EQ(fake.CallsTo("/api/invalidWMSStockModifyList").size(), invalidated);
            EXPECT_TRUE(fake.CallsTo("/api/wms/stock/modify/convert").empty());
        }
        page->DestroyWindow();
    }
}

// Follows one invalidation from the ticks through the question and the post to the two other tabs,
// then repeats it with only a current row.
TEST_F(StockRecordsTest, InvalidationAsksAboutTheValidRecordsAndTellsTheOtherTabs)
{
    records.Grant("wms_modify_stock_list_invalid");
    // All three pages have to be open before the command is sent, because only a page that has
    // already subscribed can receive the event.
    auto page = OpenRecords("CRZWMSInventoryModifyListSubDlg", 5);
    ASSERT_TRUE(page);
    // Second pages: the count records refresh the records, the totals list themselves again.
    auto counted = OpenRecords("CRZWMSInventoryTakeStockListSubDlg", 5);
    ASSERT_TRUE(counted);
    auto totals = OpenRecords("CRZWMSInventoryTotalSubDlg", -1);
    ASSERT_TRUE(totals);
    // Counted after the pages have opened, so their own first queries are included and what is
    // added later comes from the invalidation.
    const size_t totalsAsked = fake.CallsTo("/api/queryWMSStock").size();
    const size_t recordsAsked = fake.CallsTo("/api/queryWMSStockModifyList").size();

    // 9403 is invalid already: two of the three ticked records are asked about and sent.
    TickRecords(*page, {"9401", "9402", "9403"}, "9404");
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdInvalidate);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSStockModifyList"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要【作废】所选的2条记录吗？");
    EXPECT_EQ(RecordIdsSentTo("/api/invalidWMSStockModifyList"), (std::vector<std::string>{"9401", "9402"}));
    // Checks the service's record and not only the grid. A record that cannot be found is replaced
    // by an empty one, so the comparison fails instead of reading a missing value.
    EXPECT_EQ(fake.RecordStore()
                  .Find(kStockModificationRecords, "9402")
                  .value_or(FakeRecordStore::Record{})["is_invalid"],
              "1");
    // The page's own row has to be changed by the time the post has been seen; no further wait is
    // made for it.
    EXPECT_EQ(page->GetMainListControl()->GetItemData(RowOfRecord(*page, "9401"))->GetValue("is_invalid"),
              "1");

    // The count records ask for the two records again, by id.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSStockModifyList").size() >= recordsAsked + 2; }, 5000));
    // Seeing the requests is not enough, as their answers reach the grid later. The value in the
    // row is therefore waited for separately.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            return counted->GetMainListControl()
                       ->GetItemData(RowOfRecord(*counted, "9402"))
                       ->GetValue("is_invalid") == "1";
        },
        5000));
    // The totals run their whole query once, with none of the records' ids.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryWMSStock").size() == totalsAsked + 1; }, 5000));
    Settle();
    // Checked again after the pause: the wait above ends at the first new query, and only this
    // would notice a second one.
    EXPECT_EQ(fake.CallsTo("/api/queryWMSStock").size(), totalsAsked + 1);
    // The sample modification records have ids of the form 94xx, so this prefix finds any of them
    // in the totals' request.
    EXPECT_FALSE(RecordSends(fake.CallsTo("/api/queryWMSStock").back(), R"("id":"94)"));

    // With nothing ticked, the current record alone; an invalid current one asks nothing.
    TickRecords(*page, {}, "9404");
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdInvalidate);
    // The 2 makes the wait look for the second post to this path; the first one from above would
    // otherwise satisfy it at once.
    ASSERT_TRUE(AwaitPost("/api/invalidWMSStockModifyList", 2));
    EXPECT_EQ(questions.back(), "您确认要【作废】所选的1条记录吗？");
    EXPECT_EQ(RecordIdsSentTo("/api/invalidWMSStockModifyList"), std::vector<std::string>{"9404"});
    // 9403 was invalid from the start, so neither a question nor a post may follow. Both counts
    // have to stay where they are, with the posts at two.
    const size_t asked = questions.size();
    TickRecords(*page, {}, "9403");
    (void)page->OnCommandId(0, kCmdInvalidate);
    Settle();
    EXPECT_EQ(questions.size(), asked);
    EXPECT_EQ(fake.CallsTo("/api/invalidWMSStockModifyList").size(), 2u);
    platform::test::ClearModalScript();
    totals->DestroyWindow();
    counted->DestroyWindow();
    page->DestroyWindow();
}

// Each case sets up a session, opens the page afresh and sends the conversion. The warehouse comes
// from the bar's combo if one is picked there, otherwise from the session; with neither, the page
// warns and sends nothing.
TEST_F(StockRecordsTest, ConversionSendsTheShownWarehouseWithoutAQuestionAndNeverNone)
{
    records.AddWarehouse("301", u8"萧山一号仓");
    records.AddWarehouse("302", u8"萧山二号仓");
    struct Case {
        const char* multi;
        const char* session;
        const char* chosen; // in the bar's combo, when it shows one
        const char* sent;   // nullptr: nothing goes, a warning instead
    };
    // In chosen, nullptr means that the bar has no combo, while "" means that it has one with
    // nothing picked. The third case therefore falls back to the session's 301, and the second
    // lets the picked 302 win over it.
    const Case cases[] = {
        {"single", "301", nullptr, "301"},
        {"multi", "301", "302", "302"},
        {"multi", "301", "", "301"},
        {"single", "", nullptr, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.multi) + " session " + test.session);
        // Both values are set before the page opens, because they decide whether its query bar
        // gets a warehouse combo.
        records.multiWarehouse = test.multi;
        records.warehouseId = test.session;
        const size_t converted = fake.CallsTo("/api/wms/stock/modify/convert").size();
        auto page = OpenRecords("CRZWMSInventoryModifyListSubDlg", 5);
        ASSERT_TRUE(page);
        CControlItem* combo = page->FindItemIn(page->m_queryContainerName, "warehouse_id");
        EXPECT_EQ(combo != nullptr, test.chosen != nullptr);
        if (combo != nullptr)
            combo->SetValue(test.chosen);
        // Ticked rows change nothing: the service converts the warehouse.
        TickRecords(*page, {"9401"});
        questions.clear();
        warnings.clear();
        // Put ready only for the case that should warn. In the others a catcher left waiting would
        // have no box to close.
        if (test.sent == nullptr)
            CatchWarning();
        (void)page->OnCommandId(0, kCmdInternalTransfer);
        if (test.sent != nullptr) {
            ASSERT_TRUE(AwaitPost("/api/wms/stock/modify/convert"));
            const FakeCall call = fake.CallsTo("/api/wms/stock/modify/convert").back();
            EXPECT_TRUE(RecordSends(call, "\"warehouse_id\":\"" + std::string(test.sent) + "\""))
                << call.json;
            // 9401 is ticked, yet no list of items may go along: the request names a warehouse and
            // not records.
            EXPECT_FALSE(RecordSends(call, "items")) << call.json;
            // The service converted every waiting modification of that warehouse.
            EXPECT_TRUE(fake.RecordStore()
                            .Query(kStockModificationRecords, {{"warehouse_id", {test.sent}},
                                                               {"is_invalid", {"", "0"}},
                                                               {"is_converted", {"", "0"}}})
                            .empty());
        } else {
            // Nothing is expected to arrive here, so the test pumps for a while before it compares
            // the number of requests.
            Settle();
            EXPECT_EQ(fake.CallsTo("/api/wms/stock/modify/convert").size(), converted);
            EXPECT_EQ(warnings, std::vector<std::string>{"请先选择要转换的仓库！"});
        }
        EXPECT_TRUE(questions.empty());
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

// Checks the query type with the box ticked and cleared, then the button against ticks and the
// current row, and at last a page opened without the right.
TEST_F(StockRecordsTest, DynamicCountAsksForCheckOrAllAndModifiesOnlyACurrentRow)
{
    records.Grant("wms_take_stock");
    auto page = OpenRecords<CRZWMSInventoryTakeStockSubDlg>("CRZWMSInventoryTakeStockSubDlg", 8);
    ASSERT_TRUE(page);
    // The very first request is the one sent on opening, before the test touches query_all; it
    // asks for "check" alone.
    const FakeCall first = fake.CallsTo("/api/queryWMSInventoryCount").front();
    EXPECT_TRUE(RecordSends(first, R"("rz_query_type":"check")")) << first.json;
    for (const auto& [ticked, sent] : {std::pair{"1", "check|all"}, std::pair{"0", "check"}}) {
        page->FindItem("query_all")->SetValue(ticked);
        // A fresh set of parameters each time, filled by calling AddQueryType directly. The result
        // is read without a request, and nothing is left over from the other setting.
        CAPPParamItem params;
        page->AddQueryType(&params);
        EXPECT_EQ(params.GetChildValue("rz_query_type"), sent);
    }
    // Needed before the two checks below, since ButtonEnabled would also return false for a button
    // that is missing.
    ASSERT_NE(page->FindItemById(kCmdModifyStock), nullptr);
    TickRecords(*page, {"8101"});
    // A ticked row without a current one leaves the button disabled; a current row without a tick
    // enables it. The command works on one record, the current one.
    EXPECT_FALSE(ButtonEnabled(*page, kCmdModifyStock));
    TickRecords(*page, {}, "8103");
    EXPECT_TRUE(ButtonEnabled(*page, kCmdModifyStock));
    page->DestroyWindow();

    // Without the right there is no button.
    records.rights.children.clear();
    // A new page is opened because its buttons were decided by the rights held when it was made.
    auto bare = OpenRecords("CRZWMSInventoryTakeStockSubDlg", 8);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->FindItemById(kCmdModifyStock), nullptr);
    bare->DestroyWindow();
}

// The same three pages as in the invalidation test, but with four records, one above the bus's
// limit of three. The post and the page's own rows go through as usual and only the news to the
// other tabs is lost.
TEST_F(StockRecordsTest, AnInvalidationOfMoreThanThreeRecordsReachesNoOtherTab)
{
    records.Grant("wms_modify_stock_list_invalid");
    auto page = OpenRecords("CRZWMSInventoryModifyListSubDlg", 5);
    ASSERT_TRUE(page);
    auto counted = OpenRecords("CRZWMSInventoryTakeStockListSubDlg", 5);
    ASSERT_TRUE(counted);
    auto totals = OpenRecords("CRZWMSInventoryTotalSubDlg", -1);
    ASSERT_TRUE(totals);
    // The other tabs' queries up to this point come from opening them. After the invalidation both
    // numbers have to be exactly the same.
    const size_t totalsAsked = fake.CallsTo("/api/queryWMSStock").size();
    const size_t recordsAsked = fake.CallsTo("/api/queryWMSStockModifyList").size();
    // The bus drops an event of more than three rows: the other tabs keep what they show.
    TickRecords(*page, {"9401", "9402", "9404", "9405"});
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdInvalidate);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSStockModifyList"));
    EXPECT_EQ(questions.back(), "您确认要【作废】所选的4条记录吗？");
    EXPECT_EQ(RecordIdsSentTo("/api/invalidWMSStockModifyList"),
              (std::vector<std::string>{"9401", "9402", "9404", "9405"}));
    // The page itself shows its four records invalid.
    for (const char* id : {"9401", "9402", "9404", "9405"})
        EXPECT_EQ(page->GetMainListControl()->GetItemData(RowOfRecord(*page, id))->GetValue("is_invalid"),
                  "1")
            << id;
    // The pause gives a late event or query time to show up, so that the unchanged counts below
    // mean something.
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/queryWMSStockModifyList").size(), recordsAsked);
    EXPECT_EQ(fake.CallsTo("/api/queryWMSStock").size(), totalsAsked);
    // The count records still show the old value for 9405 although the page beside them shows 1.
    // This is what the tab keeps when the event has been dropped.
    EXPECT_EQ(
        counted->GetMainListControl()->GetItemData(RowOfRecord(*counted, "9405"))->GetValue("is_invalid"),
        "0");
    totals->DestroyWindow();
    counted->DestroyWindow();
    page->DestroyWindow();
}

// Uses two pages in turn: one opened without the right, for the refused command and the state
// filter, and one opened with it, for the invalidation itself.
TEST_F(StockRecordsTest, UnpackRecordsSendTheChosenStateAndInvalidateTheCurrentOneWithTheRight)
{
    auto bare = OpenRecords("CRZWMSInventoryUnpackListSubDlg", 2);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->FindItemById(kCmdInvalidateEntry), nullptr);
    // The command does nothing without the right, whatever reaches it.
    TickRecords(*bare, {}, "9501");
    (void)bare->OnCommandId(0, kCmdInvalidateEntry);
    Settle();
    EXPECT_TRUE(questions.empty());
    // With no state chosen the key is left out of the request entirely, as with the direction of
    // the in-out list.
    const FakeCall first = fake.CallsTo("/api/queryWMSUnpackList").front();
    EXPECT_FALSE(RecordSends(first, "is_invalid")) << first.json;
    CControlItem* state = bare->FindItemIn(bare->m_queryContainerName, "is_invalid");
    ASSERT_NE(state, nullptr);
    // The order matters for the row wait: the grid goes from 2 rows to 1 and back to 2, so each
    // wait needs a real change and cannot be met by the rows of the query before.
    for (const auto& [chosen, rows] : {std::pair{"1", 1}, std::pair{"0", 2}}) {
        const size_t before = fake.CallsTo("/api/queryWMSUnpackList").size();
        state->SetValue(chosen);
        bare->Reload();
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryWMSUnpackList").size() > before; }, 5000));
        EXPECT_TRUE(RecordSends(fake.CallsTo("/api/queryWMSUnpackList").back(),
                                std::string(R"("is_invalid":")") + chosen + "\""));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return bare->GetMainListControl()->GetItemCount() == rows; }, 5000));
    }
    bare->DestroyWindow();

    // Granted only now, with the first page gone, so the page opened next is the first to have the
    // button.
    records.Grant("wms_unpack_list_invalid");
    auto page = OpenRecords("CRZWMSInventoryUnpackListSubDlg", 2);
    ASSERT_TRUE(page);
    ASSERT_NE(page->FindItemById(kCmdInvalidateEntry), nullptr);
    // The ticked rows do not count: the current record goes, after the question.
    TickRecords(*page, {"9502"}, "9501");
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdInvalidateEntry);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSUnpackList"));
    EXPECT_EQ(questions.back(), "您确认要作废该条记录吗？");
    EXPECT_EQ(RecordIdsSentTo("/api/invalidWMSUnpackList"), std::vector<std::string>{"9501"});
    EXPECT_EQ(fake.RecordStore()
                  .Find(kStockUnpackRecords, "9501")
                  .value_or(FakeRecordStore::Record{})["is_invalid"],
              "1");
    // A refused question sends nothing.
    AnswerQuestion(false);
    (void)page->OnCommandId(0, kCmdInvalidateEntry);
    Settle();
    // The one request counted is the confirmed one from above; the refused question has added
    // none.
    EXPECT_EQ(fake.CallsTo("/api/invalidWMSUnpackList").size(), 1u);
    page->DestroyWindow();
}

// Opens the whole stock page instead of a single tab and tells by the requested path which form
// its line list was given. The query right selects the order-goods path, whether it is held alone
// or together with the plain list right.
TEST_F(StockRecordsTest, TheStockPageGivesTheLineListsTheirOrderGoodsFormByTheQueryRight)
{
    struct Case {
        std::vector<const char*> rights;
        const char* asked;
        const char* notAsked;
    };
    const Case cases[] = {
        {{"wms_in_list"}, "/api/queryWMSInList", "/api/v1/wms/in/list/query"},
        {{"wms_in_list", "wms_in_list_query"}, "/api/v1/wms/in/list/query", "/api/queryWMSInList"},
        {{"wms_out_list_query"}, "/api/v1/wms/out/list/query", "/api/queryWMSOutList"},
        {{"wms_out_list"}, "/api/queryWMSOutList", "/api/v1/wms/out/list/query"},
    };
    // Has to come before the first Create, which refers to the template by its id.
    RegisterChildPageTemplate();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.asked);
        records.rights.children.clear();
        for (const char* right : test.rights)
            records.Grant(right);
        const size_t asked = fake.CallsTo(test.asked).size();
        const size_t notAsked = fake.CallsTo(test.notAsked).size();
        auto page = std::make_unique<CRZWMSInventoryMgPage>();
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rights in each case lead to a single tab. Holding both wms_in_list and
        // wms_in_list_query gives one line list and not two.
        EXPECT_EQ(page->TabCount(), 1);
        // Expects exactly one more request, so a page that asked the same path twice before the
        // wait looked would not pass.
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return fake.CallsTo(test.asked).size() == asked + 1; }, 5000));
        Settle();
        EXPECT_EQ(fake.CallsTo(test.notAsked).size(), notAsked);
        page->DestroyWindow();
    }
}

// 进出库货品明细 asks the service for the goods items of finished orders of the period and lists
// the items it answers, one row each, the working order's line never among them.
TEST_F(StockRecordsTest, TheGoodsItemsPageAsksForTheFinishedOrdersItemsOfThePeriod)
{
    const size_t before = fake.CallsTo("/api/v1/wms/goods/item/query").size();
    auto page = OpenRecords("CRZWMSOrderGoodsItemMgSubDlg", 6);
    ASSERT_TRUE(page);
    const auto calls = fake.CallsTo("/api/v1/wms/goods/item/query");
    ASSERT_GT(calls.size(), before);
    // The first request this page sent, since before holds the number of calls made earlier.
    const FakeCall& first = calls[before];
    // For the two dates only the key and the opening quote of a value are looked for, as the dates
    // themselves depend on the day the test runs.
    for (const char* sent : {R"("wms_order_state":"done")", R"("rz_start_date":")", R"("rz_stop_date":")",
                             R"("warehouse_id":"301")"})
        EXPECT_TRUE(RecordSends(first, sent)) << sent << "\n" << first.json;
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> numbers;
    for (int row = 0; row < grid->GetItemCount(); ++row) {
        const CRZTable* record = grid->GetItemDataAt(row);
        ASSERT_NE(record, nullptr);
        numbers.emplace_back(record->GetValue("note_number").str());
        // Checked on each row, so the working order's number is caught wherever it stands. The two
        // searches below then make sure that finished orders with both kinds of number are listed.
        EXPECT_NE(numbers.back(), "RK2612100004");
    }
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "RK2612010001"), numbers.end());
    EXPECT_NE(std::find(numbers.begin(), numbers.end(), "CK2612150003"), numbers.end());
    page->DestroyWindow();
}

// Runs each command once without its right and once with it, sending it straight to OnCommandId.
// The page therefore has to refuse by itself, not just by leaving out the button.
TEST_F(StockRecordsTest, TheRefreshAndTheStockFixOpenTheirFormOnlyForHoldersOfTheirRight)
{
    struct Case {
        const char* page;
        int command;
        const char* right;
        const char* form;
    };
    const Case cases[] = {
        {"CRZWMSInventoryTotalSubDlg", kCmdRefresh, "wms_update_day_stock", "CRZWMSUpdateStockSnapshotDlg"},
        {"CRZWMSInventoryTakeStockSubDlg", kCmdModifyStock, "wms_take_stock", "CWarehouseModifyStockDlg"},
    };
    for (const Case& test : cases) {
        for (const bool granted : {false, true}) {
            SCOPED_TRACE(std::string(test.page) + (granted ? " with" : " without") + " the right");
            records.rights.children.clear();
            if (granted)
                records.Grant(test.right);
            auto page = OpenRecords(test.page, -1);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->FindItemById(test.command) != nullptr, granted);
            CMyListCtrl* grid = page->GetMainListControl();
            // A current row is set in both runs, since the stock fix works on the current row.
            // Without one, a form that stays closed would say nothing about the right.
            grid->SetCurSel(0);
            platform::test::ProcessEvents();
            page->UpdateButtons();
            // Whether from its button, a key or a post, the command reaches the page the same way.
            std::vector<std::string> opened;
            // The action notes which form appeared and cancels it, so the form's own work is not
            // carried out. It is put ready in the run without the right too, where a form that
            // opened would otherwise block the test.
            platform::test::PushModalAction([&opened](HWND box) {
                CWnd* shown = CWnd::FromHandle(box);
                // The name of the object's real class, in whatever spelling the compiler gives it;
                // this is why the check below searches for the class name inside it.
                opened.push_back(typeid(*shown).name());
                if (auto* dialog = dynamic_cast<CDialog*>(shown))
                    dialog->EndDialog(IDCANCEL);
            });
            (void)page->OnCommandId(0, test.command);
            Settle();
            // Without the right the action is never used and still refers to the local opened. It
            // has to be dropped before that vector goes out of scope at the end of this pass.
            platform::test::ClearModalScript();
            if (granted) {
                ASSERT_EQ(opened.size(), 1u);
                EXPECT_NE(opened.front().find(test.form), std::string::npos) << opened.front();
            } else {
                // The message is built only when the check fails, so front() is not called on an
                // empty list.
                EXPECT_TRUE(opened.empty()) << "opened " << opened.front();
            }
            page->DestroyWindow();
        }
    }
}

// Reads the colours the page has put on by itself after loading, without calling PaintRowState as
// the direction test does.
TEST_F(StockRecordsTest, HistoryAndInOutLinesColourTheirKeyCellsOnEveryRow)
{
    struct Case {
        const char* page;
        const char* coloured;
        COLORREF background;
        const char* plain;
    };
    const Case cases[] = {
        {"CRZWMSInventoryHistorySubDlg", "number", RGB(255, 255, 170), "name"},
        {"CRZWMSInventoryInOutListSubDlg", "quantity_in", RGB(255, 255, 170), "name"},
        {"CRZWMSInventoryInOutListSubDlg", "warehouse_location_code", RGB(135, 206, 250), "spec"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.page) + " " + test.coloured);
        // With -1 the helper waits for at least one row, so the loop below cannot pass merely
        // because the grid was empty.
        auto page = OpenRecords(test.page, -1);
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            RowInfo* row = grid->GetRowAt(pos);
            ASSERT_NE(row, nullptr);
            ASSERT_NE(grid->FindCellByName(row, test.coloured), nullptr);
            EXPECT_EQ(grid->FindCellByName(row, test.coloured)->m_bkColor, test.background);
            // The other cells keep the row's own look.
            ASSERT_NE(grid->FindCellByName(row, test.plain), nullptr);
            // Only a difference is asked for and no fixed colour, because a plain cell may carry
            // the row's own colour, such as the one for its direction.
            EXPECT_NE(grid->FindCellByName(row, test.plain)->m_bkColor, test.background);
        }
        page->DestroyWindow();
    }
}
