// The documents and editors a list page opens from its rows and cells, checked with recording
// fakes registered under the class names the page asks the dialog factory for.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A document editor as the waybill, drayage, transfer and transport editors keep their id: in
// a form named after their table.
class CDocumentFake : public CRZBaseDlg
{
  public:
    // The tree has two levels: a container named after the table, and an id item inside it. The
    // tests read the id back through GetFormId(), for example "4401" after a damage row has opened
    // its waybill.
    CDocumentFake() : CRZBaseDlg(CRZBaseDlg::kEmptyTemplate, nullptr)
    {
        // The table name is set first because the form below takes its name from it.
        m_tableName = "RZ_SHIPPING_ORDER";
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        auto* id = new CControlItem;
        id->name = "id";
        id->db_type = "id";
        form->AddChild(id);
        AddItem(form);
    }
};

// Picks the fake that the recording creator builds: a CDocumentFake for these four names, a
// CRecordingEditor for the rest. The names are compared exactly, so another editor that keeps its
// id in a form must be added here as well as to kRecordedClasses.
bool IsDocumentEditor(const std::string& name)
{
    return name == "CRZTMSShippingOrderDlg" || name == "CRZTMSDrayageOrderDlg" ||
           name == "CRZTMSTransferOrderDlg" || name == "CRZTMSTransportOrderDlg";
}

// One request to the dialog factory: the class name asked for and a copy of the arguments at that
// moment. It is kept however the dialog ends, so a cancelled picker still counts as one entry.
struct Opened {
    std::string className;
    DialogOpenArgs args;
};

// The columns the row dispatch knows, added to the sample page's list.
constexpr const char* kDispatchColumns[] = {"uc",          "note_count", "other_cost",   "wio_number",
                                            "bill_number", "s_number",   "order_number", "statement_number"};

// The sample page with the dispatch columns added and a counter on the activation hook. A
// double-click that opens nothing is told apart by that counter: unchanged means the cell consumed
// it, one more means it fell through to the row.
class CDispatchPage : public CSampleStatementPage
{
  public:
    explicit CDispatchPage(CWnd* parent) : CSampleStatementPage(parent)
    {
        // The columns go in during construction, so they are part of the list before
        // OpenDispatchPage() calls Create(). DoubleClick() finds them again by the same names.
        for (const char* name : kDispatchColumns) {
            auto* column = new CControlItem;
            column->name = name;
            column->displayname = name;
            column->db_type = "string";
            list->AddChild(column);
        }
    }
    // The hook's own fallback: row activation.
    void OnListActivate(int /*code*/, int /*listId*/) override { ++activations; }

    // Nothing resets this count, so tests either follow the running total or compare it with a
    // value taken just before the click.
    int activations = 0;
};

// Puts a recording creator behind the class names the page may ask for, so a test can drive the
// page's real openers and then read from opened which dialogs were requested, in which order and
// with which arguments.
class ListPageOpenersTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        for (const char* name : kRecordedClasses) {
            // The creator holds this fixture and the name pointer by value. The pointer stays good
            // because the names are string literals, but the fixture goes away after the test, so
            // TearDown() has to replace the creator.
            RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
                // Recording happens before the dialog is built or run, so the indexes in opened
                // follow the order of the requests: with a picker in front, the picker is at 0 and
                // the editor at 1.
                opened.push_back({name, args});
                std::unique_ptr<CMyDialog> dialog;
                // The page looks for an open document's id in its form, so these classes need the
                // fake that has one.
                if (IsDocumentEditor(name))
                    dialog = std::make_unique<CDocumentFake>();
                else
                    dialog = std::make_unique<CRecordingEditor>();
                // The arguments are applied first and picked is merged afterwards. The merge
                // happens for every recorded class, not just pickers, and reads picked as it is at
                // that moment, so a test must fill it before the call that opens the dialog.
                ApplyDialogOpenArgs(*dialog, args);
                dialog->m_record.MergeFrom(picked);
                return dialog;
            });
        }
    }
    void TearDown() override
    {
        // Puts an empty creator under each name, so that no creator pointing at this fixture
        // remains registered once it is destroyed. The base class is torn down last, the reverse
        // of SetUp().
        for (const char* name : kRecordedClasses)
            RegisterDialogCreator(name, {});
        ListPageSampleTest::TearDown();
    }

    // Creates a dispatch page for the given table and returns it once its rows are loaded. The
    // caller owns the page and destroys its window at the end of the test. The table name is set
    // before Create(), so the page has it from the start.
    std::unique_ptr<CDispatchPage> OpenDispatchPage(const char* table)
    {
        auto page = std::make_unique<CDispatchPage>(&host);
        page->m_tableName = table;
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rows arrive while messages are pumped, and RecordOf() and RowOf() need them. The
        // wait ends when the sample's 40 rows are in the grid; a timeout is reported as a failure,
        // but the page is still returned.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->Grid()->GetItemCount() == 40; }, 10000));
        return page;
    }
    // Double-clicks the cell of the column in the row of that number.
    static void DoubleClick(CDispatchPage& page, const char* column, const char* number)
    {
        // Looks the column up by its item's name, since the grid position depends on the columns
        // before it. Columns without an item are skipped, and -1 survives the loop when the name
        // is not found.
        CMyListCtrl* grid = page.Grid();
        int index = -1;
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            if (grid->GetColumn(i)->m_item && grid->GetColumn(i)->m_item->name == column)
                index = i;
        }
        // A fatal assertion leaves just this helper. The test that called it carries on with its
        // next line, after the failure has been recorded with the column's name.
        ASSERT_GE(index, 0) << column;
        // The row is made current first, because openers that get no id of their own fall back on
        // the current row.
        MakeCurrent(page, number);
        // Calls the page's handler directly with the column and row packed into one parameter, so
        // no mouse message is involved. Any modal answer must already be queued when this line
        // runs.
        page.OpenRow(static_cast<WPARAM>(MakeGridCellParam(index, page.RowOf(number))),
                     page.FindItem(kListName)->id);
    }
    // Lets the next step count from zero again. It leaves picked and the queued modal answers
    // alone.
    void ClearOpened() { opened.clear(); }
    // Returns the argument as narrow text for comparison. Where a field sent empty must be told
    // apart from one not sent, the tests ask HasField() as well.
    static std::string Field(const Opened& o, const char* name) { return o.args.GetField(name).str(); }

    // SetUp() and TearDown() both walk this list, so a name added here is registered and cleared
    // together.
    static constexpr const char* kRecordedClasses[] = {
        "CRZTMSShippingOrderDlg",
        "CRZTMSDrayageOrderDlg",
        "CRZTMSTransferOrderDlg",
        "CRZTMSTransportOrderDlg",
        "CRZOrderListByNumberDlg",
        "CRZFinanceShippingOrderStatementDlg",
        "CRZFinanceDrayageV1StatementDlg",
        "CRZFinanceTransferOrderStatementDlg",
        "CRZFinanceTransportOrderStatementDlg",
        "CRZTMSShippingOrderOtherCostListDlg",
        "CRZOrderNoteDlg",
        "CRZOrderNoteListDlg",
        "CRZDamagedListDlg",
        "CDriverCertifyDlg",
        "CRZVehicleInfoDlg",
        "CRZChargeDlg",
        "CQuotationInfoDlg",
        "CRZRentRenewDlg",
        "CRZRentWarehouseDlg",
        "CRZWMSUnpackDlg",
        "CRZApprovalInfoDlg",
        "CSelectExpenseTypeDlg",
        "CRZExpenseDlg",
        "CWarehouseSelectCustomDlg",
        "CSelectWarehouseDlg",
        "CRZWMSOrderInDlg",
        "CRZWMSOrderOutDlg",
        "CRZWMSSortingDlg",
        "CRZSelectSupplierDlg",
        "CRZPSSPurchaseOrderDlg",
        "CRZPSSSalesOrderDlg",
        "CRZExpenseItemDlg",
        "CRZTMSShippingOrderGoodsInfoDlg",
        "CRZTMSRateDlg",
        "CRZHandoverDlg",
        "CRZLineDlg",
    };
    // Filled by the creators in the order the page asks for dialogs.
    std::vector<Opened> opened;
    // What a picker hands back as its record.
    CRZTable picked;
};

