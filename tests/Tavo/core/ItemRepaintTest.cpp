// A windowless item whose value changes is repainted where the dialog draws it: below the
// caption band, and also where the centring moves it.

#include "Tavo/core/CoreItemServices.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"

#include <gtest/gtest.h>

namespace
{

constexpr UINT kRepaintTemplate = 7311;

struct RepaintCase {
    CPoint band;
    CPoint centre;
    RECT expected;
};

} // namespace

TEST(ItemRepaint, AChangedItemIsRepaintedWhereItIsDrawn)
{
    DialogTemplate t;
    t.id = kRepaintTemplate;
    t.style = WS_POPUP;
    t.cx = 300;
    t.cy = 200;
    RegisterDialogTemplate(t);
    CCoreItemServices services;
    CMyDialog dialog(kRepaintTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kRepaintTemplate));
    dialog.MoveWindow(0, 0, 400, 300);
    const RepaintCase cases[] = {
        {CPoint(0, 0), CPoint(0, 0), RECT{10, 10, 60, 30}},
        {CPoint(0, 30), CPoint(0, 0), RECT{10, 40, 60, 60}},
        // Centred: both the anchored and the centred place, one box around them.
        {CPoint(0, 30), CPoint(20, 0), RECT{10, 40, 80, 60}},
    };
    for (const RepaintCase& c : cases) {
        ::ValidateRect(dialog.m_hWnd, nullptr);
        dialog.m_scrollOffset = c.band;
        dialog.m_centerOffset = c.centre;
        services.InvalidateOwnerRect(dialog, CRect(10, 10, 60, 30));
        const RECT box = platform::test::PendingPaintBox(dialog.m_hWnd);
        EXPECT_EQ(box.left, c.expected.left) << c.band.y << "/" << c.centre.x;
        EXPECT_EQ(box.top, c.expected.top) << c.band.y << "/" << c.centre.x;
        EXPECT_EQ(box.right, c.expected.right) << c.band.y << "/" << c.centre.x;
        EXPECT_EQ(box.bottom, c.expected.bottom) << c.band.y << "/" << c.centre.x;
    }
    dialog.DestroyWindow();
}
