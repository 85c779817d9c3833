#include <cstdio>

#include "platform/Files.h"

int main()
{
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