// Follows one row through changing values and table names. The expected activations run 0, 1, 2,
// 3: a step that consumes the click or opens a dialog leaves the number as it was.
TEST_F(ListPageOpenersTest, CellsOpenTheirDocumentsAndEverythingElseActivatesTheRow)
{
    auto page = OpenDispatchPage("RZ_SHIPPING_ORDER_STATEMENT");
    // This pointer is to the page's own record. Values set through it take effect at the next
    // double-click without reloading the list.
    CRZTable* row = page->RecordOf("DZ2026120003");
    // A "uc" of "3" makes the cell handle the click itself, without a dialog; with "0" below, the
    // same cell passes the click on to the row.
    row->SetValue("uc", "3");
    DoubleClick(*page, "uc", "DZ2026120003");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(page->activations, 0); // consumed
    row->SetValue("uc", "0");
    DoubleClick(*page, "uc", "DZ2026120003");
    EXPECT_EQ(page->activations, 1);

    // "other_cost" belongs to the waybill page only.
    DoubleClick(*page, "other_cost", "DZ2026120003");
    EXPECT_EQ(page->activations, 2);
    EXPECT_TRUE(opened.empty());

    // A statement number opens the statement editor of the page's table; "0" is no id.
    page->m_tableName = "RZ_SHIPPING_ORDER";
    row->SetValue("statement_id", "0");
    DoubleClick(*page, "statement_number", "DZ2026120003");
    EXPECT_EQ(page->activations, 3);
    row->SetValue("statement_id", "8812");
    // Statement editors are modal, so OpenRow() does not return until the dialog has ended. The
    // answer therefore has to be queued before the click.
    platform::test::PushModalAnswer(IDOK);
    DoubleClick(*page, "statement_number", "DZ2026120003");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZFinanceShippingOrderStatementDlg");
    EXPECT_EQ(Field(opened[0], "id"), "8812");
    EXPECT_FALSE(opened[0].args.newRecord);
    // The expected width goes through the page's own fitting, so the check holds on a screen
    // smaller than 1400 by 780.
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(1400, 780).cx);
    page->m_tableName = "RZ_DRAYAGE_ORDER_RELATE_GOODS";
    // Called directly rather than through a cell: code 1 with an empty id asks for a new
    // statement, which newRecord confirms below.
    platform::test::PushModalAnswer(IDOK);
    page->OpenDrayageV1StatementDlg(1, "");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.width, page->FitSizeToScreen(1200, 740).cx);
    EXPECT_EQ(opened[1].args.height, page->FitSizeToScreen(1200, 740).cy);

    // The other-cost list of waybill 57, the row having no waybill of its own.
    page->m_tableName = "RZ_SHIPPING_ORDER";
    row->SetValue("id", "57");
    platform::test::PushModalAnswer(IDOK);
    // The same cell activated the row earlier, while the page still had the statement table. Now
    // the page's table is the waybill's and the list opens for the row's own id.
    DoubleClick(*page, "other_cost", "DZ2026120003");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].className, "CRZTMSShippingOrderOtherCostListDlg");
    EXPECT_EQ(Field(opened[2], "id"), "57");
    // The window is destroyed while the page object still exists; the unique_ptr then frees the
    // object.
    page->DestroyWindow();
}

