/*
 * Exercises the store's handling of printer choices, print offsets and print templates against the
 * database that the fixture exposes as db. Each test writes through the store's own calls, then
 * checks the result through its read calls and, where row counts or stored flags matter, through
 * raw SQL. The steps inside a test build on each other's rows, so their order matters.
 */
#include "StoreFixture.h"

namespace
{

using PrintSetupTest = StoreFixture;

// The content embeds the id, so a read shows which template it came from. The caller owns the
// node; a temporary passed with get() lives until the end of that statement.
std::unique_ptr<CAPPParamItem> Template(const char* id, const char* department, const char* type,
                                        const char* used)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->AddChild("id", id);
    node->AddChild("company_id", "7");
    node->AddChild("department_id", department);
    node->AddChild("type", type);
    node->AddChild("name", std::string("模版") + id);
    node->AddChild("version", "2");
    node->AddChild("is_used", used);
    node->AddChild("content", std::string("<item name='") + id + "'/>");
    return node;
}

} // namespace

TEST_F(PrintSetupTest, TemplateIdsThatAreNotNumbersBindTheTypesDefault)
{
    EXPECT_EQ(db.SetLocalPrinter("7", "3", "s_order", "", "PDF"), 0);
    // Both "" and "abc" bind template 0, so this call overwrites "PDF": three saves leave two
    // rows, and reading "0" gives "Laser 1".
    EXPECT_EQ(db.SetLocalPrinter("7", "3", "s_order", "abc", "Laser 1"), 0);
    EXPECT_EQ(db.SetLocalPrinter("7", "3", "s_order", "12", "Label"), 0);
    EXPECT_EQ(RawValue("select count(*) from LOCAL_PRINTER"), "2");
    CString printer = "unchanged";
    EXPECT_EQ(db.GetLocalPrinter("7", "3", "s_order", "0", printer), 0);
    EXPECT_EQ(printer.str(), "Laser 1");
    EXPECT_EQ(db.GetLocalPrinter("7", "3", "s_order", "12", printer), 0);
    EXPECT_EQ(printer.str(), "Label");
    CString untouched = "kept";
    // A missing binding also returns 0 and leaves the output as it was, so the return code alone
    // does not tell whether a printer was found.
    EXPECT_EQ(db.GetLocalPrinter("7", "3", "envelope", "0", untouched), 0);
    EXPECT_EQ(untouched.str(), "kept");
}

TEST_F(PrintSetupTest, SetupWithoutATypeReplacesEveryTypeOfThatPrinter)
{
    EXPECT_EQ(db.SaveSetupPrinter("7", "3", "label", "0", "Laser", "1", "2"), 0);
    EXPECT_EQ(db.SaveSetupPrinter("7", "3", "order", "0", "Laser", "3", "4"), 0);
    EXPECT_EQ(RawValue("select count(*) from RZ_SETUP_PRINTER"), "2");
    // The empty type clears both the label and order rows, though they were saved under company 7,
    // leaving one row. Its template id "x" is found again as "0".
    EXPECT_EQ(db.SaveSetupPrinter("8", "3", "", "x", "Laser", "5", "6"), 0);
    EXPECT_EQ(RawValue("select count(*) from RZ_SETUP_PRINTER"), "1");
    CAPPParamItem offsets;
    db.GetSetupPrinter("3", "", "0", "Laser", &offsets);
    EXPECT_EQ(offsets.GetChildValue("vertical"), "5");
    EXPECT_EQ(offsets.GetChildValue("horizontal"), "6");
    // The offsets sit directly on the node passed in, not under an item child.
    EXPECT_EQ(offsets.FindChild("item"), nullptr);
    CAPPParamItem listed;
    db.QuerySetupPrinters("3", "", "", "", &listed);
    EXPECT_EQ(listed.children.size(), 1u);
}

TEST_F(PrintSetupTest, TemplatesAreReplacedReadAndMarkedByType)
{
    ASSERT_TRUE(db.SavePrintTemplate(Template("1", "3", "s_order", "1").get()));
    // An empty is_used is stored as 0.
    ASSERT_TRUE(db.SavePrintTemplate(Template("2", "3", "s_order", "").get()));
    ASSERT_TRUE(db.SavePrintTemplate(Template("3", "4", "s_order", "1").get()));
    // Saving id 1 again replaces its row, so four saves give three rows.
    ASSERT_TRUE(db.SavePrintTemplate(Template("1", "3", "s_order", "1").get()));
    EXPECT_EQ(RawValue("select count(*) from RZ_PRINT_TEMP"), "3");
    EXPECT_EQ(RawValue("select is_used from RZ_PRINT_TEMP where id=2"), "0");
    EXPECT_EQ(db.GetPrintTemplateContent("1").str(), "<item name='1'/>");
    EXPECT_EQ(db.GetPrintTemplateContent("0").str(), "");

    CAPPParamItem ofDepartment;
    ASSERT_TRUE(db.QueryPrintTemplates("7", "3", "", "", &ofDepartment, FALSE, FALSE));
    EXPECT_EQ(ofDepartment.children.size(), 2u);
    CAPPParamItem departments;
    departments.AddObject("item")->AddChild("id", "4");
    CAPPParamItem listed;
    ASSERT_TRUE(db.QueryPrintTemplatesOfDepartments("7", &departments, &listed));
    EXPECT_EQ(listed.children.size(), 1u);
    CAPPParamItem all;
    // A null list means no department filter, whereas the list holding 4 matched only template 3.
    ASSERT_TRUE(db.QueryPrintTemplatesOfDepartments("7", nullptr, &all));
    EXPECT_EQ(all.children.size(), 3u);

    ASSERT_TRUE(db.Execute("update RZ_PRINT_TEMP set is_used=1"));
    // "02" matches id 2 as a number. Template 1 shares its type and department and drops to 0;
    // template 3 has the same type but belongs to department 4 and stays 1.
    EXPECT_EQ(db.ResetOtherTemplatesUsed("s_order", "02"), 0);
    EXPECT_EQ(RawValue("select group_concat(id||':'||is_used) from RZ_PRINT_TEMP"), "2:1,3:1,1:0");
    db.DeletePrintTemplate("3");
    EXPECT_EQ(RawValue("select count(*) from RZ_PRINT_TEMP"), "2");
}
