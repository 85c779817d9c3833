// Invoices against the fake service's book: the customer's titles offered to a new invoice and
// the taxpayer number they bring, the request a save sends, an invoice booked once whatever
// becomes of the reply, the lines of a saved invoice only, the lists' rules; the charge
// adjustment with its id; the transport-order invoicing in its two modes with its cities.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/invoices/InvoiceOrderDlg.h"
#include "Tavo/finance/invoices/RZAdjustFeeDlg.h"
#include "Tavo/finance/invoices/RZInvoiceDetailDlg.h"
#include "Tavo/finance/invoices/RZInvoiceDlg.h"
#include "Tavo/finance/invoices/RZInvoiceMgDlg.h"
#include "Tavo/finance/invoices/RZInvoiceMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeServiceInvoiceChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The program's item windows, with the invoice types the service's constants hold.
class CInvoiceTestWindows : public CItemWindowsContext
{
  public:
    // The whole constant group is built here once: the group's node holds one "item" child per
    // invoice type, and each of those holds a "code" and a "descr" child.
    CInvoiceTestWindows()
    {
        // The names are u8 literals, so their type is const char8_t*. The cast below hands their
        // UTF-8 bytes on unchanged to a call that takes plain char text.
        for (const auto& [code, descr] :
             {std::pair{"zp", u8"增值税专用发票"}, std::pair{"pp", u8"增值税普通发票"}}) {
            CAPPParamItem* row = types.AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    // Numbers are counted per dialog. The id given out is the value before the increment, so a
    // dialog whose counter stands at 5 gets 5 and keeps 6 for its next control.
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    // The delta carries its sign, so the same call counts a change in and takes it back out.
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    // The result points into this object and is not a copy, so it holds good for as long as the
    // context lives. A group other than inv_type gives null.
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        return std::string(type) == "inv_type" ? &types : nullptr;
    }
    CAPPParamItem types;
};

// Fixture of the invoice tests. The helpers drive a dialog as a user would, by value, change
// notice and command, and then look at three places: the dialog's fields, the requests the fake
// service received and the records it stored.
class InvoiceTest : public ListPageSampleTest
{
  protected:
    ItemWindowsScope itemWindows;
    CInvoiceTestWindows windows;
    // The table container is global to the test program, so another suite may already have filled
    // it. The presence of ui_invoice decides whether to load, and the container is emptied first
    // so that a full load does not land on top of a partial one.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_invoice") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The item-window context goes in before the base's set-up, and therefore before a test
    // creates its first dialog.
    void SetUp() override
    {
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
    }
    // Tests queue modal answers as an upper limit, so some may be left when a test ends. They are
    // dropped here, as a left-over answer would otherwise close a box of the next test.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        ListPageSampleTest::TearDown();
    }
    // Takes the dialog over, gives it its size before the window exists, creates it under the host
    // and hands the same object back. A failed Create is reported with EXPECT, since an ASSERT
    // cannot be used in a function that returns a value.
    template <class Dialog>
    std::unique_ptr<Dialog> Open(std::unique_ptr<Dialog> dialog, int width, int height)
    {
        dialog->SetDialogSize(width, height);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
    // A new invoice for the 恒达 statement (or another customer), as command 1592 opens it.
    std::unique_ptr<CRZInvoiceDlg> NewInvoice(const char8_t* customer = u8"杭州恒达纺织有限公司")
    {
        auto editor = std::make_unique<CRZInvoiceDlg>(&host);
        // m_editNew marks the record as new. It and the three record values must be set before
        // Open, because the customer query goes out as the dialog is opened.
        editor->m_editNew = 1;
        editor->m_record.SetValue("order_id", "61001");
        editor->m_record.SetValue("order_type", "SST");
        editor->m_record.SetValue("customer_name", Utf8Text(customer).c_str());
        // Calls pile up over a test, so the number so far is taken before the dialog opens. With
        // two queries already made the wait below is for the third, not for one that an earlier
        // dialog sent.
        const size_t asked = fake.CallsTo("/api/queryRZCustomer").size();
        auto opened = Open(std::move(editor), 500, 600);
        EXPECT_TRUE(AwaitPost("/api/queryRZCustomer", asked + 1));
        EXPECT_TRUE(WaitUntilDone(client));
        return opened;
    }
    // Opens an invoice by its id, without m_editNew, and returns once the loaded number shows in
    // the form. The sample must have an inv_no: with an empty one the wait runs its full ten
    // seconds and fails.
    std::unique_ptr<CRZInvoiceDlg> StoredInvoice(const char* id)
    {
        auto editor = std::make_unique<CRZInvoiceDlg>(&host);
        editor->m_record.SetValue("id", id);
        auto opened = Open(std::move(editor), 500, 600);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !Value(*opened, "inv_no").empty(); }, 10000));
        return opened;
    }
    // Reads a field through the dialog's own table name, so one helper serves the invoice, charge
    // and application dialogs alike.
    static std::string Value(CMyDialog& dialog, const char* name)
    {
        return dialog.GetItemValue(dialog.m_tableName.str().c_str(), name).str();
    }
    // Sets the value and lets pending events run, but does not call OnItemModified. A test that
    // needs the dialog's reaction to the change calls that itself afterwards. The field must
    // exist, as the item found is used without a check.
    static void Type(CMyDialog& dialog, const char* name, const std::string& text)
    {
        dialog.FindItemIn(dialog.m_tableName.str().c_str(), name)->SetValue(text.c_str());
        platform::test::ProcessEvents();
    }
    // False stands for three cases: no such button, a button without a window, and a disabled one.
    // Where the difference matters the tests look at FindItemById for null instead.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    static bool ItemEnabled(CMyDialog& dialog, const char* name)
    {
        // Edits are made read-only, combos and boxes disabled: the item keeps which.
        CControlItem* item = dialog.FindItemIn(dialog.m_tableName.str().c_str(), name);
        // Bit 0x4 of the item's state is what counts as enabled here. A missing item or one
        // without a window reads as not enabled, so a true answer also proves that the field is
        // there.
        return item != nullptr && item->window != nullptr && (item->state & 0x4) != 0;
    }
    // The fields of the last request to the path, by name.
    std::map<std::string, std::string> LastItem(const std::string& path)
    {
        // Each sent field is a text "name=value", cut at its first equals sign: "inv_amt=76.50"
        // gives inv_amt and 76.50, and a further sign stays in the value. Without a request the
        // map is empty, and the tests' at() then throws and fails the test.
        std::map<std::string, std::string> fields;
        // The empty vector keeps back() from being called when nothing was sent. It also makes the
        // conditional yield a vector by value, which the loop keeps alive after the list returned
        // by ItemsSentTo is gone.
        for (const auto& field :
             ItemsSentTo(path).empty() ? std::vector<std::string>{} : ItemsSentTo(path).back()) {
            const size_t eq = field.find('=');
            fields[field.substr(0, eq)] = field.substr(eq + 1);
        }
        return fields;
    }
    // Types the city's name into its box and picks the region of the code from the list the
    // typed name brought.
    void PickCity(CMyDialog& dialog, const char* city, const char8_t* typed, const char* code)
    {
        // The ASSERTs below leave this helper only, not the test that called it. After a failed
        // pick the test goes on and its later checks fail as well.
        CControlItem* item = dialog.FindItemIn(CInvoiceOrderDlg::kTable, city);
        const size_t asked = fake.CallsTo("/api/queryRegion").size();
        // The combo takes the text as typed; its change notice is the dialog's.
        Type(dialog, city, Utf8Text(typed));
        // Type has only put the text in. This notice is what makes the dialog ask for regions, so
        // the query counted above must come after it.
        dialog.OnItemModified(0, item->id);
        ASSERT_TRUE(AwaitPost("/api/queryRegion", asked + 1));
        const FakeCall query = fake.CallsTo("/api/queryRegion").back();
        EXPECT_NE(query.json.find(R"("level":"2")"), std::string::npos) << query.json;
        CMyComboBox* box = item_windows::LiveComboOf(item);
        // The request has been seen, but its reply may still be on the way. The entries have to be
        // in the box before the typed name can be looked up.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() > 0; }, 10000));
        ASSERT_GE(box->FindCode(Utf8Text(typed).c_str()), 0);
        (void)box->SetCurSel(box->FindCode(Utf8Text(typed).c_str()), TRUE);
        // The entry is selected first and the dialog told second, as it is the selected entry
        // whose region the dialog takes over. The code then stands in the field named after the
        // city, for example consignor_city_code for consignor_city.
        dialog.OnItemChanged(0, item->id);
        EXPECT_EQ(Value(dialog, (std::string(city) + "_code").c_str()), code);
    }
    // Queues answers for up to the given number of modal boxes. They must be queued before the
    // command that raises the boxes, since a modal box holds that command up until it is closed.
    void CatchWarnings(int count)
    {
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                // Only a CWarningDlg has its text noted. Another kind of box is closed with OK
                // just the same but leaves no entry, so the size of warnings is the number of
                // warning boxes and not of all boxes.
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warnings.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // Takes out every entry of that name, so a right granted twice is gone after one call. A right
    // that is not held changes nothing.
    void Revoke(const char* right)
    {
        auto& held = session.rights.children;
        held.erase(std::remove_if(held.begin(), held.end(),
                                  [right](const auto& item) { return item->GetChildValue("name") == right; }),
                   held.end());
    }
    // Texts of the warnings closed so far in this test, in the order they came. Each test has its
    // own fixture object, so the list starts empty.
    std::vector<std::string> warnings;
};

