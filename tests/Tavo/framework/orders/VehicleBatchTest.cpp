// The departure batch number: the local time to the second and six digits, 20 characters in
// all, whatever the draw.

#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace
{

TEST(VehicleBatchTest, IsTheLocalTimeFollowedBySixDigitsOfAtMost32767)
{
    const platform::test::PinnedWallClock clock(2026, 3, 7, 9, 5, 2);
    for (int draw = 0; draw < 200; ++draw) {
        const std::string batch = CMyDialog::NewVehicleBatch().str();
        ASSERT_EQ(batch.size(), 20u) << batch;
        EXPECT_EQ(batch.substr(0, 14), "20260307090502");
        for (const char c : batch)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << batch;
        EXPECT_LE(std::atoi(batch.substr(14).c_str()), 32767) << batch;
    }
}

} // namespace
