// List export from a page against the fake service: the loaded rows to .csv and .xls with the
// save picker answered by script and the file opened through the shell only after a good write;
// server exports (the list query in export mode, the long-job polls) ending in a downloaded
// workbook that an independent reader opens; the export button never left dead; the "只导出表格"
// box kept per table in the local store.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/excel/ExcelWriters.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ExportWriters.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "src/http/HTTPUA.h"
#include "src/http/ResultCodes.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"
#include "tests/support/SpreadsheetPeer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

using namespace platform::test;

namespace
{

std::mutex g_launchLock;
std::vector<std::vector<std::string>> g_launches;

bool RecordExportLaunch(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_launchLock);
    g_launches.push_back(argv);
    return true;
}

std::vector<std::vector<std::string>> Launches()
{
    std::lock_guard<std::mutex> lock(g_launchLock);
    return g_launches;
}

// The download the main window would start, done at once.
int g_downloadResult = -1;
void DownloadNow(const CString& url, const CString& path)
{
    CHTTPUA agent;
    agent.m_largeBody = 1;
    g_downloadResult = agent.DownloadFile(url.str(), path.str(), true);
    agent.Close(true);
}

// A waybill list page with realistic columns and an export button.
class CExportPageDlg : public CMyDialog
{
  public:
    CExportPageDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(800, 500);
        m_tableName = "RZ_SHIPPING_ORDER";
        m_mainListName = "waybills";
        m_apiPaths[kPathMainQuery] = "/api/queryRZShippingOrder";
        list = new CControlItem;
        list->type = "list";
        list->name = "waybills";
        list->ui_table = "ui_table_shipping_order";
        list->value_rc = CRect(0, 60, 780, 400);
        const char* const columns[][3] = {{"number", "单号", "string"},
                                          {"consignee_name", "收货单位", "string"},
                                          {"freight", "运费", "money"},
                                          {"piece", "件数", "int"}};
        for (const auto& column : columns) {
            auto* item = new CControlItem;
            item->name = column[0];
            item->displayname = column[1];
            item->db_type = column[2];
            list->AddChild(item);
        }
        AddItem(list);
        exportButton = MakeButtonItem("tool_button", "导出EXCEL", kCmdExportWorkbook, 600, 20, 80, 24);
        AddItem(exportButton);
    }
    BOOL OnInitDialog() override
    {
        CMyDialog::OnInitDialog();
        GetOrAddTableContainer(*list);
        return TRUE;
    }
    void AddWaybill(const char* number, const char* consignee, const char* freight, const char* piece)
    {
        CMyListCtrl* grid = GetMainListControl();
        const int rowId = grid->InsertItem(-1, "");
        grid->SetItemTextByName(rowId, "number", number);
        grid->SetItemTextByName(rowId, "consignee_name", consignee);
        grid->SetItemTextByName(rowId, "freight", freight);
        grid->SetItemTextByName(rowId, "piece", piece);
    }
    [[nodiscard]] bool ExportButtonEnabled() const
    {
        return exportButton->window && exportButton->window->IsWindowEnabled();
    }

    CControlItem* list;
    CControlItem* exportButton;
};

// A dialog of another folder as the seam opens it: it ends at once with the answer, leaving
// the given fields in its record.
class CExportChooserDlg : public CMyDialog
{
  public:
    CExportChooserDlg(INT_PTR answer, std::map<std::string, std::string> fields)
        : CMyDialog(kTestTemplate, nullptr), m_answer(answer), m_fields(std::move(fields))
    {
    }
    BOOL OnInitDialog() override
    {
        CMyDialog::OnInitDialog();
        for (const auto& [name, value] : m_fields)
            m_record.SetValue(name.c_str(), value.c_str());
        EndDialog(static_cast<int>(m_answer));
        return TRUE;
    }

  private:
    INT_PTR m_answer;
    std::map<std::string, std::string> m_fields;
};

class ListExportTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        fake.ServeFixtures();
        // Signed as after a good login of "demo" ("demo123").
        client.m_passwordDigest = "62cc2d8b4bf2d8728120d052163a77df";
        UseManualClock(true);
        ClearModalScript();
        platform::SetShellLauncher(&RecordExportLaunch);
        {
            std::lock_guard<std::mutex> lock(g_launchLock);
            g_launches.clear();
        }
        listEnvironment.download = &DownloadNow;
        listEnvironment.serverAddress = ("http://127.0.0.1:" + std::to_string(fake.Port())).c_str();
        g_downloadResult = -1;
        InstallExcelWriters();
        ASSERT_TRUE(page.Create(kTestTemplate));
    }
    void TearDown() override
    {
        page.DestroyWindow();
        for (const char* name : {"CSelectExpTempDlg", "CSelectMonthDlg"})
            RegisterDialogCreator(name, nullptr);
        InstallExportWriters(nullptr);
        platform::SetShellLauncher(nullptr);
        ClearModalScript();
        UseManualClock(false);
        ListPageTestBase::TearDown();
    }
    void Answer(const char* className, INT_PTR answer, std::map<std::string, std::string> fields = {})
    {
        RegisterDialogCreator(className, [this, className, answer, fields](const DialogOpenArgs& args) {
            opened.push_back(className);
            for (const auto& [name, value] : args.fields)
                openedFields[name.str()] = value.str();
            openedSize = {args.width, args.height};
            return std::unique_ptr<CMyDialog>(new CExportChooserDlg(answer, fields));
        });
    }
    // Runs the long job behind the progress box: each poll is due after three seconds.
    void RunJobToItsEnd()
    {
        PushModalAction([this](HWND box) {
            auto* progress = dynamic_cast<CRZProgressDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(progress, nullptr);
            // Each poll is sent once the previous answer is in.
            bool answered =
                PumpUntil([&] { return !progress->m_record.GetValue("long_tag").IsEmpty(); }, 20000);
            for (int polls = 1; answered && polls <= 2; ++polls) {
                AdvanceClock(3000);
                answered = PumpUntil([&] { return progress->GetProgress() == 50 * polls; }, 5000);
            }
            EXPECT_TRUE(answered) << "the long job did not run to its end";
            // Whatever happened, the box must not stay open.
            if (!answered && ::IsWindow(box))
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
    }
    std::unique_ptr<CAPPParamItem> Params(size_t call)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const std::string json = fake.Calls().at(call).json;
        (void)ParseJsonText(params.get(), json.c_str(), static_cast<int>(json.size()));
        return params;
    }
    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(platform::NativePath(path.c_str()), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CExportPageDlg page;
    std::vector<std::string> opened;
    std::map<std::string, std::string> openedFields;
    std::pair<int, int> openedSize;
};

} // namespace

// The page's list as the stand-in answers it (UTF-8); its export job writes these rows.
std::string ShippingOrderList(const CAPPParamItem&)
{
    return reinterpret_cast<const char*>(
        u8R"({"code":"0","total":"3","items":[)"
        u8R"({"number":"YD20261217001","consignee_name":"上海华东物流有限公司","piece":"12","freight":"1280.00"},)"
        u8R"({"number":"YD20261217002","consignee_name":"北京顺达商贸","piece":"3","freight":"460.50"},)"
        u8R"({"number":"YD20261217003","consignee_name":"广州南方贸易","piece":"8","freight":"88.00"}]})");
}

