// Departments and sites as an administrator keeps them: the region boxes of a new department
// narrow each other (province → city → county); the head office stops being the receiving
// point after its question; an unloading site is added from the stations picker of a new LTL
// transport order; the approval chain of a customer statement is read from its row menu.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/ScrolledChoice.h"
#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace admin_sites_walk
{

// The entries a drop-down lists once opened, then closed again.
std::vector<std::string> DropDownEntries(Walkthrough& w, HWND top, const std::string& caption,
                                         const std::string& first)
{
    const Spot label = w.Expect(caption, top);
    w.ClickAt(POINT{label.box.right + 30, label.Centre().y});
    w.Key(VK_DOWN);
    std::vector<std::string> entries;
    (void)w.WaitFor([&] {
        entries.clear();
        if (HWND list = OpenList(w, top))
            for (const Spot& spot : w.Texts())
                if (spot.window != nullptr && w.Root(spot.window) == list)
                    entries.push_back(spot.text);
        return std::find(entries.begin(), entries.end(), first) != entries.end();
    });
    w.Key(VK_ESCAPE);
    return entries;
}

bool Lists(const std::vector<std::string>& entries, const std::string& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// Shows: a new department narrows 市 by 省 and 区县 by 市; 取消收货点 takes the receiving point back
TEST(AdminSitesWalk, RegionsNarrowEachOtherAndTheReceivingPointIsTakenBack)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        OpenFarTile(w, "部门管理");
        w.Expect("杭州总部");
        HWND grid = w.Grid("杭州总部");
        ASSERT_NE(grid, nullptr);

        // The head office is the receiving point: only 取消收货点 is offered for it.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "杭州总部");
        EXPECT_FALSE(w.Enabled(w.Expect("设置收货点")));
        EXPECT_TRUE(w.Enabled(w.Expect("取消收货点")));
        w.MarkCalls();
        w.Click("取消收货点");
        w.Click("是", w.Root(w.Expect("您确认要取消该网点为系统收货点吗?").window));
        const FakeCall cancelled = w.ExpectCall("/api/setReceiver");
        EXPECT_NE(cancelled.json.find(R"({"id":"12","is_receiver":"0"})"), std::string::npos)
            << cancelled.json;
        DismissNotice(w, "保存信息成功!");

        // A new department: each region box lists only what lies in the one above it.
        ExpectIdle(w, grid);
        w.Click("新建");
        HWND editor = w.Root(w.Expect(" 部门信息").window);
        ChooseScrolled(w, editor, "省:", "浙江省");
        const std::vector<std::string> zhejiang = DropDownEntries(w, editor, "市:", "杭州市");
        EXPECT_TRUE(Lists(zhejiang, "宁波市"));
        EXPECT_FALSE(Lists(zhejiang, "南京市"));
        w.ChooseFromDropDown(editor, "市:", "杭州市");
        const std::vector<std::string> hangzhou = DropDownEntries(w, editor, "区县:", "西湖区");
        EXPECT_TRUE(Lists(hangzhou, "萧山区"));
        ChooseScrolled(w, editor, "省:", "江苏省");
        const std::vector<std::string> jiangsu = DropDownEntries(w, editor, "市:", "南京市");
        EXPECT_TRUE(Lists(jiangsu, "苏州市"));
        EXPECT_FALSE(Lists(jiangsu, "杭州市"));
        w.ChooseFromDropDown(editor, "市:", "苏州市");
        w.TypeInto("网点名称:", "苏州工业园网点");
        w.ChooseFromDropDown(editor, "类型:", "网点");
        w.SavePng(editor, "department-editor-regions");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertDepartment");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"苏州工业园网点")")), std::string::npos)
            << inserted.json;
        // The regions go out as the codes of the region tree: 江苏省 and its 苏州市.
        EXPECT_NE(inserted.json.find(R"("province":"320000","city":"320500")"), std::string::npos)
            << inserted.json;
        DismissNotice(w, "保存信息成功!");
        w.Click("退出", editor);
        w.ExpectGone(" 部门信息");

        // Read again, the head office may be made the receiving point once more.
        w.Expect("苏州工业园网点");
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "杭州总部");
        EXPECT_TRUE(w.Enabled(w.Expect("设置收货点")));
        EXPECT_FALSE(w.Enabled(w.Expect("取消收货点")));
    });
}

