// The add-documents picker against the fake service: every mode's title, notice, lists, columns,
// query path and words; documents the statement holds never offered; a large answer read in
// chunks; add-all and remove-all; and the chosen records handed over to the opener.

#include "Tavo/finance/writeoff/BatchVerificationCreators.h"
#include "Tavo/finance/writeoff/RZTMSSelectOrderForAddDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/writeoff/BatchWriteOffFixture.h"

#include <algorithm>

namespace
{

// Drives the picker through its command ids and checks what its two grids, its record store and
// the fake service's call log show afterwards. Opening a picker already sends its first query, so
// a test that expects rows calls ServeDocuments first and then pumps events until the source grid
// fills. Source and Chosen find the grids by the list names the picker holds, which differ by
// mode. Queries are answered asynchronously, while the move commands are checked directly after
// they are sent.
class AddDocumentsPickerTest : public BatchWriteOffTest
{
  protected:
    // Everything is set before Create because the opening query already depends on it: the dates
    // go into the request and the existing rows hold documents back. `key` names the field of an
    // existing row that holds the document's id. A failed Create is only recorded and the picker
    // is still returned, since a fatal gtest assertion cannot be used in a function that returns a
    // value.
    std::unique_ptr<CRZTMSSelectOrderForAddDlg> OpenPicker(int mode, CRZTableContainer* existing = nullptr,
                                                           const char* key = "shipping_order_id")
    {
        auto picker = std::make_unique<CRZTMSSelectOrderForAddDlg>(&owner);
        picker->m_mode = mode;
        picker->m_record.SetValue("department_id", "12");
        picker->m_presetStartDate = "2026-12-01";
        picker->m_presetStopDate = "2026-12-31";
        picker->SetDialogSize(1200, 800);
        if (existing != nullptr)
            picker->SetExistingRows(existing, key, 0);
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &owner));
        return picker;
    }
    // Grid gives null when the picker has no item of that name or its window is not a CMyListCtrl;
    // callers use the result unchecked.
    CMyListCtrl* Source(CRZTMSSelectOrderForAddDlg& picker)
    {
        return Grid(picker, picker.m_sourceListName.str().c_str());
    }
    CMyListCtrl* Chosen(CRZTMSSelectOrderForAddDlg& picker)
    {
        return Grid(picker, picker.m_selectedListName.str().c_str());
    }
    // Joins the ids in row order, for example "96001,96003,96005". Records are fetched by row id,
    // not by position, and a row without a record shows as "?".
    static std::string Ids(CMyListCtrl* grid)
    {
        std::string ids;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            ids += (ids.empty() ? "" : ",") + (record ? record->GetValue("id").str() : std::string("?"));
        }
        return ids;
    }
    // Serves the path with `count` documents numbered from 1, paged as the service pages.
    void ServeDocuments(const std::string& path, int count)
    {
        // `count` is captured by value because the handler runs long after ServeDocuments has
        // returned.
        fake.ServePath(path, [count](const CAPPParamItem& params) {
            const int offset = std::atoi(params.GetChildValue("offset").c_str());
            const int rows = std::atoi(params.GetChildValue("rows").c_str());
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            // Two limits end a page: with 4100 documents, offset 4080 and 80 rows asked, it serves
            // indexes 4080 to 4099, which is 20 rows. An offset at or past `count` gives an empty
            // page.
            for (int i = offset; i < count && i < offset + rows; ++i) {
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", std::to_string(96001 + i));
                // The number and the id both follow the index: index 2 is id 96003 with number
                // HZ2612000002. 2612000000 does not fit a 32-bit int, so the literal has a wider
                // type and the sum does not overflow.
                row->AddChild("number", "HZ" + std::to_string(2612000000 + i));
                row->AddChild("consignor_name", "ACME");
                row->AddChild("total_fee", "10.00");
            }
            reply.AddChild("offset", std::to_string(offset));
            // Reports the rows really served, which on the last page can be fewer than the rows
            // asked for.
            reply.AddChild("rows", std::to_string(items->children.size()));
            return reply.ToJson();
        });
    }
    // A running total since the fake started, so tests compare it with a count taken before the
    // step they measure.
    size_t QueriesTo(const std::string& path) { return fake.CallsTo(path).size(); }
};