TEST_F(ListExportTest, ServerDetailExportPollsTheJobAndEndsInADownloadedWorkbook)
{
    fake.ServePath("/api/queryRZShippingOrder", &ShippingOrderList);
    page.m_record.SetValue("number", "YD20261217");
    const std::string path = store.File("明细.xls");
    PushFileAnswer({path});
    RunJobToItsEnd();
    page.ExportDetailFromServer();

    const std::vector<FakeCall> calls = fake.Calls();
    ASSERT_EQ(calls.size(), 4U); // the query, two polls, the file
    EXPECT_EQ(calls[0].path, "/api/queryRZShippingOrder");
    EXPECT_EQ(calls[3].path, "/files/export-20261217-1.xls");
    const std::unique_ptr<CAPPParamItem> query = Params(0);
    EXPECT_EQ(query->GetChildValue("rz_op_type"), "to_excel");
    EXPECT_EQ(query->GetChildValue("rz_query_type"), "detail");
    const CAPPParamItem* columns = query->FindChild("table_item");
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->children.size(), 4U);
    EXPECT_EQ(columns->children[1]->GetChildValue("name"), "consignee_name");
    EXPECT_EQ(columns->children[1]->GetChildValue("displayname"), PeerText("收货单位"));
    EXPECT_EQ(columns->children[2]->GetChildValue("type"), "money");
    for (size_t poll : {1U, 2U}) {
        EXPECT_EQ(calls[poll].path, "/api/queryLongTime");
        EXPECT_EQ(Params(poll)->GetChildValue("long_tag"), "export-20261217-1");
    }
    EXPECT_EQ(page.m_exportFilePath.str(), path);
    EXPECT_TRUE(page.ExportButtonEnabled());

    // The produced workbook arrived whole and reads back cell by cell.
    ASSERT_EQ(g_downloadResult, kStartOk);
    ASSERT_TRUE(PathFileExists(path.c_str()));
    const std::string python = FindXlrdPython();
    if (python.empty())
        GTEST_SKIP()
            << "python3-xlrd is not installed (scripts/setup installs it); the download is not read back";
    std::vector<PeerSheet> sheets;
    std::string error;
    ASSERT_TRUE(ReadXlsWithPeer(python, platform::NativePath(path.c_str()), sheets, error)) << error;
    ASSERT_EQ(sheets.size(), 1U);
    const auto& cells = sheets[0].cells;
    EXPECT_EQ(cells.at({0, 0}).second, PeerText("单号"));
    EXPECT_EQ(cells.at({0, 1}).second, PeerText("收货单位"));
    EXPECT_EQ(cells.at({1, 0}).second, "YD20261217001");
    EXPECT_EQ(cells.at({1, 1}).second, PeerText("上海华东物流有限公司"));
    EXPECT_EQ(cells.at({3, 2}).second, "88.00");
    EXPECT_EQ(cells.at({2, 3}).second, "3");
}

TEST_F(ListExportTest, ServerExportGoesThroughTheChosenTemplateAndNothingWithoutOne)
{
    page.m_record.SetValue("customer_name", PeerText("华东/物流").c_str());
    page.m_record.SetValue("number", "YD7");
    Answer("CSelectExpTempDlg", IDOK, {{"id", "7"}});
    const std::string path = store.File("server.xls");
    PushFileAnswer({path});
    RunJobToItsEnd();
    page.OnCommandId(0, 32892);
    EXPECT_EQ(opened, (std::vector<std::string>{"CSelectExpTempDlg"}));
    EXPECT_EQ(openedFields["code"], "waybills");
    EXPECT_EQ(openedSize, std::make_pair(400, 300));
    ASSERT_EQ(fake.Calls().size(), 4U);
    const std::unique_ptr<CAPPParamItem> query = Params(0);
    EXPECT_EQ(query->GetChildValue("exp_temp_id"), "7");
    EXPECT_EQ(query->FindChild("table_item"), nullptr); // the template says which columns
    EXPECT_TRUE(PathFileExists(path.c_str()));

    // A cancelled chooser, and a chooser that is not there, export nothing.
    Answer("CSelectExpTempDlg", IDCANCEL);
    page.ExportFromServer("");
    RegisterDialogCreator("CSelectExpTempDlg", nullptr);
    page.ExportFromServer("");
    EXPECT_EQ(fake.Calls().size(), 4U);
}

