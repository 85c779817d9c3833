// At start the program removes what killed downloads left: the parts in its own folders, and the
// parts it made elsewhere, by the names it kept as it made them; nothing of the user's, whatever
// the store says of a folder, and no part of a download still running.

#include "Tavo/core/DownloadLeftovers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tavo/store/EntryPoints.h"
#include "platform/system/Files.h"
#include "platform/system/Sync.h"
#include "src/http/DownloadPartFiles.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/support/TempDir.h"

namespace
{

// Paths are the program's (GBK), as the download agent hands them over.
void Touch(const std::string& path)
{
    std::ofstream(platform::NativePath(path.c_str())) << "x";
}
bool Exists(const std::string& path)
{
    return std::filesystem::exists(platform::NativePath(path.c_str()));
}

} // namespace

TEST(DownloadLeftovers, KilledDownloadsLeaveNothingOfTheirsAndTheUsersFilesStay)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    const TempDir program, exports, attachments, backups;
    for (const char* sub : {"temp", "data"})
        std::filesystem::create_directories(program.File(sub));
    const std::string other = std::to_string(GetCurrentProcessId() + 1);
    const std::string own = std::to_string(GetCurrentProcessId());
    // An earlier run: its hooks kept the parts it made outside its folders; one of them ended.
    RemoveDownloadLeftovers(CString(program.Path().c_str()));
    const std::string made[] = {exports.File("运单.xls." + other + "-3.part"),
                                attachments.File("a.pdf." + other + "-4.part"),
                                exports.File("done.xls." + other + "-5.part")};
    for (const std::string& part : made) {
        RememberDownloadPart(part);
        Touch(part);
    }
    ForgetDownloadPart(made[2]);
    // The user's own folder, named to the store as a download folder by an earlier version (or by
    // hand): its files are the user's, however their names read.
    ASSERT_TRUE(SetConfigValue("download_part_folders",
                               CString((backups.Path() + "\n" + exports.Path() + "\n").c_str())));
    const std::string stale[] = {program.File("temp/tavo.vzip." + other + "-1.part"),
                                 program.File("data/p.jpg." + other + "-2.part"), made[0], made[1]};
    const std::string kept[] = {backups.File("backup.2024-05.part"),
                                backups.File("film.1080-2.part"),
                                exports.File("运单.xls"),
                                exports.File("b.xls." + other + "-6.part"),
                                made[2],
                                program.File("temp/b.xls." + own + "-7.part"),
                                attachments.File("notes.part")};
    for (const std::string& path : stale)
        Touch(path);
    for (const std::string& path : kept)
        Touch(path);

    // The next start.
    RemoveDownloadLeftovers(CString(program.Path().c_str()));
    for (const std::string& path : stale)
        EXPECT_FALSE(Exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(Exists(path)) << path;
    // Nothing is kept to remove again, and the folders' row is gone.
    EXPECT_TRUE(GetConfigValue("download_part_files").IsEmpty());
    EXPECT_TRUE(GetConfigValue("download_part_folders").IsEmpty());
    SetDownloadPartHooks(nullptr, nullptr);
}

// Parts made in the program's own folders need no name kept: those folders are cleaned whole,
// and a picture download writes no store row before it starts.
TEST(DownloadLeftovers, PartsInTheProgramsOwnFoldersAreNotKeptByName)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    const TempDir program, exports;
    RemoveDownloadLeftovers(CString(program.Path().c_str()));
    RememberDownloadPart(program.Path() + "data\\p.jpg.1-1.part");
    RememberDownloadPart(program.Path() + "temp/tavo.vzip.1-2.part");
    EXPECT_TRUE(GetConfigValue("download_part_files").IsEmpty());
    RememberDownloadPart(exports.File("a.xls.1-3.part"));
    EXPECT_EQ(GetConfigValue("download_part_files").str(), exports.File("a.xls.1-3.part") + "\n");
    SetDownloadPartHooks(nullptr, nullptr);
}
