// Print template elements with values of their own, printed to the recording printer at ten
// pixels a millimetre: custom fee sums, bank lines, split dates, selector options, the
// zero-freight print and the company logo.

#include "Tavo/framework/print/PrintValues.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/framework/print/ZeroFreightPrint.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "platform/system/Files.h"
#include "src/json/Json.h"
#include "src/numbers/Decimal.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/BarcodeScan.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/harness/XmlRect.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using platform::test::PrintedPage;

// Builds small print layouts and matching data records in memory, prints them through the dialog
// to a recording printer and compares the texts found in given rectangles with the expected ones.
// The fixture holds the layout, the record and the environment that the tests fill, and its print
// helper turns recording on, prints and hands back one page. Later tests go through stored or
// served templates instead, scan the codes on a printed PNG, or paint form notes on a memory
// canvas and read its pixels. Layout element and data are paired by name, and a test that prints
// several cases clears both trees between them.
class CBillDlg : public CMyDialog
{
  public:
    CBillDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

// Sets only the value box. The caption's box, name_rc, is left for the caller to set through the
// returned pointer, and both alignments start at 0 so that no caption rule applies unless a test
// adds one. The item is handed to the parent and not deleted here, so the pointer should not be
// used after the parent's DeleteChildren.
CControlItem* BillElement(CControlItem& parent, const char* name, const char* kind, const CRect& value,
                          const char* caption = "")
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->value_rc = value;
    item->displayname = caption;
    item->namealign = 0;
    item->valuealign = 0;
    parent.AddChild(item);
    return item;
}

// The kind matters as much as the value: "0.00" of kind "money" and "0" of kind "bool" count as
// having no value when a caption depends on one.
CControlItem* BillData(CControlItem& root, const char* name, const char* value, const char* kind = "")
{
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = kind;
    item->SetValue(value);
    root.AddChild(item);
    return item;
}

class PrintValuesTest : public DialogTestBase
{
  protected:
    // The getters read the public fields at each call, so a test can change the logo, the employee
    // or the departments between two prints without installing the environment again.
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
        const CAPPParamItem* GetDepartmentList() const override { return &departments; }
        CString GetLogoFileKey() const override { return logo; }
        CString GetHostUrl(const char*) const override { return "https://track.example.com/"; }
        CString GetLoginName() const override { return "zhangwei"; }
        CString GetEmployeeName() const override { return employee; }
        CAPPParamItem departments;
        CString logo;
        CString employee;
    };

    // The base class is set up first and torn down last, since the environment, the database and
    // the printer source are put on top of it.
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&env);
        SetDecimalScale(8);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        // One printer is offered, and it is the name Print() assigns to the form. A different name
        // here would leave that assignment pointing at a printer that is not listed.
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {"Rec"};
            return true;
        });
        layout.name = "bill";
        // Template units are tenths of a millimetre, so this page is 200 x 140 mm. Recorded at 254
        // dots an inch, one unit is also one pixel, which is why tests can look for texts with the
        // same numbers they lay out.
        layout.value_rc = CRect(0, 0, 2000, 1400);
        record.name = "bill";
    }
    // The zero-freight switch is a global that some tests turn on. Resetting it here, not at the
    // end of those tests, keeps it from leaking into the next test even when an assertion ends one
    // early.
    void TearDown() override
    {
        theZeroFreightPrint = 0;
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }
    // Recording is started and stopped on every call, so a test may print several times and get
    // the page of its latest print. Overlay 1 stands for a preprinted form, 0 for a plain one.
    // When nothing was recorded an empty page comes back, and the failed print shows through the
    // expectation on PrintForm.
    PrintedPage Print(int overlay = 0)
    {
        platform::test::RecordPrintJobs(true, 254);
        EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "wms_in_order", "0", "Rec"), 0);
        EXPECT_EQ(
            dialog.PrintForm("wms_in_order", "0", &layout, 1, 1, overlay, 0, 0, 0, &record, nullptr, ""), 1);
        const auto jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        if (jobs.empty() || jobs.back().pages.empty())
            return PrintedPage();
        return jobs.back().pages.front();
    }
    // The texts printed inside the rectangle, left to right.
    static std::vector<std::string> TextsIn(const PrintedPage& page, const CRect& box)
    {
        std::vector<std::pair<int, std::string>> found;
        for (const auto& t : page.texts) {
            // A text belongs to the box that holds its centre, so one that reaches slightly over
            // an edge is still found. PtInRect leaves out the right and bottom edges, so boxes
            // that touch, such as 300 to 500 and 500 to 700, never both claim a text.
            if (CRect(box).PtInRect(CRect(t.rect).CenterPoint()))
                found.emplace_back(t.rect.left, t.text);
        }
        // Pairs sort by left edge first and by text when the edges are equal, so the result does
        // not depend on the order in which the page was drawn.
        std::sort(found.begin(), found.end());
        std::vector<std::string> texts;
        for (const auto& f : found)
            texts.push_back(f.second);
        return texts;
    }

    Environment env;
    TempDir temp;
    // The layout says where and how things print, the record what their values are. Both live as
    // long as the test, so items added to them stay until DeleteChildren or the end.
    CControlItem layout;
    CControlItem record;
    CBillDlg dialog;
};

