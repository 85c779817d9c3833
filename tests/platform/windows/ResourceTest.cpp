// The resource table: registered bytes through the resource API, LoadBitmap and PlaySound,
// strings, named cursors and the version block.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/system/Files.h"
#include "platform/system/Sound.h"
#include "platform/system/Sync.h"
#include "platform/windows/Icon.h"
#include "platform/windows/Resource.h"
#include "platform/windows/WinApp.h"

namespace
{

void Put(std::vector<BYTE>& out, size_t at, DWORD value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<BYTE>(value >> (8 * i));
}

// A whole 24-bit .bmp file of one colour (0xRRGGBB).
std::vector<BYTE> BmpBytes(int width, int height, DWORD colour)
{
    const int stride = (width * 3 + 3) & ~3;
    const size_t size = 54 + static_cast<size_t>(stride * height);
    std::vector<BYTE> b(size, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, static_cast<DWORD>(size), 4);
    Put(b, 10, 54, 4);
    Put(b, 14, 40, 4);
    Put(b, 18, static_cast<DWORD>(width), 4);
    Put(b, 22, static_cast<DWORD>(height), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Put(b, 54 + static_cast<size_t>(y * stride + x * 3), colour, 3);
    return b;
}

std::vector<BYTE> WaveBytes()
{
    std::vector<BYTE> w(44, 0);
    std::memcpy(w.data(), "RIFF", 4);
    w[4] = 36;
    std::memcpy(w.data() + 8, "WAVEfmt ", 8);
    std::memcpy(w.data() + 36, "data", 4);
    return w;
}

class ResourceTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::EnsureApplication();
        platform::ClearResources();
        platform::InstallResourceFinders();
    }
};

TEST_F(ResourceTest, RegisteredBytesComeBackThroughTheResourceApi)
{
    std::vector<BYTE> png = BmpBytes(3, 2, 0xFF0000);
    platform::RegisterResource(301, "PNG", png.data(), png.size());
    std::vector<BYTE> wave = WaveBytes();
    platform::RegisterResource("new_order", "WAVE", wave.data(), wave.size());

    struct Case {
        LPCTSTR name;
        LPCTSTR type;
        const std::vector<BYTE>* bytes;
    } cases[] = {
        {MAKEINTRESOURCE(301), "PNG", &png},
        {MAKEINTRESOURCE(301), "png", &png},
        {"#301", "PNG", &png},
        {"NEW_ORDER", "wave", &wave},
        {MAKEINTRESOURCE(302), "PNG", nullptr},
        {MAKEINTRESOURCE(301), "WAVE", nullptr},
        {"new_order", "PNG", nullptr},
    };
    for (const Case& c : cases) {
        HRSRC res = FindResource(nullptr, c.name, c.type);
        if (c.bytes == nullptr) {
            EXPECT_EQ(res, nullptr);
            EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
            continue;
        }
        ASSERT_NE(res, nullptr);
        HGLOBAL block = LoadResource(nullptr, res);
        const void* data = LockResource(block);
        ASSERT_EQ(SizeofResource(nullptr, res), c.bytes->size());
        EXPECT_EQ(std::memcmp(data, c.bytes->data(), c.bytes->size()), 0);
    }
}

TEST_F(ResourceTest, ReplacedEntryKeepsEarlierHandlesReadable)
{
    const char first[] = "first";
    platform::RegisterResource(7, "PNG", first, sizeof first);
    HRSRC old = FindResource(nullptr, MAKEINTRESOURCE(7), "PNG");
    const char second[] = "second!";
    platform::RegisterResource(7, "PNG", second, sizeof second);
    EXPECT_STREQ(static_cast<const char*>(LockResource(LoadResource(nullptr, old))), "first");
    HRSRC now = FindResource(nullptr, MAKEINTRESOURCE(7), "PNG");
    EXPECT_STREQ(static_cast<const char*>(LockResource(LoadResource(nullptr, now))), "second!");
}

