// Shrinking a picture file into a box: the scale, the kept aspect, the format and the failures.

#include "Tavo/media/PictureResize.h"
#include "tests/Tavo/media/PictureFiles.h"
#include "tests/support/TempDir.h"

#include "platform/gdi/Jpeg.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

// Writes flat JPEGs into a temporary folder, runs ResizePictureFile on them and judges the outcome
// by the target's size, the pixels decoded on the way and whether a target exists at all. The
// sized cases run through the parameterised fixture, the refusals through a plain test that sets
// up the application itself. Wide widens the ASCII paths one character to one UTF-16 unit.
std::u16string Wide(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

struct ResizeCase {
    int width;
    int height;
    PictureSize expected;
    uint64_t decoded; // pixels decoded for it: a large photo near its shrunk size, not its own
};

class PictureResizeTest : public ::testing::TestWithParam<ResizeCase>
{
  protected:
    void SetUp() override { platform::test::EnsureApplication(); }
    TempDir dir;
};

TEST_P(PictureResizeTest, FitsTheBoxKeepingItsShape)
{
    const ResizeCase& c = GetParam();
    const std::string source = dir.File("source.jpg");
    const std::string target = dir.File("target.jpg");
    ASSERT_TRUE(WriteJpeg(source, c.width, c.height, false));
    // The counter runs on from case to case, so only its growth across the resize is compared.
    const uint64_t before = platform::DecodedJpegPixels();
    ASSERT_TRUE(ResizePictureFile(Wide(source).c_str(), Wide(target).c_str(), 1024, 1024, u"image/jpeg"));
    EXPECT_EQ(platform::DecodedJpegPixels() - before, c.decoded);
    EXPECT_EQ(SizeOfPicture(target), c.expected);
}

// The smaller ratio scales both sides: 1024/4000 gives 1024 x 768, and 1024/3000 gives 341 x 1024.
// Decoding 4000 x 3000 at 2/8 would give 1000 x 750, too small to shrink from. The last two
// already fit and are not enlarged.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureResizeTest,
                         // 3/8 of 4000 x 3000 and of 1000 x 3000 still cover the shrunk pictures.
                         ::testing::Values(ResizeCase{4000, 3000, {1024, 768}, 1500 * 1125},
                                           ResizeCase{1000, 3000, {341, 1024}, 375 * 1125},
                                           ResizeCase{800, 600, {800, 600}, 800 * 600},
                                           ResizeCase{1024, 1024, {1024, 1024}, 1024 * 1024}));

TEST(PictureResizeFailures, UnknownFormatOrMissingSourceWritesNothing)
{
    platform::test::EnsureApplication();
    TempDir dir;
    const std::string source = dir.File("source.jpg");
    const std::string target = dir.File("target.jpg");
    ASSERT_TRUE(WriteJpeg(source, 2000, 1000, false));
    EXPECT_FALSE(ResizePictureFile(Wide(source).c_str(), Wide(target).c_str(), 1024, 1024, u"image/none"));
    // A 2000 x 1000 source fits this box without shrinking; the unknown format has to be refused
    // on that path too.
    EXPECT_FALSE(ResizePictureFile(Wide(source).c_str(), Wide(target).c_str(), 4096, 4096, u"image/none"));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(ResizePictureFile(Wide(dir.File("gone.jpg")).c_str(), Wide(target).c_str(), 1024, 1024,
                                   u"image/jpeg"));
    EXPECT_FALSE(std::filesystem::exists(target));

    CLSID png;
    EXPECT_TRUE(FindImageEncoder(u"image/png", &png));
    EXPECT_FALSE(FindImageEncoder(u"IMAGE/PNG", &png)); // the MIME type is compared exactly
}

} // namespace