TEST_F(InvoiceTest, ANewInvoiceOffersTheCustomersTitlesAndAChosenOneBringsItsTaxNumber)
{
    const struct {
        const char8_t* customer;
        std::vector<std::string> titles;
    } cases[] = {
        {u8"杭州恒达纺织有限公司",
         {Utf8Text(u8"杭州恒达纺织有限公司"), Utf8Text(u8"杭州恒达纺织有限公司萧山分公司")}},
        // Only the second title kept: one entry.
        {u8"宁波海润电器有限公司", {Utf8Text(u8"宁波海润电器有限公司")}},
        // A customer the service does not know: no entry, the title is typed.
        {u8"台州临海灯具厂", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8Text(c.customer));
        auto editor = NewInvoice(c.customer);
        // There is at least one call to look at, because NewInvoice returns only after waiting for
        // this dialog's own customer query.
        const FakeCall asked = fake.CallsTo("/api/queryRZCustomer").back();
        EXPECT_NE(asked.json.find(R"("rz_query_type":"search")"), std::string::npos) << asked.json;
        CMyComboBox* titles =
            item_windows::LiveComboOf(editor->FindItemIn(CRZInvoiceDlg::kTable, "inv_title"));
        ASSERT_NE(titles, nullptr);
        ASSERT_EQ(titles->GetCount(), static_cast<int>(c.titles.size()));
        // Today's date, and the stored titles in their order.
        EXPECT_EQ(Value(*editor, "inv_date"), GetDateAfterDays(0));
        // Index 1 is the second stored title, the branch's. The number expected below belongs to
        // it, so the check also shows that the entries kept their order.
        if (c.titles.size() == 2) {
            (void)titles->SetCurSel(1, TRUE);
            editor->OnItemChanged(0, editor->FindItemIn(CRZInvoiceDlg::kTable, "inv_title")->id);
            EXPECT_EQ(Value(*editor, "tax_code"), "91330109MA2KD61E3N");
            // A typed title afterwards leaves the number alone.
            Type(*editor, "inv_title", Utf8Text(u8"杭州恒达纺织集团"));
            EXPECT_EQ(Value(*editor, "tax_code"), "91330109MA2KD61E3N");
        }
        if (c.titles.empty()) {
            EXPECT_EQ(Value(*editor, "tax_code"), "");
        }
        editor->DestroyWindow();
    }
}

