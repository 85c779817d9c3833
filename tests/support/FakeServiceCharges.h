#pragma once
// The stand-in's receivable charges (FakeServiceCharges.cpp): sample charges of a few warehouse
// customers kept as the service keeps them, with the list, the editor's saves, the state actions
// each taking only the charges the service accepts, recalculation and adjustment.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

using ChargeRow = std::map<std::string, std::string>;

// The answer of a charge path this book serves; empty for other requests (the warehouse order
// fee lines keep their own book).
[[nodiscard]] std::string ChargeBookAnswer(const std::string& path, const CAPPParamItem& params);
// A copy of the stored charge, or an empty row.
[[nodiscard]] ChargeRow ChargeBookRow(const std::string& id);
// Marks the charge as reconciled on a bill (billId) or free again (empty).
void ChargeBookAttach(const std::string& id, const std::string& billId);
// Adds count copies of the stored charge, each with an id and number of its own, a day apart
// within the charge's month (a customer with many charges of one kind).
void ChargeBookAddCopies(const std::string& id, int count);
// The sample charges again, as at the start (tests that change charges begin with it).
void ChargeBookReset();
// Every stored charge, in list order.
[[nodiscard]] std::vector<ChargeRow> ChargeBookRows();
