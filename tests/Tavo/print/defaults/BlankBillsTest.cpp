// 批量打印空白单据: a run of copies of one template, each carrying the next number; the next free
// number is remembered per template, and what is not a count prints nothing.

#include "Tavo/print/defaults/RZPrintBillDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// Prints runs of blank waybills through the real print window and reads the results from recorded
// print jobs and the stored settings. SetUp saves two templates with the same layout and a single
// printer to print on. Each test passes an action to Run, which opens the window modally, lets the
// action fill in start number and count and print, and then closes it. The start number's setting
// outlives the window, so a later Run in the same test sees what an earlier one left.
constexpr const char* kBlankBillPrinter = "Counter Laser";

class BlankBillsTest : public DesignerFixture
{
  protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        ASSERT_TRUE(store.Open());
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
        session->companyId = "1001";
        session->departmentId = "7";
        session->workingDepartmentId = "7";
        // The default printer set below is the one name this source lists, so the tests do not
        // depend on the printers of the machine.
        SetPrinterSource([](std::vector<std::string>& names) {
            names = {kBlankBillPrinter};
            return true;
        });
        RecordPrintJobs(true, 254);
        ASSERT_TRUE(SetDefaultPrinter(kBlankBillPrinter));
        // The demo's waybill layout, whose number field prints the copy's number.
        for (const char* id : {"605", "606"}) {
            CAPPParamItem row;
            row.AddChild("id", id);
            row.AddChild("company_id", "1001");
            row.AddChild("department_id", "7");
            row.AddChild("type", "s_order_temp");
            row.AddChild("name", "blank");
            row.AddChild("version", "1");
            row.AddChild("is_used", "1");
            row.AddChild("content", ServedTemplate("s_order_temp").GetString());
            ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
        }
    }
    // Recording and the printer source are set through free functions, not fixture members, so
    // they are put back by hand before the base class cleans up.
    void TearDown() override
    {
        RecordPrintJobs(false);
        SetPrinterSource(nullptr);
        DesignerFixture::TearDown();
    }

    // The window for the template, as the waybill list opens it; the action runs inside it.
    template <class Action> void Run(const char* templateId, Action action)
    {
        CRZPrintBillDlg dialog(&host);
        dialog.SetDialogSize(400, 340);
        dialog.m_record.SetValue("temp_id", templateId);
        dialog.m_record.SetValue("temp_name", "blank");
        dialog.m_record.SetValue("temp_type", "s_order_temp");
        PushModalAction([&dialog, action](HWND) {
            action(dialog);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1936, BN_CLICKED), 0);
        });
        (void)dialog.DoModal();
    }

    // Looks the item up inside the container, or in the whole dialog when container is null. The
    // value is set directly, without keyboard input.
    static void Type(CRZPrintBillDlg& dialog, const char* container, const char* item, const char* text)
    {
        CControlItem* field =
            container != nullptr ? dialog.FindItemIn(container, item) : dialog.FindItem(item);
        ASSERT_NE(field, nullptr) << item;
        field->SetValue(text);
    }

    // SendMessage returns after the command is handled, so the caller can read the fields and the
    // recorded jobs straight away.
    static void PrintRun(CRZPrintBillDlg& dialog, const char* start, const char* copies)
    {
        Type(dialog, "RZ_SHIPPING_ORDER", "number", start);
        Type(dialog, nullptr, "num", copies);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kCmdPrint, BN_CLICKED), 0);
    }

    // The number each printed page shows after its "运单号:" caption.
    static std::vector<std::string> PrintedNumbers()
    {
        std::vector<std::string> numbers;
        for (const PrintedJob& job : RecordedPrintJobs()) {
            for (const PrintedPage& page : job.pages) {
                for (size_t i = 0; i < page.texts.size(); ++i) {
                    if (page.texts[i].text == "运单号:" && i + 1 < page.texts.size())
                        numbers.push_back(page.texts[i + 1].text);
                }
            }
        }
        return numbers;
    }

    static CString Remembered(const char* templateId)
    {
        return GetConfigValue(CRZPrintBillDlg::NumberSettingName(templateId));
    }

    ProgramStoreScope store;
};

} // namespace