TEST_F(ListExportTest, AServerExportThatFailsLeavesTheFileAlreadyThere)
{
    page.m_record.SetValue("number", "YD9");
    const std::string path = store.File("kept.xls");
    std::ofstream(platform::NativePath(path.c_str()), std::ios::binary) << "the user's own workbook";
    PushFileAnswer({path});
    fake.QueueJson(R"({"code":"0","long_tag":"T9","percent":"0","errcode":"0"})");
    fake.QueueJson(R"({"code":"0","long_tag":"T9","percent":"50","errcode":"3","msg":"no template"})");
    PushModalAction([](HWND box) {
        auto* progress = dynamic_cast<CRZProgressDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return !progress->m_record.GetValue("long_tag").IsEmpty(); }, 20000));
        AdvanceClock(3000);
        EXPECT_TRUE(PumpUntil([&] { return progress->GetProgress() == 50; }, 5000));
        progress->EndDialog(IDCANCEL);
    });
    page.ExportDetailFromServer();
    EXPECT_EQ(fake.CallsTo("/api/queryLongTime").size(), 1U);
    EXPECT_EQ(Slurp(path), "the user's own workbook");
}

TEST_F(ListExportTest, ServerExportDefaultNameHasNoFolderSeparators)
{
    struct Case {
        std::map<std::string, std::string> record;
        const char* name;
    };
    const std::vector<Case> cases = {
        {{{"customer_name", PeerText("华东/物流")}, {"number", "YD7"}}, "华东_物流-YD7"},
        {{{"carrier_name", "ABC"}, {"number", "N1"}}, "ABC-N1"},
        {{{"driver_name", PeerText("李四")}, {"number", ""}}, "李四-"},
        {{{"customer_name", ""}, {"carrier_name", ""}, {"number", "N\\2"}}, "N_2"},
    };
    for (const Case& c : cases) {
        page.m_record.ClearValues();
        for (const auto& [name, value] : c.record)
            page.m_record.SetValue(name.c_str(), value.c_str());
        EXPECT_EQ(page.GetServerExportFileName().str(), c.name);
    }
    page.m_record.ClearValues();
    page.SetWindowText("运单查询");
    EXPECT_EQ(page.GetServerExportFileName().str(), "运单查询");
}

TEST_F(ListExportTest, ExportButtonIsEnabledAgainOnEveryEarlyExit)
{
    Answer("CSelectMonthDlg", IDOK, {{"year", "2026"}, {"month", "2"}});
    listEnvironment.offline = true;
    PushFileAnswer({store.File("offline.xls")});
    page.ExportMonthlyDailyStock("");
    EXPECT_TRUE(page.ExportButtonEnabled());
    PushFileAnswer({store.File("offline-detail.xls")});
    page.ExportDetailFromServer();
    EXPECT_TRUE(page.ExportButtonEnabled());
    EXPECT_TRUE(fake.Calls().empty());

    // A month that makes no date stops before anything is asked.
    Answer("CSelectMonthDlg", IDOK, {{"year", "2026"}, {"month", "13"}});
    listEnvironment.offline = false;
    page.ExportMonthlyDailyStock("");
    EXPECT_TRUE(fake.Calls().empty());
    EXPECT_TRUE(page.ExportButtonEnabled());
}

TEST_F(ListExportTest, MonthlyStockExportAsksForTheMonthsDailyStock)
{
    Answer("CSelectMonthDlg", IDOK, {{"year", "2026"}, {"month", "2"}});
    page.m_record.SetValue("id", "55");
    PushFileAnswer({store.File("monthly.xls")});
    RunJobToItsEnd();
    page.OnCommandId(0, 33242);
    ASSERT_EQ(fake.Calls().size(), 4U);
    const std::unique_ptr<CAPPParamItem> query = Params(0);
    EXPECT_EQ(query->GetChildValue("export_type"), "monthly_day");
    EXPECT_EQ(query->GetChildValue("start_date"), "2026-02-01");
    EXPECT_EQ(query->GetChildValue("rz_op_type"), "to_excel");
    EXPECT_EQ(query->GetChildValue("id"), "55");
    EXPECT_NE(query->FindChild("table_item"), nullptr);
    EXPECT_TRUE(page.ExportButtonEnabled());
    EXPECT_TRUE(PathFileExists(store.File("monthly.xls").c_str()));
}

