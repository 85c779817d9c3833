// The T-order dialog's command bar: which buttons exist by the user's rights and the view mode,
// where they stand, and the print-after-save options as the local settings start them.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// Opens the order dialog at a fixed size of 1200 by 800 under different rights, view modes,
// layouts and local settings, and checks which controls exist and where they stand. Open creates
// the dialog, and BottomRow and Left read the places back from its items. Rights and settings have
// to be in place before Open is called, because the tests look at the controls as creation left
// them.
class TOrderCommandBarTest : public TOrderPageTest
{
  protected:
    std::unique_ptr<CRZTMSTOrderDlg> Open(int viewMode, const char* ui = "t1")
    {
        // The layout name, the new-order flag, the view mode and the size are all set before
        // Create, so the controls are built from them.
        login->tOrderUi = ui;
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        dialog->m_editNew = 1;
        dialog->m_dcMode = viewMode;
        dialog->SetDialogSize(1200, 800);
        // This is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return dialog;
    }
    // The bottom row's buttons left to right by their ids, exit included.
    static std::vector<int> BottomRow(CRZTMSTOrderDlg& dialog)
    {
        // Left edge and id are paired so that sorting gives the order on screen. A button that
        // does not exist is skipped, so the result shows both presence and order.
        std::vector<std::pair<int, int>> found;
        for (const int id : {1900, 1557, 1938, 1901, 1905, 1470, 1902, 1936})
            if (const CControlItem* button = dialog.FindItemById(id))
                found.emplace_back(button->name_rc.left, id);
        std::sort(found.begin(), found.end());
        std::vector<int> ids;
        for (const auto& [left, id] : found)
            ids.push_back(id);
        return ids;
    }
    static int Left(CRZTMSTOrderDlg& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        // A missing button gives -1, which fails the comparison with a place on the bar instead of
        // dereferencing null.
        return button != nullptr ? button->name_rc.left : -1;
    }
};

TEST_F(TOrderCommandBarTest, ButtonsByRightsAndViewMode)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        int viewMode;
        std::vector<int> row;
        int firstId; // the button that starts at x = 20
        bool options;
    };
    // 1900 and 1557 come with the right to create and 1938 with the right to update. 1901, 1905
    // and 1470 need either of the two, and 1902 and 1936 need neither. View mode leaves only those
    // last two even when both rights are held.
    const Case cases[] = {
        {"both rights",
         {"rz_t_order_new", "rz_t_order_update"},
         0,
         {1900, 1557, 1938, 1901, 1905, 1470, 1902, 1936},
         1900,
         true},
        {"update only", {"rz_t_order_update"}, 0, {1938, 1901, 1905, 1470, 1902, 1936}, 1938, true},
        {"new only", {"rz_t_order_new"}, 0, {1900, 1557, 1901, 1905, 1470, 1902, 1936}, 1900, true},
        {"neither right", {}, 0, {1902, 1936}, 1902, true},
        {"view mode", {"rz_t_order_new", "rz_t_order_update"}, 1, {1902, 1936}, 1902, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rights of the case before are removed first, since Grant would otherwise add to
        // them.
        env.rights.RemoveChildren("item");
        for (const char* right : c.rights)
            env.Grant(right);
        auto dialog = Open(c.viewMode);
        EXPECT_EQ(BottomRow(*dialog), c.row);
        // Whichever button comes first starts at 20, so the row closes up over buttons that are
        // not shown.
        EXPECT_EQ(Left(*dialog, c.firstId), 20);
        // Exit stands at the right whatever else is shown; the tools are there in every mode.
        const CControlItem* exit = dialog->FindItemById(kCmdExit);
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->name_rc.right, 1200 - 20);
        for (const int tool : {1376, 1366, 1675, 1808})
            EXPECT_NE(dialog->FindItemById(tool), nullptr) << tool;
        // The print options depend on the view mode alone: they are there without either right and
        // gone in view mode.
        EXPECT_EQ(dialog->FindItem("print_save_title") != nullptr, c.options);
        EXPECT_EQ(dialog->FindItem("label_columns") != nullptr, c.options);
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderCommandBarTest, PlacesFollowTheMeasuredCaption)
{
    env.Grant("rz_t_order_new");
    env.Grant("rz_t_order_update");
    auto dialog = Open(0);
    const CControlItem* fresh = dialog->FindItemById(kCmdNew);
    const CControlItem* copy = dialog->FindItemById(kCmdCopyNew);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(copy, nullptr);
    // Widths depend on the measured caption, so the places are worked out from the buttons
    // themselves. With b = 72 the step s is 72 + 9 = 81. A copy button 136 wide gives t = 60; it
    // runs from 101 to 237, and 1938 starts 8 px later at 81 + 120 + 44 = 245.
    const int b = fresh->name_rc.Width();
    const int s = b + b / 8;
    const int t = (copy->name_rc.Width() - 16) / 2;
    EXPECT_GE(b, 72);
    EXPECT_EQ(copy->name_rc.left, 20 + s);
    EXPECT_EQ(Left(*dialog, 1938), s + 2 * t + 44);
    EXPECT_EQ(Left(*dialog, 1901), s + 2 * t + 44 + s);
    EXPECT_EQ(Left(*dialog, 1905), Left(*dialog, 1901) + s);
    const CControlItem* savePrint = dialog->FindItemById(kCmdSaveAndPrint);
    ASSERT_NE(savePrint, nullptr);
    // Two steps, because 1905 stands between 1901 and the save-and-print button.
    EXPECT_EQ(savePrint->name_rc.left, Left(*dialog, 1901) + 2 * s);
    EXPECT_EQ(Left(*dialog, 1902), savePrint->name_rc.right + 8);
    // The bottom band starts at 800 - 32 - 48; its buttons are centred in its 48 px.
    const int top = 800 - 32 - 48 + (48 - fresh->name_rc.Height()) / 2;
    EXPECT_EQ(fresh->name_rc.top, top);
    // The tools: R = 1200 - 30; 70 px each, the screenshot 48, all on the option row.
    const int R = 1200 - 30;
    // The row's top is 692, so tools 22 px high end at 714, 6 px above the bottom band at 720.
    // With R = 1170 their left edges are 886, 960, 1034 and 1114.
    const int row = 800 - 32 - 48 - 28;
    for (const auto& [id, left, width] : {std::tuple{1376, R - 284, 70}, std::tuple{1366, R - 210, 70},
                                          std::tuple{1675, R - 136, 70}, std::tuple{1808, R - 56, 48}}) {
        const CControlItem* tool = dialog->FindItemById(id);
        ASSERT_NE(tool, nullptr) << id;
        EXPECT_EQ(tool->name_rc, CRect(left, row, left + width, row + 22)) << id;
    }
    dialog->DestroyWindow();
}

