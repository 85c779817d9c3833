// The dialog base's remaining services: item colours that keep a given black, permissions and
// departments of the session, text formats, form and list helpers and the grid messages.

#include "DialogHarness.h"

#include <gtest/gtest.h>

namespace
{

class CPlainDlg : public CMyDialog
{
  public:
    CPlainDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

CControlItem* NewItem(const char* kind, const char* itemName)
{
    auto* item = new CControlItem;
    item->type = kind;
    item->name = itemName;
    return item;
}

class DialogBaseRestTest : public DialogTestBase
{
};

TEST_F(DialogBaseRestTest, GivenBlackSurvivesDefaultsWhileUnsetColoursTakeThem)
{
    CPlainDlg dialog;
    auto* edit = NewItem("edit", "weight");
    ItemFaceColor(*edit) = RGB(0, 0, 0);
    ItemHoverFaceColor(*edit) = RGB(0, 0, 0);
    dialog.AddItem(edit);
    EXPECT_TRUE(ItemFaceColor(*edit).IsSet());
    EXPECT_EQ(ItemFaceColor(*edit), RGB(0, 0, 0));
    EXPECT_EQ(ItemHoverFaceColor(*edit), RGB(0, 0, 0));
    EXPECT_EQ(ItemSelectColor(*edit), RGB(135, 206, 250)); // never given: the default

    // A child inherits its parent's colours only where it has none, black counting as one.
    CControlItem form;
    form.bk_color = RGB(9, 9, 9);
    form.text_color = RGB(1, 2, 3);
    auto* child = NewItem("edit", "number");
    child->text_color = RGB(0, 0, 0);
    form.AddChild(child);
    EXPECT_EQ(child->bk_color, RGB(9, 9, 9));
    EXPECT_EQ(child->text_color, RGB(0, 0, 0));
    EXPECT_TRUE(child->text_color.IsSet());

    ItemColor copy = child->text_color;
    EXPECT_TRUE(copy.IsSet());
    copy.Reset();
    EXPECT_FALSE(copy.IsSet());
    EXPECT_EQ(static_cast<COLORREF>(copy), 0u);
}

} // namespace
