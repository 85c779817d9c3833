// The T-order dialog's commands against the stand-in: stepping through the opening list with its
// kept parameters, the expense list, the quotation display, modification by whose order it is,
// and printing: at once, after a save, refused label options and orders without templates.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/print/PrintedWordsInBoxes.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Runs the order dialog's commands by id and checks what comes out of them: requests recorded by
// the fake service, dialogs opened, warning texts, stored settings and recorded print jobs. The
// fixture grants both order rights, offers a single printer and records jobs instead of relying on
// the machine's printers. A modal box blocks the command that opens it, so its answer has to be
// queued before the command runs. Requests finish later, so the tests pump messages until the
// expected effect shows.
size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping occurrences count as well.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class TOrderCommandsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The base fixture comes first, because the rights are granted through the env it
        // provides.
        TOrderPageTest::SetUp();
        for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
            env.Grant(right);
        // The printer list is replaced before a default is chosen, so the default names a printer
        // that is in the list on any machine.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Office Laser"};
            return true;
        });
        platform::test::RecordPrintJobs(true, 96);
        ASSERT_TRUE(SetDefaultPrinter("Office Laser"));
    }
    void TearDown() override
    {
        // The recorder, the printer source and the queued modal answers are not members of the
        // fixture and would reach into the next test if they were left in place.
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Every warning box is answered and its text kept.
    void AnswerWarnings(int count)
    {
        // One answer is queued per expected box, before the code that shows it is run.
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                // A box of another type is closed with OK as well, but its text is not kept, so it
                // shows up as a missing entry in warnings.
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warnings.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    static void StoreTemplate(const char* id, const char* type)
    {
        // The template belongs to company 1001 and department 7, the pair that the modification
        // test treats as the user's own.
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", type);
        row.AddChild("name", std::string("tpl") + id);
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content",
                     "<item><type>note</type><name_rc><left>0</left><top>0</top><right>600</right>"
                     "<bottom>300</bottom></name_rc><value_rc><left>0</left><top>0</top><right>600"
                     "</right><bottom>300</bottom></value_rc><item><name>order_number</name><type>edit"
                     "</type><value_rc><left>10</left><top>10</top><right>300</right><bottom>40</bottom>"
                     "</value_rc></item></item>");
        // A failed ASSERT here returns from this helper only; the calling test is marked as failed
        // but goes on.
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    static size_t Jobs() { return platform::test::RecordedPrintJobs().size(); }
    static std::vector<std::string> PrintedTexts()
    {
        std::vector<std::string> texts;
        for (const auto& job : platform::test::RecordedPrintJobs())
            for (const auto& page : job.pages)
                for (const auto& text : page.texts)
                    texts.push_back(text.text);
        return texts;
    }
    static void SetOption(CRZTMSTOrderDlg& dialog, const char* name, const char* value)
    {
        // The check for null ends the helper before SetValue could run on a missing option.
        CControlItem* item = dialog.FindItem(name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
    }
    // The form of a new order filled so that its checks pass.
    static void FillNewOrder(CRZTMSTOrderDlg& dialog)
    {
        for (const auto& [name, value] :
             {std::pair<const char*, const char*>{"customer_name", "杭州恒达纺织有限公司"},
              {"consignee_name", "上海联华超市配送中心"},
              {"consignee_phone", "13916200981"},
              {"origin_station", "杭州"},
              {"dest_station", "上海"},
              {"settlement_type", "monthly"},
              {"unit_of_weight", "kg"},
              {"unit_of_volume", "m3"}})
            dialog.SetFieldText(name, platform::GbkToUtf8String(value).c_str());
    }

    // Filled by the queued answers in the order the boxes appear. A test that runs several cases
    // clears it between them.
    std::vector<std::string> warnings;
};

TEST_F(TOrderCommandsTest, StepsAskForTheNeighbourWithACopyOfTheListsParameters)
{
    struct Case {
        const char* name;
        int position;
        int command;
        int offset; // -1: nothing is sent
    };
    // Positions count from 1 and offsets from 0. The next order therefore has the position itself
    // as its offset (from 3 ask for 3, the fourth order) and the previous one has position - 2
    // (from 3 ask for 1). From the first order that would be -1, so no request goes out.
    const Case cases[] = {
        {"next of the third", 3, 1335, 3},      {"previous of the third", 3, 1336, 1},
        {"previous of the second", 2, 1336, 0}, {"previous of the first", 1, 1336, -1},
        {"next of the first", 1, 1335, 1},
    };
    auto dialog = OpenTOrderDialog("t4", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parameters are emptied before they are filled, since the same dialog serves all
        // cases and AddChild would add to what is there.
        dialog->m_browseParams.Clear();
        dialog->m_browseParams.AddChild("rz_query_type", "income|cargo");
        dialog->m_browseParams.AddChild("tos", "w");
        dialog->m_browseParams.AddChild("offset", "40");
        dialog->m_browseParams.AddChild("rows", "20");
        dialog->m_browsePosition = c.position;
        // The fake service keeps the calls of earlier cases, so a new request is recognised by the
        // count growing.
        const size_t before = fake.CallsTo("/api/queryRZTOrder").size();
        EXPECT_EQ(dialog->OnCommandId(0, c.command), 1);
        if (c.offset < 0) {
            // Running work is awaited before the count is compared; otherwise a request sent late
            // would go unnoticed.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), before);
            EXPECT_EQ(dialog->m_browsePosition, c.position);
            continue;
        }
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryRZTOrder").size() > before; }, 5000));
        const std::string json = fake.CallsTo("/api/queryRZTOrder").back().json;
        // The list's own rz_query_type must be replaced in the copy and not joined by a second
        // one, hence the count of exactly one.
        EXPECT_EQ(CountOf(json, "\"rz_query_type\""), 1u) << json;
        EXPECT_NE(json.find(R"("rz_query_type":"fee|track|goods")"), std::string::npos) << json;
        // The closing quote belongs to the search text, so that an offset of 3 does not match a
        // value such as 30.
        EXPECT_NE(json.find(R"("offset":")" + std::to_string(c.offset) + "\""), std::string::npos) << json;
        EXPECT_NE(json.find(R"("rows":"1")"), std::string::npos) << json;
        EXPECT_NE(json.find(R"("tos":"w")"), std::string::npos) << json;
        // The kept parameters stay as the list sent them, for the next step.
        EXPECT_EQ(dialog->m_browseParams.GetChildValue("rz_query_type"), "income|cargo");
        EXPECT_EQ(dialog->m_browseParams.GetChildValue("offset"), "40");
        // The order of the reply is shown, read-only.
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return !dialog->FieldText("order_number").IsEmpty(); }, 5000));
        // Stepping to another order must not leave the dialog in modification.
        EXPECT_FALSE(dialog->m_editModify);
    }
    dialog->DestroyWindow();
}

