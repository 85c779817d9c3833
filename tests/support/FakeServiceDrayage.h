#pragma once
// The drayage runs the service keeps with their goods lines, in both models (classic and v1),
// and what the drayage editor asks for on the way: the waybill in stock a new run starts from,
// the per-line state actions (FakeServiceDrayage.cpp).

#include <functional>
#include <string>

class CAPPParamItem;

// The answer to a drayage request; empty when the request is not one of them.
[[nodiscard]] std::string DrayageAnswer(const std::string& path, const CAPPParamItem& params);

// Visits every goods line the service keeps, with its run, under the service's lock; the visitor
// may change the line (the goods lists' stand-in, FakeServiceDrayageGoods.cpp).
void VisitDrayageLines(const std::function<void(const CAPPParamItem& run, CAPPParamItem& line)>& visit);
// Back to the sample runs, as a new service starts.
void ResetDrayageRuns();
