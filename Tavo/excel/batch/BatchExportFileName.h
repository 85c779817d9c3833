#pragma once
// The name a workbook the service built for one bill is saved under: the record's names made
// safe to stand in the folder the user chose, and kept apart from the files already there.

#include <functional>
#include <string>

// "customer(order).xls" from the record's two name fields (UTF-8): the customer's name, or the
// order number when there is none, and the order number in parentheses. Path separators,
// characters the desktop's file systems refuse ("\/:*?\"<>|") and control bytes are dropped,
// leading dots and blanks too; the name is cut to 200 bytes on a character boundary; "_" stands
// for a name with nothing left.
[[nodiscard]] std::string BatchExportFileName(const std::string& name, const std::string& second);

// The first of "a.xls", "a(2).xls", "a(3).xls" ... that `taken` refuses (UTF-8).
[[nodiscard]] std::string UniqueFileName(const std::string& name,
                                         const std::function<bool(const std::string&)>& taken);

// True when folder/name (both UTF-8) lies directly in the folder.
[[nodiscard]] bool LiesInFolder(const std::string& folder, const std::string& name);
