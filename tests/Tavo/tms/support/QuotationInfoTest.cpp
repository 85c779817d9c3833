// The quotation dialog against the fake service: its three kinds, a stored quotation read and
// updated, a new one inserted once and then updated, the range rows' bounds by operation and
// the unit choices by charge type.

#include "tests/Tavo/tms/support/SupportDialogFixture.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/support/QuotationInfoDlg.h"
#include "src/json/Json.h"
#include "velmore/FeeTools.h"

#include <gtest/gtest.h>

namespace quotation_test
{

// Opens a CQuotationInfoDlg on one of three tables, edits it as a user would, and checks the form,
// the range grid, the buttons and the requests at the fake service. Pick and CommitOperation
// change a value and also send the notification by which the dialog reacts. Command 1938 starts
// changing a shown quotation and 1901 saves; tests then pump messages until the request or its
// reply is seen. The last test reads a saved quotation back and has the fee computation price
// goods by it.
class QuotationInfoTest : public SupportDialogTest
{
  protected:
    void TearDown() override
    {
        // Some tests destroy the window themselves, so the handle is checked first. The object is
        // released before the base TearDown, as it was built on the fixture's host.
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        SupportDialogTest::TearDown();
    }
    // A null id opens a new quotation, any other id a stored one. Pass answered as false when no
    // customer name is to be expected, or the wait runs its full ten seconds and fails. The
    // function returns a reference, so it can only use EXPECT: after a failed Create the test goes
    // on.
    CQuotationInfoDlg& Open(const char* table, const char* id, int layout = 1, bool answered = true)
    {
        // Replaces the dialog of an earlier call, so pointers to its fields or its grid must not
        // be kept across two calls.
        dialog = std::make_unique<CQuotationInfoDlg>(&host);
        dialog->SetTableName(table);
        // Table name, layout and id or new mode are all set before Create, which builds the form
        // from them.
        dialog->m_rangeLayout = layout;
        if (id != nullptr)
            dialog->SetRecordId(id);
        else
            dialog->m_editNew = 1;
        dialog->SetDialogSize(720, 720);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (id != nullptr && answered) {
            // The customer name is empty until the stored quotation arrives, so it serves as the
            // sign of the reply.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !dialog->GetItemValue(dialog->m_tableName, "customer_name").IsEmpty(); },
                10000));
        }
        platform::test::ProcessEvents();
        return *dialog;
    }
    // Looks in the table the dialog was opened with, so one helper serves all three kinds. Null
    // tells that this kind has no such field, which the test of the kinds relies on.
    CControlItem* Field(const char* name) const { return dialog->FindItemIn(dialog->m_tableName, name); }
    CMyComboBox* Combo(const char* name) const
    {
        CControlItem* item = Field(name);
        return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    }
    // The login's constants as the combo lists them, then the user's pick with its notification.
    void Pick(const char* name, const char* text, const char* code)
    {
        CMyComboBox* box = Combo(name);
        ASSERT_NE(box, nullptr) << name;
        // A missing entry is added without a notification, then selected with one. A successful
        // Pick therefore does not prove that the dialog offered the choice.
        if (box->SelectCode(code, FALSE) < 0)
            box->AddItem(text, code, "", FALSE);
        ASSERT_GE(box->SelectCode(code, TRUE), 0) << name;
        platform::test::ProcessEvents();
    }
    CMyListCtrl* Ranges() const { return GridOf(*dialog, dialog->RangeListName()); }
    // A range row's operation committed in the grid, as the cell editor reports it.
    void CommitOperation(int rowId, const char* code)
    {
        CMyListCtrl* grid = Ranges();
        // The notification carries only the column and the row id, so the new code must be in the
        // cell before it is sent.
        grid->SetItemValueByName(rowId, "range_op_type", code);
        const int column = grid->FindColumnByName("range_op_type")->m_index;
        CControlItem* list = dialog->FindItem(dialog->RangeListName());
        dialog->OnListCellChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(column, rowId));
    }
    std::unique_ptr<CQuotationInfoDlg> dialog;
};

