#pragma once
// The parts of a file path as the program's texts name them.

#include <string>

// The drive and directory of a path, with its last separator ("C:\data\in\a.xls" gives
// "C:\data\in\", "/tmp/a.xls" gives "/tmp/"); both separators count. A bare file name gives
// its drive only ("C:a.xls" gives "C:"), or an empty text.
std::string GetDirectoryPart(const std::string& path);
