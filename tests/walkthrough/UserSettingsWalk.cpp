// 界面设置, 个人信息 and 操作日志 from their tiles. 界面设置: the transport orders' columns with the head
// office's own names, one renamed in the grid and saved, then 使用默认 after its question.
// 个人信息: the own record read, 字体大小 set to 大 and saved with 性别's code as the service gave it, 性别
// set to 女 and saved as its code, 修改密码 for the own account, and no trace of the new password in the
// log. 操作日志: the changes of the branch in display words, the oil card's PIN masked, the grid's
// header band in the body colour.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/core/Session.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace user_settings_walk
{

std::string PagesWalkFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lowest place the text shows on the window: a button under a list that shows it too.
Spot PagesWalkLowest(Walkthrough& w, const std::string& text, HWND top)
{
    (void)w.Expect(text, top);
    Spot lowest;
    for (const Spot& spot : w.Texts())
        if (spot.text == text && w.Root(spot.window) == top && (!lowest || spot.box.top > lowest.box.top))
            lowest = spot;
    return lowest;
}

// Shows: 界面设置 renames a list's columns and goes back to the default
TEST(UserSettingsWalk, ColumnNamesAreReadRenamedSavedAndRestored)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // The company's administrator, whose 界面设置 lists the grids of every module.
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        OpenFarTile(w, "界面设置");
        HWND page = w.Root(w.Expect("使用默认").window);
        w.SavePng(page, "ui-tables-open");
        const std::vector<std::string> nodes = w.TreeTexts(page);
        ASSERT_FALSE(nodes.empty());
        EXPECT_EQ(nodes.front(), "界面列表");
        const Spot entry = w.TreeNode(page, "运输单");
        ASSERT_TRUE(entry);
        w.MarkCalls();
        w.ClickAt(entry.Centre());
        const FakeCall asked = w.ExpectCall("/api/queryUITable");
        EXPECT_NE(asked.json.find(R"("code":"RZ_TRANSPORT_ORDER")"), std::string::npos) << asked.json;
        HWND grid = w.Grid("batch_number");
        ASSERT_NE(grid, nullptr);
        w.ExpectInRow(grid, 0, "车次单号");
        w.ExpectInRow(grid, 1, "所属部门");
        w.ExpectInRow(grid, 2, "发车批号");
        w.SavePng(page, "ui-tables");

        // 修改, then the name of 装车时间 typed in its cell, then 保存.
        w.ClickAt(PagesWalkLowest(w, "修改", page).Centre());
        ExpectIdle(w, grid);
        const Spot head = w.Expect("名称", grid);
        const GridRow row = w.Rows(grid)[RowOf(w, grid, "loading_time")];
        const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
        w.ClickAt(cell);
        w.LetDoubleClickTimePass();
        w.ClickAt(cell);
        w.Key('A', MK_CONTROL);
        w.Type("装货时间");
        w.Key(VK_RETURN);
        w.MarkCalls();
        w.ClickAt(PagesWalkLowest(w, "保存", page).Centre());
        const FakeCall saved = w.ExpectCall("/api/updateUITable");
        EXPECT_NE(saved.json.find(R"("code":"RZ_TRANSPORT_ORDER")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(FleetUtf8(u8R"("name":"装货时间")")), std::string::npos) << saved.json;
        DismissNotice(w, "保存信息成功!");
        const std::vector<std::string> kept =
            SavedLayoutNames(w.Service().RecordStore(), "RZ_TRANSPORT_ORDER");
        EXPECT_NE(std::find(kept.begin(), kept.end(), FleetUtf8(u8"loading_time=装货时间")), kept.end());

        // 使用默认, answered yes.
        ExpectIdle(w, grid);
        w.ExpectGone("保存信息成功!");
        ASSERT_TRUE(w.WaitUntilDone());
        w.MarkCalls();
        w.Click("使用默认", page);
        w.Click("是", w.Root(w.Expect("是").window));
        (void)w.ExpectCall("/api/deleteUITable");
        const Spot told = w.Expect("【恢复默认】成功！需要退出系统，重新登录后才能回付！");
        w.Click("确定", w.Root(told.window));
        w.ExpectGone("batch_number", page);
        EXPECT_FALSE(HasSavedLayout(w.Service().RecordStore(), "RZ_TRANSPORT_ORDER"));
    });
}

