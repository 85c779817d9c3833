// Batch printing of warehouse notes from the stock-in and stock-out lists: the template from the
// local store or the chooser, one print record per ticked order, handed to the page's one
// batch-print dialog. The dialog and the chooser are recording fakes behind the dialog seam.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/print/BatchPrintJob.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using PrintRecord = std::map<std::string, std::string>;

// The fakes are made inside the dialog creators, so they report through these globals. SetUp
// clears the batches and both counters, but g_chosenId and g_confirmChooser keep their last
// values, so a test that reaches the chooser has to set them first.
std::vector<std::vector<PrintRecord>> g_batches;
int g_printDialogs = 0;
int g_choosers = 0;
DialogOpenArgs g_chooserArgs;
CString g_chosenId;
bool g_confirmChooser = false;

// Combines the two roles the page needs of a print dialog: a window it can show, from
// CRecordingEditor, and a receiver of jobs, from CBatchPrintJobTarget. One hand-over becomes one
// entry of g_batches, so the size of g_batches counts jobs, and the size of an entry counts
// orders.
class CRecordingBatchPrint : public CRecordingEditor, public CBatchPrintJobTarget
{
  public:
    void TakePrintJob(int outputMode, std::vector<std::unique_ptr<CRZTable>> records) override
    {
        EXPECT_EQ(outputMode, kPrint);
        std::vector<PrintRecord> batch;
        for (const auto& record : records) {
            PrintRecord fields;
            // The records belong to this call and end with it, so their fields are copied out as
            // plain strings. The map also makes a later comparison independent of the order in
            // which the fields were set.
            for (const auto& [name, value] : record->Fields())
                fields[name] = value.str();
            batch.push_back(fields);
        }
        g_batches.push_back(batch);
    }
};

class WmsNotePrintTest : public WmsStockOrderListTest
{
  protected:
    void SetUp() override
    {
        WmsStockOrderListTest::SetUp();
        g_batches.clear();
        g_printDialogs = 0;
        g_choosers = 0;
        RegisterDialogCreator("CRZBatchPrintDlg",
                              [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  ++g_printDialogs;
                                  auto dialog = std::make_unique<CRecordingBatchPrint>();
                                  ApplyDialogOpenArgs(*dialog, args);
                                  return dialog;
                              });
        RegisterDialogCreator("CSelectPrintTempDlg",
                              [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  ++g_choosers;
                                  g_chooserArgs = args;
                                  auto chooser = std::make_unique<CRecordingEditor>();
                                  chooser->m_record.SetValue("id", g_chosenId);
                                  // The answer is queued while the chooser is being made, before
                                  // it runs modally. Queued by the test beforehand, it would be
                                  // left waiting for some other dialog whenever the page opened no
                                  // chooser.
                                  platform::test::PushModalAnswer(g_confirmChooser ? IDOK : IDCANCEL);
                                  return chooser;
                              });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CRZBatchPrintDlg", nullptr);
        RegisterDialogCreator("CSelectPrintTempDlg", nullptr);
        WmsStockPageTest::TearDown();
    }
    // False both when no dialog has been made and when one exists but is hidden, so tests that
    // must tell these apart look at GetPrintDialog() themselves.
    static bool PrintDialogShown(CRZWMSOrderMgSubDlg& page)
    {
        return page.GetPrintDialog() && page.GetPrintDialog()->IsWindowVisible();
    }
};

TEST_F(WmsNotePrintTest, TwoTickedStockOutOrdersPrintWithTheOneTemplateInUse)
{
    // Several templates are allowed here, yet only 907 qualifies: 908 is stored with the flag off
    // and 909 is for another print type. With one candidate left the chooser must stay closed,
    // which the zero in g_choosers confirms.
    wms.multiTemp = true;
    StorePrintTemplate("907", "wms_out_order", "12");
    StorePrintTemplate("908", "wms_out_order", "12", false);
    StorePrintTemplate("909", "wms_in_order", "12");
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    Choose(*page, {"CK202612170002", "CK202612170001"}, "CK202612170003");
    page->OnCommandId(0, 33180);
    EXPECT_EQ(g_choosers, 0);
    ASSERT_EQ(g_batches.size(), 1u);
    const std::string name = platform::GbkToUtf8String("出库单");
    // In display order; the current order alone is not printed.
    EXPECT_EQ(g_batches[0], (std::vector<PrintRecord>{{{"id", "72001"},
                                                       {"number", "CK202612170001"},
                                                       {"name", name},
                                                       {"print_type", "wms_out_order"},
                                                       {"temp_id", "907"},
                                                       {"order_type", "out"},
                                                       {"bill_type", "normal"}},
                                                      {{"id", "72002"},
                                                       {"number", "CK202612170002"},
                                                       {"name", name},
                                                       {"print_type", "wms_out_order"},
                                                       {"temp_id", "907"},
                                                       {"order_type", "out"},
                                                       {"bill_type", "normal"}}}));
    EXPECT_TRUE(PrintDialogShown(*page));
}