// A transfer or transport order's statement number opens that type's statement editor for the
// saved statement.
TEST_F(ListPageOpenersTest, TransferAndTransportRowsOpenTheirTypesStatementEditor)
{
    // The page is loaded once under the statement table and then given another table name for each
    // case. That works because the dispatch reads m_tableName at the time of the click.
    auto page = OpenDispatchPage("RZ_SHIPPING_ORDER_STATEMENT");
    CRZTable* row = page->RecordOf("DZ2026120003");
    // Both cases share one statement id, so the table name is the one thing that can change which
    // editor opens.
    row->SetValue("statement_id", "82001");
    const struct {
        const char* table;
        const char* editor;
    } cases[] = {{"RZ_TRANSFER_ORDER", "CRZFinanceTransferOrderStatementDlg"},
                 {"RZ_TRANSPORT_ORDER", "CRZFinanceTransportOrderStatementDlg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Cleared for each case, so that the size of 1 below counts that case's request alone.
        ClearOpened();
        page->m_tableName = c.table;
        platform::test::PushModalAnswer(IDOK);
        DoubleClick(*page, "statement_number", "DZ2026120003");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].className, c.editor);
        EXPECT_EQ(Field(opened[0], "id"), "82001");
        EXPECT_FALSE(opened[0].args.newRecord);
    }
    page->DestroyWindow();
}

// Runs eight order kinds and ids through the "order_number" cell. Five open an editor and three
// end in the row's activation, either for lack of an id or because the kind is not one the cell
// opens.
TEST_F(ListPageOpenersTest, DamageRowsOpenTheirOrdersByKindAndPositiveIds)
{
    auto page = OpenDispatchPage("RZ_DAMAGED");
    CRZTable* row = page->RecordOf("DZ2026120002");
    // The two pointers go together: where editor is null, transportType is null too.
    struct Case {
        const char* orderType;
        const char* orderId;
        const char* editor; // null: the hook runs
        const char* transportType;
    };
    // The drayage editor serves three kinds. A plain "drayage_order" names no direction and is
    // expected to arrive as "delivery".
    const Case cases[] = {
        {"pickup_order", "31", "CRZTMSDrayageOrderDlg", "pickup"},
        {"delivery_order", "32", "CRZTMSDrayageOrderDlg", "delivery"},
        {"drayage_order", "33", "CRZTMSDrayageOrderDlg", "delivery"},
        {"transport_order", "34", "CRZTMSTransportOrderDlg", "ltll"},
        {"transfer_order", "35", "CRZTMSTransferOrderDlg", "transfer"},
        {"transport_order", "", nullptr, nullptr},
        // An unsaved id never opens (nor replaces) a transfer editor.
        {"transfer_order", "", nullptr, nullptr},
        {"customer_order", "36", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ClearOpened();
        const int before = page->activations;
        // Kind and id are both written for every case, so nothing is left over from the case
        // before.
        row->SetValue("order_type", c.orderType);
        row->SetValue("order_id", c.orderId);
        // No modal answer is queued here, since these order editors are not modal: they stay open
        // in the page's editor lists, which are checked after the loop.
        DoubleClick(*page, "order_number", "DZ2026120002");
        if (!c.editor) {
            EXPECT_TRUE(opened.empty()) << c.orderType;
            EXPECT_EQ(page->activations, before + 1) << c.orderType;
            // The cases without an editor must leave here. Further down transportType is compared
            // with a std::string, which is undefined for a null pointer.
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << c.orderType;
        EXPECT_EQ(opened[0].className, c.editor);
        EXPECT_EQ(Field(opened[0], "transport_type"), c.transportType);
        // The width depends on the editor: 1200 for drayage, 1400 for transport and 1000 for
        // transfer. The std::string makes this a comparison of text instead of pointers.
        const int width = c.editor == std::string("CRZTMSDrayageOrderDlg")     ? 1200
                          : c.editor == std::string("CRZTMSTransportOrderDlg") ? 1400
                                                                               : 1000;
        EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(width, 700).cx);
    }
    // The drayage editor shows the order's id.
    const auto& drayage = page->GetEditors(CRZMainClientSubDlg::kDrayageOrderEditors);
    // Orders 31, 32 and 33 have different ids, so none replaced another and the latest is at the
    // back.
    ASSERT_EQ(drayage.size(), 3u);
    EXPECT_EQ(drayage.back()->m_record.GetValue("id"), "33");

    // The number column opens the damaged goods' waybill at the login department's site.
    ClearOpened();
    row->SetValue("shipping_order_id", "4401");
    DoubleClick(*page, "number", "DZ2026120002");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZTMSShippingOrderDlg");
    EXPECT_EQ(Field(opened[0], "site_id"), "12");
    const auto& waybills = page->GetEditors(CRZMainClientSubDlg::kWaybillEditors);
    ASSERT_EQ(waybills.size(), 1u);
    EXPECT_EQ(waybills.front()->GetFormId(), "4401");
    page->DestroyWindow();
}

// Covers the three ways out of the "bill_number" cell: straight to the waybill when kind and id
// are known, through the picker for another kind, and on to the row's activation when the kind is
// empty.
TEST_F(ListPageOpenersTest, NumbersOfMixedDocumentsGoThroughThePicker)
{
    auto page = OpenDispatchPage("RZ_JOURNAL");
    CRZTable* row = page->RecordOf("DZ2026120004");
    // A waybill with its id opens at once, without the picker.
    row->SetValue("bill_type", "shipping_order");
    // The number stays "YD0001" for the whole test; the kind, the id and the picker's answer are
    // what vary.
    row->SetValue("bill_number", "YD0001");
    row->SetValue("shipping_order_id", "4402");
    DoubleClick(*page, "bill_number", "DZ2026120004");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZTMSShippingOrderDlg");

    // Another kind asks the picker first, with every department of the session.
    ClearOpened();
    row->SetValue("bill_type", "distribution");
    // What the picker will hand back must be in place before the click. Its id is the waybill
    // opened next.
    picked.SetValue("id", "4403");
    picked.SetValue("department_id", "15");
    // One answer is enough for two dialogs: the picker is modal, the waybill editor is not.
    platform::test::PushModalAnswer(IDOK);
    DoubleClick(*page, "bill_number", "DZ2026120004");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].className, "CRZOrderListByNumberDlg");
    EXPECT_EQ(Field(opened[0], "bill_number"), "YD0001");
    EXPECT_EQ(Field(opened[0], "bill_type"), "distribution");
    // The session's two departments, 12 and 15, travel in one field joined by a bar.
    EXPECT_EQ(Field(opened[0], "department_id"), "12|15");
    EXPECT_EQ(opened[1].className, "CRZTMSShippingOrderDlg");
    const auto& waybills = page->GetEditors(CRZMainClientSubDlg::kWaybillEditors);
    EXPECT_EQ(waybills.back()->m_record.GetValue("department_id"), "15");

    // A cancelled picker opens nothing and does not activate the row.
    ClearOpened();
    const int activations = page->activations;
    row->SetValue("bill_type", "transfer_order");
    // The single entry expected below is the picker itself. The click still counts as consumed,
    // unlike the empty kind that follows.
    platform::test::PushModalAnswer(IDCANCEL);
    DoubleClick(*page, "bill_number", "DZ2026120004");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(page->activations, activations);
    // An empty kind goes to the hook.
    row->SetValue("bill_type", "");
    DoubleClick(*page, "bill_number", "DZ2026120004");
    EXPECT_EQ(page->activations, activations + 1);
    page->DestroyWindow();
}

