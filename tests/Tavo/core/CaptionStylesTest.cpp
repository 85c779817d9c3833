// The caption styles of the dialogs: each style's colours and caption-button pictures from the
// program's own bitmaps, no buttons for a style outside 1 to 4, and the detail base's style and
// brushes.

#include "Tavo/controls/MyButton.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"
#include "platform/gdi/GdiBrush.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

using namespace platform::test;

namespace
{

// Checks what a caption style does to a dialog by creating one per style and comparing its fields,
// its buttons and a rendered close button. The dialog subclasses preset or expose members of the
// real ones, and the fixture registers the program's bitmaps before any dialog asks for its
// pictures. Style and starting colours are set in the constructor because Create is where the
// style takes effect; the detail base is checked on construction alone, without a window.
class CStyledDlg : public CMyDialog
{
  public:
    explicit CStyledDlg(int style) : CMyDialog(kTestTemplate, nullptr)
    {
        m_captionStyle = style;
        m_captionButtonFlags = 0x7;
        m_captionHeight = 30;
        m_captionTextColor = RGB(1, 2, 3);
        m_backgroundColor = RGB(4, 5, 6);
    }
    // Searches by control id among the four button members and returns null when no such button
    // was made, which is how the test recognises a style without buttons. The dialog keeps
    // ownership of the result.
    CMyButton* Button(UINT id) const
    {
        for (CMyButton* button :
             {m_closeButton.get(), m_maximizeButton.get(), m_restoreButton.get(), m_minimizeButton.get()})
            if (button != nullptr && button->GetDlgCtrlID() == static_cast<int>(id))
                return button;
        return nullptr;
    }
};

// The detail base as an editor sees it, with its brushes at hand.
class CBaseFormDlg : public CRZBaseDlg
{
  public:
    CBaseFormDlg() : CRZBaseDlg(kTestTemplate, nullptr) {}
    // A brush without a GDI object yields 0xFFFFFFFF. RGB leaves the top byte zero, so a missing
    // brush can't be mistaken for a colour the test expects.
    static COLORREF BrushColor(const CBrush& brush)
    {
        LOGBRUSH info{};
        return brush.GetLogBrush(&info) != 0 ? info.lbColor : 0xFFFFFFFF;
    }
};

class CaptionStyles : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        RegisterProgramResources();
    }
};

TEST_F(CaptionStyles, EachStyleSetsItsColoursAndPicturesOnlyStylesOneToFourMakeButtons)
{
    // Marks a colour the style must leave alone. No RGB value equals it, so it can't clash with a
    // real entry of the table.
    constexpr COLORREF kKept = 0xFFFFFFFF;
    struct Case {
        int style;
        COLORREF caption, text, frame;
        UINT closeNormal; // 0: no buttons at all
    };
    const Case cases[] = {
        {1, RGB(138, 87, 37), RGB(255, 255, 255), RGB(204, 204, 204), 260},
        {2, RGB(59, 106, 153), RGB(250, 250, 250), RGB(0, 128, 255), 253},
        {3, RGB(59, 106, 153), RGB(255, 255, 255), RGB(0, 128, 255), 253},
        {4, RGB(27, 49, 94), kKept, RGB(0, 104, 139), 281},
        {0, kKept, kKept, kKept, 0},
        {5, kKept, kKept, kKept, 0},
    };
    TempDir dir;
    // When the variable is set the pictures go to that directory and outlast the run; otherwise
    // they go to the temporary one.
    const char* keep = std::getenv("TAVO_SHOT_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CStyledDlg dialog(c.style);
        // Read before Create, which applies the style; read later, the comparison for styles 0 and
        // 5 would prove nothing.
        const COLORREF captionBefore = dialog.m_captionColor;
        const COLORREF frameBefore = dialog.m_frameColor;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        dialog.ShowWindow(SW_SHOW);
        EXPECT_EQ(dialog.m_captionColor, c.caption == kKept ? captionBefore : c.caption);
        // The constructor's RGB(1, 2, 3) is a colour no style uses, so finding it again shows that
        // the style did not touch the text colour. Style 4 is such a case although it sets caption
        // and frame.
        EXPECT_EQ(dialog.m_captionTextColor, c.text == kKept ? RGB(1, 2, 3) : c.text);
        EXPECT_EQ(dialog.m_backgroundColor, RGB(4, 5, 6)); // the dialog's own fill stays
        EXPECT_EQ(dialog.m_frameColor, c.frame == kKept ? frameBefore : c.frame);
        for (UINT id : {1904u, 1919u, 1920u, 1918u}) {
            CMyButton* button = dialog.Button(id);
            EXPECT_EQ(button != nullptr, c.closeNormal != 0) << id;
            if (button == nullptr)
                continue;
            // The restore button waits hidden until the window is maximised.
            EXPECT_EQ(button->IsWindowVisible() != FALSE, id != 1920) << id;
            EXPECT_NE(button->m_bitmaps[0].GetSafeHandle(), nullptr) << id;
        }
        if (c.closeNormal == 0) {
            dialog.DestroyWindow();
            continue;
        }
        // The close button shows its picture: the caption colour around a light cross.
        CMyButton* close = dialog.Button(1904);
        const Snapshot shot = RenderWindow(close->GetSafeHwnd());
        const std::string path = (keep != nullptr ? std::string(keep) + "/" : dir.Path()) + "caption-style-" +
                                 std::to_string(c.style) + ".png";
        EXPECT_TRUE(shot.SavePng(path.c_str()));
        // Allows each channel to differ by up to 3, so 138 matches 135 to 141, since the button
        // shows a bitmap and not a plain fill of the caption colour.
        const auto near = [](COLORREF a, COLORREF b) {
            return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
                   std::abs(GetBValue(a) - GetBValue(b)) <= 3;
        };
        // A point near the corner lies outside the cross and must show the caption colour.
        EXPECT_TRUE(near(shot.Pixel(2, 2), c.caption)) << std::hex << shot.Pixel(2, 2);
        const COLORREF centre = shot.Pixel(12, 12);
        // White sums to 765, while the brightest caption here, RGB(59, 106, 153), sums to 318. A
        // centre above 600 therefore belongs to the cross and not to the background.
        EXPECT_GT(GetRValue(centre) + GetGValue(centre) + GetBValue(centre), 600) << std::hex << centre;
        dialog.DestroyWindow();
    }
}

TEST_F(CaptionStyles, TheDetailBaseUsesStyleTwoAndRemakesItsBrushesFromItsColours)
{
    CBaseFormDlg form;
    EXPECT_EQ(form.m_captionStyle, 2);
    EXPECT_EQ(CBaseFormDlg::BrushColor(form.m_focusBrush), form.m_hoverFaceColor);
    EXPECT_EQ(CBaseFormDlg::BrushColor(form.m_radioBrush), form.m_disabledFaceColor);
    EXPECT_EQ(CBaseFormDlg::BrushColor(form.m_radioFocusBrush), form.m_selectColor);
    // The brushes already exist at this point, so the new colour can only show up if
    // RecreateBrushes reads the field again.
    form.m_disabledFaceColor = RGB(200, 190, 180);
    form.RecreateBrushes();
    EXPECT_EQ(CBaseFormDlg::BrushColor(form.m_radioBrush), RGB(200, 190, 180));
    // The accounting-item picker keeps the first style.
    CSelectAccountingItemDlg picker(nullptr);
    EXPECT_EQ(picker.m_captionStyle, 1);
}

} // namespace
