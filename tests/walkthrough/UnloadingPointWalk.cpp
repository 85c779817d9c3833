// 零担's 添加卸货点: the name typed into 选择卸货点's box is the point the user means. 添加 opens
// 添加卸货点 with that name in its box, so that 保存 enters it as typed; the picker then takes it,
// and the route tree shows it as an unloading point.

#include "tests/walkthrough/TransportOrderWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace unloading_point_walk
{

constexpr const char* kPoint = "萧山机场卸货点";

// Fault: 添加 opened 添加卸货点 with an empty box: 保存 was refused for the missing name, or
// the user typed the name twice.
// Shows: 零担 → 添加卸货点: the name typed into 选择卸货点 stands in 添加卸货点's box; 保存 enters that site, and the picker and the route tree take it
TEST(UnloadingPointWalk, TheTypedNameIsCarriedIntoTheBoxThatAddsTheSite)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenNewTransportOrder(w);
        ASSERT_NE(editor, nullptr);
        HWND stations = OpenStationsPicker(w, editor);
        ASSERT_NE(stations, nullptr);
        w.TypeInto("卸货点:", kPoint, stations);
        w.Click("添加", stations);
        HWND site = w.Root(w.Expect(" 添加卸货点").window);
        ASSERT_NE(site, nullptr);
        // The box holds the name as it was typed.
        const std::vector<Spot> boxes = w.ExpectEditBoxes(site, 1);
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(w.WaitFor([&] {
            const std::vector<Spot> shown = w.EditBoxes(site);
            return !shown.empty() && shown.front().text == kPoint;
        })) << "the site box does not hold the typed name";
        w.SavePng(site, "add-site-with-typed-name");
        w.MarkCalls();
        w.Click("保存", site);
        const FakeCall inserted = w.ExpectCall("/api/insertDepartment");
        CAPPParamItem sent;
        ASSERT_NE(ParseJsonText(&sent, inserted.json.c_str(), static_cast<int>(inserted.json.size())),
                  nullptr)
            << inserted.json;
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_TRUE(items != nullptr && !items->children.empty()) << inserted.json;
        const CAPPParamItem& row = *items->children.front();
        EXPECT_EQ(row.GetChildValue("name"), platform::GbkToUtf8String(kPoint)) << inserted.json;
        EXPECT_EQ(row.GetChildValue("department_type"), "site") << inserted.json;
        w.ExpectGone(" 添加卸货点");

        // The picker, its sites read again, takes the point; the route tree shows it.
        w.Click("确定", stations);
        w.ExpectGone("选择卸货点");
        EXPECT_TRUE(w.WaitFor([&] {
            const std::vector<std::string> nodes = w.TreeTexts(editor);
            return std::find(nodes.begin(), nodes.end(), std::string("卸货点(") + kPoint + ")(0)") !=
                   nodes.end();
        }));
    });
}

} // namespace unloading_point_walk
