/*
 * Sizes the offscreen screen by two routes: as a request kept for the running test, and as a
 * screen file Qt reads when the application is made.
 */
#include "tests/walkthrough/WalkScreen.h"

#include "tests/walkthrough/WalkScreenOfTest.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

void UseWalkScreen(int width, int height)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::string(platform).rfind("offscreen", 0) != 0)
        return;
    // Once the application runs, the walkthrough resizes its screen to this.
    RequestWalkScreen(width, height);
    // A value with options, such as the offscreen:configfile= set below, is kept, so a later call
    // only makes the request.
    if (std::string(platform) != "offscreen")
        return;
    const std::string path = "/tmp/tavo-walk-screen-" + std::to_string(getpid()) + ".json";
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr)
        return;
    std::fprintf(file,
                 R"({"screens":[{"name":"walk","x":0,"y":0,"width":%d,"height":%d,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})",
                 width, height);
    std::fclose(file);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
}
