// A tavo.db the program cannot open or write (a folder, a pipe, a link that leads nowhere, a file
// it may not read or write) is set aside whole, as it stood, so that a new store can be made;
// where it cannot be moved, it is left as it is and called unusable, so that the run goes on
// without a store. Permissions bind only an ordinary user: as root, those cases run in a child
// process that has given up root.

#include "Tavo/store/StoreCheck.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unusable_store_test
{

namespace fs = std::filesystem;

// The uid and gid of the unprivileged user ("nobody") a child becomes when the test runs as root.
constexpr uid_t kNobody = 65534;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What the check said, as a child hands it back.
struct Outcome {
    bool setAside = false;
    bool unusable = false;
    bool plainFile = true;
    std::string setAsidePath;
};

// The check of the store, run by an ordinary user: in a child that gave up root when this runs
// as root (root reads and writes whatever the permissions say), else here.
Outcome CheckAsAnOrdinaryUser(const std::string& store)
{
    const auto check = [&store] {
        const StoreCheckResult result = CheckStoreFile(store.c_str());
        return Outcome{result.setAside, result.unusable, result.plainFile, result.setAsidePath.GetString()};
    };
    if (geteuid() != 0)
        return check();
    int answer[2] = {-1, -1};
    if (pipe(answer) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        const Outcome outcome = check();
        const std::string word = std::string(outcome.setAside ? "A" : "-") + (outcome.unusable ? "U" : "-") +
                                 (outcome.plainFile ? "P" : "-") + outcome.setAsidePath;
        (void)!write(answer[1], word.data(), word.size());
        _exit(0);
    }
    close(answer[1]);
    std::string word;
    char buffer[512];
    for (ssize_t got = 0; (got = read(answer[0], buffer, sizeof buffer)) > 0;)
        word.append(buffer, static_cast<size_t>(got));
    close(answer[0]);
    int status = 0;
    (void)waitpid(child, &status, 0);
    if (word.size() < 3)
        return {};
    return Outcome{word[0] == 'A', word[1] == 'U', word[2] == 'P', word.substr(3)};
}

// A store of one kind: made at the path, and what must be found at the set-aside path.
struct UnusableStore {
    const char* name;
    std::function<void(const std::string& store)> make;
    std::function<bool(const std::string& aside)> intact;
    bool plainFile;
};

const std::string kStoreBytes = "SQLite format 3 stands for a store of the user's";

const UnusableStore kUnusableStores[] = {
    {"a folder",
     [](const std::string& store) {
         ASSERT_TRUE(fs::create_directory(store));
         Write(store + "/note.txt", "kept");
     },
     [](const std::string& aside) { return fs::is_directory(aside) && Bytes(aside + "/note.txt") == "kept"; },
     false},
    {"a pipe", [](const std::string& store) { ASSERT_EQ(mkfifo(store.c_str(), 0600), 0); },
     [](const std::string& aside) { return fs::is_fifo(aside); }, false},
    {"a link back to itself", [](const std::string& store) { fs::create_symlink(store, store); },
     [](const std::string& aside) { return fs::is_symlink(fs::symlink_status(aside)); }, false},
    {"a file no one may read",
     [](const std::string& store) {
         Write(store, kStoreBytes);
         ASSERT_EQ(chmod(store.c_str(), 0), 0);
     },
     [](const std::string& aside) {
         struct stat seen {
         };
         return stat(aside.c_str(), &seen) == 0 && (seen.st_mode & 0777) == 0 &&
                seen.st_size == static_cast<off_t>(kStoreBytes.size());
     },
     true},
    {"a file no one may write",
     [](const std::string& store) {
         Write(store, kStoreBytes);
         ASSERT_EQ(chmod(store.c_str(), 0444), 0);
     },
     [](const std::string& aside) { return Bytes(aside) == kStoreBytes; }, true},
};

TEST(UnusableStore, IsSetAsideWholeAsItStood)
{
    for (const UnusableStore& kind : kUnusableStores) {
        SCOPED_TRACE(kind.name);
        TempDir folder;
        ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
        const std::string store = folder.File("tavo.db");
        kind.make(store);
        const Outcome outcome = CheckAsAnOrdinaryUser(store);
        EXPECT_TRUE(outcome.unusable);
        ASSERT_TRUE(outcome.setAside);
        EXPECT_EQ(outcome.plainFile, kind.plainFile);
        EXPECT_NE(outcome.setAsidePath.find("tavo.db.damaged-"), std::string::npos);
        EXPECT_TRUE(kind.intact(outcome.setAsidePath));
        // The name is free for a new store.
        EXPECT_FALSE(fs::exists(fs::symlink_status(store)));
    }
}

TEST(UnusableStore, ThatCannotBeMovedStaysAndIsCalledUnusable)
{
    TempDir folder;
    const std::string store = folder.File("tavo.db");
    Write(store, kStoreBytes);
    ASSERT_EQ(chmod(store.c_str(), 0), 0);
    // A folder the user may not change, as on a disk that refuses writes.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    const Outcome outcome = CheckAsAnOrdinaryUser(store);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0700), 0);
    EXPECT_TRUE(outcome.unusable);
    EXPECT_FALSE(outcome.setAside);
    EXPECT_EQ(fs::file_size(store), kStoreBytes.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(UnusableStore, ASoundStoreIsNotCalledUnusable)
{
    TempDir folder;
    ASSERT_EQ(chmod(folder.Path().c_str(), 0777), 0);
    const std::string store = folder.File("tavo.db");
    Write(store, "");
    ASSERT_EQ(chmod(store.c_str(), 0666), 0);
    const Outcome outcome = CheckAsAnOrdinaryUser(store);
    EXPECT_FALSE(outcome.unusable);
    EXPECT_FALSE(outcome.setAside);
    EXPECT_TRUE(fs::exists(store));
}

} // namespace unusable_store_test
