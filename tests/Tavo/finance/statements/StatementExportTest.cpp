// A bill's lines written to Excel by the service: the request made of the items grid and the
// bill, the long job against the fake service, and the produced file fetched only from the
// service's own hosts and only as a whole download, so that the file the user had at the chosen
// path survives a refused address, a malformed reply, a dead server and a cancelled choice.

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/finance/statements/StatementExportProgressDlg.h"
#include "Tavo/finance/statements/StatementExportRequest.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/services/ServiceFileUrl.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/http/HTTPUA.h"
#include "src/http/ResultCodes.h"
#include "tests/support/HttpTestServer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

namespace
{

using platform::test::PumpUntil;

// The session as the export reads it: the service's addresses, the in/out fee option and the
// working department.
class ExportEnvironment : public StatementBusEnvironment
{
  public:
    CString GetServerAddress() const override { return serverAddress; }
    CString GetHostUrl(const char* hostType) const override
    {
        // Only the "file" type has an address, and that one is empty until a test sets it; any
        // other type gives an empty string. The type must not be null, as a std::string is built
        // from it.
        return std::string(hostType) == "file" ? fileHost : CString();
    }
    WmsEditorOptions GetWmsEditorOptions() const override
    {
        WmsEditorOptions options;
        options.feeChargeType = feeChargeType;
        return options;
    }
    // Tests change these fields while the environment is installed. It is installed by pointer, so
    // the next call of a getter sees the new value.
    CString serverAddress;
    CString fileHost;
    CString feeChargeType = "simple";
};

// The downloads the main window would start, done at once and recorded as "url -> path".
std::mutex g_downloadLock;
// Read and written under g_downloadLock. The list is global and outlives a fixture, so SetUp
// empties it, as does each case that counts afresh.
std::vector<std::string> g_downloads;
void DownloadAndRecord(const CString& url, const CString& path)
{
    {
        // The lock covers the note alone and is released before the transfer, so a slow download
        // does not block a reader. The note is made first, so an attempt that fails later is still
        // listed.
        std::lock_guard<std::mutex> lock(g_downloadLock);
        g_downloads.push_back(url.str() + " -> " + path.str());
    }
    CHTTPUA agent;
    agent.m_largeBody = 1;
    (void)agent.DownloadFile(url.str(), path.str(), true);
    agent.Close(true);
}
// Returns a copy taken under the lock, so the caller can look through it while another download is
// being recorded.
std::vector<std::string> Downloads()
{
    std::lock_guard<std::mutex> lock(g_downloadLock);
    return g_downloads;
}

// Adds a column under a grid or under a band, which is itself a column with children. The width is
// stored as that of the caption rectangle, and the request reports it as "w". The returned pointer
// lets a test set further marks; the parent holds the column.
CControlItem* AddColumn(CControlItem& parent, const char* name, const char* caption, const char* kind,
                        int width, const char* control = "edit")
{
    auto* column = new CControlItem;
    column->name = name;
    column->displayname = caption;
    column->db_type = kind;
    column->type = control;
    column->name_rc = CRect(0, 0, width, 24);
    parent.AddChild(column);
    return column;
}

// A bill dialog as the bill pages build it: the bill form and its items grid "ui_table".
class CBillStatementDlg : public CRZFinanceStatementDlg
{
  public:
    // The table and query path decide which kind of bill the dialog stands for. Without a grid,
    // the grid pointer stays null and no main list is named, which is the case where an export has
    // no columns to describe.
    CBillStatementDlg(const char* table, const char* queryPath, bool withGrid)
        : CRZFinanceStatementDlg(nullptr)
    {
        m_tableName = table;
        m_apiPaths[kPathMainQuery] = queryPath;
        SetDialogSize(900, 480);
        auto* form = new CControlItem;
        form->name = table;
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
        int x = 10;
        for (const char* field : {"id", "order_number", "customer_name", "receivable"}) {
            CControlItem* item = form->AddItem(field, field, nullptr, "string", "edit", 0);
            item->value_rc.SetRect(x, 40, x + 150, 62);
            x += 160;
        }
        if (withGrid) {
            grid = new CControlItem;
            grid->type = "list";
            grid->name = "ui_table";
            grid->ui_table = "ui_table_customer_bill_item";
            grid->value_rc = CRect(10, 100, 880, 440);
            (void)AddColumn(*grid, "number", "单号", "string", 130);
            (void)AddColumn(*grid, "consignee_name", "收货单位", "string", 180);
            (void)AddColumn(*grid, "goods_name", "货物名称", "string", 120);
            (void)AddColumn(*grid, "freight", "运费", "money", 90);
            AddItem(grid);
            m_mainListName = "ui_table";
        }
        AddButtonItem("small_button", "导出", 1402, 600, 70, 60, 24);
        AddButtonItem("small_button", "导出EXCEL", 1403, 670, 70, 80, 24);
    }
    BOOL OnInitDialog() override
    {
        // A bill opened without an items grid has nothing to make a container for. Where there is
        // one, its container is ready before the base initialisation runs.
        if (grid != nullptr)
            GetOrAddTableContainer(*grid);
        return CRZFinanceStatementDlg::OnInitDialog();
    }
    // The party query plays no part in an export, so it is dropped to keep it out of the calls to
    // the service.
    void QueryParties() override {}
    // False also when there is no such button or window, so the tests wait for a true result after
    // an export and do not rely on a false one.
    bool Enabled(int id)
    {
        const CControlItem* item = FindItemById(id);
        return item && item->window && item->window->IsWindowEnabled();
    }