TEST_F(PrintValuesTest, CustomFeeSumsTheFeesItsChildrenName)
{
    // The fee's own box receives the sum. Its children have empty boxes because only their names
    // are used, to find the amounts in the record: 10 + 5.5 prints as 15.5.
    CControlItem* fee = BillElement(layout, "custom_fee", "edit", CRect(100, 100, 600, 180));
    BillElement(*fee, "pickup_fee", "edit", CRect());
    BillElement(*fee, "door_fee", "edit", CRect());
    BillElement(*fee, "unloading_fee", "edit", CRect()); // no data: adds nothing
    BillData(record, "pickup_fee", "10", "money");
    BillData(record, "door_fee", "5.5", "money");
    EXPECT_EQ(TextsIn(Print(), CRect(100, 100, 600, 180)), std::vector<std::string>{"15.5"});

    // The same layout and record are printed again with only the switch changed, so the slash can
    // come from nothing else.
    theZeroFreightPrint = 1;
    EXPECT_EQ(TextsIn(Print(), CRect(100, 100, 600, 180)), std::vector<std::string>{"/"});
}

TEST_F(PrintValuesTest, EmptyCustomFeePrintsASlashOnPreprintedFormsOnly)
{
    CControlItem* fee = BillElement(layout, "custom_fee", "edit", CRect(100, 100, 600, 180));
    BillElement(*fee, "pickup_fee", "edit", CRect());
    // The record holds no pickup_fee, so there is nothing to add up. The plain form leaves the box
    // blank and the preprinted one marks it with a slash.
    EXPECT_TRUE(TextsIn(Print(0), CRect(100, 100, 600, 180)).empty());
    EXPECT_EQ(TextsIn(Print(1), CRect(100, 100, 600, 180)), std::vector<std::string>{"/"});
}

TEST_F(PrintValuesTest, BankLineComesFromTheStatementElseFromTheDepartment)
{
    BillElement(layout, "bank_account_info", "edit", CRect(100, 300, 1900, 380));
    // The department's id is 12, the same one the printer is assigned under in Print(). AddObject
    // returns an item inside the environment's list, which is filled in place.
    CAPPParamItem* department = env.departments.AddObject("item");
    department->AddChild("id", "12");
    department->AddChild("bank", Utf8(u8"工商银行"));
    department->AddChild("bank_account", "6222");
    department->AddChild("account_title", Utf8(u8"物流公司"));
    EXPECT_EQ(TextsIn(Print(), CRect(100, 300, 1900, 380)),
              std::vector<std::string>{"工商银行，6222，物流公司"});

    // A transfer statement: its own fields, the separator after every part that has text.
    record.name = "RZ_TRANSFER_ORDER_STATEMENT";
    BillData(record, "bk_name", Utf8(u8"建设银行"));
    // The department filled in above is still there, so the expected line also shows that a
    // statement's own fields win over it.
    BillData(record, "bk_account", "9558");
    EXPECT_EQ(TextsIn(Print(), CRect(100, 300, 1900, 380)), std::vector<std::string>{"建设银行，，9558"});
}