TEST_F(ResourceTest, LoadBitmapAndPlaySoundReadTheTable)
{
    std::vector<BYTE> png = BmpBytes(5, 4, 0x00FF00);
    platform::RegisterResource(140, RT_BITMAP, png.data(), png.size());
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(140));
    BITMAP info{};
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 4);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(141));

    std::vector<BYTE> wave = WaveBytes();
    platform::RegisterResource("new_order", "WAVE", wave.data(), wave.size());
    platform::RegisterResource("not_wave", "WAVE", png.data(), png.size());
    EXPECT_TRUE(PlaySound("new_order", nullptr, SND_RESOURCE | SND_ASYNC));
    EXPECT_FALSE(PlaySound("not_wave", nullptr, SND_RESOURCE | SND_ASYNC));
    EXPECT_FALSE(PlaySound("old_order", nullptr, SND_RESOURCE | SND_ASYNC));
}

TEST_F(ResourceTest, LoadStringTruncatesOnCharacterBoundaries)
{
    platform::RegisterStringResource(101, "关于 Tavo(&A)...");
    const std::string full = "关于 Tavo(&A)...";
    struct Case {
        int size;
        std::string expected;
    } cases[] = {
        {64, full},  {static_cast<int>(full.size()) + 1, full},
        {4, "关"}, // 3 bytes of room: the second character would be split
        {5, "关于"}, {1, ""},
    };
    for (const Case& c : cases) {
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        int n = LoadString(nullptr, 101, buffer, c.size);
        EXPECT_EQ(n, static_cast<int>(c.expected.size())) << c.size;
        EXPECT_EQ(std::string(buffer), c.expected) << c.size;
    }
    char buffer[8] = "keep";
    EXPECT_EQ(LoadString(nullptr, 102, buffer, 8), 0);
    EXPECT_STREQ(buffer, "");

    CString s = "unchanged";
    EXPECT_FALSE(s.LoadString(102));
    EXPECT_EQ(s, CString("unchanged"));
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, CString(full.c_str()));
}

TEST_F(ResourceTest, NamedCursorLoadsOnlyWhenRegistered)
{
    EXPECT_EQ(LoadCursor(nullptr, "list_size_cursor"), nullptr);
    std::vector<BYTE> png = BmpBytes(32, 32, 0x000000);
    platform::RegisterCursorResource("list_size_cursor", png.data(), png.size(), 16, 16);
    HCURSOR cursor = LoadCursor(AfxGetResourceHandle(), "list_size_cursor");
    ASSERT_NE(cursor, nullptr);
    EXPECT_NE(cursor, LoadCursor(nullptr, IDC_SIZEWE));
    EXPECT_EQ(LoadCursor(nullptr, "LIST_SIZE_CURSOR"), cursor);
    SetCursor(cursor);
    EXPECT_EQ(GetCursor(), cursor);
    const char broken[] = "not an image";
    platform::RegisterCursorResource("broken", broken, sizeof broken, 0, 0);
    EXPECT_EQ(LoadCursor(nullptr, "broken"), nullptr);

    // A name can stand for a standard shape; the program's art is then not needed.
    platform::RegisterCursorResource("split", IDC_SIZEWE);
    EXPECT_EQ(LoadCursor(nullptr, "split"), LoadCursor(nullptr, IDC_SIZEWE));
    platform::RegisterCursorResource("nothing", MAKEINTRESOURCE(1));
    EXPECT_EQ(LoadCursor(nullptr, "nothing"), nullptr);
}

TEST_F(ResourceTest, VersionBlockOfTheOwnExecutable)
{
    char own[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileName(nullptr, own, MAX_PATH), 0u);
    DWORD handle = 1;
    EXPECT_EQ(GetFileVersionInfoSize(own, &handle), 0u); // nothing registered yet

    platform::RegisterVersionResource(1, 2, 149, 7);
    DWORD size = GetFileVersionInfoSize(own, &handle);
    ASSERT_GT(size, 0u);
    EXPECT_EQ(handle, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfo(own, handle, size, block.data()));
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\", reinterpret_cast<LPVOID*>(&info), &length));
    EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(info->dwSignature, VS_FFI_SIGNATURE);
    CString text;
    text.Format("v%d.%d.%d.%d", HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS));
    EXPECT_EQ(text, CString("v1.2.149.7"));

    EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\080404b0\\ProductVersion",
                               reinterpret_cast<LPVOID*>(&info), &length));
    EXPECT_FALSE(GetFileVersionInfo(own, 0, size - 1, block.data()));
    EXPECT_EQ(GetFileVersionInfoSize("/bin/sh", &handle), 0u);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_TYPE_NOT_FOUND);
}

} // namespace