    CControlItem* grid = nullptr;
};

// A chooser of another folder as the seam opens it: it ends at once with the answer.
class CAnsweringDlg : public CMyDialog
{
  public:
    explicit CAnsweringDlg(INT_PTR answer) : CMyDialog(kTestTemplate, nullptr), m_answer(answer) {}
    BOOL OnInitDialog() override
    {
        CMyDialog::OnInitDialog();
        // Ending the dialog during initialisation makes the modal call return the given answer at
        // once, without a user or a queued modal action. The base initialisation runs first, so
        // the dialog is complete when it closes.
        EndDialog(static_cast<int>(m_answer));
        return TRUE;
    }

  private:
    INT_PTR m_answer;
};

// Each child of the request as "name=value"; the column list as its name alone.
std::vector<std::string> Keys(const CAPPParamItem& params)
{
    // A plain list, not a map: it keeps the order of the children and a name that occurs twice. A
    // WMS bill sends department_id two times, and the tests check both values and their places.
    std::vector<std::string> keys;
    for (const auto& child : params.children)
        keys.push_back(child->name == "table_item" ? child->name : child->name + "=" + child->value);
    return keys;
}

std::vector<std::string> ColumnNames(const CAPPParamItem& params)
{
    std::vector<std::string> names;
    // A request without a column list gives an empty result, which then fails the comparison with
    // the expected names and does not crash the test.
    if (const CAPPParamItem* columns = params.FindChild("table_item")) {
        for (const auto& column : columns->children)
            names.push_back(column->GetChildValue("name"));
    }
    return names;
}

void ForgetDownloads()
{
    std::lock_guard<std::mutex> lock(g_downloadLock);
    g_downloads.clear();
}

// Runs complete exports against the fake service: a real bill dialog, queued answers for the file
// picker and the modal boxes, a hand-driven clock for the polls, and a folder whose contents show
// what the export did to the user's file.
class StatementExportTest : public StatementWriteOffTest
{
  protected:
    void SetUp() override
    {
        // The base comes first because the lines below need its fake service for the port, its
        // client and its store for the folder.
        StatementWriteOffTest::SetUp();
        environment.client = &client;
        environment.departmentId = "15";
        environment.serverAddress = ("http://127.0.0.1:" + std::to_string(fake.Port())).c_str();
        // Sends the export's downloads through the recording function above, so a test can tell
        // that nothing was fetched and not merely that no file appeared.
        environment.download = &DownloadAndRecord;
        InstallDialogEnvironment(&environment);
        ForgetDownloads();
        // With the manual clock the pause between polls passes only when DriveProgress moves the
        // time on, so the number of polls does not depend on the speed of the machine.
        platform::test::UseManualClock(true);
        folder = std::filesystem::path(store.File("exports"));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        // The dialog is closed while its environment and the fake service are still in place.
        if (bill && bill->GetSafeHwnd())
            bill->DestroyWindow();
        bill.reset();
        // The template test registers a creator that refers to a local variable of that test. It
        // is removed here so that no later test calls it after the variable is gone.
        RegisterDialogCreator("CSelectExpTempDlg", nullptr);
        platform::test::UseManualClock(false);
        // The shared environment goes back in before this fixture, which holds the other one, is
        // destroyed; otherwise the installed pointer would outlive its object.
        InstallDialogEnvironment(&busEnvironment);
        StatementWriteOffTest::TearDown();
    }

