// The designer's small dialogs: the document-type chooser, the width and height prompt, the font
// and table-border dialogs, the item order dialog and the express-company picker.

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/print/RZGetWidthAndHeightDlg.h"
#include "Tavo/print/RZSelectBillDesignTypeDlg.h"
#include "Tavo/print/SelectExpressCompanyDlg.h"
#include "Tavo/print/SetFontDlg.h"
#include "Tavo/print/SetTableFormatDlg.h"
#include "Tavo/print/SortItemDlg.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"

#include <vector>

using namespace platform::test;

namespace
{

// Adds nothing to the shared fixture; the separate type gives these tests their own suite name.
class SmallDialogsTest : public DesignerFixture
{
};

// Runs the dialog modally; the action runs inside its loop with the dialog object.
template <class Dialog, class Action> INT_PTR RunModal(Dialog& dialog, int width, int height, Action action)
{
    // The sizes are set before DoModal so that they are in place when the dialog starts.
    dialog.m_requestedWidth = width;
    dialog.m_requestedHeight = height;
    dialog.m_initialWidth = width;
    dialog.m_initialHeight = height;
    // The dialog is captured by reference, which is valid because DoModal returns before the
    // caller's object goes out of scope. The action must lead to the dialog closing, or DoModal
    // would not return.
    PushModalAction([&dialog, action](HWND) { action(dialog); });
    return dialog.DoModal();
}

void Press(CWnd& dialog, int id)
{
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// Collects the button names in item order and leaves out OK and Cancel, so that tests compare just
// the choices offered.
std::vector<std::string> ButtonKeys(const CMyDialog& dialog)
{
    std::vector<std::string> keys;
    for (const CControlItem* item : dialog.GetItems()) {
        if (item->type == "button" && item->id != kCmdOk && item->id != kCmdCancel)
            keys.push_back(item->name.GetString());
    }
    return keys;
}

} // namespace

TEST_F(SmallDialogsTest, ChooserPlacesTheGrantedKindsInRowsOfThreeWithGroupsOnNewRows)
{
    Grant({"tms_design_s_order_ui", "tms_design_s_order", "wms_e_order_mg"});
    CRZSelectBillDesignTypeDlg dialog(&host);
    // This dialog is not run, so the size that the layout works with is set by hand before
    // BuildButtons.
    dialog.m_requestedWidth = 520;
    dialog.m_requestedHeight = 600;
    dialog.BuildButtons();
    std::vector<CPoint> places;
    for (const CControlItem* item : dialog.GetItems())
        places.push_back(item->name_rc.TopLeft());
    ASSERT_EQ(ButtonKeys(dialog),
              (std::vector<std::string>{"s_order_ui", "s_order_temp", "wms_express_order"}));
    // Columns are 150 apart and rows 60. The third button would have fitted at x = 340 on the
    // first row, but it opens a new group and so starts at (40, 70). The list covers all items, so
    // it also shows that nothing but the three buttons was created.
    EXPECT_EQ(places, (std::vector<CPoint>{CPoint(40, 10), CPoint(190, 10), CPoint(40, 70)}));
    EXPECT_EQ(dialog.GetItems()[0]->name_rc.Size(), CSize(140, 48));
    EXPECT_EQ(dialog.m_requestedHeight, 600); // y + 90 stays below the set height
}

TEST_F(SmallDialogsTest, ChooserOfflineShowsThePrintKindsButNoScreenLayouts)
{
    Grant({});
    // Offline, the print kinds appear although no right is granted. The mark belongs to the
    // session and not to the dialog, so it is cleared before the online half of the test.
    session->offlineMark = true;
    CRZSelectBillDesignTypeDlg dialog(&host);
    dialog.m_requestedWidth = 520;
    dialog.BuildButtons();
    EXPECT_EQ(ButtonKeys(dialog), (std::vector<std::string>{
                                      "s_order_temp", "s_order_label", "s_order_envelope", "s_order_receipt",
                                      "t_order", "t_order_label", "t_order_envelope", "t_order_receipt"}));
    session->offlineMark = false;
    // A second dialog starts without buttons, so an empty list here means that being online
    // without rights offers nothing.
    CRZSelectBillDesignTypeDlg online(&host);
    online.m_requestedWidth = 520;
    online.BuildButtons();
    EXPECT_TRUE(ButtonKeys(online).empty());
}

TEST_F(SmallDialogsTest, ChooserReturnsTheClickedKeyAndCaption)
{
    Grant({"fleet_m_order", "fleet_bill_dispatch_ui", "tms_design_receipt", "t_receipt"});
    struct Case {
        const char* caption;
        // The caption 回单 belongs to two kinds, so a case also says which match to click, counting
        // from 0.
        int occurrence;
        const char* key;
    };
    const Case cases[] = {
        {"维修单", 0, "dispatch_ui"}, {"回单", 0, "s_order_receipt"}, {"回单", 1, "t_order_receipt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        CRZSelectBillDesignTypeDlg dialog(&host);
        const INT_PTR result = RunModal(dialog, 520, 600, [&c](CRZSelectBillDesignTypeDlg& d) {
            int seen = 0;
            for (const CControlItem* item : d.GetItems()) {
                // The counter goes up only when the caption matches. For occurrence 1, the first
                // match compares 0 with 1 and moves on, and the second compares 1 with 1 and is
                // pressed.
                if (item->displayname == c.caption && seen++ == c.occurrence) {
                    // Pressing a kind closes the dialog with IDOK, without a separate OK, so the
                    // loop is left at once.
                    Press(d, item->id);
                    return;
                }
            }
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.m_chosenKey, c.key);
        EXPECT_EQ(dialog.m_chosenCaption, c.caption);
        EXPECT_EQ(dialog.m_record.GetValue("code"), c.key);
    }
}

TEST_F(SmallDialogsTest, WidthAndHeightComeBackAsTyped)
{
    // The texts come back unchanged: empty fields are accepted with IDOK, and 297.5 keeps its
    // decimal.
    const char* cases[][2] = {{"1050", "1400"}, {"", ""}, {"297.5", "12.5"}};
    for (const auto& c : cases) {
        CRZGetWidthAndHeightDlg dialog(&host);
        const INT_PTR result = RunModal(dialog, 400, 320, [&c](CRZGetWidthAndHeightDlg& d) {
            d.FindItem("width")->window->SetWindowText(c[0]);
            d.FindItem("height")->window->SetWindowText(c[1]);
            Press(d, 1911);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.m_width, c[0]);
        EXPECT_EQ(dialog.m_height, c[1]);
    }
}

TEST_F(SmallDialogsTest, FontDialogReturnsTheChosenFaceAsUtf8AndEmptyTextsWithoutAChoice)
{
    CSetFontDlg chosen(&host);
    ASSERT_EQ(
        RunModal(chosen, 320, 340,
                 [](CSetFontDlg& d) {
                     auto* face = static_cast<CMyComboBox*>(d.FindItem("font_name")->window);
                     // A negative result means that the face is not in the list; checking it here
                     // separates a missing font from a wrong result.
                     ASSERT_GE(face->SelectString("Noto Sans CJK SC", TRUE), 0);
                     static_cast<CMyComboBox*>(d.FindItem("font_size")->window)->SelectString("14", TRUE);
                     static_cast<CMyComboBox*>(d.FindItem("font_weight")->window)->SelectString("700", TRUE);
                     EXPECT_EQ(static_cast<CMyComboBox*>(d.FindItem("font_size")->window)->GetCount(), 22);
                     Press(d, 1911);
                 }),
        IDOK);
    // The record is read after DoModal has returned, so the choices must have been stored in it
    // before the dialog closed.
    EXPECT_EQ(chosen.m_record.GetValue("font_name"), "Noto Sans CJK SC");
    EXPECT_EQ(chosen.m_record.GetValue("font_size"), "14");
    EXPECT_EQ(chosen.m_record.GetValue("font_weight"), "700");

    CSetFontDlg empty(&host);
    // OK without a choice is accepted, and the empty fields let a caller tell "not chosen" from a
    // real value.
    ASSERT_EQ(RunModal(empty, 320, 340, [](CSetFontDlg& d) { Press(d, 1911); }), IDOK);
    for (const char* name : {"font_name", "font_size", "font_weight"})
        EXPECT_TRUE(empty.m_record.GetValue(name).IsEmpty()) << name;
}

TEST_F(SmallDialogsTest, BorderDialogShowsAndWritesOnlyItsSixBits)
{
    struct Case {
        UINT fmt;
        bool untickAll;
        UINT expected;
        std::vector<const char*> ticked;
    };
    // In the first row nothing is changed, so 0x804, which is 0x800 and 0x4, comes back as it was.
    // The second row loses exactly 0x10000, 0x800, 0x40, 0x8, 0x4 and 0x2, while 0x80000000 and
    // 0x1000 are not border bits and must survive.
    const Case cases[] = {
        {0x804, false, 0x804, {"hide_v_line", "hide_top_line"}},
        {0x80010000 | 0x1000 | 0x804 | 0x2 | 0x8 | 0x40, true, 0x80000000 | 0x1000, {}},
    };
    for (const Case& c : cases) {
        CControlItem list;
        list.type = "list";
        list.fmt = c.fmt;
        CSetTableFormatDlg dialog(&host);
        // The dialog edits this element directly, so the result is read from list.fmt and not from
        // a record.
        dialog.m_element = &list;
        std::vector<std::string> shown;
        const INT_PTR result = RunModal(dialog, 480, 400, [&](CSetTableFormatDlg& d) {
            // The names are visited in the order in which the cases list their ticked boxes,
            // because the two vectors are compared position by position.
            for (const char* name : {"hide_h_line", "hide_v_line", "hide_top_line", "hide_bottom_line",
                                     "hide_left_line", "hide_right_line"}) {
                CControlItem* box = d.FindItem(name);
                // The state is read before the box is unticked, so shown holds what the dialog
                // displayed on opening.
                if (box->GetValue() == "1")
                    shown.push_back(name);
                if (c.untickAll)
                    static_cast<CMyCheckBox*>(box->window)->SetCheck(FALSE, TRUE);
            }
            Press(d, 1911);
        });
        EXPECT_EQ(result, IDOK);
        if (!c.untickAll) {
            EXPECT_EQ(shown, std::vector<std::string>(c.ticked.begin(), c.ticked.end()));
        }
        EXPECT_EQ(list.fmt, c.expected);
    }
}

TEST_F(SmallDialogsTest, OrderDialogListsTabOrderFirstAndNumbersOrRelinks)
{
    CControlItem form;
    form.type = "table";
    // A tab order of -1 means that the item has none. Such an item is listed after the numbered
    // ones, so 3, 1, -1, 2 reads a, b, c, free.
    const int orders[] = {3, 1, -1, 2};
    const char* names[] = {"c", "a", "free", "b"};
    for (int i = 0; i < 4; ++i)
        form.AddItem(names[i], nullptr, nullptr, "string", "edit", 0)->tab_order = orders[i];
    std::vector<std::string> listed;
    for (const CControlItem* item : CSortItemDlg::ListedItems(&form))
        listed.push_back(item->name.GetString());
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "b", "c", "free"}));

    // The dialog: the first entry moved down, "上" on the first and "下" on the last do nothing.
    CSortItemDlg dialog(&host);
    dialog.m_element = &form;
    PushModalAction([&dialog](HWND) {
        dialog.m_list.SetCurSel(0);
        // Up on the first entry changes nothing, then Down turns a, b, c, free into b, a, c, free.
        // Down on the last entry changes nothing either.
        Press(dialog, CSortItemDlg::kUpId);
        Press(dialog, CSortItemDlg::kDownId);
        dialog.m_list.SetCurSel(3);
        Press(dialog, CSortItemDlg::kDownId);
        Press(dialog, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // OK numbers the entries from 1 in list order, so "free" loses its -1 and gets 4. Looking
    // items up by name keeps the checks independent of the order of the children.
    EXPECT_EQ(form.FindItemSz("b")->tab_order, 1);
    EXPECT_EQ(form.FindItemSz("a")->tab_order, 2);
    EXPECT_EQ(form.FindItemSz("c")->tab_order, 3);
    EXPECT_EQ(form.FindItemSz("free")->tab_order, 4);

    CControlItem list;
    list.type = "list";
    for (const char* name : {"x", "y", "z"})
        list.AddItem(name, nullptr, nullptr, "string", "edit", 0)->tab_order = -1;
    // With no tab order on any item, the columns are listed in child order: x, y, z.
    std::vector<CControlItem*> order = CSortItemDlg::ListedItems(&list);
    std::swap(order[0], order[2]);
    // For a list, the order is written by rearranging the children instead of numbering them, so
    // the swap gives z, y, x.
    CSortItemDlg::ApplyOrder(&list, order);
    ASSERT_EQ(list.GetChildCount(), 3);
    EXPECT_EQ(list.GetChild(0)->name, "z");
    EXPECT_EQ(list.GetChild(2)->name, "x");
}

TEST_F(SmallDialogsTest, ExpressPickerReturnsTheCompanyCodeAndItsNameInUtf8)
{
    CSelectExpressCompanyDlg dialog(&host);
    ASSERT_EQ(
        RunModal(dialog, 400, 350,
                 [](CSelectExpressCompanyDlg& d) {
                     static_cast<CMyComboBox*>(d.FindItem("express")->window)->SelectString("顺丰", TRUE);
                     Press(d, 1911);
                 }),
        IDOK);
    EXPECT_EQ(dialog.m_record.GetValue("code"), "SF");
    // The entry is selected by its GBK text, but the record holds the name in UTF-8, so the bytes
    // are compared with the converted string.
    EXPECT_EQ(std::string(dialog.m_record.GetValue("name").GetString()), GbkToUtf8String("顺丰"));
}