TEST_F(InvoiceTest, ANewInvoiceSendsItsDocumentAndEveryFormValueAndIsListedWithIt)
{
    auto editor = NewInvoice();
    // The lines are stored under an invoice id, which a new invoice does not have yet. The same
    // button is checked again after the save, when the id is there.
    EXPECT_FALSE(Enabled(*editor, kCmdInvoiceLines));
    Type(*editor, "inv_amt", "76.50");
    Type(*editor, "inv_no", "FP33012600009");
    Type(*editor, "is_post", "1");
    // The postal fields follow the tick through this notice. Type alone would set is_post to 1 and
    // leave the addressee as it was.
    editor->OnItemModified(0, editor->FindItemIn(CRZInvoiceDlg::kTable, "is_post")->id);
    EXPECT_TRUE(ItemEnabled(*editor, "addressee"));
    Type(*editor, "addressee", Utf8Text(u8"林晓燕"));
    // Unticking greys the postal fields; their values still go.
    Type(*editor, "is_post", "0");
    editor->OnItemModified(0, editor->FindItemIn(CRZInvoiceDlg::kTable, "is_post")->id);
    EXPECT_FALSE(ItemEnabled(*editor, "addressee"));
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertRZInvoice"));
    const auto sent = LastItem("/api/insertRZInvoice");
    EXPECT_EQ(sent.at("order_id"), "61001");
    EXPECT_EQ(sent.at("order_type"), "SST");
    EXPECT_EQ(sent.at("inv_amt"), "76.50");
    EXPECT_EQ(sent.at("inv_date"), GetDateAfterDays(0));
    EXPECT_EQ(sent.at("addressee"), Utf8Text(u8"林晓燕"));
    EXPECT_EQ(sent.at("is_post"), "0");
    // The customer goes by name only. In the loop below it is enough that a field is present,
    // whatever its value, so fields left blank have to be sent too.
    EXPECT_EQ(sent.count("customer_id"), 0U);
    for (const char* field : {"id", "customer_name", "bill_no", "inv_type", "inv_title", "tax_code",
                              "dep_bank", "bank_account", "addressee_phone", "addressee_addr", "remark"})
        EXPECT_EQ(sent.count(field), 1U) << field;
    // The request reaching the service is not the end of the save. The id, the read-only state and
    // the lines button change with the reply, so the checks wait until the save is no longer in
    // flight.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->IsSaveInFlight(); }, 10000));
    // Stored: read-only, its lines now reachable.
    EXPECT_EQ(Value(*editor, "id"), "9801");
    EXPECT_TRUE(Enabled(*editor, kCmdInvoiceLines));
    EXPECT_FALSE(ItemEnabled(*editor, "inv_amt"));
    editor->DestroyWindow();

    // The statement's invoice records now hold it beside the two it had.
    auto records = std::make_unique<CRZInvoiceMgDlg>(&host);
    records->m_record.SetValue("order_id", "61001");
    records->m_record.SetValue("order_type", "SST");
    records = Open(std::move(records), 1200, 680);
    // The list control does not exist from the start, so it is tested for null on each turn before
    // its rows are counted. Three rows are the two sample invoices of statement 61001 and the new
    // one.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return records->GetMainListControl() && records->GetMainListControl()->GetItemCount() == 3; },
        10000));
    const FakeCall listed = fake.CallsTo("/api/queryRZInvoice").back();
    EXPECT_NE(listed.json.find(R"("order_type":"SST")"), std::string::npos) << listed.json;
    records->DestroyWindow();
}

