// The customer statement of waybills against the fake service: a new statement's defaults and
// its customer query, a saved statement read-only with all its lines, waybills added through
// a recording picker (totals on a new statement, an immediate save on a saved one), the save
// request, fee adjustments, the events of its waybills and of itself, and its picture.

#include "platform/testing/TestSeams.h"
#include "tests/Tavo/finance/statements/StatementHeadingChecks.h"
#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "src/dates/DateTime.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <cstdlib>
#include <map>
#include <set>

namespace
{

// One name serves in four places: the grid's item on the form, the container of its records, the
// lines in the save request and the lines on the print layout.
constexpr const char* kWaybillLines = "RZ_SHIPPING_ORDER_STATEMENT_ITEM";
// The stored statement of 杭州恒达纺织 with its 250 waybills.
constexpr const char* kWaybillStatementWithLines = "61001";

// The waybill picker as the tests script it: it hands back the waybills it was given.
class CRecordingWaybillPicker : public CSelectOrderDlg
{
  public:
    // The picker borrows the statement's dialog template, since the tests never look at its
    // controls.
    CRecordingWaybillPicker() : CSelectOrderDlg(CRZFinanceStatementDlg::kTemplate, nullptr) {}
    // Calls the set-up of CMyDialog directly and so passes over that of CSelectOrderDlg, leaving
    // the selection entirely to the test.
    BOOL OnInitDialog() override { return CMyDialog::OnInitDialog(); }
};

// The amounts are text, set on the record as given. An empty ssiType makes a plain waybill, while
// increase makes an adjustment line whose amount is in increase.
struct PickedWaybill {
    const char* id;
    const char* receiptPay;
    const char* monthly;
    const char* ssiType;
    const char* increase;
};

// A test opens one dialog through OpenNew or OpenSaved; the other helpers work on that dialog and
// need it to be open.
class StatementWaybillDlgTest : public StatementWriteOffTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The table definitions are global to the process, so they are loaded only when this table
        // is not there yet. Clearing first keeps a partly filled container from being loaded twice
        // over.
        if (theTableContainer.FindUITable("ui_table_rz_shipping_order_statement_item") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so everything added below lives
        // inside its environment.
        StatementWriteOffTest::SetUp();
        // The branch added below has this same id, and both helpers put it on the record as
        // department_id. That match is what lets a new statement find its bank name and account.
        busEnvironment.departmentId = "12";
        CAPPParamItem* branch = busEnvironment.departments.AddObject("item");
        branch->AddChild("id", "12");
        branch->AddChild("name", Utf8(u8"杭州分公司"));
        branch->AddChild("bank", Utf8(u8"工商银行杭州分行"));
        branch->AddChild("bank_account", "6222021202001234567");
        branch->AddChild("account_title", Utf8(u8"杭州恒达物流有限公司"));
        // The buttons of the form depend on these rights. The right for invoices is left out and
        // granted only by the test that needs it.
        for (const char* right : {"rz_s_order_statement_new", "rz_s_order_statement_update",
                                  "rz_s_order_statement_invalid", "rz_s_order_fee_adjust"})
            busEnvironment.Grant(right);
        // This comes before any test replaces a creator, so that a test's own creator is the one
        // that stays.
        RegisterFinanceCreators();
    }
    void TearDown() override
    {
        // The window goes before the object that handles its messages, and a test that opened no
        // dialog has nothing to destroy.
        if (statement && statement->GetSafeHwnd())
            statement->DestroyWindow();
        statement.reset();
        // The creators set by the tests capture the fixture or a local of the test by reference.
        // They are emptied here so that no later test can call one after its captures are gone.
        for (const char* name :
             {"CRZTMSSelectOrderForAddDlg", "CRZTMSShippingOrderDlg", "CRZSelectInvoiceDlg"})
            RegisterDialogCreator(name, {});
        StatementWriteOffTest::TearDown();
    }
    // The mode, size and department are set before Create, because the dialog sets itself up while
    // its window is being created.
    CRZFinanceShippingOrderStatementDlg& OpenNew()
    {
        statement = std::make_unique<CRZFinanceShippingOrderStatementDlg>();
        statement->m_editNew = 1;
        statement->SetDialogSize(1400, 780);
        statement->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(statement->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        Settle();
        return *statement;
    }
    // Works like OpenNew but with a record id in place of the new flag, and then waits for the
    // lines, which arrive after Create has returned. The statement must have at least one line, or
    // the wait runs out and the test fails.
    CRZFinanceShippingOrderStatementDlg& OpenSaved(const std::string& id)
    {
        statement = std::make_unique<CRZFinanceShippingOrderStatementDlg>();
        statement->SetDialogSize(1400, 780);
        statement->SetRecordId(id.c_str());
        statement->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(statement->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        // Completeness alone is not enough: the grid must also exist and hold rows before a test
        // may read them.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return statement->AreLinesComplete() && Grid() && Grid()->GetItemCount() > 0; }, 15000));
        Settle();
        return *statement;
    }
    CMyListCtrl* Grid()
    {
        // Gives null when the form has no such item or its window is not a grid, which the wait in
        // OpenSaved relies on while the form is still filling.
        const CControlItem* list = statement->FindItem(kWaybillLines);
        return list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    std::string Field(const char* name)
    {
        // Reads what the form's item holds, not the dialog's record; a test that wants the record
        // asks m_record itself.
        return statement->GetItemValue(statement->m_tableName, name).str();
    }
    // The next picker hands back these waybills with OK; what it was given is kept.
    void PickWaybills(std::vector<PickedWaybill> waybills)
    {
        // Keeps a copy of the opening arguments, so a test can check them after the picker has
        // closed.
        RegisterDialogCreator("CRZTMSSelectOrderForAddDlg", [this](const DialogOpenArgs& args) {
            pickerArgs = args;
            auto picker = std::make_unique<CRecordingWaybillPicker>();
            ApplyDialogOpenArgs(*picker, args);
            return std::unique_ptr<CMyDialog>(std::move(picker));
        });
        // The action is only queued here and runs when the picker opens, after this method has
        // returned. The waybills are therefore captured by value.
        platform::test::PushModalAction([this, waybills](HWND box) {
            auto* picker = static_cast<CRecordingWaybillPicker*>(CWnd::FromHandle(box));
            // 5001 is one of the waybills of the stored statement, so this tells whether the
            // editor handed its present lines to the picker.
            existingSeen = picker->IsExistingKey("5001") != FALSE;
            for (const PickedWaybill& waybill : waybills) {
                // The record is not deleted here: it passes to the picker's selection. A fresh one
                // is needed for each waybill.
                auto* record = new CRZTable;
                record->SetValue("id", waybill.id);
                record->SetValue("number", (std::string("YD") + waybill.id).c_str());
                record->SetValue("consignor_name", Utf8(u8"杭州恒达纺织有限公司").c_str());
                record->SetValue("receipt_pay", waybill.receiptPay);
                record->SetValue("monthly", waybill.monthly);
                record->SetValue("ssi_type", waybill.ssiType);
                record->SetValue("increase_fee", waybill.increase);
                picker->m_selectedRecords.AddTable(record);
            }
            // Closing comes last, once the selection is complete, because OnAdd carries on as soon
            // as the picker ends.
            picker->EndDialog(IDOK);
        });
    }

    std::unique_ptr<CRZFinanceShippingOrderStatementDlg> statement;
    DialogOpenArgs pickerArgs;
    // Written by the picker's action, so it means something only after a picker has run.
    bool existingSeen = false;
};

// Checks the defaults on the form, the one query a new statement sends, and the buttons its rights
// bring.
TEST_F(StatementWaybillDlgTest, ANewStatementStartsWaitingOverThisMonthWithItsBranchBank)
{
    auto& dlg = OpenNew();
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建客户对账单"));
    std::string first;
    std::string last;
    {
        char text[32];
        std::snprintf(text, sizeof text, "%d-%02d-01", GetCurrentYear(), GetCurrentMonth());
        first = text;
        // The last day comes from the calendar, so the period ends on the 28th, 29th, 30th or 31st
        // as the month has it.
        std::snprintf(text, sizeof text, "%d-%02d-%02d", GetCurrentYear(), GetCurrentMonth(),
                      DaysInMonth(GetCurrentYear(), GetCurrentMonth()));
        last = text;
    }
    EXPECT_EQ(Field("statement_start_date"), first);
    EXPECT_EQ(Field("statement_date"), last);
    EXPECT_EQ(Field("pay_limit_date"), GetTodayString());
    // The state is read from the record and not through Field, since this is about what the dialog
    // holds and not what the form shows.
    EXPECT_EQ(dlg.m_record.GetValue("statement_state"), CString("waiting"));
    EXPECT_EQ(Field("bk_name"), Utf8(u8"工商银行杭州分行"));
    EXPECT_EQ(Field("bk_number"), "6222021202001234567");
    // The customers of the period are asked for, the lines are not.
    EXPECT_EQ(
        QueryParams("/api/queryStatementConsignor"),
        (std::vector<std::string>{"rz_start_date=" + first, "rz_stop_date=" + last, "department_id=12"}));
    // A new statement has no lines to ask for yet; they come from the picker.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZSOrderStatementItem").empty());
    // The buttons the rights give, in one row without gaps.
    for (const int id : {1912, 1903, 1938, 1901, 1937, 1998, 1936, 1374, 1375, 1501, 1533})
        EXPECT_NE(dlg.FindItemById(id), nullptr) << id;
    // The fee calculation button is absent with the rights granted in SetUp.
    EXPECT_EQ(dlg.FindItemById(kCmdCalculateFees), nullptr);
    EXPECT_EQ(dlg.FindItemById(kCmdDelete)->name_rc.left - dlg.FindItemById(kCmdAdd)->name_rc.left, 90);
}

// The phone shown is the one number present, or both joined by a slash when the customer has both,
// as in the second case.
TEST_F(StatementWaybillDlgTest, PickingACustomerFillsItsPhoneOrMobileOrBoth)
{
    // The samples' day: the period these dialogs open on is the month of their documents.
    platform::test::PinnedWallClock clock(2026, 12, 19);
    auto& dlg = OpenNew();
    CControlItem* customer = dlg.FindItemIn(dlg.m_tableName, "customer_name");
    auto* box = dynamic_cast<CMyComboBox*>(customer->window);
    ASSERT_NE(box, nullptr);
    // The customers come from a query that is answered later, and three are needed, one for each
    // case.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() >= 3; }, 10000));
    const struct {
        const char* phone;
        const char* mobile;
        const char* shown;
    } cases[] = {{"", "13805718821", "13805718821"},
                 {"0571-86701002", "13957912240", "0571-86701002/13957912240"},
                 {"0571-86701003", "", "0571-86701003"}};
    for (int entry = 0; entry < 3; ++entry) {
        // Each entry of the box points to its customer's record. Changing the record in place sets
        // up the case without another query.
        auto* record = static_cast<CRZTable*>(box->GetItemData(entry));
        ASSERT_NE(record, nullptr);
        record->SetValue("phone", cases[entry].phone);
        record->SetValue("mobile", cases[entry].mobile);
        box->SetCurSel(entry, FALSE);
        // The change handler is called directly, because choosing an entry in code is not the same
        // as a user choosing it.
        dlg.OnItemChanged(31, customer->id);
        EXPECT_EQ(Field("customer_phone"), cases[entry].shown) << entry;
    }
}

// Covers the caption, the number of lines, the exact query for them and the locked number box.
TEST_F(StatementWaybillDlgTest, ASavedStatementOpensReadOnlyWithAllItsLines)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    // The expected number is read from the store, so the check follows the sample data when that
    // changes.
    const std::string number = Ledger().Field("RZ_SHIPPING_ORDER_STATEMENT", id, "number");
    EXPECT_EQ(dlg.GetCaptionText(), CString((std::string("客户对账单【") + number + "】").c_str()));
    EXPECT_EQ(Grid()->GetItemCount(), 250);
    EXPECT_EQ(QueryParams("/api/queryRZSOrderStatementItem"),
              (std::vector<std::string>{"rz_query_type=s_order|s_fee|s_finance", "department_id=12",
                                        "shipping_order_statement_id=" + id}));
    // The customers are asked for only on a new statement; a saved one already has its customer.
    EXPECT_TRUE(fake.CallsTo("/api/queryStatementConsignor").empty());
    // Read-only until 修改: the number cannot be typed over.
    const CControlItem* numberItem = dlg.FindItemIn(dlg.m_tableName, "number");
    EXPECT_NE(numberItem->window->GetStyle() & ES_READONLY, 0U);
}

TEST_F(StatementWaybillDlgTest, WaybillsAddedToANewStatementTotalIt)
{
    auto& dlg = OpenNew();
    // The fees add up to 100.10 + 20.00 + 50.05 = 170.15. The 12.34 of the third line stays out
    // until its toggle is on.
    PickWaybills({{"7001", "100.10", "20.00", "", "0"},
                  {"7002", "0", "50.05", "", "0"},
                  {"7003", "0", "0", "increase", "12.34"}});
    // The picker is modal, so this returns only after the queued action has closed it; the rows
    // can be checked at once.
    dlg.OnAdd(0, 1912);
    EXPECT_EQ(pickerArgs.mode, kCmdPickWaybills);
    EXPECT_EQ(pickerArgs.GetField("department_id"), CString("12"));
    EXPECT_EQ(Grid()->GetItemCount(), 3);
    const CRZTableContainer* lines = dlg.FindTableContainer(kWaybillLines);
    ASSERT_NE(lines, nullptr);
    // The picked record's id becomes the line's shipping_order_id, and the line's own id is empty
    // because the line is not stored yet.
    EXPECT_EQ(lines->Records().front()->GetValue("shipping_order_id"), CString("7001"));
    EXPECT_EQ(lines->Records().front()->GetValue("id"), CString());
    EXPECT_EQ(Field("receivable"), "170.15");
    EXPECT_EQ(Field("c_v_receivable"), "170.15");
    // The increase line counts once its toggle is on; the tax follows the receivable.
    dlg.SetItemValue(dlg.m_tableName, "tax_rate", "6");
    dlg.SetItemValue(dlg.m_tableName, "add_increase_fee", "1");
    // The total is asked for explicitly after the two fields are set. It gives 170.15 + 12.34 =
    // 182.49; at 6 percent that is 193.4394, shown as 193.44, and the taxes are 193.44 - 182.49 =
    // 10.95.
    dlg.ComputeTotals();
    EXPECT_EQ(Field("receivable"), "182.49");
    EXPECT_EQ(Field("tax_value"), "193.44");
    EXPECT_EQ(Field("taxes"), "10.95");
    // Adding to a new statement only changes the form; neither an update nor an insert goes out
    // before the user saves.
    EXPECT_TRUE(fake.CallsTo("/api/updateRZSOrderStatement").empty());
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrderStatement").empty());

    // The save: the form's fields and one line per row, numbered from 1.
    CAPPParamItem params;
    // Builds the request without sending it, so its content can be checked apart from the service.
    ASSERT_TRUE(dlg.BuildLinesSaveRequest(params, "shipping_order_id"));
    const CAPPParamItem* item = params.FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    for (const char* field : {"customer_name", "statement_start_date", "receivable", "add_increase_fee",
                              "tax_rate", "bk_name", "op_name"})
        EXPECT_NE(item->FindChild(field), nullptr) << field;
    // The choice of title stays on this side and is not part of what is saved.
    EXPECT_EQ(item->FindChild("title_use_custom"), nullptr);
    const CAPPParamItem* sentLines = item->FindChild(kWaybillLines);
    ASSERT_NE(sentLines, nullptr);
    ASSERT_EQ(sentLines->children.size(), 3U);
    const auto& third = sentLines->children[2];
    EXPECT_EQ(third->GetChildValue("shipping_order_id"), "7003");
    EXPECT_EQ(third->GetChildValue("ssi_type"), "increase");
    EXPECT_EQ(third->GetChildValue("iseq"), "3");
    // The picked record had seven fields set, but the line sent has four, so a line is not simply
    // a copy of its record.
    EXPECT_EQ(third->children.size(), 4U);
}

// A new statement is saved by 保存 once a customer and waybills are chosen: the service's number
// then stands in the caption and the number box, and its totals in the form.
TEST_F(StatementWaybillDlgTest, ANewStatementWithItsWaybillsIsSavedAndShowsTheServicesNumber)
{
    auto& dlg = OpenNew();
    // The same customer name stands on the waybill the picker hands back.
    dlg.SetItemValue(dlg.m_tableName, "customer_name", Utf8(u8"杭州恒达纺织有限公司").c_str());
    // The store's sample waybill of that customer, 120.00 paid on the spot, and one of 80.00 a month.
    ASSERT_TRUE(fake.RecordStore().Update(
        kWaybillRecords, "61001",
        FakeRecordStore::Record{{"monthly", "80.00"}, {"settlement_type", "monthly"}}));
    // This 61001 is a waybill; the stored statement used by other tests has the same id in another
    // table. The monthly fee equals the one just put in the store.
    PickWaybills({{"61001", "0", "80.00", "", "0"}});
    dlg.OnAdd(0, 1912);
    // Before the save this is the form's own total, written without decimals; after the save the
    // service's 80.00 replaces it.
    EXPECT_EQ(Field("receivable"), "80");
    const CControlItem* save = dlg.FindItemById(kCmdSave);
    ASSERT_NE(save, nullptr);
    // The command is sent only once the save button is enabled, as a user would have to wait for
    // it too.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return save->window->IsWindowEnabled() != FALSE; }, 5000));
    (void)dlg.OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/insertRZSOrderStatement").empty(); }, 10000));
    // Settling before the count gives a second, unwanted insert the time to show up.
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/insertRZSOrderStatement").size(), 1U);
    // The number comes back after the insert, so it needs a wait of its own.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Field("number") == "DZ2612190001"; }, 10000));
    EXPECT_EQ(dlg.GetCaptionText(), CString("客户对账单【DZ2612190001】"));
    // The totals as the service keeps them.
    EXPECT_EQ(Field("receivable"), "80.00");
    EXPECT_EQ(Field("statement_state"), "waiting");
    // The waybill in the store now carries the statement's number, which shows that the service
    // booked the waybill and not just the statement.
    EXPECT_EQ(fake.RecordStore().Find(kWaybillRecords, "61001")->at("statement_number"), "DZ2612190001");
}

// On a saved statement, OnAdd itself leads to an update, without a save command from the test.
TEST_F(StatementWaybillDlgTest, WaybillsAddedToASavedStatementAreSavedAtOnce)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    // Only the dialog's record is changed here, not the stored statement.
    dlg.m_record.SetValue("statement_state", "waiting");
    PickWaybills({{"7101", "10.00", "0", "", "0"}});
    // The sample lines name waybills the store does not hold: the service refuses the save and
    // the editor says so.
    std::string warning;
    // This second action is for the warning box. The actions answer dialogs in the order they were
    // queued, so it has to follow the picker's.
    platform::test::PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    dlg.OnAdd(0, 1912);
    // The statement's own waybills were handed over as already there.
    EXPECT_TRUE(existingSeen);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/updateRZSOrderStatement").empty(); }, 20000));
    // The warning opens after the request has gone out. Waiting for its text also keeps the action
    // from running once the local it writes to is gone.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
    CAPPParamItem params;
    const auto call = fake.CallsTo("/api/updateRZSOrderStatement").back();
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    const CAPPParamItem* lines = params.FindChild("items")->FindChild("item")->FindChild(kWaybillLines);
    ASSERT_NE(lines, nullptr);
    // The request holds the whole statement, 250 stored lines and the new one, and not just the
    // addition.
    ASSERT_EQ(lines->children.size(), 251U);
    EXPECT_EQ(lines->children.front()->GetChildValue("iseq"), "1");
    EXPECT_EQ(lines->children.back()->GetChildValue("shipping_order_id"), "7101");
    // Numbering runs on over old and new lines alike, so the added one ends at 251.
    EXPECT_EQ(lines->children.back()->GetChildValue("iseq"), "251");
}

TEST_F(StatementWaybillDlgTest, WaybillsPutOntoAnInvoiceShowItOnceTheServiceHasBookedThem)
{
    // Granted before the statement opens, since its buttons follow the rights.
    busEnvironment.Grant("rz_invoice_mg");
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    CMyListCtrl* grid = Grid();
    // A position in the grid is not a row id: the position gives the id, and the id gives the
    // record.
    const auto waybillAt = [&](int pos) {
        return grid->GetItemData(grid->GetRowId(pos))->GetValue("shipping_order_id");
    };
    // The ids are taken before the command, because the lines are loaded again afterwards and
    // positions or records may not stay the same.
    const CString first = waybillAt(0);
    const CString third = waybillAt(2);
    const CString second = waybillAt(1);
    // The first and third rows are checked and the second is left out, to show that only checked
    // waybills go onto the invoice.
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    grid->SetCheck(grid->GetRowId(2), 0, 1);
    // The invoice picker closes with the second invoice chosen.
    RegisterDialogCreator("CRZSelectInvoiceDlg", [](const DialogOpenArgs& args) {
        // The same recording picker serves for the invoices, since its set-up does nothing of its
        // own.
        auto picker = std::make_unique<CRecordingWaybillPicker>();
        ApplyDialogOpenArgs(*picker, args);
        return std::unique_ptr<CMyDialog>(std::move(picker));
    });
    platform::test::PushModalAction([](HWND box) {
        auto* picker = static_cast<CMyDialog*>(CWnd::FromHandle(box));
        // The chosen invoice goes back to the editor through the picker's record, under
        // invoice_id.
        picker->m_record.SetValue("invoice_id", "9702");
        picker->EndDialog(IDOK);
    });
    // Opening the statement has already asked for the lines, so the count so far is needed to
    // recognise the new query.
    const size_t asked = fake.CallsTo("/api/queryRZSOrderStatementItem").size();
    (void)dlg.OnCommandId(0, 2002);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertRZInvoiceItem").empty(); }, 20000));
    // The lines are asked again once the service has booked the waybills, and show it.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // The lines were complete and 250 in number before the command too, so those two
            // conditions mean something only together with a newer query.
            return fake.CallsTo("/api/queryRZSOrderStatementItem").size() > asked && dlg.AreLinesComplete() &&
                   Grid()->GetItemCount() == 250;
        },
        15000));
    Settle();
    // The lines are looked up by waybill id, so the check does not depend on the order in which
    // they come back.
    std::map<std::string, std::string> invoiced;
    for (const CRZTable* line : dlg.FindTableContainer(kWaybillLines)->Records())
        invoiced[line->GetValue("shipping_order_id").str()] = line->GetValue("make_invoice").str();
    EXPECT_EQ(invoiced[first.str()], "1");
    EXPECT_EQ(invoiced[third.str()], "1");
    EXPECT_EQ(invoiced[second.str()], "");
}

