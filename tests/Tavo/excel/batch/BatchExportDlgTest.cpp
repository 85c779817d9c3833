// The batch export against the fake service on the manual clock: each bill's export request,
// the polls of its job and the file download, as they succeed and as they go wrong; a result
// per row, files only where a whole workbook came; the dialog closed while a file is coming.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include "Tavo/excel/batch/BatchExportDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// The dialog sends its export requests here, and the tests use the same path to plant faults and
// to count the requests, so the three must agree.
constexpr const char* kBatchQueryPath = "/api/queryRZSOrderStatement";

// The texts are in code page 936. Open() converts the customer's name to UTF-8 as the service
// would send it; id and number are plain ASCII and go in unchanged.
struct BatchBill {
    const char* id;
    const char* customer;
    const char* number;
};

const BatchBill kTwoBills[] = {{"61001", "杭州恒达纺织有限公司", "DZ2026120001"},
                               {"61002", "宁波海润电器有限公司", "DZ2026120002"}};

// A poll's answer for the job it names.
std::string PollAnswer(const CAPPParamItem& params, const std::string& fields)
{
    // The answer gives back the long_tag of the question, so it belongs to the job that was
    // polled. The fields are put in as raw JSON members, without braces and already in UTF-8:
    // "percent":"50" lands between the tag and the closing brace.
    return R"({"code":"0","long_tag":")" + params.GetChildValue("long_tag") + R"(",)" + fields + "}";
}

} // namespace

// A test arranges the fake service, opens the dialog with its bills and then moves the clock with
// RunUntil() until the rows show what it waits for. The result is read from the rows' "info"
// column and from the files in the folder. No test starts the batch by hand: it gets going by
// itself once the dialog is created.
class BatchExportDlgTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        // The base comes first, since the lines after it work on the service and the client it
        // provides.
        ListPageTestBase::SetUp();
        fake.ServeFixtures();
        client.m_passwordDigest = "629ecde99b6124eda55916d7ee4a0ae8";
        // The dialog fetches files from its server's address only, so this must be the fake's own
        // address with its port; with another one each download would be refused as foreign.
        listEnvironment.serverAddress = ("http://127.0.0.1:" + std::to_string(fake.Port())).c_str();
        UseManualClock(true);
    }
    void TearDown() override
    {
        // The window goes before its object, and both go before the base takes its surroundings
        // down. A test that closed the dialog itself has left a null pointer here, and a dialog
        // that was never created has no window.
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        UseManualClock(false);
        ListPageTestBase::TearDown();
    }
    void Open(const std::vector<BatchBill>& bills)
    {
        CAPPParamItem items;
        for (const BatchBill& bill : bills) {
            CAPPParamItem* item = items.AddObject("item");
            item->AddChild("id", bill.id);
            item->AddChild("customer_name", platform::GbkToUtf8String(bill.customer));
            item->AddChild("order_number", bill.number);
        }
        dialog = std::make_unique<CBatchExportDlg>(nullptr);
        dialog->SetDialogSize(1000, 420);
        // The path, template, folder and records are all set before Create(), because the batch
        // runs from then on without further input from the test.
        dialog->m_exportPath = kBatchQueryPath;
        dialog->m_templateId = "6601";
        dialog->m_folder = folder.Path().c_str();
        dialog->SetRecords(items);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    }
    // The clock runs a second at a time until the condition holds (at most `ticks` seconds);
    // each tick waits for what it sent to be answered.
    bool RunUntil(const std::function<bool()>& done, int ticks)
    {
        // The condition is looked at before the clock moves, so one that holds already costs no
        // tick, and once more after the last tick.
        for (int tick = 0; tick < ticks; ++tick) {
            if (done())
                return true;
            // The count is taken before the clock moves, so that requests sent by this very tick
            // are noticed. The wait's result is dropped on purpose: a tick that sends nothing
            // never raises the count, and the wait then simply runs out.
            const size_t sent = fake.CallCount();
            AdvanceClock(1000);
            (void)PumpUntil([&] { return fake.CallCount() > sent && Settled(); }, 2000);
        }
        return done();
    }
    // No request of the dialog waits for its answer.
    bool Settled()
    {
        // Answers that have arrived are handled first; the state read before that would still be
        // the old one.
        ProcessEvents();
        const CBatchExportDlg::ExportState state = dialog->State();
        // Polling counts as settled because the dialog is then waiting for the clock and not for
        // the service. Downloading does not, so a tick also waits for a file to come in.
        return state == CBatchExportDlg::ExportState::Idle || state == CBatchExportDlg::ExportState::Polling;
    }
    std::string Info(int position)
    {
        CMyListCtrl* grid = dialog->GetMainListControl();
        if (grid == nullptr || position >= grid->GetItemCount())
            return "<no row>";
        // The position is the place in the grid; the cell is found through the row's id and the
        // column's name.
        return grid->GetItemTextByName(grid->GetRowId(position), "info").str();
    }
    bool AllFinished(size_t rows)
    {
        for (size_t row = 0; row < rows; ++row) {
            const std::string info = Info(static_cast<int>(row));
            // An empty text is a row not reached yet, and 正在下载... one whose file is on its way.
            // Any other text is a row's final word, be it success or an error.
            if (info.empty() || info == "正在下载...")
                return false;
        }
        // The rows alone are not enough: the dialog must also have come to rest.
        return dialog->State() == CBatchExportDlg::ExportState::Idle;
    }
    // The folder's files; part files are counted apart.
    std::vector<std::string> Files(int* parts = nullptr) const
    {
        std::vector<std::string> names;
        int partCount = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            // The length is tested first because size() is unsigned: for a name shorter than five
            // characters the subtraction would wrap round and compare() would throw.
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0)
                ++partCount;
            else
                names.push_back(name);
        }
        if (parts != nullptr)
            *parts = partCount;
        return names;
    }

    // Declared before the dialog and so destroyed after it: the folder outlives the dialog that
    // writes into it.
    TempDir folder;
    std::unique_ptr<CBatchExportDlg> dialog;
};

