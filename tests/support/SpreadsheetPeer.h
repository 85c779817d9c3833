#pragma once
// An independent reader of the files our writers make: Debian's python3-xlrd for .xls,
// Python's csv module for .csv, and LibreOffice opening a .csv with its own defaults, each run
// as a separate process. Texts come back in UTF-8.

#include <map>
#include <string>
#include <utility>
#include <vector>

struct PeerSheet {
    std::string name;
    // (row, column) -> ("text" or "number", the text, or the number as Python writes a float).
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> cells;
};

// A text of ours (code page 936) as the readers give it back (UTF-8).
[[nodiscard]] std::string PeerText(const std::string& gbk);
// A Python interpreter that can import xlrd; empty when none is installed.
[[nodiscard]] std::string FindXlrdPython();
// A Python interpreter that can import openpyxl, a writer of .xlsx files; empty when none is.
[[nodiscard]] std::string FindOpenpyxlPython();
// Runs a Python script with its arguments; false with what it printed in `output`.
[[nodiscard]] bool RunPythonScript(const std::string& python, const std::string& script,
                                   const std::vector<std::string>& args, std::string& output);
// A Python interpreter at all; empty when none is installed.
[[nodiscard]] std::string FindPython();
// The sheets of an .xls as xlrd reads them; false with the reader's complaint in error.
[[nodiscard]] bool ReadXlsWithPeer(const std::string& python, const std::string& path,
                                   std::vector<PeerSheet>& sheets, std::string& error);
// The records of a CSV file in the given encoding, read strictly (a stray quote is an error).
[[nodiscard]] bool ReadCsvWithPeer(const std::string& python, const std::string& path, const char* encoding,
                                   std::vector<std::vector<std::string>>& rows, std::string& error);
// LibreOffice's program, when it is installed; empty when not.
[[nodiscard]] std::string FindLibreOffice();
// The records of a CSV file as LibreOffice opens it with its default import settings (no
// character set named): converted headless to a UTF-8 CSV, then read back strictly.
[[nodiscard]] bool ReadCsvWithLibreOffice(const std::string& soffice, const std::string& python,
                                          const std::string& path,
                                          std::vector<std::vector<std::string>>& rows, std::string& error);
