// One program per data folder. A second copy started on the folder while the first uploads is a
// real second process: it says the program is already running and ends, and the first one's
// store is left as it is, every offline waybill going up once. A store another process keeps
// locked with a write not yet committed is waited for at the start, never taken for damaged.

#include "tests/support/SelfStart.h"
#include "tests/walkthrough/UploadListSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/core/TavoApp.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Dialog.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace second_copy_walk
{

// The demo's waybills stored 100 times over: an upload that lasts.
constexpr int kRounds = 100;
constexpr size_t kWaybills = 3 * kRounds;

// The child processes' parts, each named by its variable: the program started on a folder, and
// a process holding the store's lock with a write it has not committed.
constexpr const char* kSecondCopyVariable = "TAVO_WALK_SECOND_COPY_FOLDER";
constexpr const char* kHolderVariable = "TAVO_WALK_STORE_HOLDER";
// A child runs no test: its filter names one of the walks, and its part ends it before that.
constexpr const char* kChildFilter = "SecondCopyWalk.*";
// The holder's uncommitted change, to the consignee's phone of the newest waybill.
constexpr const char* kHeldPhone = "0571-88886666";

void SeedWaybills(Walkthrough& walk)
{
    const std::string command = std::string("'") + TAVO_DEMO_WAYBILLS_TOOL + "' '" +
                                walk.Folder().File("tavo.db") + "' " + std::to_string(kRounds);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> SetAside(const Walkthrough& walk)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(walk.Folder().Path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// A child process of this test program that runs the part the variable names; its output goes
// to `output`, its standard input comes from `input` when that is not -1.
pid_t StartChild(const char* variable, const std::string& value, const std::string& output, int input = -1)
{
    return self_start::Start({variable, value, kChildFilter, output, false, input});
}

// Waits for the child to end (a bounded wait of the walk); its exit code, or -1.
int WaitForChild(Walkthrough& w, pid_t pid)
{
    int status = 0;
    if (!w.WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        (void)kill(pid, SIGKILL);
        (void)waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lines a child wrote after the word, in order.
std::vector<std::string> LinesAfter(const std::string& output, const std::string& word)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while ((at = output.find(word, at)) != std::string::npos) {
        const size_t end = output.find('\n', at);
        lines.push_back(output.substr(at + word.size(),
                                      end == std::string::npos ? std::string::npos : end - at - word.size()));
        at = end == std::string::npos ? output.size() : end;
    }
    return lines;
}

// Each waybill of the store reached the service once, in as many requests.
void ExpectEveryWaybillOnce(Walkthrough& walk)
{
    std::vector<std::string> taken = walk.Service().TakenWaybills();
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end());
    EXPECT_EQ(taken.size(), kWaybills);
    EXPECT_EQ(walk.Service().CallsTo("/api/insertRZSOrder").size(), kWaybills);
}

// The second copy's part: the program started on the folder the first one runs on. Its first box
// is answered "确定"; each box it showed is written out. Were it to go on to its window, nothing
// would end it, and the walk waiting for it fails.
int RunTheProgramAgain(const char* folder)
{
    platform::test::EnsureApplication();
    platform::test::ClearMessageBoxLog();
    // The box is answered as a person does; its picture is kept where the walks keep theirs.
    platform::test::PushModalAction([](HWND box) {
        if (const char* shots = std::getenv("TAVO_WALK_PNG"))
            (void)platform::test::RenderWindow(box).SavePng(
                (std::string(shots) + "/second-copy-refused.png").c_str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    {
        CTavoApp app(folder);
        (void)app.InitInstance();
    }
    for (const platform::test::MessageBoxRecord& box : platform::test::MessageBoxLog())
        std::printf("box: %s | %s\n", platform::GbkToUtf8String(box.caption).c_str(),
                    platform::GbkToUtf8String(box.text).c_str());
    return 0;
}

// The other process's part: the store's exclusive lock with an update not committed, held until
// its standard input closes; then the commit, and what became of it.
int HoldTheStore(const char* path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path, &db) != SQLITE_OK)
        return 1;
    std::string number;
    sqlite3_stmt* newest = nullptr;
    if (sqlite3_prepare_v2(db,
                           "select number from RZ_SHIPPING_ORDER order by accept_date desc,id desc limit 1",
                           -1, &newest, nullptr) == SQLITE_OK &&
        sqlite3_step(newest) == SQLITE_ROW)
        number = reinterpret_cast<const char*>(sqlite3_column_text(newest, 0));
    sqlite3_finalize(newest);
    const std::string update =
        std::string("begin exclusive; update RZ_SHIPPING_ORDER set consignee_phone='") + kHeldPhone +
        "' where number='" + number + "'";
    if (number.empty() || sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return 1;
    std::printf("held: %s\n", number.c_str());
    std::fflush(stdout);
    char byte = 0;
    while (read(0, &byte, 1) > 0) {
    }
    const int committed = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    std::printf("commit: %s\n", committed == SQLITE_OK ? "ok" : sqlite3_errmsg(db));
    sqlite3_close(db);
    return committed == SQLITE_OK ? 0 : 1;
}

// A child process of the walk runs its part in place of the tests and ends with it.
class ChildParts : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        int code = -1;
        if (const char* folder = std::getenv(kSecondCopyVariable))
            code = RunTheProgramAgain(folder);
        else if (const char* path = std::getenv(kHolderVariable))
            code = HoldTheStore(path);
        if (code < 0)
            return;
        std::fflush(stdout);
        _exit(code);
    }
};

[[maybe_unused]] const auto* const g_childParts = ::testing::AddGlobalTestEnvironment(new ChildParts);

// Shows: a second copy started on the folder while the first uploads says the program is already running and ends; nothing is moved aside, no box of damage shows, and every offline waybill goes up once
TEST(SecondCopyWalk, ASecondCopyStartedWhileTheFirstUploadsIsRefusedAndEveryWaybillGoesUpOnce)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedWaybills(walk);
    // The first copy's upload is held in the middle: its request is out, its answer not yet in.
    walk.Service().HoldAnswers("/api/insertRZSOrder");
    const std::string output = walk.Folder().File("second-copy.out");
    walk.Run([&](Walkthrough& w) {
        LogInToTheUploadList(w);
        ASSERT_TRUE(w.WaitFor([&] { return !w.Service().CallsTo("/api/insertRZSOrder").empty(); }));
        const pid_t second = StartChild(kSecondCopyVariable, walk.Folder().Path(), output);
        ASSERT_GT(second, 0);
        EXPECT_EQ(WaitForChild(w, second), 0) << ReadFile(output);
        // The second copy showed one box, in the program's words, and touched nothing.
        const std::vector<std::string> boxes = LinesAfter(ReadFile(output), "box: ");
        ASSERT_EQ(boxes.size(), 1u) << ReadFile(output);
        EXPECT_NE(boxes[0].find(platform::GbkToUtf8String("已经在运行")), std::string::npos) << boxes[0];
        // Titled with the program's name, not the executable's.
        EXPECT_EQ(boxes[0].rfind(platform::GbkToUtf8String("岚舟 | "), 0), 0u) << boxes[0];
        EXPECT_TRUE(SetAside(walk).empty());
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrder").size(), 1u);
        // The first copy goes on with its upload, untroubled.
        w.Service().ReleaseAnswers();
        EXPECT_TRUE(w.WaitFor([&] { return w.Service().TakenWaybills().size() == kWaybills; }, 600000));
        w.ExpectGone("离线运单同步");
        w.ExpectGone("本地数据库文件已损坏");
        w.ExpectGone("本地数据库写入失败，上传已暂停");
    });
    EXPECT_TRUE(SetAside(walk).empty());
    ExpectEveryWaybillOnce(walk);
}

// Shows: tavo.lock deleted under a copy that uploads: a second copy started on the folder is still refused as already running, sends nothing, and every offline waybill goes up once from the first
TEST(SecondCopyWalk, TheLockFileDeletedUnderTheFirstCopyStillKeepsTheSecondOut)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedWaybills(walk);
    walk.Service().HoldAnswers("/api/insertRZSOrder");
    const std::string output = walk.Folder().File("second-copy.out");
    walk.Run([&](Walkthrough& w) {
        LogInToTheUploadList(w);
        ASSERT_TRUE(w.WaitFor([&] { return !w.Service().CallsTo("/api/insertRZSOrder").empty(); }));
        // The first copy's upload waits for its answer when its lock file goes.
        ASSERT_TRUE(std::filesystem::remove(walk.Folder().File("tavo.lock")));
        const pid_t second = StartChild(kSecondCopyVariable, walk.Folder().Path(), output);
        ASSERT_GT(second, 0);
        EXPECT_EQ(WaitForChild(w, second), 0) << ReadFile(output);
        const std::vector<std::string> boxes = LinesAfter(ReadFile(output), "box: ");
        ASSERT_EQ(boxes.size(), 1u) << ReadFile(output);
        EXPECT_NE(boxes[0].find(platform::GbkToUtf8String("已经在运行")), std::string::npos) << boxes[0];
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZSOrder").size(), 1u);
        w.Service().ReleaseAnswers();
        EXPECT_TRUE(w.WaitFor([&] { return w.Service().TakenWaybills().size() == kWaybills; }, 600000));
        w.ExpectGone("离线运单同步");
    });
    EXPECT_TRUE(SetAside(walk).empty());
    ExpectEveryWaybillOnce(walk);
}

// Shows: the program started while another process holds tavo.db locked with a write not committed waits for the lock; a second copy started meanwhile is told the program is still starting; the store is not moved aside, no box of damage shows, the other process's commit goes through and every waybill goes up once, as committed
TEST(SecondCopyWalk, AStoreLockedByAnotherProcessIsWaitedForAndNeverTakenForDamaged)
{
    UseWalkScreen();
    Walkthrough walk;
    SeedWaybills(walk);
    const std::string store = walk.Folder().File("tavo.db");
    const std::string output = walk.Folder().File("holder.out");
    int release[2] = {-1, -1};
    ASSERT_EQ(pipe2(release, O_CLOEXEC), 0);
    const pid_t holder = StartChild(kHolderVariable, store, output, release[0]);
    ASSERT_GT(holder, 0);
    close(release[0]);
    // The lock is held before the program starts.
    std::vector<std::string> held;
    for (int look = 0; held.empty() && look < 20000 && waitpid(holder, nullptr, WNOHANG) == 0; ++look) {
        usleep(1000);
        held = LinesAfter(ReadFile(output), "held: ");
    }
    ASSERT_EQ(held.size(), 1u) << ReadFile(output);
    const std::string log = walk.Folder().File("tavo.log");
    walk.Run([&](Walkthrough& w) {
        // The store check waits for the lock, and says so in the log; then the lock goes.
        EXPECT_TRUE(w.WaitFor(
            [&] { return ReadFile(log).find("store is busy, waiting for its lock") != std::string::npos; }));
        // A second copy started now finds no window to bring forward: the first is still starting.
        const std::string secondOutput = walk.Folder().File("second-copy.out");
        const pid_t second = StartChild(kSecondCopyVariable, walk.Folder().Path(), secondOutput);
        ASSERT_GT(second, 0);
        EXPECT_EQ(WaitForChild(w, second), 0) << ReadFile(secondOutput);
        const std::vector<std::string> boxes = LinesAfter(ReadFile(secondOutput), "box: ");
        ASSERT_EQ(boxes.size(), 1u) << ReadFile(secondOutput);
        EXPECT_NE(boxes[0].find(platform::GbkToUtf8String("正在启动")), std::string::npos) << boxes[0];
        close(release[1]);
        release[1] = -1;
        EXPECT_EQ(WaitForChild(w, holder), 0) << ReadFile(output);
        EXPECT_EQ(LinesAfter(ReadFile(output), "commit: "), std::vector<std::string>{"ok"});
        LogInToTheUploadList(w);
        EXPECT_TRUE(w.WaitFor([&] { return w.Service().TakenWaybills().size() == kWaybills; }, 600000));
        w.ExpectGone("离线运单同步");
        w.ExpectGone("本地数据库文件已损坏");
    });
    if (release[1] >= 0)
        close(release[1]);
    EXPECT_TRUE(SetAside(walk).empty());
    EXPECT_EQ(ReadFile(log).find("failed its check"), std::string::npos);
    ExpectEveryWaybillOnce(walk);
    // The waybill went up with the other process's change, which it committed.
    EXPECT_NE(walk.Service().TakenWaybill("L" + held[0]).find(kHeldPhone), std::string::npos);
}

} // namespace second_copy_walk
