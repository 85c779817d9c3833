// The dispatch editor while an order is typed or shown: the button table by state, department and
// mode, the caption, the tracking text and the driver's freight.

#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"

#include <map>
#include <string>

namespace
{

// A missing button also counts as disabled, so an expected false can't tell an absent button from
// a greyed one. Only an expected true proves that the button was created.
bool Enabled(CMyDialog& dialog, int id)
{
    CControlItem* button = dialog.FindItemById(id);
    return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
}

TEST_F(FleetDispatchTest, ButtonsFollowStateDepartmentAndMode)
{
    // The rights must be granted before the editor opens: the bar holds 1901, 1905, 1937, 1938,
    // 1900 and 1557 only under a matching right, and without them the rows expecting true would
    // fail.
    for (const char* right : {"dispatch_insert", "dispatch_update", "dispatch_invalid"})
        env.Grant(right);
    OpenNew();
    CControlItem* form = editor->FindItem(CRZFleetDispatchDlg::kTable);
    auto* state = new CControlItem; // a designed form carries the state
    state->name = "dispatch_state";
    state->db_type = "string";
    ASSERT_TRUE(form->AddChild(state));

    struct Case {
        const char* label;
        bool isNew, editing, closed;
        const char* department;
        const char* dispatchState;
        int modified;
        // Only the ids listed here are checked; a row says nothing about the other buttons.
        std::map<int, bool> expected;
    };
    // Neighbouring rows differ in few inputs, so that each rule shows. For a new order, modified
    // going from 0 to 1 turns 1901 and 1905 on. The closed row also has modified 1 and the own
    // department, yet both stay off: closing outweighs a typed change.
    const Case cases[] = {
        {"new, untouched",
         true,
         false,
         false,
         "12",
         "",
         0,
         {{1901, false},
          {1905, false},
          {1938, false},
          {1937, false},
          {1900, false},
          {1557, false},
          {1936, true}}},
        {"new, typed", true, false, false, "12", "", 1, {{1901, true}, {1905, true}}},
        {"own, shown, to_departure",
         false,
         false,
         false,
         "12",
         "to_departure",
         0,
         {{1901, false}, {1937, true}, {1938, true}, {1900, true}, {1557, true}, {1902, true}}},
        {"own, shown, invalid", false, false, false, "12", "invalid", 0, {{1938, false}, {1937, false}}},
        {"own, editing, typed",
         false,
         true,
         false,
         "12",
         "waiting",
         1,
         {{1938, false}, {1901, true}, {1905, true}, {1937, false}}},
        {"other department, shown",
         false,
         false,
         false,
         "15",
         "to_departure",
         0,
         {{1938, true}, {1901, false}, {1905, false}, {1937, false}}},
        {"closed",
         false,
         false,
         true,
         "12",
         "waiting",
         1,
         {{1900, true},
          {1557, true},
          {1902, true},
          {1901, false},
          {1938, false},
          {1905, false},
          {1937, false}}},
    };
    // One editor serves all rows, so each pass must set every input again; a value left out would
    // carry over from the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        editor->m_editNew = c.isNew ? 1 : 0;
        editor->m_editModify = c.editing ? 1 : 0;
        editor->m_record.SetValue("is_closed", c.closed ? "1" : "0");
        // The session's department is "12", so "15" makes the order another department's.
        editor->FindItemIn(CRZFleetDispatchDlg::kTable, "department_id")->value = c.department;
        state->value = c.dispatchState;
        form->modified_count = c.modified;
        editor->UpdateButtons();
        for (const auto& [id, enabled] : c.expected)
            EXPECT_EQ(Enabled(*editor, id), enabled) << id;
    }
    // The last row leaves the count at 1; it is cleared so that TearDown destroys an editor with
    // no pending change.
    form->modified_count = 0;
}

TEST_F(FleetDispatchTest, CaptionNamesTheOrder)
{
    OpenNew();
    EXPECT_EQ(editor->GetCaptionText(), CString("新建派车单"));
    // Clearing the new flag switches the caption from the fixed text to the one built around the
    // number field.
    editor->m_editNew = 0;
    Field("number")->SetValue("PC2612180001");
    editor->UpdateCaption();
    EXPECT_EQ(editor->GetCaptionText(), CString("派车单信息－【PC2612180001】"));
}

TEST_F(FleetDispatchTest, TrackInfoListsTheKnownTimes)
{
    OpenNew();
    // The second time is left out on purpose: the expected lines are (1) and (3), so a number
    // belongs to its kind of time and isn't a running count.
    editor->m_record.SetValue("arrived_warehouse_time", "2026-12-18 08:10:00");
    editor->m_record.SetValue("arrived_time", "2026-12-18 13:45:00");
    editor->BuildTrackInfo();
    // The multi-line edit keeps the lines without their breaks' carriage returns.
    EXPECT_EQ(Field("track_info")->GetValue().str(),
              Utf8Text(u8"(1)到仓时间：2026-12-18 08:10:00\n(3)到达时间：2026-12-18 13:45:00"));
}

TEST_F(FleetDispatchTest, DriverFreightFollowsPriceAndWeight)
{
    // The two counts add up in the product: 3 + 4 gives seven decimals, so 12.5 * 3.2 is stored as
    // 40.0000000.
    session.priceDecimal = 3;
    session.weightDecimal = 4;
    // The fixture's "d1" layout is needed here, as the "rz_1" layout has no r_price or r_weight.
    OpenNew();
    Field("r_price")->SetValue("12.5");
    Field("r_weight")->SetValue("3.2");
    // The handler is called directly with the weight's id, after both factors are in place, since
    // it computes from the values the fields hold then.
    editor->OnItemModified(0, Field("r_weight")->id);
    // The exact product with both counts of decimals; the form shows it without the zeros.
    EXPECT_EQ(Field("r_freight")->value, "40.0000000");
    // The computed freight must be marked as modified too, although nobody typed it.
    EXPECT_EQ(Field("r_freight")->modified, 1);
}

} // namespace
