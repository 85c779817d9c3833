#pragma once
// The stand-in's business rules on the record store (FakeServiceBusinessRules.cpp): per branch
// the business options and the document number rules (two of them kept for the whole company),
// answered to the rules query and replaced field by field by a rules save.

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// A branch's options (one row a name) and the number rules (one row a branch and document
// table; the company-wide rules under branch "0").
extern const StoreTable kBranchOptionRecords;
extern const StoreTable kNumberRuleRecords;

// The sample options and rules, as the service held them before the day began.
void SeedBusinessRules(FakeRecordStore& store);
// The answer to a rules query or save; empty when the path is neither.
[[nodiscard]] std::string BusinessRulesAnswer(FakeRecordStore& store, const std::string& path,
                                              const CAPPParamItem& params);
// What the store keeps: an option of a branch, and a rule field of a branch ("0" for the
// company-wide rules); empty when it keeps none.
[[nodiscard]] std::string KeptBusinessOption(FakeRecordStore& store, const std::string& branch,
                                             const std::string& name);
[[nodiscard]] std::string KeptNumberRuleField(FakeRecordStore& store, const std::string& branch,
                                              const std::string& table, const std::string& field);
