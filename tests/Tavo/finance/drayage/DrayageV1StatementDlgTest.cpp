// The v1 drayage statement editor against the fake service: its row of the statement family, a
// new statement's driver and vehicle lookups (none for a backwards period), a saved one's goods
// rows under the session's department, the eight drayage fees totalled to the cent over the
// whole record list, a pick saved at once on a saved statement, events naming a row's drayage
// order, Enter on a row, and the print layout with its vehicle title.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/finance/drayage/DrayageV1StatementFamily.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/FakeServiceSettlementChain.h"
#include "tests/support/StoreReplies.h"

#include <cstdlib>
#include <string>

namespace
{

class DrayageV1StatementDlgTest : public TransportStatementTest<CRZFinanceDrayageV1StatementDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        // These are the family's button prefix, v1_drayage_statement_, followed by new, update and
        // invalid.
        for (const char* right :
             {"v1_drayage_statement_new", "v1_drayage_statement_update", "v1_drayage_statement_invalid"})
            busEnvironment.Grant(right);
    }
    void TearDown() override
    {
        // The Enter test registers a creator that refers to a local vector, so it must be dropped
        // before another test can open that dialog.
        RegisterDialogCreator("CRZTMSDrayageOrderDlg", {});
        TransportStatementTest::TearDown();
    }
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    // A field of a stored statement; empty when the store holds none.
    std::string Stored(const StoreTable& table, const std::string& id, const char* field)
    {
        const auto statement = fake.RecordStore().Find(table, id);
        return statement ? store_replies::Field(*statement, field) : std::string();
    }
};

// Needs no window or service: it reads the two constant descriptions that the editor and the list
// are driven by.
TEST(DrayageV1StatementFamilyTest, TheEditorAndListRowsHoldTheV1DrayageValues)
{
    const StatementEditorType& type = DrayageV1StatementType();
    EXPECT_STREQ(type.className, "CRZFinanceDrayageV1StatementDlg");
    EXPECT_STREQ(type.printType, "v1_drayage_statement");
    EXPECT_STREQ(type.sourceKey, "drayage_order_relate_goods_id");
    EXPECT_STREQ(type.DocumentKeyName(), "drayage_order_id");
    EXPECT_STREQ(type.itemQueryType, "fee|d_order|finance|s_order");
    EXPECT_EQ(type.pickerKind, 1837);
    EXPECT_STREQ(type.buttonRights, "v1_drayage_statement_");
    EXPECT_EQ(type.pageWidth, 2970);
    EXPECT_EQ(type.pageHeight, 2100);
    const StatementListType& list = DrayageV1StatementList();
    EXPECT_STREQ(list.counterpartPath, "/api/v1/queryRZDrayageStatementCarrier");
    EXPECT_TRUE(list.showSelectedCheck);
    EXPECT_EQ(list.variants.back().pageId, 303);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // An endpoint of the unversioned family, such as /api/query..., would fail it and be named in
    // the message.
    for (const char* path :
         {type.queryPath, type.insertPath, type.updatePath, type.invalidPath, type.deleteItemPath,
          type.itemQueryPath, list.queryPath, list.invalidPath, list.deletePath, list.verifyPath,
          list.unverifyPath, list.donePath, list.undonePath})
        EXPECT_EQ(std::string(path).rfind("/api/v1/", 0), 0U) << path;
}

