// The list rows' remove and select buttons drawn from the program's own pictures: one 50 x 24
// bitmap per state, the face and the mark of each as the rows show them.

#include "Tavo/controls/MyButton.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiBitmap.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

using namespace platform::test;

namespace
{

class RowButtonPictures : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        RegisterProgramResources();
        ASSERT_TRUE(page.Create(kTestTemplate));
    }
    void TearDown() override
    {
        page.DestroyWindow();
        DialogTestBase::TearDown();
    }
    CMyDialog page{kTestTemplate, nullptr};
};

TEST_F(RowButtonPictures, RemoveAndSelectButtonsShowTheirPictureInEachState)
{
    struct Case {
        CControlItem* (CMyDialog::*add)(int, int, int, int);
        const char* name;
    };
    const Case cases[] = {{&CMyDialog::AddRemoveButton, "remove"}, {&CMyDialog::AddSelectButton, "select"}};
    // The faces of the three pictures: light, the caption blue while pointed at or pressed, grey.
    const COLORREF faces[] = {RGB(236, 242, 249), RGB(59, 106, 153), RGB(226, 228, 231)};
    const auto near = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) <= 6 && std::abs(GetGValue(a) - GetGValue(b)) <= 6 &&
               std::abs(GetBValue(a) - GetBValue(b)) <= 6;
    };
    const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    TempDir dir;
    const char* keep = std::getenv("TAVO_SHOT_DIR");
    const std::string folder = keep != nullptr ? std::string(keep) + "/" : dir.Path();
    int y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CControlItem* item = (page.*c.add)(0, y, 50, 24);
        y += 30;
        for (int slot : {0, 1, 3}) { // every picture is a 50 x 24 bitmap of its own
            CBitmap picture;
            BITMAP info{};
            ASSERT_TRUE(picture.LoadBitmap(static_cast<UINT>(item->image_ids[slot])))
                << item->image_ids[slot];
            ASSERT_TRUE(picture.GetBitmap(&info));
            EXPECT_EQ(info.bmWidth, 50);
            EXPECT_EQ(info.bmHeight, 24);
        }
        item_windows::CreateButton(*item, &page); // the program's own button maker
        auto* button = dynamic_cast<CMyButton*>(item->window);
        ASSERT_NE(button, nullptr);
        button->ShowWindow(SW_SHOW);
        for (int state = 0; state < 3; ++state) {
            button->m_hover = state == 1 ? TRUE : FALSE;
            button->EnableWindow(state == 2 ? FALSE : TRUE);
            button->Invalidate();
            const Snapshot shot = RenderWindow(button->GetSafeHwnd());
            EXPECT_TRUE(shot.SavePng((folder + "row-" + c.name + std::to_string(state) + ".png").c_str()));
            SCOPED_TRACE(state);
            EXPECT_TRUE(near(shot.Pixel(6, 12), faces[state])) << std::hex << shot.Pixel(6, 12);
            // The mark sits in the middle: darker than the face, but lighter on the blue one.
            const COLORREF mark = shot.Pixel(25, 12);
            if (state == 1)
                EXPECT_GT(brightness(mark), brightness(faces[1]) + 200);
            else
                EXPECT_LT(brightness(mark), brightness(faces[state]) - 150);
            // A cross reaches its corners; three dots leave the space between them as face.
            const bool cross = std::string(c.name) == "remove";
            EXPECT_EQ(near(shot.Pixel(20, 7), faces[state]), !cross);
            EXPECT_EQ(near(shot.Pixel(17, 12), faces[state]), cross);
        }
    }
}

} // namespace
