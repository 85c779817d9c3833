// Labels printed from the goods grids of a saved order: each label command asks the label dialog
// of its kind, and the answer prints the grid's current line with the stored template on the
// printer set up for the kind.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsItemSubDlg.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The stored templates carry this id and the scripted dialog answers with it, which is how the
// answer leads to the template to print.
constexpr int kGridLabelTemplate = 4201;
constexpr const char* kGridLabelPrinter = "LabelRec";

// The label dialog as the grids open it by class name: it keeps what it was given and answers
// with the scripted copies, start, columns and template.
struct LabelAnswer {
    // Result and copies are set by a test before the command; the count, title and print type are
    // written by the dialog for the test to read afterwards.
    INT_PTR result = IDOK;
    const char* copies = "1";
    int opened = 0;
    std::string title;
    std::string printType;
};

class CScriptedLabelDlg : public CMyDialog
{
  public:
    // Keeps a reference to the fixture's answer, as the grid's code owns the dialog and the test
    // has no other way to see what it was given. The answer must therefore outlive the dialog.
    explicit CScriptedLabelDlg(LabelAnswer& answer) : CMyDialog(0, nullptr), m_answer(answer) {}
    // Opens no window. Title and print type must be in the record before this call. The answer
    // fields are filled in even when the result is IDCANCEL, so a caller has to go by the return
    // value and not by the record.
    INT_PTR DoModal() override
    {
        ++m_answer.opened;
        m_answer.title = m_record.GetValue("title").str();
        m_answer.printType = m_record.GetValue("print_type").str();
        m_record.SetValue("num", m_answer.copies);
        m_record.SetValue("pos", "1");
        m_record.SetValue("columns", "1");
        m_record.SetValue("temp_id", std::to_string(kGridLabelTemplate).c_str());
        return m_answer.result;
    }

  private:
    LabelAnswer& m_answer;
};

class WmsGridLabelsTest : public WmsGridTest
{
  protected:
    // The base fixture is set up first, since the steps after it use its grids and department.
    // Then come the scripted dialog, the one known printer, the recording of print jobs, and a
    // printer and template for each of the three label kinds.
    void SetUp() override
    {
        WmsGridTest::SetUp();
        // The creator holds a pointer to this fixture, so TearDown must unregister it before the
        // fixture is gone.
        RegisterDialogCreator("CPrintLabelDlg",
                              [this](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  auto dialog = std::make_unique<CScriptedLabelDlg>(answer);
                                  ApplyDialogOpenArgs(*dialog, args);
                                  return dialog;
                              });
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kGridLabelPrinter};
            return true;
        });
        platform::test::RecordPrintJobs(true, 254);
        for (const char* kind : {"wms_goods_label", "wms_pallet_label", "wms_tracing_code"}) {
            // SetLocalPrinter returns 0 when it succeeds. The name must be one that the printer
            // source above offers.
            ASSERT_EQ(
                theLogisticsDB.SetLocalPrinter("1001", grids.departmentId, kind, "0", kGridLabelPrinter), 0);
            SaveLabelTemplate(kind);
        }
    }
    // Takes back the dialog creator, the recording and the printer source, which are set outside
    // the fixture object and would otherwise reach into later tests, and leaves the base fixture
    // for last.
    void TearDown() override
    {
        RegisterDialogCreator("CPrintLabelDlg", nullptr);
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        WmsGridTest::TearDown();
    }

    // A label with the goods code and name of the line.
    static void SaveLabelTemplate(const char* kind)
    {
        // Each field is a box 100 high from the given top: number takes 50 to 150 and batch 200 to
        // 300, so they don't overlap and both lie inside the label of 600 by 400.
        auto element = [](const char* name, int top) {
            return std::string("<item><type>edit</type><name>") + name +
                   "</name><value_rc><left>50</left><top>" + std::to_string(top) +
                   "</top><right>550</right><bottom>" + std::to_string(top + 100) +
                   "</bottom></value_rc></item>";
        };
        CAPPParamItem item;
        item.AddChild("id", std::to_string(kGridLabelTemplate));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", kind);
        item.AddChild("name", Utf8Text(u8"商品标签"));
        item.AddChild("version", "1");
        item.AddChild("is_used", "1");
        item.AddChild("content",
                      "<item><type>table</type><name>label</name><value_rc><left>0</left><top>0</top>"
                      "<right>600</right><bottom>400</bottom></value_rc>" +
                          element("number", 50) + element("batch", 200) + "</item>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }
    // How often each text was printed, over all recorded jobs.
    static int Printed(const char* text)
    {
        int count = 0;
        for (const auto& job : platform::test::RecordedPrintJobs()) {
            for (const auto& page : job.pages) {
                for (const auto& printed : page.texts)
                    count += printed.text == text ? 1 : 0;
            }
        }
        return count;
    }
    // Returns the grid's row id for the record with this id, or 0 when no row has it. SetCurSel
    // wants an index, so callers pass the result through GetRowIndex.
    static int RowWithId(CMyListCtrl& grid, const char* id)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            if (grid.GetItemData(grid.GetRowId(pos))->GetValue("id") == id)
                return grid.GetRowId(pos);
        }
        return 0;
    }

    LabelAnswer answer;
};

