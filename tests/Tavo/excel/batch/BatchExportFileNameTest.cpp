// The names downloaded bills are saved under: the service's names stay inside the chosen
// folder whatever they hold, and two bills of one name never overwrite each other.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Tavo/excel/batch/BatchExportFileName.h"

namespace batch_export_file_name_test
{

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

TEST(BatchExportFileName, NamesStayInsideTheFolder)
{
    const struct {
        std::string name;
        std::string second;
        std::string file;
    } cases[] = {
        {U8(u8"甲公司"), "ZD001", U8(u8"甲公司(ZD001).xls")},
        {"", "ZD001", "ZD001(ZD001).xls"},
        {"", "", "_.xls"},
        {"../x", "", "x.xls"},
        {"a/b", "", "ab.xls"},
        {"..\\..\\win", "", "win.xls"},
        {"c:*?\"<>|d", "", "cd.xls"},
        {std::string("a\x01\x1f\x7f"
                     "b",
                     5),
         "", "ab.xls"},
        {" . .hidden", "", "hidden.xls"},
        {"ok", "1/2", "ok(12).xls"},
        // A broken sequence is dropped, not passed on.
        {std::string("x\xE4\xB8y"), "", "xy.xls"},
    };
    for (const auto& c : cases) {
        const std::string file = BatchExportFileName(c.name, c.second);
        EXPECT_EQ(file, c.file) << c.name;
        EXPECT_TRUE(LiesInFolder("/tmp/bills", file)) << file;
    }
}

TEST(BatchExportFileName, LongNamesAreCutOnACharacterBoundary)
{
    std::string name;
    for (int i = 0; i < 100; ++i)
        name += U8(u8"甲"); // 300 bytes
    const std::string file = BatchExportFileName(name, "");
    EXPECT_LE(file.size() + 4, 200u); // room left for "(99)"
    EXPECT_EQ(file.substr(file.size() - 4), ".xls");
    const std::string stem = file.substr(0, file.size() - 4);
    EXPECT_EQ(stem.size() % 3, 0u);
    EXPECT_EQ(stem.substr(0, 3), U8(u8"甲"));
}

TEST(BatchExportFileName, RepeatedNamesGetANumber)
{
    std::set<std::string> taken = {"a.xls", "a(2).xls"};
    const auto isTaken = [&](const std::string& n) { return taken.count(n) != 0; };
    EXPECT_EQ(UniqueFileName("b.xls", isTaken), "b.xls");
    EXPECT_EQ(UniqueFileName("a.xls", isTaken), "a(3).xls");
    // A folder that refuses every name is not searched for ever.
    EXPECT_EQ(UniqueFileName("c.xls", [](const std::string&) { return true; }), "c(99).xls");
}

TEST(BatchExportFileName, OnlyPlainNamesLieInTheFolder)
{
    for (const char* name : {"../x.xls", "a/b.xls", "/etc/passwd", "..", "", "sub/../../x"})
        EXPECT_FALSE(LiesInFolder("/tmp/bills", name)) << name;
    EXPECT_TRUE(LiesInFolder("/tmp/bills/", "x.xls"));
}

} // namespace batch_export_file_name_test