// One line of the 250 is marked as changed, and one request with just that line is expected.
TEST_F(StatementWaybillDlgTest, FeeAdjustmentsOfSavedLinesGoOutOnceAndLeaveAdjustMode)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    CRZTableContainer* lines = dlg.FindTableContainer(kWaybillLines);
    ASSERT_NE(lines, nullptr);
    CRZTable* edited = lines->Records().front();
    edited->SetValue("adjust_fee", "-5.00");
    edited->SetValue("adjust_remark", "ok");
    // The mark tells the changed line from the other 249, which must not go out.
    edited->SetValue("is_dirty", "1");
    // With adjusting already on, the call below sends the changes and turns it off again.
    dlg.m_adjusting = 1;
    EXPECT_EQ(dlg.OnAdjustFee(0, 1375), 1);
    EXPECT_EQ(dlg.m_adjusting, 0);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/adjustRZSOrderFee").empty(); }, 10000));
    // The request names the line by its own id and the waybill by shipping_order_id; both are
    // needed, as they are different records.
    EXPECT_EQ(Sent("/api/adjustRZSOrderFee"),
              (std::vector<std::vector<std::string>>{
                  {"id=" + edited->GetValue("id").str(),
                   "shipping_order_id=" + edited->GetValue("shipping_order_id").str(), "adjust_fee=-5.00",
                   "adjust_remark=ok"}}));
}