TEST(QuotationRangeTest, EachOperationReadsTheBoundsTheFeeComputationReads)
{
    // Both "gt" and "lt" keep their limit in the begin bound; only "starting" keeps it in the end
    // bound. An empty or unknown operation reads neither.
    const struct {
        const char* operation;
        bool known;
        bool begin;
        bool end;
    } cases[] = {
        {"to", true, true, true},        {"gt", true, true, false}, {"lt", true, true, false},
        {"starting", true, false, true}, {"", false, false, false}, {"ge", false, false, false},
    };
    for (const auto& c : cases) {
        const RangeBounds bounds = RangeBoundsOf(c.operation);
        EXPECT_EQ(bounds.known, c.known) << c.operation;
        EXPECT_EQ(bounds.begin, c.begin) << c.operation;
        EXPECT_EQ(bounds.end, c.end) << c.operation;
    }
}

TEST_F(QuotationInfoTest, EachKindHasItsTitleCounterpartyRowsAndRangeLayout)
{
    // Granted before the dialogs open, since the carrier kind is expected to query the carriers.
    env.Grant("rz_carrier_query");
    const struct {
        const char* table;
        int layout;
        const char* title;
        const char* counterparty;
        bool project;
        bool pickup;
        const char* rangeUITable;
        const char* lookupPath; // asked for the counterparty of a new quotation; null: none
    } cases[] = {
        {"RZ_QUOTATION", 1, "客户报价信息", "customer_name", true, true, "ui_table_rz_quotation_range",
         "/api/queryRZCustomer"},
        {"RZ_CARRIER_QUOTATION", 0, "承运商报价信息", "carrier_name", false, true,
         "ui_table_rz_carrier_quotation_range", "/api/queryRZCarrier"},
        {"RZ_DISTRIBUTION_QUOTATION", 1, "分流报价信息", "customer_name", false, false,
         "ui_table_rz_quotation_range", nullptr},
    };
    for (const auto& c : cases) {
        // Adds the table name to each failure in this round, which the shared checks below would
        // not show.
        SCOPED_TRACE(c.table);
        // A stored one keeps the kind's title; a new one is titled as new.
        Open(c.table, "9999", c.layout, false);
        // Title, fields and buttons are there once the form is built, so these checks do not wait
        // for quotation 9999 to be answered.
        EXPECT_EQ(dialog->GetCaptionText(), c.title);
        EXPECT_NE(Field(c.counterparty), nullptr);
        EXPECT_EQ(Field(c.counterparty)->value_color, RGB(255, 0, 0));
        // Only the customer quotation has a project, and the distribution quotation has no pickup
        // fee either.
        EXPECT_EQ(Field("project_name") != nullptr, c.project);
        EXPECT_EQ(Field("pickup_fee") != nullptr, c.pickup);
        EXPECT_EQ(dialog->FindItem(dialog->RangeListName())->ui_table, c.rangeUITable);
        EXPECT_FALSE(Enabled(*dialog, 1901));
        EXPECT_TRUE(Enabled(*dialog, 1938));
        // The window is closed here because the next Open replaces the dialog object.
        dialog->DestroyWindow();

        // Earlier rounds and the stored quotation just opened may have used this path, so only a
        // call beyond this count belongs to the new quotation.
        const size_t before = c.lookupPath != nullptr ? fake.CallsTo(c.lookupPath).size() : 0;
        Open(c.table, nullptr, c.layout);
        EXPECT_EQ(dialog->GetCaptionText(), "新建报价");
        // A new quotation starts with one range row ready to be filled.
        EXPECT_EQ(Ranges()->GetItemCount(), 1);
        // The distribution kind has no look-up to wait for; its two entries are in the combo as
        // soon as Open returns.
        if (c.lookupPath != nullptr)
            EXPECT_TRUE(
                platform::test::PumpUntil([&] { return fake.CallsTo(c.lookupPath).size() > before; }, 5000));
        else
            EXPECT_EQ(Combo("customer_name")->GetCount(), 2); // the session's departments
        dialog->DestroyWindow();
    }
}

