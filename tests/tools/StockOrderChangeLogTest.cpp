// The stock-in and stock-out orders' change log ("WMS_ORDER"): a step of either kind leaves
// its change under the order's own id, as 修改记录 asks for it, and counts it on the order. No
// list of the program shows these orders' 修改 count as it starts, so the stand-in is asked
// directly here, as the client would.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

struct StockOrderStep {
    const char* name;
    const char* path;
    const StoreTable* table;
    const char* id;
    const char* field;
    const char* was;
    const char* now;
};

// The list's state steps, and 进出库费's 审核 and 结清 of either kind.
const StockOrderStep kStockOrderSteps[] = {
    {"StockInBroken", "/api/v1/wms/in/break", &kStockInOrderRecords, "71010", "wms_order_state", "waiting",
     "break"},
    {"StockOutBroken", "/api/v1/wms/out/break", &kStockOutOrderRecords, "72010", "wms_order_state", "waiting",
     "break"},
    {"StockInVerified", "/api/v1/wms/order/verify", &kStockInOrderRecords, "71002", "is_verified", "0", "1"},
    {"StockOutUnverified", "/api/v1/wms/order/unverify", &kStockOutOrderRecords, "72016", "is_verified", "1",
     "0"},
    {"StockOutClosed", "/api/v1/wms/order/close", &kStockOutOrderRecords, "72002", "is_closed", "0", "1"},
};

void PrintTo(const StockOrderStep& step, std::ostream* out)
{
    *out << step.name;
}

class StockOrderChangeLog : public ::testing::TestWithParam<StockOrderStep>
{
};

TEST_P(StockOrderChangeLog, AStateStepIsLoggedUnderTheOrdersIdAndCounted)
{
    const StockOrderStep& step = GetParam();
    FakeService fake;
    fake.ServeFixtures();
    const std::string items = std::string(R"({"items":[{"id":")") + step.id + R"("}]})";
    ASSERT_EQ(Ask(fake, step.path, items)->GetChildValue("code"), "0");
    const auto log =
        Ask(fake, "/api/queryOpLog",
            std::string(R"({"table_name":"WMS_ORDER","table_id":")") + step.id + R"(","op_type":"update"})");
    ASSERT_EQ(log->GetChildValue("code"), "0");
    std::vector<std::string> rows;
    if (const CAPPParamItem* listed = log->FindChild("items"))
        for (const auto& row : listed->children)
            rows.push_back(row->GetChildValue("item") + ":" + row->GetChildValue("old_value") + ">" +
                           row->GetChildValue("new_value") + "|" + row->GetChildValue("op_name"));
    // The counter's own row first, then the state.
    const std::string who = LoggedOperator();
    EXPECT_EQ(rows,
              (std::vector<std::string>{"update_count:0>1|" + who, std::string(step.field) + ":" + step.was +
                                                                       ">" + step.now + "|" + who}));
    EXPECT_EQ(fake.RecordStore().Find(*step.table, step.id)->at("update_count"), "1");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StockOrderChangeLog, ::testing::ValuesIn(kStockOrderSteps),
                         [](const ::testing::TestParamInfo<StockOrderStep>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
