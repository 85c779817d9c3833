// What a new user sees first: the program's own pictures in the resource table, the login
// window drawn with them and where it opens.

#include "MainWindowFixture.h"

#include "Tavo/core/LoginDlg.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/windows/Icon.h"
#include "platform/windows/Resource.h"
#include "platform/windows/WinApp.h"

#include <cstdlib>

namespace
{

using FirstSight = MainWindowFixture;

constexpr COLORREF kPanel = RGB(244, 247, 251);

struct Picture {
    UINT id;
    int width, height;
};

// Every bitmap id the windows load, at the size their code cuts or places it.
constexpr Picture kPictures[] = {
    {455, 320, 480},    {138, 30, 36},        {137, 30, 36},   {10007, 94, 36}, {10008, 94, 36},
    {10009, 94, 36},    {10010, 94, 36},      {10011, 94, 36}, {10012, 94, 36}, {410, 120, 28},
    {148, 36 * 16, 16}, {10013, 34 * 16, 16}, {647, 50, 40},   {463, 130, 130}, {248, 15 * 118, 56},
    {279, 13 * 80, 56}, {180, 80, 32},        {181, 80, 32},   {182, 80, 32},   {183, 80, 32},
    {444, 16, 16},
};

TEST_F(FirstSight, EveryPictureTheWindowsLoadIsInTheTable)
{
    for (const Picture& picture : kPictures) {
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(picture.id)) << picture.id;
        BITMAP info{};
        ASSERT_NE(bitmap.GetBitmap(&info), 0) << picture.id;
        EXPECT_EQ(info.bmWidth, picture.width) << picture.id;
        EXPECT_EQ(info.bmHeight, picture.height) << picture.id;
    }
    EXPECT_NE(LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kProgramIconId)), nullptr);
    EXPECT_NE(LoadCursor(AfxGetResourceHandle(), "list_size_cursor"), nullptr);
    EXPECT_NE(FindResource(nullptr, "new_order", "WAVE"), nullptr);
}

int CountWhere(const platform::test::Snapshot& shot, const CRect& rect, bool (*test)(COLORREF))
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += test(shot.Pixel(x, y)) ? 1 : 0;
    return count;
}

bool IsWhite(COLORREF c)
{
    return GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) > 235;
}

bool IsInk(COLORREF c)
{
    return GetRValue(c) < 170 && GetGValue(c) < 170 && GetBValue(c) < 190;
}

TEST_F(FirstSight, LoginWindowShowsTheNameTheCaptionsAndTheButtonsOnItsPicture)
{
    FakeService fake;
    OpenDialog(fake.Port());
    const platform::test::Snapshot shot = platform::test::RenderWindow(Login().GetSafeHwnd());
    if (const char* keep = std::getenv("TAVO_KEEP_LOGIN_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 480);

    // The product's name in white on the blue head.
    EXPECT_GT(CountWhere(shot, CRect(40, 110, 280, 150), &IsWhite), 400);
    // "用户名" above the user name box and "密码" above the password box.
    EXPECT_GT(CountWhere(shot, CRect(94, 210, 140, 229), &IsInk), 40);
    EXPECT_GT(CountWhere(shot, CRect(94, 258, 130, 277), &IsInk), 25);
    // The pictures beside the two boxes.
    EXPECT_GT(shot.CountDifferent(CRect(60, 225, 90, 261), kPanel), 100);
    EXPECT_GT(shot.CountDifferent(CRect(60, 272, 90, 308), kPanel), 100);
    // The buttons' faces carry their captions in white.
    EXPECT_GT(CountWhere(shot, CRect(70, 345, 140, 371), &IsWhite), 40);
    EXPECT_GT(CountWhere(shot, CRect(178, 345, 248, 371), &IsWhite), 40);
    // The check boxes' texts stand on the picture, without a grey box of their own.
    EXPECT_EQ(shot.Pixel(154, 330), kPanel);
    EXPECT_EQ(shot.Pixel(266, 330), kPanel);
    // ... while the boxes themselves keep their white faces.
    EXPECT_GT(shot.CountDifferent(CRect(58, 313, 76, 333), kPanel), 40);
    // The status band below is the picture's, not a painted patch.
    EXPECT_EQ(shot.Pixel(160, 430), kPanel);
}

TEST_F(FirstSight, LoginWindowOpensInTheMiddleOfTheWorkArea)
{
    FakeService fake;
    OpenDialog(fake.Port());
    CRect work;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    CRect window;
    dialog->GetWindowRect(&window);
    EXPECT_NEAR(window.CenterPoint().x, work.CenterPoint().x, 1);
    EXPECT_NEAR(window.CenterPoint().y, work.CenterPoint().y, 1);
}

} // namespace
