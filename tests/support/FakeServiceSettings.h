#pragma once
// The stand-in's side of the small administration and settings pages
// (FakeServiceSettings.cpp), records of the store: the approvers of each approval type, each
// account's own record, the operation log's page (its records: StoreChangeLog.h), the users
// given an account set, the migrations started, the dedicated lines and the column layouts of the lists, the
// head office's and each account's.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
struct FakeCall;

// The sample approvers, own records, account-set users and dedicated lines, once.
void SeedSettings(FakeRecordStore& store);
// The answer to one of these pages' requests; empty when the request is not one of them.
[[nodiscard]] std::string SettingsAnswer(FakeRecordStore& store, const FakeCall& call,
                                         const CAPPParamItem& params);
// The column layouts each account saved for its lists, records of the store; empty when the
// request is not one of theirs.
[[nodiscard]] std::string UserLayoutAnswer(FakeRecordStore& store, const FakeCall& call,
                                           const CAPPParamItem& params);
// The user names of a branch's approvers of a type, in the order stored.
[[nodiscard]] std::vector<std::string> ApproverNames(FakeRecordStore& store, const std::string& departmentId,
                                                     const std::string& type);
// The head office's column layouts of the lists, records of the store: their samples; the answer to
// one of their requests, empty when the request is not one of them; the columns of a saved layout
// as "code=name" (UTF-8), in order, empty when none is saved.
void SeedLayouts(FakeRecordStore& store);
[[nodiscard]] std::string LayoutAnswer(FakeRecordStore& store, const std::string& path,
                                       const CAPPParamItem& params);
[[nodiscard]] std::vector<std::string> SavedLayoutNames(FakeRecordStore& store, const std::string& code);
[[nodiscard]] bool HasSavedLayout(FakeRecordStore& store, const std::string& code);
// A field of the own record the store keeps for an account (UTF-8); empty when unknown.
[[nodiscard]] std::string MyInfoField(FakeRecordStore& store, const std::string& userName,
                                      const std::string& field);
// The users given the account set, in the order stored.
[[nodiscard]] std::vector<std::string> AccountSetGrantees(FakeRecordStore& store, const std::string& setId);
// The migrations the service started, as "path|start|stop|company|department", in order.
[[nodiscard]] std::vector<std::string> MigrationsStarted(FakeRecordStore& store);
// A field of a dedicated line the store keeps (UTF-8); empty when unknown. How many it keeps.
[[nodiscard]] std::string LineField(FakeRecordStore& store, const std::string& id, const std::string& field);
[[nodiscard]] size_t LineCount(FakeRecordStore& store);
