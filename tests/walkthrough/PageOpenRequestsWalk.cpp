// Opening a page asks the service for each of its lists once: pages of many tabs or boxes that
// offer the same list (a customer box on every tab) share one answer.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace page_open_requests_walk
{

struct PageCase {
    const char* user; // the account whose page it is (the workbench: as its other walks)
    const char* tile;
    const char* shown; // a text of the page once it stands with its rows
    const char* path;  // a list its boxes offer
    size_t lists;      // how many different lists of that path the page offers: one request each
    // A tab other than the first, whose box beside the caption offers what the one answer
    // brought; none where the page has no such tab.
    const char* tab;
    const char* caption;
    const char* offered;
};

constexpr PageCase kPages[] = {
    // 库存管理's tabs: the customers, and those of the history tab's period.
    {"storekeeper", "库存管理", "DQ-2201", "/api/queryRZCustomer", 2, "入库明细", "客户:", "杭州"},
    // 智能调度's header (the transport order's form): its drivers and its escorts.
    {"dispatcher", "智能调度", "HZ2612180101", "/api/queryEmployee", 2, nullptr, nullptr, nullptr},
};

class PageOpenRequests : public ::testing::TestWithParam<PageCase>
{
};

// Shows: opening 库存管理 asks for the customers once and every tab's 客户 box offers them; 智能调度 asks for its drivers once
TEST_P(PageOpenRequests, EachListIsAskedOnce)
{
    const PageCase& page = GetParam();
    Walkthrough walk(1600, 900);
    walk.Run([&page](Walkthrough& w) {
        w.LogIn(page.user);
        ASSERT_TRUE(w.WaitUntilDone());
        const size_t before = w.Service().CallsTo(page.path).size();
        OpenFarTile(w, page.tile);
        ASSERT_NE(w.Grid(page.shown), nullptr);
        ASSERT_TRUE(w.WaitUntilDone());
        std::map<std::string, int> asked;
        const std::vector<FakeCall> calls = w.Service().CallsTo(page.path);
        for (size_t i = before; i < calls.size(); ++i)
            ++asked[calls[i].json];
        EXPECT_FALSE(asked.empty()) << "the page did not ask for the list";
        for (const auto& [body, times] : asked)
            EXPECT_EQ(times, 1) << body;
        std::string bodies;
        for (const auto& [body, times] : asked)
            bodies += body + "\n";
        EXPECT_EQ(calls.size() - before, page.lists) << bodies;
        if (page.tab == nullptr)
            return;
        // Another tab's box offers the names all the same.
        const HWND main = w.Root(w.Expect(page.tab).window);
        w.Click(page.tab, main);
        w.ChooseFromDropDown(main, page.caption, page.offered);
        w.SavePng(main, "page-open-requests-shared-names");
    });
}

INSTANTIATE_TEST_SUITE_P(Pages, PageOpenRequests, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.index == 0 ? "Stock" : "Loading");
                         });

} // namespace page_open_requests_walk