// Each case clicks save, ends the save in its own way, and clicks again after it has ended. In all
// of them there must be one request and one stored invoice.
TEST_F(InvoiceTest, AnInvoiceIsBookedOnceAtMostWhateverBecomesOfTheReply)
{
    const struct {
        const char* label;
        std::optional<FakeFault> fault; // none: the service answers
        bool secondClick;
    } cases[] = {
        {"double click", std::nullopt, true},
        {"time-out", FakeFault::GatewayPage, false},
        {"malformed reply", FakeFault::Malformed, false},
        {"reply lost after booking", FakeFault::CutConnection, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from the sample invoices: what the one before booked goes.
        for (const auto& invoice : fake.RecordStore().Query(kInvoiceRecords, {}))
            if (std::atoi(invoice.at("id").c_str()) >= 9801) {
                ASSERT_TRUE(fake.RecordStore().Remove(kInvoiceRecords, invoice.at("id")));
            }
        // Clearing comes before arming, so that a case without a fault gets a plain answer. The
        // fault is armed for a single call: a second request would be answered normally and show
        // up as a second booking.
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/insertRZInvoice", *c.fault, 1);
        // The requests of the earlier cases still count. The first case starts at 0 and must end
        // at 1, the second starts at 1 and must end at 2.
        const size_t before = fake.CallsTo("/api/insertRZInvoice").size();
        auto editor = NewInvoice();
        Type(*editor, "inv_amt", "70.00");
        CatchWarnings(3);
        (void)editor->OnCommandId(0, 1901);
        if (c.secondClick) {
            // No events have been run since the command returned, so the save is still open here
            // and the button already disabled. The second click therefore falls into the middle of
            // the first save.
            EXPECT_TRUE(editor->IsSaveInFlight());
            EXPECT_FALSE(Enabled(*editor, 1901));
            (void)editor->OnCommandId(0, 1901);
        }
        ASSERT_TRUE(AwaitPost("/api/insertRZInvoice", before + 1));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->IsSaveInFlight(); }, 10000));
        // With the save over, the button stays disabled whether the reply came, was unreadable or
        // was lost. The click after this check goes straight to the command, so the dialog itself
        // has to refuse it and not just its button.
        EXPECT_FALSE(Enabled(*editor, 1901));
        (void)editor->OnCommandId(0, 1901);
        // A request sent by that last click would need time to arrive. Waiting for the client
        // first gives the count below its meaning.
        EXPECT_TRUE(WaitUntilDone(client));
        // Three answers were queued and a case may use fewer. The rest go now, so that they do not
        // answer boxes of the next case.
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/insertRZInvoice").size(), before + 1);
        // The book holds the invoice once (or, the reply lost on the way in, not at all).
        const auto invoices = fake.RecordStore().Query(kInvoiceRecords, {});
        // The service never gives a removed invoice's id again: the new one is any above the samples.
        const auto mine = std::count_if(invoices.begin(), invoices.end(), [](const auto& row) {
            return std::atoi(row.at("id").c_str()) >= 9801;
        });
        EXPECT_EQ(mine, 1);
        // Four sample invoices and the new one. The faults spoil only the reply, as the invoice is
        // in the store in those cases too.
        EXPECT_EQ(invoices.size(), 5U);
        editor->DestroyWindow();
    }
}

// After a lost reply the editor cannot know whether the change was stored. It has to read the
// invoice again by itself and show what the service holds, without sending the change a second
// time.
TEST_F(InvoiceTest, AStoredInvoiceWhoseChangeWasLostIsReadAgainBeforeItIsSentAgain)
{
    fake.FailPath("/api/updateRZInvoice", FakeFault::CutConnection, 1);
    auto editor = StoredInvoice("9702");
    EXPECT_EQ(Value(*editor, "inv_no"), "FP33012600002");
    (void)editor->OnCommandId(0, 1938);
    Type(*editor, "remark", Utf8Text(u8"十二月上旬运费，已寄出"));
    CatchWarnings(2);
    // Opening the invoice has already read it, so the reads are counted just before the save. A
    // higher number afterwards is the editor's own second read.
    const size_t reads = fake.CallsTo("/api/queryRZInvoice").size();
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateRZInvoice"));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZInvoice").size() > reads; }, 10000));
    // The second read has been sent at this point but perhaps not answered. The outcome stops
    // being unknown when its reply has been taken in, and only then does the remark tell anything.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->IsOutcomeUnknown(); }, 10000));
    // The re-read shows what the service kept: the change went in once.
    EXPECT_EQ(Value(*editor, "remark"), Utf8Text(u8"十二月上旬运费，已寄出"));
    EXPECT_EQ(fake.CallsTo("/api/updateRZInvoice").size(), 1U);
    editor->DestroyWindow();
}

