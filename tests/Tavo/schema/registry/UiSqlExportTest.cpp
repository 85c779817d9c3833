#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace
{

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int EntriesIn(const std::string& folder)
{
    int count = 0;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            count += entry->d_name[0] != '.' ? 1 : 0;
        closedir(dir);
    }
    return count;
}

// A small registry: a table with a UI-table name and columns of each kind the statements
// tell apart, one with a UI-table name and no columns, and one without (not exported).
void BuildSmallRegistry(CTableContainer& registry)
{
    static const ColumnSpec kOrderColumns[] = {
        {"number", "单号", "string", 32, 100, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr, 0, "edit"},
        // A constant type named like its column needs no alias.
        {"user_type", "用户类型", "string", 16, 60, 0x2, "user_type", 0, 0, nullptr, nullptr, nullptr,
         nullptr, nullptr, nullptr, 0x100, "combo"},
        {"state", "状态", "string", 16, 80, 0x2, "order_state", 0, 0, nullptr, nullptr, nullptr, nullptr,
         nullptr, nullptr, 0x8, "text"},
        {"price", "单价", "money"},
    };
    CControlItem* order = registry.RegisterTable({"ORDER_A", "a", "运输'单", "table", "", kOrderColumns});
    order->ui_table = "ui_table_order_a";
    CControlItem* number = order->FindItemSz("number");
    number->alias = "no'menu";
    // A preset list column with its width.
    number->preset_column = 1;
    number->has_preset_width = 1;
    number->preset_width = 90;
    CControlItem* empty = registry.RegisterTable({"EMPTY_B", "b", "空表"});
    empty->ui_table = "ui_b";
    registry.RegisterTable({"PLAIN_C", "c", "不导出", "table", "", kOrderColumns});
}

TEST(UiSqlExport, WritesTheExpectedStatementsAndReplacesAnEarlierFile)
{
    TempDir dir;
    const std::string target = dir.File("ui.sql");
    CTableContainer registry;
    BuildSmallRegistry(registry);
    ASSERT_TRUE(registry.ExportUiSql(target));
    // Captions in UTF-8, single quotes doubled, each line ended by CR LF once.
    const std::string expected = ReadFile(std::string(TAVO_SCHEMA_TEST_DIR) + "/ui_sql_export.expected");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadFile(target), expected);

    CTableContainer other;
    other.RegisterTable({"EMPTY_B", "b", "空表"})->ui_table = "ui_b";
    ASSERT_TRUE(other.ExportUiSql(target));
    EXPECT_EQ(ReadFile(target), "insert into RZ_UI(ui_type,ui_name,ui_desc,cols) values('tb','ui_b','"
                                "\xE7\xA9\xBA\xE8\xA1\xA8',1);\r\n\r\n");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
}

TEST(UiSqlExport, ShowStyleFollowsTheColumnsTwoMarksTheFirstWinning)
{
    const struct {
        BYTE t;
        BYTE l;
        const char* style;
    } cases[] = {{0, 0, "n"}, {1, 0, "t"}, {0, 1, "l"}, {1, 1, "t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        static const ColumnSpec kColumns[] = {{"remark", "备注", "string", 64, 120}};
        CTableContainer registry;
        CControlItem* table = registry.RegisterTable({"ORDER_S", "s", "单", "table", "", kColumns});
        table->ui_table = "ui_s";
        CControlItem* remark = table->FindItemSz("remark");
        remark->preset_show_t = c.t;
        remark->preset_show_l = c.l;
        TempDir dir;
        ASSERT_TRUE(registry.ExportUiSql(dir.File("ui.sql")));
        // ... alias, show_style, is_sort, menu_name ...
        EXPECT_NE(ReadFile(dir.File("ui.sql")).find(",0,'','" + std::string(c.style) + "',1,'',"),
                  std::string::npos);
    }
}

TEST(UiSqlExport, AFailedWriteIsReportedAndLeavesTheTargetAlone)
{
    TempDir dir;
    const std::string target = dir.File("ui.sql");
    std::ofstream(target, std::ios::binary) << "earlier";
    CTableContainer registry;
    BuildSmallRegistry(registry);

    // A file size limit makes the writes fail as a full disk would.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = registry.ExportUiSql(target);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadFile(target), "earlier");
    EXPECT_EQ(EntriesIn(dir.Path()), 1);
    // So is a folder that cannot hold the file.
    EXPECT_FALSE(registry.ExportUiSql(dir.File("missing/ui.sql")));
}

} // namespace
