// The sales-order buttons by effective state, modes and pending changes: the editor's table
// and the list's, each case one line; the effective state read from the record's flags.

#include "Tavo/pss/sales/SalesOrderRules.h"
#include "Tavo/pss/common/PssOrderState.h"

#include <gtest/gtest.h>

namespace
{

// One situation and the buttons it must give. The first half is copied into
// PssOrderEditorSituation, the second compared with the result; the rows are filled by position,
// so a new field has to go to the same place in each row.
struct EditorCase {
    const char* what;
    const char* state;
    bool newMode, editMode;
    // The number of unsaved changes. In a saved order being modified, 0 leaves stock-out on and
    // save off, while 2 turns it round: save first, then stock out.
    int pending;
    bool saved, lines, selected;
    // add, modify, save, out, copy/delete, labels
    bool add, modify, save, out, lineEdit, labels;
};

} // namespace

TEST(SalesOrderRules, TheEditorsButtonsFollowStateModesAndPendingChanges)
{
    // Some rules to read off the rows: a new order can be saved with nothing pending; copy and
    // delete need a chosen line and an order in new or edit mode; the label buttons follow the
    // presence of lines, chosen or not; a verified order loses modify and save even with 3 changes
    // pending.
    const EditorCase cases[] = {
        {"new order", "1", true, false, 0, false, false, false, true, false, true, false, false, false},
        {"new order with a line chosen", "1", true, false, 1, false, true, true, true, false, true, false,
         true, true},
        {"stored, viewed", "1", false, false, 0, true, true, true, false, true, false, true, false, true},
        {"stored in 6, viewed", "6", false, false, 0, true, true, false, false, true, false, true, false,
         true},
        // Approved but not partly out: 出库 only in 1 and 6 here.
        {"approved, viewed", "3", false, false, 0, true, true, false, false, true, false, false, false, true},
        {"being modified, nothing typed", "1", false, true, 0, true, true, true, true, false, false, true,
         true, true},
        {"typed in a saved order", "1", false, true, 2, true, true, true, true, false, true, false, true,
         true},
        {"stocked out", "5", false, false, 0, true, true, true, false, true, false, false, false, true},
        {"stocked out, modified", "7", false, true, 1, true, true, true, false, false, true, false, false,
         true},
        {"verified, whatever the rights", "verified", false, false, 0, true, true, true, false, false, false,
         false, false, true},
        {"verified in edit mode", "verified", false, true, 3, true, true, true, false, false, false, false,
         false, true},
        {"invalidated", "invalid", false, false, 0, true, true, true, false, true, false, false, false, true},
        {"an order whose record did not load", "", false, false, 0, true, false, false, false, true, false,
         false, false, false},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh situation for each case, so nothing leaks from the one before. hasGrid keeps its
        // default, under which the line buttons can be on; the next test turns it off.
        PssOrderEditorSituation s;
        s.state = c.state;
        s.newMode = c.newMode;
        s.editMode = c.editMode;
        s.pendingChanges = c.pending;
        s.savedId = c.saved;
        s.hasLines = c.lines;
        s.lineSelected = c.selected;
        const PssOrderEditorButtons b = SalesOrderButtonStates(s);
        EXPECT_EQ(b.addLine, c.add);
        EXPECT_EQ(b.modify, c.modify);
        EXPECT_EQ(b.save, c.save);
        // The table's out column is the field move. Each of the last two columns stands for a pair
        // of buttons that must agree.
        EXPECT_EQ(b.move, c.out);
        EXPECT_EQ(b.copyLine, c.lineEdit);
        EXPECT_EQ(b.deleteLine, c.lineEdit);
        EXPECT_EQ(b.goodsLabels, c.labels);
        EXPECT_EQ(b.palletLabels, c.labels);
    }
}

TEST(SalesOrderRules, WithoutTheGoodsListTheLineButtonsStayOff)
{
    PssOrderEditorSituation s;
    s.state = "1";
    s.newMode = true;
    // Everything else here would allow the line buttons, a line being there and chosen, so the
    // missing grid alone has to turn them off. Adding a line does not depend on it.
    s.hasGrid = false;
    s.hasLines = true;
    s.lineSelected = true;
    const PssOrderEditorButtons b = SalesOrderButtonStates(s);
    EXPECT_FALSE(b.copyLine || b.deleteLine || b.goodsLabels || b.palletLabels);
    EXPECT_TRUE(b.addLine);
}

TEST(SalesOrderRules, TheListsButtonsFollowTheCurrentRowsEffectiveState)
{
    // The record's two flags and its state code as the service sends them, as text. A row goes
    // through EffectiveState first and the button table second, so a failure can lie in either.
    struct Case {
        const char* invalid;
        const char* verified;
        const char* code;
        // invalidate, remove, submit, unsubmit, approve, unapprove, out, unout, verify, unverify
        bool on[10];
    } const cases[] = {
        {"0", "0", "1", {true, false, true, false, false, false, false, false, false, false}},
        {"0", "0", "2", {false, false, false, true, true, false, false, false, true, false}},
        {"0", "0", "3", {false, false, false, false, false, true, true, false, true, false}},
        {"0", "0", "5", {false, false, false, false, false, false, false, true, true, false}},
        {"0", "0", "7", {false, false, false, false, false, false, false, true, true, false}},
        {"0", "0", "6", {true, false, false, false, false, false, true, false, true, false}},
        {"0", "0", "9", {false, false, false, false, false, false, false, false, true, false}},
        // The flags hide the code: invalid wins over verified.
        {"0", "1", "3", {false, false, false, false, false, false, false, false, false, true}},
        {"1", "1", "1", {false, true, false, false, false, false, false, false, false, false}},
        {"1", "0", "6", {false, true, false, false, false, false, false, false, false, false}},
        {"0", "0", "", {false, false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.invalid) + c.verified + c.code);
        // With flags 1 and 1 and code 1 the result must be invalid, so just remove is on, although
        // code 1 by itself would offer invalidate and submit. An empty code with both flags 0
        // turns every button off.
        const PssOrderListButtons b =
            SalesListButtonStates(pss_state::EffectiveState(c.invalid, c.verified, c.code));
        // The order must match that of the on column; the failure message gives the index alone,
        // so 6 means out and 7 its reversal.
        const bool got[10] = {b.invalidate, b.remove, b.submit, b.unsubmit, b.approve,
                              b.unapprove,  b.move,   b.unmove, b.verify,   b.unverify};
        for (int n = 0; n < 10; ++n)
            EXPECT_EQ(got[n], c.on[n]) << n;
    }
}
