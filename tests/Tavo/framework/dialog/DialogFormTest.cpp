// Forms built from control items: the stock builders, placement and scaling of real windows
// at each font-size setting, and a realistic form rendered to a PNG.

#include "DialogHarness.h"
#include "Tavo/controls/ButtonStyle.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Builds forms in a dialog subclass and compares the resulting item fields, child window
// rectangles and painted pixels with figures worked out in the tests. Cases that look at ids,
// lookups or preset rectangles need no window; cases about placement call Create, which makes the
// item windows through the fixture's window maker. Sizes, margins and items are therefore set
// before Create. The layout hook lets a test add buttons once the dialog has a window, because a
// caption can be measured only then. The fixture's environment supplies the font-size setting, so
// it is changed before the dialog is built.
class CFormDlg : public CMyDialog
{
  public:
    CFormDlg() : CMyDialog(kTestTemplate, nullptr) {}
    void OnLayout() override
    {
        // Calling an empty std::function throws, and most tests here set no hook.
        if (onLayout)
            onLayout(*this);
    }
    // Set it before Create, since the dialog calls OnLayout while its window is being made.
    std::function<void(CFormDlg&)> onLayout;
};

// The item starts with id 0 and no window; a test hands it to a dialog or a parent item, and the
// one test that takes an item back with RemoveItem deletes it itself.
CControlItem* MakeItem(const char* kind, const char* itemName, const CRect& valueRect)
{
    auto* item = new CControlItem;
    item->type = kind;
    item->name = itemName;
    item->value_rc = valueRect;
    return item;
}

// GetWindowRect answers in screen coordinates, so the result is turned into the parent's client
// coordinates, the ones the layout works in. The item must already have its window, so call this
// after Create.
CRect ChildRect(const CControlItem* item)
{
    CRect rect;
    item->window->GetWindowRect(&rect);
    item->window->GetParent()->ScreenToClient(&rect);
    return rect;
}

class DialogFormTest : public DialogTestBase
{
};

