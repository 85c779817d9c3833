// The home page as the sample account first sees it: the status tiles with their counts.

#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

namespace
{

// Shows: after logging in as demo, the home page's status tiles show the branch's counts
TEST(HomeWalk, StatusTilesShowTheServicesCountsAfterLogin)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const FakeCall query = w.ExpectCall("/api/queryHomePage");
        EXPECT_NE(query.json.find(R"("department_id":"7")"), std::string::npos) << query.json;
        // The stand-in's sample counts: waiting, working, vehicles under way, unverified waybills.
        for (const char* figure : {"38", "126", "17", "61", "154"})
            w.Expect(figure);
        const Spot label = w.Expect("单 未签");
        w.SavePng(w.Root(label.window), "home");
    });
}

} // namespace
