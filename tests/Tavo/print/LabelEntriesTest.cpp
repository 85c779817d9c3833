// The label entries of a page: the label dialog's answers go to the label print, and the ticked
// rows of the main list (else the current row) print one job each with a stored template.

#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/print/PrintLabelDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Both the id the template is saved under and, turned into text, the template id the print calls
// pass back, so the two must stay equal.
constexpr int kLabelTemplate = 4101;
// Offered by the printer source and bound to the three label kinds in SetUp; the command tests
// then expect the recorded job to carry this same name.
constexpr const char* kLabelPrinter = "Rec";

// A goods page: its main list of goods rows, each a record of the list's container.
class CGoodsPageDlg : public CMyDialog
{
  public:
    // The name set here is given to the list item in OnInitDialog, which is what makes that item
    // the page's main list.
    CGoodsPageDlg() : CMyDialog(kTestTemplate, nullptr) { m_mainListName = "goods_list"; }

    // The list item and its three columns are complete before the base class initialises the
    // dialog, and the table container is asked for only after it. Rows can be added once this has
    // run.
    BOOL OnInitDialog() override
    {
        list = new CControlItem;
        list->name = m_mainListName;
        list->type = "list";
        list->db_type = "table";
        list->fmt |= kFmtListCheckBoxes;
        list->value_rc.SetRect(0, 0, 500, 300);
        for (const char* column : {"goods_name", "goods_code", "piece"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            item->type = "edit";
            item->name_rc.SetRect(0, 0, 120, 22);
            list->AddChild(item);
        }
        AddItem(list);
        CMyDialog::OnInitDialog();
        (void)GetOrAddTableContainer(*list);
        return TRUE;
    }
    // The name comes in as GBK and is stored as UTF-8, while the recorded texts are GBK again, so
    // tests can compare them with the literals directly. The result is the row that SetCheck
    // takes.
    int AddGoods(const char* name, const char* code)
    {
        auto* record = new CRZTable;
        record->SetValue("goods_name", platform::GbkToUtf8String(name).c_str());
        record->SetValue("goods_code", code);
        record->SetValue("piece", "4");
        return AddRecordToList(record, list, -1);
    }
    // Ticks and the current row are set on this control, the same way a user's choice would reach
    // the page.
    CMyListCtrl* Grid() const { return GetMainListControl(); }

    CControlItem* list = nullptr;
};

// Each test saves a template, adds rows, ticks or selects some, and then calls the page's print
// entry; the outcome is read from the recorded jobs rather than from a real printer.
class LabelEntriesTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        // Templates and printer bindings below are stored under this same company id.
        CString GetCompanyId() const override { return "1001"; }
    };

    void SetUp() override
    {
        // Installed ahead of the base SetUp and of the page, whose creation needs the item
        // windows.
        itemWindows.Install();
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        ASSERT_TRUE(store.Open());
        RegisterPrintCreators();
        // Replaces the machine's printer list, so the result does not depend on what is installed
        // where the tests run.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kLabelPrinter, kPdfPrinterName};
            return true;
        });
        // At this resolution a recorded unit equals a template unit: a label 600 wide puts its
        // right neighbour exactly 600 further, as the first test checks.
        platform::test::RecordPrintJobs(true, 254);
        // A printer is bound for each print type in kLabelCommandCases. A new case there needs its
        // type here too.
        for (const char* kind : {"wms_goods_label", "wms_pallet_label", "wms_tracing_code"})
            ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", kind, "0", kLabelPrinter), 0);
        // Created last, when the store, the printers and the creators are ready for it.
        ASSERT_TRUE(page.Create(kTestTemplate));
    }
    // The modal script, the recorder and the printer source are set through free functions and
    // would outlive the fixture, so they are reset here before the next test. The page's window
    // goes first, while its environment still stands.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        page.DestroyWindow();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        DialogTestBase::TearDown();
    }

    // A 60 x 40 mm label with the goods name and code.
    static void SaveLabelTemplate(int id, const char* type)
    {
        // Builds one text element 500 wide and 100 high. With tops 50 and 200 the name takes 50 to
        // 150 and the code 200 to 300, so both lie inside the 400 high label without overlapping.
        auto element = [](const char* name, int top) {
            return std::string("<item><type>edit</type><name>") + name +
                   "</name><value_rc><left>50</left><top>" + std::to_string(top) +
                   "</top><right>550</right><bottom>" + std::to_string(top + 100) +
                   "</bottom></value_rc></item>";
        };
        CAPPParamItem item;
        item.AddChild("id", std::to_string(id));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", type);
        item.AddChild("name", platform::GbkToUtf8String("商品标签"));
        item.AddChild("version", "1");
        item.AddChild("is_used", "1");
        item.AddChild("content",
                      "<item><type>table</type><name>label</name><value_rc><left>0</left><top>0</top>"
                      "<right>600</right><bottom>400</bottom></value_rc>" +
                          element("goods_name", 50) + element("goods_code", 200) + "</item>");
        // A failed assertion leaves this helper but not the calling test, which then goes on
        // without a template.
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }

    // The texts of each recorded job (GBK), with where they were laid out.
    static std::vector<std::vector<platform::test::PrintedText>> JobTexts()
    {
        // Pages are joined but jobs are kept apart: a job of two pages gives one entry, and a job
        // without texts still gives an empty one, so the size of the result is the number of jobs.
        std::vector<std::vector<platform::test::PrintedText>> texts;
        for (const auto& job : platform::test::RecordedPrintJobs()) {
            std::vector<platform::test::PrintedText>& jobTexts = texts.emplace_back();
            for (const auto& printed : job.pages)
                jobTexts.insert(jobTexts.end(), printed.texts.begin(), printed.texts.end());
        }
        return texts;
    }

    // Answers the label dialog: copies, start and columns typed, then OK (or cancel).
    static void AnswerLabelDialog(const char* copies, const char* start, const char* columns, bool ok = true,
                                  std::string* title = nullptr)
    {
        // The action runs later, when the print call opens its dialog, so it must be pushed before
        // that call. Everything is captured by value because this function has returned by then;
        // the string behind title has to live until the print call is over.
        platform::test::PushModalAction([=](HWND hwnd) {
            auto* dialog = dynamic_cast<CPrintLabelDlg*>(CWnd::FromHandle(hwnd));
            ASSERT_NE(dialog, nullptr);
            // Read before the form is confirmed or cancelled, while the window still exists.
            if (title != nullptr) {
                CString text;
                dialog->GetWindowText(text);
                *title = text.str();
            }
            // The answers go in as raw text, so a caller can type something like "4x" or "x3" and
            // test how the dialog reads it.
            dialog->SetItemValue(CString(), "num", copies);
            dialog->SetItemValue(CString(), "pos", start);
            dialog->SetItemValue(CString(), "columns", columns);
            if (ok)
                dialog->ConfirmForm(0, 1911);
            else
                dialog->CancelForm(0, 1905);
        });
    }

    // Members are destroyed in reverse order, so the page goes before the environment and the
    // store it works with.
    ItemWindowsScope itemWindows;
    ProgramStoreScope store;
    Environment env;
    CGoodsPageDlg page;
};

} // namespace

