// At start the program removes what killed downloads left, in its own folders and in every
// folder downloads have used since, and keeps no part of a download still running.

#include "Tavo/core/DownloadLeftovers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/Sync.h"
#include "src/http/DownloadPartFolders.h"
#include "tests/Tavo/store/ProgramStoreScope.h"
#include "tests/support/TempDir.h"

namespace
{

void Touch(const std::string& path) { std::ofstream(path) << "x"; }
bool Exists(const std::string& path) { return std::filesystem::exists(path); }

} // namespace

TEST(DownloadLeftovers, KilledDownloadsLeaveNothingInAnyFolderDownloadsUsed)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    const TempDir program, exports, attachments;
    for (const char* sub : {"temp", "data"})
        std::filesystem::create_directories(program.File(sub));
    // Folders downloads wrote to in an earlier run.
    RememberDownloadFolder(exports.Path());
    RememberDownloadFolder(attachments.Path());
    RememberDownloadFolder(exports.Path());
    const std::string other = std::to_string(GetCurrentProcessId() + 1);
    const std::string own = std::to_string(GetCurrentProcessId());
    const std::string stale[] = {program.File("temp/tavo.vzip." + other + "-1.part"),
                                 program.File("data/p.jpg." + other + "-2.part"),
                                 exports.File("运单.xls." + other + "-3.part"),
                                 attachments.File("a.pdf." + other + "-4.part")};
    const std::string kept[] = {exports.File("运单.xls"), exports.File("b.xls." + own + "-5.part"),
                                attachments.File("notes.part")};
    for (const std::string& path : stale)
        Touch(path);
    for (const std::string& path : kept)
        Touch(path);
    RemoveDownloadLeftovers(CString(program.Path().c_str()));
    for (const std::string& path : stale)
        EXPECT_FALSE(Exists(path)) << path;
    for (const std::string& path : kept)
        EXPECT_TRUE(Exists(path)) << path;
    SetDownloadPartFolderHook(nullptr);
}