// Shows: the font size saved in 个人信息 is the one the next login starts with
TEST(UserSettingsWalk, TheSavedFontSizeComesBackAtTheNextLogin)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        EXPECT_TRUE(w.WaitUntil([] { return theSession != nullptr && theSession->fontSize == 1; }));
        w.MarkCalls();
        OpenFarTile(w, "个人信息");
        (void)w.ExpectCall("/api/queryMe");
        HWND page = w.Root(w.Expect("字体大小:").window);
        w.ChooseFromDropDown(page, "字体大小:", "大");
        w.MarkCalls();
        w.Click("保存", page);
        const FakeCall saved = w.ExpectCall("/api/updateMe");
        EXPECT_NE(saved.json.find(R"("font_size":2)"), std::string::npos) << saved.json;
        DismissNotice(w, "保存信息成功!");
    });
    // The program started again: the login reply carries the saved size, and 个人信息, whose tab
    // was open at the exit and comes back with the login, shows it.
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        EXPECT_TRUE(w.WaitUntil([] { return theSession != nullptr && theSession->fontSize == 2; }));
        OpenFarTile(w, "个人信息");
        HWND page = w.Root(w.Expect("字体大小:").window);
        w.Expect("大", page);
        w.SavePng(page, "my-info-font-after-restart");
    });
}

namespace user_settings_walk
{

// The height from one drawn row to the next.
int RowPitch(Walkthrough& w, HWND grid)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    return rows.size() < 2 ? 0 : rows[1].top - rows[0].top;
}

// Clicks the page's tab on the tab strip (the band of the menu tab "三").
void ClickTab(Walkthrough& w, const std::string& title)
{
    const Spot menuTab = w.Expect("三");
    for (const Spot& s : w.Texts()) {
        const LONG middle = (s.box.top + s.box.bottom) / 2;
        if (s.text == title && middle >= menuTab.box.top && middle < menuTab.box.bottom) {
            w.ClickAt(s.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no tab " << platform::GbkToUtf8String(title);
}

} // namespace user_settings_walk

// Shows: a larger font size saved in 个人信息 makes the rows of a list already open taller at once
TEST(UserSettingsWalk, ALargerFontSizeReachesTheListsAlreadyOpen)
{
    using namespace user_settings_walk;
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(w.WaitUntil([] { return theSession != nullptr && theSession->fontSize == 1; }));
        const int before = RowPitch(w, grid);
        ASSERT_GT(before, 0);
        w.MarkCalls();
        OpenFarTile(w, "个人信息");
        (void)w.ExpectCall("/api/queryMe");
        HWND page = w.Root(w.Expect("字体大小:").window);
        w.ChooseFromDropDown(page, "字体大小:", "大");
        w.MarkCalls();
        w.Click("保存", page);
        (void)w.ExpectCall("/api/updateMe");
        DismissNotice(w, "保存信息成功!");
        ClickTab(w, "运单管理");
        EXPECT_TRUE(w.WaitUntil([&] { return RowPitch(w, grid) > before; }))
            << "rows " << before << " high before and " << RowPitch(w, grid) << " after";
        w.SavePng(w.Root(grid), "waybills-after-larger-font");
    });
}

