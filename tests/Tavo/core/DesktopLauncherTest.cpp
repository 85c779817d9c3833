// The program's launcher on the desktop, in a desktop folder made for the test.

#include "LoginFixture.h"

#include "Tavo/core/DesktopLauncher.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "src/text/Utf8Literal.h"

#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <set>
#include <sstream>

namespace
{

std::string ReadLauncherFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> FolderNames(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

TEST(DesktopLauncherTest, ExecLineGivesBackTheProgramWhateverItsPathHolds)
{
    for (const std::string program :
         {"/opt/tavo/tavo", "/home/a b/tavo", "/x/\"q\"/$HOME/`id`/back\\slash/100%/tavo", "/程序/岚舟"}) {
        SCOPED_TRACE(program);
        const std::string text = DesktopLauncherText("name", program);
        EXPECT_EQ(DesktopLauncherProgram(text), program);
        // Exec is one quoted word, and no key binding of any kind is written.
        EXPECT_NE(text.find("\nExec=\""), std::string::npos);
        EXPECT_EQ(text.find("Key"), std::string::npos);
        EXPECT_EQ(text.find("Shortcut"), std::string::npos);
    }
}

TEST(DesktopLauncherTest, FirstFreeNameUnlessALauncherOfTheProgramIsThere)
{
    const std::string base = Utf8(u8"岚舟");
    const std::string program = "/opt/tavo/tavo";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> present; // file name, program it starts
        std::string made;                                         // empty: nothing written
    };
    const std::vector<Case> cases = {
        {"empty desktop", {}, base + ".desktop"},
        {"name taken by another program", {{base + ".desktop", "/usr/bin/other"}}, base + "1.desktop"},
        {"two names taken",
         {{base + ".desktop", "/usr/bin/other"}, {base + "1.desktop", "/usr/bin/third"}},
         base + "2.desktop"},
        {"launcher of the program under the name", {{base + ".desktop", program}}, ""},
        {"launcher of the program under another name, other case", {{"work.desktop", "/OPT/Tavo/TAVO"}}, ""},
        {"hidden launchers do not count", {{".hidden.desktop", program}}, base + ".desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir desktop;
        const std::string folder = desktop.Path().substr(0, desktop.Path().size() - 1);
        for (const auto& [name, target] : c.present)
            std::ofstream(folder + "/" + name) << DesktopLauncherText("x", target);
        const std::set<std::string> before = FolderNames(folder);
        if (!DesktopLauncherExists(folder, program)) {
            EXPECT_EQ(MakeDesktopLauncher(folder, base, program),
                      c.made.empty() ? "" : folder + "/" + c.made);
        }
        std::set<std::string> expected = before;
        if (!c.made.empty())
            expected.insert(c.made);
        EXPECT_EQ(FolderNames(folder), expected);
        if (!c.made.empty()) {
            EXPECT_EQ(DesktopLauncherProgram(ReadLauncherFile(folder + "/" + c.made)), program);
            struct stat st {
            };
            ASSERT_EQ(stat((folder + "/" + c.made).c_str(), &st), 0);
            EXPECT_NE(st.st_mode & 0100, 0u);
        }
    }
}

class MainDialogLauncherTest : public LoginFixture
{
};

TEST_F(MainDialogLauncherTest, StartMakesTheLauncherOnceInTheDesktopFolder)
{
    FakeService fake;
    const std::string folder = store.File("desktop");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(platform::WriteAppProfileString("Server", "host", "127.0.0.1"));
        dialog = std::make_unique<CTavoDlg>(nullptr);
        dialog->SetProgramFolder(store.Folder().c_str());
        dialog->SetDesktopFolder(folder.c_str());
        ASSERT_TRUE(dialog->Create(kMainTemplateId, nullptr));
        CloseDialog();
    }
    const std::set<std::string> made = FolderNames(folder);
    ASSERT_EQ(made, std::set<std::string>{Utf8(u8"岚舟.desktop")});
    char module[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileName(nullptr, module, MAX_PATH), 0u);
    EXPECT_EQ(DesktopLauncherProgram(ReadLauncherFile(folder + "/" + *made.begin())),
              platform::NativePath(module));
}

} // namespace
