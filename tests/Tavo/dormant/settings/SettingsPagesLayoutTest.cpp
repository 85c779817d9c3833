// The settings pages at each font setting, as a user who holds every right of their buttons sees
// them: the list's caption row (its tool buttons, the layout tools and the Excel button) stands
// under every box of the query row and above the list, however tall the font makes the rows.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/controls/MyButton.h"
#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/dormant/settings/RZWMSParamsSettingLocationPage.h"
#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Lays out both settings pages at three font settings and checks that the caption row fits between
// the query row and the list. The table gives each page its list, the rights to grant and the
// captions expected, and one test runs every page and font combination. Positions are taken from
// the real windows, converted to page coordinates by Shown(), so that boxes, buttons and list can
// be compared with each other. Rights and font are put into the session before Open(), since the
// page is built from them.
struct SettingsPageCase {
    const char* page;
    const char* list;
    std::vector<const char*> rights;
    // The buttons of its caption row, every one of which shows.
    std::vector<const char*> captionRow;
};

// The captions are compared byte for byte with the items' display names, so they must be in the
// same encoding. Their order here does not matter to the test.
const SettingsPageCase kSettingsPages[] = {
    {"CRZWMSParamsSettingLocationPage",
     CRZWMSParamsSettingLocationPage::kList,
     {"wms_location_new", "wms_location_update"},
     {"新建", "批创建", "修改", "调整界面", "锁定界面"}},
    {"CRZWMSParamsSettingWarehousePage",
     CRZWMSParamsSettingWarehousePage::kList,
     {"wms_warehouse_new", "wms_warehouse_update", "wms_warehouse_delete"},
     {"新建", "修改", "删除", "导出EXCEL", "调整界面", "锁定界面"}},
};

std::string Describe(const CRect& place)
{
    return "[" + std::to_string(place.left) + "," + std::to_string(place.top) + "," +
           std::to_string(place.right) + "," + std::to_string(place.bottom) + "]";
}

class SettingsPagesLayoutTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        RegisterDormantCreators();
        if (!theTableContainer.FindUITable("ui_table_warehouse"))
            theTableContainer.LoadDefinitions();
    }
    void TearDown() override
    {
        // The last pass leaves the session at font 2, so the default is restored here.
        session.fontSize = 0;
        ListPageSampleTest::TearDown();
    }
    std::unique_ptr<CMyDialog> Open(const char* name)
    {
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> page = CreateDialogByName(name, args);
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        // The requested size is set before Create, so it is already there when the page is first
        // laid out.
        page->m_requestedWidth = 1180;
        page->m_requestedHeight = 620;
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        page->RecalcLayout();
        return page;
    }
    // Where the item's window shows on the page; empty when it does not show.
    static CRect Shown(CMyDialog& page, const CControlItem& item)
    {
        CRect place;
        // This reads the window's own visible bit. IsWindowVisible would also ask for visible
        // parents, and the test never shows the page itself.
        if (item.window == nullptr || !item.window->GetSafeHwnd() ||
            (item.window->GetStyle() & WS_VISIBLE) == 0)
            return place;
        // GetWindowRect answers in screen coordinates; the conversion makes the result comparable
        // with the other places on the page.
        item.window->GetWindowRect(&place);
        page.ScreenToClient(&place);
        return place;
    }
};

TEST_F(SettingsPagesLayoutTest, TheCaptionRowStandsBetweenTheQueryRowAndTheListAtEveryFont)
{
    for (const SettingsPageCase& c : kSettingsPages) {
        for (const int fontSetting : {0, 1, 2}) {
            SCOPED_TRACE(std::string(c.page) + " at font " + std::to_string(fontSetting));
            session.rights.Clear();
            session.Grant("ui_table_user_mg");
            for (const char* right : c.rights)
                session.Grant(right);
            // Set before the page is opened, because row heights are to follow the font from the
            // start.
            session.fontSize = fontSetting;
            std::unique_ptr<CMyDialog> page = Open(c.page);
            ASSERT_TRUE(page);

            // The query row: its boxes and 查询 and 清除.
            std::vector<CRect> queryRow;
            for (const CControlItem* field : page->FindItem(page->m_queryContainerName)->GetChildren())
                if (const CRect place = Shown(*page, *field); !place.IsRectEmpty())
                    queryRow.push_back(place);
            // These two are added without a check. If one did not show, its empty place would have
            // bottom 0 and could not raise the maximum below.
            for (const int id : {kCmdQuery, kCmdClearQuery})
                queryRow.push_back(Shown(*page, *page->FindItemById(id)));
            int queryBottom = 0;
            for (const CRect& place : queryRow)
                queryBottom = std::max(queryBottom, static_cast<int>(place.bottom));
            const CControlItem* list = page->FindItem(c.list);
            ASSERT_NE(list, nullptr);
            const int listTop = Shown(*page, *list).top;
            // The default font leaves the row its room: the list stays 20 under the query row.
            if (fontSetting == 0) {
                // With a top margin of 10 the list would start at 10 + 40 + 20 = 70. Only the
                // default font is held to this; at the others the list may move down to make room.
                EXPECT_EQ(list->value_rc.top, page->m_buttonMargin[1] + 40 + 20);
            }

            std::vector<std::string> row;
            for (const CControlItem* item : page->GetItems()) {
                const CRect place = Shown(*page, *item);
                // What remains is every visible button except query and clear, which belong to the
                // row above. An item without a window is dropped here too, since the cast of a
                // null pointer gives null.
                if (dynamic_cast<CMyButton*>(item->window) == nullptr || place.IsRectEmpty() ||
                    item->id == kCmdQuery || item->id == kCmdClearQuery)
                    continue;
                row.emplace_back(item->displayname.GetString());
                // Display names are GBK; the converted copy is used only in the failure messages.
                const std::string caption = platform::GbkToUtf8String(row.back());
                // Touching is allowed: a bottom edge lies just outside its rectangle, so a button
                // may start exactly where the query row ends.
                EXPECT_GE(place.top, queryBottom)
                    << caption << " " << Describe(place) << " under the query row ending at " << queryBottom;
                EXPECT_LE(place.bottom, listTop)
                    << caption << " " << Describe(place) << " over the list starting at " << listTop;
            }
            // The expected captions are all different, so equal counts and the search below
            // together mean that the row holds exactly these buttons. An extra button fails the
            // count.
            EXPECT_EQ(row.size(), c.captionRow.size());
            for (const char* caption : c.captionRow)
                EXPECT_NE(std::find(row.begin(), row.end(), caption), row.end())
                    << platform::GbkToUtf8String(caption) << " shows";
            page->DestroyWindow();
        }
    }
}

} // namespace