TEST_F(PrintValuesTest, TheListerIsTheUsersNameElseTheLoginName)
{
    struct Case {
        const char8_t* employee; // as the service sends it
        const char* printed;
    };
    for (const Case& c : {Case{u8"张伟", "张伟"}, Case{u8"", "zhangwei"}}) {
        SCOPED_TRACE(c.printed);
        env.employee = Utf8(c.employee);
        // Both trees are emptied for each case. Otherwise the second pass would print two lister
        // elements in the same box, and the look-up in the record could meet the first case's
        // field.
        layout.DeleteChildren();
        record.DeleteChildren();
        BillElement(layout, "lister", "edit", CRect(100, 500, 600, 580));
        // The form's own lister field shows the printed name afterwards.
        BillData(record, "lister", "");
        EXPECT_EQ(TextsIn(Print(), CRect(100, 500, 600, 580)), std::vector<std::string>{c.printed});
        // The record's field started out empty, so a name found here was written back by the
        // print. This check has to come after Print().
        EXPECT_EQ(record.FindItemSz("lister")->GetText(), CString(c.printed));
    }
}

TEST_F(PrintValuesTest, SplitDatesFillTheirCells)
{
    struct Case {
        const char* kind;
        const char* value;
        std::vector<std::string> cells;
    };
    // The number after "datesp_" is how many last digits of the year are printed: 2025 gives
    // "2025" for 4, "25" for 2 and "5" for 1. A time after the date is dropped, a value with only
    // a year fills only the year's cell, and an empty value prints nothing.
    const Case cases[] = {
        {"datesp", "2025-08-01", {"2025", "08", "01"}},
        {"datesp_2", "2025-08-01", {"25", "08", "01"}},
        {"datesp_1", "2025-08-01", {"5", "08", "01"}},
        {"datesp_4", "2025-08-01 12:30:00", {"2025", "08", "01"}},
        {"datesp_2", "", {}},
        {"datesp_2", "2025", {"25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.value);
        layout.DeleteChildren();
        record.DeleteChildren();
        CControlItem* date = BillElement(layout, "accept_date", c.kind, CRect(100, 500, 1200, 580));
        // Plain "datesp" prints into child cells named year, month and day. The other kinds get no
        // children here and must divide their own box, which is why every case is read back from
        // the whole outer box.
        if (std::string(c.kind) == "datesp") {
            BillElement(*date, "year", "text", CRect(100, 500, 400, 580));
            BillElement(*date, "month", "text", CRect(500, 500, 700, 580));
            BillElement(*date, "day", "text", CRect(800, 500, 1000, 580));
        }
        BillData(record, "accept_date", c.value);
        EXPECT_EQ(TextsIn(Print(), CRect(100, 500, 1200, 580)), c.cells);
    }
}

TEST_F(PrintValuesTest, SelectorOptionsShowTheirCaptionsAndTicks)
{
    CControlItem* payment = BillElement(layout, "payment", "selector", CRect());
    const char* names[] = {"prepay", "collect", "receipt_pay"};
    const char* captions[] = {"现付", "到付", "回单付"};
    for (int i = 0; i < 3; ++i) {
        // Each option takes 400 units: its value box first, 200 wide, then its caption box. For
        // option 0 these are 100 to 300 and 300 to 500, for option 1 500 to 700 and 700 to 900, so
        // a tick and a caption are never read from the same box.
        CControlItem* option = BillElement(*payment, names[i], "text",
                                           CRect(100 + 400 * i, 700, 300 + 400 * i, 780), captions[i]);
        option->name_rc = CRect(300 + 400 * i, 700, 500 + 400 * i, 780);
    }
    payment->GetChild(2)->fmt = kFmtCoded; // prints its caption instead of a tick
    // One stored value can choose several options: "prepay_receipt" selects prepay and receipt_pay
    // but not collect, so the box at 500 must stay empty.
    BillData(record, "payment", "prepay_receipt");
    const PrintedPage page = Print();
    EXPECT_EQ(TextsIn(page, CRect(300, 700, 500, 780)), std::vector<std::string>{"现付"});
    EXPECT_EQ(TextsIn(page, CRect(100, 700, 300, 780)), std::vector<std::string>{"√"});
    EXPECT_TRUE(TextsIn(page, CRect(500, 700, 700, 780)).empty());
    EXPECT_EQ(TextsIn(page, CRect(900, 700, 1100, 780)), std::vector<std::string>{"回单付"});
}

TEST_F(PrintValuesTest, CaptionsThatDependOnTheValueShowOnlyForIt)
{
    struct Case {
        const char* name;
        UINT bits; // the caption rule of the element
        const char* alternative;
        const char* value;
        const char* kind;
        bool shown;
    };
    // With 0x10000 the caption shows when the element has a value, where a zero amount or a false
    // flag counts as none. With 0x20000 it shows when the value equals the alternative as a whole:
    // "urgent delivery" does not match "urgent". A settlement type is matched by its parts, so
    // "prepay_receipt" matches "prepay". A zero weight shows no caption even when the alternative
    // is "0" as well.
    const Case cases[] = {
        {"goods_name", 0x10000, "", "computers", "", true},
        {"goods_name", 0x10000, "", "", "", false},
        {"insurance", 0x10000, "", "0.00", "money", false},
        {"remark", 0x20000, "urgent", "urgent", "", true},
        {"remark", 0x20000, "urgent", "normal", "", false},
        {"remark", 0x20000, "urgent", "", "", false},
        {"remark", 0x20000, "urgent", "urgent delivery", "", false},
        {"settlement_type", 0x20000, "prepay", "prepay_receipt", "", true},
        {"settlement_type", 0x20000, "collect", "prepay_receipt", "", false},
        {"weight", 0x20000, "0", "0", "weight", false},
        {"is_self_insurance", 0x10000, "", "0", "bool", false},
        {"is_self_insurance", 0x10000, "", "1", "bool", true},
    };
    // The caption box ends at 500 and the value box begins at 600, so the value's own text cannot
    // be mistaken for the caption.
    const CRect caption(100, 100, 500, 180);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value + " / " + c.alternative);
        layout.DeleteChildren();
        record.DeleteChildren();
        CControlItem* element = BillElement(layout, c.name, "edit", CRect(600, 100, 1200, 180), "Note");
        element->name_rc = caption;
        element->namealign = c.bits;
        // The text to compare with travels in the element's raw_value, while the rule itself is
        // carried by bits of namealign.
        element->raw_value = c.alternative;
        BillData(record, c.name, c.value, c.kind);
        EXPECT_EQ(TextsIn(Print(), caption),
                  c.shown ? std::vector<std::string>{"Note"} : std::vector<std::string>{});
    }
}