TEST_F(InvoiceTest, TheLinesOpenForASavedInvoiceOnlyAndLeaveItWhenDeleted)
{
    // The detail dialog makes its delete button only for a holder of an invoice right, so the
    // right is granted before that dialog is created.
    session.Grant("rz_invoice_update");
    auto fresh = NewInvoice();
    EXPECT_FALSE(Enabled(*fresh, kCmdInvoiceLines));
    (void)fresh->OnCommandId(0, kCmdInvoiceLines);
    // The command was called although its button is disabled. Waiting until the client is done
    // makes the missing query a real result and not just an early look.
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_TRUE(fake.CallsTo("/api/queryRZInvoiceItem").empty());
    fresh->DestroyWindow();

    auto lines = std::make_unique<CRZInvoiceDetailDlg>(&host);
    lines->m_record.SetValue("invoice_id", "9701");
    lines = Open(std::move(lines), 1200, 700);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return lines->GetMainListControl() && lines->GetMainListControl()->GetItemCount() == 2; },
        10000));
    const FakeCall asked = fake.CallsTo("/api/queryRZInvoiceItem").back();
    for (const char* field : {R"("invoice_id":"9701")", R"("rz_query_type":"s_fee|s_finance")"})
        EXPECT_NE(asked.json.find(field), std::string::npos) << asked.json;
    // 删除 takes a line whether or not it was invalidated.
    CMyListCtrl* grid = lines->GetMainListControl();
    // SetCheck wants the row's id and not its position, hence GetRowId. The buttons are then
    // updated by hand so that they know of the tick before the delete command runs.
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    lines->UpdateButtons();
    // The answer is queued ahead of the command, because the question is modal and the command
    // would not return without it.
    AnswerQuestion(true);
    (void)lines->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteRZInvoiceItem"));
    EXPECT_EQ(ItemsSentTo("/api/deleteRZInvoiceItem"), (SentItems{{"id=9901"}}));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 1; }, 10000));
    // The store keeps the sample's other two lines, and 9901 no more.
    EXPECT_EQ(fake.RecordStore().Query(kInvoiceLineRecords, {}).size(), 2U);
    EXPECT_FALSE(fake.RecordStore().Find(kInvoiceLineRecords, "9901"));
    lines->DestroyWindow();
}

TEST_F(InvoiceTest, TheDetailOffersDeleteOnlyWithAnInvoiceRight)
{
    const struct {
        std::vector<const char*> rights;
        bool deletes;
    } cases[] = {{{}, false}, {{"rz_invoice_update"}, true}, {{"rz_invoice_invalid"}, true}};
    for (const auto& c : cases) {
        // The session is shared by all the cases, so both rights are taken away first. Otherwise
        // the right from the second case would still be held in the third and hide whether its own
        // right is enough.
        Revoke("rz_invoice_update");
        Revoke("rz_invoice_invalid");
        for (const char* right : c.rights)
            session.Grant(right);
        auto lines = std::make_unique<CRZInvoiceDetailDlg>(&host);
        lines->m_record.SetValue("invoice_id", "9702");
        lines = Open(std::move(lines), 1200, 700);
        // Without a right the button is not made at all, so the test is for a missing item and not
        // for a disabled one.
        EXPECT_EQ(lines->FindItemById(kCmdDelete) != nullptr, c.deletes) << c.rights.size();
        lines->DestroyWindow();
    }
}

TEST_F(InvoiceTest, ThePageFiltersByStateInvalidatesTheCurrentInvoiceAndDeletesOnlyInvalidatedOnes)
{
    // The page chooses its buttons while it is being created, so a right granted after Create
    // would come too late.
    for (const char* right : {"rz_invoice_invalid", "rz_invoice_delete"})
        session.Grant(right);
    auto page = std::make_unique<CRZInvoiceMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = nullptr;
    // The condition also stores the control it finds, so grid is set once the wait has succeeded.
    // The four rows are all the sample invoices, as no filter is set.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return (grid = page->GetMainListControl()) != nullptr && grid->GetItemCount() == 4; }, 10000));
    // The state filter: 全部, 有效 and 作废 with their values.
    CControlItem* state = page->FindItemIn(page->m_queryContainerName.str().c_str(), "is_invalid");
    ASSERT_NE(state, nullptr);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const CControlItem* entry : state->GetChildren())
        entries.emplace_back(entry->displayname.str(), entry->value.str());
    EXPECT_EQ(entries,
              (std::vector<std::pair<std::string, std::string>>{{"全部", ""}, {"有效", "0"}, {"作废", "1"}}));
    // Finds an invoice's present position by its id, or -1 when it is not listed. It is asked anew
    // before each use, because the deletion below moves the rows behind it up.
    const auto rowOf = [&](const char* id) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return pos;
        return -1;
    };
    // 删除 over a valid and an invalidated ticked invoice sends the invalidated one.
    grid->UncheckAll();
    grid->SetCheck(grid->GetRowId(rowOf("9701")), 0, 1);
    grid->SetCheck(grid->GetRowId(rowOf("9703")), 0, 1);
    page->UpdateButtons();
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteRZInvoice"));
    EXPECT_EQ(ItemsSentTo("/api/deleteRZInvoice"), (SentItems{{"id=9703"}}));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 10000));
    // 作废 takes the current invoice, after its question.
    grid->UncheckAll();
    // Invalidating goes by the current row and not by ticks. The ticks were cleared just before,
    // so the id sent can only come from the selection.
    grid->SetCurSel(rowOf("9704"));
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1977);
    ASSERT_TRUE(AwaitPost("/api/invalidRZInvoice"));
    EXPECT_EQ(ItemsSentTo("/api/invalidRZInvoice"), (SentItems{{"id=9704"}}));
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_EQ(questions[1], "您确认要作废该条记录吗？");
    // A row opens its invoice in the editor, by its id.
    std::vector<DialogOpenArgs> opened;
    // The creator is swapped for one that notes the arguments and returns null, so the test sees
    // what the page asks for without an editor being opened.
    RegisterDialogCreator("CRZInvoiceDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    grid->SetCurSel(rowOf("9702"));
    platform::test::ProcessEvents();
    page->OnListActivate(29, page->FindItem(CRZInvoiceMgSubDlg::kList)->id);
    // The noting creator holds a reference to the local list opened, so it is replaced before that
    // list goes out of scope.
    RegisterDialogCreator("CRZInvoiceDlg", {});
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].GetField("id"), CString("9702"));
    EXPECT_FALSE(opened[0].newRecord);
    // The import has no path: nothing goes and no chooser opens.
    const size_t calls = fake.Calls().size();
    (void)page->OnCommandId(0, 1933);
    // The calls to all paths are compared, not those to one import path, so a request to anywhere
    // at all would show.
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.Calls().size(), calls);
    page->DestroyWindow();
}