    CBillStatementDlg& OpenBill(const char* table, const char* queryPath, bool withGrid = true)
    {
        // Replaces the dialog of an earlier call, so a test that opens a second bill destroys the
        // first one's window beforehand.
        bill = std::make_unique<CBillStatementDlg>(table, queryPath, withGrid);
        bill->SetRecordId(Ledger().Ids(table).front().c_str());
        bill->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(bill->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        // The customer name is in neither the id nor the department set above, so its arrival
        // shows that the stored bill has been loaded. The wait works for a bill without a grid as
        // well.
        EXPECT_TRUE(PumpUntil([&] { return !bill->m_record.GetValue("customer_name").IsEmpty(); }, 20000));
        Settle();
        return *bill;
    }
    // A file the user already has at the path.
    std::string OldFile(const char* name)
    {
        const std::filesystem::path path = folder / name;
        // The stream is a temporary and is closed at the end of this statement, so the text is on
        // disk before the path is returned. An existing file is overwritten, which gives each case
        // the same start.
        std::ofstream(path, std::ios::binary) << "last month's bill";
        return path.string();
    }
    // Reads in binary so that bytes compare exactly. A missing file gives an empty text, which
    // differs from the old content and so fails the checks that the file survived.
    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The directory gives its entries in no fixed order. The tests compare against a single name,
    // which also shows that no partial file was left beside it.
    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Runs the export's progress box: each poll is due three seconds after the last answer; a
    // box that stops short of its end is cancelled, as the user would. The box's failure text
    // is kept.
    void DriveProgress()
    {
        // Queued before the export starts, because the export call does not return while the box
        // is open. The action then runs inside the box's modal loop.
        platform::test::PushModalAction([this](HWND box) {
            auto* progress = dynamic_cast<CStatementExportProgressDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(progress, nullptr);
            const auto failed = [progress] { return !progress->FailureText().IsEmpty(); };
            const auto percent = [progress] { return std::atoi(progress->m_record.GetValue("percent")); };
            const auto jobError = [progress] {
                return std::atoi(progress->m_record.GetValue("errcode")) > 0;
            };
            // The job counts as started once the reply has brought its tag. A failure of the first
            // request ends the wait too, and no poll follows.
            bool going = PumpUntil(
                [&] { return failed() || !progress->m_record.GetValue("long_tag").IsEmpty(); }, 20000);
            // Moves on poll by poll until the job is finished or has failed, with four polls at
            // most, so a job that makes no headway cannot keep the test here. Each round waits for
            // a percentage higher than before, so an answer already seen is not counted as
            // progress.
            for (int poll = 0; going && !failed() && !jobError() && percent() < 100 && poll < 4; ++poll) {
                const int before = percent();
                platform::test::AdvanceClock(3000);
                going = PumpUntil([&] { return failed() || jobError() || percent() > before; }, 20000);
            }
            // The text is kept before the cancel below, since the box may no longer exist after
            // it.
            shownFailure = progress->FailureText().str();
            // A job at 100 percent without an error closes its box by itself. In all other cases
            // the box would stay open and the export would never return, so it is cancelled here.
            if (failed() || jobError() || percent() < 100)
                progress->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
    }
    // The warning the next modal box shows, read and dismissed.
    void CatchWarning()
    {
        // Modal actions are used in the order in which they are queued. After an export this one
        // has to follow DriveProgress, as the warning opens after the progress box.
        platform::test::PushModalAction([this](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    std::unique_ptr<CAPPParamItem> Sent(const FakeCall& call)
    {
        auto params = std::make_unique<CAPPParamItem>();
        (void)ParseJsonText(params.get(), call.json.c_str(), static_cast<int>(call.json.size()));
        return params;
    }
    // Picks the calls by "to_excel" in their JSON and not by path, because a customer bill is
    // loaded and exported through the same path and the ordinary query must not be counted.
    std::vector<FakeCall> ExportCalls()
    {
        std::vector<FakeCall> calls;
        for (const FakeCall& call : fake.Calls()) {
            if (call.json.find("to_excel") != std::string::npos)
                calls.push_back(call);
        }
        return calls;
    }

    ExportEnvironment environment;
    std::unique_ptr<CBillStatementDlg> bill;
    std::filesystem::path folder;
    std::string shownFailure;
    std::string warning;
};

// The request alone: a grid with a header band, coded and secret columns, and the bill's keys.
class StatementExportRequestTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        environment.departmentId = "15";
        InstallDialogEnvironment(&environment);
        grid.name = "ui_table";
        grid.type = "list";
    }
    void TearDown() override { InstallDialogEnvironment(nullptr); }
    static std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

    ExportEnvironment environment;
    CControlItem grid;
};

} // namespace

TEST_F(StatementExportRequestTest, ColumnsFollowTheGridWithBandsBeforeTheirColumnsAndAliasesOnlyForConstants)
{
    (void)AddColumn(grid, "number", "单号", "string", 130);
    CControlItem* payment = AddColumn(grid, "pay_type", "付款方式", "string", 90);
    // A column gets an alias when it names the constant table and a constant type as well. The
    // next ones each miss one part: the state has no type, and the customer column belongs to
    // another table.
    payment->table_name = "RZ_CONSTANT";
    payment->table_type_item_value = "pay_type";
    CControlItem* state = AddColumn(grid, "goods_state", "货物状态", "string", 80);
    state->table_name = "RZ_CONSTANT"; // no constant type: nothing to translate by
    CControlItem* customer = AddColumn(grid, "consignee_name", "收货单位", "string", 160);
    customer->table_name = "RZ_CUSTOMER";
    customer->table_type_item_value = "customer";
    CControlItem* band = AddColumn(grid, "fees", "费用明细", "", 240, "");
    (void)AddColumn(*band, "freight", "运费", "money", 80);
    // Marked like the payment column, yet expected without an alias, because it stands inside a
    // band.
    CControlItem* insurance = AddColumn(*band, "insurance", "保险费", "money", 70);
    insurance->table_name = "RZ_CONSTANT";
    insurance->table_type_item_value = "fee_kind";
    (void)AddColumn(*band, "other_fee", "其他费", "money", 90);
    CControlItem* key = AddColumn(grid, "api_key", "接口密钥", "string", 100);
    // A secret column is left out of the request altogether, so nine columns and band entries in
    // the grid give eight described items.
    key->secret = true;

    CRZTable record;
    record.SetValue("id", "70011");
    CAPPParamItem params;
    BuildBillExportRequest("RZ_CUSTOMER_BILL", record, grid, params);
    const CAPPParamItem* columns = params.FindChild("table_item");
    ASSERT_NE(columns, nullptr);
    std::vector<std::string> described;
    // Writes each item out field by field in the order sent, so the comparison covers the order
    // and any extra field along with the values.
    for (const auto& column : columns->children) {
        std::string text;
        for (const auto& field : column->children)
            text += field->name + "=" + field->value + ";";
        described.push_back(text);
    }
    const std::vector<std::string> expected = {
        "name=number;type=string;w=130;displayname=" + Utf8(u8"单号") + ";",
        "name=pay_type;type=string;w=90;displayname=" + Utf8(u8"付款方式") + ";alias=pay_type;",
        "name=goods_state;type=string;w=80;displayname=" + Utf8(u8"货物状态") + ";",
        "name=consignee_name;type=string;w=160;displayname=" + Utf8(u8"收货单位") + ";",
        "name=fees;type=;w=240;displayname=" + Utf8(u8"费用明细") + ";",
        "name=freight;type=money;w=80;displayname=" + Utf8(u8"运费") + ";",
        "name=insurance;type=money;w=70;displayname=" + Utf8(u8"保险费") + ";",
        "name=other_fee;type=money;w=90;displayname=" + Utf8(u8"其他费") + ";",
    };
    EXPECT_EQ(described, expected); // the band and its three columns make four items
}

TEST_F(StatementExportRequestTest, EachBillSendsItsOwnKeysAndWmsBillsAskForGoodsLinesByTheirCharging)
{
    (void)AddColumn(grid, "number", "单号", "string", 130);
    struct Case {
        const char* table;
        std::vector<std::pair<const char*, const char*>> record;
        const char* option;
        std::vector<std::string> keys;
    };
    // The customer bill is listed with the option "goods" and still has no rz_query_type: the
    // charging option concerns WMS bills only.
    const std::vector<std::string> customerKeys = {"department_id=12", "table_item",  "id=70011",
                                                   "bill_fmt=OL",      "bt=customer", "rz_op_type=to_excel"};
    // Builds the keys expected of a WMS bill. The goods mark stands directly after the columns,
    // and department_id appears twice: 12 from the bill, 15 from the session.
    const auto wms = [](const char* billType, bool goods) {
        std::vector<std::string> keys = {"department_id=12", "table_item"};
        if (goods)
            keys.push_back("rz_query_type=goods");
        for (const std::string& key : {std::string("bill_type=") + billType, std::string("wms_bill_id=71301"),
                                       std::string("department_id=15"), std::string("rz_op_type=to_excel")})
            keys.push_back(key);
        return keys;
    };
    // A bill of type 2, or with an empty type, follows the option: of the values tried, just type
    // 2 with "goods" asks for goods lines. A bill of type 1 asks for them unless its c_type is
    // zone_day or r_day, its q_type is 2 or 3, or its r_type is 2. With these fields absent it
    // asks for them too, as the last row shows.
    const std::vector<Case> cases = {
        {"RZ_CUSTOMER_BILL",
         {{"id", "70011"}, {"bill_fmt", "OL"}, {"bt", "customer"}},
         "goods",
         customerKeys},
        {"WMS_BILL", {{"bill_type", "2"}}, "goods", wms("2", true)},
        {"WMS_BILL", {{"bill_type", "2"}}, "simple", wms("2", false)},
        {"WMS_BILL", {{"bill_type", ""}}, "order", wms("", false)},
        {"WMS_BILL",
         {{"bill_type", "1"}, {"c_type", "zone_day"}, {"q_type", "1"}, {"r_type", "1"}},
         "goods",
         wms("1", false)},
        {"WMS_BILL",
         {{"bill_type", "1"}, {"c_type", "r_day"}, {"q_type", "1"}, {"r_type", "1"}},
         "goods",
         wms("1", false)},
        {"WMS_BILL",
         {{"bill_type", "1"}, {"c_type", "piece"}, {"q_type", "3"}, {"r_type", "1"}},
         "goods",
         wms("1", false)},
        {"WMS_BILL",
         {{"bill_type", "1"}, {"c_type", "piece"}, {"q_type", "2"}, {"r_type", "1"}},
         "goods",
         wms("1", false)},
        {"WMS_BILL",
         {{"bill_type", "1"}, {"c_type", "piece"}, {"q_type", "1"}, {"r_type", "2"}},
         "goods",
         wms("1", false)},
        // A bill of type 1 goes by its own charging, whatever the option.
        {"WMS_BILL",
         {{"bill_type", "1"}, {"c_type", "piece"}, {"q_type", "1"}, {"r_type", "1"}},
         "simple",
         wms("1", true)},
        {"WMS_BILL", {{"bill_type", "1"}}, "simple", wms("1", true)},
    };
    for (const Case& c : cases) {
        CRZTable record;
        record.SetValue("department_id", "12");
        if (std::string(c.table) == "WMS_BILL")
            record.SetValue("id", "71301");
        // Written after the common fields, so a case could replace them. The fee option is set in
        // the environment, not in the record, and is read when the request is built.
        for (const auto& [field, value] : c.record)
            record.SetValue(field, value);
        environment.feeChargeType = c.option;
        CAPPParamItem params;
        BuildBillExportRequest(c.table, record, grid, params);
        EXPECT_EQ(Keys(params), c.keys) << c.table << " " << c.option;
        // Both department keys reach the wire, the bill's first.
        if (std::string(c.table) == "WMS_BILL") {
            const std::string json = params.ToJson();
            const size_t first = json.find(R"("department_id":"12")");
            ASSERT_NE(first, std::string::npos) << json;
            // The search starts at the first match, so it succeeds only when 15 comes after 12.
            // This also shows that the JSON writer does not merge two children of the same name.
            EXPECT_NE(json.find(R"("department_id":"15")", first), std::string::npos) << json;
        }
    }
}

TEST(StatementExportUrlTest, OnlyTheServiceOwnSchemeAndHostAreFollowed)
{
    // Scheme and host are matched as a pair from one address: http belongs to the first host and
    // https to the second, and neither may borrow the other's. Letter case is ignored and the port
    // plays no part.
    const std::vector<std::string> service = {"http://127.0.0.1:8080", "https://files.tavo.example"};
    struct Case {
        const char* url;
        bool followed;
    };
    // The refused rows include hosts that merely begin with the service's host or carry it in the
    // path or before an '@', and addresses with a backslash, a space or a line break. Such an
    // address is turned down as it stands and not cleaned up first. Relative addresses are refused
    // too, since they name no scheme and host to compare.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080/files/export-1.xls", true},
        {"http://127.0.0.1:9000/files/export-1.xls", true}, // the same host on another port
        {"http://127.0.0.1/files/export-1.xls", true},
        {"HTTPS://Files.Tavo.Example/bills/2026-11.xls", true},
        {"https://files.tavo.example?id=3", true},
        {"https://127.0.0.1:8080/files/export-1.xls", false}, // not the service's scheme there
        {"http://files.tavo.example/bills/2026-11.xls", false},
        {"http://127.0.0.1.evil.example/files/export-1.xls", false},
        {"http://evil.example/127.0.0.1/export-1.xls", false},
        {"http://127.0.0.1@evil.example/export-1.xls", false},
        {"http://evil.example\\@127.0.0.1/export-1.xls", false},
        {"http://127.0.0.1:8080/files/a b.xls", false},
        {"http://127.0.0.1:8080/files/a.xls\r\nHost: evil.example", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/export-1.xls", false},
        {"//127.0.0.1/export-1.xls", false},
        {"/files/export-1.xls", false},
        {"http://", false},
        {"", false},
        {"http://[::1]:8080/files/export-1.xls", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsServiceFileUrl(c.url, service), c.followed) << c.url;

    // Bracketed hosts compare whole; no service address, or none that is plain, allows nothing.
    EXPECT_TRUE(IsServiceFileUrl("http://[::1]:9/x.xls", {"http://[::1]:8080"}));
    EXPECT_FALSE(IsServiceFileUrl("http://[::2]/x.xls", {"http://[::1]:8080"}));
    // Without its closing bracket the host has no clear end, so the address is refused although it
    // begins like the allowed one.
    EXPECT_FALSE(IsServiceFileUrl("http://[::1/x.xls", {"http://[::1]:8080"}));
    EXPECT_FALSE(IsServiceFileUrl("http://127.0.0.1/x.xls", {}));
    // A service address needs an http or https scheme of its own. One without a scheme, or with
    // ftp, adds nothing to what may be fetched, even for the same host.
    EXPECT_FALSE(IsServiceFileUrl("http://127.0.0.1/x.xls", {"127.0.0.1", "ftp://127.0.0.1"}));
}

TEST_F(StatementExportTest, ACustomerBillIsWrittenByTheServiceAndReplacesTheChosenFileWhole)
{
    auto& dlg = OpenBill("RZ_CUSTOMER_BILL", "/api/queryCustomerBill");
    const std::string path = OldFile("bill-2026-11.xls");
    // The picker's answer and the progress action are both queued before the command, which runs
    // the whole export before it returns.
    platform::test::PushFileAnswer({path});
    DriveProgress();
    dlg.OnCommandId(0, 1403);

    const std::vector<FakeCall> jobs = ExportCalls();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].path, "/api/queryCustomerBill");
    const std::unique_ptr<CAPPParamItem> sent = Sent(jobs[0]);
    // The last two keys, offset and rows, are not made by BuildBillExportRequest, whose own test
    // expects none; they are added on the way to the service.
    EXPECT_EQ(Keys(*sent),
              (std::vector<std::string>{"department_id=12", "table_item",
                                        "id=" + Ledger().Ids("RZ_CUSTOMER_BILL").front(), "bill_fmt=OL",
                                        "bt=customer", "rz_op_type=to_excel", "offset=0", "rows=1"}));
    // The sequence column is not among those the test adds. It comes from the created grid and is
    // exported first, like a column on screen.
    EXPECT_EQ(ColumnNames(*sent),
              (std::vector<std::string>{"seq", "number", "consignee_name", "goods_name", "freight"}));
    // The job needs two polls to reach 100 percent, within the four that DriveProgress allows.
    EXPECT_EQ(fake.CallsTo("/api/queryLongTime").size(), 2U);
    EXPECT_TRUE(shownFailure.empty()) << shownFailure;

    // The service's own file, fetched to the chosen path; the old content is gone, nothing else
    // is left beside it.
    const std::vector<std::string> downloads = Downloads();
    ASSERT_EQ(downloads.size(), 1U);
    EXPECT_EQ(downloads[0], environment.serverAddress.str() + "/files/export-20261217-1.xls -> " + path);
    EXPECT_TRUE(Slurp(path).rfind("\xD0\xCF\x11\xE0", 0) == 0); // a workbook
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{std::filesystem::path(path).filename().string()});
    EXPECT_EQ(dlg.m_exportFilePath.str(), path);
    // The buttons may come back through messages handled after the command has returned, so the
    // state is waited for and not read at once.
    EXPECT_TRUE(PumpUntil([&] { return dlg.Enabled(1403) && dlg.Enabled(1402); }, 10000));
}

TEST_F(StatementExportTest, AWmsBillGoesToItsExportPathWithBothDepartments)
{
    environment.feeChargeType = "goods";
    auto& dlg = OpenBill("WMS_BILL", "/api/queryWMSBill");
    // A bill with an export path of its own sends the job there. The customer bill above has none
    // set, and its job goes to the path of its main query.
    dlg.m_apiPaths[kPathExport] = "/api/queryWMSBillItem";
    const std::string path = (folder / "wms-bill-2026-11.xls").string();
    platform::test::PushFileAnswer({path});
    DriveProgress();
    dlg.ExportFromServer("goods");

    const std::vector<FakeCall> jobs = ExportCalls();
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].path, "/api/queryWMSBillItem");
    // The first sample bill is charged by zone and day: its lines are not goods lines.
    const std::string id = Ledger().Ids("WMS_BILL").front();
    // The option and the argument both say "goods", but the bill is of type 1 and goes by its own
    // charging, so no rz_query_type is sent.
    EXPECT_EQ(Keys(*Sent(jobs[0])),
              (std::vector<std::string>{"department_id=12", "table_item", "bill_type=1", "wms_bill_id=" + id,
                                        "department_id=15", "rz_op_type=to_excel", "offset=0", "rows=1"}));
    const size_t first = jobs[0].json.find(R"("department_id":"12")");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(jobs[0].json.find(R"("department_id":"15")", first), std::string::npos);
    ASSERT_EQ(Downloads().size(), 1U);
    EXPECT_TRUE(Slurp(path).rfind("\xD0\xCF\x11\xE0", 0) == 0);
}