TEST_F(PrintValuesTest, ZeroFreightPrintsSlashesAndZeroCapitalsButKeepsTheSum)
{
    BillElement(layout, "freight", "edit", CRect(100, 100, 600, 180));
    BillElement(layout, "remark", "edit", CRect(100, 200, 600, 280));
    BillElement(layout, "freight_capital", "capital", CRect(100, 300, 900, 380));
    BillElement(layout, "sum", "capital", CRect(100, 400, 900, 480));
    BillData(record, "freight", "120.00", "money");
    // No field named "sum" is put in the record. The element of that name prints this total
    // instead, so 300 appears as three digits.
    BillData(record, "total_fee", "300", "money");
    BillData(record, "remark", "fragile");
    theZeroFreightPrint = 1;
    const PrintedPage page = Print();
    EXPECT_EQ(TextsIn(page, CRect(100, 100, 600, 180)), std::vector<std::string>{"/"});
    EXPECT_EQ(TextsIn(page, CRect(100, 200, 600, 280)), std::vector<std::string>{"fragile"});
    // Zero in capitals: every leading zero stays blank, so nothing of the 120 shows.
    EXPECT_TRUE(TextsIn(page, CRect(100, 300, 900, 380)).empty());
    // Each digit is a text of its own in its own cell, read left to right. The total stays 300
    // although the freight beside it is printed as a slash.
    EXPECT_EQ(TextsIn(page, CRect(100, 400, 900, 480)), (std::vector<std::string>{"叁", "零", "零"}));
}