TEST_F(InvoiceTest, ThePageMakesOnlyTheButtonsItsRightsAllow)
{
    const struct {
        std::vector<const char*> rights;
        bool invalidate;
        bool remove;
    } cases[] = {
        {{}, false, false},
        {{"rz_invoice_invalid"}, true, false},
        {{"rz_invoice_delete"}, false, true},
        {{"rz_invoice_invalid", "rz_invoice_delete"}, true, true},
    };
    for (const auto& c : cases) {
        Revoke("rz_invoice_invalid");
        Revoke("rz_invoice_delete");
        for (const char* right : c.rights)
            session.Grant(right);
        auto page = std::make_unique<CRZInvoiceMgSubDlg>(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_EQ(page->FindItemById(kCmdInvalidateEntry) != nullptr, c.invalidate) << c.rights.size();
        EXPECT_EQ(page->FindItemById(kCmdDelete) != nullptr, c.remove) << c.rights.size();
        // A missing button leaves no gap.
        if (c.rights.size() == 1) {
            // In the two cases with one right, the button that is there must stand 110 to the
            // right of the list's left edge. Both are held to the same place, so delete moves up
            // when the invalidate button before it is missing.
            const CControlItem* shown = page->FindItemById(c.invalidate ? 1977 : 1903);
            CControlItem* list = page->FindItem(CRZInvoiceMgSubDlg::kList);
            EXPECT_EQ(shown->name_rc.left, list->value_rc.left + 110);
        }
        page->DestroyWindow();
    }
}

TEST_F(InvoiceTest, AChargeIsAdjustedOnceWithItsLoadedValuesAndNotAtAllWithoutAnId)
{
    auto adjust = std::make_unique<CRZAdjustFeeDlg>(&host);
    adjust->m_record.SetValue("id", "88103");
    adjust->m_editModify = 1;
    adjust = Open(std::move(adjust), 400, 440);
    // The dialog opens with the id alone, and the rest comes with the reply. Values typed before
    // that could be overwritten by the load.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*adjust, "charge_no") == "SF2612103"; }, 10000));
    EXPECT_NE(fake.CallsTo("/api/queryCharge").back().json.find(R"("id":"88103")"), std::string::npos);
    EXPECT_FALSE(ItemEnabled(*adjust, "total_fee"));
    EXPECT_TRUE(ItemEnabled(*adjust, "charge_adjust"));
    Type(*adjust, "charge_adjust", "-33.60");
    Type(*adjust, "adjust_remark", Utf8Text(u8"按合同价调整"));
    (void)adjust->OnCommandId(0, 1901);
    // The events have not run since the first save, so the button must be disabled by the command
    // itself. The second command then has to add no request, which the count of 1 below confirms.
    EXPECT_FALSE(Enabled(*adjust, 1901));
    (void)adjust->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/adjustCharge"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !adjust->IsSaveInFlight(); }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/adjustCharge").size(), 1U);
    const auto sent = LastItem("/api/adjustCharge");
    EXPECT_EQ(sent.at("id"), "88103");
    EXPECT_EQ(sent.at("charge_adjust"), "-33.60");
    EXPECT_EQ(sent.at("adjust_remark"), Utf8Text(u8"按合同价调整"));
    // These fields are sent although the user did not type them: the request carries the loaded
    // charge together with the adjustment.
    for (const char* field :
         {"charge_no", "customer_name", "fee_name", "base_charge", "surcharge", "total_fee"})
        EXPECT_EQ(sent.count(field), 1U) << field;
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88103").at("charge_adjust"), "-33.60");
    adjust->DestroyWindow();

    // Without a charge id there is nothing to load and nothing to save.
    auto empty = std::make_unique<CRZAdjustFeeDlg>(&host);
    empty->m_editModify = 1;
    empty = Open(std::move(empty), 400, 440);
    // A load that should not happen gets its chance to finish first. Only then does the disabled
    // save button show that nothing came in.
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_FALSE(Enabled(*empty, 1901));
    (void)empty->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone(client));
    // The one call is the adjustment from the first half of the test, so the dialog without an id
    // has added none.
    EXPECT_EQ(fake.CallsTo("/api/adjustCharge").size(), 1U);
    empty->DestroyWindow();
}

