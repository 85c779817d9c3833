// The print templates in the stand-in's one set of books: what the designer saves is what the
// next read gets, one template is in use per kind and department, a copy for another department
// is its own record, the printer bindings keep one per department, kind, template and printer,
// refusals change nothing, and every new stand-in starts from the sample templates; an Excel
// import's column template is read back with the columns it was saved with.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace template_chain_test
{

// Reads through the same query a client sends, not from the store. An id that is not in the answer
// gives "(none)", which keeps a missing template apart from one whose field is empty.
std::string TemplateOf(FakeService& fake, const std::string& id, const char* field)
{
    const auto read = Ask(fake, "/api/queryBillTemp", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*read, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

TEST(FakeServiceTemplateChain, WhatASaveStoresIsWhatTheNextReadGetsAndOneTemplateIsInUsePerKind)
{
    FakeService fake;
    const auto saved = Ask(fake, "/api/saveBillTemp",
                           R"({"items":[{"type":"s_order_temp","name":"wide","department_id":"7",)"
                           R"("content":"<item><type>table</type></item>"}]})");
    // Has to stop the test on a refusal, since the next line follows the items pointer and takes
    // the first child without checking either.
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(id, "7001");
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, std::string>>{{"type", "s_order_temp"},
                                                          {"name", "wide"},
                                                          {"department_id", "7"},
                                                          {"company_id", "1001"},
                                                          {"content", "<item><type>table</type></item>"},
                                                          {"version", "1"},
                                                          {"is_used", "0"}})
        EXPECT_EQ(TemplateOf(fake, id, field), value) << field;
    // Saved again: the same record, the next version.
    ASSERT_EQ(Ask(fake, "/api/saveBillTemp",
                  R"({"items":[{"id":")" + id +
                      R"(","type":"s_order_temp","name":"wide","department_id":"7",)"
                      R"("content":"<item/>"}]})")
                  ->GetChildValue("code"),
              "0");
    // The item carried the id this time, which makes the save a change of 7001: the content is
    // replaced and the version goes from 1 to 2.
    EXPECT_EQ(TemplateOf(fake, id, "content"), "<item/>");
    EXPECT_EQ(TemplateOf(fake, id, "version"), "2");
    // The id stands once after the sample templates 605 and 606; a second save that added a record
    // would make the list longer.
    EXPECT_EQ(fake.TemplateIds("s_order_temp", "7"), (std::vector<std::string>{"605", "606", id}));

    // Applied, it takes the kind's template of the department out of use.
    ASSERT_EQ(Ask(fake, "/api/applyBillTemp", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(TemplateOf(fake, id, "is_used"), "1");
    EXPECT_EQ(TemplateOf(fake, "605", "is_used"), "0");
    EXPECT_EQ(TemplateOf(fake, "605", "version"), "4");
    // Another department's copy is a record of its own, not in use.
    const auto copied =
        Ask(fake, "/api/applyBillTempToDP", R"({"items":[{"id":")" + id + R"(","department_id":"9"}]})");
    ASSERT_EQ(copied->GetChildValue("code"), "0") << copied->ToJson();
    const std::string copy = copied->FindChild("items")->children.front()->GetChildValue("id");
    // The copy is the sole template of this kind in department 9, and the id it is listed under
    // comes from the reply, not from the source template.
    EXPECT_EQ(fake.TemplateIds("s_order_temp", "9"), (std::vector<std::string>{copy}));
    // The content is that of the second save, so the copy is made from the template as it stands
    // now.
    EXPECT_EQ(TemplateOf(fake, copy, "content"), "<item/>");
    // The source is in use in department 7 at this point, so "0" shows that the flag is not
    // carried over with the content.
    EXPECT_EQ(TemplateOf(fake, copy, "is_used"), "0");

    // A printer bound twice to the same template keeps one binding, with the last offsets.
    for (const char* offset : {"1", "3"})
        ASSERT_EQ(
            Ask(fake, "/api/updateSetupPrinter",
                std::string(R"({"items":[{"department_id":"7","type":"s_order","print_temp_id":"601",)") +
                    R"("printer_name":"P1","horizontal":")" + offset + R"(","vertical":"0"}]})")
                ->GetChildValue("code"),
            "0");
    const auto bindings = fake.RecordStore().Query(kPrinterBindingRecords, {{"printer_name", {"P1"}}});
    // Asserted because front() below is undefined on an empty list. The two requests differ in the
    // horizontal offset alone, so a second row here would mean that the offset was taken as part
    // of the binding's identity.
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings.front().at("horizontal"), "3");
}

// The ids of the printers set up, as the start-up reads them for the departments asked.
std::vector<std::string> BindingIds(FakeService& fake, const std::string& departments)
{
    // Departments may be one id or several joined by "|", as in "7|9".
    const auto listed =
        Ask(fake, "/api/querySetupPrinter", R"({"department_id":")" + departments + R"(","rows":"200"})");
    std::vector<std::string> ids;
    // An answer without items counts as no printers, so callers can compare with an empty list.
    if (const CAPPParamItem* items = listed->FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServiceTemplateChain, APrinterSetUpIsListedForItsDepartment)
{
    FakeService fake;
    // Taken together, these two lines place all three sample bindings in department 7: asking for
    // both departments gives 701 to 703, asking for 9 alone gives nothing.
    EXPECT_EQ(BindingIds(fake, "7|9"), (std::vector<std::string>{"701", "702", "703"}));
    EXPECT_TRUE(BindingIds(fake, "9").empty());
    ASSERT_EQ(
        Ask(fake, "/api/updateSetupPrinter",
            R"({"items":[{"department_id":"9","type":"s_order","print_temp_id":"601","printer_name":"P9",)"
            R"("horizontal":"0.5","vertical":"0"}]})")
            ->GetChildValue("code"),
        "0");
    // The new binding takes the next id after the samples. It shows for department 9 alone and
    // comes last when both departments are asked for.
    EXPECT_EQ(BindingIds(fake, "9"), std::vector<std::string>{"704"});
    EXPECT_EQ(BindingIds(fake, "7|9"), (std::vector<std::string>{"701", "702", "703", "704"}));
    const auto listed = Ask(fake, "/api/querySetupPrinter", R"({"department_id":"9"})");
    const CAPPParamItem* binding = RowOf(*listed, "704");
    // A missing row would be a null pointer, so the test must stop before the fields are read.
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->GetChildValue("printer_name"), "P9");
    EXPECT_EQ(binding->GetChildValue("horizontal"), "0.5");
}

TEST(FakeServiceTemplateChain, RefusalsChangeNothing)
{
    // The name is printed when a row fails; path and json make the request, and code is the
    // refusal expected.
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    };
    // Department "0" counts as no department and gives 400, as a missing id or kind does. Template
    // 605 cannot be deleted while it is in use, whereas the next test deletes 606 from the same
    // department and kind without refusal.
    const Case cases[] = {
        {"a template without its kind", "/api/saveBillTemp", R"({"items":[{"name":"x"}]})", "400"},
        {"applying a template not held", "/api/applyBillTemp", R"({"items":[{"id":"6999"}]})", "404"},
        {"saving over a template not held", "/api/saveBillTemp",
         R"({"items":[{"id":"6999","name":"x","type":"s_order_temp"}]})", "404"},
        {"renaming a template not held", "/api/updateBillTempName", R"({"items":[{"id":"6999","name":"x"}]})",
         "404"},
        {"applying no template named", "/api/applyBillTemp", R"({"items":[{"name":"x"}]})", "400"},
        {"a copy for no department", "/api/applyBillTempToDP",
         R"({"items":[{"id":"606","department_id":"0"}]})", "400"},
        {"deleting the template in use", "/api/deleteBillTemp", R"({"items":[{"id":"605"}]})", "409"},
    };
    for (const Case& c : cases) {
        // Built anew for each row, so a request that wrongly changed something cannot alter what
        // the next row starts from.
        FakeService fake;
        // An empty filter takes in all the print templates, so the comparison after the request
        // covers their fields as well as their number. Printer bindings are not part of it.
        const auto before = fake.RecordStore().Query(kPrintTemplateRecords, {});
        const auto answer = Ask(fake, c.path, c.json);
        // Expected rather than asserted, so the templates are still compared when the code is
        // wrong.
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_EQ(fake.RecordStore().Query(kPrintTemplateRecords, {}), before) << c.name;
    }
}