TEST_F(BatchExportDlgTest, EachWayAJobOrItsDownloadGoesWrongShowsInTheRowAndLeavesNoFile)
{
    // One way to go wrong: arrange() plants it in the fake, and both rows must end with the same
    // info. fileRequested tells the faults that come before a download from those in the download
    // itself.
    struct Case {
        const char* name;
        std::function<void(FakeService&)> arrange;
        const char* info; // what each row says at the end
        bool fileRequested;
    };
    const Case cases[] = {
        {"the export is refused",
         [](FakeService& f) { f.FailPath(kBatchQueryPath, FakeFault::ServiceError); }, "internal error",
         false},
        {"the job ends without a file",
         [](FakeService& f) {
             f.ServePath("/api/queryLongTime", [](const CAPPParamItem& p) {
                 return PollAnswer(p, R"("percent":"100","errcode":"0")");
             });
         },
         "服务器没有返回文件地址，文件未下载！", false},
        {"the file lies on a foreign host",
         [](FakeService& f) {
             f.ServePath("/api/queryLongTime", [](const CAPPParamItem& p) {
                 // The job itself ends well here; only the host in file_url is not the server's.
                 return PollAnswer(
                     p, R"("percent":"100","errcode":"0","file_url":"http://files.example.net/x.xls")");
             });
         },
         "导出文件的下载地址不是服务器的地址，文件未下载！", false},
        {"the job fails with its message",
         [](FakeService& f) {
             f.ServePath("/api/queryLongTime", [](const CAPPParamItem& p) {
                 // The errcode ends the job although it stands at 40 percent, and the service's
                 // own message is what the row shows.
                 return PollAnswer(p, R"("percent":"40","errcode":"3","msg":")" +
                                          platform::GbkToUtf8String("账单模板已停用") + "\"");
             });
         },
         "账单模板已停用", false},
        {"the download is cut half way",
         [](FakeService& f) { f.FailPath("/files/", FakeFault::CutConnection); }, "下载失败！", true},
        {"the download announces more than any workbook",
         [](FakeService& f) { f.FailPath("/files/", FakeFault::Huge); }, "下载失败！", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The faults and the poll answer of the case before must both go before the next one is
        // arranged, or they would add up. The download cases set no poll answer of their own and
        // need the fake's usual one, which leads to a file.
        fake.ClearFailures();
        fake.ServePath("/api/queryLongTime", nullptr);
        c.arrange(fake);
        // The fake's list of calls grows through all the cases, so this one counts only from here
        // on.
        const size_t before = fake.Calls().size();
        Open({std::begin(kTwoBills), std::end(kTwoBills)});
        ASSERT_TRUE(RunUntil([&] { return AllFinished(2); }, 20)) << Info(0) << " / " << Info(1);
        // The batch goes on past a failed row: both rows were asked for, each says why.
        for (int row = 0; row < 2; ++row) {
            // Both rows are checked since a batch that stopped at the first failure would leave
            // the second one empty.
            EXPECT_EQ(Info(row), c.info) << row;
        }
        int requested = 0;
        int exports = 0;
        const std::vector<FakeCall> calls = fake.Calls();
        for (size_t n = before; n < calls.size(); ++n) {
            // rfind with position 0 can match only at the start, so this asks whether the path
            // begins with /files/.
            requested += calls[n].path.rfind("/files/", 0) == 0 ? 1 : 0;
            exports += calls[n].path == kBatchQueryPath ? 1 : 0;
        }
        EXPECT_EQ(exports, 2);
        // Only whether a file was asked for matters, not how often.
        EXPECT_EQ(requested > 0, c.fileRequested);
        int parts = 0;
        // The cases share one folder, so a file left by any of them would show here, as would a
        // part file.
        EXPECT_TRUE(Files(&parts).empty());
        EXPECT_EQ(parts, 0);
        dialog->DestroyWindow();
        dialog.reset();
    }
}

TEST_F(BatchExportDlgTest, AJobThatNeverEndsIsGivenUpAfterItsLastPoll)
{
    // The job stands at 50 percent without an error, so no answer of the service ever ends it.
    fake.ServePath("/api/queryLongTime",
                   [](const CAPPParamItem& p) { return PollAnswer(p, R"("percent":"50","errcode":"0")"); });
    Open({kTwoBills[0]});
    // The ticks allowed go beyond the polls by ten, so that the dialog gives up before the test
    // does.
    ASSERT_TRUE(RunUntil([&] { return AllFinished(1); }, CBatchExportDlg::kMaxPolls + 10)) << Info(0);
    EXPECT_EQ(Info(0), "导出超时，文件未下载！");
    // The count is exact: one poll more or less than the limit fails.
    EXPECT_EQ(fake.CallsTo("/api/queryLongTime").size(), static_cast<size_t>(CBatchExportDlg::kMaxPolls));
    EXPECT_TRUE(Files().empty());
}

TEST_F(BatchExportDlgTest, BillsOfOneNameComeAsFilesOfTheirOwnInsideTheFolder)
{
    // The first two bills would take the same name, and that name also climbs out of the folder.
    // The third has a path separator and a control character in the customer's name.
    const BatchBill bills[] = {{"61001", "../x", ""}, {"61002", "../x", ""}, {"61003", "a/b\x01", "DZ3"}};
    Open({std::begin(bills), std::end(bills)});
    ASSERT_TRUE(RunUntil([&] { return AllFinished(3); }, 30))
        << Info(0) << " / " << Info(1) << " / " << Info(2);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Info(row), "完成") << row;
    int parts = 0;
    const std::vector<std::string> names = Files(&parts);
    EXPECT_EQ(parts, 0);
    // Three entries in one folder necessarily have three names, so no bill has overwritten
    // another's file.
    ASSERT_EQ(names.size(), 3u);
    for (const std::string& name : names) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        // A file that is empty or a mere stub does not pass, though its row says 完成.
        EXPECT_GT(std::filesystem::file_size(folder.File(name)), 512u) << name;
    }
    // Nothing was written beside the folder.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path().parent_path() / "x.xls"));
}