TEST_F(TOrderCommandsTest, ExpensesOpenForAStoredOrderOnly)
{
    RecordDialogs({CRZTMSTOrderDlg::kExpenseListDialog});
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        opened.clear();
        // The second argument opens a new order, so it is the reverse of stored.
        auto dialog = OpenTOrderDialog("t1", !stored);
        // An OK is queued in case a modal box opens. It is cleared after the command, because
        // without a box it would stay queued and answer a later one.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        EXPECT_EQ(dialog->OnCommandId(0, 1376), 1);
        platform::test::ClearModalScript();
        if (!stored) {
            EXPECT_TRUE(opened.empty());
        } else {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].args.GetField("order_id"), "88101");
            // The expected size goes through the dialog's own FitSizeToScreen, so the check also
            // holds on a screen smaller than 1020 by 600.
            const CSize size = dialog->FitSizeToScreen(1020, 600);
            EXPECT_EQ(opened[0].args.width, size.cx);
            EXPECT_EQ(opened[0].args.height, size.cy);
        }
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderCommandsTest, QuotationDisplayTurnsTheSettingAndTheCaption)
{
    // The dialog is never created as a window; the command works on the item list, which holds
    // just the button added here.
    CRZTMSTOrderDlg dialog(nullptr);
    CControlItem* button = dialog.AddButtonItem("options_button", "显示报价", 1422, 0, 0, 70, 22);
    ASSERT_NE(button, nullptr);
    button->name = "quotation_button";
    struct Case {
        const char* stored;
        const char* caption;
        const char* showQuotation;
    };
    // Only a stored "true" leads to the caption for showing and to show_quotation "false". An
    // empty setting is handled like "false", so the first click on a fresh machine turns the
    // quotation on.
    for (const Case& c : {Case{"true", "显示报价", "false"}, Case{"false", "隐藏报价", "true"},
                          Case{"", "隐藏报价", "true"}}) {
        ASSERT_TRUE(SetConfigValue("quotation_button", c.stored));
        EXPECT_EQ(dialog.OnCommandId(0, 1422), 1);
        EXPECT_EQ(button->displayname, CString(c.caption)) << c.stored;
        EXPECT_EQ(GetConfigValue("show_quotation"), CString(c.showQuotation)) << c.stored;
    }
}

