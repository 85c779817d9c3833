// Dialogs opened by class name through the dialog factory, and the editors the base opens for
// the record at hand, seen through recording fakes.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// What one opened dialog was handed. The creator in RegisterRecorder fills the class name, fields,
// mode and owner from the open arguments; CRecordingDlg::DoModal adds the size and the new-record
// flag, which it reads back from the dialog itself.
struct OpenedDialog {
    std::string className;
    std::map<std::string, std::string> fields;
    int width = 0;
    int height = 0;
    bool newRecord = false;
    int mode = 0;
    CWnd* owner = nullptr;
};

// Stands in for a business dialog: records what it was handed and closes at once.
class CRecordingDlg : public CMyDialog
{
  public:
    // Takes the entry by value and moves it in, but keeps a reference to the list, so the list
    // must outlive the dialog.
    CRecordingDlg(std::vector<OpenedDialog>& opened, OpenedDialog entry)
        : CMyDialog(kTestTemplate, nullptr), m_opened(opened), m_entry(std::move(entry))
    {
    }
    // Replaces the modal loop. It runs after ApplyDialogOpenArgs, so the flag and size read here
    // show what reached the dialog, not what the caller asked for. No window is created and
    // nothing waits for input.
    INT_PTR DoModal() override
    {
        m_entry.newRecord = m_editNew != 0;
        m_entry.width = m_requestedWidth;
        m_entry.height = m_requestedHeight;
        // The entry is added here and not at creation, so a dialog that is built but never run
        // leaves no trace in the list.
        m_opened.push_back(m_entry);
        // Written during the run so that a test can see the child's record being handed back to
        // the caller after the dialog closes.
        m_record.SetValue("answer", "42");
        return IDOK;
    }

  private:
    std::vector<OpenedDialog>& m_opened;
    OpenedDialog m_entry;
};

// Fixed answers for the environment queries the openers make, chosen so that an expected value
// shows its source: a carrier name of 浦东站 can come from the department and not from the row or the
// record. The two public members vary by test case.
class OpenerEnvironment : public TestEnvironment
{
  public:
    CString GetDepartmentShortName() const override { return "浦东站"; }
    CString GetDepartmentMobile() const override { return "13800000000"; }
    CString GetCurrentWarehouseId() const override { return "7"; }
    CString GetCurrentWarehouseName() const override { return "一号仓"; }
    CString GetWmsOrderUi() const override { return wmsOrderUi; }
    // Answers for the host type "file" and gives an empty string for other types. The argument is
    // turned into a std::string, so it must not be null.
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "file" ? fileHost : CString();
    }
    CString GetServerAddress() const override { return "http://10.0.0.5:8080"; }

    // Selects the rate editor: the cases expect CRZWMSRateOldDlg for w2 and CRZWMSRateDlg for w3.
    CString wmsOrderUi = "w2";
    CString fileHost;
};

// The dialog whose openers are under test: one list with a single column, enough to hold a current
// row. Its controls are described in the constructor because SetUp calls Create afterwards and
// then needs the list's window.
class CRowDlg : public CMyDialog
{
  public:
    CRowDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        // Must match the name given to the list item below.
        m_mainListName = "orders";
        list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->value_rc = CRect(0, 0, 580, 300);
        auto* column = new CControlItem;
        column->name = "number";
        column->displayname = "number";
        column->type = "edit";
        // The column is attached before the list is handed to the dialog.
        list->AddChild(column);
        AddItem(list);
    }
    // Public because the fixture takes the grid window from it and passes it to AddRecordToList.
    CControlItem* list;
};

// The classes that get a recorder. SetUp and TearDown both walk this array, so a test that expects
// another class to open needs its name here: a name without a creator opens nothing and yields -1.
constexpr const char* kOpenedClasses[] = {
    "CRZDamagedInfoDlg",   "CRZWMSRateDlg",         "CRZWMSRateOldDlg", "CBatchUploadFileDlg",
    "COrderUpdateInfoDlg", "CEquipmentUsedListDlg", "CRZInvoiceDlg",    "CRZDamagedListDlg"};