TEST_F(BatchExportDlgTest, RowsShowEachStateInTheirResultColumnAndClosingMidDownloadLeavesNoFile)
{
    // The first bill's file comes whole, the second bill is refused, the third's file stops half way.
    fake.FailPath(kBatchQueryPath, FakeFault::ServiceError, 1, 1);
    // One request passes and the next one fails. The refused second bill never gets as far as a
    // download, so the second request for a file is the third bill's.
    fake.FailPath("/files/", FakeFault::Silent, 1, 1);
    const BatchBill bills[] = {kTwoBills[0],
                               kTwoBills[1],
                               {"61003", "绍兴永盛化纤厂", "DZ2026120003"},
                               {"61004", "嘉兴华通五金制品有限公司", "DZ2026120004"}};
    Open({std::begin(bills), std::end(bills)});
    int parts = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            (void)Files(&parts);
            // The state alone would already hold during the first bill's download. The third row's
            // text and the single part file make sure that it is the third file that has begun and
            // hangs.
            return dialog->State() == CBatchExportDlg::ExportState::Downloading && Info(2) == "正在下载..." &&
                   parts == 1;
        },
        20))
        << Info(0) << " / " << Info(1) << " / " << Info(2);
    EXPECT_EQ(Info(0), "完成");
    EXPECT_EQ(Info(1), "internal error");
    // The fourth row is still empty: the bills are taken one after another, and the hanging one
    // keeps it waiting.
    EXPECT_EQ(Info(3), "");

    // The picture: each state's text lies under the 下载结果 heading, inside its column, whole.
    NoteDrawnTexts(true);
    // The noting is switched on before this repaint, so that the texts of a whole drawing of the
    // grid are caught, and off again once they have been fetched.
    dialog->GetMainListControl()->Redraw();
    ProcessEvents();
    const Snapshot shot = RenderWindow(dialog->GetSafeHwnd());
    const std::vector<DrawnText> texts = DrawnTexts(dialog->GetMainListControl()->GetSafeHwnd());
    NoteDrawnTexts(false);
    // The picture is saved only when the environment names a folder for it; no check depends on
    // it.
    if (const char* keep = std::getenv("TAVO_WALK_PNG"))
        (void)shot.SavePng((std::string(keep) + "/batch-export-states.png").c_str());
    ASSERT_GT(shot.width, 0);
    const DrawnText* header = nullptr;
    for (const DrawnText& t : texts)
        if (t.text == "下载结果")
            header = &t;
    std::string drawn;
    // Every noted text with its box, for the failure messages only; it is converted to UTF-8
    // there, while the comparisons use the text as drawn.
    for (const DrawnText& t : texts)
        drawn += "[" + platform::GbkToUtf8String(t.text) + " " + std::to_string(t.box.left) + "," +
                 std::to_string(t.box.top) + "," + std::to_string(t.box.right) + "," +
                 std::to_string(t.box.bottom) + "]";
    ASSERT_NE(header, nullptr) << drawn;
    int placed = 0;
    for (const char* info : {"完成", "internal error", "正在下载..."}) {
        const DrawnText* cell = nullptr;
        for (const DrawnText& t : texts)
            if (t.text == info && t.box.top >= header->box.bottom)
                cell = &t;
        ASSERT_NE(cell, nullptr) << info << drawn;
        // The box must lie between the heading's left and right edges, and the text must not have
        // been shortened to fit there.
        EXPECT_FALSE(cell->cut) << info;
        EXPECT_GE(cell->box.left, header->box.left) << info;
        EXPECT_LE(cell->box.right, header->box.right) << info;
        ++placed;
    }
    EXPECT_EQ(placed, 3);

    // Closed while the third file is coming: the transfer ends with the dialog, the part file
    // goes and no file takes the bill's name.
    dialog->DestroyWindow();
    dialog.reset();
    // The transfer may still be winding up after the dialog is gone, so the folder is looked at
    // only when everything has ended.
    EXPECT_TRUE(WaitUntilDone());
    const std::vector<std::string> names = Files(&parts);
    EXPECT_EQ(parts, 0);
    // The one file is the first bill's. The second was refused, the third was broken off and the
    // fourth never began.
    EXPECT_EQ(names.size(), 1u);
}
