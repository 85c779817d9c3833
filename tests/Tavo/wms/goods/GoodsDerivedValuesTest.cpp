// The goods editor's derived values as tables: package weight, volumes in their units, the
// package dimension text and the item volume taken from the package, overflow included; the
// byte limit of GBK texts; the editor's control widths.

#include "Tavo/wms/goods/GoodsDerivedValues.h"
#include "Tavo/wms/goods/GbkLimit.h"
#include "Tavo/wms/goods/GoodsFormLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

using goods_values::ItemVolumeStep;

struct WeightCase {
    const char* itemWeight;
    const char* pieces;
    std::optional<std::string> expected;
};

TEST(GoodsDerivedValues, PackageWeightIsItemWeightTimesWholePieces)
{
    const WeightCase cases[] = {
        {"1.5", "12", "18"},
        {"0.125", "8", "1"},
        {"2", "3.9", "6"},                    // pieces are whole: leading digits
        {"2", "abc", "0"},                    // no digits: no pieces
        {"", "12", "0"},                      // an empty weight counts as 0
        {"0.0000004", "1", "0"},              // beyond 6 decimals rounds away
        {"9000000000000", "2", std::nullopt}, // the product leaves 64 bits: nothing given
    };
    for (const WeightCase& c : cases)
        EXPECT_EQ(goods_values::PackageWeight(c.itemWeight, c.pieces), c.expected)
            << c.itemWeight << " x " << c.pieces;
}

struct VolumeCase {
    const char* l;
    const char* w;
    const char* h;
    const char* unit;
    const char* expectedUnit;
    const char* expectedVolume;
};

TEST(GoodsDerivedValues, VolumeIsInTheFormsUnitAndCm3WhenItHasNone)
{
    const VolumeCase cases[] = {
        {"10", "20", "30", "", "cm3", "6000"},
        {"10", "20", "30", "cm3", "cm3", "6000"},
        {"10", "20", "30", "m3", "m3", "0.006"},
        {"10", "20", "30", "dm3", "dm3", "6"},
        {"10", "20", "30", "L", "L", "0"}, // an unknown unit gives 0
        {"10", "20", "", "m3", "m3", "0"}, // an empty side counts as 0
        {"0.5", "0.5", "0.5", "cm3", "cm3", "0.125"},
        {"1.0005", "1", "1", "cm3", "cm3", "1.001"}, // each side read with 3 decimals
    };
    for (const VolumeCase& c : cases) {
        const auto volume = goods_values::VolumeOf(c.l, c.w, c.h, c.unit);
        ASSERT_TRUE(volume.has_value()) << c.l << "x" << c.w << "x" << c.h;
        EXPECT_EQ(volume->unit, c.expectedUnit);
        EXPECT_EQ(volume->volume, c.expectedVolume) << c.l << "x" << c.w << "x" << c.h << " " << c.unit;
    }
}

TEST(GoodsDerivedValues, VolumeBeyond64BitsIsNotGiven)
{
    // Each side fits; the product of the three does not.
    EXPECT_FALSE(goods_values::VolumeOf("3000000", "3000000", "3000", "m3").has_value());
    EXPECT_FALSE(goods_values::VolumeOf("99999999999999999999", "1", "1", "").has_value());
    EXPECT_TRUE(goods_values::VolumeOf("2000", "2000", "2000", "m3").has_value());
}

TEST(GoodsDerivedValues, PackageDimensionNeedsAllThreeSides)
{
    EXPECT_EQ(goods_values::PackageDimension("40", "30", "20"), std::optional<std::string>("40x30x20"));
    EXPECT_EQ(goods_values::PackageDimension("40", "30", ""), std::nullopt);
    EXPECT_EQ(goods_values::PackageDimension("", "30", "20"), std::nullopt);
}

struct ItemVolumeCase {
    const char* packageVolume;
    const char* pieces;
    const char* itemVolume;
    bool derived;
    ItemVolumeStep::Kind kind;
    const char* volume;
};

TEST(GoodsDerivedValues, ItemVolumeFollowsThePackageOnlyWhenNotTyped)
{
    const ItemVolumeCase cases[] = {
        {"0.06", "12", "", false, ItemVolumeStep::Write, "0.005"},
        {"0.06", "12", "0", false, ItemVolumeStep::Write, "0.005"},
        {"0.06", "12", "0.004", false, ItemVolumeStep::Keep, ""},      // typed by the user
        {"0.06", "10", "0.005", true, ItemVolumeStep::Write, "0.006"}, // derived before: follows
        {"0.06", "0", "0.005", true, ItemVolumeStep::Clear, ""},
        {"0.06", "0", "0.005", false, ItemVolumeStep::Keep, ""},
        {"0", "12", "", false, ItemVolumeStep::Keep, ""},           // no package volume
        {"0.1", "3", "", false, ItemVolumeStep::Write, "0.033333"}, // truncating division
    };
    for (const ItemVolumeCase& c : cases) {
        const ItemVolumeStep step =
            goods_values::ItemVolumeFromPackage(c.packageVolume, c.pieces, c.itemVolume, c.derived);
        EXPECT_EQ(step.kind, c.kind) << c.packageVolume << " / " << c.pieces << " over " << c.itemVolume;
        if (c.kind == ItemVolumeStep::Write) {
            EXPECT_EQ(step.volume, c.volume);
        }
    }
}

TEST(GoodsDerivedValues, PieceCountIsItsLeadingDigits)
{
    EXPECT_EQ(goods_values::ReadPieceCount("12"), 12);
    EXPECT_EQ(goods_values::ReadPieceCount("12箱"), 12);
    EXPECT_EQ(goods_values::ReadPieceCount("-3"), 0);
    EXPECT_EQ(goods_values::ReadPieceCount(""), 0);
    // A count past 64 bits stops growing rather than wrapping to a negative count.
    EXPECT_GT(goods_values::ReadPieceCount("99999999999999999999999"), 0);
}

TEST(GbkByteLimit, CutsOnWholeCharactersWithinTheBytes)
{
    const std::string twoHan = "\xBC\xD2\xB5\xE7";    // two Chinese characters, 4 bytes
    const std::string threeHan = twoHan + "\xB0\xD9"; // three
    EXPECT_EQ(CutGbkToBytes(twoHan, 4), twoHan);
    EXPECT_EQ(CutGbkToBytes(threeHan, 4), twoHan);
    // "A" and two characters: the second character would be split at byte 4, so it goes.
    EXPECT_EQ(CutGbkToBytes("A" + twoHan, 4), "A\xBC\xD2");
    EXPECT_EQ(CutGbkToBytes("ABCDE", 4), "ABCD");
    EXPECT_EQ(CutGbkToBytes("AB", 4), "AB");
}

TEST(GoodsFormWidths, FollowTheDialogWidth)
{
    const GoodsFormWidths w = GoodsWidthsFor(760);
    EXPECT_EQ(w.half, 250);
    EXPECT_EQ(w.full, 600);
    EXPECT_EQ(w.third, 133);
    EXPECT_EQ(w.quarter, 75);
    EXPECT_EQ(w.lowerThird, 116);
}

} // namespace
