// The T orders' 回单管理 and 订单汇总, the tracking lists 跟踪记录 and 轨迹记录 and the drayage
// runs' 短驳记录 exported by the service: 导出EXCEL → 从后台导出, a template chosen and the file
// named; the page's query goes out in export mode with the template and the list's conditions,
// and the workbook the service made lands at the chosen path holding the listed rows.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace evidence103_receipt_export_walk
{

// The file's bytes; empty while it is missing.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A workbook cell's text is stored in one byte per character or in UTF-16: either form counts.
bool HoldsText(const std::string& bytes, const std::string& ascii)
{
    std::string wide;
    for (char c : ascii) {
        wide.push_back(c);
        wide.push_back('\0');
    }
    return bytes.find(ascii) != std::string::npos || bytes.find(wide) != std::string::npos;
}

struct ExportPage {
    const char* name;        // the case's name in test names and failures
    const char* user;        // the staff account whose page it is
    const char* tile;        // the menu tile that opens the page
    int nth;                 // which tile of that caption; -1: the only one, far down the menu
    const char* query;       // the list's query path, which the export goes out on as well
    const char* templates;   // the code the page's export templates are kept under
    const char* firstSample; // a text of the grid once listed
    size_t rows;             // the rows the page lists
    const char* carried[4];  // the list query's own words the export must repeat
    const char* inFile[3];   // texts of listed rows the workbook must hold
    const char* png;
};

constexpr ExportPage kExportPages[] = {
    // The T orders' 回单管理, the dispatcher's one; it lists by order time.
    {"TOrderReceipts",
     "dispatcher",
     "回单管理",
     -1,
     "/api/queryTReceipt",
     "t_receipt_mg_table",
     "2026-12-10 08:00:00",
     14,
     {"rz_query_type", "rz_start_date", "rz_stop_date", "department_id"},
     {"TO2612100101", "TO2612100105", "TO2612120114"},
     "evidence-torder-receipt-export"},
    {"TOrderSummary",
     "dispatcher",
     "订单汇总",
     -1,
     "/api/queryTOrderSummary",
     "rz_t_order_summary_table",
     "TO2612100101",
     14,
     {"rz_start_date", "rz_stop_date", "warehouse_id", "department_id"},
     {"TO2612100101", "TO2612100105", "TO2612120114"},
     "evidence-torder-summary-export"},
    {"TrackingList",
     "counter",
     "跟踪记录",
     -1,
     "/api/queryTrack",
     "tracking_list_mg_table",
     "HZ2612180001",
     5,
     {"order_type", "rz_start_date", "rz_stop_date", "department_id"},
     {"HZ2612180001", "HZ2612180002", "HZ2612170015"},
     "evidence-tracking-list-export"},
    {"TrackingRecords",
     "counter",
     "轨迹记录",
     -1,
     "/api/queryTrackingRd",
     "tracking_rd_mg_table",
     "T2612180001",
     4,
     {"rz_start_date", "rz_stop_date", "warehouse_id", "department_id"},
     {"T2612180001", "T2612160004", "T2612150002"},
     "evidence-tracking-records-export"},
    // The drayage runs of 短驳记录.
    {"DrayageRuns",
     "dispatcher",
     "短驳记录",
     -1,
     "/api/queryRZDrayageOrder",
     "drayage_order_mg_table",
     "TH2612180001",
     4,
     {"rz_query_type", "rz_start_date", "rz_stop_date", "department_id"},
     {"TH2612180001", "SH2612180002", "TH2612170003"},
     "drayage-run-list-export"},
};

// Test names and failures name the page.
void PrintTo(const ExportPage& page, std::ostream* out)
{
    *out << page.name;
}

// The `"field":"value"` of a request, empty when it carries no such field.
std::string FieldOf(const std::string& json, const std::string& field)
{
    const std::string key = "\"" + field + "\":\"";
    const size_t at = json.find(key);
    if (at == std::string::npos)
        return {};
    return json.substr(at, json.find('"', at + key.size()) + 1 - at);
}

class ServerExportWalk : public ::testing::TestWithParam<ExportPage>
{
};

// Shows: 导出EXCEL → 从后台导出 writes the listed rows through a chosen template into the chosen file
TEST_P(ServerExportWalk, TheServiceExportsTheListedRowsIntoTheChosenFile)
{
    UseWalkScreen(1600, 900);
    const ExportPage& c = GetParam();
    Walkthrough walk;
    walk.Run([&c](Walkthrough& w) {
        w.LogIn(c.user);
        w.MarkCalls();
        if (c.nth < 0)
            OpenFarTile(w, c.tile);
        else
            OpenNthTile(w, c.tile, static_cast<size_t>(c.nth));
        const FakeCall listed = w.ExpectCall(c.query);
        HWND grid = w.Grid(c.firstSample);
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, c.rows);
        HWND page = w.Root(grid);
        ExpectIdle(w, grid);

        w.MarkCalls();
        w.Click("导出EXCEL", page);
        std::string entry;
        for (const auto& item : w.MenuItems())
            if (item.text.find("从后台导出") != std::string::npos)
                entry = item.text;
        ASSERT_FALSE(entry.empty()) << "the export menu has no server export";
        w.ChooseMenuItem(entry);
        const Spot label = w.Expect("模板名称:");
        // The chooser offers the templates made for this page's list.
        const FakeCall templates = w.ExpectCall("/api/queryExpTemp");
        EXPECT_NE(templates.json.find(R"("code":")" + std::string(c.templates) + '"'), std::string::npos)
            << templates.json;
        HWND chooser = w.Root(label.window);
        // Once the chooser has taken the templates, a click on the pick-only box opens its list.
        ASSERT_TRUE(w.WaitUntilDone());
        w.ChooseFromDropDownAt(chooser, "模板名称:", POINT{label.box.right + 60, label.Centre().y},
                               "运单导出（财务）");
        const std::string path = w.Folder().File(std::string(c.name) + ".xls");
        platform::test::PushFileAnswer({path});
        w.Click("确定", chooser);

        // The list's own query, in export mode, through the chosen template.
        const FakeCall exported = w.ExpectCall(c.query);
        for (const char* part : {R"("rz_op_type":"to_excel")", R"("exp_temp_id":"6601")"})
            EXPECT_NE(exported.json.find(part), std::string::npos) << part << "\n" << exported.json;
        for (const char* field : c.carried) {
            const std::string value = FieldOf(listed.json, field);
            ASSERT_FALSE(value.empty()) << field << "\n" << listed.json;
            EXPECT_NE(exported.json.find(value), std::string::npos) << value << "\n" << exported.json;
        }
        (void)w.ExpectCall("/api/queryLongTime");

        // The service's workbook at the chosen path: an .xls holding the listed rows.
        std::string bytes;
        EXPECT_TRUE(w.WaitUntil(
            [&] {
                bytes = FileBytes(path);
                return bytes.size() > 512 && HoldsText(bytes, c.inFile[2]);
            },
            30000))
            << "no workbook of the list at the path (" << bytes.size() << " bytes)";
        EXPECT_EQ(bytes.substr(0, 4), std::string("\xD0\xCF\x11\xE0", 4));
        for (const char* text : c.inFile)
            EXPECT_TRUE(HoldsText(bytes, text)) << text;
        w.SavePng(page, c.png);
    });
}

INSTANTIATE_TEST_SUITE_P(TOrderReceiptExportWalk, ServerExportWalk, ::testing::ValuesIn(kExportPages),
                         [](const ::testing::TestParamInfo<ExportPage>& info) {
                             return std::string(info.param.name);
                         });

} // namespace evidence103_receipt_export_walk
