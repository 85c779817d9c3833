// 专线管理 from its tile: 新建 opens 专线信息; a line missing its contact is refused with the
// field named, then filled in and inserted for the company, and shown locked for 修改.

#include "platform/base/CodePage.h"
#include "tests/walkthrough/MasterRecordTiles.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace line_info_walk
{

// Shows: 专线管理 → 新建 enters a line in 专线信息, refused without a contact
TEST(LineInfoWalk, ANewLineIsFilledInAndSavedFromTheLinePage)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenMasterTile(w, "专线管理");
        (void)w.ExpectCall("/api/queryLine");
        HWND grid = w.Grid("周强");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        const size_t held = LineCount(w.Service().RecordStore());
        w.Click("新建", page);
        HWND editor = w.Root(w.Expect("里程(公里):").window);
        ASSERT_NE(editor, page);
        w.Expect("专线信息", editor);
        w.TypeInto("发站:", "杭州");
        w.TypeInto("到站:", "武汉");
        w.TypeInto("里程(公里):", "760");
        w.TypeInto("手机:", "13800571234");
        w.TypeInto("地址:", "武汉市东西湖区走马岭物流园8号");
        w.SavePng(editor, "line-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const Spot refused = w.Expect("【联系人:】的内容不能为空，请输入正确内容后再保存!");
        w.Key(VK_RETURN);
        w.ExpectGone(refused.text);
        EXPECT_EQ(LineCount(w.Service().RecordStore()), held);

        w.TypeInto("联系人:", "吴刚");
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/insertLine");
        for (const std::string& part : {std::string(R"("company_id":"1001")"),
                                        R"("origin":")" + platform::GbkToUtf8String("杭州") + "\"",
                                        R"("dest":")" + platform::GbkToUtf8String("武汉") + "\"",
                                        std::string(R"("mobile":"13800571234")"),
                                        R"("contact":")" + platform::GbkToUtf8String("吴刚") + "\""})
            EXPECT_NE(insert.json.find(part), std::string::npos) << part << " in " << insert.json;
        EXPECT_EQ(LineCount(w.Service().RecordStore()), held + 1);
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        // Saved, the editor shows the line locked, ready for 修改 again.
        w.ExpectGone("保存信息成功!");
        w.Expect("吴刚", editor);
        EXPECT_TRUE(w.Enabled(w.Expect("修改", editor)));
        w.SavePng(editor, "line-saved");
    });
}

} // namespace line_info_walk