TEST_F(StatementExportTest, AFileAddressOutsideTheServiceIsNeverFetched)
{
    auto& dlg = OpenBill("RZ_CUSTOMER_BILL", "/api/queryCustomerBill");
    const std::string port = std::to_string(fake.Port());
    const std::vector<std::string> hostile = {
        "http://evil.example/files/export-20261217-1.xls",
        "https://127.0.0.1:" + port + "/files/export-20261217-1.xls",
        "http://127.0.0.1@evil.example/files/export-20261217-1.xls",
        "http://127.0.0.1.evil.example:" + port + "/files/export-20261217-1.xls",
        "file:///etc/passwd",
        "http://127.0.0.1:" + port + "/files/a b.xls",
    };
    // The handler below refers to this variable and reads it at each poll, so one handler serves
    // all the addresses in the loop.
    std::string fileUrl;
    fake.ServePath("/api/queryLongTime", [&](const CAPPParamItem& params) {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("long_tag", params.GetChildValue("long_tag"));
        // The first poll already reports a finished job without an error, so the address in the
        // reply is the only thing left that can stop the export.
        reply.AddChild("percent", "100");
        reply.AddChild("errcode", "0");
        reply.AddChild("file_url", fileUrl);
        return reply.ToJson();
    });
    const std::string path = OldFile("bill-2026-11.xls");
    for (const std::string& url : hostile) {
        fileUrl = url;
        warning.clear();
        // The three answers are queued in the order the export asks for them: the file picker, the
        // progress box, then the warning.
        platform::test::PushFileAnswer({path});
        DriveProgress();
        CatchWarning();
        dlg.ExportFromServer("");
        EXPECT_EQ(warning, "导出文件的下载地址不是服务器的地址，文件未下载！") << url;
        EXPECT_TRUE(Downloads().empty()) << url;
        EXPECT_EQ(Slurp(path), "last month's bill") << url;
        // Drops answers that were not used, so that the next round does not begin with a leftover
        // from this one.
        platform::test::ClearModalScript();
    }
    // Every round really ran its job. The address is judged when the job is done, so the missing
    // downloads do not come from exports that stopped early.
    EXPECT_EQ(ExportCalls().size(), hostile.size());

    // The file host named at login is the service's too.
    environment.fileHost = "https://files.tavo.example";
    fileUrl = "https://files.tavo.example/bills/export-7.xls";
    EXPECT_TRUE(IsServiceFileUrl(fileUrl, ServiceFileAddresses()));
}

