#pragma once
// The stand-in's side of the small administration and settings pages
// (FakeServiceSettings.cpp): the approvers of each approval type, kept as they are
// inserted and deleted; each account's own record; the column layouts of the lists, the head
// office's and each account's, on the record store.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
struct FakeCall;

// Back to the sample rows.
void ResetSettingsBooks();
// The answer to one of these pages' requests; empty when the request is not one of them.
[[nodiscard]] std::string SettingsAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params);
// The column layouts each account saved for its lists, records of the store; empty when the
// request is not one of theirs.
[[nodiscard]] std::string UserLayoutAnswer(FakeRecordStore& store, const FakeCall& call, const CAPPParamItem& params);
// The user names of a branch's approvers of a type, in the order kept.
[[nodiscard]] std::vector<std::string> ApproverNames(const std::string& departmentId, const std::string& type);
// The head office's column layouts of the lists, records of the store: their samples; the answer to
// one of their requests, empty when the request is not one of them; the columns of a saved layout
// as "code=name" (UTF-8), in order, empty when none is saved.
void SeedLayouts(FakeRecordStore& store);
[[nodiscard]] std::string LayoutAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params);
[[nodiscard]] std::vector<std::string> SavedLayoutNames(FakeRecordStore& store, const std::string& code);
[[nodiscard]] bool HasSavedLayout(FakeRecordStore& store, const std::string& code);
// A field of the own record the service keeps for an account (UTF-8); empty when unknown.
[[nodiscard]] std::string MyInfoField(const std::string& userName, const std::string& field);
// The digest of the password an account last set for itself; empty when it set none.
[[nodiscard]] std::string OwnPasswordDigest(const std::string& userName);
// The users this dialog's service keeps as granted the account set, in order.
[[nodiscard]] std::vector<std::string> AccountSetGrantees(const std::string& setId);
// The migrations the service started, as "path|start|stop|company|department", in order.
[[nodiscard]] std::vector<std::string> MigrationsStarted();
// A field of a dedicated line the service keeps (UTF-8); empty when unknown. How many it keeps.
[[nodiscard]] std::string LineField(const std::string& id, const std::string& field);
[[nodiscard]] size_t LineCount();
