// A waybill import of 5,000 rows whose program is killed (SIGKILL) part way, or whose answer is
// spoiled, then the same workbook imported again by a new program on the same tavo.db: every
// waybill is on the stand-in once. Each program is this test binary started again on the child's
// test below, against the stand-in of the test that starts it; the rows in doubt are looked up
// at the service by their number before anything else goes.

#include "tests/Tavo/core/lists/ListPageHarness.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/excel/import/ImportKinds.h"
#include "Tavo/excel/import/ImportOrderDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/excel/import/ImportBoxAnswers.h"
#include "tests/support/FakeImportRecords.h"
#include "tests/support/InlineXlsx.h"
#include "tests/support/SelfStart.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace platform::test;

namespace
{

constexpr const char* kWaybillPath = "/api/insertRZSOrder";
constexpr size_t kWaybills = 5000;
// What the child's program is given: "<port>|<tavo.db>|<workbook>|<log>".
constexpr const char* kChildVariable = "TAVO_KILLED_IMPORT_CHILD";
constexpr const char* kChildTest = "ImportKilled.ChildImportsTheWorkbookOnce";
// What the child writes to its log once its import has ended.
constexpr const char* kEndedSucceeded = "import ended: succeeded";
constexpr const char* kEndedFailed = "import ended: failed";

std::string AsSent(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

std::string WaybillNumber(size_t i)
{
    char number[16];
    std::snprintf(number, sizeof number, "XK%05zu", i + 1);
    return number;
}

// Names outside code page 936 among them: they must reach the service as the cells hold them.
std::string WaybillConsignee(size_t i)
{
    return Utf8Text(i % 2 == 0 ? u8"𠮷野家" : u8"王䶮") + std::to_string(i + 1);
}

std::string ReadLog(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

class ImportKilled : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        fake.ServeFixtures();
        client.m_passwordDigest = "62cc2d8b4bf2d8728120d052163a77df";
    }
    void TearDown() override
    {
        OpenGate();
        ClearModalScript();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        for (pid_t child : running)
            if (child > 0) {
                (void)kill(child, SIGKILL);
                (void)waitpid(child, nullptr, 0);
            }
        ListPageTestBase::TearDown();
    }

    // ---- the starting test's side ----

    // The workbook of `kWaybills` waybills under the sample template's headings.
    std::string WriteWorkbook()
    {
        std::vector<std::vector<std::string>> cells = {
            {AsSent("托运单号"), AsSent("受理日期"), AsSent("发货单位"), AsSent("收货单位"),
             AsSent("收货电话"), AsSent("到站"), AsSent("货物名称"), AsSent("件数"), AsSent("合计运费"),
             AsSent("付款方式")}};
        for (size_t i = 0; i < kWaybills; ++i)
            cells.push_back({WaybillNumber(i), "2026-12-18", AsSent("杭州织造厂"), WaybillConsignee(i),
                             "139" + std::to_string(10000000 + i), AsSent("上海"), AsSent("布料"), "3", "80",
                             AsSent("现付")});
        const std::string bytes = inline_xlsx::XlsxOf(cells);
        const std::string path = store.File("waybills.xlsx");
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Starts the program on the workbook and tavo.db; its log is `log`.
    pid_t StartProgram(const std::string& workbook, const std::string& db, const std::string& log)
    {
        const pid_t pid = self_start::Start(
            {kChildVariable, std::to_string(fake.Port()) + "|" + db + "|" + workbook + "|" + log, kChildTest,
             log + ".out", true});
        if (pid == 0)
            return 0;
        running.push_back(pid);
        return pid;
    }
    // Waits until `until` holds or the program has ended by itself; true when `until` held.
    bool WaitWhileRunning(pid_t pid, const std::function<bool()>& until)
    {
        bool held = false;
        const bool settled = PumpUntil(
            [&] {
                held = until();
                if (held)
                    return true;
                if (waitpid(pid, nullptr, WNOHANG) != pid)
                    return false;
                Reap(pid);
                return true;
            },
            600000);
        return settled && held;
    }
    void Kill(pid_t pid)
    {
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        Reap(pid);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    // Runs the program to its end; returns what its log says of the import's end.
    std::string RunToEnd(pid_t pid, const std::string& log)
    {
        int status = 0;
        bool ended = PumpUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 600000);
        if (ended)
            Reap(pid);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadLog(log + ".out");
        return ReadLog(log);
    }
    // The program has ended and is waited for: nothing is left to kill.
    void Reap(pid_t pid)
    {
        for (pid_t& child : running)
            if (child == pid)
                child = 0;
    }
    // Every waybill of the workbook was created on the stand-in once.
    void ExpectEveryWaybillOnce()
    {
        std::map<std::string, int> created;
        for (const auto& record : fake.Imports().Created())
            ++created[record.at("number")];
        EXPECT_EQ(created.size(), kWaybills);
        size_t twice = 0;
        for (const auto& [number, times] : created)
            twice += times > 1 ? 1 : 0;
        EXPECT_EQ(twice, 0u);
        for (size_t i = 0; i < kWaybills; i += 997)
            EXPECT_EQ(created.count(WaybillNumber(i)), 1u) << WaybillNumber(i);
        for (const auto& record : fake.Imports().Created()) {
            const size_t i = std::stoul(record.at("number").substr(2)) - 1;
            ASSERT_EQ(record.at("consignee_name"), WaybillConsignee(i)) << record.at("number");
        }
    }
    size_t Received() { return fake.Imports().Received().size(); }

    // The import path answers as the service does, except that the answer to request `held`
    // waits, after its rows are stored, until the gate opens: the program is killed there.
    void HoldAnswer(int held)
    {
        std::lock_guard<std::mutex> lock(gate);
        requests = 0;
        holding = false;
        opened = false;
        fake.ServePath(kWaybillPath, [this, held](const CAPPParamItem& params) {
            std::string answer = fake.Imports().Answer(kWaybillPath, params);
            std::unique_lock<std::mutex> lock(gate);
            if (++requests == held) {
                holding = true;
                gateOpened.wait(lock, [this] { return opened; });
            }
            return answer;
        });
    }
    bool Holding()
    {
        std::lock_guard<std::mutex> lock(gate);
        return holding;
    }
    void OpenGate()
    {
        {
            std::lock_guard<std::mutex> lock(gate);
            opened = true;
        }
        gateOpened.notify_all();
    }

    // ---- the child's side ----

    // Answers the boxes that come as a user would; keeps their texts (UTF-8).
    void AnswerBoxes() { boxes.Answer(false, 32); }
    bool Said(const char* gbk) const { return boxes.Said(gbk); }

    std::unique_ptr<CImportOrderDlg> dialog;
    ImportBoxAnswers boxes;
    std::vector<pid_t> running;
    std::mutex gate;
    std::condition_variable gateOpened;
    int requests = 0;
    bool holding = false;
    bool opened = false;
};

// The program's part, started by the rounds below (skipped when run by itself): the waybill
// import of 运单管理 on the workbook, against the starting test's stand-in and tavo.db.
TEST_F(ImportKilled, ChildImportsTheWorkbookOnce)
{
    const char* childSetting = std::getenv(kChildVariable);
    if (childSetting == nullptr)
        GTEST_SKIP() << "the program's part of the kill rounds; they start it";
    // A starting test that ends, however it ends, takes its program with it.
    (void)prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<std::string> parts;
    std::stringstream split(childSetting);
    for (std::string part; std::getline(split, part, '|');)
        parts.push_back(part);
    ASSERT_EQ(parts.size(), 4u) << childSetting;
    client.Stop();
    client.m_port = std::atoi(parts[0].c_str());
    client.Start();
    listEnvironment.serverAddress = ("http://127.0.0.1:" + parts[0]).c_str();
    theLogisticsDB.Close();
    ASSERT_TRUE(store.Open(parts[1]));

    dialog = std::make_unique<CImportOrderDlg>(nullptr);
    dialog->m_workbookPath = parts[2].c_str();
    dialog->m_templateId = FakeService::ImportRecords::kWaybillTemplateId;
    dialog->m_importKind = "temp_s_order";
    dialog->SetTableName("ui_table_rz_shipping_order_import");
    dialog->m_apiPaths[kPathImport] = kWaybillPath;
    dialog->SetDialogSize(1200, 700);
    AnswerBoxes();
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    // Reading ends at 50 % with rows to send, 100 % without.
    ASSERT_TRUE(PumpUntil([&] { return dialog->m_progressValue >= 50; }, 600000));
    // As a user does, 开始 once the page has enabled it (every row read is listed then).
    ASSERT_TRUE(PumpUntil(
        [&] {
            const CControlItem* start = dialog->FindItemById(kCmdStartImport);
            return start != nullptr && start->window != nullptr && start->window->IsWindowEnabled();
        },
        600000));
    (void)dialog->OnCommandId(0, kCmdStartImport);
    const bool ended = PumpUntil(
        [&] {
            ProcessEvents();
            return Said("导入成功！") || Said("导入失败，请查看上方表格内各条记录的最后一栏的错误信息！");
        },
        600000);
    ASSERT_TRUE(ended);
    std::ofstream log(parts[3], std::ios::app);
    log << (Said("导入成功！") ? kEndedSucceeded : kEndedFailed) << "\n";
    for (const std::string& text : boxes.texts)
        log << text << "\n";
    // What the rows left behind say, once each.
    std::set<std::string> messages;
    for (const auto& row : dialog->m_failedRows.children)
        messages.insert(row->GetChildValue("msg"));
    for (const std::string& message : messages)
        log << "row: " << message << "\n";
}

TEST_F(ImportKilled, FiveThousandWaybillsReachTheServiceOnceWhereverTheProgramWasKilled)
{
    const std::string workbook = WriteWorkbook();
    const size_t batch = static_cast<size_t>(FindImportKind("temp_s_order").rowsPerRequest);
    struct Round {
        const char* what;
        size_t killedAt; // the request stored by the service whose answer the program never gets
    };
    const Round rounds[] = {
        {"killed after the first request", 1},
        {"killed half way", kWaybills / batch / 2},
        {"killed before the last answer", kWaybills / batch},
    };
    int n = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        fake.Imports().ClearRecords();
        HoldAnswer(static_cast<int>(round.killedAt));
        const std::string db = store.File("round" + std::to_string(++n) + ".db");
        const std::string log = store.File("round" + std::to_string(n) + ".log");
        const pid_t first = StartProgram(workbook, db, log);
        ASSERT_GT(first, 0);
        ASSERT_TRUE(WaitWhileRunning(first, [&] { return Holding(); })) << ReadLog(log + ".out");
        Kill(first);
        OpenGate();
        ASSERT_EQ(Received(), round.killedAt * batch);

        const std::string said = RunToEnd(StartProgram(workbook, db, log), log);
        EXPECT_NE(said.find(kEndedSucceeded), std::string::npos) << said;
        ExpectEveryWaybillOnce();
        // Nothing went twice: the rows in doubt were found on the service, not sent again.
        EXPECT_EQ(Received(), kWaybills);
    }
    fake.ServePath(kWaybillPath, nullptr);
}

TEST_F(ImportKilled, FiveThousandWaybillsReachTheServiceOnceAfterASpoiledAnswer)
{
    const std::string workbook = WriteWorkbook();
    const size_t batch = static_cast<size_t>(FindImportKind("temp_s_order").rowsPerRequest);
    const size_t spoiled = 40; // the request whose answer goes wrong
    struct Round {
        const char* what;
        FakeFault fault;
        bool stored; // the service stored the rows before its answer went wrong
        bool killed; // the program is killed while it waits for the answer
    };
    const Round rounds[] = {
        {"a 5xx after the rows were stored", FakeFault::ServiceError, true, false},
        {"a proxy's 502 page", FakeFault::GatewayPage, true, false},
        {"a cut connection", FakeFault::CutConnection, true, false},
        {"no answer, and the program closed while waiting", FakeFault::Silent, true, true},
        {"the service failing before it stored anything", FakeFault::ServiceError, false, false},
    };
    int n = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        fake.Imports().ClearRecords();
        fake.ClearFailures();
        int answered = 0;
        if (round.stored) {
            fake.FailPath(kWaybillPath, round.fault, 1, static_cast<int>(spoiled - 1));
        } else {
            // The service fails the request before it takes any of its rows.
            fake.ServePath(kWaybillPath, [&](const CAPPParamItem& params) {
                if (++answered == static_cast<int>(spoiled))
                    return std::string(R"({"code":"500","msg":"database unavailable"})");
                return fake.Imports().Answer(kWaybillPath, params);
            });
        }
        const std::string db = store.File("spoiled" + std::to_string(++n) + ".db");
        const std::string log = store.File("spoiled" + std::to_string(n) + ".log");
        const pid_t first = StartProgram(workbook, db, log);
        ASSERT_GT(first, 0);
        if (round.killed) {
            ASSERT_TRUE(WaitWhileRunning(first, [&] { return Received() >= spoiled * batch; }))
                << ReadLog(log + ".out");
            Kill(first);
        } else {
            const std::string said = RunToEnd(first, log);
            EXPECT_NE(said.find(kEndedFailed), std::string::npos) << said;
            EXPECT_NE(said.find(AsSent("导入结果不明")), std::string::npos) << said;
        }
        EXPECT_EQ(Received(), round.stored ? spoiled * batch : (spoiled - 1) * batch);

        fake.ClearFailures();
        const std::string said = RunToEnd(StartProgram(workbook, db, log), log);
        EXPECT_NE(said.find(kEndedSucceeded), std::string::npos) << said;
        ExpectEveryWaybillOnce();
        // The rows of the spoiled request went again only when the service did not have them.
        EXPECT_EQ(Received(), kWaybills);
        fake.ServePath(kWaybillPath, nullptr);
    }
}