TEST_F(StatementWaybillDlgTest, TheSettlementChoiceShowsAllTheSettledOrTheOpenLines)
{
    auto& dlg = OpenSaved(kWaybillStatementWithLines);
    CRZTableContainer* lines = dlg.FindTableContainer(kWaybillLines);
    ASSERT_NE(lines, nullptr);
    // Every fifth line as the service reports a settled one.
    std::multiset<std::string> settled;
    // Sets that keep duplicates are used, so a line shown twice would fail the comparison while
    // the order of the rows does not matter.
    std::multiset<std::string> open;
    int n = 0;
    for (CRZTable* line : lines->Records()) {
        const bool closed = n++ % 5 == 0;
        line->SetValue("is_closed", closed ? "1" : "0");
        (closed ? settled : open).insert(line->GetValue("id").str());
    }
    // A line without an id could not be told from another, so the comparison would prove little.
    ASSERT_EQ(settled.count("") + open.count(""), 0U);
    // Applies a choice and collects the ids of the rows then in the grid, so it sees what is shown
    // and not what is loaded.
    const auto shownFor = [&](const char* choice) {
        dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz(choice));
        std::multiset<std::string> shown;
        CMyListCtrl* grid = Grid();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                shown.insert(record->GetValue("id").str());
        return shown;
    };
    EXPECT_EQ(shownFor("s_closed"), settled);
    EXPECT_EQ(shownFor("s_not"), open);
    std::multiset<std::string> all = settled;
    all.insert(open.begin(), open.end());
    // Asked for last, after two filters, to show that filtering hides lines and does not drop
    // them.
    EXPECT_EQ(shownFor("s_all"), all);
    // The loop above passes over rows without a record; the plain count makes sure there are none
    // of these.
    EXPECT_EQ(Grid()->GetItemCount(), 250);
}