TEST_F(TOrderCommandsTest, ModifyOpensWhatTheOrdersOriginAllows)
{
    struct Case {
        const char* name;
        const char* company;
        const char* department;
        const char* originType;
        bool modify;
        std::vector<const char*> open;
        std::vector<const char*> shut;
    };
    // The company decides first: another one or none refuses modification outright. Another
    // department of the same company may still modify, with customer, price and remark open. An
    // order handed over by transfer enters modification too, but its customer, consignee and price
    // stay shut.
    const Case cases[] = {
        {"own order", "1001", "7", "", true, {"customer_name", "consignee_name", "price", "remark"}, {}},
        {"another company's", "1002", "7", "", false, {}, {"customer_name", "consignee_name", "price"}},
        {"no company", "", "7", "", false, {}, {"consignee_name", "price"}},
        {"another department's", "1001", "9", "", true, {}, {"customer_name", "price", "remark"}},
        {"handed over", "1001", "7", "transfer", true, {}, {"customer_name", "consignee_name", "price"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = OpenTOrderDialog("t4", false);
        // The origin is overwritten in the loaded record after opening, so one stored order serves
        // all cases; the command has to read it from there when it runs.
        dialog->m_record.SetValue("company_id", c.company);
        dialog->m_record.SetValue("department_id", c.department);
        dialog->m_record.SetValue("origin_order_type", c.originType);
        dialog->m_record.SetValue("origin_order_id", "5501");
        EXPECT_EQ(dialog->OnCommandId(0, 1938), 1);
        EXPECT_EQ(dialog->m_editModify != 0, c.modify);
        // Bit 0x4 of an item's state is the enabled flag. A field the layout does not have counts
        // as shut.
        const auto enabled = [&](const char* name) {
            const CControlItem* field = dialog->Field(name);
            return field != nullptr && (field->state & 0x4) != 0;
        };
        for (const char* name : c.open)
            EXPECT_TRUE(enabled(name)) << name;
        for (const char* name : c.shut)
            EXPECT_FALSE(enabled(name)) << name;
        // 修改 is spent either way.
        EXPECT_EQ(dialog->FindItemById(kCmdModify)->state & 0x4, 0u);
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderCommandsTest, SaveAndPrintOfAnUnchangedOrderPrintsTheFormAtOnce)
{
    auto dialog = OpenTOrderDialog("t4", false);
    SetOption(*dialog, "print_save_order", "1");
    SetOption(*dialog, "print_save_envelope", "1");
    // Exactly one box is expected, for the envelope. The order itself prints without a question
    // even though it has no template.
    AnswerWarnings(1);
    EXPECT_EQ(dialog->OnCommandId(0, 1470), 1);
    // No order template: the form itself; no envelope template: its message.
    EXPECT_EQ(warnings, std::vector<std::string>{"还未制作打印模版，请先制作打印模版后再打印！"});
    ASSERT_EQ(Jobs(), 1u);
    const std::vector<std::string> texts = PrintedTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "TO2612100101"), texts.end());
    // Nothing was changed, so the command goes straight to printing and sends no update.
    EXPECT_TRUE(fake.CallsTo("/api/updateRZTOrder").empty());
    dialog->DestroyWindow();
}

// A stored order with long values of a real customer and consignee, printed without a template
// as its form shows it, on the PDF printer, in each form layout: read back, every word on paper
// lies inside the box the form gave its text (none cut at the box's edge, none over the next).
TEST_F(TOrderCommandsTest, APrintedFormKeepsEachLongValueInsideItsBox)
{
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "torder-print";
    for (const char* layout : {"t1", "t3", "t4", "t5", "t6"}) {
        SCOPED_TRACE(layout);
        auto dialog = OpenTOrderDialog(layout, false);
        // The printer is bound for the order's department, which the opening sets.
        ASSERT_TRUE(WriteBoundPrinter(MakePrinterBindingKey("t_order", CString()), kPdfPrinterName));
        for (const auto& [name, value] :
             {std::pair<const char*, const char8_t*>{"customer_name", u8"杭州恒达纺织印染有限公司萧山分公司"},
              {"consignee_name", u8"上海联华超市股份有限公司嘉定配送中心"},
              {"consignee_address", u8"上海市嘉定区马陆镇嘉新公路1188号联华物流园三号库"},
              {"consignee_phone", u8"021-59951234"},
              {"remark", u8"周五前送达，卸货前电话联系仓库收货员，外箱破损请拍照留证"}})
            dialog->SetFieldText(name, reinterpret_cast<const char*>(value));
        // The folder is emptied for each layout. The PDF has the same name each time, so a file
        // left by the layout before would otherwise satisfy the check that it exists.
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
        // The recorder runs on through all the layouts, so the new job is found by comparing with
        // the count before.
        const size_t before = Jobs();
        EXPECT_EQ(dialog->PrintWithTemplateId("t_order", CString(), 1, 0, 0), 1);
        const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
        ASSERT_EQ(jobs.size(), before + 1);
        const std::string pdf = (out / "rz_print_bill.pdf").string();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const std::string text = UnifiedPdfText(PdfWordsText(pdf));
        // The searched text leaves off the last two characters of the name, so a line break just
        // before them does not matter. The cast is needed because u8 literals have their own
        // character type.
        EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"上海联华超市股份有限公司嘉定配送")),
                  std::string::npos)
            << text;
        // The recorded job supplies the boxes and the PDF the words as they came out, so both must
        // be from the same print.
        const std::vector<WordPastItsBox> faults = WordsPastTheirBoxes(jobs.back(), pdf);
        EXPECT_TRUE(faults.empty()) << DescribeWordsPastTheirBoxes(faults);
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderCommandsTest, SaveAndPrintOfANewOrderPrintsOnlyAfterASuccessfulSave)
{
    UseProgramWindows();
    // With a template in place, a missing job can only come from the save and not from a missing
    // layout.
    StoreTemplate("7801", "t_order");
    auto dialog = OpenTOrderDialog("t4", true);
    FillNewOrder(*dialog);
    SetOption(*dialog, "print_save_order", "1");
    // A failed save prints nothing and leaves nothing waiting.
    fake.FailPath("/api/insertRZTOrder", FakeFault::ServiceError, 1);
    AnswerWarnings(1);
    EXPECT_EQ(dialog->OnCommandId(0, 1470), 1);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/insertRZTOrder").size() == 1; }, 5000));
    // The error box appears after the reply has been handled, so once its text is there the failed
    // save is over and the count of 0 jobs means something.
    platform::test::PumpUntil([&] { return !warnings.empty(); }, 5000);
    EXPECT_EQ(Jobs(), 0u);
    // A plain 保存 then succeeds without printing.
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/insertRZTOrder").size() == 2; }, 5000));
    // m_editNew falls when the save's reply has been taken in. Counting jobs before that could
    // miss one left over from the failed attempt.
    platform::test::PumpUntil([&] { return !dialog->m_editNew; }, 5000);
    EXPECT_EQ(Jobs(), 0u);
    // 复制新建, 保存&打印: the save's reply prints the order with its template.
    dialog->OnCommandId(0, 1557);
    // The copied order is filled in again so that its checks pass whatever the copy carried over.
    FillNewOrder(*dialog);
    dialog->OnCommandId(0, 1470);
    // The total is 1 because neither earlier save printed anything.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Jobs() == 1; }, 5000));
    // One insert each for the failed, the plain and the copied order; no save is sent twice or
    // repeated.
    EXPECT_EQ(fake.CallsTo("/api/insertRZTOrder").size(), 3u);
    dialog->DestroyWindow();
}

