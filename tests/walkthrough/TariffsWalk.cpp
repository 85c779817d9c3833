// 费率管理 and 油价维护: the tariff list with its kinds and states as words, a tariff opened in
// 费率信息 with its bands and description, 修改 and 保存 of a new price, 新建 opening an empty one; the oil
// prices of the projects, and 油价信息 entering a new price that reads back by the id the service gave it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tariffs_walk
{

bool Sends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Shows: 费率管理 lists tariffs in words; one opens in 费率信息, is changed and saved; 新建 opens one
TEST(TariffsWalk, TariffListShowsWordsOpensATariffSavesAChangeAndOpensANewOne)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenFarTile(w, "费率管理");
        HWND grid = w.Grid("HZ-SH-W01");
        w.ExpectRows(grid, 5);
        ExpectIdle(w, grid);
        // Kinds and states as words.
        const size_t weight = RowOf(w, grid, "HZ-SH-W01");
        for (const char* word : {"上海", "运费", "启用", "按重量", "区间单价", "0.55"})
            w.ExpectInRow(grid, weight, word);
        w.ExpectInRow(grid, RowOf(w, grid, "HZ-NJ-T96"), "停用");
        w.SavePng(w.Root(grid), "tariffs");
        // A double click opens the tariff, shown until 修改.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[weight].cells[2].Centre());
        HWND tariff = w.ExpectWindow("费率信息");
        w.Expect("上海嘉定", tariff);
        w.Expect("杭州至上海零担，按重量区间单价", tariff);
        w.SavePng(tariff, "tariff");
        EXPECT_FALSE(w.Enabled(w.Expect("保存", tariff)));
        // 修改, a new price: 保存 lights up with the change and updates the tariff by its id.
        w.Click("修改", tariff);
        w.TypeInto("单价:", "0.58");
        w.ExpectEnabled("保存", tariff);
        w.Click("保存", tariff);
        const FakeCall update = w.ExpectCall("/api/updateTMSRate");
        EXPECT_TRUE(Sends(update, "\"id\":\"7401\"")) << update.json;
        EXPECT_TRUE(Sends(update, "\"price\":0.58,")) << update.json;
        EXPECT_TRUE(w.Service().CallsTo("/api/insertTMSRate").empty());
        w.Click("退出", tariff);
        w.ExpectGone("杭州至上海零担，按重量区间单价");
        // 新建: an empty tariff, every field open.
        ExpectIdle(w, grid);
        w.Click("新建");
        HWND fresh = w.ExpectWindow("费率信息");
        EXPECT_TRUE(w.Enabled(w.Expect("保存", fresh)));
        EXPECT_FALSE(w.Find("HZ-SH-W01", fresh));
        w.SavePng(fresh, "tariff-new");
    });
}

// Shows: 油价维护 lists the oil prices and enters a new one
TEST(TariffsWalk, OilPricesListAndTheirEditorEntersAPrice)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "油价维护");
        HWND grid = w.Grid("7.85");
        w.ExpectRows(grid, 3);
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "7.78"), "港联干线");
        w.SavePng(w.Root(grid), "oil-prices");
        w.Click("新建");
        HWND form = w.ExpectWindow("油价信息");
        w.Expect("调整日期:", form);
        w.TypeInto("油价:", "7.66");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall insert = w.ExpectCall("/api/insertOilPrice");
        EXPECT_TRUE(Sends(insert, "\"price\":\"7.66\"")) << insert.json;
        EXPECT_TRUE(Sends(insert, "\"id\":\"\"")) << insert.json;
        // The saved price reads back by the id the service gave it, next after its samples'.
        const FakeCall reread = w.ExpectCall("/api/queryOilPrice");
        EXPECT_TRUE(Sends(reread, "\"id\":\"9104\"")) << reread.json;
        w.Expect("7.66", form);
        w.SavePng(form, "oil-price-saved");
    });
}

} // namespace tariffs_walk