TEST_F(QuotationInfoTest, AStoredQuotationIsShownReadOnlyAndUpdatedAfterModify)
{
    Open("RZ_QUOTATION", "9601");
    const auto asked = SentParams("/api/queryQuotation");
    EXPECT_EQ(asked->GetChildValue("id"), "9601");
    EXPECT_EQ(asked->GetChildValue("department_id"), "12");
    ASSERT_TRUE(AwaitRows(*dialog, dialog->RangeListName(), 3));
    // View mode: no row is added past the last one.
    CControlItem* list = dialog->FindItem(dialog->RangeListName());
    dialog->OnListEditNextRow(45, list->id);
    EXPECT_EQ(Ranges()->GetItemCount(), 3);

    // Modify alone turns its own button off but leaves save off too. Save comes on only after a
    // field has really changed.
    dialog->OnCommandId(0, 1938);
    EXPECT_FALSE(Enabled(*dialog, 1938));
    EXPECT_FALSE(Enabled(*dialog, 1901));
    Field("starting_price")->window->SetWindowText("90");
    platform::test::ProcessEvents();
    EXPECT_TRUE(Enabled(*dialog, 1901));
    // Counted before the save, so that the wait ends on the request of this save.
    const size_t updates = fake.CallsTo("/api/updateQuotation").size();
    EXPECT_EQ(WarningDuring([&] { dialog->OnCommandId(0, 1901); }), "");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateQuotation").size() > updates; }, 5000));
    EXPECT_TRUE(fake.CallsTo("/api/insertQuotation").empty());
    const auto sent = SentParams("/api/updateQuotation");
    const CAPPParamItem* item = sent->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("id"), "9601");
    EXPECT_EQ(item->GetChildValue("starting_price"), "90");
    const CAPPParamItem* ranges = item->FindChild("RZ_QUOTATION_RANGE");
    ASSERT_NE(ranges, nullptr);
    // All three rows travel inside the quotation's item, although only the starting price was
    // changed.
    ASSERT_EQ(ranges->children.size(), 3u);
    // Rows are numbered from 1, so the row at index 2 carries 3.
    EXPECT_EQ(ranges->children[2]->GetChildValue("iseq"), "3");
    EXPECT_EQ(ranges->children[1]->GetChildValue("range_op_type"), "to");
}

TEST_F(QuotationInfoTest, ANewQuotationIsInsertedOnceAndASecondSaveUpdatesIt)
{
    Open("RZ_QUOTATION", nullptr);
    // What a user picks and types, through the controls.
    Combo("customer_name")->SetWindowText("杭州万家电器有限公司");
    // Each box simply gets its own field name as text; this test does not look at the places
    // again.
    for (const char* name : {"origin_province", "origin_city", "dest_province", "dest_city"})
        Combo(name)->SetWindowText(name);
    Pick("business_type", "零担", "ltl");
    Pick("currency", "人民币", "CNY");
    // The charge type is picked before the unit because it decides which units are offered. Events
    // are processed in between so that its effect does not undo the unit.
    Pick("quotation_charge_type", "按重量", "weight");
    platform::test::ProcessEvents();
    Pick("value_unit", "吨", "t");
    platform::test::ProcessEvents();
    Field("starting_price")->window->SetWindowText("80");
    CMyListCtrl* grid = Ranges();
    const int rowId = grid->GetRowId(0);
    // Only the end bound is filled, as "starting" reads no other; the begin bound would be emptied
    // by the commit.
    grid->SetItemTextByName(rowId, "end_range", "1");
    grid->SetItemTextByName(rowId, "price", "180");
    CommitOperation(rowId, "starting");
    platform::test::ProcessEvents();
    ASSERT_TRUE(Enabled(*dialog, 1901));

    EXPECT_EQ(WarningDuring([&] { dialog->OnCommandId(0, 1901); }), "");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertQuotation").empty(); }, 5000));
    const auto inserted = SentParams("/api/insertQuotation");
    const CAPPParamItem* item = inserted->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    // A new quotation goes out without an id; the service assigns it in its reply.
    EXPECT_TRUE(item->GetChildValue("id").empty());
    // The unit is sent as the text shown, not as the code "t" by which it was picked.
    EXPECT_EQ(item->GetChildValue("unit"), Utf8Text(u8"吨"));
    EXPECT_EQ(item->GetChildValue("quotation_charge_type"), "weight");
    const CAPPParamItem* range = item->FindChild("RZ_QUOTATION_RANGE")->children.front().get();
    EXPECT_EQ(range->GetChildValue("range_op_type"), "starting");
    EXPECT_EQ(range->GetChildValue("iseq"), "1");

    // The reply gave the form its id: the quotation is shown, and only 修改 lets it be saved.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return dialog->GetItemValue("RZ_QUOTATION", "id") == "9701"; }, 5000));
    // Once inserted, the form is back in the same state as a stored quotation: save off, modify
    // on.
    EXPECT_FALSE(Enabled(*dialog, 1901));
    EXPECT_TRUE(Enabled(*dialog, 1938));
    // The handler is called although its button is off. It must send nothing, which the insert
    // count at the end confirms.
    dialog->OnCommandId(0, 1901);
    dialog->OnCommandId(0, 1938);
    Field("starting_price")->window->SetWindowText("85");
    platform::test::ProcessEvents();
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateQuotation").empty(); }, 5000));
    // Still one insert after three save commands. The last one went out as an update with the id
    // from the first reply.
    EXPECT_EQ(fake.CallsTo("/api/insertQuotation").size(), 1u);
    EXPECT_EQ(SentParams("/api/updateQuotation")->FindChild("items")->FindChild("item")->GetChildValue("id"),
              "9701");
}