TEST_F(AddDocumentsPickerTest, EveryModeGetsItsTitleNoticeListsAndQuery)
{
    struct Case {
        int mode;
        const char* title;
        const char* notice;
        const char* source;
        const char* selected;
        const char* path;
        const char* words;
        const char* party;  // the party combo, "" for none
        const char* column; // a column the mode shows
    };
    // Some modes differ in little: 1824 and 1837 share title, notice, lists, words and party and
    // are told apart by their path alone, while 1818 and 1819 share both lists but differ in path,
    // party and time column.
    const Case cases[] = {
        {1823, "选择运单", "挑选托运单到下面列表进行【客户】对账",
         "FINANCE_BALANCE_SOURCE_SHIPPING_ORDER_LIST", "FINANCE_BALANCE_DEST_SHIPPING_ORDER_LIST",
         "/api/queryRZSOrder", "finance|fee|receipt|statement|settlement", "consignor_name", "accept_date"},
        {1819, "选择订单", "挑选订单到下面列表进行【客户】对账", "FINANCE_BALANCE_SOURCE_ORDER_LIST",
         "FINANCE_BALANCE_DEST_ORDER_LIST", "/api/queryRZOrder", "order|fee|statement", "consignor_name",
         "po_time"},
        {1818, "选择订单", "挑选订单到下面列表进行【客户】对账", "FINANCE_BALANCE_SOURCE_ORDER_LIST",
         "FINANCE_BALANCE_DEST_ORDER_LIST", "/api/queryRZTOrder", "order|fee|statement", "customer_name",
         "order_time"},
        {1825, "选择运单", "挑选托运单到下面列表进行【分流点】对账",
         "FINANCE_BALANCE_STATION_SOURCE_SHIPPING_ORDER_LIST",
         "FINANCE_BALANCE_STATION_DEST_SHIPPING_ORDER_LIST", "/api/queryRZDistribution", "statement", "",
         "accept_date"},
        {1821, "选择运输单", "挑选运输单到下面列表进行【大车】对账",
         "FINANCE_BALANCE_SOURCE_LTLL_TRANSPORT_ORDER_LIST", "FINANCE_BALANCE_DEST_TRANSPORT_ORDER_LIST",
         "/api/queryRZTransportOrder", "finance|fee|statement", "driver_name", "dispatch_time"},
        {1822, "选择中转单", "挑选中转单到下面列表进行【中转】对账",
         "FINANCE_BALANCE_SOURCE_TRANSFER_ORDER_LIST", "FINANCE_BALANCE_DEST_TRANSIT_TRANSPORT_ORDER_LIST",
         "/api/queryRZTransferOrder", "finance|fee|statement", "carrier_name", "dispatch_time"},
        {1824, "选择提货/送货单", "挑选短驳单到下面列表进行【短驳】对账",
         "FINANCE_BALANCE_SOURCE_SHORT_TRANSPORT_ORDER_LIST",
         "FINANCE_BALANCE_DEST_SHORT_TRANSPORT_ORDER_LIST", "/api/queryRZDrayageOrder",
         "finance|fee|statement", "driver_name", "dispatch_time"},
        {1837, "选择提货/送货单", "挑选短驳单到下面列表进行【短驳】对账",
         "FINANCE_BALANCE_SOURCE_SHORT_TRANSPORT_ORDER_LIST",
         "FINANCE_BALANCE_DEST_SHORT_TRANSPORT_ORDER_LIST", "/api/queryRZDrayageOrderRelateGoods",
         "finance|fee|statement", "driver_name", "dispatch_time"},
        {1827, "选择订单支出", "挑选订单支出到下面列表进行【供应商】对账",
         "FINANCE_BALANCE_SOURCE_ORDER_EXPENSE_LIST", "FINANCE_BALANCE_DEST_ORDER_EXPENSE_LIST",
         "/api/queryRZOrderExpense", "order", "business_type", "po_time"},
        {1817, "选择订单支出", "挑选订单支出到下面列表进行【供应商】对账",
         "FINANCE_BALANCE_T_ORDER_EXPENSE_LIST", "FINANCE_BALANCE_DEST_T_ORDER_EXPENSE_LIST",
         "/api/queryRZTOrderExpense", "order", "supplier", "order_time"},
        {272, "选择派车单", "挑选派车单到下面列表进行【承运商】对账",
         "FINANCE_BALANCE_SOURCE_TMS_DISPATCH_LIST", "FINANCE_BALANCE_DEST_TMS_DISPATCH_LIST",
         "/api/v1/tms/dispatch/query", "finance|fee|statement", "carrier_name", "number"},
        {286, "选择进出库单", "挑选进出库单到下面列表进行【承运商】对账",
         "FINANCE_BALANCE_SOURCE_WMS_TRANSPORT_LIST", "FINANCE_BALANCE_DEST_WMS_TRANSPORT_LIST",
         "/api/v1/wms/order/query", "finance|fee|statement", "carrier_name", "making_time"},
        {1840, "选择应收费用", "挑选应收费用到下面列表进行【客户】对账", "FINANCE_BALANCE_SOURCE_CHARGE_LIST",
         "FINANCE_BALANCE_DEST_CHARGE_LIST", "/api/queryCharge", "finance|fee|statement", "customer_name",
         "billing_date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ServeDocuments(c.path, 3);
        // Taken before the picker opens, because opening it sends the query that is awaited below.
        const size_t before = QueriesTo(c.path);
        auto picker = OpenPicker(c.mode);
        // Title, notice, list names and columns are checked without pumping, so they must be in
        // place once Create returns.
        EXPECT_EQ(picker->m_captionText, c.title);
        EXPECT_EQ(picker->FindItem("notice")->displayname, c.notice);
        EXPECT_EQ(picker->m_sourceListName, c.source);
        EXPECT_EQ(picker->m_selectedListName, c.selected);
        EXPECT_EQ(picker->m_partyFieldName, c.party);
        // Both lists show the mode's columns.
        EXPECT_NE(picker->FindItem(c.source)->FindItemSz(c.column), nullptr);
        EXPECT_NE(picker->FindItem(c.selected)->FindItemSz(c.column), nullptr);
        // Fatal on failure: the lines below read the last call to the path, and back() on an empty
        // list of calls is undefined.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return QueriesTo(c.path) > before && Source(*picker)->GetItemCount() == 3; }, 10000));
        const std::string json = fake.CallsTo(c.path).back().json;
        // The quotes make this a match on the whole string: for mode 1825, "statement" is not
        // satisfied by a request that carries "finance|fee|statement".
        EXPECT_NE(json.find(std::string("\"") + c.words + "\""), std::string::npos) << json;
        EXPECT_NE(json.find("2026-12-01"), std::string::npos) << json;
        picker->DestroyWindow();
    }
}

TEST_F(AddDocumentsPickerTest, DocumentsTheStatementHoldsAreNeverOffered)
{
    ServeDocuments("/api/queryRZSOrder", 5);
    // Declared before the picker, which is given a pointer to it; locals are destroyed in reverse
    // order, so the rows outlive the picker.
    CRZTableContainer lines;
    for (const char* id : {"96002", "96004"}) {
        auto* line = new CRZTable;
        line->SetValue("shipping_order_id", id);
        lines.AddTable(line);
    }
    auto picker = OpenPicker(1823, &lines);
    // Ids 96001 to 96005 are served and two are held, which leaves three. The count is checked
    // again once the program is idle, so that rows arriving late would show.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Source(*picker)->GetItemCount() == 3; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Source(*picker)->GetItemCount(), 3);
    const std::string offered = Ids(Source(*picker));
    EXPECT_EQ(offered.find("96002"), std::string::npos);
    EXPECT_EQ(offered.find("96004"), std::string::npos);
    // A chosen document is not offered again by the next query.
    picker->OnCommandId(0, 1946);
    // 1946 has moved all three rows down and 1978 queries again. The service answers with the same
    // five documents: two are on the statement and three are chosen, so none is left to offer.
    picker->OnCommandId(0, 1978);
    // The source grid is already empty after the move, so the check below means something only
    // once the new answer has been handled.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Source(*picker)->GetItemCount(), 0);
    EXPECT_EQ(Chosen(*picker)->GetItemCount(), 3);
    picker->DestroyWindow();
}

TEST_F(AddDocumentsPickerTest, AFullAnswerIsReadInChunksOf80UpTo4000Rows)
{
    // More documents than the picker takes, so that its own limit ends the reading and not the end
    // of the data.
    ServeDocuments("/api/queryRZSOrder", 4100);
    const size_t before = QueriesTo("/api/queryRZSOrder");
    auto picker = OpenPicker(1823);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Source(*picker)->GetItemCount() == 4000; }, 60000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Source(*picker)->GetItemCount(), 4000);
    // 4000 rows in chunks of 80 make 50 requests; one more after the limit would fail here.
    EXPECT_EQ(QueriesTo("/api/queryRZSOrder") - before, 50u);
    EXPECT_NE(fake.CallsTo("/api/queryRZSOrder").back().json.find("\"rows\":\"80\""), std::string::npos);

    // Everything down and back up, each record in exactly one list.
    picker->OnCommandId(0, 1946);
    EXPECT_EQ(Source(*picker)->GetItemCount(), 0);
    EXPECT_EQ(Chosen(*picker)->GetItemCount(), 4000);
    // The grid and the record store are separate counts of the same choice and must agree after
    // each move.
    EXPECT_EQ(picker->m_selectedRecords.Records().size(), 4000u);
    picker->OnCommandId(0, 1948);
    EXPECT_EQ(Source(*picker)->GetItemCount(), 4000);
    EXPECT_EQ(Chosen(*picker)->GetItemCount(), 0);
    EXPECT_TRUE(picker->m_selectedRecords.Records().empty());
    picker->DestroyWindow();
}

