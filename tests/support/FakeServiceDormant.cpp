// The service as the dormant dialogs meet it: the embedded warehouse order form asks for its
// customer's rates in force with exactly these fields, and gets the rate lines the order editors
// get; the task dialogs and the allocation list read and move the stored records of their own
// (FakeServiceHandheldTasks.cpp, FakeServiceAllocationOrders.cpp).

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAllocationOrders.h"
#include "tests/support/FakeServiceHandheldTasks.h"

#include "src/params/ParamItem.h"

#include <set>
#include <string>

namespace
{

// The field names of the request, paging aside.
std::set<std::string> DormantFieldNames(const CAPPParamItem& params)
{
    std::set<std::string> names;
    for (const auto& child : params.children) {
        if (child->name != "offset" && child->name != "rows")
            names.insert(child->name);
    }
    return names;
}

} // namespace

std::string FakeService::DormantAnswer(const std::string& path, const CAPPParamItem& params)
{
    static const std::set<std::string> kCustomerRateFields = {"customer_name", "t", "is_disabled",
                                                              "department_id"};
    if (path == "/api/queryWMSRate" && params.GetChildValue("t") == "1" &&
        DormantFieldNames(params) == kCustomerRateFields)
        return WmsEditorAnswer(path, params);
    if (std::string task = WmsHandheldTaskAnswer(*m_records, path, params); !task.empty())
        return task;
    return AllocationOrderAnswer(*m_records, path, params);
}
