// 承运商管理 from the 档案管理 tiles: the stand-in's carriers with the bound one marked; a carrier
// entered and saved; an unbound one bound to a company found by typing part of its name; the
// bound one unbound; a valid one invalidated and an invalidated one deleted; a carrier's
// interface settings in carrier mode.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace master_data_carriers_walk
{

void ClickCarrierRow(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    const GridRow& row = rows[RowOf(w, grid, text)];
    w.ClickAt(row.cells[row.cells.size() > 1 ? 1 : 0].Centre());
}

// Shows: 承运商管理 enters carriers, binds and unbinds them, voids and deletes them
TEST(MasterDataCarriersWalk, CarriersAreEnteredBoundUnboundInvalidatedAndDeleted)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenFarTile(w, "承运商管理");
        (void)w.ExpectCall("/api/queryRZCarrier");
        w.Expect("浙江安吉物流有限公司");
        HWND grid = w.Grid("浙江安吉物流有限公司");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("承运商列表：");
        w.SavePng(w.Root(grid), "carrier-list");

        // A new carrier.
        ExpectIdle(w, grid);
        w.Click("新建");
        HWND editor = w.Root(w.Expect("承运商信息").window);
        w.TypeInto("编码:", "CYS004");
        w.TypeInto("名称:", "宁波顺丰速运有限公司");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZCarrier");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"宁波顺丰速运有限公司")")), std::string::npos)
            << inserted.json;
        // The page takes the saved row; its tip, gone by itself by then or still showing, was shown.
        (void)w.WaitFor([&] { return static_cast<bool>(w.Find("宁波顺丰速运有限公司", w.Root(grid))); });
        DismissNotice(w, "保存信息成功!");
        w.SavePng(editor, "carrier-editor");
        w.Click("退出", editor);
        w.ExpectGone("承运商信息");
        w.Expect("宁波顺丰速运有限公司");

        // The unbound carrier bound to a company found by part of its name.
        ExpectIdle(w, grid);
        ClickCarrierRow(w, grid, "CYS002");
        EXPECT_TRUE(w.Enabled(w.Expect("绑定公司")));
        EXPECT_FALSE(w.Enabled(w.Expect("解绑公司")));
        w.Click("绑定公司");
        HWND binding = w.Root(w.Expect("绑定公司:").window);
        const Spot caption = w.Expect("绑定公司:", binding);
        w.ClickAt(POINT{caption.box.right + 40, caption.Centre().y});
        w.MarkCalls();
        w.Type("佳吉");
        const FakeCall search = w.ExpectCall("/api/queryCompanyInfo");
        EXPECT_NE(search.json.find(FleetUtf8(u8R"("name":"佳吉")")), std::string::npos) << search.json;
        w.ChooseFromDropDown(binding, "绑定公司:", "佳吉快运杭州分公司");
        w.SavePng(binding, "carrier-binding");
        w.MarkCalls();
        w.Click("确定", binding);
        const FakeCall bound = w.ExpectCall("/api/bindRZCarrier");
        EXPECT_NE(bound.json.find(R"({"bind_company_id":"90022","id":"4102"})"), std::string::npos)
            << bound.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.ExpectInRow(grid, RowOf(w, grid, "CYS002"), "佳吉快运杭州分公司");

        // The other bound carrier unbound, without a question.
        ExpectIdle(w, grid);
        ClickCarrierRow(w, grid, "CYS001");
        w.MarkCalls();
        w.Click("解绑公司");
        const FakeCall unbound = w.ExpectCall("/api/unbindRZCarrier");
        EXPECT_NE(unbound.json.find(R"({"id":"4101"})"), std::string::npos) << unbound.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        // A valid carrier invalidated after its question; the invalidated one deleted.
        ExpectIdle(w, grid);
        ClickCarrierRow(w, grid, "CYS001");
        EXPECT_FALSE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        const FakeCall invalidated = w.ExpectCall("/api/invalidRZCarrier");
        EXPECT_NE(invalidated.json.find(R"("id":"4101")"), std::string::npos) << invalidated.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        ExpectIdle(w, grid);
        ClickCarrierRow(w, grid, "CYS003");
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("删除");
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteRZCarrier");
        EXPECT_NE(deleted.json.find(R"("id":"4103")"), std::string::npos) << deleted.json;
        // The delete reply brings its tip.
        DismissNotice(w, "删除记录成功!");
        w.ExpectGone("德邦物流杭州分拨中心");

        // The interface settings of a carrier: its own record, the bank fields, no customer boxes.
        ExpectIdle(w, grid);
        ClickCarrierRow(w, grid, "CYS002");
        w.MarkCalls();
        w.Click("接口配置");
        HWND settings = w.Root(w.Expect("承运商接口配置").window);
        const FakeCall query = w.ExpectCall("/api/queryRZCarrierIF");
        EXPECT_NE(query.json.find(R"("carrier_id":"4102")"), std::string::npos) << query.json;
        w.Expect("代收款银行帐号:", settings);
        w.Expect("接口短信通知", settings);
        w.ExpectGone("获取订单", settings);
        w.Click("修改", settings);
        w.TypeInto("主机:", "edi.jiaji.com");
        w.MarkCalls();
        w.Click("保存", settings);
        const FakeCall saved = w.ExpectCall("/api/setCarrierIF");
        EXPECT_NE(saved.json.find(R"("carrier_id":"4102")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("if_host":"edi.jiaji.com")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", settings);
        w.ExpectGone("承运商接口配置");
    });
}

} // namespace master_data_carriers_walk
