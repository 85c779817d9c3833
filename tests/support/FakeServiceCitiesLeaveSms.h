#pragma once
// The stand-in's arrival cities, staff leave requests and sent messages
// (FakeServiceCitiesLeaveSms.cpp), kept while the program runs.

#include <string>

class CAPPParamItem;
class FakeService;

// Back to the sample cities, requests and messages.
void ResetCitiesLeaveSmsBooks();
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string CitiesLeaveSmsAnswer(const FakeService& service, const std::string& path,
                                               const CAPPParamItem& params);
