// A tavo.db the program cannot open: a folder of that name, or a file the user may not read. The
// program tells the user, keeps what stood there whole under a name that says so, makes a new
// store and logs in as ever. Root reads every file whatever its permissions, so a run as root
// walks the unreadable file in a child process of this program that has given up root.

#include "tests/support/SelfStart.h"
#include "tests/support/TempDir.h"
#include "tests/walkthrough/DamagedStoreSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unusable_store_walk
{

namespace fs = std::filesystem;

// Set in the child that walks as an ordinary user.
constexpr const char* kOrdinaryUserVariable = "TAVO_WALK_AS_ORDINARY_USER";
// The unprivileged user ("nobody") that child becomes.
constexpr uid_t kNobody = 65534;

// What stands in the folder under the set-aside name.
std::vector<std::string> SetAsideNames(const Walkthrough& walk)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(walk.Folder().Path()))
        if (entry.path().filename().string().find("tavo.db.damaged-") == 0)
            names.push_back(entry.path().string());
    return names;
}

// The start's box, answered; then the login, on a new store.
void ToldThenLoggedIn(Walkthrough& w, const std::string& picture)
{
    HWND box = w.ExpectBox("本地数据库文件无法打开");
    ASSERT_NE(box, nullptr);
    const std::string text = BoxText(w, box);
    w.SavePng(box, picture);
    const std::vector<std::string> aside = SetAsideNames(w);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(text.find(aside[0]), std::string::npos) << text;
    EXPECT_NE(text.find("并新建了本地数据库"), std::string::npos) << text;
    w.Click("确定", box);
    w.LogIn();
    w.ExpectGone("无法使用本地数据库文件");
    EXPECT_TRUE(fs::is_regular_file(w.Folder().File("tavo.db")));
}

// Shows: a folder named tavo.db: the user is told it could not be opened and where it was kept, the folder stands whole under the set-aside name, and the program logs in on a new store
TEST(UnusableStoreWalk, AFolderNamedTavoDbIsKeptWholeAndTheProgramRunsOnANewStore)
{
    UseWalkScreen();
    Walkthrough walk;
    const std::string store = walk.Folder().File("tavo.db");
    ASSERT_TRUE(fs::create_directory(store));
    WriteBytes(store + "/kept.txt", "the user's own");
    walk.Run([&](Walkthrough& w) { ToldThenLoggedIn(w, "unusable-store-folder"); });
    const std::vector<std::string> aside = SetAsideNames(walk);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::is_directory(aside[0]));
    EXPECT_EQ(ReadBytes(aside[0] + "/kept.txt"), "the user's own");
}

