// The cargo class the centre's stock pages give each waybill by its volume per weight, at the
// borders of the classes and without a weight.

#include "Tavo/tms/distribution/RZTMSDistributionHistorySubDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(DistributionStockPagesTest, TheCargoClassFollowsVolumePerWeightAndNeedsAWeight)
{
    const struct {
        const char* weight;
        const char* volume;
        const char* kind;
    } cases[] = {
        {"2", "10", "泡货"},                                             // exactly 5
        {"2", "12", "泡货"}, {"2", "6", "重货"},                         // exactly 3
        {"2", "1", "重货"},  {"2", "8", "重泡"},                         // between
        {"0", "3", ""},                                                  // no weight: nothing is derived
        {"", "3", ""},       {"-1", "3", ""},    {"0.5", "2.4", "重泡"}, // 4.8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " " + c.volume);
        EXPECT_EQ(CRZTMSDistributionHistorySubDlg::ClassifyWeightVolume(c.weight, c.volume).str(),
                  std::string(c.kind));
    }
}

} // namespace