TEST_F(ListExportTest, PageExportOpensTheFileOnlyAfterAGoodWrite)
{
    page.AddWaybill("YD1", "上海\"华东\"", "10.00", "3");
    page.AddWaybill("YD2", "北京,顺达", "", "2");

    // CSV through its command: written, then opened.
    const std::string csv = store.File("page.csv");
    PushFileAnswer({csv});
    page.OnCommandId(0, 33275);
    ASSERT_EQ(Launches().size(), 1U);
    EXPECT_EQ(Launches()[0].back(), platform::NativePath(csv.c_str()));
    const std::string bytes = Slurp(csv);
    // The page is written as UTF-8, as spreadsheet programs read it by default.
    EXPECT_NE(bytes.find(platform::GbkToUtf8String("\"1\",\"YD1\",\"上海\"\"华东\"\"\",\"10.00\",\"3\"\r\n")),
              std::string::npos);

    // .xls of the current page.
    const std::string xls = store.File("page.xls");
    PushFileAnswer({xls});
    page.OnCommandId(0, 1949);
    ASSERT_EQ(Launches().size(), 2U);
    EXPECT_EQ(Launches()[1].back(), platform::NativePath(xls.c_str()));

    // A file that cannot be written is reported and never opened.
    const std::string lost = store.File("no-such-folder/page.xls");
    PushFileAnswer({lost});
    std::string warning;
    PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page.ExportCurrentPage();
    EXPECT_EQ(warning, "导出文件写入失败，请检查文件位置后重试！");
    EXPECT_EQ(Launches().size(), 2U);
    EXPECT_FALSE(PathFileExists(lost.c_str()));

    // A cancelled picker does nothing.
    PushFileAnswer({});
    page.ExportCurrentPage();
    EXPECT_EQ(Launches().size(), 2U);
}

TEST_F(ListExportTest, PageExportSaysWhichCellsWereCutBeforeItOpensTheFile)
{
    // A consignee text past a cell's 32,767 characters: the file is written and opened, and the
    // user is told first which cell lost its end. A .csv holds any length and says nothing.
    page.AddWaybill("YD1", std::string(40000, 'x').c_str(), "10.00", "3");
    page.AddWaybill("YD2", "北京顺达", "", "2");
    std::vector<std::string> warnings;
    const auto takeWarning = [&](HWND box) {
        warnings.push_back(static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str());
        // The file is not open yet while the user reads the notice.
        EXPECT_EQ(Launches().size(), warnings.size() - 1);
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    };
    const std::string xls = store.File("cut.xls");
    PushFileAnswer({xls});
    PushModalAction(takeWarning);
    page.ExportCurrentPage();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], "以下单元格的文字超过 32767 个字符，超出部分未导出：C2");
    ASSERT_EQ(Launches().size(), 1U);
    EXPECT_EQ(Launches()[0].back(), platform::NativePath(xls.c_str()));

    const std::string csv = store.File("whole.csv");
    PushFileAnswer({csv});
    page.OnCommandId(0, 33275);
    EXPECT_EQ(warnings.size(), 1U);
    EXPECT_EQ(Launches().size(), 2U);
    EXPECT_NE(Slurp(csv).find(std::string(40000, 'x')), std::string::npos);
}