// The name of the event decides which id is compared: the statement's own id, or the waybill ids
// of its lines.
TEST_F(StatementWaybillDlgTest, EventsReloadOnlyForTheStatementOrOneOfItsWaybills)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    const auto statementQueries = [&] { return fake.CallsTo("/api/queryRZSOrderStatement").size(); };
    // Opening has already queried the statement, so everything below is measured against this
    // count.
    const size_t before = statementQueries();
    const auto event = [&](const char* name, const std::string& eventId) {
        CAPPParamItem row;
        row.AddChild("id", eventId);
        dlg.RefreshEventRow(name, &row);
        // Settling after each event gives a reload time to reach the service, so an unchanged
        // count really means that none was sent.
        Settle();
    };
    // A statement event carrying the id of one of its waybills is not about this statement.
    event("rz_shipping_order_statement", "5001");
    // A waybill event carrying the statement's own id is not about one of its waybills.
    event("rz_shipping_order", id);
    // This id belongs to no line of the statement.
    event("rz_shipping_order", "99999");
    EXPECT_EQ(statementQueries(), before);
    event("rz_shipping_order_statement", id);
    // Each event that matches brings exactly one more query: one for the statement itself, then a
    // second for its waybill.
    EXPECT_EQ(statementQueries(), before + 1);
    event("rz_shipping_order", "5001");
    EXPECT_EQ(statementQueries(), before + 2);
    EXPECT_NE(fake.CallsTo("/api/queryRZSOrderStatement").back().json.find("\"rz_query_type\":\"all\""),
              std::string::npos);
}

