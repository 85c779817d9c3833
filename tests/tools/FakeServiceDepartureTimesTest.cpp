// 发车 on the transfer, drayage and dispatch-bill books keeps the time the departure was sent
// with, as the transport orders' departure does, and each book's own list reads it back.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace departure_times_test
{

// One book: a sample record, the step that makes it loaded first (null: it is loaded), its
// departure, its list and the field the list shows the departure time in.
struct DepartureBook {
    const char* name;
    const char* id;
    const char* loadPath;
    const char* departPath;
    const char* listPath;
    const char* timeField;
};

const DepartureBook kBooks[] = {
    {"Transfer", "75001", nullptr, "/api/departRZTransportOrder", "/api/queryRZTransferOrder",
     "dispatch_time"},
    {"Drayage", "80101", "/api/undepartRZDrayageOrder", "/api/departRZDrayageOrder",
     "/api/queryRZDrayageOrder", "depart_time"},
    {"DispatchBill", "6202", nullptr, "/api/v1/tms/dispatch/depart", "/api/v1/tms/dispatch/query",
     "dispatch_time"},
};

class FakeServiceDepartureTime : public testing::TestWithParam<DepartureBook>
{
};

std::string ListedTime(FakeService& fake, const DepartureBook& book)
{
    const auto listed = Ask(fake, book.listPath, R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* row = RowOf(*listed, book.id);
    return row != nullptr ? row->GetChildValue(book.timeField) : std::string("(not listed)");
}

TEST_P(FakeServiceDepartureTime, TheListShowsTheTimeTheDepartureWasSentWith)
{
    const DepartureBook& book = GetParam();
    FakeService fake;
    if (book.loadPath != nullptr) {
        ASSERT_EQ(Ask(fake, book.loadPath, Named(book.id))->GetChildValue("code"), "0");
    }
    const std::string before = ListedTime(fake, book);
    ASSERT_NE(before, "(not listed)");
    ASSERT_NE(before, "2026-12-19 10:05:00");
    const auto departed =
        Ask(fake, book.departPath,
            R"({"items":[{"id":")" + std::string(book.id) + R"(","dispatch_time":"2026-12-19 10:05:00"}]})");
    ASSERT_EQ(departed->GetChildValue("code"), "0") << departed->ToJson();
    EXPECT_EQ(ListedTime(fake, book), "2026-12-19 10:05:00");
}

INSTANTIATE_TEST_SUITE_P(Books, FakeServiceDepartureTime, testing::ValuesIn(kBooks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace departure_times_test