TEST_F(AddDocumentsPickerTest, TheOpenerTakesTheChosenRecordsInTheOrderTheyWereChosen)
{
    ServeDocuments("/api/queryRZSOrder", 4);
    auto picker = OpenPicker(1823);
    CMyListCtrl* source = Source(*picker);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return source->GetItemCount() == 4; }, 10000));
    for (int pick = 0; pick < 2; ++pick) {
        // Picks the last row each time, first 96004 and then 96003, so the order of choosing is
        // the reverse of the list's order and a result in list order would fail.
        source->SetCurSel(source->GetItemCount() - 1);
        // Lets events raised by the selection be handled before the command acts on it.
        platform::test::ProcessEvents();
        picker->OnCommandId(0, 1912);
    }
    std::vector<std::unique_ptr<CRZTable>> taken = picker->TakeChosenRecords();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]->GetValue("id"), "96004");
    EXPECT_EQ(taken[1]->GetValue("id"), "96003");
    // The served rows have no ssi_type, so this value is added on the client's side.
    EXPECT_EQ(taken[0]->GetValue("ssi_type"), "primary");
    // Handed over: the picker keeps neither the rows nor the records.
    EXPECT_TRUE(picker->m_selectedRecords.Records().empty());
    EXPECT_EQ(Chosen(*picker)->GetItemCount(), 0);
    picker->DestroyWindow();
    // The picker is destroyed before the last read, which shows that the taken records belong to
    // the caller and do not depend on the dialog.
    picker.reset();
    EXPECT_EQ(taken[1]->GetValue("number"), "HZ2612000002");
}