TEST(FakeServiceTemplateChain, EveryNewStandInStartsFromTheSampleTemplates)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/deleteBillTemp", R"({"items":[{"id":"606"}]})")->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/applyBillTemp", R"({"items":[{"id":"601"}]})")->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(second.TemplateIds("s_order_temp", "7"), (std::vector<std::string>{"605", "606"}));
    EXPECT_EQ(second.TemplateField("601", "version"), "4");
}

// Gives one value per item in the order of the answer, so a comparison checks order as well as
// content. An answer without items gives an empty list, which looks the same as a query that found
// nothing.
std::vector<std::string> Listed(FakeService& fake, const std::string& path, const std::string& json,
                                const char* field)
{
    std::vector<std::string> values;
    const auto answer = Ask(fake, path, json);
    if (const CAPPParamItem* items = answer->FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

TEST(FakeServiceTemplateChain, AnImportTemplateIsReadBackWithTheColumnsItWasSavedWith)
{
    FakeService fake;
    // The columns travel inside the template as a nested list, so template and columns are saved
    // by one request.
    const auto saved = Ask(
        fake, "/api/insertTemp",
        R"({"items":[{"type":"wms_goods","code":"excel","name":"mine","department_id":"12",)"
        R"("IMPORT_TEMP_ITEM":[{"name":"number","in_name":"A","out_name":"A","type":"string","iseq":"1"},)"
        R"({"name":"name","in_name":"B","out_name":"B","type":"string","iseq":"2"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(id, "8201");
    EXPECT_EQ(Listed(fake, "/api/queryTemp", R"({"type":"wms_goods"})", "id"),
              (std::vector<std::string>{"8145", id}));
    // Columns can be read in two ways: here by a query of their own, keyed by the template's id,
    // and below as the list nested in the template's record. Both have to show the two that were
    // saved.
    EXPECT_EQ(Listed(fake, "/api/queryTempItem", R"({"import_temp_id":")" + id + R"("})", "name"),
              (std::vector<std::string>{"number", "name"}));
    const auto read = Ask(fake, "/api/queryTemp", R"({"id":")" + id + R"("})");
    const CAPPParamItem* record = RowOf(*read, id);
    ASSERT_NE(record, nullptr) << read->ToJson();
    EXPECT_EQ(record->GetChildValue("name"), "mine");
    ASSERT_NE(record->FindChild("IMPORT_TEMP_ITEM"), nullptr);
    EXPECT_EQ(record->FindChild("IMPORT_TEMP_ITEM")->children.size(), 2u);
    // Changed to one column, it reads back with that one.
    ASSERT_EQ(Ask(fake, "/api/updateTemp",
                  R"({"items":[{"id":")" + id +
                      R"(","type":"wms_goods","code":"excel","name":"mine",)"
                      R"("IMPORT_TEMP_ITEM":[{"name":"spec","in_name":"C","type":"string"}]}]})")
                  ->GetChildValue("code"),
              "0");
    // The update replaces the whole column list and does not merge into it: columns A and B are
    // gone, and C is what remains.
    EXPECT_EQ(Listed(fake, "/api/queryTempItem", R"({"import_temp_id":")" + id + R"("})", "in_name"),
              (std::vector<std::string>{"C"}));
    // Refused: a template without its name, a change of one not held.
    const auto before = fake.RecordStore().Query(kImportTemplateRecords, {});
    // Import templates refuse with code "1", unlike the print templates above, which answer 400,
    // 404 or 409.
    EXPECT_EQ(Ask(fake, "/api/insertTemp", R"({"items":[{"type":"wms_goods"}]})")->GetChildValue("code"),
              "1");
    EXPECT_EQ(Ask(fake, "/api/updateTemp", R"({"items":[{"id":"8999","name":"x"}]})")->GetChildValue("code"),
              "1");
    // The earlier copy was taken after the update, so it holds the new template with its one
    // column next to the sample. A nameless record added by the first request would show here, as
    // would a record made for 8999 by the second.
    EXPECT_EQ(fake.RecordStore().Query(kImportTemplateRecords, {}), before);
    ASSERT_EQ(Ask(fake, "/api/deleteTemp", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "0");
    // The same request as the one before it, which succeeded. Deleting a template that is already
    // gone is refused, not passed over.
    EXPECT_EQ(Ask(fake, "/api/deleteTemp", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "1");
    // A new stand-in starts from the sample templates.
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/deleteTemp", R"({"items":[{"id":"8145"}]})")->GetChildValue("code"), "0");
    }
    FakeService second;
    EXPECT_EQ(Listed(second, "/api/queryTemp", R"({"type":"wms_goods"})", "id"),
              (std::vector<std::string>{"8145"}));
}

} // namespace template_chain_test