// As root, runs the named walk again in a child of this program that gives up root, and checks
// that it passed there: true when the caller is that parent and has nothing more to do. In the
// child (or as an ordinary user) false, the child having given up root.
bool WalkedByAnOrdinaryUser(const std::string& test)
{
    if (geteuid() != 0)
        return false;
    if (std::getenv(kOrdinaryUserVariable) != nullptr) {
        EXPECT_EQ(setgid(kNobody), 0);
        EXPECT_EQ(setuid(kNobody), 0);
        return false;
    }
    TempDir out;
    const std::string output = out.File("walk.out");
    // The pictures kept for the run (TAVO_WALK_PNG) go to a folder the ordinary user may write,
    // and from there to the run's own folder, which belongs to root.
    const char* keep = std::getenv("TAVO_WALK_PNG");
    const std::string kept = keep != nullptr ? keep : "";
    TempDir pictures;
    if (!kept.empty()) {
        EXPECT_EQ(chmod(pictures.Path().c_str(), 0777), 0);
        setenv("TAVO_WALK_PNG", pictures.Path().c_str(), 1);
    }
    const pid_t child =
        self_start::Start({kOrdinaryUserVariable, "1", "UnusableStoreWalk." + test, output, false, -1});
    if (!kept.empty())
        setenv("TAVO_WALK_PNG", kept.c_str(), 1);
    EXPECT_GT(child, 0);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    if (!kept.empty())
        for (const auto& picture : fs::directory_iterator(pictures.Path()))
            fs::copy_file(picture.path(), fs::path(kept) / picture.path().filename(),
                          fs::copy_options::overwrite_existing);
    const std::string said = ReadBytes(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
    return true;
}

// The run without a store: the box that says so, answered; then the login. `shown` runs once
// the box is up (the start has decided on its store by then).
void ToldOfNoStoreThenLoggedIn(
    Walkthrough& w, const std::string& boxText, const std::string& picture,
    const std::function<void()>& shown = [] {})
{
    HWND box = w.ExpectBox(boxText);
    ASSERT_NE(box, nullptr);
    shown();
    const std::string text = BoxText(w, box);
    w.SavePng(box, picture);
    EXPECT_NE(text.find("不能保存离线运单，也不上传离线运单"), std::string::npos) << text;
    w.Click("确定", box);
    w.LogIn();
}

// Shows: a tavo.db the user may not read: the user is told, the file is kept as it was under the set-aside name, and the program logs in on a new store
TEST(UnusableStoreWalk, AnUnreadableTavoDbIsKeptAsItWasAndTheProgramRunsOnANewStore)
{
    if (WalkedByAnOrdinaryUser("AnUnreadableTavoDbIsKeptAsItWasAndTheProgramRunsOnANewStore"))
        return;
    UseWalkScreen();
    Walkthrough walk;
    const std::string store = walk.Folder().File("tavo.db");
    const std::string bytes = "SQLite format 3 and the user's day of waybills";
    WriteBytes(store, bytes);
    ASSERT_EQ(chmod(store.c_str(), 0), 0);
    walk.Run([&](Walkthrough& w) { ToldThenLoggedIn(w, "unusable-store-unreadable"); });
    const std::vector<std::string> aside = SetAsideNames(walk);
    ASSERT_EQ(aside.size(), 1u);
    struct stat seen {
    };
    ASSERT_EQ(stat(aside[0].c_str(), &seen), 0);
    EXPECT_EQ(seen.st_mode & 0777, 0u);
    ASSERT_EQ(chmod(aside[0].c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

// Shows: an unreadable tavo.db in a folder the user may not change: the user is told the program runs without its store, the file stays as it was, and the program logs in and runs
TEST(UnusableStoreWalk, AStoreThatCanNeitherBeUsedNorMovedIsLeftAndTheProgramRunsWithoutIt)
{
    if (WalkedByAnOrdinaryUser("AStoreThatCanNeitherBeUsedNorMovedIsLeftAndTheProgramRunsWithoutIt"))
        return;
    UseWalkScreen();
    Walkthrough walk;
    const std::string store = walk.Folder().File("tavo.db");
    const std::string bytes = "SQLite format 3 and the user's day of waybills";
    WriteBytes(store, bytes);
    WriteBytes(walk.Folder().File("tavo.log"), "");
    ASSERT_EQ(chmod(store.c_str(), 0), 0);
    ASSERT_EQ(chmod(walk.Folder().Path().c_str(), 0555), 0);
    // The folder is writable again for the box's picture, which the walk keeps there.
    walk.Run([&](Walkthrough& w) {
        ToldOfNoStoreThenLoggedIn(w, "无法使用本地数据库文件", "unusable-store-kept",
                                  [&] { ASSERT_EQ(chmod(walk.Folder().Path().c_str(), 0700), 0); });
    });
    ASSERT_EQ(chmod(walk.Folder().Path().c_str(), 0700), 0);
    EXPECT_TRUE(SetAsideNames(walk).empty());
    ASSERT_EQ(chmod(store.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(store), bytes);
}

// Shows: a data folder that cannot be locked (one the user may not list): the user is told, the program runs without its store and logs in; no tavo.db is made
TEST(UnusableStoreWalk, AFolderThatCannotBeLockedRunsWithoutItsStoreAndSaysSo)
{
    if (WalkedByAnOrdinaryUser("AFolderThatCannotBeLockedRunsWithoutItsStoreAndSaysSo"))
        return;
    UseWalkScreen();
    Walkthrough walk;
    ASSERT_EQ(chmod(walk.Folder().Path().c_str(), 0333), 0);
    walk.Run([&](Walkthrough& w) {
        ToldOfNoStoreThenLoggedIn(w, "无法锁定程序文件夹", "folder-not-locked",
                                  [&] { ASSERT_EQ(chmod(walk.Folder().Path().c_str(), 0700), 0); });
    });
    ASSERT_EQ(chmod(walk.Folder().Path().c_str(), 0700), 0);
    EXPECT_FALSE(fs::exists(walk.Folder().File("tavo.db")));
}

} // namespace unusable_store_walk
