// The walk's screen in a benchmark process: the size the walk asks for (the walkthroughs keep one
// per running test, and a benchmark runs none).

#include "tests/walkthrough/WalkScreenOfTest.h"

namespace
{

std::pair<int, int>& Asked()
{
    static std::pair<int, int> size{800, 800};
    return size;
}

} // namespace

void RequestWalkScreen(int width, int height)
{
    Asked() = {width, height};
}

std::pair<int, int> WalkScreenOfTest()
{
    return Asked();
}