// Two 60-wide buttons with a gap of 30 take 150 pixels, so in a width of 800 the row starts at
// (800 - 150) / 2 = 325 and the second button at 325 + 60 + 30 = 415.
TEST_F(DialogFormTest, BottomRowIsCentredBelowTheFormAndBuiltOnce)
{
    CFormDlg dialog;
    dialog.m_requestedWidth = 800;
    dialog.m_captionHeight = 30;
    dialog.m_buttonMargin[3] = 50;
    dialog.AddEditButtons(false, false); // no window yet: the preset 60 x 26 stays
    const CControlItem* modify = dialog.FindItemById(kCmdModify);
    const CControlItem* save = dialog.FindItemById(kCmdSave);
    ASSERT_NE(modify, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(dialog.FindItemById(kCmdCopyNew), nullptr);
    EXPECT_EQ(modify->name_rc, CRect(325, 700, 385, 726));
    EXPECT_EQ(save->name_rc, CRect(415, 700, 475, 726));
    EXPECT_EQ(save->value_rc, CRect(0, 0, 60, 26));
    EXPECT_STREQ(modify->displayname, "修改");

    // The second call moves the existing pair instead of adding another: (1000 - 150) / 2 = 425,
    // and the item count stays at 2.
    dialog.m_requestedWidth = 1000;
    dialog.AddEditButtons(false, false);
    EXPECT_EQ(dialog.GetItems().size(), 2u);
    EXPECT_EQ(dialog.FindItemById(kCmdModify)->name_rc.left, 425);
}

// The builder looks for its caption among the item names first. On a match it returns that item
// with a new rectangle, here 5 + 70 = 75 for the right edge and 6 + 20 = 26 for the bottom, and
// adds none.
TEST_F(DialogFormTest, ButtonBuilderFindsAnItemNamedLikeItsCaption)
{
    CFormDlg dialog;
    auto* existing = MakeItem("edit", "查询条件", CRect());
    dialog.AddItem(existing);
    CControlItem* found = dialog.AddButtonItem("small_button", "查询条件", 0, 5, 6, 70, 20);
    EXPECT_EQ(found, existing);
    EXPECT_EQ(found->name_rc, CRect(5, 6, 75, 26));
    EXPECT_EQ(dialog.GetItems().size(), 1u);
}

TEST_F(DialogFormTest, ItemsTakeIdsOwnerAndDefaultColoursWhenAdded)
{
    CFormDlg dialog;
    auto* edit = MakeItem("edit", "weight", CRect(0, 0, 10, 10));
    edit->bk_color = RGB(1, 2, 3);
    dialog.AddItem(edit);
    auto* loose = MakeItem("edit", "loose", CRect());
    // With the second argument 1 the item joins the list and can be found by name, but gets
    // neither an id nor an owner.
    dialog.AddItem(loose, 1);
    EXPECT_EQ(edit->id, 2500);
    EXPECT_EQ(edit->owner, &dialog);
    EXPECT_EQ(edit->bk_color, RGB(1, 2, 3));       // set colours stay
    EXPECT_EQ(ItemTextColor(*edit), RGB(0, 0, 0)); // black reads as unset
    EXPECT_EQ(ItemHoverFaceColor(*edit), RGB(0, 51, 153));
    EXPECT_EQ(loose->id, 0);
    EXPECT_EQ(loose->owner, nullptr);
    EXPECT_EQ(dialog.FindItem("loose"), loose);
    // RemoveItem takes the item out without deleting it, so the test has to free it.
    dialog.RemoveItem(edit);
    EXPECT_EQ(dialog.GetItems().front(), loose);
    delete edit;
}

TEST_F(DialogFormTest, AFormBuiltBeforeItJoinsGivesItsFieldsIdsTheDialogHears)
{
    // Fields of a form tree added whole: each gets an id of the range whose edit notices the
    // dialog hears and the dialog as owner, so their changes count; a list's columns stay as
    // they are, and a field that already has an id keeps it.
    CFormDlg dialog;
    // The tree is complete before AddItem sees it, so the ids must come from a walk through the
    // children, including those of the nested group.
    auto* form = MakeItem("container", "FLEET", CRect());
    form->db_type = "table";
    CControlItem* name = MakeItem("edit", "fleet_name", CRect());
    form->AddChild(name);
    auto* group = MakeItem("container", "group", CRect());
    CControlItem* nested = MakeItem("edit", "remark", CRect());
    group->AddChild(nested);
    form->AddChild(group);
    CControlItem* fixed = MakeItem("button", "print", CRect());
    // An id set beforehand lies outside the 2500 to 3000 range and must survive the walk.
    fixed->id = 1420;
    form->AddChild(fixed);
    auto* list = MakeItem("list", "goods", CRect());
    CControlItem* column = MakeItem("edit", "weight", CRect());
    list->AddChild(column);
    form->AddChild(list);
    EXPECT_EQ(name->id, 0);
    dialog.AddItem(form);
    // The container and the list are checked like the edits, since they take ids too; finding each
    // one by its id also shows that no two of them share one.
    for (const CControlItem* field : std::initializer_list<const CControlItem*>{name, group, nested, list}) {
        EXPECT_GE(field->id, 2500) << field->name.str();
        EXPECT_LE(field->id, 3000) << field->name.str();
        EXPECT_EQ(field->owner, &dialog) << field->name.str();
        EXPECT_EQ(dialog.FindItemById(field->id), field) << field->name.str();
    }
    EXPECT_NE(name->id, nested->id);
    EXPECT_EQ(fixed->id, 1420);
    EXPECT_EQ(column->id, 0);
    EXPECT_EQ(column->owner, nullptr);
}

// Lookup by name goes down into a form container but stops at a list, whose children are its
// columns. An empty name and id 0 match no item, although items may well carry an empty alias or
// an id of 0.
TEST_F(DialogFormTest, FindItemSeesListsByAliasButNotInsideThem)
{
    CFormDlg dialog;
    auto* list = MakeItem("list", "goods", CRect());
    list->alias = "goods_list";
    list->AddChild(MakeItem("edit", "weight", CRect()));
    dialog.AddItem(list);
    auto* form = MakeItem("container", "RZ_ORDER", CRect());
    form->db_type = "table";
    form->AddChild(MakeItem("edit", "number", CRect()));
    dialog.AddItem(form);
    EXPECT_EQ(dialog.FindItem("goods_list"), list);
    EXPECT_EQ(dialog.FindItem("weight"), nullptr);
    EXPECT_NE(dialog.FindItem("number"), nullptr);
    EXPECT_EQ(dialog.FindItemIn("RZ_ORDER", "number"), dialog.FindItem("number"));
    EXPECT_EQ(dialog.FindItemIn("goods", "weight"), nullptr); // not of value kind "table"
    EXPECT_EQ(dialog.FindItem(""), nullptr);
    EXPECT_EQ(dialog.FindItemById(0), nullptr);
}

// One font-size setting: the sizes the form takes from it.
struct FontCase {
    int setting;
    int listCaption, listValue;
    int queryButtonFont; // points
    int measureMargin;   // added to the caption's width
    double fit;          // FitSizeToScreen factor
};

// Runs its test once for each FontCase, with the same dialog environment as the other form tests.
class DialogFontSizeTest : public DialogTestBase, public ::testing::WithParamInterface<FontCase>
{
};

TEST_P(DialogFontSizeTest, FormIsPlacedAndScaledFromItsDesign)
{
    const FontCase& c = GetParam();
    // Set before the dialog exists, because the fonts and the measured button sizes follow from
    // this setting.
    environment.fontSize = c.setting;
    CFormDlg dialog;
    dialog.m_scaleToWindow = 1;
    dialog.m_captionHeight = 32;
    dialog.SetDialogSize(1920, 1032);
    auto* list = MakeItem("list", "orders", CRect(0, 300, 1024, 700));
    dialog.AddItem(list);
    auto* edit = MakeItem("edit", "number", CRect(100, 100, 300, 140));
    dialog.AddItem(edit);
    auto* fixed = MakeItem("edit", "fixed", CRect(10, 10, 110, 30));
    // The flag is set before AddItem and Create, so the item is already marked when the layout
    // scales the others.
    fixed->fmt |= kFmtUnscaled;
    dialog.AddItem(fixed);
    dialog.AddCheckBox("show_select_only", "只显示选中", 400, 100, 90, 20);
    // Added from the hook and not here, because without a window the buttons would keep their
    // preset size.
    dialog.onLayout = [](CFormDlg& d) { d.AddQueryButtons(600, 100, 40); };
    ASSERT_TRUE(dialog.Create(kTestTemplate));

    // Fonts by the setting.
    EXPECT_EQ(list->name_font_size, c.listCaption);
    EXPECT_EQ(list->value_font_size, c.listValue);
    const CControlItem* query = dialog.FindItemById(kCmdQuery);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->name_font_size, c.queryButtonFont);

    // The query buttons grow to their measured caption, never below the preset.
    CFont font;
    // Repeats the measurement with the same font size and weight, so the expected width follows
    // the fonts of the machine instead of a fixed number.
    CreateRecipeFont(font, c.queryButtonFont, 550);
    CClientDC dc(&dialog);
    CFont* old = dc.SelectObject(&font);
    CRect text(0, 0, 0, 0);
    // DT_CALCRECT grows the rectangle to fit the text and draws nothing.
    dc.DrawText("查询", -1, &text, DT_CALCRECT);
    // The old font goes back before the context and the font are destroyed, as GDI needs for a
    // font to be deleted.
    dc.SelectObject(old);
    const int w = std::max(60, text.Width() + c.measureMargin);
    const int h = std::max(24, text.Height() + 2);
    EXPECT_EQ(query->value_rc, CRect(0, 0, w, h));
    // The gap is a sixth of the button's width, at most 12: a 60-wide button puts the next one at
    // 600 + 60 + 10 = 670, and from a width of 72 the gap stays at 12.
    EXPECT_EQ(dialog.FindItemById(1565)->name_rc.left, 600 + w + std::min(w / 6, 12));

    // 1920 x 1032 against 1024 x 768 below a 32-pixel band: 1333 wide, centred at 293.
    CRect client;
    dialog.GetClientRect(&client);
    // The figures below hold for exactly this client size, so another size ends the test here.
    ASSERT_EQ(client.Size(), CSize(1920, 1032));
    EXPECT_EQ(dialog.m_centerOffset, CPoint(293, 0));
    // The height is the tighter side: 1032 - 32 leaves 1000, and 1024 * 1000 / 768 gives 1333. The
    // spare width is (1920 - 1333) / 2 = 293 after truncation.
    const double sx = 1333.0 / 1024;
    const double sy = 1000.0 / 768;
    // Each edge is scaled and truncated by itself, which gives 130, 130, 390 and 182. Scaling a
    // width or height instead could differ by a pixel.
    CRect expected(static_cast<int>(100 * sx), static_cast<int>(100 * sy), static_cast<int>(300 * sx),
                   static_cast<int>(140 * sy));
    // The scaled box is 52 high; what exceeds the minimum item height is cut in equal halves from
    // top and bottom, at least one pixel each.
    const int cut = std::max(1, (expected.Height() - dialog.m_minItemHeight) / 2);
    expected.DeflateRect(1, cut, 0, cut);
    // The offsets come last because they are not scaled: the left edge ends at 130 + 1 + 293 =
    // 424.
    expected.OffsetRect(293, 32);
    EXPECT_EQ(ChildRect(edit), expected);
    // The item keeps the scaled rectangle without the inset, the centring or the band, so its left
    // is 130 while the window's is 424.
    EXPECT_EQ(edit->value_rect.left, static_cast<int>(100 * sx));

    // A fixed item keeps its design rectangle, below the band and not centred.
    EXPECT_EQ(ChildRect(fixed), CRect(11, 42, 110, 62));

    // Buttons keep their design size, centred in their scaled caption box.
    const CRect button = ChildRect(query);
    EXPECT_EQ(button.Size(), CSize(w, h));
    // The position scales although the size does not: 600 becomes 781, and 293 more gives 1074.
    EXPECT_EQ(button.left, static_cast<int>(600 * sx) + 293);

    // The check box is as wide as its box and caption need.
    const CControlItem* box = dialog.FindItem("show_select_only");
    auto* checkBox = dynamic_cast<CMyCheckBox*>(box->window);
    ASSERT_NE(checkBox, nullptr);
    EXPECT_EQ(ChildRect(box).Width(), checkBox->GetIdealWidth());

    // Dialogs opened from here grow with the setting.
    const CSize fitted = dialog.FitSizeToScreen(500, 400);
    // The factor goes through float as the expected arithmetic needs it, giving 550 x 440 at
    // setting 1 and 600 x 480 at setting 2.
    EXPECT_EQ(fitted, CSize(static_cast<int>(500 * static_cast<float>(c.fit)),
                            static_cast<int>(400 * static_cast<float>(c.fit))));
    dialog.DestroyWindow();
}