// Follows the page's list of waybill editors through its rules: an unsaved new one is brought
// back, an open id is replaced, unsaved input is asked about, and more than three are cut down
// from the oldest. In these calls codes 1 and 20 start new waybills and 3 opens an existing one.
TEST_F(ListPageOpenersTest, WaybillEditorsAreReusedReplacedAndCapped)
{
    auto page = OpenPage();
    page->m_tableName = "RZ_SHIPPING_ORDER";
    // A reference to the page's live list, so its size and ends change with every call below.
    const auto& editors = page->GetEditors(CRZMainClientSubDlg::kWaybillEditors);
    // A second new waybill brings the unsaved first one back.
    page->OpenShippingOrderDlg(1, "", "", "");
    // Code 20 would also start a new waybill, but with one unsaved editor open it creates nothing:
    // both the list and opened stay at 1.
    page->OpenShippingOrderDlg(20, "", "", "");
    EXPECT_EQ(editors.size(), 1u);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(1024, 748).cx);
    EXPECT_EQ(editors.front()->m_apiPaths[kPathInsert], "");
    // With several new waybills allowed, a supplement waybill opens beside it on its own path.
    session.multiBill = true;
    // The mode is copied to the new editor, which is checked below along with the "dest" site
    // type.
    page->m_dcMode = 1;
    page->OpenShippingOrderDlg(20, "", "", "");
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_EQ(editors.back()->m_apiPaths[kPathInsert], "/api/supplementRZSOrder");
    EXPECT_EQ(Field(opened[1], "site_type"), "dest");
    EXPECT_EQ(editors.back()->m_dcMode, 1);
    // Both settings go back to their defaults, so the openings that follow are ordinary ones.
    page->m_dcMode = 0;
    session.multiBill = false;
    // The same line twice closes both editors: once the first is removed, the second has become
    // the front.
    page->OnEditorClosed(editors.front()->GetDialogId(), 0);
    page->OnEditorClosed(editors.front()->GetDialogId(), 0);
    // The later size checks count from an empty list, so going on with a leftover editor would
    // make them meaningless.
    ASSERT_TRUE(editors.empty());

    // The current row's waybill, with the row's state and site; an explicit site wins.
    CRZTable* row = page->RecordOf("DZ2026120002");
    row->SetValue("shipping_order_id", "57");
    row->SetValue("shipping_order_state_id", "9001");
    // A site of "0" counts as no site, so the field is expected to be left out instead of being
    // sent as "0".
    row->SetValue("site_id", "0");
    // The next call passes no id, so the waybill has to come from the current row's
    // "shipping_order_id", 57.
    MakeCurrent(*page, "DZ2026120002");
    ClearOpened();
    page->OpenShippingOrderDlg(3, "", "", "");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Field(opened[0], "shipping_order_state_id"), "9001");
    EXPECT_FALSE(opened[0].args.HasField("site_id"));
    EXPECT_EQ(editors.back()->GetFormId(), "57");
    EXPECT_EQ(editors.back()->m_browsePosition, 2);
    EXPECT_EQ(editors.back()->m_browseParams.GetChildValue("department_id"), "12");
    // The editor opens linked documents through the page.
    EXPECT_EQ(dynamic_cast<CMyOrderDlg*>(editors.back())->m_openerPage, page.get());
    // Opening 57 again replaces its editor; one with unsaved input comes back instead, unless
    // the user gives the input up.
    page->OpenShippingOrderDlg(3, "57", "", "33");
    EXPECT_EQ(editors.size(), 1u);
    // One editor in the list but two requests: the clean editor for 57 was replaced by a new one
    // without being brought back.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(Field(opened[1], "site_id"), "33");
    // Marks the editor as having unsaved input. Refusing the question keeps it, so the request
    // count stays at 2; agreeing further down makes a third request and leaves a clean editor.
    editors.back()->m_dirty = 1;
    AnswerQuestion(false);
    page->OpenShippingOrderDlg(3, "57", "", "");
    EXPECT_EQ(opened.size(), 2u);
    // Comparing the whole list shows that exactly this one question is on record.
    EXPECT_EQ(questions,
              (std::vector<std::string>{"该单据已修改但还没有保存，您确认要放弃修改并重新打开吗？"}));
    AnswerQuestion(true);
    page->OpenShippingOrderDlg(3, "57", "", "33");
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors.back()->m_dirty, 0);
    // A waybill named by id takes its department; a fourth editor closes the oldest.
    page->OpenShippingOrderDlg(3, "58", "15", "");
    EXPECT_EQ(editors.back()->m_record.GetValue("department_id"), "15");
    // With 57 and 58 open, 59 fills the list and 60 is one too many. Editor 57 goes, which leaves
    // 58 at the front.
    page->OpenShippingOrderDlg(3, "59", "", "");
    page->OpenShippingOrderDlg(3, "60", "", "");
    // The surplus editor leaves the list as messages are pumped, so the size must be waited for
    // before it is checked.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editors.size() == 3; }, 5000));
    EXPECT_EQ(editors.front()->GetFormId(), "58");
    // No positive id anywhere: nothing opens.
    row->SetValue("shipping_order_id", "");
    // All three sources are now unusable: "abc" is not a number, the row's waybill id is empty and
    // its own id is 0.
    row->SetValue("id", "0");
    const size_t count = opened.size();
    page->OpenShippingOrderDlg(3, "abc", "", "");
    EXPECT_EQ(opened.size(), count);
    page->DestroyWindow();
}