TEST_F(StatementWaybillDlgTest, EnterOpensTheWaybillOfTheCurrentLine)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    std::vector<DialogOpenArgs> opened;
    // The creator keeps the arguments and returns a bare dialog, so no real waybill editor is
    // needed. The vector must outlive the creator's use, which TearDown ends.
    RegisterDialogCreator("CRZTMSShippingOrderDlg", [&opened](const DialogOpenArgs& args) {
        opened.push_back(args);
        auto editor = std::make_unique<CMyDialog>(CRZFinanceStatementDlg::kTemplate, nullptr);
        return editor;
    });
    // Without a current line there is nothing to open, and the call must return quietly.
    Grid()->SetCurSel(-1);
    dlg.OnListActivate(0, 0);
    EXPECT_TRUE(opened.empty());
    Grid()->SetCurSel(1);
    // Lets the change of the current row be handled before the activation that depends on it.
    platform::test::ProcessEvents();
    // The answer is queued first, because the next call blocks in the modal editor until something
    // closes it.
    platform::test::PushModalAnswer(IDCANCEL);
    dlg.OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 1U);
    // The editor opens by the line's shipping_order_id; the line's own id would name a different
    // record.
    EXPECT_EQ(opened[0].GetField("id"),
              Grid()->GetItemData(Grid()->GetRowId(1))->GetValue("shipping_order_id"));
}