// Settings 1 and 2 share the 12-point button font, so there the measured width differs just by the
// margin, 10 against 14.
INSTANTIATE_TEST_SUITE_P(Settings, DialogFontSizeTest,
                         ::testing::Values(FontCase{0, 9, 10, 10, 6, 1.0}, FontCase{1, 11, 12, 12, 10, 1.1},
                                           FontCase{2, 13, 14, 12, 14, 1.2}));

TEST_F(DialogFormTest, UnscaledDialogKeepsDesignSizesBelowTheBand)
{
    CFormDlg dialog;
    dialog.m_captionHeight = 30;
    dialog.SetDialogSize(640, 480);
    auto* tall = MakeItem("edit", "tall", CRect(10, 10, 210, 50));
    auto* low = MakeItem("edit", "low", CRect(10, 60, 210, 78));
    dialog.AddItem(tall);
    dialog.AddItem(low);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // The design height is 40 and no scaling applies, so the cut starts from 40 itself. The band
    // moves the top to 10 + 30 + cut and the bottom to 50 + 30 - cut.
    const int cut = std::max(1, (40 - dialog.m_minItemHeight) / 2);
    EXPECT_EQ(ChildRect(tall), CRect(11, 40 + cut, 210, 80 - cut));
    EXPECT_EQ(ChildRect(low), CRect(11, 90, 210, 108)); // below the minimum: not centred
    // A zero size (minimising) leaves the layout alone.
    dialog.SendMessage(WM_SIZE, 0, 0);
    EXPECT_EQ(ChildRect(low), CRect(11, 90, 210, 108));
    dialog.DestroyWindow();
}