// Opens the same four ids in both kinds of editor. The drayage list keeps all four, while the
// transport list drops order 1 and begins with 2.
TEST_F(ListPageOpenersTest, DrayageEditorsGrowWhileTransportEditorsAreCapped)
{
    auto page = OpenPage();
    const auto& drayage = page->GetEditors(CRZMainClientSubDlg::kDrayageOrderEditors);
    const auto& transport = page->GetEditors(CRZMainClientSubDlg::kTransportOrderEditors);
    for (const char* id : {"1", "2", "3", "4"}) {
        page->OpenDrayageOrderDlg("pickup", id);
        page->OpenTransportOrderDlg("ltll", id);
    }
    // The transport list shrinks to three while messages are pumped. The drayage size is checked
    // after this wait, so its four editors are shown to have outlasted it.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return transport.size() == 3; }, 5000));
    EXPECT_EQ(drayage.size(), 4u);
    EXPECT_EQ(transport.front()->m_record.GetValue("id"), "2");
    // The same drayage order again: still four, the fresh editor last.
    page->OpenDrayageOrderDlg("pickup", "2");
    // The old editor of order 2 was taken out and a new one added at the end: 1, 3, 4, 2.
    EXPECT_EQ(drayage.size(), 4u);
    EXPECT_EQ(drayage.back()->m_record.GetValue("id"), "2");
    // At the large font the transport editor is wider before fitting.
    session.fontSize = 2;
    ClearOpened();
    page->OpenTransportOrderDlg("ltll", "9");
    ASSERT_EQ(opened.size(), 1u);
    // Height does not enter this check; 1500 is the width asked for before fitting at font size 2.
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(1500, 800).cx);
    session.fontSize = 0;
    page->DestroyWindow();
}

// Two commands act on the current row: 1446 opens the editor for a new note and 33023 opens the
// list of notes. Which id they send, and under which field, depends on the page's table.
TEST_F(ListPageOpenersTest, NotesFollowTheWaybillOfTheRowOnBothCommands)
{
    auto page = OpenPage();
    // On the receipt table the row's own id is the receipt's, so the waybill must come from
    // "shipping_order_id".
    page->m_tableName = "RZ_SHIPPING_ORDER_RECEIPT";
    CRZTable* row = page->RecordOf("DZ2026120001");
    row->SetValue("shipping_order_id", "4410");
    MakeCurrent(*page, "DZ2026120001");
    // Both dialogs are modal, so an answer is queued ahead of each command.
    platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 1446);
    platform::test::PushModalAnswer(IDOK);
    page->OnCommandId(0, 33023);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].className, "CRZOrderNoteDlg");
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.width, 500);
    EXPECT_EQ(opened[1].className, "CRZOrderNoteListDlg");
    // The receipt's own id is not the waybill's: both take the row's waybill.
    for (const Opened& o : opened) {
        EXPECT_EQ(Field(o, "shipping_order_id"), "4410");
        EXPECT_EQ(Field(o, "table_name"), "RZ_SHIPPING_ORDER_NOTE");
    }
    ClearOpened();
    // For dispatches the row's own id is the right one: 61001 goes out as "dispatch_id", together
    // with the dispatch note table.
    page->m_tableName = "DISPATCH";
    platform::test::PushModalAnswer(IDOK);
    page->AddOrderNote(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Field(opened[0], "dispatch_id"), "61001");
    EXPECT_EQ(Field(opened[0], "table_name"), "DISPATCH_NOTE");
    ClearOpened();
    // This table has no notes of its own. No answers are queued, because neither call is expected
    // to open a dialog.
    page->m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
    page->AddOrderNote(1);
    page->ShowOrderNotes();
    EXPECT_TRUE(opened.empty());
    page->DestroyWindow();
}