TEST_F(WmsNotePrintTest, SeveralTemplatesAskTheChooserWhoseCancelAbandonsThePrint)
{
    // With three templates of the same type and department, the page can't decide alone. The first
    // round cancels and must leave neither a batch nor a visible dialog; the second repeats the
    // same command and confirms.
    wms.multiTemp = true;
    for (const char* id : {"905", "903", "904"})
        StorePrintTemplate(id, "wms_delivery_order", "12");
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    Choose(*page, {"CK202612170004"});

    g_confirmChooser = false;
    page->OnCommandId(0, 33179);
    EXPECT_EQ(g_choosers, 1);
    EXPECT_EQ(g_chooserArgs.GetField("print_type"), "wms_delivery_order");
    EXPECT_EQ(g_chooserArgs.width, 320);
    EXPECT_EQ(g_chooserArgs.height, 240);
    EXPECT_TRUE(g_batches.empty());
    EXPECT_FALSE(PrintDialogShown(*page));

    g_confirmChooser = true;
    // 904 is neither the first template stored (905) nor the lowest id (903), so finding it in
    // temp_id proves that the page took the id from the chooser's record.
    g_chosenId = "904";
    page->OnCommandId(0, 33179);
    ASSERT_EQ(g_batches.size(), 1u);
    ASSERT_EQ(g_batches[0].size(), 1u);
    EXPECT_EQ(g_batches[0][0]["temp_id"], "904");
    EXPECT_EQ(g_batches[0][0]["name"], platform::GbkToUtf8String("送货单"));
    EXPECT_TRUE(PrintDialogShown(*page));
}

TEST_F(WmsNotePrintTest, WithoutMultipleTemplatesTheLoginDepartmentsFirstTemplateIsUsedUnasked)
{
    // The ids are stored out of order and 923 is expected, the lowest of the three and not the
    // first stored. Both decoys have lower ids still: 921 belongs to department 15 and 920 is
    // stored with the flag off, so dropping either condition would change the result.
    wms.multiTemp = false;
    for (const char* id : {"925", "923", "924"})
        StorePrintTemplate(id, "wms_receiving_order", "12");
    StorePrintTemplate("921", "wms_receiving_order", "15");
    StorePrintTemplate("920", "wms_receiving_order", "12", false);
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    Choose(*page, {"RK202612170002"});
    page->OnCommandId(0, 33177);
    EXPECT_EQ(g_choosers, 0);
    ASSERT_EQ(g_batches.size(), 1u);
    EXPECT_EQ(g_batches[0][0]["temp_id"], "923");
    EXPECT_EQ(g_batches[0][0]["print_type"], "wms_receiving_order");
    EXPECT_EQ(g_batches[0][0]["order_type"], "in");
}

TEST_F(WmsNotePrintTest, NoTemplateSendsZeroAndTheDialogIsMadeOnce)
{
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    // Any command makes the dialog; it is not shown yet.
    page->PrintOrderNotes(1);
    EXPECT_EQ(g_printDialogs, 1);
    // Kept so that the later prints can be checked against the same object. A page that made a new
    // dialog for each print would fail both this comparison and the count of one.
    CMyDialog* first = page->GetPrintDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsWindowVisible());

    Choose(*page, {"RK202612170001"});
    page->OnCommandId(0, 33178);
    ASSERT_EQ(g_batches.size(), 1u);
    EXPECT_EQ(g_batches[0][0]["temp_id"], "0");
    // Nothing ticked: nothing is handed over, but the dialog comes to the front.
    Choose(*page, {}, "RK202612170001");
    page->OnCommandId(0, 33178);
    // Still the one batch from the ticked order before: the current row is no substitute for a
    // tick, and an empty selection doesn't send an empty job.
    EXPECT_EQ(g_batches.size(), 1u);
    EXPECT_EQ(page->GetPrintDialog(), first);
    EXPECT_EQ(g_printDialogs, 1);
    EXPECT_TRUE(PrintDialogShown(*page));
}

TEST_F(WmsNotePrintTest, WithoutABatchPrintDialogNothingPrints)
{
    // Takes out the creator that SetUp registered. No template is stored either, but that alone
    // would still send a record with temp_id 0, so the empty g_batches comes from the absent
    // dialog.
    RegisterDialogCreator("CRZBatchPrintDlg", nullptr);
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    Choose(*page, {"CK202612170001"});
    page->OnCommandId(0, 33180);
    EXPECT_EQ(page->GetPrintDialog(), nullptr);
    EXPECT_TRUE(g_batches.empty());
}

} // namespace