// Shows: 个人信息 saves your own record and font size and changes the password, kept out of the log
TEST(UserSettingsWalk, TheOwnRecordIsSavedWithALargerFontAndThePasswordChangedUnlogged)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    const std::string password = "Tv7q2LmX";
    walk.Run([&password](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "个人信息");
        (void)w.ExpectCall("/api/queryMe");
        const Spot mail = w.Expect("wangxm@shunyuan56.com");
        HWND page = w.Root(mail.window);
        w.Expect("用户帐号:", page);
        w.Expect("字体大小:", page);
        w.Expect("浙A8K321", page);
        w.Expect("男", page);
        // Nothing changed yet: nothing to save.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", page)));
        w.ChooseFromDropDown(page, "字体大小:", "大");
        w.MarkCalls();
        w.Click("保存", page);
        const FakeCall saved = w.ExpectCall("/api/updateMe");
        EXPECT_NE(saved.json.find(R"("id":"3001")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("font_size":2)"), std::string::npos) << saved.json;
        // 性别 goes back as the code it came as, not as the word it shows.
        EXPECT_NE(saved.json.find(R"("sex":"1")"), std::string::npos) << saved.json;
        DismissNotice(w, "保存信息成功!");
        EXPECT_EQ(MyInfoField(w.Service().RecordStore(), "demo", "font_size"), "2");
        EXPECT_EQ(MyInfoField(w.Service().RecordStore(), "demo", "sex"), "1");
        // The session takes the size at once: what is built from now on is larger.
        EXPECT_TRUE(w.WaitUntil([] { return theSession != nullptr && theSession->fontSize == 2; }));
        // Still open for editing after the save.
        ExpectIdle(w, mail.window);
        w.TypeInto("城市:", "宁波");
        w.ExpectEnabled("保存", page);
        w.SavePng(page, "my-info");

        // The other choice of 性别 is saved as its code.
        w.ChooseFromDropDown(page, "性别:", "女");
        w.Expect("女", page);
        w.SavePng(page, "my-info-sex");
        w.MarkCalls();
        w.Click("保存", page);
        const FakeCall picked = w.ExpectCall("/api/updateMe");
        EXPECT_NE(picked.json.find(R"("sex":"2")"), std::string::npos) << picked.json;
        EXPECT_NE(picked.json.find(FleetUtf8(u8R"("city":"宁波")")), std::string::npos) << picked.json;
        DismissNotice(w, "保存信息成功!");
        EXPECT_EQ(MyInfoField(w.Service().RecordStore(), "demo", "sex"), "2");

        // 修改密码 for the account that is signed in, once the save's tip is gone.
        ExpectIdle(w, mail.window);
        w.ExpectGone("保存信息成功!");
        ASSERT_TRUE(w.WaitUntilDone());
        w.Click("修改密码", page);
        HWND box = w.Root(w.Expect("新密码确认:").window);
        w.Expect("重置密码", box);
        w.Expect("demo", box);
        w.TypeInto("新密码:", password);
        w.TypeInto("新密码确认:", password);
        const std::string digestBefore = StoredAccountField(w.Service().RecordStore(), "demo", "password");
        w.MarkCalls();
        w.Click("确定", box);
        const FakeCall changed = w.ExpectCall("/api/changePassword");
        EXPECT_NE(changed.json.find(R"("username":"demo")"), std::string::npos) << changed.json;
        EXPECT_EQ(changed.json.find(password), std::string::npos) << changed.json;
        DismissNotice(w, "保存信息成功!");
        // The account's digest is the new password's: the next login is checked against it.
        EXPECT_NE(StoredAccountField(w.Service().RecordStore(), "demo", "password"), digestBefore);
        EXPECT_NE(changed.json.find(StoredAccountField(w.Service().RecordStore(), "demo", "password")),
                  std::string::npos);
    });
    const std::string log = PagesWalkFile(walk.Folder().File("tavo.log"));
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find(password), std::string::npos);
    EXPECT_EQ(log.find(StoredAccountField(walk.Service().RecordStore(), "demo", "password")),
              std::string::npos);
}