TEST_F(DrayageV1StatementDlgTest,
       ANewStatementAsksForTheDriversAndVehiclesOfItsMonthUnlessThePeriodIsBackwards)
{
    auto& dlg = OpenEditor(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建短驳对账单"));
    EXPECT_EQ(Header("pay_limit_date"), GetTodayString());
    // Opening a new statement must already have sent one request to each lookup, both carrying the
    // period shown in the header and the session's department 12.
    for (const char* path : {"/api/queryRZDrayageOrderDriver", "/api/queryRZDrayageOrderVehicle"}) {
        SCOPED_TRACE(path);
        ASSERT_EQ(fake.CallsTo(path).size(), 1U);
        EXPECT_EQ(QueryParams(path),
                  (std::vector<std::string>{"rz_start_date=" + Header("statement_start_date"),
                                            "rz_stop_date=" + Header("statement_date"),
                                            "rz_query_type=statement|v1", "department_id=12"}));
        EXPECT_NE(fake.CallsTo(path).back().json.find(R"("rows":"200")"), std::string::npos);
    }
    // The start, December 31, now lies after the end, December 1. QueryParties must then send
    // nothing, so both counts stay at the one request made on opening.
    dlg.SetItemValue(dlg.m_tableName, "statement_start_date", "2026-12-31");
    dlg.SetItemValue(dlg.m_tableName, "statement_date", "2026-12-01");
    dlg.QueryParties();
    // Gives a wrongly sent request time to reach the service; without it the unchanged counts
    // would prove little.
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/queryRZDrayageOrderDriver").size(), 1U);
    EXPECT_EQ(fake.CallsTo("/api/queryRZDrayageOrderVehicle").size(), 1U);
}

TEST_F(DrayageV1StatementDlgTest, TotalsCountTheEightFeesOfEveryValidRowToTheCent)
{
    struct Row {
        std::map<std::string, std::string> fields;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        // The expectations are in whole cents. In the first case 100.5 + 20 gives a payable of
        // 12050, and v_d_freight of 50 gives 5000 paid.
        long long payable;
        long long paid;
        // In the driver's case the damage, collection fee and collect amounts add up, 10 + 200 +
        // 30 = 240.00, while v_c_collect alone gives the 30.00 received.
        long long receivable;
        long long received;
    };
    // The eight-fee case shows that each fee is rounded before summing: 0.005 becomes 0.01 and,
    // with 1 to 7 added, gives 2801, while -8.004 becomes -800, for 2001 in total. Rounding only
    // the final sum, 20.001, would give 2000. The d_increase_fee of 99 is not among the eight and
    // must leave the total alone.
    const Case cases[] = {
        {"freight and parking",
         {{{{"d_freight", "100.5"}, {"d_park_fee", "20"}, {"v_d_freight", "50"}}}},
         12050,
         5000,
         0,
         0},
        {"an invalid row counts nowhere",
         {{{{"d_freight", "100.5"}, {"d_park_fee", "20"}, {"v_d_freight", "50"}, {"is_invalid", "1"}}}},
         0,
         0,
         0,
         0},
        {"what the driver owes",
         {{{{"d_damaged_fee", "10"},
            {"c_collection_fee", "200"},
            {"c_collect", "30"},
            {"v_c_collect", "30"}}}},
         0,
         0,
         24000,
         3000},
        {"all eight fees, rounded half up each, and a negative",
         {{{{"d_freight", "0.005"},
            {"d_forklift_fee", "1"},
            {"d_loading_fee", "2"},
            {"d_unloading_fee", "3"},
            {"d_warehouse_in_fee", "4"},
            {"d_park_fee", "5"},
            {"d_customs_fee", "6"},
            {"d_other_fee", "7"}}},
          {{{"d_freight", "-8.004"}, {"d_increase_fee", "99"}}}},
         2801 - 800,
         0,
         0,
         0},
        {"no rows", {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& dlg = OpenEditor(nullptr);
        for (const Row& row : c.rows) {
            auto* line = new CRZTable;
            for (const auto& [name, value] : row.fields)
                line->SetValue(name.c_str(), value.c_str());
            dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
        }
        dlg.ComputeTotals();
        EXPECT_EQ(Cents(Header("payable")), c.payable);
        EXPECT_EQ(Cents(Header("v_payable")), c.paid);
        EXPECT_EQ(Cents(Header("receivable")), c.receivable);
        EXPECT_EQ(Cents(Header("v_receivable")), c.received);
        // The unpaid remainder is read from its own item, not from the header record; in the first
        // case it is 12050 - 5000 = 7050.
        EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), c.payable - c.paid);
        // Every case opens its own editor, so rows and totals of one case cannot leak into the
        // next.
        editor->DestroyWindow();
    }
}

TEST_F(DrayageV1StatementDlgTest, ASavedStatementLoadsItsGoodsUnderTheSessionsDepartmentAndAsksForNoDrivers)
{
    auto& dlg = OpenEditor("85001");
    EXPECT_EQ(dlg.GetCaptionText(),
              CString("短驳对账单【") + Stored(kDrayageStatementRecords, "85001", "number").c_str() + "】");
    EXPECT_EQ(QueryParams("/api/v1/queryRZDrayageStatementItem"),
              (std::vector<std::string>{"rz_query_type=fee|d_order|finance|s_order",
                                        "drayage_statement_id=85001", "department_id=12"}));
    EXPECT_EQ(Lines(), 2U);
    // The driver and vehicle lookups belong to new statements; a saved one must open without
    // asking for drivers.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZDrayageOrderDriver").empty());
    // Opening must leave the stored payable as it is: a recalculation from the lines that gave
    // another amount would show here.
    EXPECT_EQ(Header("payable"), Stored(kDrayageStatementRecords, "85001", "payable"));
}

TEST_F(DrayageV1StatementDlgTest, GoodsPickedIntoASavedStatementAreSavedAtOnceWithTheirGoodsIds)
{
    auto& dlg = OpenEditor("85001");
    // The answer is scripted before OnAdd, which opens the picker. The record carries two ids: its
    // own, 67103, names the goods row, and 66102 names the drayage order it belongs to.
    PickDocuments({{{"id", "67103"}, {"drayage_order_id", "66102"}, {"d_freight", "90.00"}}});
    dlg.OnAdd(0, 1912);
    // The picker's mode is the pickerKind of the statement's type description.
    EXPECT_EQ(pickerArgs.mode, 1837);
    // OnAdd returns before the service has answered, so the store may be read only after the save
    // is no longer in flight.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !dlg.IsSaveInFlight(); }, 15000));
    Settle();
    ASSERT_EQ(fake.CallsTo("/api/v1/updateRZDrayageStatement").size(), 1U);
    const auto lines =
        fake.RecordStore().Query(kDrayageStatementLineRecords, {{"drayage_statement_id", {"85001"}}});
    // The statement had two lines, and the pick adds a third without replacing them.
    ASSERT_EQ(lines.size(), 3U);
    // The picked record's own id is stored under the type's sourceKey; storing the drayage order's
    // id, 66102, would be wrong. Its iseq continues after the two existing lines.
    EXPECT_EQ(lines[2].at("drayage_order_relate_goods_id"), "67103");
    EXPECT_EQ(lines[2].at("iseq"), "3");
}

TEST_F(DrayageV1StatementDlgTest, AnEventAboutARowsDrayageOrderReadsTheHeaderAgain)
{
    struct Case {
        const char* event;
        const char* id;
        // "all" expects one more header query with rz_query_type=all, while an empty string
        // expects one without that parameter.
        const char* queryType; // null: nothing is asked
    };
    // The leading zero in 066101 makes a plain text comparison with 66101 miss, so the first case
    // passes only if ids are compared as numbers. Statement 85002 is not the one open and must be
    // ignored.
    const Case cases[] = {
        {"rz_drayage_order", "066101", "all"},  // the rows' drayage order, by value
        {"rz_drayage_order", "67101", nullptr}, // a goods row's own id names no order
        {"rz_drayage_statement", "85001", ""},
        {"rz_drayage_statement", "85002", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        auto& dlg = OpenEditor("85001");
        // Opening the editor queries the header too, so the event's effect is measured against the
        // count taken here.
        const size_t before = fake.CallsTo("/api/v1/queryRZDrayageStatement").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        dlg.RefreshEventRow(c.event, &row);
        Settle();
        const auto calls = fake.CallsTo("/api/v1/queryRZDrayageStatement");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            ASSERT_EQ(calls.size(), before + 1);
            EXPECT_EQ(Has(QueryParams("/api/v1/queryRZDrayageStatement"), "rz_query_type=all"),
                      std::string(c.queryType) == "all");
        }
        editor->DestroyWindow();
    }
}

// The run goes with its kind, so its editor lays out the pickup note (as from the run list)
// before the run is read.
TEST_F(DrayageV1StatementDlgTest, EnterOpensTheDrayageOrderOfTheRowAsItsKind)
{
    auto& dlg = OpenEditor("85001");
    std::vector<std::string> opened;
    // Records what the dialog would be opened with and returns null, so no order window appears
    // during the test.
    RegisterDialogCreator("CRZTMSDrayageOrderDlg", [&opened](const DialogOpenArgs& args) {
        opened.push_back(args.GetField("id").str() + " " + args.GetField("transport_type").str() + "@" +
                         std::to_string(args.height));
        return std::unique_ptr<CMyDialog>();
    });
    // The row is selected first, because the activation names only the list and not a row.
    Grid()->SetCurSel(0);
    dlg.OnListActivate(29, dlg.FindItem(dlg.m_itemTable)->id);
    ASSERT_EQ(opened.size(), 1U);
    // The first 13 characters are the id, the transport type and the "@". The height after it is
    // recorded but left unchecked.
    EXPECT_EQ(opened[0].substr(0, 13), "66101 pickup@");
}

TEST_F(DrayageV1StatementDlgTest, ThePrintLayoutIsTitledByTheDepartmentOrTheVehicle)
{
    // This editor is never given a window: the layout must be buildable from the type description
    // and the session alone. The department title is set after construction, so it has to be read
    // when the layout is built.
    CRZFinanceDrayageV1StatementDlg designer;
    session->departmentTitle = Utf8(u8"顺远物流杭州总部");
    std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("v1_drayage_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2970, 2100));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流杭州总部短驳【对账单】"));
    const CControlItem* list = root->FindItemSz("RZ_DRAYAGE_STATEMENT_ITEM");
    ASSERT_NE(list, nullptr);
    // The list keeps 100 units free at the left, right and bottom of the 2970 by 2100 page: 2970 -
    // 100 = 2870 and 2100 - 100 = 2000.
    EXPECT_EQ(list->value_rc, CRect(100, 260, 2870, 2000));
    EXPECT_GT(list->GetChildCount(), 10);
    EXPECT_EQ(list->GetChild(0)->name_rc.bottom, 26);
    for (const char* name :
         {"statement_start_date", "statement_date", "amount", "carrier_name", "carrier_phone", "number"})
        EXPECT_NE(root->FindItemSz(name), nullptr) << name;
    // The signature is looked up inside the bottom bar, so finding it elsewhere on the page would
    // not do.
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("carrier_sign"), nullptr);

    auto& dlg = OpenEditor("85001");
    // Ticking the box switches the title from the department to the statement's vehicle number.
    static_cast<CMyCheckBox*>(dlg.FindItem("title_use_custom")->window)->SetCheck(TRUE, TRUE);
    platform::test::ProcessEvents();
    std::unique_ptr<CControlItem> ticked(dlg.BuildPrintLayout("v1_drayage_statement", 1));
    EXPECT_EQ(ticked->FindItemSz("title")->displayname, CString("浙A5D302短驳【对账单】"));
    // With the box still ticked and no vehicle, the title keeps only its fixed part and does not
    // fall back to the department.
    dlg.SetItemValue(dlg.m_tableName, "vehicle_number", "");
    std::unique_ptr<CControlItem> unnamed(dlg.BuildPrintLayout("v1_drayage_statement", 1));
    EXPECT_EQ(unnamed->FindItemSz("title")->displayname, CString("短驳【对账单】"));
    dlg.SupplyPrintValues();
    // The layout has an item called amount, which is filled from the header's payable. The check
    // after this one is needed because two empty values would also be equal.
    EXPECT_EQ(dlg.m_record.GetValue("amount"), dlg.GetItemValue(dlg.m_tableName, "payable"));
    EXPECT_FALSE(dlg.m_record.GetValue("amount").IsEmpty());
    // The bitmap has the proportions of the page: 1123 / 2970 and 794 / 2100 are both about 0.378
    // pixels per layout unit.
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    // The previous bitmap is kept so that it can be selected back at the end. GDI does not delete
    // a bitmap still selected into a device context, and this one is destroyed before the context.
    CBitmap* old = dc.SelectObject(&bitmap);
    // A new bitmap's content is undefined, and the ink counts below compare against white.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)dlg.PrintTemplatePage(&dc, "v1_drayage_statement", 0, 0, 0, unnamed.get(), 0, 0, 1, nullptr,
                                nullptr, 1, 1);
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    // When the variable is set, its value is the leading part of the file name, and the page is
    // kept as a PNG for viewing; otherwise nothing is written.
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng((std::string(keep) + "-drayage-v1.png").c_str());
    // Title band, heading row and the list all carry ink.
    EXPECT_GT(shot.CountDifferent(CRect(40, 15, width - 40, 70), RGB(255, 255, 255)), 200);
    // The list starts at 260 layout units, about pixel 98, so this band ends where the list begins
    // and the next one lies inside it.
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 185), RGB(255, 255, 255)), 1000);
    dc.SelectObject(old);
}

} // namespace