// Holds the dialog under test, its grid and the list of recorded openings. Tests set the table
// name, the record and the current row, call an opener, then read the recorded entries.
class DialogOpenersTest : public DialogTestBase
{
  protected:
    // The environment and the recorders are in place before the dialog is created. The grid is
    // looked up last, since the list's window is expected once Create has succeeded.
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&openerEnvironment);
        for (const char* name : kOpenedClasses)
            RegisterRecorder(name);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        // The cast yields null if the list got no window or one of another class; the assertion
        // below then stops the test before a row is added through it.
        grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(dialog.GetOrAddTableContainer(*dialog.list), nullptr);
    }
    // The creators capture this fixture, so they are replaced with null before it goes away; a
    // creator left behind would write into a destroyed list. The dialog window is destroyed before
    // the base class tears down.
    void TearDown() override
    {
        for (const char* name : kOpenedClasses)
            RegisterDialogCreator(name, nullptr);
        dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    // Registers a creator that builds a recorder in place of the named class. The lambda keeps the
    // name as a bare pointer, which works because the names are string literals.
    void RegisterRecorder(const char* name)
    {
        RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
            OpenedDialog entry;
            entry.className = name;
            entry.mode = args.mode;
            entry.owner = args.owner;
            // Fields are copied as plain strings, so the entry stays valid after the arguments are
            // gone. A map also lets the tests compare the whole set at once, so an extra field
            // fails as surely as a missing one.
            for (const auto& [field, value] : args.fields)
                entry.fields[field.str()] = value.str();
            auto child = std::make_unique<CRecordingDlg>(opened, entry);
            // Passes size, new-record flag and fields on to the child, as the real creators'
            // callers expect; DoModal then reads the size and flag back.
            ApplyDialogOpenArgs(*child, args);
            // The explicit conversion makes the lambda return a pointer to the base class rather
            // than to the recorder.
            return std::unique_ptr<CMyDialog>(std::move(child));
        });
    }
    // Adds a row and makes it the current one.
    void SelectRow(std::map<std::string, std::string> values)
    {
        auto* record = new CRZTable;
        for (const auto& [name, value] : values)
            record->SetValue(name.c_str(), value.c_str());
        // The record goes in with position -1 and the selection then moves to the last row. With
        // one row already there the count becomes 2 and index 1 is selected, so the newest row is
        // the current one even when older rows remain.
        dialog.AddRecordToList(record, dialog.list, -1);
        grid->SetCurSel(grid->GetItemCount() - 1);
    }

    OpenerEnvironment openerEnvironment;
    CRowDlg dialog;
    // Borrowed from the dialog's list item; it is not deleted here.
    CMyListCtrl* grid = nullptr;
    // Grows with each run of a recorder. Tests with several cases clear it between them, or count
    // on.
    std::vector<OpenedDialog> opened;
};

// A name without a creator is an ordinary outcome: the modal call returns -1, which cannot be
// confused with IDOK, and creation returns null.
TEST_F(DialogOpenersTest, UnregisteredClassOpensNothing)
{
    DialogOpenArgs args;
    EXPECT_EQ(OpenDialogModal("CNoSuchDlg", args), -1);
    EXPECT_EQ(CreateDialogByName("CNoSuchDlg", args), nullptr);
    EXPECT_FALSE(HasDialogCreator("CNoSuchDlg"));
    EXPECT_TRUE(opened.empty());
}

// Follows one opening from end to end: arguments into the child, the child's run, then its record
// back into the caller's.
TEST_F(DialogOpenersTest, CreatorAppliesArgumentsAndResultComesBackInTheRecord)
{
    DialogOpenArgs args;
    args.owner = &dialog;
    args.width = 320;
    args.height = 240;
    args.newRecord = true;
    args.mode = 2;
    args.SetField("id", "5");
    args.SetField("id", "6"); // a field handed twice keeps its last value
    CRZTable result;
    EXPECT_EQ(OpenDialogModal("COrderUpdateInfoDlg", args, &result), IDOK);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].fields.size(), 1U);
    EXPECT_EQ(opened[0].fields["id"], "6");
    EXPECT_EQ(opened[0].width, 320);
    EXPECT_EQ(opened[0].height, 240);
    EXPECT_TRUE(opened[0].newRecord);
    EXPECT_EQ(opened[0].mode, 2);
    EXPECT_EQ(opened[0].owner, &dialog);
    // "answer" was set during the run and "id" came in with the arguments, so finding both shows
    // that the result holds the child's record as it stood after closing.
    EXPECT_EQ(result.GetValue("answer").str(), "42");
    EXPECT_EQ(result.GetValue("id").str(), "6");
}

