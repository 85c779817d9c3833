// The updater: the new program started with "upgrade" from the temp folder of a program folder
// made for the test. It checks itself, waits for the running copy to quit, replaces the program
// and starts it; the process end and the starts are recorded instead of happening.

#include "UpdateKit.h"
#include "tests/Tavo/core/LoginFixture.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/InstanceChannel.h"
#include "platform/system/Process.h"
#include "platform/system/Profile.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace
{

void WriteProgramFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

std::string ReadProgramFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class UpdaterHandOverTest : public LoginFixture
{
  public:
    using LoginFixture::store;

    void SetUp() override
    {
        LoginFixture::SetUp();
        SetUpdateReleaseKeyForTests(&kit.publicKey);
        platform::SetCommandLineArguments({"upgrade"});
        CTavoDlg::s_updaterPassWaitMs = 5;
        ASSERT_EQ(mkdir(store.File("run").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(store.File("temp").c_str(), 0700), 0);
        PlacePrograms();
        // The title the running copy answers under comes from the program's resources.
        RegisterProgramResources();
        theProgramTitle = "岚舟";
    }

    void TearDown() override
    {
        LoginFixture::TearDown();
        SetUpdateReleaseKeyForTests(nullptr);
        platform::SetCommandLineArguments({});
        CTavoDlg::s_updaterPassWaitMs = 1000;
    }

    // The running program, and the checked new one with its kept manifest in temp/.
    void PlacePrograms()
    {
        WriteProgramFile(store.File("tavo.exe"), "old program", 0750);
        WriteProgramFile(store.File("temp/tavo.exe"), newProgram, 0700);
        const std::string package = UpdateKit::Package(newProgram);
        WriteProgramFile(store.File("temp/tavo.manifest"),
                         kit.Sign(UpdateKit::ManifestJson("tavo", "150", package, newProgram)), 0600);
    }

    // Starts the new program from the folder (a temp folder, or not).
    void StartUpdater(const std::string& folder)
    {
        dialog = std::make_unique<CTavoDlg>(nullptr);
        dialog->SetProgramFolder(store.File(folder).c_str());
        dialog->SetInstanceChannelFolder(store.File("run"));
        ASSERT_TRUE(dialog->Create(kMainTemplateId, nullptr));
    }

    void ExpectEndedWithoutReplacing()
    {
        EXPECT_EQ(RecordedProcess::EndsSoFar(), std::vector<int>{0});
        EXPECT_TRUE(RecordedProcess::StartsSoFar().empty());
        EXPECT_EQ(ReadProgramFile(store.File("tavo.exe")), "old program");
    }

    UpdateKit kit;
    RecordedProcess process;
    const std::string newProgram = UpdateKit::Program(50000, 3);
};

TEST_F(UpdaterHandOverTest, ReplacesTheProgramWholeKeepsItsModeAndStartsIt)
{
    StartUpdater("temp/");
    EXPECT_EQ(ReadProgramFile(store.File("tavo.exe")), newProgram);
    struct stat st {
    };
    ASSERT_EQ(stat(store.File("tavo.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    EXPECT_FALSE(PathFileExists(store.File("tavo.exe.new").c_str()));
    ASSERT_EQ(RecordedProcess::StartsSoFar().size(), 1u);
    EXPECT_EQ(RecordedProcess::StartsSoFar()[0], std::vector<std::string>{store.File("tavo.exe")});
    EXPECT_EQ(RecordedProcess::EndsSoFar(), std::vector<int>{0});
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, "岚舟更新");
}

TEST_F(UpdaterHandOverTest, FolderNotNamedTempEndsAtOnce)
{
    for (const char* folder : {"mytemp/", "temp2/", "Temp/"}) {
        SCOPED_TRACE(folder);
        RecordedProcess::Clear();
        ASSERT_EQ(mkdir(store.File(folder).c_str(), 0700), 0);
        WriteProgramFile(store.File(std::string(folder) + "tavo.exe"), newProgram, 0700);
        StartUpdater(folder);
        ExpectEndedWithoutReplacing();
        EXPECT_FALSE(PathFileExists(store.File("mytavo.exe").c_str()));
        dialog->DestroyWindow();
    }
}

TEST_F(UpdaterHandOverTest, ProgramThatNoLongerMatchesItsManifestIsRefused)
{
    const struct {
        const char* name;
        std::function<void(UpdaterHandOverTest&)> spoil;
    } cases[] = {
        {"program altered",
         [](UpdaterHandOverTest& t) {
             std::string bytes = t.newProgram;
             bytes[100] ^= 1;
             WriteProgramFile(t.store.File("temp/tavo.exe"), bytes, 0700);
         }},
        {"manifest of another key",
         [](UpdaterHandOverTest& t) {
             WriteProgramFile(t.store.File("temp/tavo.manifest"),
                              UpdateKit().Sign(UpdateKit::ManifestJson("tavo", "150", "", t.newProgram)),
                              0600);
         }},
        {"manifest missing",
         [](UpdaterHandOverTest& t) { (void)unlink(t.store.File("temp/tavo.manifest").c_str()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedProcess::Clear();
        c.spoil(*this);
        std::string shown;
        platform::test::PushModalAction([&shown](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                shown = warning->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        StartUpdater("temp/");
        ExpectEndedWithoutReplacing();
        EXPECT_FALSE(shown.empty());
        dialog->DestroyWindow();
        PlacePrograms();
    }
}

TEST_F(UpdaterHandOverTest, RunningCopyThatQuitsIsAskedOnceThenReplaced)
{
    platform::CInstanceChannel running;
    ASSERT_TRUE(running.Listen(store.File("run"), CTavoDlg::InstanceChannelName(), nullptr, WM_QUIT_PROGRAM));
    // The running copy quits once asked, while the updater waits for its next pass.
    platform::test::SleepLog passes([&running](DWORD /*milliseconds*/) {
        if (running.RequestCount() > 0)
            running.Close();
    });
    StartUpdater("temp/");
    EXPECT_EQ(running.RequestCount(), 1);
    EXPECT_EQ(ReadProgramFile(store.File("tavo.exe")), newProgram);
    EXPECT_EQ(RecordedProcess::EndsSoFar(), std::vector<int>{0});
}

TEST_F(UpdaterHandOverTest, RunningCopyThatNeverQuitsIsQuestionedFromTheThirdPassAndNoEnds)
{
    platform::CInstanceChannel running;
    ASSERT_TRUE(running.Listen(store.File("run"), CTavoDlg::InstanceChannelName(), nullptr, WM_QUIT_PROGRAM));
    std::string asked;
    int requestsWhenAsked = 0;
    platform::test::PushModalAction([&](HWND box) {
        asked = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        requestsWhenAsked = running.RequestCount();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    StartUpdater("temp/");
    EXPECT_EQ(asked, "您有【岚舟】正在运行，请先关闭正在运行的程序！");
    EXPECT_EQ(requestsWhenAsked, 3);
    ExpectEndedWithoutReplacing();
}

TEST_F(UpdaterHandOverTest, ProgramThatCannotBeReplacedIsLeftToAnAdministratorAndTheOldOneStarts)
{
    // The place beside the program is taken by a folder, so every copy fails: after the 31st
    // the updater gives up.
    ASSERT_EQ(mkdir(store.File("tavo.exe.new").c_str(), 0700), 0);
    std::string shown;
    platform::test::PushModalAction([&shown](HWND box) {
        shown = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    StartUpdater("temp/");
    EXPECT_NE(shown.find(platform::Utf8ToGbkString(store.File("temp/tavo.exe"))), std::string::npos) << shown;
    EXPECT_EQ(ReadProgramFile(store.File("tavo.exe")), "old program");
    ASSERT_EQ(RecordedProcess::StartsSoFar().size(), 1u);
    EXPECT_EQ(RecordedProcess::StartsSoFar()[0], std::vector<std::string>{store.File("tavo.exe")});
    EXPECT_EQ(RecordedProcess::EndsSoFar(), std::vector<int>{0});
}

// A folder that refuses the new program's file, as a read-only one does: folder rights do not
// bind the super-user that CI runs as, so the refusal is the file system's answer itself.
int g_refusal = 0;
int g_createAttempts = 0;
int RefuseProgramFile(const char* /*path*/)
{
    ++g_createAttempts;
    errno = g_refusal;
    return -1;
}

TEST_F(UpdaterHandOverTest, ReadOnlyProgramFolderIsLeftToAnAdministratorAtOnce)
{
    const struct {
        const char* name;
        int error;
    } refusals[] = {{"not allowed", EACCES}, {"not permitted", EPERM}, {"read-only file system", EROFS}};
    const auto saveCreate = CTavoDlg::s_createProgramFile;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        RecordedProcess::Clear();
        g_refusal = refusal.error;
        g_createAttempts = 0;
        CTavoDlg::s_createProgramFile = RefuseProgramFile;
        std::string shown;
        platform::test::PushModalAction([&shown](HWND box) {
            shown = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        StartUpdater("temp/");
        CTavoDlg::s_createProgramFile = saveCreate;
        // One try: a folder that refuses it does not give way on the next.
        EXPECT_EQ(g_createAttempts, 1);
        EXPECT_NE(shown.find(platform::Utf8ToGbkString(store.File("temp/tavo.exe"))), std::string::npos)
            << shown;
        EXPECT_EQ(ReadProgramFile(store.File("tavo.exe")), "old program");
        ASSERT_EQ(RecordedProcess::StartsSoFar().size(), 1u);
        EXPECT_EQ(RecordedProcess::EndsSoFar(), std::vector<int>{0});
        dialog->DestroyWindow();
    }
}

TEST_F(UpdaterHandOverTest, OrdinaryStartsDoNotHandOver)
{
    for (const char* argument : {"", "Upgrade", "upgrade-now", "something upgrade "}) {
        SCOPED_TRACE(argument);
        platform::SetCommandLineArguments({argument});
        const bool updater = std::string(argument) == "something upgrade ";
        RecordedProcess::Clear();
        if (!updater) {
            StartUpdater("");
            EXPECT_TRUE(RecordedProcess::EndsSoFar().empty());
            // An ordinary start removes the leftovers of an update.
            EXPECT_FALSE(PathFileExists(store.File("temp/tavo.exe").c_str()));
            dialog->DestroyWindow();
            WriteProgramFile(store.File("temp/tavo.exe"), newProgram, 0700);
        } else {
            StartUpdater("temp/");
            EXPECT_EQ(ReadProgramFile(store.File("tavo.exe")), newProgram);
        }
    }
}

} // namespace