TEST_F(StatementWaybillDlgTest, BuiltWithoutAParentItMakesNoWindowAndSendsNothing)
{
    const size_t before = fake.Calls().size();
    // The object is built but Create is not called. The print layout test further down depends on
    // this being possible.
    CRZFinanceShippingOrderStatementDlg detached;
    EXPECT_EQ(detached.GetSafeHwnd(), nullptr);
    EXPECT_EQ(detached.m_printType, CString("shipping_order_statement"));
    // Gives a request started by the constructor time to appear before the calls are counted.
    Settle();
    EXPECT_EQ(fake.Calls().size(), before);
}

// Guards against a blank picture: it checks the width and that the area of the rows is not just
// white.
TEST_F(StatementWaybillDlgTest, TheSavedStatementRendersItsFormButtonsAndLines)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    dlg.ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(dlg.GetSafeHwnd());
    // The picture is kept only when the variable names a file; the checks are the same either way.
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_DLG_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_EQ(shot.width, 1400);
    const CControlItem* list = dlg.FindItem(kWaybillLines);
    CRect rows = list->value_rc;
    // The item's rectangle starts below the caption, while the picture covers the whole window, so
    // it is moved down by the caption's height.
    rows.OffsetRect(0, dlg.m_captionHeight);
    // Leaves out the top 30 pixels of the list and looks at the 60 below them; the bottom is set
    // from the new top, so this order matters.
    rows.top += 30;
    rows.bottom = rows.top + 60;
    EXPECT_GT(shot.CountDifferent(rows, RGB(255, 255, 255)), 2000);
}

