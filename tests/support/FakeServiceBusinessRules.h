#pragma once
// The stand-in's business rules (FakeServiceBusinessRules.cpp): per branch the business options
// and the document number rules (two of them kept for the whole company), answered to the rules
// query and replaced field by field by a rules save.

#include <string>

class CAPPParamItem;

// Back to the sample rules: each fake service starts from them.
void ResetBusinessRuleBooks();
// The answer to a rules query or save; empty when the path is neither.
[[nodiscard]] std::string BusinessRulesAnswer(const std::string& path, const CAPPParamItem& params);
// What the service keeps: an option of a branch, and a rule field of a branch ("0" for the
// company-wide rules); empty when it keeps none.
[[nodiscard]] std::string KeptBusinessOption(const std::string& branch, const std::string& name);
[[nodiscard]] std::string KeptNumberRuleField(const std::string& branch, const std::string& table,
                                              const std::string& field);
