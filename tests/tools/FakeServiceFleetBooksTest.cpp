// The stand-in's fleet books outlive one stand-in: each new one starts them from their samples, so
// that a test binary run whole in one process starts each test from the same dispatch orders,
// violations, accidents, certifications and receipts.

#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace fleet_books_test
{

struct BookCase {
    const char* change; // what a test asks of the first stand-in
    const char* body;
    const char* list; // the list that shows the change
};

constexpr BookCase kBooks[] = {
    {"/api/invalidDispatch", R"({"items":[{"id":"73001"}]})", "/api/queryDispatch"},
    {"/api/deleteDispatch", R"({"items":[{"id":"73004"}]})", "/api/queryDispatch"},
    {"/api/insertViolation", R"({"items":[{"id":"","notice_number":"JT26123001"}]})", "/api/queryViolation"},
    {"/api/deleteAccident", R"({"items":[{"id":"83004"}]})", "/api/queryAccident"},
    {"/api/deleteDriverCertify", R"({"items":[{"id":"84003"}]})", "/api/queryDriverCertify"},
    {"/api/verifyDispatchReceipt", R"({"items":[{"id":"73002"}]})", "/api/queryDispatchReceipt"},
};

TEST(FakeServiceFleetBooks, EveryNewStandInStartsTheFleetBooksFromTheirSamples)
{
    for (const BookCase& c : kBooks) {
        SCOPED_TRACE(c.change);
        std::string samples;
        {
            FakeService first;
            samples = Ask(first, c.list, "{}")->ToJson();
            ASSERT_EQ(Ask(first, c.change, c.body)->GetChildValue("code"), "0");
            // The first stand-in's list shows the change: the case tests something.
            ASSERT_NE(Ask(first, c.list, "{}")->ToJson(), samples);
        }
        FakeService second;
        EXPECT_EQ(Ask(second, c.list, "{}")->ToJson(), samples);
    }
}

} // namespace fleet_books_test
