// 记忆维护 from a new waybill's form: the goods names the branch's forms remembered, listed under
// 货物名称 after 查询; two of them ticked and deleted after the question, gone from the list, from
// the service and from the form's own local history, while the others stay.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeServiceRememberedInputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace input_memory_walk
{

// The ids of the goods names the form's local history holds now.
std::vector<std::string> MemoryWalkLocalGoods()
{
    CAPPParamItem names;
    (void)theLogisticsDB.QueryGoodsNames(theLogisticsDB.GetCompanyId(), theLogisticsDB.GetDepartmentId(),
                                         &names);
    std::vector<std::string> ids;
    for (const auto& row : names.children)
        ids.push_back(row->GetChildValue("id"));
    return ids;
}

// Opens the kind drop-down by the arrow at the box's right end and picks the entry (the list's
// wheel turned until it shows), waiting until the box shows it.
void MemoryWalkChooseKind(Walkthrough& w, HWND box, const std::string& entry)
{
    const Spot shown = w.Expect("发货单位", box);
    w.SavePng(box, "memory-open");
    w.ChooseFromDropDownAt(box, "记忆类型:", POINT{shown.box.left + 120, shown.Centre().y}, entry);
}

bool MemoryWalkHas(const std::vector<std::string>& ids, const char* id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Shows: 开单 → 记忆维护 lists remembered inputs and forgets the ticked ones here and on the service
TEST(InputMemoryWalk, RememberedGoodsOfTheWaybillFormAreListedAndForgotten)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        w.Click("开单");
        HWND editor = w.Root(w.Expect("运单录入").window);
        // The start-up put the remembered goods into the form's history.
        EXPECT_TRUE(w.WaitUntil([] { return MemoryWalkHas(MemoryWalkLocalGoods(), "12001"); }));
        const size_t before = w.Service().CallsTo("/api/queryMemory").size();
        w.MarkCalls();
        w.Click("记忆维护", editor);
        HWND box = w.Root(w.Expect("记忆类型:").window);
        ASSERT_NE(box, editor);
        w.Expect("记忆维护", box);
        w.Expect("发货单位", box);
        MemoryWalkChooseKind(w, box, "货物名称");
        w.Expect("货物名称", box);
        // Nothing is asked before 查询.
        EXPECT_EQ(w.Service().CallsTo("/api/queryMemory").size(), before);
        w.Click("查询", box);
        const FakeCall asked = w.ExpectCall("/api/queryMemory");
        EXPECT_NE(asked.json.find(R"("table_name":"RZ_SHIPPING_ORDER")"), std::string::npos) << asked.json;
        EXPECT_NE(asked.json.find(R"("type":"goods_name")"), std::string::npos) << asked.json;
        HWND grid = w.Grid("鞋子");
        ASSERT_NE(grid, nullptr);
        w.ExpectInRow(grid, 0, "服装");
        w.ExpectInRow(grid, 1, "鞋子");
        w.ExpectInRow(grid, 2, "箱包");
        w.SavePng(box, "memory-goods");

        w.TickRow(grid, 0);
        w.TickRow(grid, 1);
        w.ExpectTicked(grid, 1);
        w.MarkCalls();
        w.Click("删除", box);
        const Spot question = w.Expect("    您确认要删除选中的【2】条记录吗? 删除后将不能恢复!");
        w.Click("是", w.Root(question.window));
        const FakeCall deleted = w.ExpectCall("/api/deleteMemory");
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, deleted.json.c_str(), static_cast<int>(deleted.json.size()));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 2u);
        EXPECT_EQ(items->children[0]->GetChildValue("id"), "12001");
        EXPECT_EQ(items->children[1]->GetChildValue("id"), "12002");
        EXPECT_EQ(items->children[1]->GetChildValue("type"), "goods_name");
        w.ExpectGone("鞋子", grid);
        w.ExpectInRow(grid, 0, "箱包");
        w.SavePng(box, "memory-goods-deleted");
        const std::vector<std::string> kept =
            RememberedIds(w.Service().RecordStore(), "RZ_SHIPPING_ORDER", "goods_name");
        EXPECT_FALSE(MemoryWalkHas(kept, "12001"));
        EXPECT_TRUE(MemoryWalkHas(kept, "12003"));
        EXPECT_TRUE(w.WaitUntil([] {
            const std::vector<std::string> local = MemoryWalkLocalGoods();
            return !MemoryWalkHas(local, "12001") && !MemoryWalkHas(local, "12002") &&
                   MemoryWalkHas(local, "12003");
        }));
    });
}

} // namespace input_memory_walk
