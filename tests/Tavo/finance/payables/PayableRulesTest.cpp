// The payables list's button counts and the payable 作废 may take.

#include "Tavo/finance/payables/PayableRules.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Checks the payable rules on bare records built from three text flags. CountPayable adds rows one
// at a time to a census, PayableButtonsOf turns that census into button states, and
// IsInvalidatablePayable judges one record by itself.
struct PayableFlags {
    const char* verified;
    const char* manual;
    const char* invalid = "0";
};

std::unique_ptr<CRZTable> PayableOf(const PayableFlags& flags)
{
    auto payable = std::make_unique<CRZTable>();
    payable->SetValue("is_verified", flags.verified);
    payable->SetValue("is_manual", flags.manual);
    payable->SetValue("is_invalid", flags.invalid);
    return payable;
}

TEST(PayableRulesTest, TheButtonsFollowTheCountedPayablesOnly)
{
    // With a verified manual row and an unverified row that is not manual, both verify and
    // unverify are on. Invalidate stays off, because neither row is unverified and manual at once.
    const struct {
        std::vector<PayableFlags> rows;
        bool verify, unverify, invalidate, remove;
    } cases[] = {
        {{}, false, false, false, false},
        // Two verified rows: 取消审核 only, whatever the rows not counted are.
        {{{"1", "1"}, {"1", "0"}}, false, true, false, false},
        {{{"0", "1"}}, true, false, true, false},
        {{{"0", "0"}}, true, false, false, false},
        {{{"1", "1"}, {"0", "0"}}, true, true, false, false},
        {{{"0", "1", "1"}}, true, false, true, true},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        // The census accumulates, so each case starts from a new one.
        PayableCensus census;
        for (const PayableFlags& row : cases[n].rows)
            CountPayable(census, *PayableOf(row));
        const PayableButtons buttons = PayableButtonsOf(census);
        EXPECT_EQ(buttons.verify, cases[n].verify) << "case " << n;
        EXPECT_EQ(buttons.unverify, cases[n].unverify) << "case " << n;
        EXPECT_EQ(buttons.invalidate, cases[n].invalidate) << "case " << n;
        EXPECT_EQ(buttons.remove, cases[n].remove) << "case " << n;
    }
}

TEST(PayableRulesTest, OnlyAnUnverifiedManualValidPayableIsInvalidated)
{
    // Each refused row differs from the accepted one in a single flag: verified, not manual, or
    // already invalid.
    const struct {
        PayableFlags flags;
        bool taken;
    } cases[] = {{{"0", "1"}, true}, {{"1", "1"}, false}, {{"0", "0"}, false}, {{"0", "1", "1"}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsInvalidatablePayable(*PayableOf(c.flags)), c.taken)
            << c.flags.verified << c.flags.manual << c.flags.invalid;
}

} // namespace