// The same dialog runs in two modes. With m_editNew set the fields can be edited, the order's
// figures are proposed and there is a save button; without it the fields are locked and an OK
// button takes its place.
TEST_F(InvoiceTest, ApplyingStartsFromTheOrdersFiguresAndViewingShowsTheApplicationOnly)
{
    const struct {
        const char* id;
        bool apply;
        const char* freight;
        const char* weight;
    } cases[] = {
        {"71001", true, "1800.00", "1.6"},
        // Already applied for: shown as the service keeps it, no figure copied.
        {"71004", false, "2100.00", "12.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto dialog = std::make_unique<CInvoiceOrderDlg>(&host);
        dialog->m_record.SetValue("id", c.id);
        dialog->m_editNew = c.apply ? 1 : 0;
        dialog = Open(std::move(dialog), 600, 640);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !Value(*dialog, "number").empty(); }, 10000));
        // The order's number shows that the first reply is in. Waiting for the client as well lets
        // whatever the load has set off settle before the fields are compared.
        EXPECT_TRUE(WaitUntilDone(client));
        const FakeCall read = fake.CallsTo("/api/queryRZTransportOrder").back();
        EXPECT_NE(read.json.find(R"("rz_query_type":"invoice|fee")"), std::string::npos) << read.json;
        EXPECT_EQ(Value(*dialog, "id"), c.id);
        EXPECT_EQ(Value(*dialog, "inv_freight"), c.freight);
        EXPECT_EQ(Value(*dialog, "inv_weight"), c.weight);
        EXPECT_EQ(ItemEnabled(*dialog, "driver_name"), c.apply);
        EXPECT_EQ(dialog->FindItemById(kCmdSave) != nullptr, c.apply);
        EXPECT_EQ(dialog->FindItemById(kCmdOk) != nullptr, !c.apply);
        dialog->DestroyWindow();
    }
}

TEST_F(InvoiceTest, ACityCountsOnlyWhenPickedAndTheApplicationCarriesItsRegionsAndPinyinKeys)
{
    auto dialog = std::make_unique<CInvoiceOrderDlg>(&host);
    dialog->m_record.SetValue("id", "71001");
    dialog->m_editNew = 1;
    dialog = Open(std::move(dialog), 600, 640);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Value(*dialog, "number").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone(client));
    // The loaded cities are names only: 保存 asks for a picked region first and sends nothing.
    CatchWarnings(1);
    (void)dialog->OnCommandId(0, 1901);
    // The queued answer is dropped in case no box came. Left in place it would close a later box,
    // and the check below would be reading the wrong moment.
    platform::test::ClearModalScript();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "【发货城市:】请从下拉列表中选择城市后再保存!");
    EXPECT_TRUE(fake.CallsTo("/api/v1/invoice/order/insert").empty());

    PickCity(*dialog, "consignor_city", u8"杭州", "330100");
    EXPECT_EQ(Value(*dialog, "consignor_city_lng"), "120.155070");
    // Typing over a picked city takes its region away again.
    const size_t before = fake.CallsTo("/api/queryRegion").size();
    Type(*dialog, "consignor_city", Utf8Text(u8"杭"));
    dialog->OnItemModified(0, dialog->FindItemIn(CInvoiceOrderDlg::kTable, "consignor_city")->id);
    ASSERT_TRUE(AwaitPost("/api/queryRegion", before + 1));
    // Code and coordinates belong to the picked region and go with it. Were they kept, the
    // application could carry the code of Hangzhou under some other typed name.
    EXPECT_EQ(Value(*dialog, "consignor_city_code"), "");
    EXPECT_EQ(Value(*dialog, "consignor_city_lat"), "");
    // An empty text asks nothing.
    EXPECT_TRUE(WaitUntilDone(client));
    // Counted only after the client is done, so that a late query from the typing above is not
    // taken for one caused by the emptied field.
    const size_t asked = fake.CallsTo("/api/queryRegion").size();
    Type(*dialog, "consignee_city", "");
    dialog->OnItemModified(0, dialog->FindItemIn(CInvoiceOrderDlg::kTable, "consignee_city")->id);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.CallsTo("/api/queryRegion").size(), asked);
    // Picked again from the list the typed text brought.
    CControlItem* from = dialog->FindItemIn(CInvoiceOrderDlg::kTable, "consignor_city");
    CMyComboBox* fromBox = item_windows::LiveComboOf(from);
    // The typed text was the single character 杭 while the entry wanted is 杭州. PickCity looks up
    // exactly what it typed, so it cannot be used here, and the wait is for the entry itself
    // instead of for a filled list.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fromBox->FindCode(Utf8Text(u8"杭州").c_str()) >= 0; }, 10000));
    (void)fromBox->SetCurSel(fromBox->FindCode(Utf8Text(u8"杭州").c_str()), TRUE);
    dialog->OnItemChanged(0, from->id);
    EXPECT_EQ(Value(*dialog, "consignor_city_code"), "330100");
    PickCity(*dialog, "consignee_city", u8"宁波", "330200");
    Type(*dialog, "consignee_name", Utf8Text(u8"宁波海天塑机集团"));
    Type(*dialog, "inv_freight", "1750.00");
    // Room for two boxes, so that whatever the save reports is closed and does not hold the
    // command up.
    CatchWarnings(2);
    (void)dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/v1/invoice/order/insert"));
    const auto sent = LastItem("/api/v1/invoice/order/insert");
    EXPECT_EQ(sent.at("id"), "71001");
    EXPECT_EQ(sent.at("consignor_city"), Utf8Text(u8"杭州"));
    EXPECT_EQ(sent.at("consignee_city_code"), "330200");
    EXPECT_EQ(sent.at("consignee_city_lat"), "29.874557");
    // The dialog had loaded 1800.00 from the order. The typed 1750.00 has to win, in the request
    // here and in the stored order further down.
    EXPECT_EQ(sent.at("inv_freight"), "1750.00");
    EXPECT_EQ(sent.at("transport_type"), "ltll");
    // The pinyin keys of the changed name (the framework's spelling and its initials, lower
    // case); the unchanged consignor goes without.
    ASSERT_EQ(sent.count("consignee_name_py"), 1U);
    // rfind with start 0 can match only at the very beginning, so 0 means that the spelling begins
    // with "ning" for 宁.
    EXPECT_EQ(sent.at("consignee_name_py").rfind("ning", 0), 0U) << sent.at("consignee_name_py");
    // The new name has eight characters and each gives one initial, hence a length of 8 with n in
    // front.
    EXPECT_EQ(sent.at("consignee_name_sx").size(), 8U) << sent.at("consignee_name_sx");
    EXPECT_EQ(sent.at("consignee_name_sx").front(), 'n');
    EXPECT_EQ(sent.count("consignor_name_py"), 0U);
    // The store keeps the application under its order, and the order carries what was applied for.
    const auto applications = fake.RecordStore().Query(kInvoiceApplicationRecords, {});
    ASSERT_EQ(applications.size(), 1U);
    EXPECT_EQ(applications.front().at("transport_order_id"), "71001");
    // The result may be empty, so it is asserted before its fields are read.
    const auto order = fake.RecordStore().Find(kTransportOrderRecords, "71001");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->at("inv_state"), "applied");
    EXPECT_EQ(order->at("inv_freight"), "1750.00");
    EXPECT_EQ(order->at("consignee_city_code"), "330200");
    dialog->DestroyWindow();
}