TEST_F(LabelEntriesTest, EachTickedRowPrintsItsOwnJobOfCopiesFromTheStartPosition)
{
    SaveLabelTemplate(kLabelTemplate, "wms_goods_label");
    // The print call takes copies and start position but no columns; those come from this setting.
    ASSERT_TRUE(SetConfigValue("label_columns", "2"));
    const char* names[] = {"纯棉毛巾", "不锈钢水杯", "陶瓷餐盘", "竹制筷子"};
    std::vector<int> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(page.AddGoods(names[i], ("SP00" + std::to_string(i + 1)).c_str()));
    // Row 1 stays unticked, so printing all rows would give four jobs instead of three.
    for (const int ticked : {rows[0], rows[2], rows[3]})
        page.Grid()->SetCheck(ticked, 0, 1);

    // Two copies from position 3. The result is 1 although three jobs are made: it tells that
    // printing took place, not how many jobs there were.
    EXPECT_EQ(page.PrintListRowsWithTemplate("wms_goods_label", std::to_string(kLabelTemplate).c_str(), 2, 3),
              1);
    const auto jobs = JobTexts();
    ASSERT_EQ(jobs.size(), 3u);
    const char* printed[] = {names[0], names[2], names[3]};
    // Jobs follow the order of the rows, so job 1 belongs to names[2], the second ticked row.
    for (size_t job = 0; job < jobs.size(); ++job) {
        std::vector<RECT> boxes;
        for (const auto& text : jobs[job])
            if (text.text == printed[job])
                boxes.push_back(text.rect);
        // Two labels of the row, at places 3 and 4: the second row of two columns.
        ASSERT_EQ(boxes.size(), 2u) << job;
        // In two columns position 3 is row (3-1)/2 = 1, column 0, and position 4 is row 1, column
        // 1: one label width apart and at the same height.
        EXPECT_EQ(boxes[1].left - boxes[0].left, 600) << job;
        EXPECT_EQ(boxes[0].top, boxes[1].top) << job;
        // The name starts 50 below its label's top, so on the first label row it would lie well
        // under 400.
        EXPECT_GE(boxes[0].top, 400) << job;
    }
}

