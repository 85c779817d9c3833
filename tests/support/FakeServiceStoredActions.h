#pragma once
// The actions on stored records that answer with the service's code alone
// (FakeServiceStoredActions.cpp): a waybill invalidated, a remembered input forgotten, a list's
// layout handed to other accounts. Each changes the stored record, or is refused as the service
// refuses: an unknown record, a missing field, a step the record's state does not allow.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct FakeCall;

// The answer of one of those paths; empty for other requests.
[[nodiscard]] std::string StoredActionAnswer(FakeRecordStore& store, const FakeCall& call,
                                             const CAPPParamItem& params);
