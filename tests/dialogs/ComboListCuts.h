#pragma once
// Every drop-down of a window opened as a user opens it (a click's focus first: a box of the
// service's records asks for them then; its list once they came) and its list read as drawn,
// down to the last row: the entries it draws cut.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/core/ProgramDone.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

// What the opened lists held, over every window looked at.
struct ComboListTally {
    int lists = 0;
    std::set<std::string> entries; // GBK, as drawn
    [[nodiscard]] bool Saw(const std::string& entry) const { return entries.count(entry) != 0; }
};

inline void CollectLiveCombos(CControlItem* item, std::vector<std::pair<CControlItem*, CMyComboBox*>>& boxes)
{
    if (CMyComboBox* box = item_windows::LiveComboOf(item))
        boxes.emplace_back(item, box);
    for (CControlItem* child : item->GetChildren())
        CollectLiveCombos(child, boxes);
}

// The rows of the open list as drawn, from its first to its last; those drawn cut described.
inline void ReadOpenList(CMyComboBox& box, const CControlItem& item, ComboListTally& tally,
                         std::vector<std::string>& cuts)
{
    CMyComboDropWnd& list = box.GetDropWnd();
    CRect place;
    list.GetClientRect(&place);
    for (;;) {
        (void)platform::test::RenderWindow(list.GetSafeHwnd());
        for (const platform::test::DrawnText& drawn : platform::test::DrawnTexts(list.GetSafeHwnd())) {
            tally.entries.insert(drawn.text);
            if (drawn.cut)
                cuts.push_back(item.name.str() + ": its list " + std::to_string(place.Width()) +
                               " px wide cuts \"" + platform::GbkToUtf8String(drawn.text) + "\"");
        }
        const int first = list.GetFirstVisibleIndex();
        for (int row = 0; row < list.VisibleRows(); ++row)
            list.ScrollDown();
        if (list.GetFirstVisibleIndex() == first)
            return;
    }
}

// Opens each shown drop-down of the window's items in turn and closes it again; the entries
// the lists drew cut, each described.
inline std::vector<std::string> EntriesCutInOpenedLists(CMyDialog& window, const CRZAPIClient& client,
                                                        ComboListTally& tally)
{
    std::vector<std::pair<CControlItem*, CMyComboBox*>> boxes;
    for (CControlItem* item : window.GetItems())
        CollectLiveCombos(item, boxes);
    std::vector<std::string> cuts;
    for (const auto& [item, box] : boxes) {
        // Shown on its window (the page's host itself may be hidden) and open to a click.
        if ((GetWindowLong(box->GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) == 0 || !box->IsEnabled())
            continue;
        box->SetFocus();
        EXPECT_TRUE(WaitUntilDone(client)) << item->name.str();
        box->ShowDropDown();
        EXPECT_TRUE(WaitUntilDone(client)) << item->name.str();
        if (!box->IsDropOpen())
            continue;
        ++tally.lists;
        ReadOpenList(*box, *item, tally, cuts);
        box->SendMessage(WM_DROP_PRIVATE, COMBO_CLOSE, 0);
    }
    return cuts;
}
