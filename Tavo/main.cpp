#include <cstdio>
#include <malloc.h>

#include "platform/Files.h"

int main()
{
    // Replies are read into trees of many small nodes; keeping freed memory in the process
    // instead of handing it back after every reply makes reading them several times faster.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    // The log lives beside the program; without it the program cannot run.
    std::string logPath = platform::ProgramFolder() + "tavo.log";
    FILE* log = _tfopen(logPath.c_str(), "a+t");
    if (log == nullptr) {
        std::fputs("创建日志文件错误!\n", stderr);
        return 1;
    }
    std::fclose(log);
    return 0;
}
