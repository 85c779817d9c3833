#pragma once
// The stand-in's departments, approval requests, the official account's menu and employees
// (FakeServiceAdminStaff.cpp), records of the store.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;

// The sample departments and approval requests, once (the employees are the store's own samples).
void SeedAdminStaff(FakeRecordStore& store);
// The answer to a department, approval or employee request; empty when the request is not one of them.
[[nodiscard]] std::string AdminStaffAnswer(const std::string& path, const CAPPParamItem& params,
                                           FakeService& service);
// The last menu published for the official account (JSON text), empty when none was.
[[nodiscard]] std::string AdminStaffPublishedMenu(FakeRecordStore& store);