// Shows: 零担 → 添加卸货点 → 添加 enters a new unloading site that the picker lists at once
TEST(AdminSitesWalk, AnUnloadingSiteIsAddedFromTheStationsPickerOfATransportOrder)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);
        HWND stations = OpenStationsPicker(w, editor);
        ASSERT_NE(stations, nullptr);

        // 保存 with no name is refused and sends nothing.
        w.Click("添加", stations);
        HWND site = w.Root(w.Expect(" 添加卸货点").window);
        w.MarkCalls();
        w.Click("保存", site);
        w.Expect("【卸货点:】的内容不能为空，请输入正确内容后再保存!");
        w.Key(VK_RETURN);
        EXPECT_TRUE(w.Service().CallsTo("/api/insertDepartment").empty());

        w.TypeInto("卸货点:", "萧山机场卸货点");
        w.SavePng(site, "add-site");
        w.MarkCalls();
        w.Click("保存", site);
        const FakeCall inserted = w.ExpectCall("/api/insertDepartment");
        EXPECT_NE(inserted.json.find(FleetUtf8(u8R"("name":"萧山机场卸货点")")), std::string::npos)
            << inserted.json;
        EXPECT_NE(inserted.json.find(R"("department_type":"site")"), std::string::npos) << inserted.json;
        w.ExpectGone(" 添加卸货点");

        // The picker lists its sites again, the new one among them, and takes it.
        w.TypeIntoAndCloseNames("卸货点:", "萧山机场卸货点", stations);
        w.Click("确定", stations);
        w.ExpectGone("选择卸货点");
        // The route tree is asked of the program itself until it lists the new site.
        EXPECT_TRUE(w.WaitFor([&] { return Lists(w.TreeTexts(editor), "卸货点(萧山机场卸货点)(0)"); }));
    });
}

// Shows: 客户对账's row menu 查看审批 lists the statement's approval chain
TEST(AdminSitesWalk, AStatementsApprovalChainIsReadFromItsRowMenu)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenNthTile(w, "客户对账", 0);
        HWND grid = w.Grid("对账单号");
        ASSERT_NE(grid, nullptr);
        w.ExpectInRow(grid, 0, "DZ2026120001");
        ExpectIdle(w, grid);
        const POINT at = w.Rows(grid)[RowOf(w, grid, "DZ2026120001")].cells.front().Centre();
        w.ClickAt(at);
        w.MarkCalls();
        w.ClickAt(at, platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看审批");
        HWND history = w.Root(w.Expect("审批记录:").window);
        const FakeCall query = w.ExpectCall("/api/queryApproveList");
        EXPECT_NE(query.json.find(R"("table_name":"RZ_SHIPPING_ORDER_STATEMENT")"), std::string::npos)
            << query.json;
        EXPECT_NE(query.json.find(R"("bill_id":"61001")"), std::string::npos) << query.json;
        // The statement's two approvers, in the chain's order: one agreed, one still to decide.
        w.Expect("十一月恒达对账单", history);
        HWND list = w.Grid("十一月恒达对账单", history);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(w.Root(list), history);
        const std::vector<GridRow> chain = w.ExpectRows(list, 2);
        ASSERT_EQ(chain.size(), 2u);
        for (const char* text : {"客户对账", "已审批", "张会计"})
            EXPECT_TRUE(chain[0].Has(text)) << text;
        EXPECT_TRUE(chain[1].Has("待审批"));
        EXPECT_FALSE(w.Find("义乌出差报销", history));
        w.SavePng(history, "approval-history");
        w.Key(VK_ESCAPE);
        w.ExpectGone("审批记录:");
    });
}

} // namespace admin_sites_walk
