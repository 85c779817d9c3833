// The region picker: the drop-down opens on the focus, cascades from province to city to
// county, writes the chosen region into the box, and closes when the focus leaves.

#include <map>

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/MyRegionCtrl.h"
#include "tests/Tavo/controls/ControlsWindowTest.h"

using namespace platform::test;

namespace
{

constexpr int kPickerId = 3101;

class FakeRegions : public CRegionSource
{
  public:
    std::vector<RegionEntry> Children(const CString& parentCode) override
    {
        auto it = tree.find(std::string(parentCode.GetString()));
        return it != tree.end() ? it->second : std::vector<RegionEntry>{};
    }
    std::map<std::string, std::vector<RegionEntry>> tree = {
        {"", {{"44", "广东省"}, {"11", "北京市"}}},
        {"44", {{"4401", "广州市"}, {"4403", "深圳市"}}},
        {"4403", {{"440305", "南山区"}, {"440304", "福田区"}}},
    };
};

// The pickers find their regions through the dialog environment.
class RegionsEnvironment : public CDialogEnvironment
{
  public:
    CRegionSource& GetRegionSource() override { return regions; }
    FakeRegions regions;
};

class RegionPickerTest : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        ControlsWindowTest::SetUp();
        InstallDialogEnvironment(&environment);
        ASSERT_TRUE(
            other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 200, 200, 224), &host, kPickerId + 1));
    }
    void TearDown() override
    {
        if (picker.m_hWnd != nullptr)
            picker.DestroyWindow();
        InstallDialogEnvironment(nullptr);
        ControlsWindowTest::TearDown();
    }
    void Create(CRect rect = CRect(10, 10, 210, 36))
    {
        ASSERT_TRUE(picker.Create(rect, &host, kPickerId));
        ProcessEvents();
        log->Clear();
    }
    void Choose(int level, size_t index)
    {
        CMyPushButton* button = picker.GetDropWnd().GetPage(level)->GetButton(index);
        ASSERT_NE(button, nullptr);
        Click(button->m_hWnd, POINT{10, 10});
        ProcessEvents();
    }
    CString Text()
    {
        CString text;
        picker.GetEdit().GetWindowText(text);
        return text;
    }

    RegionsEnvironment environment;
    FakeRegions& regions = environment.regions;
    CMyRegionCtrl picker;
    CEdit other;
};

TEST_F(RegionPickerTest, CascadeFromProvinceToCounty)
{
    Create();
    picker.SetFocus();
    ProcessEvents();
    ASSERT_TRUE(picker.IsDropped());
    EXPECT_TRUE(picker.GetDropWnd().IsWindowVisible());
    EXPECT_EQ(Codes(kPickerId), (std::vector<WPARAM>{NOTIFY_FOCUS_GOT, NOTIFY_DROP_OPENING}));
    CMyRegionDropWnd& drop = picker.GetDropWnd();
    ASSERT_EQ(drop.GetPage(0)->GetRegions().size(), 2U);
    Choose(0, 0); // 广东省
    EXPECT_EQ(drop.GetPage(1)->GetRegions().size(), 2U);
    EXPECT_EQ(drop.GetSheet().GetCurrentTab()->m_page, drop.GetPage(1));
    EXPECT_TRUE(drop.GetPage(1)->IsWindowVisible());
    Choose(1, 1); // 深圳市
    EXPECT_EQ(drop.GetSheet().GetCurrentTab()->m_page, drop.GetPage(2));
    Choose(2, 0); // 南山区
    EXPECT_EQ(Text(), "广东省深圳市南山区");
    EXPECT_FALSE(picker.IsDropped());
    EXPECT_EQ(GetFocus(), picker.GetEdit().m_hWnd);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(RegionPickerTest, SheetSitsInsideTheMarginsBelowTheCaptionBand)
{
    Create();
    picker.SetFocus();
    ProcessEvents();
    CMyRegionDropWnd& drop = picker.GetDropWnd();
    CRect client;
    drop.GetClientRect(&client);
    CRect sheet;
    drop.GetSheet().GetWindowRect(&sheet);
    drop.ScreenToClient(&sheet);
    // Margins of 10 at the sides and on top of the 30-pixel caption band, none at the bottom.
    EXPECT_EQ(sheet, CRect(10, 40, client.right - 10, client.bottom));
}

TEST_F(RegionPickerTest, ARegionWithoutChildrenIsTakenAtOnce)
{
    Create();
    picker.SetFocus();
    ProcessEvents();
    Choose(0, 1); // 北京市 has no cities in the table
    EXPECT_EQ(Text(), "北京市");
    EXPECT_FALSE(picker.IsDropped());
}

TEST_F(RegionPickerTest, FocusInAndOutPostsOnceEachAndCloses)
{
    Create();
    picker.SetFocus();
    ProcessEvents();
    EXPECT_EQ(GetFocus(), picker.GetEdit().m_hWnd);
    other.SetFocus();
    ProcessEvents();
    EXPECT_FALSE(picker.IsDropped());
    EXPECT_FALSE(picker.GetDropWnd().IsWindowVisible());
    EXPECT_EQ(CountCode(kPickerId, NOTIFY_FOCUS_GOT), 1);
    EXPECT_EQ(CountCode(kPickerId, NOTIFY_FOCUS_LOST), 1);
}

TEST_F(RegionPickerTest, TypingStopsAt64CharactersAndTakesChineseInput)
{
    Create();
    picker.SetFocus();
    ProcessEvents();
    CommitImeText("深圳");
    ProcessEvents();
    EXPECT_EQ(Text(), "深圳");
    picker.GetEdit().SetWindowText("");
    TypeText(std::string(70, 'a').c_str());
    ProcessEvents();
    EXPECT_EQ(Text().GetLength(), 64);
}

TEST_F(RegionPickerTest, OpensAboveNearTheBottomOfTheWorkArea)
{
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    host.MoveWindow(0, work.bottom - 340, 400, 100);
    Create(CRect(10, 10, 210, 36));
    picker.SetFocus();
    ProcessEvents();
    CRect box, drop;
    picker.GetWindowRect(&box);
    picker.GetDropWnd().GetWindowRect(&drop);
    EXPECT_EQ(drop.bottom, box.top - 1);
    EXPECT_EQ(drop.Width(), 402);
}

} // namespace
