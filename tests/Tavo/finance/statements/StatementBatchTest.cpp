// Statements made in a batch from the list pages (one per chosen counterpart, in each of the
// five tables), the batch dialog's period check, and the export of ticked bills through a bill
// template with file names that stay inside the chosen folder.

#include "platform/testing/TestSeams.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/finance/statements/RZFinanceBatchStatementDlg.h"
#include "Tavo/finance/statements/StatementExportNames.h"
#include "Tavo/framework/lists/SelectExpTempDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "src/dates/DateTime.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// The waybill statement page hosted under a page id of the tab area.
class CHostedStatementPage : public CRZFinanceShippingOrderStatementMgSubDlg
{
  public:
    using CRZFinanceShippingOrderStatementMgSubDlg::CRZFinanceShippingOrderStatementMgSubDlg;
    // Lets a test choose the page id the statement page believes it sits under. Id 192 makes the
    // batch dialog start with out_type "outsource"; 0 and 7 leave it empty.
    int HostPageId() const override { return pageId; }
    int pageId = 0;
};

using StatementBatchTest = StatementListTest;

// One run of the batch: the list page is switched to this table and insert path, and the first
// item sent must equal the given fields, order included.
struct BatchCase {
    const char* table;
    const char* path; // the insert path of the table's list page
    int pageId;
    std::vector<std::string> first; // the first item's fields
};