// Drives several editors by the same convention: code 1 opens a new record, and code 3 opens the
// current row, provided its id is positive.
TEST_F(ListPageOpenersTest, RecordEditorsOpenNewRecordsAndPositiveRows)
{
    auto page = OpenPage();
    session.warehouseId = "301";
    session.warehouseName = CString(Utf8Text(u8"杭州一号仓"));
    CRZTable* row = page->RecordOf("DZ2026120002");
    MakeCurrent(*page, "DZ2026120002");
    struct Case {
        // A pointer to member lets one loop call four openers that share a signature.
        void (CRZMainClientSubDlg::*opener)(int);
        const char* editor;
        CSize size;
    };
    // The unpack case has to stay last. The check right after the loop reads opened as the final
    // round left it and expects the unpack editor's stock id there.
    const Case cases[] = {
        {&CRZMainClientSubDlg::OpenDriverCertifyDlg, "CDriverCertifyDlg", page->FitSizeToScreen(500, 600)},
        {&CRZMainClientSubDlg::OpenVehicleInfoDlg, "CRZVehicleInfoDlg", page->FitSizeToScreen(600, 640)},
        {&CRZMainClientSubDlg::OpenChargeDlg, "CRZChargeDlg", page->FitSizeToScreen(800, 600)},
        {&CRZMainClientSubDlg::OpenUnpackDlg, "CRZWMSUnpackDlg", page->FitSizeToScreen(860, 600)},
    };
    for (const Case& c : cases) {
        ClearOpened();
        // One answer for each of the two modal dialogs in a round.
        platform::test::PushModalAnswer(IDOK);
        (page.get()->*c.opener)(1);
        platform::test::PushModalAnswer(IDOK);
        (page.get()->*c.opener)(3);
        ASSERT_EQ(opened.size(), 2u) << c.editor;
        EXPECT_EQ(opened[0].className, c.editor);
        EXPECT_TRUE(opened[0].args.newRecord) << c.editor;
        EXPECT_EQ(opened[0].args.width, c.size.cx);
        EXPECT_FALSE(opened[1].args.newRecord) << c.editor;
        // The row DZ2026120002 has the id 61002.
        EXPECT_EQ(Field(opened[1], "id"), "61002") << c.editor;
    }
    // A new charge is for the warehouse the user works in; unpacking starts from the stock line.
    EXPECT_EQ(Field(opened[0], "wms_goods_stock_id"), "61002");
    ClearOpened();
    platform::test::PushModalAnswer(IDOK);
    page->OpenChargeDlg(1);
    EXPECT_EQ(Field(opened[0], "warehouse_id"), "301");
    // Compared as wide text, without the conversion in Field(), because the name is Chinese.
    EXPECT_EQ(opened[0].args.GetField("warehouse_name"), session.warehouseName);

    // Rows without a positive id open nothing, whichever editor.
    ClearOpened();
    // The row stays current; its id is all that makes these calls open nothing. It is put back
    // afterwards for the rental steps.
    row->SetValue("id", "0");
    for (const Case& c : cases)
        (page.get()->*c.opener)(3);
    page->OpenRentRenewDlg(3);
    page->OpenRentWarehouseDlg(2, 1);
    EXPECT_TRUE(opened.empty());
    row->SetValue("id", "61002");

    // A renewal of the current rental copies its terms; renting out opens in edit mode.
    for (const auto& [name, value] :
         {std::pair{"code", "RW-07"}, std::pair{"lessee", "Hengda"}, std::pair{"name", "B2"},
          std::pair{"price_type", "month"}, std::pair{"price", "5200.00"}})
        row->SetValue(name, value);
    // A renewal is a new record, so the rental it continues goes out as "rw_id" rather than "id",
    // next to the copied code and price.
    platform::test::PushModalAnswer(IDOK);
    page->OpenRentRenewDlg(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Field(opened[0], "rw_id"), "61002");
    EXPECT_EQ(Field(opened[0], "code"), "RW-07");
    EXPECT_EQ(Field(opened[0], "price"), "5200.00");
    EXPECT_TRUE(opened[0].args.newRecord);
    platform::test::PushModalAnswer(IDOK);
    // The second argument arrives as the dialog's mode.
    page->OpenRentWarehouseDlg(2, 1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].args.mode, 1);

    // The quotation editor is a carrier's on the carrier page.
    ClearOpened();
    page->m_tableName = "RZ_CARRIER_QUOTATION";
    platform::test::PushModalAnswer(IDOK);
    // The same call made under two table names: the carrier table gives mode 0, the plain
    // quotation table mode 1.
    page->OpenQuotationDlg(1);
    page->m_tableName = "RZ_QUOTATION";
    platform::test::PushModalAnswer(IDOK);
    page->OpenQuotationDlg(1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].args.mode, 0);
    EXPECT_EQ(opened[1].args.mode, 1);
    EXPECT_EQ(Field(opened[1], "table_name"), "RZ_QUOTATION");
    page->DestroyWindow();
}