TEST_F(StatementExportTest, AFailedJobSaysWhyAndLeavesTheUsersFileAsItWas)
{
    auto& dlg = OpenBill("RZ_CUSTOMER_BILL", "/api/queryCustomerBill");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        // A "*" asks just for the common beginning of the message, where the rest depends on the
        // transport or parser. An exact text is compared whole.
        std::string failure; // empty: the job's own message, shown by the box
    };
    const std::vector<Case> cases = {
        {"malformed reply", [&] { fake.FailPath("/api/queryCustomerBill", FakeFault::Malformed); }, "*"},
        {"cut connection", [&] { fake.FailPath("/api/queryCustomerBill", FakeFault::CutConnection); }, "*"},
        {"service error", [&] { fake.FailPath("/api/queryCustomerBill", FakeFault::ServiceError); },
         "导出失败！internal error"},
        {"poll lost", [&] { fake.FailPath("/api/queryLongTime", FakeFault::Truncated); }, "*"},
        {"job error",
         [&] {
             fake.ServePath("/api/queryLongTime", [](const CAPPParamItem& params) {
                 // An error in the middle of the job: 40 percent with errcode 7. The reply itself
                 // is well formed, so the box has no failure text of its own, and DriveProgress
                 // stops on the error code and cancels.
                 return R"({"code":"0","long_tag":")" + params.GetChildValue("long_tag") +
                        R"(","percent":"40","errcode":"7","msg":"账单明细超过十万行"})";
             });
         },
         ""},
        {"dead server", [&] { client.m_port = HttpTestServer::RefusingPort(); }, "*"},
    };
    // The dead server has to stay the last case. Clearing the failures does not put the client's
    // port back, so a case after it would not reach the service either.
    for (const Case& c : cases) {
        const std::string path = OldFile("bill-2026-11.xls");
        ForgetDownloads();
        // Cleared before the case is arranged, not after, as the other order would remove the
        // fault just set up.
        fake.ClearFailures();
        c.arrange();
        // A value no case expects. If the progress box never opened, the text would stay like this
        // and the comparison would fail, even where an empty failure text is expected.
        shownFailure = "unset";
        platform::test::PushFileAnswer({path});
        DriveProgress();
        dlg.ExportFromServer("");
        if (c.failure == "*")
            EXPECT_EQ(shownFailure.rfind("导出失败！", 0), 0U) << c.what << ": " << shownFailure;
        else
            EXPECT_EQ(shownFailure, c.failure) << c.what;
        EXPECT_TRUE(Downloads().empty()) << c.what;
        EXPECT_TRUE(Slurp(path) == "last month's bill") << c.what;
        EXPECT_EQ(FolderFiles(), std::vector<std::string>{std::filesystem::path(path).filename().string()})
            << c.what;
        // A failed export has to give the button back too, or the user could not try again; the
        // next case depends on it as well.
        EXPECT_TRUE(PumpUntil([&] { return dlg.Enabled(1403); }, 10000)) << c.what;
        platform::test::ClearModalScript();
    }
}