// The print layout's elements by name.
std::map<std::string, const CControlItem*> PrintElements(const CControlItem& root)
{
    // Flattens the layout by name, one level into containers only; children of other items, such
    // as the list's columns, stay out. The pointers belong to the tree and last only as long as it
    // does.
    std::map<std::string, const CControlItem*> elements;
    for (const CControlItem* child : root.GetChildren()) {
        elements[child->name.str()] = child;
        for (const CControlItem* inner : child->GetChildren())
            if (child->type == "container")
                elements[inner->name.str()] = inner;
    }
    return elements;
}

// With no tax or collect fee set, only the receivable is printed. Both page orientations are
// checked, with every expected position derived from the page size.
TEST_F(StatementWaybillDlgTest, ThePrintLayoutBuiltWithoutAWindowShowsTheReceivableOnly)
{
    session->departmentTitle = Utf8(u8"杭州恒达物流").c_str();
    for (const int landscape : {1, 0}) {
        CRZFinanceShippingOrderStatementDlg designer;
        // The layout is handed over to the caller, who must delete it; the smart pointer does so
        // at the end of each round.
        std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("shipping_order_statement", landscape));
        ASSERT_NE(root, nullptr);
        // Width and height change places between the two rounds.
        const int W = landscape ? 2970 : 2100;
        const int H = landscape ? 2100 : 2970;
        EXPECT_EQ(root->value_rc, CRect(0, 0, W, H));
        auto elements = PrintElements(*root);
        EXPECT_EQ(elements["title"]->displayname, CString("杭州恒达物流客户【对账单】"));
        // Presence is checked with count, since indexing a missing name would add a null entry to
        // the map and make it look present.
        EXPECT_EQ(elements.count("receivable"), 1U);
        EXPECT_EQ(elements.count("tax_value"), 0U);
        EXPECT_EQ(elements.count("tax_rate"), 0U);
        EXPECT_EQ(elements.count("collect_fee"), 0U);
        // The heading row: the customer after the receivable, the number ending at the right
        // margin, every box clear of the next.
        EXPECT_EQ(elements["customer_name"]->name_rc.left, elements["receivable"]->value_rc.right);
        // The right edge is 2870 on the wide page and 2000 on the tall one.
        EXPECT_EQ(elements["number"]->value_rc.right, W - 100);
        // The helper returns the faults it finds as text, so a failure names the boxes concerned.
        EXPECT_EQ(StatementHeadingFaults(*root, {"statement_start_date", "statement_date", "receivable",
                                                 "customer_name", "customer_phone", "number"}),
                  std::vector<std::string>{});
        EXPECT_EQ(elements["print_date"]->value, CString(GetTodayString().c_str()));
        EXPECT_EQ(elements["bank_account_info"]->value_rc, CRect(100, H - 30, 1150, H + 40));
        // The lines fill the list's width.
        const CControlItem* list = elements[kWaybillLines];
        // A missing list would come out of the map as null, so it is checked before its columns
        // are read.
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->GetChildCount(), 10);
        // The last column ends at 2770 on the wide page and at 1900 on the tall one.
        EXPECT_EQ(list->GetChild(list->GetChildCount() - 1)->name_rc.right, W - 200);
    }
}