// One table with the two sources an opener can draw on, the form's own record and the current grid
// row, and the exact fields the damage dialog should receive.
struct DamageCase {
    const char* table;
    std::map<std::string, std::string> record;
    std::map<std::string, std::string> row;      // empty: no current row
    std::map<std::string, std::string> expected; // empty: nothing opens
};

// Record and row carry different values for the same names, such as id 31 against 501, so each
// expected value tells which of the two it was read from.
TEST_F(DialogOpenersTest, DamageEntryTakesItsValuesByTable)
{
    const std::map<std::string, std::string> transport = {{"id", "31"},
                                                          {"number", "T31"},
                                                          {"dispatch_time", "2026-05-01"},
                                                          {"driver_name", "王师傅"},
                                                          {"driver_phone", "139"},
                                                          {"transport_type", "pickup_2"},
                                                          {"carrier_name", "承运甲"},
                                                          {"carrier_phone", "021"},
                                                          {"shipping_order_id", "88"}};
    const std::map<std::string, std::string> row = {{"id", "501"},
                                                    {"number", "W501"},
                                                    {"accept_date", "2026-04-30"},
                                                    {"shipping_order_id", "777"},
                                                    {"order_expense_id", "9"},
                                                    {"t_number", "TN9"},
                                                    {"disp_time", "2026-05-02"},
                                                    {"supplier", "供应商\"乙\""},
                                                    {"driver_phone", "137"},
                                                    {"order_id", "66"}};
    // Shared by the tables that take the transport's record. The carrier is the driver here (王师傅,
    // 139), not carrier_name, while shipping_order_id is the row's 777 and not the record's 88.
    // The order type differs by table and is added by the helper below.
    const std::map<std::string, std::string> fromTransport = {
        {"order_id", "31"},         {"order_number", "T31"},  {"dispatch_time", "2026-05-01"},
        {"carrier_name", "王师傅"}, {"carrier_phone", "139"}, {"shipping_order_id", "777"}};
    // Works on a copy, so the shared map stays as it is. A null type leaves order_type out
    // altogether, which is what RZ_T_ORDER_TASK expects.
    auto with = [](std::map<std::string, std::string> values, const char* type) {
        if (type)
            values["order_type"] = type;
        return values;
    };
    // For a shipping order the row's id 501 serves as both order_id and shipping_order_id, and its
    // own 777 is ignored. For RZ_TRANSPORT_RELATE_ORDER the order is the row's expense 9 and the
    // shipping order is its order_id 66.
    const DamageCase cases[] = {
        // the transfer order's own record, even without a current row
        {"RZ_TRANSFER_ORDER",
         transport,
         {},
         {{"order_type", "transfer_order"},
          {"order_id", "31"},
          {"order_number", "T31"},
          {"dispatch_time", "2026-05-01"},
          {"carrier_name", "承运甲"},
          {"carrier_phone", "021"},
          {"shipping_order_id", "88"}}},
        {"RZ_SHIPPING_ORDER",
         {},
         row,
         {{"order_type", "shipping_order"},
          {"order_id", "501"},
          {"order_number", "W501"},
          {"dispatch_time", "2026-04-30"},
          {"carrier_name", "浦东站"},
          {"carrier_phone", "13800000000"},
          {"shipping_order_id", "501"}}},
        {"RZ_SHIPPING_ORDER", {}, {}, {}},
        {"RZ_TRANSPORT_ORDER", transport, row, with(fromTransport, "transport_order")},
        {"RZ_TMS_DISPATCH", transport, row, with(fromTransport, "tms_dispatch")},
        {"RZ_DRAYAGE_ORDER", transport, row, with(fromTransport, "pickup_order")},
        {"RZ_T_ORDER_TASK", transport, row, with(fromTransport, nullptr)},
        {"RZ_TRANSPORT_RELATE_ORDER",
         transport,
         row,
         {{"order_type", "transport"},
          {"order_id", "9"},
          {"order_number", "TN9"},
          {"dispatch_time", "2026-05-02"},
          {"carrier_name", "供应商\"乙\""},
          {"carrier_phone", "137"},
          {"shipping_order_id", "66"}}},
        {"RZ_CUSTOMER", transport, row, {}},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.table);
        opened.clear();
        // Rows and record values are cleared for every case; otherwise the shipping-order case
        // without a row would find the row of the case before it and open a dialog.
        grid->DeleteAllItems();
        dialog.m_tableName = c.table;
        dialog.m_record.ClearValues();
        for (const auto& [name, value] : c.record)
            dialog.m_record.SetValue(name.c_str(), value.c_str());
        if (!c.row.empty())
            SelectRow(c.row);
        dialog.OnCommandId(30, 1434);
        if (c.expected.empty()) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        // Stops the test here if nothing opened, since the next lines index the first entry.
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened[0].className, "CRZDamagedInfoDlg");
        EXPECT_EQ(opened[0].fields, c.expected);
        EXPECT_TRUE(opened[0].newRecord);
        EXPECT_EQ(opened[0].width, 400);
        EXPECT_EQ(opened[0].height, 500);
    }
}

