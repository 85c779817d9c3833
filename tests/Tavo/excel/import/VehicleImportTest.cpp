// Vehicles read from real sheets: the bonded flag from its two words only, one flag per bonded
// column, the first of two columns of one field winning otherwise, empty rows skipped, and one
// row without its plate leaving nothing to import.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/VehicleImport.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace vehicle_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;

// The default headings serve the tests of ordinary rows; a test that needs doubled columns passes
// its own list. Cells are positional, so a row must follow the headings its sheet was built with.
struct VehicleSheet : ImportSheet {
    explicit VehicleSheet(std::vector<SheetHeading> headings = {{u"车牌", "vehicle_number", "string"},
                                                                {u"车型", "vehicle_type", "string"},
                                                                {u"载重", "max_weight", "float"},
                                                                {u"监管", "is_bonded", "bool"}})
        : ImportSheet(std::move(headings))
    {
    }
    bool Read(const std::vector<std::vector<std::u16string>>& rows)
    {
        return ImportVehicles(reader, Write(rows).c_str(), "RZ_VEHICLE", tree, error);
    }
};

TEST(VehicleImport, OnlyTheTwoBondedWordsMakeABondedVehicle)
{
    struct Case {
        const char16_t* text;
        const char* flag; // null: no flag at all
    };
    // The match is on the whole word: 非保税 and 保税仓 both contain 保税 and still give "0". The plain
    // yes 是 gives "0" as well. An empty cell differs from a wrong word, since it adds no child at
    // all.
    const Case cases[] = {{u"保税库", "1"}, {u"保税", "1"},   {u"是", "0"},
                          {u"非保税", "0"}, {u"保税仓", "0"}, {u"", nullptr}};
    for (const Case& c : cases) {
        VehicleSheet sheet;
        ASSERT_TRUE(sheet.Read({{u"浙A12345", u"厢式货车", u"8.5", c.text}})) << sheet.Error();
        ASSERT_EQ(sheet.tree.children.size(), 1u);
        if (c.flag == nullptr) {
            EXPECT_FALSE(sheet.Has(0, "is_bonded"));
        } else {
            EXPECT_EQ(sheet.Field(0, "is_bonded"), c.flag) << platform::Utf16ToUtf8String(c.text);
            // The flag is stored without a type although its heading has the kind "bool".
            EXPECT_EQ(sheet.tree.children[0]->FindChild("is_bonded")->type, "");
        }
        EXPECT_EQ(sheet.Field(0, "max_weight"), "8.5");
    }
}

TEST(VehicleImport, EveryBondedColumnAddsItsFlagWhereOtherFieldsKeepTheirFirstColumn)
{
    VehicleSheet sheet({{u"车牌", "vehicle_number", "string"},
                        {u"监管", "is_bonded", "bool"},
                        {u"监管二", "is_bonded", "bool"},
                        {u"车型", "vehicle_type", "string"},
                        {u"车型二", "vehicle_type", "string"}});
    ASSERT_TRUE(sheet.Read({{u"浙A12345", u"保税", u"否", u"厢式货车", u"平板车"}})) << sheet.Error();
    const CAPPParamItem& row = *sheet.tree.children[0];
    // 保税 and 否 each add a child named "is_bonded", so two are expected, whereas 平板车 is dropped
    // because 厢式货车 already filled the vehicle type.
    int flags = 0;
    for (const auto& child : row.children)
        flags += child->name == "is_bonded" ? 1 : 0;
    EXPECT_EQ(flags, 2);
    EXPECT_EQ(row.GetChildValue("vehicle_type"), import_sheet_fixture::U8(u"厢式货车"));
}

TEST(VehicleImport, EmptyRowsInTheMiddleAreSkippedAndNeverEndReading)
{
    VehicleSheet sheet;
    std::vector<std::vector<std::u16string>> rows;
    for (int n = 0; n < 20; ++n) {
        // Rows 6 and 13 get no cells, which leaves 20 - 2 = 18 vehicles. The counter still
        // advances, so the plates around the gaps stay distinct.
        if (n == 6 || n == 13) {
            rows.push_back({});
            continue;
        }
        rows.push_back({u"浙A" + platform::Utf8ToUtf16String(std::to_string(10000 + n)), u"厢式货车"});
    }
    ASSERT_TRUE(sheet.Read(rows)) << sheet.Error();
    EXPECT_EQ(sheet.tree.children.size(), 18u);
}

TEST(VehicleImport, ARowWithoutItsPlateLeavesNothingToImport)
{
    for (const char16_t* plate : {u"", u"   "}) {
        VehicleSheet sheet;
        std::vector<std::vector<std::u16string>> rows;
        for (int n = 0; n < 7; ++n)
            rows.push_back({u"浙B0000" + platform::Utf8ToUtf16String(std::to_string(n)), u"厢式货车"});
        // Type and weight are filled so that the row does not count as empty, because a wholly
        // empty row would be skipped instead of failing. The seven good rows before it must be
        // dropped too, and three spaces are no plate.
        rows.push_back({plate, u"平板车", u"12"});
        rows.push_back({u"浙B99999", u"厢式货车"});
        EXPECT_FALSE(sheet.Read(rows));
        EXPECT_TRUE(sheet.tree.children.empty());
        EXPECT_EQ(sheet.Error(), import_sheet_fixture::U8(u"【车牌】不能为空，请把为空的填写后再导入！"));
    }
}

TEST(VehicleImport, TheVehicleKindReadsVehicles)
{
    // The kind's text selects the routine, so this pins the link between the name "vehicle" and
    // the vehicle import.
    EXPECT_EQ(FindImportKind("vehicle").routine, ImportRoutine::Vehicles);
}

} // namespace vehicle_import_test
