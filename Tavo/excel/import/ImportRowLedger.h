#pragma once
// What tavo.db knows of the rows an Excel import has sent: each row by its key (the workbook's
// digest, the import, the sheet's record) with its outcome. A mark is on disk before its request
// leaves and is settled by the answer, so a row whose answer was lost (a cut line, a closed
// dialog, an ended program, a failed reply) never goes again unasked, and a row the service took
// never goes twice, in this dialog or the next.

#include <map>
#include <string>
#include <vector>

class CLogisticsDB;

class CImportRowLedger
{
  public:
    enum class Outcome
    {
        NeverSent, // never sent, or refused by the service: it may go
        Unknown,   // sent without an answer that settles it
        Accepted,  // the service took it
    };

    explicit CImportRowLedger(CLogisticsDB& db) : m_db(db) {}

    // Creates the marks' table when missing and makes commits durable; false when it cannot.
    [[nodiscard]] bool Open();
    // The outcome of each key (absent keys were never sent).
    [[nodiscard]] std::map<std::string, Outcome> Outcomes(const std::vector<std::string>& keys);
    // Marks the rows "outcome unknown", all or none, on disk when it returns true.
    [[nodiscard]] bool MarkSent(const std::vector<std::string>& keys);
    // The service took the row.
    [[nodiscard]] bool Accept(const std::string& key);
    // The service refused the row, or the user sends it again: it may go.
    [[nodiscard]] bool Forget(const std::string& key);
    // A batch's answers at once, in one commit (a commit waits for the disk): the rows the
    // service took and those it refused. All or none: on failure every row stays in doubt.
    [[nodiscard]] bool Settle(const std::vector<std::string>& accepted, const std::vector<std::string>& refused);

  private:
    CLogisticsDB& m_db;
};

// The key of one record read from a workbook: the digest of the file's bytes, the import (kind,
// template, mode, department) and the record's place among the records read from the sheet.
[[nodiscard]] std::string ImportRowKey(const std::string& workbookDigest, const std::string& import, size_t record);
// The MD5 of a file's bytes; empty when it cannot be read.
[[nodiscard]] std::string WorkbookFileDigest(const char* path);