// NewExpense() runs two modal dialogs, the type choice and then the expense editor. The second
// depends on the chosen type and, for type "3", on the session's rights.
TEST_F(ListPageOpenersTest, ANewExpenseAsksItsTypeAndDispatchExpensesNeedADispatchRight)
{
    auto page = OpenPage();
    struct Case {
        const char* type;
        const char* right;    // null: none
        const char* billType; // null: the editor does not open
        int height;
    };
    // Type "3" appears three times with different rights. Each dispatch right leads to its own
    // bill type, and without either one the editor stays closed.
    const Case cases[] = {
        {"1", nullptr, "", 640},
        {"3", "dispatch_mg", "dispatch", 720},
        {"3", "tms_dispatch_mg", "tms_dispatch", 720},
        {"3", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        ClearOpened();
        // Rights from the previous case would otherwise remain and could open the editor in the
        // case that must not have one.
        session.rights.children.clear();
        if (c.right)
            session.Grant(c.right);
        // The choice dialog hands these values back. Its id, 71, must reach the editor as the
        // expense type's id.
        picked.ClearValues();
        picked.SetValue("expense_type", c.type);
        picked.SetValue("name", "fuel");
        picked.SetValue("id", "71");
        // Two answers are queued, one per dialog. When the editor does not open, the second is
        // left unused, so the script is cleared after the call to keep it from answering a dialog
        // in a later case.
        platform::test::PushModalAnswer(IDOK);
        platform::test::PushModalAnswer(IDOK);
        page->NewExpense(1);
        platform::test::ClearModalScript();
        if (!c.billType) {
            // The one request is the type choice itself.
            EXPECT_EQ(opened.size(), 1u) << c.type;
            continue;
        }
        ASSERT_EQ(opened.size(), 2u) << c.type;
        EXPECT_EQ(opened[1].className, "CRZExpenseDlg");
        EXPECT_EQ(Field(opened[1], "expense_type_id"), "71");
        EXPECT_EQ(Field(opened[1], "bill_type"), c.billType);
        // The tall editor is fitted to the screen, while the height of 640 is expected exactly as
        // it is.
        EXPECT_EQ(opened[1].args.height, c.height == 720 ? page->FitSizeToScreen(1000, 720).cy : 640);
    }
    // A cancelled choice opens no editor.
    ClearOpened();
    platform::test::PushModalAnswer(IDCANCEL);
    page->NewExpense(1);
    EXPECT_EQ(opened.size(), 1u);
    page->DestroyWindow();
}

// A new stock order needs a customer and a warehouse before its editor opens. The number of queued
// answers in each step mirrors the dialogs expected: one when both are known, three when both have
// to be picked.
TEST_F(ListPageOpenersTest, WmsOrdersSettleCustomerAndWarehouseFirst)
{
    auto page = OpenPage();
    session.warehouseId = "301";
    session.AddWarehouse("301", u8"一号仓");
    session.multiWarehouse = "multi";
    // A customer's own login is not asked; one warehouse asks nothing either.
    session.userType = "custom";
    session.customerId = "880";
    session.customerName = CString(Utf8Text(u8"杭州恒达纺织有限公司"));
    // A single answer, for the order editor alone, since neither picker should appear.
    platform::test::PushModalAnswer(IDOK);
    page->OpenWmsOrderDlg(1, "in", "normal", "b2c");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZWMSOrderInDlg");
    EXPECT_EQ(Field(opened[0], "customer_id"), "880");
    EXPECT_EQ(Field(opened[0], "warehouse_id"), "301");
    // The two pallet checks belong together: a stock-in order sends the field even when it is
    // empty, whereas the stock-out order below does not send it at all.
    EXPECT_EQ(Field(opened[0], "pallet_limit"), "");
    EXPECT_TRUE(opened[0].args.HasField("pallet_limit"));
    EXPECT_EQ(Field(opened[0], "wms_type"), "normal");

    // Otherwise the customer is picked, and with two warehouses the warehouse too; a
    // stock-out order takes no pallets.
    session.userType = "";
    session.AddWarehouse("302", u8"二号仓");
    ClearOpened();
    // One record stands in for both pickers. The customer is taken from its "id", 881, and the
    // warehouse from its "warehouse_id", 302, which differs from the session's current 301.
    picked.SetValue("id", "881");
    picked.SetValue("name", "Haorun");
    picked.SetValue("pallet_limit", "40");
    picked.SetValue("warehouse_id", "302");
    for (int i = 0; i < 3; ++i)
        platform::test::PushModalAnswer(IDOK);
    page->OpenWmsOrderDlg(1, "out", "", "");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].className, "CWarehouseSelectCustomDlg");
    EXPECT_EQ(opened[1].className, "CSelectWarehouseDlg");
    EXPECT_EQ(opened[2].className, "CRZWMSOrderOutDlg");
    EXPECT_EQ(Field(opened[2], "customer_id"), "881");
    EXPECT_EQ(Field(opened[2], "warehouse_id"), "302");
    EXPECT_FALSE(opened[2].args.HasField("pallet_limit"));

    // A picked customer without an id is refused with the warning.
    ClearOpened();
    // The picker is still confirmed, but the missing id stops the order there: opened holds the
    // picker and no editor.
    picked.SetValue("id", "");
    platform::test::PushModalAnswer(IDOK);
    platform::test::PushModalAnswer(IDOK);
    page->OpenWmsOrderDlg(1, "in", "", "");
    EXPECT_EQ(opened.size(), 1u);
    // Drops any answer that was not used up, so it cannot reach the dialogs of the next step.
    platform::test::ClearModalScript();

    // The stock-in order of a T-order row is a batch order; a row keeps its own elsewhere.
    CRZTable* row = page->RecordOf("DZ2026120004");
    // Without a stock order id the row's own id, 61004, is the one opened.
    row->SetValue("wms_order_id", "");
    // The row says "0", so the "1" expected for the T-order table has to come from the opener,
    // while the other table shows the row's value passed through.
    row->SetValue("is_batch", "0");
    MakeCurrent(*page, "DZ2026120004");
    for (const char* table : {"RZ_T_ORDER", "WMS_ORDER"}) {
        ClearOpened();
        page->m_tableName = table;
        platform::test::PushModalAnswer(IDOK);
        page->OpenWmsOrderDlg(3, "in", "", "");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(Field(opened[0], "id"), "61004");
        EXPECT_EQ(Field(opened[0], "is_batch"), std::string(table) == "RZ_T_ORDER" ? "1" : "0");
    }
    page->DestroyWindow();
}

// The order comes in as a separate table and not from a list row. Both openers turn its values
// into the defaults of a new line, each under its own field names.
TEST_F(ListPageOpenersTest, FeeLinesOfAWmsOrderCarryTheOrder)
{
    auto page = OpenPage();
    CRZTable order;
    // This id must not become the new line's own: the charge is expected with an empty "id", and
    // the expense item carries 5501 as "order_id".
    order.SetValue("id", "5501");
    order.SetValue("order_type", "transfer");
    order.SetValue("customer_id", "880");
    order.SetValue("note_number", "WT0009");
    order.SetValue("op_time", "2026-12-01 10:00:00");
    platform::test::PushModalAnswer(IDOK);
    // The editor is modal, so the local order outlives its use here.
    page->OpenWmsOrderCharge(1, &order);
    platform::test::PushModalAnswer(IDOK);
    page->OpenWmsOrderExpenseItem(1, &order);
    ASSERT_EQ(opened.size(), 2u);
    // The order's values change names on the way: "customer_id" becomes "bill_to_id", "op_time"
    // becomes "charge_date", and the type "transfer" gives the name "WMS_TRANSFER".
    EXPECT_EQ(Field(opened[0], "bill_to_id"), "880");
    EXPECT_EQ(Field(opened[0], "charge_date"), "2026-12-01 10:00:00");
    EXPECT_EQ(Field(opened[0], "order_name"), "WMS_TRANSFER");
    // A transfer has no order code of its own: the order's type stays as merged.
    EXPECT_EQ(Field(opened[0], "order_type"), "transfer");
    EXPECT_EQ(Field(opened[0], "id"), "");
    EXPECT_EQ(Field(opened[1], "order_id"), "5501");
    EXPECT_FALSE(opened[1].args.HasField("bill_to_id"));
    EXPECT_EQ(Field(opened[1], "transaction_type"), "wms_order");
    page->DestroyWindow();
}