TEST_F(ListExportTest, PageExportWritesTheKindTheChosenNameSays)
{
    page.AddWaybill("YD1", "上海华东", "10.00", "3");
    struct Case {
        int command; // 33275 asks for CSV, 1949 for .xls
        const char* name;
        bool csv;
    };
    const Case cases[] = {
        {1949, "asked-xls.csv", true},  {33275, "asked-csv.xls", false}, {1949, "ASKED.CSV", true},
        {33275, "asked-csv.txt", true}, {1949, "asked-xls.txt", false},
    };
    for (const Case& c : cases) {
        const std::string path = store.File(c.name);
        PushFileAnswer({path});
        page.OnCommandId(0, c.command);
        const std::string bytes = Slurp(path);
        ASSERT_FALSE(bytes.empty()) << c.name;
        // A workbook starts with the compound file's signature; CSV is the heading line's text.
        const bool workbook = bytes.rfind("\xD0\xCF\x11\xE0", 0) == 0;
        EXPECT_EQ(workbook, !c.csv) << c.name;
        if (c.csv) {
            EXPECT_NE(bytes.find("\"YD1\""), std::string::npos) << c.name;
        }
    }
}

TEST_F(ListExportTest, WithoutWritersInstalledNothingIsWrittenOrOpened)
{
    InstallExportWriters(nullptr);
    page.AddWaybill("YD1", "上海华东", "10.00", "3");
    const std::string path = store.File("page.xls");
    PushFileAnswer({path});
    std::string warning;
    PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page.ExportCurrentPage();
    EXPECT_EQ(warning, "导出文件写入失败，请检查文件位置后重试！");
    EXPECT_TRUE(Launches().empty());
    EXPECT_FALSE(PathFileExists(path.c_str()));
}

TEST_F(ListExportTest, EmptyPageExportsNothing)
{
    PushFileAnswer({store.File("empty.xls")});
    page.ExportCurrentPage();
    EXPECT_TRUE(Launches().empty());
    EXPECT_FALSE(PathFileExists(store.File("empty.xls").c_str()));
    ClearModalScript();
}

TEST_F(ListExportTest, ListOnlyBoxKeepsItsStatePerTableInTheLocalStore)
{
    ASSERT_TRUE(SetConfigValue("RZ_SHIPPING_ORDER", "1"));
    page.AddExcelButtons(page.list, 1, 60, 0, 1403, 1402, 1933, true);
    CControlItem* only = page.FindItem("export_list_only");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->value, "1");
    EXPECT_EQ(only->displayname, "只导出表格");
    CControlItem* button = page.FindItemById(1403);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->alias, "export_excel");
    EXPECT_EQ(button->table_name, "waybills");
    EXPECT_LT(only->name_rc.right, button->name_rc.left);

    only->value = "0";
    if (auto* box = dynamic_cast<CMyCheckBox*>(only->window))
        box->SetCheck(FALSE, FALSE);
    page.OnItemChanged(0, only->id);
    EXPECT_EQ(GetConfigValue("RZ_SHIPPING_ORDER"), "0");

    // Building the buttons again finds the same ones.
    const size_t items = page.GetItems().size();
    page.AddExcelButtons(page.list, 1, 60, 0, 1403, 1402, 1933, true);
    EXPECT_EQ(page.GetItems().size(), items);
}

TEST_F(ListExportTest, ExcelButtonsStandFromRightToLeftWithTheirCommands)
{
    page.AddExcelButtons(page.list, 3, 60, 700, 0, 1402, 1933, false);
    const CControlItem* exportButton = page.FindItemById(kCmdExportWorkbook);
    const CControlItem* importButton = page.FindItemById(1933);
    const CControlItem* templates = page.FindItemById(1591);
    ASSERT_NE(importButton, nullptr);
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(importButton->alias, "import_excel");
    EXPECT_EQ(templates->alias, "import_temp");
    EXPECT_EQ(templates->displayname, "模版管理");
    EXPECT_LT(importButton->name_rc.right, exportButton->name_rc.left);
    EXPECT_LT(templates->name_rc.right, importButton->name_rc.left);
    EXPECT_EQ(importButton->name_rc.top, exportButton->name_rc.top);
    EXPECT_LT(importButton->name_rc.bottom, 60);
}