// The counterpart of the drayage case above, where pickup_2 gave pickup_order. The type is read
// from the form's record, as the row holds nothing but an id. This one goes through command 33195
// instead of 1434.
TEST_F(DialogOpenersTest, DrayageDeliveryWhenTheTransportIsNotAPickup)
{
    dialog.m_tableName = "RZ_DRAYAGE_ORDER";
    dialog.m_record.SetValue("transport_type", "delivery");
    SelectRow({{"id", "1"}});
    dialog.OnCommandId(30, 33195);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].fields["order_type"], "delivery_order");
}

// The option chooses the class and height, the mode chooses the data. Mode 1 starts a new rate
// from the form's record and the current warehouse and needs no row; modes 2 and 3 edit the
// selected row and open nothing without one.
TEST_F(DialogOpenersTest, RateEditorByOptionAndMode)
{
    dialog.m_record.SetValue("t", "in");
    dialog.m_record.SetValue("relate_id", "4");
    dialog.m_record.SetValue("customer_id", "8");
    dialog.m_record.SetValue("customer_name", "客户'丙'");
    struct Case {
        const char* option;
        int mode;
        bool row;
        const char* className; // null: nothing opens
        int height;
    };
    const Case cases[] = {
        {"w3", 1, false, "CRZWMSRateDlg", 680}, {"w2", 1, false, "CRZWMSRateOldDlg", 640},
        {"", 3, true, "CRZWMSRateOldDlg", 640}, {"w3", 2, true, "CRZWMSRateDlg", 680},
        {"w3", 2, false, nullptr, 0},           {"w2", 3, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " mode " + std::to_string(c.mode));
        opened.clear();
        // Removes the row of the previous case, so that a case without a row really has no
        // selection.
        grid->DeleteAllItems();
        if (c.row)
            SelectRow({{"id", "55"}});
        openerEnvironment.wmsOrderUi = c.option;
        dialog.OpenRateEditor(c.mode);
        if (!c.className) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened[0].className, c.className);
        EXPECT_EQ(opened[0].width, 1000);
        EXPECT_EQ(opened[0].height, c.height);
        EXPECT_EQ(opened[0].mode, c.mode);
        if (c.mode == 1) {
            const std::map<std::string, std::string> expected = {
                {"t", "in"},           {"relate_id", "4"},
                {"customer_id", "8"},  {"customer_name", "客户'丙'"},
                {"warehouse_id", "7"}, {"warehouse_name", "一号仓"}};
            EXPECT_TRUE(opened[0].newRecord);
            EXPECT_EQ(opened[0].fields, expected);
        } else {
            EXPECT_FALSE(opened[0].newRecord);
            // The form's customer and warehouse are not passed along when editing; the row's id is
            // the whole set.
            EXPECT_EQ(opened[0].fields, (std::map<std::string, std::string>{{"id", "55"}}));
        }
    }
}

