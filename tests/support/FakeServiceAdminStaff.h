#pragma once
// The stand-in's departments and employees (FakeServiceAdminStaff.cpp), the employees records of
// the store.

#include <string>

class CAPPParamItem;
class FakeService;

// Back to the sample departments: each fake service starts from them (and from the store's
// sample employees).
void ResetAdminStaffBooks();
// The answer to a department or employee request; empty when the request is not one of them.
[[nodiscard]] std::string AdminStaffAnswer(const std::string& path, const CAPPParamItem& params,
                                           FakeService& service);
// The last menu published for the official account (JSON text), empty when none was.
[[nodiscard]] std::string AdminStaffPublishedMenu();