TEST_F(TOrderCommandsTest, LabelOptionsOutOfRangePrintNoLabelsAndSaySo)
{
    // The label template is stored so that 0 jobs is the work of the options and not of a missing
    // template.
    StoreTemplate("7802", "s_order_label");
    struct Case {
        const char* copies;
        const char* start;
        const char* columns;
        size_t jobs;
        const char* warning;      // null: none
        const char* storedCopies; // null: the setting stays
    };
    // Copies may run from 0 to 999, and 0 or an empty value is valid: it prints nothing, gives no
    // warning and is stored. An empty start position is accepted as well. The whole text has to be
    // a number, so "2x" is refused. Any refused option stops the labels and leaves the stored
    // copies as they were. Two or 999 copies still make a single print job.
    const Case cases[] = {
        {"2", "3", "2", 1, nullptr, "2"},
        {"999", "", "6", 1, nullptr, "999"},
        {"0", "1", "1", 0, nullptr, "0"},
        {"", "1", "1", 0, nullptr, ""},
        {"1000", "1", "1", 0, "    【份数】只能是0到999之间的整数，请修改后再打印!", nullptr},
        {"-1", "1", "1", 0, "    【份数】只能是0到999之间的整数，请修改后再打印!", nullptr},
        {"2x", "1", "1", 0, "    【份数】只能是0到999之间的整数，请修改后再打印!", nullptr},
        {"99999", "1", "1", 0, "    【份数】只能是0到999之间的整数，请修改后再打印!", nullptr},
        {"2", "1000", "1", 0, "    【起始位置】只能是0到999之间的整数，请修改后再打印!", nullptr},
        {"2", "1", "9", 0, "    【列数】只能是1到6之间的整数，请修改后再打印!", nullptr},
        {"2", "1", "0", 0, "    【列数】只能是1到6之间的整数，请修改后再打印!", nullptr},
    };
    auto dialog = OpenTOrderDialog("t4", false);
    SetOption(*dialog, "print_save_label", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.copies) + "/" + c.start + "/" + c.columns);
        // Turning the recorder off and on again empties it, so Jobs counts this case alone.
        platform::test::RecordPrintJobs(false);
        platform::test::RecordPrintJobs(true, 96);
        warnings.clear();
        // A value that no case enters shows whether the setting was written at all, which "0" or
        // an empty text could not.
        ASSERT_TRUE(SetConfigValue("print_save_label_num", "untouched"));
        SetOption(*dialog, "print_save_label_num", c.copies);
        SetOption(*dialog, "print_save_label_pos", c.start);
        SetOption(*dialog, "label_columns", c.columns);
        // An answer is queued only where a box is expected, since an unused one would close the
        // box of a later case.
        if (c.warning != nullptr)
            AnswerWarnings(1);
        dialog->PrintAfterSave();
        EXPECT_EQ(Jobs(), c.jobs);
        EXPECT_EQ(warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        EXPECT_EQ(GetConfigValue("print_save_label_num"),
                  CString(c.storedCopies ? c.storedCopies : "untouched"));
    }
    dialog->DestroyWindow();
}

TEST_F(TOrderCommandsTest, TheColumnsSettingOutsideOneToSixShowsAsOne)
{
    // A bad stored setting is corrected when the dialog opens, whereas the same 9 entered in the
    // option is refused at printing. The setting is therefore written before each opening, and
    // each case has a dialog of its own.
    for (const auto& [stored, shown] :
         {std::pair<const char*, const char*>{"9", "1"}, {"0", "1"}, {"4", "4"}, {"x", "1"}}) {
        ASSERT_TRUE(SetConfigValue("label_columns", stored));
        auto dialog = OpenTOrderDialog("t4", true);
        EXPECT_EQ(dialog->FindItem("label_columns")->GetValue(), CString(shown)) << stored;
        dialog->DestroyWindow();
    }
}

} // namespace