// Shows: 日志查询 searches the operation log in plain words (a table it does not know as 其他), PINs masked
TEST(UserSettingsWalk, TheOperationLogShowsDisplayWordsAndMasksThePin)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // The company's administrator, whose log lists the tables of every module.
    walk.Run([](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        w.MarkCalls();
        OpenFarTile(w, "日志查询");
        w.Expect("操作日志");
        const FakeCall asked = w.ExpectCall("/api/queryOpLog");
        EXPECT_NE(asked.json.find(R"("op_type":"update")"), std::string::npos) << asked.json;
        HWND grid = w.Grid("YK88001");
        ASSERT_NE(grid, nullptr);
        w.Expect("发货单位", grid);
        w.Expect("杭州华通电器股份有限公司", grid);
        w.Expect("******", grid);
        EXPECT_FALSE(w.Find("582047", grid));
        EXPECT_FALSE(w.Find("361905", grid));
        // A row of a table the program does not know: its table in a word, its field by the
        // caption the documents give it, its values as stored, and no code on the grid.
        const std::vector<GridRow> rows = w.Rows(grid);
        const auto archived =
            std::find_if(rows.begin(), rows.end(), [](const GridRow& row) { return row.Has("GD0001"); });
        ASSERT_NE(archived, rows.end());
        for (const auto& [caption, shown] : {std::pair{"表名", "其他"}, std::pair{"字段", "备注"},
                                             std::pair{"旧值", "旧"}, std::pair{"新值", "新"}})
            EXPECT_EQ(CellUnder(w, grid, *archived, caption).text, shown) << caption;
        EXPECT_FALSE(w.Find("OLD_ARCHIVE", grid));
        // A coded field's old and new values read as the words its column shows.
        w.Expect("新建", grid);
        w.Expect("已受理", grid);
        EXPECT_FALSE(w.Find("accepted", grid));
        w.SavePng(w.Root(grid), "op-log");
        // Where no column caption stands, the grid's header band is drawn in the body colour, not
        // the usual blue: the strip from where the blue of the last column ends (right of the last
        // caption) to the grid's right edge, however narrow the screen leaves it.
        RECT frame{};
        w.WaitUntil([&] { return GetWindowRect(grid, &frame) != FALSE; });
        int lastCaption = frame.left;
        for (const Spot& text : w.Texts())
            if (text.window == grid && text.box.top < frame.top + 24)
                lastCaption = std::max(lastCaption, static_cast<int>(text.box.right));
        const platform::test::Snapshot shot = w.Render(grid);
        int lastBlue = 0;
        for (int x = 0; x < shot.width; ++x)
            if (shot.Pixel(x, 12) == RGB(185, 226, 240))
                lastBlue = x;
        EXPECT_GT(lastBlue, lastCaption - frame.left);
        int band = 0;
        int body = 0;
        int blue = 0;
        for (int y = 3; y < 21 && y < shot.height; ++y)
            for (int x = std::max(lastBlue, static_cast<int>(lastCaption - frame.left)) + 4;
                 x < shot.width - 12; ++x) {
                ++band;
                body += shot.Pixel(x, y) == RGB(241, 250, 250);
                blue += shot.Pixel(x, y) == RGB(185, 226, 240);
            }
        ASSERT_GT(band, 300) << "no header strip right of the captions";
        EXPECT_EQ(blue, 0);
        EXPECT_GT(body, band / 2);

        // Only the waybills' changes.
        w.MarkCalls();
        w.ChooseFromDropDown(w.Root(grid), "表名:", "托运单");
        w.Click("查询", w.Root(grid));
        const FakeCall waybills = w.ExpectCall("/api/queryOpLog");
        EXPECT_NE(waybills.json.find(R"("table_name":"RZ_SHIPPING_ORDER")"), std::string::npos)
            << waybills.json;
        w.ExpectGone("YK88001", grid);
        w.Expect("YD2612270001", grid);
    });
}

} // namespace user_settings_walk
