// The font family list handed to the font pickers.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/SurfaceDC.h"

namespace
{

struct Seen {
    std::vector<std::string> names;
    std::vector<BYTE> charSets;
    int stopAfter = -1;
};

int Collect(const LOGFONT* lf, const TEXTMETRIC*, DWORD type, LPARAM lParam)
{
    auto* seen = reinterpret_cast<Seen*>(lParam);
    EXPECT_NE(type, 0u);
    seen->names.emplace_back(lf->lfFaceName);
    seen->charSets.push_back(lf->lfCharSet);
    return static_cast<int>(seen->names.size()) == seen->stopAfter ? 0 : 1;
}

std::vector<std::string> Enumerate(const char* face, BYTE charSet, Seen* seen)
{
    LOGFONT lf{};
    lf.lfCharSet = charSet;
    std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", face);
    EnumFontFamiliesEx(nullptr, &lf, &Collect, reinterpret_cast<LPARAM>(seen), 0);
    return seen->names;
}

class FontEnumTest : public ::testing::Test
{
  protected:
    void SetUp() override { platform::EnsureApplication(); }
};

TEST_F(FontEnumTest, EveryFamilyOnceWithAGbkNameThatFitsALogFont)
{
    Seen seen;
    std::vector<std::string> names = Enumerate("", DEFAULT_CHARSET, &seen);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& n : names) {
        EXPECT_FALSE(n.empty());
        EXPECT_LT(n.size(), static_cast<size_t>(LF_FACESIZE));
        EXPECT_EQ(platform::Utf8ToGbkString(platform::GbkToUtf8String(n)), n);
    }
    // The face the program's Chinese fonts stand for is among them, marked as writing Chinese.
    Seen chinese;
    std::vector<std::string> cjk = Enumerate("", GB2312_CHARSET, &chinese);
    ASSERT_FALSE(cjk.empty());
    EXPECT_LT(cjk.size(), names.size());
    for (BYTE cs : chinese.charSets)
        EXPECT_EQ(cs, GB2312_CHARSET);
}

TEST_F(FontEnumTest, NamedFamilyAndEarlyStop)
{
    Seen all;
    std::vector<std::string> names = Enumerate("", DEFAULT_CHARSET, &all);
    ASSERT_GE(names.size(), 2u);

    Seen one;
    EXPECT_EQ(Enumerate(names[1].c_str(), DEFAULT_CHARSET, &one), std::vector<std::string>{names[1]});
    Seen none;
    EXPECT_TRUE(Enumerate("No Such Family", DEFAULT_CHARSET, &none).empty());

    Seen stopped;
    stopped.stopAfter = 1;
    LOGFONT lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    EXPECT_EQ(EnumFontFamiliesEx(nullptr, &lf, &Collect, reinterpret_cast<LPARAM>(&stopped), 0), 0);
    EXPECT_EQ(stopped.names.size(), 1u);
}

} // namespace
