#pragma once
// What tavo.db knows of the rows an Excel import has sent: each row by its key (the import and
// what the row holds, not where the file put it) with its outcome. A mark is on disk before its request
// leaves and is settled by the answer, so a row whose answer was lost (a cut line, a closed
// dialog, an ended program, a failed reply) never goes again unasked, and a row the service took
// never goes twice, in this dialog or the next.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/CString.h"

class CAPPParamItem;
class CLogisticsDB;

class CImportRowLedger
{
  public:
    enum class Outcome {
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
    [[nodiscard]] bool Settle(const std::vector<std::string>& accepted,
                              const std::vector<std::string>& refused);
    // Gives marks kept under an earlier key their row's key of today (old key, new key), keeping
    // their outcome and time; a new key already marked keeps its own mark.
    [[nodiscard]] bool Rekey(const std::vector<std::pair<std::string, std::string>>& keys);
    // A row a place held when a sheet was read there before: its key and the fingerprint of its
    // values (see RowFingerprint; empty for a row kept by an earlier version).
    struct PlacedRow {
        std::string key;
        std::string fingerprint;
    };
    // The rows each place held, newest first (place key to its rows).
    [[nodiscard]] std::map<std::string, std::vector<PlacedRow>>
    RowsAtPlaces(const std::vector<std::string>& places);
    // Keeps the rows of each place (place key, its rows newest first, at most kRowsPerPlace), in
    // one commit.
    [[nodiscard]] bool KeepPlaces(const std::vector<std::pair<std::string, std::vector<PlacedRow>>>& places);
    // Forgets the oldest marks beyond the newest `keepMarks`, or beyond `keepBytes` of their keys,
    // so that the marks do not grow without end (the places kept likewise, beyond `keepMarks`). A
    // mark is as new as its last writing.
    [[nodiscard]] bool Prune(long long keepMarks = kKeepMarks, long long keepBytes = kKeepMarkBytes);

    // A mark outlives any import of its workbook that a user makes again: these are the marks of
    // some hundred large imports (docs/configuration.md).
    static constexpr long long kKeepMarks = 200000;
    static constexpr long long kKeepMarkBytes = 32LL * 1024 * 1024;
    // A place remembers the rows of this many sheets of the import read there (the newest).
    static constexpr size_t kRowsPerPlace = 8;

  private:
    CLogisticsDB& m_db;
};

// The field that names a record of the kind on the service (a waybill's or an order's number);
// null for kinds whose records have none.
[[nodiscard]] const char* ImportNaturalKeyField(const CString& kind);
// The keys of the records read (the children of `records`, in their order): the import (kind,
// template, mode, department), then the record's natural key where the field is given and the row
// holds it, else the digest of its values (trimmed, numbers in one form, the fields the reading
// fills from the clock left out), so that a re-saved, reordered or partly corrected workbook
// knows its rows again. With `withValues` (an import that overwrites by number) the digest
// follows the number too: a changed row goes again. A second record of the same key counts on.
[[nodiscard]] std::vector<std::string> ImportRowKeys(const CAPPParamItem& records, const std::string& import,
                                                     const char* naturalKeyField, bool withValues);
// The key an earlier version gave a record: the digest of the file's bytes, the import and the
// record's place; only for giving its marks the keys of today.
[[nodiscard]] std::string FileRowKey(const std::string& workbookDigest, const std::string& import,
                                     size_t record);
// The key of a record's place in a sheet: the import and the record's place among those read,
// whatever the workbook is called; where a row known by its values alone stood.
[[nodiscard]] std::string SheetPlaceKey(const std::string& import, size_t record);
// The key an earlier version gave that place, with the workbook's file name; only for reading the
// rows it kept.
[[nodiscard]] std::string NamedSheetPlaceKey(const std::string& import, const std::string& workbookName,
                                             size_t record);
// What a row's values are, field by field (a short digest of each value, trimmed, numbers in one
// form, empty cells and the fields the reading fills from the clock left out).
[[nodiscard]] std::string RowFingerprint(const CAPPParamItem& row);
// The fields (with their values) every one of the fingerprints holds.
[[nodiscard]] std::set<std::string> SharedFields(const std::vector<std::string>& fingerprints);
// Whether a row of this fingerprint is the earlier row corrected: at least half of the fields of
// either, `alike` left out, hold the same value. A row kept without a fingerprint counts as
// corrected by any row read at its place.
[[nodiscard]] bool IsCorrectionOf(const std::string& fingerprint, const std::string& earlier,
                                  const std::set<std::string>& alike);
// Whether the key knows its row by its values alone (the row holds no number of its kind).
[[nodiscard]] bool IsKeyedByValues(const std::string& key);
// The MD5 of a file's bytes; empty when it cannot be read.
[[nodiscard]] std::string WorkbookFileDigest(const char* path);