TEST_F(ImportKilled, RowsInDoubtWaitForTheUsersWordWhileTheServiceCannotBeAskedForThem)
{
    const std::string workbook = WriteWorkbook();
    const size_t batch = static_cast<size_t>(FindImportKind("temp_s_order").rowsPerRequest);
    const size_t spoiled = 40;
    const std::string db = store.File("asked.db");
    const std::string log = store.File("asked.log");
    fake.FailPath(kWaybillPath, FakeFault::ServiceError, 1, static_cast<int>(spoiled - 1));
    std::string said = RunToEnd(StartProgram(workbook, db, log), log);
    ASSERT_NE(said.find(kEndedFailed), std::string::npos) << said;
    ASSERT_EQ(Received(), spoiled * batch);

    // The look-up fails: the user is asked about the 50 rows and keeps them out; the rest go.
    fake.ClearFailures();
    fake.FailPath("/api/queryRZSOrder", FakeFault::ServiceError);
    std::remove(log.c_str());
    said = RunToEnd(StartProgram(workbook, db, log), log);
    EXPECT_NE(said.find(AsSent("有50条记录上次导入结果不明")), std::string::npos) << said;
    EXPECT_NE(said.find(kEndedFailed), std::string::npos) << said;
    EXPECT_EQ(Received(), kWaybills);
    EXPECT_GE(fake.CallsTo("/api/queryRZSOrder").size(), 1u);

    // Once the service answers again, they are found there and nothing more is sent.
    fake.ClearFailures();
    std::remove(log.c_str());
    said = RunToEnd(StartProgram(workbook, db, log), log);
    EXPECT_NE(said.find(kEndedSucceeded), std::string::npos) << said;
    EXPECT_EQ(said.find(AsSent("导入结果不明")), std::string::npos) << said;
    EXPECT_EQ(Received(), kWaybills);
    ExpectEveryWaybillOnce();
}