TEST_F(QuotationInfoTest, ABoundTheOperationDoesNotReadIsEmptied)
{
    Open("RZ_QUOTATION", nullptr);
    CMyListCtrl* grid = Ranges();
    // The case "other" keeps both bounds. An unknown operation reads neither bound, but that must
    // not be taken as a reason to empty what the user typed.
    const struct {
        const char* operation;
        const char* begin;
        const char* end;
    } cases[] = {
        {"to", "1", "5"}, {"gt", "1", ""}, {"lt", "1", ""}, {"starting", "", "5"}, {"other", "1", "5"}};
    for (const auto& c : cases) {
        const int rowId = grid->GetRowId(0);
        // Both bounds are filled anew in each round, because the operation before may have emptied
        // one of them.
        grid->SetItemTextByName(rowId, "begin_range", "1");
        grid->SetItemTextByName(rowId, "end_range", "5");
        CommitOperation(rowId, c.operation);
        EXPECT_EQ(grid->GetItemTextByName(rowId, "begin_range"), c.begin) << c.operation;
        EXPECT_EQ(grid->GetItemTextByName(rowId, "end_range"), c.end) << c.operation;
    }
}

TEST_F(QuotationInfoTest, TheChargeTypeChoosesTheUnitsOffered)
{
    Open("RZ_QUOTATION", nullptr);
    // Two weight charge types share one group of units, and pricing by vehicle type offers the
    // units of pieces.
    const struct {
        const char* chargeType;
        const char* group;
    } cases[] = {{"weight_piece", "weight"},
                 {"f_weight", "weight"},
                 {"volume", "volume"},
                 {"piece", "piece"},
                 {"vehicle_type", "piece"}};
    CControlItem* charge = Field("quotation_charge_type");
    for (const auto& c : cases) {
        Pick("quotation_charge_type", c.chargeType, c.chargeType);
        // Calls the dialog's handler directly as well, so the check does not depend on the combo's
        // own notification.
        dialog->OnItemChanged(31, charge->id);
        EXPECT_EQ(Field("value_unit")->table_type_item_value, c.group) << c.chargeType;
    }
}

// What the waybill form sends for a customer's road, as its fee look-up asks.
std::unique_ptr<CAPPParamItem> WaybillPriceLookup(FakeService& fake, const std::string& customer)
{
    // The call is built by hand and given straight to the fake service, so the look-up needs no
    // waybill form. Session, signature and user are filled in as for a logged-in client.
    FakeCall call;
    call.path = "/api/queryQuotation";
    // The customer is put into the JSON as it stands, so it must be UTF-8 text without quotes or
    // backslashes.
    call.json = R"({"customer_name":")" + customer + R"(","origin_station":")" + Utf8Text(u8"杭州") +
                R"(","dest_station":")" + Utf8Text(u8"南京") +
                R"(","department_id":"12","rz_query_type":"strict|with_range","offset":0,"rows":50})";
    call.sessionId = FakeService::SessionId();
    call.signatureOk = true;
    call.userName = "demo";
    const std::string answer = fake.Answer(call);
    auto reply = std::make_unique<CAPPParamItem>();
    // A reply that cannot be parsed is reported with its text, but the tree is still returned, so
    // the caller's checks run on whatever it holds.
    EXPECT_NE(ParseJsonText(reply.get(), answer.c_str(), static_cast<int>(answer.size())), nullptr) << answer;
    return reply;
}