// The id must be a positive number from end to end: 0 and 12a are both turned away before the
// folder is asked for. Cancelling the folder picker also opens nothing.
TEST_F(DialogOpenersTest, PhotoUploadNeedsAPositiveIdAndAFolder)
{
    struct Case {
        const char* id;
        const char* folder; // null: the picker is cancelled
        const char* fileHost;
        const char* url; // null: nothing opens
    };
    const Case cases[] = {
        {"0", "/tmp/photos", "", nullptr},
        {"", "/tmp/photos", "", nullptr},
        {"12a", "/tmp/photos", "", nullptr},
        {"12", nullptr, "", nullptr},
        {"12", "/tmp/photos", "", "http://10.0.0.5:8080/api/uploadfile"},
        {"12", "/tmp/photos", "https://files.example.cn", "https://files.example.cn/api/uploadfile"},
    };
    // Expected to come back unchanged as the attachment_type field.
    dialog.m_attachmentType = "shipping_order";
    for (const Case& c : cases) {
        // The folder can be null, so it is replaced by a label before being joined to the string.
        SCOPED_TRACE(std::string(c.id) + (c.folder ? c.folder : "(cancelled)"));
        opened.clear();
        grid->DeleteAllItems();
        SelectRow({{"id", c.id}});
        openerEnvironment.fileHost = c.fileHost;
        // A null folder is pushed as an empty answer, which stands for a cancelled picker.
        if (std::string(c.id) == "12") // only a good id asks for the folder
            platform::test::PushFileAnswer(c.folder ? std::vector<std::string>{c.folder}
                                                    : std::vector<std::string>{});
        dialog.OnCommandId(30, 33182);
        if (!c.url) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened[0].className, "CBatchUploadFileDlg");
        // The two cases that open expect /api/uploadfile after different hosts: one the
        // environment's server address, the other the file host set by the case.
        EXPECT_EQ(opened[0].fields["upload_url"], c.url);
        // The cases with a url also have a folder, so this comparison never meets a null pointer.
        EXPECT_EQ(opened[0].fields["folder"], c.folder);
        EXPECT_EQ(opened[0].fields["order_id"], "12");
        EXPECT_EQ(opened[0].fields["attachment_type"], "shipping_order");
        EXPECT_EQ(opened[0].fields["file_kind"], "image");
        EXPECT_EQ(opened[0].fields["file_ext"], "jpg");
    }
}

// The document is taken from the current row. The form's record is never filled here, so even the
// drayage transport type must come from the row, unlike in the damage entry tests above.
TEST_F(DialogOpenersTest, DamageListOpensForTheDocumentOfItsTable)
{
    struct Case {
        const char* table;
        std::map<std::string, std::string> row;
        std::map<std::string, std::string> expected; // empty: nothing opens
    };
    // A shipping order is passed as shipping_order_id without an order type; the other tables that
    // open pass order_id with a type. Ids 0 and x7 open nothing.
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER", {{"id", "501"}}, {{"shipping_order_id", "501"}}},
        {"RZ_TRANSFER_ORDER", {{"id", "12"}}, {{"order_id", "12"}, {"order_type", "transfer_order"}}},
        {"RZ_TRANSPORT_ORDER", {{"id", "13"}}, {{"order_id", "13"}, {"order_type", "transport_order"}}},
        {"RZ_TMS_DISPATCH", {{"id", "14"}}, {{"order_id", "14"}, {"order_type", "tms_dispatch"}}},
        {"RZ_DRAYAGE_ORDER",
         {{"id", "42"}, {"transport_type", "pickup_2"}},
         {{"order_id", "42"}, {"order_type", "pickup_order"}}},
        {"RZ_DRAYAGE_ORDER",
         {{"id", "43"}, {"transport_type", "delivery"}},
         {{"order_id", "43"}, {"order_type", "delivery_order"}}},
        // The transport-expense list opens it for the row's expense, not the row.
        {"RZ_TRANSPORT_RELATE_ORDER",
         {{"id", "5"}, {"order_expense_id", "9"}},
         {{"order_id", "9"}, {"order_type", "transport"}}},
        {"RZ_CUSTOMER", {{"id", "3"}}, {}},
        {"RZ_TMS_DISPATCH", {{"id", "0"}}, {}},
        {"RZ_TRANSFER_ORDER", {{"id", "x7"}}, {}},
    };
    for (const Case& c : cases) {
        // The map is sorted by name and "id" sorts before the other names used, so the first value
        // is the row's id.
        SCOPED_TRACE(std::string(c.table) + " " + c.row.begin()->second);
        dialog.m_tableName = c.table;
        // Earlier rows stay in the grid; SelectRow makes the newest one current, so they do not
        // affect the case.
        SelectRow(c.row);
        opened.clear();
        dialog.OpenDamageList();
        if (c.expected.empty()) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1U);
        EXPECT_EQ(opened[0].className, "CRZDamagedListDlg");
        EXPECT_EQ(opened[0].fields, c.expected);
        // The exact size is left open here; it merely has to be set.
        EXPECT_GT(opened[0].width, 0);
        EXPECT_EQ(opened[0].owner, &dialog);
    }
}

