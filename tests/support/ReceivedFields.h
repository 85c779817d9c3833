#pragma once
// Compares a record a request carried with the record it was made from, field by field, so a
// test sees every field that went missing or changed on the way (not only a few it names).

#include <string>
#include <vector>

class CAPPParamItem;

// The fields of `expected` that `received` does not carry with the same value, one line each
// ("dest_station: expected '...', received nothing"). Only filled fields are asked for: an empty
// expected value is no promise. Two numbers are the same when they name the same value ("4" and
// "4.00"). A field holding records (an array of lines) is compared line by line in order; a
// line missing or extra is a difference too.
[[nodiscard]] std::vector<std::string> FieldDifferences(const CAPPParamItem& expected,
                                                        const CAPPParamItem& received);

// Those of `names` that the expected record leaves empty: a test asserts there are none, so a
// sample with a field left out cannot make the comparison pass by asking nothing of it.
[[nodiscard]] std::vector<std::string> EmptyFields(const CAPPParamItem& expected,
                                                   const std::vector<std::string>& names);