TEST_F(AddDocumentsPickerTest, ByCustomerTheConsignorGivesWayToTheStatementsCustomer)
{
    ServeDocuments("/api/queryRZSOrder", 1);
    // Built by hand because the party name has to be set before Create, and OpenPicker does not
    // take one.
    auto picker = std::make_unique<CRZTMSSelectOrderForAddDlg>(&owner);
    picker->m_mode = 1823;
    picker->m_partyName = "ACME";
    picker->SetDialogSize(1200, 800);
    ASSERT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &owner));
    EXPECT_TRUE(WaitUntilDone());
    CAPPParamItem params;
    params.AddChild("consignor_name", "ACME");
    CControlItem* byCustomer = picker->FindItem("use_customer");
    ASSERT_NE(byCustomer, nullptr);
    byCustomer->SetValue("1");
    byCustomer->RefreshControl();
    // Called directly on a parameter set that already names a consignor: with use_customer on,
    // consignor_name must read empty and customer_name must carry the party.
    picker->AddQueryType(&params);
    EXPECT_EQ(params.GetChildValue("consignor_name"), "");
    EXPECT_EQ(params.GetChildValue("customer_name"), "ACME");
    picker->DestroyWindow();
}

TEST_F(AddDocumentsPickerTest, TheFactoryHandsThePickerTheStatementsPartyPeriodAndDepartment)
{
    RegisterBatchVerificationCreators();
    // Must follow the line above: the program's creators bring the real write-off form, and this
    // puts the test's form back in its place.
    RegisterFormAnswer();
    DialogOpenArgs args;
    args.owner = &owner;
    args.mode = 1823;
    args.SetField("customer_name", "ACME");
    // The statement's start date becomes the picker's first day and statement_date its last, here
    // 2026-11-01 to 2026-11-30. The dialog is never created as a window, so only the fields filled
    // from the arguments are checked.
    args.SetField("statement_start_date", "2026-11-01");
    args.SetField("statement_date", "2026-11-30");
    args.SetField("department_id", "15");
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZTMSSelectOrderForAddDlg", args);
    // Null when the factory made nothing or a dialog of another type. The pointer does not own the
    // picker; `dialog` does.
    auto* picker = dynamic_cast<CRZTMSSelectOrderForAddDlg*>(dialog.get());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_mode, 1823);
    EXPECT_EQ(picker->m_partyName, "ACME");
    EXPECT_EQ(picker->m_presetStartDate, "2026-11-01");
    EXPECT_EQ(picker->m_presetStopDate, "2026-11-30");
    EXPECT_EQ(picker->m_record.GetValue("department_id"), "15");
}

TEST_F(AddDocumentsPickerTest, ThePickerIsDrawnWithBothLists)
{
    ServeDocuments("/api/queryRZSOrder", 6);
    auto picker = OpenPicker(1823);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Source(*picker)->GetItemCount() == 6; }, 10000));
    Source(*picker)->SetCurSel(0);
    // Moves one of the six rows down so that both lists have something to draw.
    picker->OnCommandId(0, 1912);
    picker->ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitUntilDone());
    const platform::test::Snapshot shot = platform::test::RenderWindow(picker->m_hWnd);
    // The variable holds the path to save the picture to; when it is unset nothing is written. A
    // failed save does not fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_PICKER_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_GT(shot.width, 0);
    picker->DestroyWindow();
}

} // namespace