TEST_F(QuotationInfoTest, ASavedQuotationPricesTheNextWaybillOfItsCustomersRoad)
{
    // One UTF-8 copy of the name serves both look-ups, before and after saving, so that the price
    // row found later can only come from this save.
    const std::string customer = Utf8Text(u8"绍兴轻纺城物流有限公司");
    // Before the quotation is saved the road has no price.
    EXPECT_EQ(WaybillPriceLookup(fake, customer)->GetChildValue("total"), "0");
    Open("RZ_QUOTATION", nullptr);
    Combo("customer_name")->SetWindowText("绍兴轻纺城物流有限公司");
    Combo("origin_province")->SetWindowText("浙江省");
    Combo("origin_city")->SetWindowText("杭州市");
    Combo("dest_province")->SetWindowText("江苏省");
    Combo("dest_city")->SetWindowText("南京市");
    Pick("business_type", "零担", "ltl");
    Pick("currency", "人民币", "CNY");
    Pick("quotation_charge_type", "按重量", "weight");
    platform::test::ProcessEvents();
    Pick("value_unit", "吨", "t");
    platform::test::ProcessEvents();
    Field("starting_price")->window->SetWindowText("80");
    CMyListCtrl* grid = Ranges();
    const int rowId = grid->GetRowId(0);
    grid->SetItemTextByName(rowId, "begin_range", "1");
    grid->SetItemTextByName(rowId, "price", "150");
    CommitOperation(rowId, "gt");
    // Entered again after the commit, so that the row is saved with a begin bound of 1 whatever
    // the commit did to the cell.
    grid->SetItemTextByName(rowId, "begin_range", "1");
    platform::test::ProcessEvents();
    EXPECT_EQ(WarningDuring([&] { dialog->OnCommandId(0, 1901); }), "");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertQuotation").empty(); }, 5000));
    // Waits for the id and not just for the request, so that the reply has been handled before the
    // road is looked up again.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return dialog->GetItemValue("RZ_QUOTATION", "id") == "9701"; }, 5000));

    // The waybill's look-up reads the quotation as saved: one price row for its range.
    const auto found = WaybillPriceLookup(fake, customer);
    const CAPPParamItem* rows = found->FindChild("items");
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->children.size(), 1u);
    const CAPPParamItem& row = *rows->children.front();
    EXPECT_EQ(row.GetChildValue("quotation_id"), "9701");
    // The look-up returns the charge type picked as quotation_charge_type under the name
    // price_type.
    EXPECT_EQ(row.GetChildValue("price_type"), "weight");
    // Here the unit is its code, while the insert request of the test above carries the text in
    // its unit field.
    EXPECT_EQ(row.GetChildValue("value_unit"), "t");
    EXPECT_EQ(row.GetChildValue("starting_price"), "80");
    EXPECT_EQ(row.GetChildValue("range_op_type"), "gt");
    EXPECT_EQ(row.GetChildValue("begin_range"), "1");
    EXPECT_EQ(row.GetChildValue("price"), "150");
    // The fee engine of the order forms prices 2 t of goods on that road by it.
    CAPPParamItem result;
    // The goods weigh 2000 kg, which is 2 t in the quotation's unit and more than the begin bound
    // of 1, so the "gt" row applies. A result of 0 means that a price was found.
    ASSERT_EQ(CalcFreightByBusinessType("", "", "", 3, 3, 2, 2, "1", "2000", "kg", "0", "m3", rows, &result),
              0);
    // 2 t x 150 = 300, well above the starting price of 80.
    EXPECT_EQ(result.GetChildValue("freight"), "300");
    // The row shows the price per kilogram of its goods.
    EXPECT_EQ(result.GetChildValue("price"), "0.15");
}

} // namespace quotation_test