// The steps build on one another: the selected row stays in place and the list of openings is not
// cleared, so the counts run from 1 to 3.
TEST_F(DialogOpenersTest, InvoiceEditorOpensForABillOrTheSelectedInvoice)
{
    std::vector<std::string> warnings;
    // Queues an action for the next modal box: it notes the warning's text and closes the box. It
    // has to be called before the opener, which would otherwise wait on the box.
    auto expectWarning = [&] {
        platform::test::PushModalAction([&](HWND box) {
            auto* warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(warning->m_text.str());
            warning->EndDialog(IDOK);
        });
    };
    // A customer bill without a current document or row: nothing, and no warning.
    dialog.m_tableName = "RZ_CUSTOMER_BILL";
    dialog.OpenInvoiceDlg(1);
    EXPECT_TRUE(opened.empty());
    // A waybill list has no invoice type.
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    // The table's invoice type is checked before the document: there is no row here either, yet
    // this table warns where the customer bill stayed silent.
    expectWarning();
    dialog.OpenInvoiceDlg(1);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "没有对应的单据类型");
    EXPECT_TRUE(opened.empty());

    dialog.m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
    SelectRow({{"id", "77"}, {"customer_id", "5"}, {"customer_name", "华东\"精密\""}});
    dialog.OpenInvoiceDlg(1);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].className, "CRZInvoiceDlg");
    // The statement has no record of its own yet, so the order id 77 and the customer come from
    // the row.
    EXPECT_EQ(opened[0].fields, (std::map<std::string, std::string>{{"order_type", "SST"},
                                                                    {"customer_id", "5"},
                                                                    {"customer_name", "华东\"精密\""},
                                                                    {"order_id", "77"}}));
    EXPECT_TRUE(opened[0].newRecord);
    EXPECT_EQ(opened[0].width, 500);
    EXPECT_EQ(opened[0].height, 600);

    // The form's own document wins over the row.
    dialog.m_tableName = "RZ_CUSTOMER_BILL";
    // Row 77 is still selected, so getting 88 shows that the form's record is preferred when it
    // has an id.
    dialog.m_record.SetValue("id", "88");
    dialog.m_record.SetValue("customer_id", "6");
    dialog.OpenInvoiceDlg(1);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].fields["order_id"], "88");
    EXPECT_EQ(opened[1].fields["order_type"], "CBL");

    // Any other mode opens the selected invoice row.
    dialog.OpenInvoiceDlg(0);
    // The record still holds id 88, but this mode ignores it and passes the row's 77 alone.
    ASSERT_EQ(opened.size(), 3U);
    EXPECT_EQ(opened[2].fields, (std::map<std::string, std::string>{{"id", "77"}}));
    EXPECT_FALSE(opened[2].newRecord);
}

} // namespace
