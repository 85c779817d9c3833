// The rate index of the embedded order form answers every lookup as a walk over the holders
// would, and looks at few records however many the holders have.

#include "Tavo/wms/embedded/WmsRateIndex.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The walk the index stands for: goods rates for a number, then customer-wide ones.
const CAPPParamItem* WalkRates(const CAPPParamItem* goods, const CAPPParamItem* customer,
                               const std::string& number, const std::string& feeType,
                               const std::string& feeName, const std::string& basis, const std::string& box)
{
    // Either the type or the name is enough, so a lookup of 9/unloading_fee also takes a rate
    // stored as 2/unloading_fee. An empty basis takes a rate of any basis, but the box is compared
    // exactly even when empty: a lookup without a box finds only rates without one.
    const auto matches = [&](const CAPPParamItem& rate) {
        return (GetParamValue(&rate, "f_type") == feeType || GetParamValue(&rate, "fee_name") == feeName) &&
               GetParamValue(&rate, "box_type") == box &&
               (basis.empty() || GetParamValue(&rate, "c_type") == basis);
    };
    // The first hit in holder order wins. An empty number skips this pass, and a number with no
    // match here falls through to the customer rates.
    if (!number.empty()) {
        for (const auto& rate : goods->children) {
            if (GetParamValue(rate.get(), "number") == number && matches(*rate))
                return rate.get();
        }
    }
    for (const auto& rate : customer->children) {
        if (GetParamValue(rate.get(), "number").empty() && matches(*rate))
            return rate.get();
    }
    return nullptr;
}

void AddRate(CAPPParamItem& holder, const std::string& number, const std::string& feeType,
             const std::string& feeName, const std::string& basis, const std::string& box)
{
    CAPPParamItem* rate = holder.AddObject("item");
    rate->AddChild("number", number);
    rate->AddChild("f_type", feeType);
    rate->AddChild("fee_name", feeName);
    rate->AddChild("c_type", basis);
    rate->AddChild("box_type", box);
}

TEST(WmsRateIndexTest, AnswersEveryLookupAsTheWalkDoes)
{
    const std::vector<std::string> numbers = {"", "GD-1", "GD-2"};
    // The last two pairs share a name with the first and a type with the second, so one lookup can
    // match records of two pairs and the holder order has to decide.
    const std::vector<std::pair<std::string, std::string>> fees = {{"2", "unloading_fee"},
                                                                   {"4", "forklift_fee"},
                                                                   {"11", "in_fee"},
                                                                   {"9", "unloading_fee"},
                                                                   {"4", "other"}};
    const std::vector<std::string> bases = {"", "1", "2"};
    const std::vector<std::string> boxes = {"", "20GP"};
    CAPPParamItem goods;
    CAPPParamItem customer;
    // Every combination twice over, in an order that puts later matches before earlier ones.
    for (int round = 0; round < 2; ++round) {
        for (const auto& box : boxes)
            for (const auto& [type, name] : fees)
                for (const auto& basis : bases)
                    for (const auto& number : numbers) {
                        AddRate(number.empty() ? customer : goods, number, type, name, basis, box);
                        // A goods-numbered line in the customer holder never counts.
                        if (!number.empty() && round == 0)
                            AddRate(customer, number, type, name, basis, box);
                    }
    }
    WmsRateIndex index;
    int asked = 0;
    // The lookups also ask for basis 3 and box 40HQ, which no record has, so misses are compared
    // too.
    for (const auto& number : numbers)
        for (const auto& [type, name] : fees)
            for (const auto& basis : std::vector<std::string>{"", "1", "3"})
                for (const auto& box : std::vector<std::string>{"", "20GP", "40HQ"}) {
                    SCOPED_TRACE(number + "/" + type + "/" + name + "/" + basis + "/" + box);
                    // Pointers are compared, so the second round's identical copy of a record
                    // would not do for the first.
                    EXPECT_EQ(index.Find(&goods, &customer, number.c_str(), type.c_str(), name.c_str(),
                                         basis.c_str(), box.c_str()),
                              WalkRates(&goods, &customer, number, type, name, basis, box));
                    ++asked;
                }
    // A handful of records per lookup, not the holders' hundreds.
    EXPECT_LT(index.Visited(), asked * 8LL);
    // Goods get 60 records a round, 120 in all; customer gets 30 a round plus the 60 numbered ones
    // of the first, also 120. These 240 give the bound above its meaning: 135 lookups may visit
    // fewer than 1080 records in total.
    EXPECT_GT(goods.children.size() + customer.children.size(), 200U);
}

TEST(WmsRateIndexTest, RebuildsAfterTheHoldersChange)
{
    CAPPParamItem goods;
    CAPPParamItem customer;
    AddRate(customer, "", "2", "unloading_fee", "1", "");
    WmsRateIndex index;
    EXPECT_EQ(index.Find(&goods, &customer, "", "2", "", "", ""), customer.children.front().get());
    customer.Clear();
    // The holder is back at one record, so its size does not show the change; Invalidate comes
    // before the next lookup.
    AddRate(customer, "", "3", "unloading_fee", "1", "");
    index.Invalidate();
    EXPECT_EQ(index.Find(&goods, &customer, "", "2", "", "", ""), nullptr);
    EXPECT_EQ(index.Find(&goods, &customer, "", "3", "", "", ""), customer.children.front().get());
    // A goods holder that grew is seen without being told.
    AddRate(goods, "GD-1", "3", "unloading_fee", "1", "");
    // The customer's rate of type 3 would match as a fallback, so only an index that took in the
    // new goods record returns this one.
    EXPECT_EQ(index.Find(&goods, &customer, "GD-1", "3", "", "", ""), goods.children.front().get());
}

} // namespace