// Fault: the order's freight, come while the caret waited in the empty 意向金额, stood behind the first
// key typed next, and the rest of the figure went behind the freight.
TEST_F(InvoiceTest, AnApplicationAsksForTheFreightTypedOverTheLateOrderFigure)
{
    // The answers are held before the dialog exists, as the order is asked for while it opens.
    // That leaves time to put the caret into the field while it is still empty.
    fake.HoldAnswers("/api/queryRZTransportOrder");
    auto dialog = std::make_unique<CInvoiceOrderDlg>(&host);
    dialog->m_record.SetValue("id", "71001");
    dialog->m_editNew = 1;
    dialog = Open(std::move(dialog), 600, 640);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZTransportOrder").empty(); },
                                          10000));
    CControlItem* freight = dialog->FindItemIn(CInvoiceOrderDlg::kTable, "inv_freight");
    ASSERT_TRUE(freight != nullptr && freight->window != nullptr);
    EXPECT_EQ(Value(*dialog, "inv_freight"), "");
    // The focus has to be in the field before the answers are released, since the case at hand is
    // a figure arriving under a waiting caret.
    freight->window->SetFocus();
    fake.ReleaseAnswers();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Value(*dialog, "inv_freight") == "1800.00"; }, 10000));
    EXPECT_TRUE(WaitUntilDone(client));
    // These are keystrokes into the focused window, unlike Type, which sets the value directly.
    // The first key must replace the loaded figure: with 1800.00 left standing behind the first
    // digit and the rest put after it, the field would read 11800.00750.
    platform::test::TypeText("1750");
    EXPECT_EQ(Value(*dialog, "inv_freight"), "1750");
    // Saving asks for a picked region in both cities, and the order brought their names only.
    // Without these picks the save would stop at a warning.
    PickCity(*dialog, "consignor_city", u8"杭州", "330100");
    PickCity(*dialog, "consignee_city", u8"宁波", "330200");
    CatchWarnings(2);
    (void)dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/v1/invoice/order/insert"));
    const auto sent = LastItem("/api/v1/invoice/order/insert");
    EXPECT_EQ(sent.at("id"), "71001");
    // The freight goes as typed, without decimals added, while the untouched weight still goes
    // with the order's 1.6.
    EXPECT_EQ(sent.at("inv_freight"), "1750");
    EXPECT_EQ(sent.at("inv_weight"), "1.6");
    const auto order = fake.RecordStore().Find(kTransportOrderRecords, "71001");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->at("inv_freight"), "1750");
    dialog->DestroyWindow();
}

} // namespace