TEST_F(StatementBatchTest, OneStatementPerNamedCounterpartInEachTable)
{
    GrantAll("rz_s_order_statement_");
    (void)SetConfigValue("bill_fmt", "");
    // The transfer table comes twice with the same path, so that only the page id can explain the
    // out_type field under 192 and its absence under 7. The customer bill uses begin_date and
    // end_date where the others have statement_start_date and statement_date.
    const BatchCase cases[] = {
        {"RZ_SHIPPING_ORDER_STATEMENT",
         "/api/insertRZSOrderStatement",
         0,
         {"is_batch=1", "customer_name=A", "statement_start_date=2026-11-01", "statement_date=2026-11-30",
          "department_id=12"}},
        {"RZ_TRANSFER_ORDER_STATEMENT",
         "/api/insertRZTransferOrderStatement",
         192,
         {"is_batch=1", "carrier_name=A", "out_type=outsource", "statement_start_date=2026-11-01",
          "statement_date=2026-11-30", "department_id=12"}},
        {"RZ_TRANSFER_ORDER_STATEMENT",
         "/api/insertRZTransferOrderStatement",
         7,
         {"is_batch=1", "carrier_name=A", "statement_start_date=2026-11-01", "statement_date=2026-11-30",
          "department_id=12"}},
        {"RZ_T_ORDER_STATEMENT",
         "/api/insertRZTOrderStatement",
         0,
         {"is_batch=1", "customer_name=A", "statement_start_date=2026-11-01", "statement_date=2026-11-30",
          "department_id=12"}},
        {"RZ_T_SUPPLIER_STATEMENT",
         "/api/insertTSupplierStatement",
         0,
         {"is_batch=1", "supplier_name=A", "statement_start_date=2026-11-01", "statement_date=2026-11-30",
          "department_id=12"}},
        // A bill is made in the format its dialog showed: "OL" without a stored setting.
        {"RZ_CUSTOMER_BILL",
         "/api/insertCustomerBill",
         0,
         {"is_batch=1", "bt=month", "bill_fmt=OL", "customer_name=A", "begin_date=2026-11-01",
          "end_date=2026-11-30", "is_leave=0", "department_id=12"}},
    };
    for (const BatchCase& c : cases) {
        auto page = std::make_unique<CHostedStatementPage>(&host);
        // Set before Create, so that the id is already right for whatever asks for it while the
        // window is made.
        page->pageId = c.pageId;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        // A single page class stands in for all five tables: after creation only the table name
        // and the insert path are changed.
        page->m_tableName = c.table;
        page->m_apiPaths[kPathInsert] = c.path;
        // The month type travels on into the bill's item as bt=month. The format "page" set next
        // to it does not: the bill is expected with OL, so the list page's own value must not leak
        // into the batch.
        page->m_record.SetValue("bt", "month");
        page->m_record.SetValue("bill_fmt", "page");
        std::string title;
        std::string presetOutType;
        // Queued before the command, because command 1545 opens the dialog modally and returns
        // only after it has closed. The lambda therefore runs inside OnCommandId, while the locals
        // it captures by reference are still alive.
        platform::test::PushModalAction([&](HWND box) {
            auto* batch = static_cast<CRZFinanceBatchStatementDlg*>(CWnd::FromHandle(box));
            title = batch->m_captionText.str();
            presetOutType = batch->m_record.GetValue("out_type").str();
            // The field names are asked of the dialog, since they differ by table: a customer bill
            // keeps its period in other fields than a statement.
            batch->SetItemValue(batch->m_tableName, batch->StartField(), "2026-11-01");
            batch->SetItemValue(batch->m_tableName, batch->EndField(), "2026-11-30");
            // Three counterparts are chosen, the middle one without a name, so two items must go
            // out and the first must be A's.
            for (const char* name : {"A", "", "B"}) {
                auto* chosen = new CRZTable;
                chosen->SetValue("name", name);
                batch->m_selectedRecords.AddTable(chosen);
            }
            // 1911 is the dialog's command that starts the batch; 1905, used by the other tests,
            // cancels it.
            batch->OnCommandId(0, 1911);
        });
        // Counted before the command: the batch may reach the service before the command returns.
        const size_t posts = fake.CallsTo(c.path).size();
        page->OnCommandId(0, 1545);
        // Waits for one post more than there were before the command. The count matters for the
        // transfer path: its second case starts with the post of the first already recorded.
        ASSERT_TRUE(AwaitPost(c.path, posts + 1)) << c.table;
        const SentItems sent = ItemsSentTo(c.path);
        ASSERT_EQ(sent.size(), 2u) << c.table; // the nameless counterpart is left out
        EXPECT_EQ(sent[0], c.first) << c.table << " under page " << c.pageId;
        EXPECT_EQ(presetOutType, c.pageId == 192 ? "outsource" : "") << c.table;
        EXPECT_FALSE(title.empty()) << c.table;
        // Drops whatever is left in the modal queue, so that the next table's dialog meets its own
        // action first.
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

TEST_F(StatementBatchTest, AReversedPeriodKeepsTheBatchDialogOpenAndACancelSendsNothing)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    std::string warning;
    bool stillOpen = false;
    platform::test::PushModalAction([&](HWND box) {
        auto* batch = static_cast<CRZFinanceBatchStatementDlg*>(CWnd::FromHandle(box));
        // The month of today is the default period.
        std::string first;
        std::string last;
        // Fills first and last with the bounds of today's month, in the same text form as the
        // dialog's fields.
        ASSERT_TRUE(MonthOfDate(GetTodayString(), first, last));
        EXPECT_EQ(batch->GetItemValue(batch->m_tableName, "statement_start_date").str(), first);
        EXPECT_EQ(batch->GetItemValue(batch->m_tableName, "statement_date").str(), last);
        // The start lies one day after the end, the smallest reversed period.
        batch->SetItemValue(batch->m_tableName, "statement_start_date", "2026-12-02");
        batch->SetItemValue(batch->m_tableName, "statement_date", "2026-12-01");
        // A named counterpart is chosen, so that the period is the only ground left for refusing
        // the batch.
        auto* chosen = new CRZTable;
        chosen->SetValue("name", "A");
        batch->m_selectedRecords.AddTable(chosen);
        // Queued from inside the running dialog and before 1911, since the warning opens modally
        // within that command and would otherwise find no answer.
        platform::test::PushModalAction([&](HWND warningBox) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(warningBox))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(warningBox))->EndDialog(IDOK);
        });
        batch->OnCommandId(0, 1911);
        // Has to be read between the two commands: after the refused start and before 1905 closes
        // the dialog.
        stillOpen = batch->GetSafeHwnd() != nullptr && batch->IsWindowVisible();
        batch->OnCommandId(0, 1905);
    });
    page->OnCommandId(0, 1545);
    // Background work is given time to finish first; otherwise a post that came late would slip
    // past the check that nothing was sent.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(warning, "账期范围有误！");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrderStatement").empty());
    page->DestroyWindow();
}