TEST_F(TOrderCommandBarTest, PrintOptionsStartFromTheLocalSettings)
{
    struct Case {
        const char* order;
        const char* columns;
        const char* orderBox;
        const char* columnsShown;
    };
    // Only the exact lower-case "true" ticks the box; "TRUE" does not. A column count from the
    // settings is shown if it lies in 1 to 6, as 3 and 6 do, while 0, 7 and text that is no number
    // show as 1.
    const Case cases[] = {
        {"true", "3", "1", "3"}, {"TRUE", "0", "0", "1"}, {"false", "7", "0", "1"},
        {"", "列", "0", "1"},    {"true", "6", "1", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order) + "/" + c.columns);
        // The settings are written before the dialog opens, since the options take their starting
        // values from them.
        ASSERT_TRUE(SetConfigValue("print_save_order", c.order));
        ASSERT_TRUE(SetConfigValue("label_columns", c.columns));
        ASSERT_TRUE(SetConfigValue("print_save_label_pos", "2"));
        auto dialog = Open(0);
        ASSERT_NE(dialog->FindItem("print_save_order"), nullptr);
        EXPECT_EQ(dialog->FindItem("print_save_order")->value, c.orderBox);
        EXPECT_EQ(dialog->FindItem("label_columns")->value, c.columnsShown);
        EXPECT_EQ(dialog->FindItem("print_save_label_pos")->value, "2");
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderCommandBarTest, LayoutT6OffersTheShipmentHistoryInsteadOfTheExpenses)
{
    for (const char* ui : {"t6", "t3"}) {
        SCOPED_TRACE(ui);
        auto dialog = Open(0, ui);
        // The two buttons exclude each other: t6 has 1987 and no 1376, and t3 the reverse.
        const bool t6 = std::string(ui) == "t6";
        EXPECT_EQ(dialog->FindItemById(1987) != nullptr, t6);
        EXPECT_EQ(dialog->FindItemById(1376) != nullptr, !t6);
        dialog->DestroyWindow();
    }
}

} // namespace