TEST_F(ResourceTest, IconsLoadFromTheTableOrAsStandardOnes)
{
    std::vector<BYTE> bmp = BmpBytes(16, 16, 0xFF0000);
    platform::RegisterIconResource(MAKEINTRESOURCE(128), bmp.data(), bmp.size());
    platform::RegisterIconResource("tray", bmp.data(), bmp.size());
    const char broken[] = "not an image";
    platform::RegisterIconResource("broken", broken, sizeof broken);
    HINSTANCE module = AfxGetResourceHandle();
    HICON mainIcon = LoadIcon(module, MAKEINTRESOURCE(128));
    ASSERT_NE(mainIcon, nullptr);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(128)), mainIcon); // shared
    EXPECT_NE(LoadIcon(module, "TRAY"), nullptr);
    EXPECT_NE(LoadIcon(module, "TRAY"), mainIcon);
    EXPECT_EQ(LoadIcon(module, "broken"), nullptr);
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(129)), nullptr);
    // The standard icons, each its own.
    HICON standard[] = {LoadIcon(nullptr, IDI_APPLICATION), LoadIcon(nullptr, IDI_ERROR),
                        LoadIcon(nullptr, IDI_QUESTION), LoadIcon(nullptr, IDI_WARNING),
                        LoadIcon(nullptr, IDI_INFORMATION)};
    for (size_t i = 0; i < std::size(standard); ++i) {
        ASSERT_NE(standard[i], nullptr);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(standard[i], standard[j]);
        EXPECT_NE(standard[i], mainIcon);
    }
    EXPECT_TRUE(DestroyIcon(mainIcon));
    EXPECT_TRUE(DestroyIcon(standard[0]));
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(0x1234)));
}

TEST_F(ResourceTest, DrawIconPaintsTheIconAtItsStandardSize)
{
    std::vector<BYTE> bmp = BmpBytes(16, 16, 0x0000FF);
    platform::RegisterIconResource(MAKEINTRESOURCE(128), bmp.data(), bmp.size());
    HICON icon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(128));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap canvas;
    ASSERT_TRUE(canvas.CreateCompatibleBitmap(&dc, 64, 64));
    CBitmap* old = dc.SelectObject(&canvas);
    dc.FillSolidRect(0, 0, 64, 64, RGB(255, 255, 255));
    EXPECT_TRUE(dc.DrawIcon(CPoint(8, 4), icon));
    EXPECT_FALSE(dc.DrawIcon(0, 0, nullptr));
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_EQ(dc.GetPixel(8, 4), blue);
    EXPECT_EQ(dc.GetPixel(8 + 31, 4 + 31), blue);
    EXPECT_EQ(dc.GetPixel(8 + 32, 4 + 16), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(7, 4), RGB(255, 255, 255));
    dc.SelectObject(old);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
}

TEST_F(ResourceTest, WindowIconsAreKeptPerSize)
{
    std::vector<BYTE> bmp = BmpBytes(16, 16, 0x00FF00);
    platform::RegisterIconResource(MAKEINTRESOURCE(128), bmp.data(), bmp.size());
    CWinApp* app = AfxGetApp();
    HICON icon = app != nullptr ? app->LoadIcon(128) : LoadIcon(nullptr, MAKEINTRESOURCE(128));
    ASSERT_NE(icon, nullptr);
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 100, 80), nullptr, 0));
    EXPECT_EQ(frame.SetIcon(icon, TRUE), nullptr);
    HICON question = LoadIcon(nullptr, IDI_QUESTION);
    EXPECT_EQ(frame.SetIcon(question, FALSE), nullptr);
    EXPECT_EQ(frame.SendMessage(WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(icon));
    EXPECT_EQ(frame.SendMessage(WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(question));
    EXPECT_EQ(frame.SetIcon(nullptr, TRUE), icon);
    frame.DestroyWindow();
}
