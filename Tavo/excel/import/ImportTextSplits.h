#pragma once
// Cell texts that carry two things at once, taken apart the same way by the waybill and the
// order sheets: a quantity written with its unit, and a station pair.

#include <string>

class CAPPParamItem;

// The number at the front of a quantity cell and the unit that follows it (GBK). `everyPoint`
// collects every "." and skips "/" (the headed form); otherwise the second "." ends the number.
// False when no digit or point was found.
bool SplitQuantity(const std::string& text, bool everyPoint, std::string& number, std::string& unit);

// Appends the number (with its type) and the unit as written (UTF-8, type "string").
void AddQuantity(CAPPParamItem& row, const char* field, const char* type, const char* unitField,
                 const std::string& number, const std::string& unit);

// "上海<—>北京" (GBK): appends the dispatch and the destination station; a cell without the
// separator is the destination alone, so nothing of it is lost.
void SplitLine(const std::string& textGbk, CAPPParamItem& row);