TEST(StatementExportNames, ServiceTextCannotLeaveTheChosenFolder)
{
    // Traced for "../../etc/passwd": the slashes turn into "_", giving ".._.._etc_passwd", and the
    // leading dots fall away, leaving "_.._etc_passwd". Text of dots alone ends up empty and
    // becomes "_", as empty text does. The "b" after the broken bytes is a separate literal
    // because it is a hex digit and would be read as part of the escape.
    const struct {
        std::string text;
        std::string name;
    } cases[] = {
        {Utf8Text(u8"杭州恒达纺织有限公司"), Utf8Text(u8"杭州恒达纺织有限公司")},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..", "_"},
        {"...", "_"},
        {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i"},
        {std::string("tab\there\nnew", 12), "tab_here_new"},
        {" .hidden", "hidden"},
        {"", "_"},
        // Broken sequences become "_"; the cut at 60 bytes never splits a character.
        {std::string("a\xE6\x9D") + "b", "a__b"},
        {std::string(58, 'x') + Utf8Text(u8"杭州"), std::string(58, 'x')},
    };
    // In the length case 58 bytes of "x" are followed by characters of 3 bytes; the first would
    // end at byte 61, past the limit of 60, so it is dropped whole and 58 bytes remain.
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileNamePart(c.text), c.name) << c.text;
}

