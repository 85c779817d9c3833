// The waybill money hand-over's rules without windows: the sheet's buttons by state and user, the
// records list's by the current row, and totals rounded per value before they are added.

#include "Tavo/finance/waybillmoney/HandOverRules.h"
#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Joins the names of the buttons that are on with single spaces, in the fixed order of the table
// below. With save and submit on, the text is "submit save"; with none on it is empty. The
// expected texts in the cases have to follow that same order.
std::string ShownButtons(const HandOverSheetButtons& on)
{
    std::string text;
    for (const auto& [flag, name] :
         {std::pair{on.close, "close"}, std::pair{on.modify, "modify"}, std::pair{on.submit, "submit"},
          std::pair{on.unsubmit, "unsubmit"}, std::pair{on.invalidate, "invalidate"},
          std::pair{on.remove, "remove"}, std::pair{on.save, "save"}})
        if (flag)
            text += std::string(text.empty() ? "" : " ") + name;
    return text;
}

// Each case fills a set of facts, lets WorkOutSheetButtons decide and compares the result as text.
// Submit, unsubmit and invalidate belong to the sheet's clerk, close belongs to its receiver while
// the sheet waits, and save needs a change.
TEST(HandOverRulesTest, TheSheetsButtonsFollowItsStateAndItsUsers)
{
    struct Case {
        const char* label;
        const char* state;
        // The cases fill these flags by position and they are all bool, so a flag added or moved
        // here shifts the values of every row without a compile error.
        bool invalid, isNew, editing, opIsUser, approverIsUser, row, changed, busy, capped;
        const char* expected;
    };
    // As an example, in "waiting, both" the user is clerk and receiver at once: close comes from
    // the receiver's side, unsubmit and invalidate from the clerk's, and remove is missing because
    // no row is current. In "unknown state" a row is current, yet remove stays off.
    const Case cases[] = {
        // A new sheet: nothing to hand over before it was saved.
        {"new, untouched", "draft", false, true, false, true, false, true, false, false, false, "remove"},
        {"new, receiver chosen", "draft", false, true, false, true, false, true, true, false, false,
         "remove save"},
        {"draft of the clerk", "draft", false, false, false, true, false, true, false, false, false,
         "modify submit invalidate remove"},
        {"draft of another", "draft", false, false, false, false, true, false, false, false, false, "modify"},
        {"draft in edit mode", "draft", false, false, true, true, false, false, true, false, false,
         "submit invalidate save"},
        {"waiting, clerk", "waiting", false, false, false, true, false, true, false, false, false,
         "modify unsubmit invalidate remove"},
        {"waiting, receiver", "waiting", false, false, false, false, true, false, false, false, false,
         "close modify"},
        {"waiting, both", "waiting", false, false, false, true, true, false, false, false, false,
         "close modify unsubmit invalidate"},
        {"done", "done", false, false, false, true, true, true, false, false, false, ""},
        {"done, changed", "done", false, false, false, true, true, true, true, false, false, "save"},
        {"invalidated draft", "draft", true, false, false, true, true, true, false, false, false, ""},
        {"unknown state", "", false, false, false, true, true, true, false, false, false, "modify"},
        // While a post is out or its outcome unknown nothing more is sent.
        {"waiting, busy", "waiting", false, false, false, true, true, true, true, true, false,
         "modify remove"},
        // Part of a sheet cut at the cap is never saved.
        {"capped", "draft", false, true, false, true, false, true, true, false, true, "remove"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no flag carries over from the one before.
        HandOverSheetFacts facts;
        facts.state = c.state;
        facts.invalid = c.invalid;
        facts.isNew = c.isNew;
        facts.editing = c.editing;
        // Derived from isNew, so the table holds no case in which a sheet is new and has an id, or
        // is saved and has none.
        facts.hasFormId = !c.isNew;
        facts.opIsUser = c.opIsUser;
        facts.approverIsUser = c.approverIsUser;
        facts.hasCurrentRow = c.row;
        facts.changed = c.changed;
        facts.busy = c.busy;
        facts.capped = c.capped;
        EXPECT_EQ(ShownButtons(WorkOutSheetButtons(facts)), c.expected) << c.label;
    }
}

// The user is "demo" throughout. Submit and invalidate need the user's own draft, close needs a
// waiting sheet addressed to the user, and remove needs an invalidated sheet, whoever its clerk or
// receiver is. A waiting sheet cannot be invalidated from the list, though its clerk can do so in
// the sheet itself.
TEST(HandOverRulesTest, TheRecordsListsButtonsFollowTheCurrentRowAndTheUser)
{
    const struct {
        const char* state;
        const char* invalid;
        const char* op;
        const char* approver;
        bool submit, close, invalidate, remove;
    } cases[] = {
        {"draft", "0", "demo", "zhangkj", true, false, true, false},
        {"draft", "0", "linfang", "demo", false, false, false, false},
        {"waiting", "0", "linfang", "demo", false, true, false, false},
        // A waiting sheet of another receiver cannot be closed here.
        {"waiting", "0", "demo", "zhangkj", false, false, false, false},
        {"done", "0", "demo", "demo", false, false, false, false},
        {"draft", "1", "demo", "demo", false, false, false, true},
        {"waiting", "1", "linfang", "zhangkj", false, false, false, true},
    };
    for (const auto& c : cases) {
        CRZTable row;
        row.SetValue("hand_over_state", c.state);
        row.SetValue("is_invalid", c.invalid);
        row.SetValue("op", c.op);
        row.SetValue("approver", c.approver);
        const HandOverRowButtons on = WorkOutRowButtons(&row, "demo");
        // The row's own values name the case in a failure message, as this table has no label
        // column.
        const std::string label = std::string(c.state) + "/" + c.invalid + "/" + c.op + "/" + c.approver;
        EXPECT_EQ(on.submit, c.submit) << label;
        EXPECT_EQ(on.close, c.close) << label;
        EXPECT_EQ(on.invalidate, c.invalidate) << label;
        EXPECT_EQ(on.remove, c.remove) << label;
    }
    // Without a current row the function is given null and has to answer with every button off.
    const HandOverRowButtons none = WorkOutRowButtons(nullptr, "demo");
    EXPECT_FALSE(none.submit || none.close || none.invalidate || none.remove);
    // Nobody logged in is nobody's sheet.
    CRZTable unnamed;
    // The op field is left unset, so it would compare equal to the empty user name; submit must
    // stay off all the same.
    unnamed.SetValue("hand_over_state", "draft");
    EXPECT_FALSE(WorkOutRowButtons(&unnamed, "").submit);
}

// Totals are whole numbers in the last decimal place, so with two decimals 67500 stands for
// 675.00. Rounding value by value makes the sum agree with the amounts as they are shown row by
// row.
TEST(HandOverRulesTest, EachAmountIsRoundedHalfUpBeforeItIsAdded)
{
    // With no decimals, 0.4 twice gives 0, where rounding the sum of 0.8 would give 1, and 0.5
    // twice gives 2. Empty and unreadable amounts count as zero. The last case starts at
    // 9223372036854775807 cents, the largest INT64, so one more cent no longer fits.
    const struct {
        std::vector<std::pair<const char*, const char*>> rows; // prepay, rebate
        int decimals;
        bool fits;
        INT64 prepay;
        INT64 rebate;
    } cases[] = {
        // Ten yuan and half a fen plus twenty yuan: thirty yuan and one fen.
        {{{"10.005", ""}, {"20", ""}}, 2, true, 3001, 0},
        {{{"120.00", "5.00"}, {"225.00", ""}, {"330.00", "12.50"}}, 2, true, 67500, 1750},
        {{{"0.4", "0.5"}, {"0.4", "0.5"}}, 0, true, 0, 2},
        {{}, 2, true, 0, 0},
        {{{"", ""}, {"abc", ""}}, 2, true, 0, 0},
        {{{"92233720368547758.07", ""}, {"0.01", ""}}, 2, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Sized before any address is taken: growing the vector later would move the rows and
        // leave the collected pointers dangling.
        std::vector<CRZTable> rows(c.rows.size());
        std::vector<const CRZTable*> pointers;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            rows[i].SetValue("prepay", c.rows[i].first);
            rows[i].SetValue("rebate", c.rows[i].second);
            pointers.push_back(&rows[i]);
        }
        const HandOverTotals totals = SumHandOverRows(pointers, c.decimals);
        EXPECT_EQ(totals.fits, c.fits) << c.prepay;
        // The totals mean something only when they fit, so the zeros in the overflow case are not
        // compared.
        if (c.fits) {
            EXPECT_EQ(totals.prepay, c.prepay);
            EXPECT_EQ(totals.rebate, c.rebate);
        }
    }
}

} // namespace