TEST_F(BlankBillsTest, ARunPrintsOneCopyPerNumberAndRemembersTheNextOne)
{
    CString shownNumber;
    CString printed;
    Run("605", [&](CRZPrintBillDlg& dialog) {
        PrintRun(dialog, "7", "3");
        shownNumber = dialog.GetItemValue("RZ_SHIPPING_ORDER", "number");
        printed = dialog.FindItem("printed_num")->GetValue();
    });
    // Each copy is a print job of its own: start 7 with 3 copies gives 7, 8 and 9, and 7 + 3 = 10
    // is remembered.
    EXPECT_EQ(RecordedPrintJobs().size(), 3u);
    EXPECT_EQ(PrintedNumbers(), (std::vector<std::string>{"7", "8", "9"}));
    EXPECT_EQ(Remembered("605"), "10");
    // The field keeps the last number handed to the printer; the count shows the copies.
    EXPECT_EQ(shownNumber, "9");
    EXPECT_EQ(printed, "3");

    CString proposed;
    // A new window for the same template offers the remembered number before anything is typed.
    Run("605",
        [&](CRZPrintBillDlg& dialog) { proposed = dialog.GetItemValue("RZ_SHIPPING_ORDER", "number"); });
    EXPECT_EQ(proposed, "10");
}

// Leading zeros are dropped and reading stops at the first non-digit: "12ab" counts as 12, and
// "abc" as 0, so two copies print 0 and 1.
TEST_F(BlankBillsTest, StartNumbersAreReadByTheirLeadingDigits)
{
    struct Case {
        const char* start;
        const char* copies;
        std::vector<std::string> printed;
        const char* remembered;
    };
    const Case cases[] = {
        {"007", "2", {"7", "8"}, "9"},
        {"12ab", "1", {"12"}, "13"},
        {"abc", "2", {"0", "1"}, "2"},
        // Waybill numbers run past what 32 bits hold.
        {"2612170001", "2", {"2612170001", "2612170002"}, "2612170003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Recording is switched off and on to start from an empty list, since PrintedNumbers
        // collects from every recorded job. The remembered number is not reset: the second case
        // opens with 9 stored and must still print the typed 12.
        RecordPrintJobs(false);
        RecordPrintJobs(true, 254);
        Run("605", [&c](CRZPrintBillDlg& dialog) { PrintRun(dialog, c.start, c.copies); });
        EXPECT_EQ(PrintedNumbers(), c.printed);
        EXPECT_EQ(Remembered("605"), c.remembered);
    }
}

TEST_F(BlankBillsTest, ACountBelowOneOrNoCountPrintsNothingAndKeepsTheNumber)
{
    ASSERT_TRUE(SetConfigValue(CRZPrintBillDlg::NumberSettingName("605"), "40"));
    // "x2" has no leading digit, so the 2 behind the letter does not count as a number of copies.
    for (const char* copies : {"", "0", "-3", "x2"}) {
        SCOPED_TRACE(copies);
        Run("605", [copies](CRZPrintBillDlg& dialog) { PrintRun(dialog, "40", copies); });
        EXPECT_TRUE(RecordedPrintJobs().empty());
        // A run that stored start plus count regardless would leave 37 for the count of -3.
        EXPECT_EQ(Remembered("605"), "40");
    }
}

TEST_F(BlankBillsTest, EachTemplateKeepsItsOwnNumber)
{
    Run("605", [](CRZPrintBillDlg& dialog) { PrintRun(dialog, "100", "2"); });
    Run("606", [](CRZPrintBillDlg& dialog) { PrintRun(dialog, "5", "1"); });
    // Printing from 606 leaves the 102 of 605 alone, although both windows carry the same template
    // name and type.
    EXPECT_EQ(Remembered("605"), "102");
    EXPECT_EQ(Remembered("606"), "6");
    CString proposed;
    Run("606",
        [&](CRZPrintBillDlg& dialog) { proposed = dialog.GetItemValue("RZ_SHIPPING_ORDER", "number"); });
    EXPECT_EQ(proposed, "6");
}

TEST_F(BlankBillsTest, TheStartNumberIsTypedIntoItsOwnField)
{
    ASSERT_TRUE(SetConfigValue(CRZPrintBillDlg::NumberSettingName("605"), ""));
    bool typeable = false;
    Run("605", [&typeable](CRZPrintBillDlg& dialog) {
        CControlItem* field = dialog.FindItemIn("RZ_SHIPPING_ORDER", "number");
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->window, nullptr);
        typeable = field->window->IsWindowEnabled() != FALSE;
        // As a user does: a click into the field, then the digits.
        platform::test::Click(field->window->GetSafeHwnd(), POINT{5, 5});
        platform::test::TypeText("1200");
        // Handles the pending input events before the print command reads the field.
        platform::test::ProcessEvents();
        Type(dialog, nullptr, "num", "2");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kCmdPrint, BN_CLICKED), 0);
    });
    EXPECT_TRUE(typeable);
    EXPECT_EQ(PrintedNumbers(), (std::vector<std::string>{"1200", "1201"}));
    EXPECT_EQ(Remembered("605"), "1202");
}
