// 智能调度 in its other two modes, each as the account that holds it: on dispatch bills
// (demodispatch) and on transport records (demoround). The bill or record loaded today is
// listed; a truck picked from the vehicle master gets a document of the mode, a waiting waybill
// goes onto it as a goods row of the mode's table, and the header tab shows the dispatch form
// with its fees.

#include "tests/walkthrough/LoadingWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeLoadingYard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace loading_modes_walk
{

using namespace loading_steps;

struct ModeCase {
    const char* user;
    const char* table;         // the mode's documents
    const char* query;         // the vehicles' documents asked for at start
    const char* insert;        // a picked truck's new document
    const char* goodsInsert;   // a waybill loaded onto it
    const char* goodsKey;      // the goods row's document field
    const char* seeded;        // the document loaded today
    const char* seededWaybill; // the waybill on it
    size_t loadingBefore;      // the mode's documents still loading at the start, it among them
    const char* listedOn;      // the page listing the mode's documents, where there is one
};

const ModeCase kModes[] = {
    {"demodispatch", "RZ_TMS_DISPATCH", "/api/v1/tms/dispatch/query", "/api/v1/tms/dispatch/insert",
     "/api/v1/tms/dispatch/cargo/insert", "dispatch_id", "73001", "HZ2612180111", 2, "派车记录"},
    {"demoround", "RZ_TRANSPORT_ROUND", "/api/v1/transportround/query", "/api/v1/transportround/insert",
     "/api/v1/transportroundfee/insert", "t_id", "74001", "HZ2612180110", 1, nullptr},
};

class LoadingModesWalk : public ::testing::TestWithParam<ModeCase>
{
};

// Shows: as demodispatch and demoround, 智能调度 makes a dispatch bill or transport record for a truck
TEST_P(LoadingModesWalk, ATruckGetsADocumentOfTheModeAndAWaybillGoesOnIt)
{
    const ModeCase& mode = GetParam();
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([&mode](Walkthrough& w) {
        const Workbench bench = OpenWorkbench(w, mode.user);
        ASSERT_NE(bench.page, nullptr);
        // The vehicles come from the mode's documents; none of the other modes' is asked.
        (void)w.ExpectCall(mode.query);
        w.Expect("浙A6L820");
        EXPECT_TRUE(w.Service().CallsTo("/api/queryRZTransportOrder").empty());
        w.Click("浙A6L820");
        HWND loaded = w.Grid(mode.seededWaybill);
        ASSERT_NE(loaded, nullptr);
        // The goods list has no header row above it here; its caption and layout buttons still
        // stand inside the pane.
        const RECT pane = WindowRectOf(w, GetParent(loaded));
        for (const char* shown : {"货物列表:", "调整界面"}) {
            Spot spot;
            for (const Spot& s : w.Texts())
                if (s.text == shown &&
                    (s.window == GetParent(loaded) || GetParent(s.window) == GetParent(loaded)))
                    spot = s;
            ASSERT_TRUE(spot) << platform::GbkToUtf8String(shown);
            EXPECT_GE(spot.box.top, pane.top) << platform::GbkToUtf8String(shown) << " runs above the pane";
        }
        w.SavePng(w.Root(bench.waiting), std::string("loading-mode-") + mode.user);

        // A truck from the vehicle master gets a new document of the mode.
        w.MarkCalls();
        ClickButton(w, bench.page, 1475);
        HWND picker = w.Root(w.Expect("车辆信息列表:").window);
        HWND trucks = w.Grid("浙A8K615");
        // The register's vehicles, the five carriers' trucks first, the branch's own after them.
        w.ExpectInRow(trucks, 0, "浙A5T302");
        w.ExpectInRow(trucks, 4, "浙A9P251");
        w.ExpectInRow(trucks, 5, "浙A3K729");
        w.TickRow(trucks, RowOf(w, trucks, "浙A8K615"));
        w.Click("确定", picker);
        const FakeCall insert = w.ExpectCall(mode.insert);
        EXPECT_EQ(insert.json.find("\"id\""), std::string::npos) << insert.json;
        EXPECT_NE(insert.json.find(platform::GbkToUtf8String("浙A8K615")), std::string::npos) << insert.json;
        const std::vector<std::string> documents = w.Service().Loading().Documents(mode.table);
        // The bills 派车记录 holds still loading are the workbench's as well: one set of bills.
        ASSERT_EQ(documents.size(), mode.loadingBefore + 1);
        EXPECT_NE(std::find(documents.begin(), documents.end(), mode.seeded), documents.end());
        const std::string truck = documents.back();

        // The new truck current, a waiting waybill goes onto it under the mode's goods table.
        w.Click("浙A8K615");
        ExpectEnabled(w, bench.page, 1903);
        w.MarkCalls();
        ChooseRowOf(w, bench.waiting, "HZ2612180103");
        ExpectEnabled(w, bench.page, 1912);
        ClickButton(w, bench.page, 1912);
        const FakeCall goods = w.ExpectCall(mode.goodsInsert);
        for (const std::string& field :
             {std::string(R"("shipping_order_id":"65003")"),
              "\"" + std::string(mode.goodsKey) + "\":\"" + truck + "\"", std::string(R"("r_piece":"20")")})
            EXPECT_NE(goods.json.find(field), std::string::npos) << field << goods.json;
        w.ExpectGone("HZ2612180103", bench.waiting);
        EXPECT_EQ(w.Service().Loading().GoodsOf(truck), (std::vector<std::string>{"65003"}));

        // The header is the dispatch form, with its stations and fees.
        w.Click("基本信息");
        for (const char* caption : {"发站:", "到站:", "点费:", "承运商:"})
            w.Expect(caption);
        w.Expect("浙A8K615");
        w.SavePng(w.Root(bench.waiting), std::string("loading-mode-header-") + mode.user);

        // The page of the mode's documents lists the new one under the number the service gave it.
        if (mode.listedOn == nullptr)
            return;
        const std::string number = w.Service().Loading().DocumentField(truck, "number");
        ASSERT_FALSE(number.empty());
        w.OpenTile(mode.listedOn);
        HWND list = w.Grid(number);
        ASSERT_NE(list, nullptr);
        w.ExpectInRow(list, w.RowShowing(list, number), "浙A8K615");
    });
}

INSTANTIATE_TEST_SUITE_P(EachAccount, LoadingModesWalk, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.user);
                         });

} // namespace loading_modes_walk
