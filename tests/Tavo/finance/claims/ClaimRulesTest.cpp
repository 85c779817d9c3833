// What the claim pages read from a claim: the states the claimant still owns, the buttons of
// the claim list and of the write-off list, and a claim line's amount.

#include "Tavo/finance/claims/ClaimRules.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Turns short state and flag triples into in-memory claim rows and holds the claim rules to tables
// of expected answers. Rules about one claim take the row from ClaimOf directly, while the button
// rules first count rows into a census and then derive the buttons from it. Closed and invalid
// default to "0", so {"3"} alone is an open, valid claim in state 3.
struct ClaimFlags {
    const char* state;
    const char* closed = "0";
    const char* invalid = "0";
};

// The caller owns the table. Passing *ClaimOf(...) straight into a call works because the
// temporary lives until the full expression ends; a pointer kept longer needs a named owner.
std::unique_ptr<CRZTable> ClaimOf(const ClaimFlags& flags)
{
    auto claim = std::make_unique<CRZTable>();
    claim->SetValue("approve_state", flags.state);
    claim->SetValue("is_closed", flags.closed);
    claim->SetValue("is_invalid", flags.invalid);
    return claim;
}

TEST(ClaimRulesTest, OnlyTheClaimantsStatesAreEditableAndAClosedClaimNever)
{
    // Closing overrides the state: "0" is editable while open but not once closed. An empty state
    // is refused, yet the non-numeric "verified" is accepted.
    const struct {
        const char* state;
        const char* closed;
        bool editable;
    } cases[] = {{"0", "0", true},  {"4", "0", true},  {"5", "0", true}, {"1", "0", false},
                 {"3", "0", false}, {"0", "1", false}, {"", "0", false}, {"verified", "0", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsClaimEditable(*ClaimOf({c.state, c.closed})), c.editable)
            << c.state << " closed " << c.closed;
}

TEST(ClaimRulesTest, TheListsButtonsFollowTheCountedClaims)
{
    // In case 3 the "1" brings withdraw and the "0" brings submit and invalidate, so mixed rows
    // add up. In case 5 the already invalid "0" still switches invalidate on, although
    // IsClaimInvalidatable refuses that same row.
    const struct {
        std::vector<ClaimFlags> rows;
        bool submit, invalidate, withdraw, remove;
    } cases[] = {
        {{}, false, false, false, false},           {{{"0"}}, true, true, false, false},
        {{{"1"}}, false, false, true, false},       {{{"1"}, {"0"}}, true, true, true, false},
        {{{"3"}}, false, false, false, false},      {{{"3"}, {"0", "0", "1"}}, true, true, false, true},
        {{{"5"}, {"4"}}, true, true, false, false},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        ClaimCensus census;
        for (const ClaimFlags& row : cases[n].rows)
            CountClaim(census, *ClaimOf(row));
        const ClaimListButtons buttons = ClaimListButtonsOf(census);
        EXPECT_EQ(buttons.submit, cases[n].submit) << "case " << n;
        EXPECT_EQ(buttons.invalidate, cases[n].invalidate) << "case " << n;
        EXPECT_EQ(buttons.withdraw, cases[n].withdraw) << "case " << n;
        EXPECT_EQ(buttons.remove, cases[n].remove) << "case " << n;
    }
}

TEST(ClaimRulesTest, InvalidationTakesOnlyClaimsStillTheClaimantsAndNotYetInvalid)
{
    EXPECT_TRUE(IsClaimInvalidatable(*ClaimOf({"0"})));
    EXPECT_TRUE(IsClaimInvalidatable(*ClaimOf({"4"})));
    EXPECT_FALSE(IsClaimInvalidatable(*ClaimOf({"1"})));
    EXPECT_FALSE(IsClaimInvalidatable(*ClaimOf({"3"})));
    EXPECT_FALSE(IsClaimInvalidatable(*ClaimOf({"0", "0", "1"})));
}

TEST(ClaimRulesTest, AClaimIsWrittenOffOnlyFromAnApprovedOpenCurrentRow)
{
    // These own the rows that the case table points to, so they must outlive the loop.
    const auto approvedClaim = ClaimOf({"3"});
    const auto closedClaim = ClaimOf({"3", "1"});
    const auto waitingClaim = ClaimOf({"1"});
    const CRZTable* approved = approvedClaim.get();
    const CRZTable* closed = closedClaim.get();
    const CRZTable* waiting = waitingClaim.get();
    // Write-off depends on the current row, close and reopen on the counted ones. Cases 2 and 3
    // count the same pair and differ only in the current row, which alone turns write-off on; case
    // 4 has no current row and keeps close.
    const struct {
        std::vector<const CRZTable*> counted;
        const CRZTable* current;
        bool writeOff, close, reopen;
    } cases[] = {
        {{}, nullptr, false, false, false},
        // One ticked closed claim: it may be reopened, never written off again.
        {{closed}, closed, false, false, true},
        {{closed, approved}, closed, false, true, true},
        {{closed, approved}, approved, true, true, true},
        {{approved}, nullptr, false, true, false},
        {{waiting}, waiting, false, false, false},
    };
    for (size_t n = 0; n < std::size(cases); ++n) {
        ClaimWriteOffCensus census;
        for (const CRZTable* row : cases[n].counted)
            CountWriteOffClaim(census, *row);
        const ClaimWriteOffButtons buttons = ClaimWriteOffButtonsOf(census, cases[n].current);
        EXPECT_EQ(buttons.writeOff, cases[n].writeOff) << "case " << n;
        EXPECT_EQ(buttons.close, cases[n].close) << "case " << n;
        EXPECT_EQ(buttons.reopen, cases[n].reopen) << "case " << n;
    }
}

TEST(ClaimRulesTest, ALinesAmountIsPriceTimesQuantityAtTheFeeDecimals)
{
    // The amount is an integer in units of the last fee decimal: 12.5 x 3 = 37.5 gives 3750 at two
    // decimals. Both refused rows overflow INT64, the first in its product of about 10^22, the
    // second because its price fits unscaled but not multiplied by 100.
    const struct {
        const char* price;
        const char* quantity;
        int priceDecimals;
        int feeDecimals;
        ClaimLineOutcome outcome;
        INT64 amount;
    } cases[] = {
        {"12.5", "3", 2, 2, ClaimLineOutcome::Amount, 3750},
        {"0.333", "3", 3, 2, ClaimLineOutcome::Amount, 100},
        // Half away from zero on the dropped digits.
        {"0.125", "1", 3, 2, ClaimLineOutcome::Amount, 13},
        {"-0.125", "1", 3, 2, ClaimLineOutcome::Amount, -13},
        {"1.5", "0.3333", 2, 4, ClaimLineOutcome::Amount, 5000},
        // More fee decimals than the factors carry: the product is scaled up.
        {"2", "3", 0, 6, ClaimLineOutcome::Amount, 6000000},
        {"", "3", 2, 2, ClaimLineOutcome::Zero, 0},
        {"5", "0", 2, 2, ClaimLineOutcome::Zero, 0},
        {"99999999999", "99999999999", 2, 2, ClaimLineOutcome::Refused, 0},
        {"1234567890123456789", "1", 2, 2, ClaimLineOutcome::Refused, 0},
    };
    for (const auto& c : cases) {
        const ClaimLineAmount line = ClaimLineAmountOf(c.price, c.quantity, c.priceDecimals, c.feeDecimals);
        EXPECT_EQ(line.outcome, c.outcome) << c.price << " x " << c.quantity;
        // Zero and Refused both carry amount 0, so only the outcome tells them apart.
        EXPECT_EQ(line.amount, c.amount) << c.price << " x " << c.quantity;
    }
}

} // namespace
