#pragma once
// Small field helpers of the goods and customer forms: the class of a mobile number, the number
// prefix of two document types, and plain text tests.

#include <string>
#include <vector>

// -1 unless the text is a mobile number of 11 digits; otherwise its carrier class 1, 2 or 3.
int GetMobileCarrier(const std::string& text);
// "CBL" for customer bills, "SST" for waybill statements, else the empty text.
std::string GetDocumentPrefix(const std::string& tableName);
bool ContainsString(const std::vector<std::string>& list, const std::string& text);
bool IsAsciiLetters(const std::string& text);
std::string Utf8ToGbkCopy(const std::string& text);
