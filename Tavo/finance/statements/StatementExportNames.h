#pragma once
// The naming fields of a bill exported to a file: text from the service made safe to stand in a
// file name inside the folder the user chose.

#include <string>

// The text (UTF-8, as the service sends it) with path separators, reserved and control
// characters and broken byte sequences replaced by "_", leading dots and spaces dropped, cut to
// at most 60 bytes on a character boundary; "_" when nothing but dots is left.
[[nodiscard]] std::string SafeFileNamePart(const std::string& text);
