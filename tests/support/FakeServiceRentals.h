#pragma once
// The stand-in's rented-out warehouses and their rent payments (FakeServiceRentals.cpp).

#include <string>

class CAPPParamItem;
class FakeService;

// Back to the samples, as each fake service starts from them.
void ResetRentalBooks();
// The warehouses and renewals; empty when the request is not theirs.
[[nodiscard]] std::string RentalAnswer(const FakeService& service, const std::string& path,
                                       const CAPPParamItem& params);