TEST_F(PrintValuesTest, LogoIsOnlyAPlainFileUnderData)
{
    struct Case {
        const char* key;
        bool accepted;
    };
    // The key becomes part of a file name, so anything that could lead out of the data folder is
    // turned down: both kinds of slash, a colon, "..", and a control character too. An empty key
    // gives an empty path.
    const Case cases[] = {{"company7", true}, {"", false},    {"../secret", false}, {"a/b", false},
                          {"a\\b", false},    {"c:x", false}, {"..", false},        {"bad\x01", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        env.logo = c.key;
        const CString path = print_values::LogoPath();
        if (c.accepted)
            EXPECT_EQ(path.str(), platform::ProgramFolder() + "data/" + c.key + ".jpg");
        else
            EXPECT_TRUE(path.IsEmpty());
    }
}

TEST_F(PrintValuesTest, MissingOrCorruptLogoDrawsNothing)
{
    BillElement(layout, "logo", "logo", CRect(100, 100, 600, 400));
    // This caption stands beside the logo as a witness: finding it shows that the rest of the page
    // still prints when the logo cannot be drawn.
    BillElement(layout, "title", "text", CRect(), "运单")->name_rc = CRect(700, 100, 1500, 200);
    // The process id keeps test runs going on at the same time from writing or removing each
    // other's file in the shared data folder.
    const std::string key = "print-values-test-" + std::to_string(::getpid());
    env.logo = key.c_str();
    // The first print runs before the file exists and covers the missing logo. The second, after
    // the file is written, covers one that cannot be decoded.
    EXPECT_EQ(TextsIn(Print(), CRect(700, 100, 1500, 200)), std::vector<std::string>{"运单"});
    const std::string folder = platform::ProgramFolder() + "data";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + key + ".jpg";
    {
        std::ofstream out(file, std::ios::binary);
        out << "\xFF\xD8\xFF\xE0 not a picture at all";
    }
    EXPECT_EQ(TextsIn(Print(), CRect(700, 100, 1500, 200)), std::vector<std::string>{"运单"});
    // Only the file is removed. The data folder stays, as it may have been there before the test.
    std::filesystem::remove(file);
}

} // namespace

