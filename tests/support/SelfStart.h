#pragma once
// Starts this test program again as a child on the tests one filter names, so that a test can
// drive a real second process. The child gets the parent's environment with one variable set
// that tells it what to do, and without the shard settings: a shard of the parent's run would
// run none of the child's tests.

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace self_start
{

struct Child {
    std::string variable; // the variable that tells the child what to do
    std::string value;
    std::string testFilter; // the gtest filter of the child's tests
    std::string output;     // the file the child's stdout and stderr go to
    bool appendOutput = false;
    int input = -1; // the child's standard input, when not -1
};

// The child's pid, 0 when it could not be started.
inline pid_t Start(const Child& child)
{
    const std::string prefix = child.variable + "=";
    std::vector<std::string> environment = {prefix + child.value};
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (const std::string setting(*entry); setting.rfind(prefix, 0) != 0 &&
                                               setting.rfind("GTEST_TOTAL_SHARDS=", 0) != 0 &&
                                               setting.rfind("GTEST_SHARD_INDEX=", 0) != 0)
            environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
    self.resize(length > 0 ? static_cast<size_t>(length) : 0);
    std::string filter = "--gtest_filter=" + child.testFilter;
    char* argv[] = {self.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, child.output.c_str(),
                                     O_WRONLY | O_CREAT | (child.appendOutput ? O_APPEND : O_TRUNC), 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (child.input >= 0)
        posix_spawn_file_actions_adddup2(&actions, child.input, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return started == 0 ? pid : 0;
}

} // namespace self_start