// Checks by pixel counts and sampled colours, not against a stored picture, so differences in
// glyph shapes between machines do not matter.
TEST_F(DialogFormTest, RealisticFormRendersWithStyledButtonsAndCaptions)
{
    TempDir temp;
    CFormDlg dialog;
    dialog.SetDialogSize(600, 320);
    dialog.m_requestedWidth = 600;
    dialog.m_designRect = CRect(0, 0, 600, 320);
    dialog.m_buttonMargin[3] = 60;
    const char* labels[] = {"运单号:", "发货人:", "收货人:"};
    const char* names[] = {"number", "consignor_name", "consignee_name"};
    for (int row = 0; row < 3; ++row) {
        auto* label = MakeItem("static", (std::string(names[row]) + "_label").c_str(), CRect());
        label->displayname = labels[row];
        // Rows are 40 apart and 24 high, so the label in row 1 runs from 60 to 84, level with its
        // edit.
        label->name_rc = CRect(20, 20 + 40 * row, 100, 44 + 40 * row);
        dialog.AddItem(label);
        auto* edit = MakeItem("edit", names[row], CRect(110, 20 + 40 * row, 330, 44 + 40 * row));
        edit->value = "YD20240001";
        edit->tab_order = row;
        dialog.AddItem(edit);
    }
    dialog.AddCheckBox("is_urgent", "加急", 360, 20, 80, 24);
    CControlItem* receipt = dialog.AddCheckBox("need_receipt", "回单", 360, 60, 80, 24);
    // The window maker reads the value when it creates the check box, so the tick must be set
    // before Create.
    receipt->value = "1";
    dialog.AddOkCancelButtons(false);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.ShowWindow(SW_SHOW);

    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog.GetSafeHwnd());
    ASSERT_TRUE(shot.SavePng(temp.File("form.png").c_str()));
    // The pixel positions below are client coordinates and match the picture only if one pixel
    // stands for one.
    ASSERT_EQ(shot.width, 600);

    // Each button shows the small-button face with white caption pixels on it.
    for (int id : {1911, 1905}) {
        const CRect button = ChildRect(dialog.FindItemById(id));
        // The buttons are centred in the 60-pixel strip at the bottom: a 26-high button ends at
        // 260 + (60 + 26) / 2 = 303, with 17 pixels free above and below.
        EXPECT_EQ(button.bottom, 320 - 60 + (60 + button.Height()) / 2);
        EXPECT_EQ(shot.Pixel(button.left + 3, button.top + button.Height() / 2), RGB(52, 118, 185));
        CRect inner = button;
        // Leaves out the button's edges, so that the pixels counted as different belong to the
        // caption.
        inner.DeflateRect(6, 4);
        const int notFace = shot.CountDifferent(inner, RGB(52, 118, 185));
        EXPECT_GT(notFace, 10) << "caption of " << id;
        // The upper bound catches a button painted mostly in another colour, which the lower bound
        // alone would let pass.
        EXPECT_LT(notFace, inner.Width() * inner.Height() / 2) << id;
    }
    // The check boxes paint their captions; the ticked one reports its state.
    for (const char* name : {"is_urgent", "need_receipt"}) {
        const CControlItem* box = dialog.FindItem(name);
        CRect caption = ChildRect(box);
        // Skips the tick box itself; otherwise its outline would count as caption even with no
        // text drawn.
        caption.left += 24;
        EXPECT_GT(shot.CountDifferent(caption, shot.Pixel(caption.right - 1, caption.top)), 10) << name;
    }
    EXPECT_TRUE(dynamic_cast<CMyCheckBox*>(dialog.FindItem("need_receipt")->window)->GetCheck());
    // The edits show their values.
    const CRect edit = ChildRect(dialog.FindItem("number"));
    EXPECT_GT(shot.CountDifferent(edit, shot.Pixel(edit.right - 3, edit.top + 3)), 20);
    dialog.DestroyWindow();
}

} // namespace