// Each cell reads a different field of the same row, which is rewritten between the clicks.
TEST_F(ListPageOpenersTest, NoteCountsStockOrdersAndWaybillNumbersOpenFromTheirCells)
{
    auto page = OpenDispatchPage("WMS_ORDER");
    CRZTable* row = page->RecordOf("DZ2026120005");
    // A stock order of a purchase opens as a stock-in order of that id.
    row->SetValue("wms_order_id", "5501");
    // The row's type is translated, not passed on: "purchase" reaches the editor as "in".
    row->SetValue("order_type", "purchase");
    platform::test::PushModalAnswer(IDOK);
    DoubleClick(*page, "wio_number", "DZ2026120005");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZWMSOrderInDlg");
    EXPECT_EQ(Field(opened[0], "id"), "5501");
    EXPECT_EQ(Field(opened[0], "order_type"), "in");
    // Other order types, and rows without a stock order, activate the row.
    for (const auto& [orderType, orderId] : {std::pair{"transfer", "5501"}, std::pair{"sales", ""}}) {
        const int before = page->activations;
        // The two pairs fail for different reasons: "transfer" has an id but is not a type this
        // cell opens, and "sales" comes without an id.
        row->SetValue("order_type", orderType);
        row->SetValue("wms_order_id", orderId);
        DoubleClick(*page, "wio_number", "DZ2026120005");
        EXPECT_EQ(page->activations, before + 1) << orderType;
    }
    // The single entry is still the one from the purchase, so neither pair made a request.
    EXPECT_EQ(opened.size(), 1u);

    // A waybill number opens its waybill, through the picker when the row has no id for it.
    ClearOpened();
    row->SetValue("s_number", "YD0009");
    row->SetValue("shipping_order_id", "4420");
    DoubleClick(*page, "s_number", "DZ2026120005");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZTMSShippingOrderDlg");
    row->SetValue("shipping_order_id", "");
    // Cancelling ends the step at the picker, so the second entry shows what the picker was asked
    // for and no waybill follows it.
    platform::test::PushModalAnswer(IDCANCEL);
    DoubleClick(*page, "s_number", "DZ2026120005");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].className, "CRZOrderListByNumberDlg");
    // This test never sets a "bill_type" on the row; the column itself stands for a waybill
    // number.
    EXPECT_EQ(Field(opened[1], "bill_type"), "shipping_order");
    EXPECT_EQ(Field(opened[1], "bill_number"), "YD0009");

    // The note count of a waybill row lists its notes.
    ClearOpened();
    // On the waybill table the row is the waybill, so the notes go by its own id, 61005, even
    // though "shipping_order_id" was emptied above.
    page->m_tableName = "RZ_SHIPPING_ORDER";
    platform::test::PushModalAnswer(IDOK);
    DoubleClick(*page, "note_count", "DZ2026120005");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZOrderNoteListDlg");
    EXPECT_EQ(Field(opened[0], "shipping_order_id"), "61005");
    page->DestroyWindow();
}

// Checks what each opener adds to its arguments and where it finds it: the current row, the page's
// own record, the session or a picker.
TEST_F(ListPageOpenersTest, GoodsApprovalRateAndTradeOrdersTakeWhatTheyNeed)
{
    auto page = OpenPage();
    MakeCurrent(*page, "DZ2026120003");
    page->RecordOf("DZ2026120003")->SetValue("department_id", "15");
    platform::test::PushModalAnswer(IDOK);
    page->OpenGoodsInfoDlg(3);
    platform::test::PushModalAnswer(IDOK);
    page->OpenApprovalRequestDlg(1, "carrier_price");
    // The rate's customer is set on the page's record, not on the row.
    page->m_record.SetValue("customer_id", "880");
    platform::test::PushModalAnswer(IDOK);
    page->OpenRateDlg(1);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].className, "CRZTMSShippingOrderGoodsInfoDlg");
    EXPECT_EQ(Field(opened[0], "id"), "61003");
    EXPECT_EQ(Field(opened[0], "department_id"), "15");
    EXPECT_EQ(opened[0].args.width, 700);
    EXPECT_EQ(Field(opened[1], "approve_type"), "carrier_price");
    // The request is a new record, so the row's id travels as "order_id".
    EXPECT_EQ(Field(opened[1], "order_id"), "61003");
    EXPECT_TRUE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.height, 500);
    EXPECT_EQ(Field(opened[2], "customer_id"), "880");
    // The project is sent along even though this test sets none.
    EXPECT_TRUE(opened[2].args.HasField("project_id"));
    EXPECT_EQ(opened[2].args.width, 1000);

    // A purchase order picks its supplier; a customer's login sells without a picker.
    ClearOpened();
    picked.SetValue("id", "77");
    picked.SetValue("name", "Yongsheng");
    // Two answers for the purchase order: the supplier picker and the editor. The sales order
    // further down needs one, as the login already names the customer.
    platform::test::PushModalAnswer(IDOK);
    platform::test::PushModalAnswer(IDOK);
    page->OpenPssOrderDlg(1, "purchase");
    session.userType = "custom";
    session.customerId = "880";
    platform::test::PushModalAnswer(IDOK);
    page->OpenPssOrderDlg(1, "sales");
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].className, "CRZSelectSupplierDlg");
    EXPECT_EQ(opened[1].className, "CRZPSSPurchaseOrderDlg");
    EXPECT_EQ(Field(opened[1], "supplier_id"), "77");
    EXPECT_EQ(opened[2].className, "CRZPSSSalesOrderDlg");
    EXPECT_EQ(Field(opened[2], "customer_id"), "880");
    // An existing sales order of the row; an unknown kind opens nothing.
    ClearOpened();
    platform::test::PushModalAnswer(IDOK);
    // The user is still a customer's login here, but with code 3 the order comes from the current
    // row.
    page->OpenPssOrderDlg(3, "sales");
    page->OpenPssOrderDlg(3, "rental");
    // The one request is the sales order; no answer was queued for "rental" because it must not
    // get as far as a dialog.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(Field(opened[0], "id"), "61003");
    EXPECT_EQ(Field(opened[0], "order_type"), "sales");
    // A row naming its stock order opens that order, not the row's own id.
    ClearOpened();
    // The row's own id is still 61003, so the 8203 expected below shows that the stock order's id
    // comes first.
    page->RecordOf("DZ2026120003")->SetValue("wms_order_id", "8203");
    platform::test::PushModalAnswer(IDOK);
    page->OpenPssOrderDlg(3, "sales");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].className, "CRZPSSSalesOrderDlg");
    EXPECT_EQ(Field(opened[0], "id"), "8203");
    page->DestroyWindow();
}

} // namespace