TEST_F(StatementExportTest, NothingIsSentOrTouchedWithoutAChoiceOrAnItemsGrid)
{
    auto& dlg = OpenBill("RZ_CUSTOMER_BILL", "/api/queryCustomerBill");
    const std::string path = OldFile("bill-2026-11.xls");
    platform::test::PushFileAnswer({}); // the user cancels the picker
    dlg.ExportFromServer("");
    EXPECT_TRUE(ExportCalls().empty());
    // OpenBill below replaces the dialog object, so the window of the first bill is destroyed
    // while its object still exists.
    dlg.DestroyWindow();

    auto& gridless = OpenBill("WMS_BILL", "/api/queryWMSBill", false);
    // A path is ready this time, so a missing choice cannot be what stops the export; the missing
    // grid is.
    platform::test::PushFileAnswer({path});
    gridless.ExportFromServer("");
    EXPECT_TRUE(ExportCalls().empty());
    EXPECT_EQ(Slurp(path), "last month's bill");
    EXPECT_TRUE(Downloads().empty());
}

TEST_F(StatementExportTest, AWaybillStatementExportsThroughATemplateNotThroughTheBillJob)
{
    std::vector<std::string> chosen;
    // Takes the place of the template chooser and notes the fields it is opened with. The list is
    // captured by reference, and TearDown removes the creator again.
    RegisterDialogCreator("CSelectExpTempDlg", [&](const DialogOpenArgs& args) {
        for (const auto& [name, value] : args.fields)
            chosen.push_back(name.str() + "=" + value.str());
        // The chooser answers with a cancel, so the test ends at the choice of a template and no
        // export follows from it.
        return std::unique_ptr<CMyDialog>(new CAnsweringDlg(IDCANCEL));
    });
    auto& dlg = OpenBill("RZ_SHIPPING_ORDER_STATEMENT", "/api/queryRZSOrderStatement");
    dlg.ExportFromServer("");
    // The chooser is opened once with a single field, the name of the items grid, by which the
    // templates are looked up.
    EXPECT_EQ(chosen, std::vector<std::string>{"code=ui_table"});
    EXPECT_TRUE(ExportCalls().empty());
}