TEST_F(LabelEntriesTest, WithoutTickedRowsOnlyTheCurrentRowPrintsAndWithoutOneNothing)
{
    SaveLabelTemplate(kLabelTemplate, "wms_goods_label");
    page.AddGoods("纯棉毛巾", "SP001");
    page.AddGoods("陶瓷餐盘", "SP003");
    // Adding rows selects none of them. With nothing ticked and no current row the call returns 0
    // and, unlike the missing template below, shows no message.
    EXPECT_EQ(page.PrintListRowsWithTemplate("wms_goods_label", std::to_string(kLabelTemplate).c_str(), 1, 1),
              0);
    EXPECT_TRUE(JobTexts().empty());
    EXPECT_TRUE(platform::test::MessageBoxLog().empty());

    // The second row is chosen, so falling back to the first one would fail the search for its
    // name.
    page.Grid()->SetCurSel(1);
    EXPECT_EQ(page.PrintListRowsWithTemplate("wms_goods_label", std::to_string(kLabelTemplate).c_str(), 1, 1),
              1);
    const auto jobs = JobTexts();
    ASSERT_EQ(jobs.size(), 1u);
    bool found = false;
    for (const auto& text : jobs[0])
        found = found || text.text == "陶瓷餐盘";
    EXPECT_TRUE(found);
}

TEST_F(LabelEntriesTest, NoUsableTemplateWarnsAndPrintsNothing)
{
    SaveLabelTemplate(kLabelTemplate, "wms_goods_label");
    page.AddGoods("纯棉毛巾", "SP001");
    page.Grid()->SetCurSel(0);
    // Three ids that name no template number and one number that was never saved take the same
    // path: a warning and result 0.
    for (const char* templateId : {"", "0", "abc", "999"}) {
        std::string warning;
        // The box opens inside the print call, so the string captured by reference is still alive
        // when this runs.
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        EXPECT_EQ(page.PrintListRowsWithTemplate("wms_goods_label", templateId, 1, 1), 0) << templateId;
        EXPECT_EQ(warning, "还未制作打印模版，请先制作打印模版后再打印！") << templateId;
        // If no box came up the action is still waiting; dropping it keeps it from running in the
        // next round with a string that is gone.
        platform::test::ClearModalScript();
    }
    EXPECT_TRUE(JobTexts().empty());
}

// The label kinds by command: the dialog's title and the print type its labels print as.
struct LabelCommandCase {
    // The print type serves twice in the test: the template is saved under it and the printer was
    // bound to it in SetUp.
    int command;
    const char* title;
    const char* printType;
};

class LabelCommandTest : public LabelEntriesTest, public ::testing::WithParamInterface<LabelCommandCase>
{
};

constexpr LabelCommandCase kLabelCommandCases[] = {
    {kCmdPrintGoodsLabels, "打印商品标签", "wms_goods_label"},
    {kCmdPrintPalletLabels, "打印托盘标签", "wms_pallet_label"},
    {kCmdPrintTrackingCode, "打印追踪码", "wms_tracing_code"},
};

TEST_P(LabelCommandTest, TheLabelDialogsAnswerPrintsTheRowsAndKeepsTheColumns)
{
    SaveLabelTemplate(kLabelTemplate, GetParam().printType);
    page.AddGoods("纯棉毛巾", "SP001");
    page.Grid()->SetCurSel(0);
    std::string title;
    // Three copies from position 2 in four columns, with "4x" read as its leading digits.
    AnswerLabelDialog("3", "2", "4x", true, &title);
    page.PrintWmsLabels(GetParam().command);
    EXPECT_EQ(title, GetParam().title);
    // The number that was read is stored, not the typed text "4x".
    EXPECT_EQ(GetConfigValue("label_columns"), "4");
    const auto jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, kLabelPrinter);
    int labels = 0;
    const auto texts = JobTexts();
    // The single current row gives one job, and its name appears once per copy, so counting it
    // counts the labels.
    for (const auto& text : texts[0])
        labels += text.text == "纯棉毛巾" ? 1 : 0;
    EXPECT_EQ(labels, 3);
}

// Test names must be unique within the suite and free of punctuation, which the command numbers
// are.
INSTANTIATE_TEST_SUITE_P(Commands, LabelCommandTest, ::testing::ValuesIn(kLabelCommandCases),
                         [](const auto& info) { return std::to_string(info.param.command); });

TEST_F(LabelEntriesTest, CancelNoCopiesOrAnotherCommandPrintNothing)
{
    SaveLabelTemplate(kLabelTemplate, "wms_goods_label");
    page.AddGoods("纯棉毛巾", "SP001");
    page.Grid()->SetCurSel(0);
    // Three answers that print nothing with the same command: cancelled, zero copies, and "x3",
    // which has no leading digits and so reads as no copies.
    AnswerLabelDialog("3", "1", "2", false);
    page.PrintWmsLabels(1350);
    AnswerLabelDialog("0", "1", "2");
    page.PrintWmsLabels(1350);
    AnswerLabelDialog("x3", "1", "2");
    page.PrintWmsLabels(1350);
    std::string title;
    // This answer would print under a known label command. With 1399 the dialog still opens, under
    // the general title, but no job follows.
    AnswerLabelDialog("3", "1", "2", true, &title);
    page.PrintWmsLabels(1399);
    EXPECT_EQ(title, "打印标签");
    // Checked once at the end, so it covers all four attempts.
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());
}