TEST_F(StatementWaybillDlgTest, AStatementWithTaxAndCollectFeePrintsBothAndTheCustomersTitle)
{
    auto& dlg = OpenNew();
    dlg.SetItemValue(dlg.m_tableName, "customer_name", Utf8(u8"宁波海润电器有限公司").c_str());
    // The tax value is set directly and no total is computed, so the layout is shown to go by what
    // the form holds.
    dlg.SetItemValue(dlg.m_tableName, "tax_value", "1060.00");
    dlg.SetItemValue(dlg.m_tableName, "tax_rate", "6");
    dlg.SetItemValue(dlg.m_tableName, "collect_fee", "35.00");
    // With this on, the customer's name takes the place of the department's title in the heading.
    dlg.FindItem("title_use_custom")->SetValue("1");
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("shipping_order_statement", 1));
    auto elements = PrintElements(*root);
    EXPECT_EQ(elements["title"]->displayname, CString("宁波海润电器有限公司客户【对账单】"));
    // The amount with tax replaces the plain receivable; the two are not printed together.
    EXPECT_EQ(elements.count("tax_value"), 1U);
    EXPECT_EQ(elements.count("receivable"), 0U);
    ASSERT_EQ(elements.count("tax_rate"), 1U);
    EXPECT_EQ(elements["tax_rate"]->fmt, 0x202U);
    ASSERT_EQ(elements.count("collect_fee"), 1U);
    // 代收款 follows the tax rate and the customer follows 代收款, every box clear of the next.
    EXPECT_EQ(elements["collect_fee"]->name_rc.left, elements["tax_rate"]->value_rc.right);
    EXPECT_EQ(elements["customer_name"]->name_rc.left, elements["collect_fee"]->value_rc.right);
    EXPECT_EQ(
        StatementHeadingFaults(*root, {"statement_start_date", "statement_date", "tax_value", "tax_rate",
                                       "collect_fee", "customer_name", "customer_phone", "number"}),
        std::vector<std::string>{});

    // Collect fee 0: no 代收款, and the customer follows the tax rate.
    dlg.SetItemValue(dlg.m_tableName, "collect_fee", "0.00");
    // The new layout is built before the old one is deleted, and from then on the earlier map
    // points to deleted items. It must be filled again before anything is read from it.
    root.reset(dlg.BuildPrintLayout("shipping_order_statement", 1));
    elements = PrintElements(*root);
    EXPECT_EQ(elements.count("collect_fee"), 0U);
    // The chain of boxes closes up: without the collect fee, the customer starts where the tax
    // rate ends.
    EXPECT_EQ(elements["customer_name"]->name_rc.left, elements["tax_rate"]->value_rc.right);
}

// Draws the layout into a bitmap in memory and looks for ink in three bands, so a page that lays
// out well but prints empty is caught.
TEST_F(StatementWaybillDlgTest, ThePrintLayoutDrawsThroughThePrintEngine)
{
    const std::string id = kWaybillStatementWithLines;
    auto& dlg = OpenSaved(id);
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("shipping_order_statement", 1));
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    // The bitmap that was selected before is kept, because the new one must be taken out of the
    // device context before it is destroyed.
    CBitmap* old = dc.SelectObject(&bitmap);
    // A new bitmap has no defined content, and the checks count what differs from white, so the
    // page is painted white first.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)dlg.PrintTemplatePage(&dc, "shipping_order_statement", 0, 0, 0, root.get(), 0, 0, 1, nullptr,
                                nullptr, 1, 1);
    // The picture is taken while the bitmap is still selected; after the last line of the test
    // there would be nothing to read.
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng(keep);
    // The title band, the header row and the lines all carry ink.
    EXPECT_GT(shot.CountDifferent(CRect(40, 20, width - 40, 70), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 400), RGB(255, 255, 255)), 2000);
    // The bitmap was declared after the device context and so is destroyed first; it must not be
    // selected at that point.
    dc.SelectObject(old);
}

} // namespace
