// What the purchase-order editor and list allow by state, mode and rights: one row of the
// tables per situation, the locks of verified and invalidated orders included.

#include "Tavo/pss/orders/PurchaseOrderRules.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderMgSubDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The arguments are the invalid flag, the verified flag and the state code. A flag counts when it
// is "1"; "0" and an empty string both let the next one decide, and three empty strings give an
// empty state.
TEST(PurchaseOrderRules, EffectiveStatePutsInvalidBeforeVerifiedBeforeTheCode)
{
    EXPECT_EQ(pss_state::EffectiveState("1", "1", "3"), "invalid");
    EXPECT_EQ(pss_state::EffectiveState("0", "1", "3"), "verified");
    EXPECT_EQ(pss_state::EffectiveState("0", "0", "3"), "3");
    EXPECT_EQ(pss_state::EffectiveState("", "", ""), "");
}

// The editor's buttons as one string: labels, copy, delete line, add, modify, save, stock-in.
std::string EditorButtons(const PssOrderEditorSituation& s)
{
    const PssOrderEditorButtons b = PurchaseOrderButtonStates(s);
    std::string text;
    // This order fixes what each digit of the expected strings means, so a button added or moved
    // here shifts every row of the table below.
    for (const bool on : {b.goodsLabels, b.copyLine, b.deleteLine, b.addLine, b.modify, b.save, b.move})
        text += on ? '1' : '0';
    return text;
}

TEST(PurchaseOrderRules, EditorButtonsFollowStateModeAndRights)
{
    struct Case {
        const char* what;
        PssOrderEditorSituation s;
        const char* expected; // labels copy delete add modify save stock-in
    };
    // A new order has no saved id, no lines and no selection set here, which is why copy and
    // delete stay off for it.
    PssOrderEditorSituation fresh;
    fresh.state = "1";
    fresh.newMode = true;
    PssOrderEditorSituation stored;
    stored.savedId = true;
    stored.hasLines = true;
    stored.lineSelected = true;
    // The situation is taken by value, so each row of the table starts from an unchanged copy of
    // the stored order.
    const auto with = [](PssOrderEditorSituation s, const char* state, bool edit, int changes) {
        s.state = state;
        s.editMode = edit;
        s.pendingChanges = changes;
        return s;
    };
    PssOrderEditorSituation noCreate = fresh;
    noCreate.mayCreate = false;
    PssOrderEditorSituation noUpdate = with(stored, "1", false, 0);
    noUpdate.mayUpdate = false;
    // Edit mode with a selected line would give "1111000"; without the grid labels, copy and
    // delete go off and adding a line stays on.
    PssOrderEditorSituation noGrid = with(stored, "1", true, 0);
    noGrid.hasGrid = false;
    // Read "1111010" as labels, copy, delete, add and save on, modify and stock-in off. Save
    // depends on pending changes as well as on edit mode: the same order with 0 changes gives
    // "1111000".
    const Case cases[] = {
        {"a new order: add and save, nothing to copy yet", fresh, "0001010"},
        {"a new order without the right to create", noCreate, "0001000"},
        {"stored in state 1, read-only", with(stored, "1", false, 0), "1000100"},
        {"stored in state 1 after 修改", with(stored, "1", true, 0), "1111000"},
        {"stored in state 1 with a change", with(stored, "1", true, 2), "1111010"},
        {"approved (3): stock-in from the saved order", with(stored, "3", false, 0), "1000101"},
        {"approved with a pending change: no stock-in", with(stored, "3", true, 1), "1000010"},
        {"partly in (6): lines open and stock-in", with(stored, "6", false, 0), "1000101"},
        {"stocked in (4): 修改 only", with(stored, "4", false, 0), "1000100"},
        {"stocked in (7) in edit mode saves changes", with(stored, "7", true, 1), "1000010"},
        {"verified: nothing but the labels", with(stored, "verified", false, 0), "1000000"},
        // An invalidated order is locked like a verified one.
        {"invalidated", with(stored, "invalid", false, 0), "1000000"},
        {"invalidated in edit mode", with(stored, "invalid", true, 3), "1000000"},
        {"a stored order without the right to change it", noUpdate, "1000000"},
        {"no goods grid: no labels and no line buttons", noGrid, "0001000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EditorButtons(c.s), c.expected);
    }
}

TEST(PurchaseOrderRules, LineCellsFollowTheState)
{
    // Three groups show here. States 1 and 6 open the ordered price and quantity, state 3 opens
    // the received quantity, place and batch but not the ordered figures, and 4, 7, verified and
    // invalid lock the cells tried.
    struct Case {
        const char* state;
        const char* column;
        bool editable;
    } const cases[] = {
        {"1", "p_price", true},
        {"6", "p_quantity", true},
        {"3", "quantity", true},
        {"3", "lc", true},
        {"3", "batch", true},
        {"3", "p_price", false},
        {"3", "p_quantity", false},
        {"4", "quantity", false},
        {"7", "lc", false},
        {"verified", "quantity", false},
        {"invalid", "p_price", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.column);
        EXPECT_EQ(PurchaseLineCellEditable(c.state, c.column), c.editable);
    }
}

// The list's buttons: invalidate delete submit unsubmit approve unapprove in unin verify unverify.
std::string ListButtons(const char* state)
{
    const PssOrderListButtons b = PurchaseListButtonStates(state);
    std::string text;
    // As in the editor's string, position gives the meaning: the first digit is invalidate and the
    // tenth is unverify.
    for (const bool on : {b.invalidate, b.remove, b.submit, b.unsubmit, b.approve, b.unapprove, b.move,
                          b.unmove, b.verify, b.unverify})
        text += on ? '1' : '0';
    return text;
}

TEST(PurchaseOrderRules, ListButtonsFollowTheEffectiveState)
{
    // For state "2" the string 1001100010 has digits 1, 4, 5 and 9 set: invalidate, unsubmit,
    // approve and verify. An invalidated order can still be deleted, a verified one can just be
    // unverified, and an empty state offers nothing.
    struct Case {
        const char* state;
        const char* expected;
    } const cases[] = {
        {"1", "1010000000"},        {"2", "1001100010"}, {"3", "0000011010"}, {"4", "0000000110"},
        {"6", "1000001010"},        {"7", "0000000110"}, {"5", "0000000010"}, {"invalid", "0100000000"},
        {"verified", "0000000001"}, {"", "0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(ListButtons(c.state), c.expected);
    }
}

} // namespace
