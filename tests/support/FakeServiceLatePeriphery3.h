#pragma once
// The stand-in's arrival cities, staff leave requests and sent messages
// (FakeServiceLatePeriphery3.cpp), kept while the program runs.

#include <string>

class CAPPParamItem;
class FakeService;

// Back to the sample cities, requests and messages.
void ResetLatePeriphery3Books();
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string LatePeriphery3Answer(const FakeService& service, const std::string& path,
                                               const CAPPParamItem& params);