TEST_F(StatementBatchTest, TickedStatementsExportThroughABillTemplateUnderSafeNames)
{
    GrantAll("rz_s_order_statement_");
    RecordDialogs({"CBatchExportDlg"});
    std::vector<std::string> bills;
    // Takes the recorder's place for this one name, because the bills hang in the argument's
    // result tree and are copied out as "id|customer_name|order_number" while the dialog is being
    // made. Without a tree or without "items" the list stays empty.
    RegisterDialogCreator("CBatchExportDlg", [this, &bills](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        if (args.resultTree != nullptr) {
            if (const CAPPParamItem* items = args.resultTree->FindChild("items"))
                for (const auto& item : items->children)
                    bills.push_back(item->GetChildValue("id") + "|" + item->GetChildValue("customer_name") +
                                    "|" + item->GetChildValue("order_number"));
        }
        // The raw pointer is noted before the move; ownership goes to the caller with the return
        // value, so opened only refers to the dialog.
        opened.push_back({"CBatchExportDlg", args, dialog.get()});
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();

    // Nothing ticked: the message, no chooser.
    std::string warning;
    // Queues an answer for a single warning, so it is called again before every export that is
    // expected to warn.
    const auto catchWarning = [&] {
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    };
    Tick(*page, {});
    catchWarning();
    page->ExportDetailFromServer();
    EXPECT_EQ(warning, "请勾选需要导出的账单后再导出！");

    // Two ticked statements, one named by a hostile customer name; one carries an order number.
    page->GetMainListControl()
        ->GetItemData(RowOf(*page, "61002"))
        ->SetValue("customer_name", Utf8Text(u8"../../x/客户").c_str());
    // The colon is not allowed in a file name, so the order number is expected as "ON_9" in the
    // export.
    page->GetMainListControl()->GetItemData(RowOf(*page, "61009"))->SetValue("order_number", "ON:9");
    Tick(*page, {"61002", "61009"});
    std::string code;
    // Notes the code the chooser was opened with, then sets a template id and closes with OK, as
    // if a template had been picked.
    platform::test::PushModalAction([&](HWND box) {
        auto* chooser = static_cast<CSelectExpTempDlg*>(CWnd::FromHandle(box));
        code = chooser->m_record.GetValue("code").str();
        chooser->m_record.SetValue("id", "6601");
        chooser->EndDialog(IDOK);
    });
    platform::test::PushFileAnswer({"/tmp/bills"});
    // Answers the modal window that follows the chooser. Chooser, folder and this answer are
    // queued ahead because the export call runs through all of them before it returns.
    platform::test::PushModalAnswer(IDCANCEL);
    page->ExportDetailFromServer();
    EXPECT_EQ(code, "RZ_SHIPPING_ORDER_STATEMENT_ITEM");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("temp_id"), CString("6601"));
    EXPECT_EQ(opened[0].args.GetField("folder"), CString("/tmp/bills"));
    EXPECT_EQ(opened[0].args.GetField("query_path"), CString("/api/queryRZSOrderStatement"));
    // The name "../../x/客户" loses its leading dots and has its slashes replaced, which gives
    // "_.._x_客户". The first bill has no order number set by the test; the second keeps its
    // customer name, so that is read back from the row.
    EXPECT_EQ(bills, (std::vector<std::string>{"61002|_.._x_" + Utf8Text(u8"客户") + "|DZ2026120002",
                                               "61009|" +
                                                   page->GetMainListControl()
                                                       ->GetItemData(RowOf(*page, "61009"))
                                                       ->GetValue("customer_name")
                                                       .str() +
                                                   "|ON_9"}));

    // A template chooser closed with OK but without a template.
    platform::test::PushModalAction([&](HWND box) {
        auto* chooser = static_cast<CSelectExpTempDlg*>(CWnd::FromHandle(box));
        chooser->m_record.SetValue("id", "");
        chooser->EndDialog(IDOK);
    });
    // Queued after the chooser's action, since the warning opens only once the chooser has
    // returned without an id.
    catchWarning();
    page->ExportDetailFromServer();
    EXPECT_EQ(warning, "请制作账单导出模板后再导出！");
    // Still the one dialog from the export before: without a template no second one is made.
    EXPECT_EQ(opened.size(), 1u);
    page->DestroyWindow();
}

TEST_F(StatementBatchTest, TheBatchDialogIsDrawnWithItsPeriodChoicesAndCounterparts)
{
    // The samples' day: the period these dialogs open on is the month of their documents.
    platform::test::PinnedWallClock clock(2026, 12, 19);
    GrantAll("rz_s_order_statement_");
    // Two tables, since the dialog of a customer bill differs from that of a statement, in its
    // period fields for one.
    for (const char* table : {"RZ_SHIPPING_ORDER_STATEMENT", "RZ_CUSTOMER_BILL"}) {
        auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
        page->m_tableName = table;
        // The batch dialog is drawn with the program's own item windows and art.
        RegisterProgramResources();
        // Declared before the scope that uses it: locals end in reverse order, so the scope is
        // gone before the windows it points to.
        CStatementTestWindows windows;
        ItemWindowsScope itemWindows;
        itemWindows.Install(&windows);
        // Picture, row count and list box live outside the lambda, because the dialog is closed by
        // the time they are checked.
        platform::test::Snapshot shot;
        int rows = 0;
        CRect listRect;
        platform::test::PushModalAction([&](HWND box) {
            auto* batch = static_cast<CRZFinanceBatchStatementDlg*>(CWnd::FromHandle(box));
            CMyListCtrl* list = batch->GetMainListControl();
            // The counterparts arrive after the dialog has opened, so messages are pumped until
            // the list has a row. A dialog without a list fails here, and the null checks below
            // keep the rest running.
            EXPECT_TRUE(platform::test::PumpUntil([&] { return list != nullptr && list->GetItemCount() > 0; },
                                                  20000));
            EXPECT_TRUE(WaitUntilDone());
            rows = list != nullptr ? list->GetItemCount() : 0;
            if (list != nullptr) {
                // Turned into the dialog's client coordinates, so that the box can be laid over
                // the rendered picture when its pixels are counted.
                list->GetWindowRect(&listRect);
                batch->ScreenToClient(&listRect);
            }
            // Has to come before 1905, which closes the window being drawn.
            shot = platform::test::RenderWindow(box);
            batch->OnCommandId(0, 1905);
        });
        page->OnCommandId(0, 1545);
        const std::string name = std::string("statement_batch_") + table + ".png";
        EXPECT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + name).c_str()));
        // A second copy is kept only when the variable names a folder; its result is dropped, so a
        // failed copy does not fail the test.
        if (const char* keep = std::getenv("TAVO_KEEP_BATCH_DLG_PNG"))
            (void)shot.SavePng((std::string(keep) + "/" + name).c_str());
        EXPECT_GT(rows, 0) << table;
        // Stops here when no picture was taken, before pixels are read from it.
        ASSERT_GT(shot.width, 0) << table;
        // The period row and the counterparts carry ink.
        EXPECT_GT(shot.CountDifferent(CRect(0, 30, shot.width, 90), shot.Pixel(2, shot.height / 2)), 200)
            << table;
        // The list is measured against white instead: more than 500 pixels of another colour, so
        // that empty rows do not pass on their count alone.
        EXPECT_GT(shot.CountDifferent(listRect, RGB(255, 255, 255)), 500) << table;
        page->DestroyWindow();
    }
}

} // namespace
