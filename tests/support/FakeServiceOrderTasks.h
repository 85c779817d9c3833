#pragma once
// The order tasks (发包记录) the service keeps for the branch: the list by page, one by id, and
// verification, invalidation and deletion of the posted ones (FakeServiceOrderTasks.cpp).

#include <string>

class CAPPParamItem;

// The answer to an order-task list request; empty when the request is not one of them.
[[nodiscard]] std::string OrderTaskListAnswer(const std::string& path, const CAPPParamItem& params);
