// The fuel-card lists' rules: the card commands by state, kind and loss report (a lost card
// after a rechargeable one), the operation commands, both palettes, and what counts as an amount.

#include "Tavo/fleet/fuel/OilCardRules.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Feeds hand-made records to the fuel-card rules and checks which commands are enabled, which
// colours a row takes and which texts count as amounts, with no window or service involved.
// CardRow builds a record holding just the named fields, so a field left out of a case is one the
// rule finds unset. The tables list combinations of state, kind and flags, and several rows differ
// in a single flag to show which condition wins.
std::unique_ptr<CRZTable> CardRow(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    auto row = std::make_unique<CRZTable>();
    for (const auto& [name, value] : fields)
        row->SetValue(name, value);
    return row;
}

// Every id here is tried in each case, so a command missing from a case's list is asserted to be
// off, not skipped. For a single card taken back, seven of the twelve are on and the other five,
// 1557 among them, must be off.
constexpr int kCardCommands[] = {1903, 1557, 1670, 1671, 1420, 1495, 1979, 1980, 1981, 1674, 1982, 1984};

TEST(OilCardRulesTest, CardCommandsFollowStateKindAndLoss)
{
    struct Case {
        const char* what;
        const char* type;
        const char* state;
        const char* lost;
        std::vector<int> on;
    };
    // A rechargeable card first, then the same card reported lost: nothing but 取消挂失 and 删除.
    const Case cases[] = {
        {"single taken back", "single", "take_back", "0", {1903, 1670, 1420, 1495, 1979, 1981, 1982}},
        {"the same card lost", "single", "take_back", "1", {1903, 1984}},
        {"master on hold", "master", "hold", "0", {1903, 1670, 1420, 1495, 1979, 1982}},
        {"returned", "single", "returned", "0", {1903, 1557, 1674}},
        {"in use", "daughter", "used", "0", {1420, 1495, 1980, 1982}},
        {"in use, loss flag empty", "single", "used", "", {1420, 1495, 1980, 1982}},
        {"disabled", "single", "disabled", "0", {1903, 1557, 1671, 1982}},
        {"lost and in use", "single", "used", "1", {1984}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty loss flag must read as not lost: the in-use row with an empty flag expects the
        // same four commands as the one with 0.
        const auto row = CardRow({{"oil_card_type", c.type}, {"state", c.state}, {"is_lost", c.lost}});
        for (const int id : kCardCommands) {
            const bool expected = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(OilCardCommandOn(id, row.get()), expected) << id;
        }
    }
    // With no row to act on, each command has to be off, and the rule must cope with the null
    // pointer itself.
    for (const int id : kCardCommands)
        EXPECT_FALSE(OilCardCommandOn(id, nullptr)) << id;
}

TEST(OilCardRulesTest, OperationCommandsFollowKindAndClosing)
{
    struct Case {
        const char* kind;
        const char* closed;
        std::vector<int> on;
    };
    // Closing a recharge swaps 1622 and 1455 for 1506 and leaves 1977 on. 1506 follows the closed
    // flag even for the kind used, while 1977 is on for recharge, refund and fuel but not for add.
    const Case cases[] = {
        {"recharge", "0", {1977, 1622, 1455}},
        {"recharge", "1", {1977, 1506}},
        {"refund", "0", {1977}},
        {"fuel", "0", {1977}},
        {"add", "0", {}},
        {"used", "1", {1506}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.closed);
        const auto row = CardRow({{"oil_card_op_type", c.kind}, {"is_closed", c.closed}});
        for (const int id : {1977, 1622, 1455, 1506}) {
            const bool expected = std::find(c.on.begin(), c.on.end(), id) != c.on.end();
            EXPECT_EQ(OilCardOpCommandOn(id, row.get()), expected) << id;
        }
    }
}

TEST(OilCardRulesTest, CardRowsTakeThePaletteOfTheirState)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<const char*, const char*>> fields;
        COLORREF background;
        COLORREF text;
    };
    // The flags are tried in order of strength: a card on hold is green, the invalid flag turns it
    // pale with grey text, and a loss report on top of that gives the grey of a lost card. An
    // unknown state is still painted, with both colours 0, which is black on black.
    const Case cases[] = {
        {"hold", {{"state", "hold"}}, RGB(153, 255, 153), RGB(10, 10, 10)},
        {"used", {{"state", "used"}}, RGB(133, 179, 255), RGB(10, 10, 10)},
        {"returned", {{"state", "returned"}}, RGB(250, 235, 215), RGB(10, 10, 10)},
        {"taken back", {{"state", "take_back"}}, RGB(180, 91, 62), RGB(255, 255, 255)},
        {"disabled", {{"state", "disabled"}}, RGB(192, 192, 192), RGB(10, 10, 10)},
        {"invalid", {{"state", "hold"}, {"is_invalid", "1"}}, RGB(250, 250, 250), RGB(128, 128, 128)},
        {"lost beats invalid",
         {{"state", "hold"}, {"is_lost", "1"}, {"is_invalid", "1"}},
         RGB(192, 192, 192),
         RGB(10, 10, 10)},
        {"unknown state", {{"state", "other"}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is a temporary that is gone after this statement, so the returned colours,
        // column names included, must not point into it.
        const OilCardRowColors colors = OilCardRowColorsFor(*CardRow(c.fields));
        EXPECT_TRUE(colors.paintRow);
        EXPECT_EQ(colors.background, c.background);
        EXPECT_EQ(colors.text, c.text);
        // Lost or not, the five cells keep their own colours.
        ASSERT_EQ(colors.cellCount, 5u);
        // The count was asserted just before, so index 1 exists. This cell stands as a sample of
        // the fixed five.
        EXPECT_STREQ(colors.cells[1].column, "is_lost");
        EXPECT_EQ(colors.cells[1].background, RGB(135, 206, 250));
    }
}

TEST(OilCardRulesTest, OperationRowsTakeThePaletteOfTheirKind)
{
    // An add row keeps its grey and has no coloured cells even when marked invalid, so its kind is
    // decided before the invalid flag.
    const OilCardRowColors added =
        OilCardOpRowColorsFor(*CardRow({{"oil_card_op_type", "add"}, {"is_invalid", "1"}}));
    EXPECT_EQ(added.background, RGB(192, 192, 192));
    EXPECT_EQ(added.cellCount, 0u);
    const OilCardRowColors recharge = OilCardOpRowColorsFor(*CardRow({{"oil_card_op_type", "recharge"}}));
    EXPECT_EQ(recharge.background, RGB(255, 204, 204));
    EXPECT_EQ(recharge.cellCount, 6u);
    // The closed flag replaces the recharge pink, 255, 204, 204, with grey 204, 204, 204.
    const OilCardRowColors closed =
        OilCardOpRowColorsFor(*CardRow({{"oil_card_op_type", "recharge"}, {"is_closed", "1"}}));
    EXPECT_EQ(closed.background, RGB(204, 204, 204));
    // With both flags set the invalid palette wins over the closed one, for the background and the
    // text alike.
    const OilCardRowColors invalid = OilCardOpRowColorsFor(
        *CardRow({{"oil_card_op_type", "fuel"}, {"is_closed", "1"}, {"is_invalid", "1"}}));
    EXPECT_EQ(invalid.background, RGB(250, 250, 250));
    EXPECT_EQ(invalid.text, RGB(128, 128, 128));
}

TEST(OilCardRulesTest, OnlyPlainNumbersAreAmounts)
{
    // A leading sign or a leading point is allowed, but there must be a digit, at most one point
    // and nothing else: a lone minus, an inner space, trailing letters and full-width digits are
    // all refused. The empty text is no amount either, while 0 is one; refusing a zero is left to
    // the dialog that saves it.
    const std::map<std::string, bool> cases = {
        {"300.50", true}, {"-50", true}, {"+7", true}, {"0", true},      {".5", true},    {"12abc", false},
        {"1 000", false}, {"", false},   {"-", false}, {"1.2.3", false}, {"１２", false},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(IsPlainAmount(text.c_str()), plain) << text;
}

} // namespace