struct LabelCommandCase {
    int command;
    const char* title;
    const char* printType;
};

const LabelCommandCase kGridLabelCases[] = {
    {kCmdPrintGoodsLabels, "打印商品标签", "wms_goods_label"},
    {kCmdPrintPalletLabels, "打印托盘标签", "wms_pallet_label"},
    {kCmdPrintTrackingCode, "打印追踪码", "wms_tracing_code"},
};

} // namespace

// Runs the three label commands on one selected line and checks for each what the dialog was
// given, which printer got the job and what was printed.
TEST_F(WmsGridLabelsTest, EachLabelCommandOfTheGoodsListPrintsItsCurrentLine)
{
    auto editor = OpenSavedOrder("CRZWMSOrderInDlg",
                                 {{"id", "71001"}, {"order_type", "in"}, {"department_id", "12"}}, 2);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* page = GoodsList(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    (void)grid->SetCurSel(grid->GetRowIndex(RowWithId(*grid, "810012")));
    answer.copies = "2";
    for (const LabelCommandCase& c : kGridLabelCases) {
        // A fresh record for each command.
        platform::test::RecordPrintJobs(false);
        platform::test::RecordPrintJobs(true, 254);
        page->OnCommandId(0, c.command);
        EXPECT_EQ(answer.title, c.title) << c.command;
        EXPECT_EQ(answer.printType, c.printType) << c.command;
        const auto jobs = platform::test::RecordedPrintJobs();
        // The two copies go into one job. This check also guards the access to jobs[0].
        ASSERT_EQ(jobs.size(), 1u) << c.command;
        EXPECT_EQ(jobs[0].printer, kGridLabelPrinter);
        EXPECT_EQ(Printed("HD-DT300"), 2) << c.command;
        EXPECT_EQ(Printed("HD-DT150"), 0) << c.command;
    }
    // The count runs on over the three commands, so 3 means the dialog opened once for each.
    EXPECT_EQ(answer.opened, 3);
}

TEST_F(WmsGridLabelsTest, TheGoodsItemsPrintTheirCurrentItemAndACancelPrintsNothing)
{
    auto editor = OpenEditor(
        "CRZWMSOrderInDlg",
        {{"id", "71001"}, {"order_type", "in"}, {"bill_type", "A"}, {"department_id", "12"}}, false);
    ASSERT_TRUE(editor);
    // The cast gives null if the page at this place is of another type, which the next check
    // catches.
    auto* page = dynamic_cast<CRZWMSOrderGoodsItemSubDlg*>(editor->GetPage(CRZWMSOrderDlg::kGoodsItemPage));
    ASSERT_NE(page, nullptr);
    // The list control may not exist yet while the page loads, so the pointer is tested before the
    // rows are counted. Selecting a row has to wait until the three items are there.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 3; },
        20000));
    CMyListCtrl* grid = page->GetMainListControl();
    (void)grid->SetCurSel(grid->GetRowIndex(RowWithId(*grid, "830013")));

    // The cancelled run comes first, while no job is recorded yet; an empty record then proves
    // that it printed nothing, although the dialog did open.
    answer.result = IDCANCEL;
    page->OnCommandId(0, 1350);
    EXPECT_EQ(answer.opened, 1);
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());

    answer.result = IDOK;
    answer.copies = "3";
    page->OnCommandId(0, 1350);
    EXPECT_EQ(answer.printType, "wms_goods_label");
    // The recording was not restarted after the cancel, so one job in total belongs to the
    // confirmed run, with its three copies counted below.
    EXPECT_EQ(platform::test::RecordedPrintJobs().size(), 1u);
    EXPECT_EQ(Printed("HD-DT450"), 3);
    EXPECT_EQ(Printed("HD-DT150"), 0);
}