namespace
{

// Company, department and type match those of the environment and of the later PrintBill call. The
// name ends in the id because the refusal warning quotes it, and the test compares that warning
// word for word.
void StoreHostileTemplate(const char* id, const std::string& content)
{
    CAPPParamItem row;
    row.AddChild("id", id);
    row.AddChild("company_id", "1001");
    row.AddChild("department_id", "12");
    row.AddChild("type", "wms_in_order");
    row.AddChild("name", std::string("hostile") + id);
    row.AddChild("version", "1");
    row.AddChild("is_used", "1");
    row.AddChild("content", content);
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
}

// The page is 1000 x 1000 units, 100 mm a side and well inside the page bounds, so a case built
// with it is refused only for what it contains.
std::string Page(const std::string& inner)
{
    return "<item><name>hostile</name><type>table</type>" + XmlRect("value_rc", 0, 0, 1000, 1000) + inner +
           "</item>";
}

TEST_F(PrintValuesTest, HostileTemplatesPrintWithinTheirLimits)
{
    std::string deep;
    // The levels are opened here and closed by the second loop, which keeps the XML well formed:
    // it is the depth that gets the template refused, not broken markup.
    for (int i = 0; i < 300; ++i)
        deep += "<item><name>n" + std::to_string(i) + "</name><type>table</type>";
    for (int i = 0; i < 300; ++i)
        deep += "</item>";
    std::string many;
    for (int i = 0; i < 6000; ++i)
        many += "<item><name>e" + std::to_string(i) + "</name><type>edit</type></item>";
    struct Case {
        const char* what;
        std::string content;
        bool refused = false;         // the reader refuses it whole
        const char* pageRefused = ""; // why its page is not printed (empty: it prints)
    };
    // The reader limits some values and refuses others. Sides of plus and minus 2000000000 are
    // pulled in to plus and minus 20000 units, so the page measures 40000 units or 4000 mm and is
    // refused as too large. Of 6000 elements the reader keeps 5000, the count the warning names,
    // which is still over the 1000 a page may print.
    const Case cases[] = {
        {"huge rectangles",
         "<item><name>hostile</name><type>table</type>" +
             XmlRect("value_rc", -2000000000, -2000000000, 2000000000, 2000000000) +
             "<item><name>title</name><type>text</type><displayname>x</displayname>" +
             XmlRect("name_rc", 0, 0, 2000000000, 2000000000) + "</item></item>",
         false, "纸张4000×4000毫米，大于A0"},
        {"zero row heights",
         Page("<item><name>goods</name><type>list</type><row_height>0</row_height>" +
              XmlRect("value_rc", 0, 100, 900, 900) + "<item><name>a</name><type>edit</type>" +
              XmlRect("name_rc", 0, 0, 100, 0) + "</item></item>")},
        {"negative row heights", Page("<item><name>goods</name><type>list</type><row_height>-5</row_height>" +
                                      XmlRect("value_rc", 0, 900, 900, 100) + "</item>")},
        {"deep nesting", Page(deep), true},
        {"many elements", Page(many), false, "有5000个元素，多于1000个"},
        {"huge fonts", Page("<item><name>t</name><type>text</type><displayname>x</displayname>"
                            "<name_font_size>100000</name_font_size><value_font_size>-7</value_font_size>" +
                            XmlRect("name_rc", 0, 0, 500, 100) + "</item>")},
        {"corrupt pictures",
         Page("<item><name>p</name><type>png</type><value>iVBORw0KGgoAAAANSUhEUgAA////</value>" +
              XmlRect("value_rc", 0, 0, 500, 500) +
              "</item><item><name>q</name><type>jpg</type><value>%%%not base64%%%</value>" +
              XmlRect("value_rc", 0, 0, 500, 500) + "</item>")},
    };
    int id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an id of its own, so a template is never loaded in place of one stored
        // earlier.
        const std::string templateId = std::to_string(id++);
        StoreHostileTemplate(templateId.c_str(), c.content);
        std::unique_ptr<CControlItem> loaded(dialog.LoadNoteTemplate(CString(templateId.c_str())));
        EXPECT_EQ(loaded == nullptr, c.refused);
        int elements = 0;
        // The tree is walked with a list of items still to visit instead of recursion, so its
        // depth costs no stack. The pointers are borrowed from the loaded template, which outlives
        // the walk.
        std::vector<const CControlItem*> open;
        if (loaded != nullptr)
            open.push_back(loaded.get());
        while (!open.empty()) {
            const CControlItem* item = open.back();
            open.pop_back();
            // These hold for every item and not only the root, because a single limit missed on a
            // nested child would reach the drawing code.
            EXPECT_LE(item->name_rc.right, kMaxTemplateSide);
            EXPECT_GE(item->value_rc.top, -kMaxTemplateSide);
            EXPECT_LE(item->name_font_size, kMaxTemplateFontSize);
            EXPECT_GE(item->row_height, 0);
            for (const CControlItem* child : item->GetChildren())
                open.push_back(child);
            ++elements;
        }
        // The root is counted by the walk as well, hence one more than the limit.
        EXPECT_LE(elements, kMaxTemplateElements + 1);
        if (c.refused)
            continue; // the dialog would print its own form instead
        platform::test::RecordPrintJobs(true, 254);
        EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", "wms_in_order", "0", "Rec"), 0);
        std::string warned;
        // The answer is queued only when a warning is expected, so that it cannot be left over for
        // the next case. It notes the text and then ends the dialog, without which PrintBill would
        // not return from the modal box.
        if (*c.pageRefused != '\0')
            platform::test::PushModalAction([&](HWND box) {
                if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warned = warning->m_text.str();
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
        (void)dialog.PrintBill("wms_in_order", CString(templateId.c_str()), 1, "");
        const auto jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        // A row height of 0 or -5 could keep a list from ever moving down the page. A bound on the
        // pages shows that printing comes to an end.
        for (const auto& job : jobs)
            EXPECT_LE(job.pages.size(), 3u);
        if (*c.pageRefused != '\0') {
            EXPECT_EQ(warned, "打印模板“hostile" + templateId + "”超出可打印的范围（" + c.pageRefused +
                                  "），未打印！");
            EXPECT_TRUE(jobs.empty());
        }
    }
}

} // namespace

namespace
{

// The templates the fake service's start-up sync hands out print the demo's waybill, label and
// envelope: to PNG pages whose codes scan to the record's values.
TEST_F(PrintValuesTest, ServedTemplatesPrintTheWaybillLabelAndEnvelope)
{
    // The reply owns the whole tree. The items and the row picked below are pointers into it, so
    // it has to stay alive through all the cases.
    CAPPParamItem reply;
    ASSERT_EQ(ReadJsonFile(&reply, TAVO_FIXTURES_DIR "api_queryBillTemp.json"), 0);
    const CAPPParamItem* items = reply.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(SetConfigValue("e_order_path", temp.File("out").c_str()));
    // Replaces the printer source of the fixture, so the pages go to PNG files in the folder
    // configured just above instead of to the recorder.
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {kImagePrinterName};
        return true;
    });
    platform::SetImagePrinterResolution(254);
    record.name = "RZ_SHIPPING_ORDER";
    BillData(record, "number", "SO20261217");
    BillData(record, "global_number", "G88");
    BillData(record, "consignee_name", Utf8(u8"李四"));
    BillData(record, "dest_station", Utf8(u8"义乌"));
    BillData(record, "total_fee", "128.00", "money");
    struct Case {
        const char* type;
        std::vector<std::string> codes; // sorted
        const char* text;
    };
    // The waybill's link is the environment's host address followed by the record's global number.
    // Codes are listed in byte order, where the capital S of the order number comes before the h
    // of the link.
    const Case cases[] = {
        {"s_order", {"SO20261217", "https://track.example.com/qn.html?gn=G88"}, "李四"},
        {"s_order_label", {"SO20261217"}, "义乌"},
        // Envelopes take their values from the dialog's own form, which this dialog has not:
        // the page prints, its symbol stays empty.
        {"s_order_envelope", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CAPPParamItem* row = nullptr;
        for (const auto& child : items->children) {
            if (child->GetChildValue("type") == c.type)
                row = child.get();
        }
        ASSERT_NE(row, nullptr);
        // This layout hides the fixture's member of the same name: what is printed is the served
        // template, not the empty form made in SetUp.
        std::unique_ptr<CControlItem> layout(
            dialog.BuildNoteTemplate(CString(row->GetChildValue("content").c_str())));
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", c.type, "0", kImagePrinterName), 0);
        // Every type writes its page under the same file name. Clearing the folder first makes
        // sure the page read back belongs to this case and is not left from the one before.
        std::filesystem::remove_all(temp.File("out"));
        ASSERT_EQ(dialog.PrintForm(c.type, "0", layout.get(), 1, 1, 0, 0, 0, 0, &record, nullptr, ""), 1);
        int width = 0;
        int height = 0;
        const std::vector<unsigned char> gray =
            LoadGrayPng(temp.File("out/rz_print_bill-1.png"), &width, &height);
        ASSERT_FALSE(gray.empty());
        std::vector<std::string> codes;
        for (const ScannedCode& code : ScanGray(gray, width, height))
            codes.push_back(code.data);
        // The scanner's order depends on where the codes stand on the page, so they are sorted
        // before being compared with the sorted list.
        std::sort(codes.begin(), codes.end());
        EXPECT_EQ(codes, c.codes);
        // Pages are copied out for a person to look at only when this variable is set. Without it
        // the test leaves nothing outside its temporary folder.
        if (const char* shots = std::getenv("TAVO_PRINT_SHOTS"))
            std::filesystem::copy_file(temp.File("out/rz_print_bill-1.png"),
                                       std::string(shots) + "/served-" + c.type + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace

namespace
{

// A white memory canvas to paint a form on and read back.
struct FormCanvas {
    FormCanvas(int width, int height) : w(width), h(height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    // The first bitmap is selected back before the members are destroyed. The bitmap goes before
    // the device context, as members are destroyed in reverse order, and GDI does not delete a
    // bitmap that is still selected.
    ~FormCanvas() { dc.SelectObject(old); }
    std::vector<unsigned char> Gray()
    {
        // Pixels are stored row by row without padding, so (x, y) lies at y * w + x, the layout
        // that both the scanner and the PGM file below rely on.
        std::vector<unsigned char> gray(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const COLORREF c = dc.GetPixel(x, y);
                gray[static_cast<size_t>(y) * w + x] =
                    static_cast<unsigned char>((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
            }
        }
        return gray;
    }
    // Counts the pixels that are not pure white, so even a faint background counts as ink. The
    // right and bottom edges are left out, and the rectangle should lie within the canvas.
    int Ink(const CRect& r)
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x)
                count += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        }
        return count;
    }
    int w;
    int h;
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// Fills name_rect and value_rect, the boxes used when a form is painted, where BillElement sets
// the value_rc used when it is printed.
CControlItem* FormItem(CControlItem& note, const char* kind, const char* name, const CRect& caption,
                       const CRect& value, const char* text = "")
{
    auto* item = new CControlItem;
    item->type = kind;
    item->name = name;
    item->name_rect = caption;
    item->value_rect = value;
    item->displayname = text;
    note.AddChild(item);
    return item;
}

TEST_F(PrintValuesTest, FormNotesPaintCapitalsInfoBarsCodesAndUprightCaptions)
{
    auto* note = new CControlItem;
    note->type = "note";
    note->name = "page";
    note->value_rect = CRect(0, 0, 640, 320);
    FormItem(*note, "capital_unit", "sum", CRect(10, 10, 90, 40), CRect(90, 10, 390, 40), "大写")->value =
        "12345";
    CControlItem* bar =
        FormItem(*note, "info_bar", "weight", CRect(10, 50, 90, 80), CRect(90, 50, 390, 80), "重量");
    bar->db_type = "float";
    bar->value = "012.500";
    bar->bk_color = RGB(230, 240, 250);
    FormItem(*note, "code_128", "number", CRect(), CRect(10, 100, 390, 200))->value = "SO1742";
    FormItem(*note, "qr_code", "link", CRect(), CRect(420, 10, 620, 210))->value =
        "https://track.example.com/qn.html?gn=7";
    FormItem(*note, "text", "upright", CRect(420, 220, 620, 310), CRect(), "备注说明")->namealign =
        kAlignLeft | kAlignVertical;
    FormItem(*note, "text", "unit", CRect(10, 220, 200, 260), CRect(), "m^3")->namealign =
        kAlignComboOptions | kAlignLeft;
    // The finished note is handed to the dialog and not deleted here. DrawItems then paints it
    // from the dialog's own items.
    dialog.AddItem(note);

    FormCanvas canvas(640, 320);
    dialog.DrawItems(dialog.GetItems(), &canvas.dc, 0);
    std::vector<ScannedCode> codes = ScanGray(canvas.Gray(), 640, 320);
    // Sorting by symbol type gives the two codes fixed places, the Code 128 first and the QR code
    // second, wherever the scanner found them.
    std::sort(codes.begin(), codes.end(),
              [](const ScannedCode& a, const ScannedCode& b) { return a.type < b.type; });
    // The count has to stop the test when it is wrong, because the next checks index both entries.
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].data, "SO1742");
    EXPECT_EQ(codes[1].data, "https://track.example.com/qn.html?gn=7");
    // Five capital cells of 60 pixels, each with a digit and a unit.
    for (int cell = 0; cell < 5; ++cell)
        EXPECT_GT(canvas.Ink(CRect(90 + cell * 60, 10, 150 + cell * 60, 40)), 0) << cell;
    // The point lies 5 pixels in from the bar's right and bottom edges, clear of the value's text,
    // so it shows the fill colour itself.
    EXPECT_EQ(canvas.dc.GetPixel(385, 75), RGB(230, 240, 250)); // the bar's background
    EXPECT_GT(canvas.Ink(CRect(90, 50, 390, 80)), 0);
    // The upright caption stands in a column one character wide at the left of its box.
    EXPECT_GT(canvas.Ink(CRect(420, 220, 460, 310)), 0);
    // The area from 470 to the right edge must stay white: a caption written across instead of
    // downwards would leave ink there.
    EXPECT_EQ(canvas.Ink(CRect(470, 220, 620, 310)), 0);
    if (const char* shots = std::getenv("TAVO_PRINT_SHOTS")) {
        const std::vector<unsigned char> gray = canvas.Gray();
        std::ofstream out(std::string(shots) + "/form-note.pgm", std::ios::binary);
        // The header of a binary PGM gives width, height and the largest grey value, and the raw
        // bytes follow at once. The size repeats the canvas's 640 x 320 and has to change with it.
        out << "P5\n640 320\n255\n";
        out.write(reinterpret_cast<const char*>(gray.data()), static_cast<std::streamsize>(gray.size()));
    }
}

} // namespace
