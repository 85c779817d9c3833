/*
 * Keeps a local record of the import rows that were uploaded, so that a repeated import can tell
 * them from new ones. ImportRowKeys builds a row's key from its natural number, a digest of its
 * values or both. MarkSent stores keys as unknown, and Settle later turns them into accepted or
 * deletes them, so a row whose answer was not recorded stays unknown. A second table keeps the
 * keys and fingerprints of the rows at a sheet position, and SharedFields and IsCorrectionOf
 * compare fingerprints to tell an edited row from a different one. Open creates both tables, so it
 * has to come before the methods that use them.
 */
#include "Tavo/excel/import/ImportRowLedger.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <unordered_map>

#include "Tavo/store/DurableCommits.h"
#include "Tavo/store/ImportRowMarks.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/system/Files.h"
#include "platform/system/SysTime.h"
#include "src/crypto/MD5Builder.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

namespace
{

// These numbers are stored in the outcome column, so changing one would make existing rows read as
// another outcome.
constexpr long long kUnknown = 1;
constexpr long long kAccepted = 2;

// Reads stay well under SQLite's limit on bound values.
constexpr size_t kKeysPerQuery = 400;

// The kinds whose records the service knows by a field of their own.
struct NaturalKey {
    const char* kind;
    const char* field;
};
// For a kind not listed here ImportNaturalKeyField returns null, and ImportRowKeys given that null
// keys the rows by their values.
constexpr NaturalKey kNaturalKeys[] = {
    {"temp_s_order", "number"},
    {"rz_order", "number"},
    {"t_order", "customer_number"},
    {"wms_e_order", "order_number"},
};

// Fields that say nothing of what the row holds: the upload's own, a place among the rows read,
// and values the reading fills from the clock when the sheet has none.
bool LeftOutOfDigest(const std::string& name)
{
    // The test applies at each nesting level and to fingerprints as well. Changing the list
    // changes the digests, so rows stored under the old keys would no longer be found.
    return name == "iseq" || name == "seq" || name == "msg" || name == "accept_date" || name == "making_time";
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Digits with an optional sign and an optional fraction ("12", "-0.50"); no exponent, no grouping.
bool IsPlainDecimal(const std::string& text)
{
    size_t whole = 0;
    size_t fraction = 0;
    bool point = false;
    for (size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++(point ? fraction : whole);
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // A digit is needed before the point and, if there is a point, another after it, so ".5",
    // "12." and a lone "-" stay text.
    return whole > 0 && (!point || fraction > 0);
}

// A cell's value as the digest takes it: trimmed, and a decimal number in one form ("12.50",
// "+12.5" and "12.5" alike). Leading zeros stay: "0571" is a code, not a number.
std::string DigestValue(const std::string& value)
{
    size_t first = 0;
    size_t end = value.size();
    while (first < end && IsSpace(value[first]))
        ++first;
    while (end > first && IsSpace(value[end - 1]))
        --end;
    std::string text = value.substr(first, end - first);
    if (!IsPlainDecimal(text))
        return text;
    if (text[0] == '+')
        text.erase(0, 1);
    if (text.find('.') != std::string::npos) {
        // The loop stops at the point at the latest: "100.00" becomes "100." and then "100", while
        // a plain "100" does not get here and keeps its zeros.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // "-0.00" has been cut to "-0" by now and has to equal a plain zero.
    if (text == "-0")
        text = "0";
    return text;
}

// The row's fields by name (the order the sheet's columns came in says nothing), each nested
// list in its own order.
void AppendDigestText(const CAPPParamItem& node, std::string& text)
{
    std::vector<const CAPPParamItem*> fields;
    for (const auto& child : node.children)
        if (!LeftOutOfDigest(child->name.str()))
            fields.push_back(child.get());
    // Fields that share a name, as the entries of a nested list may, keep their order only because
    // the sort is stable.
    std::stable_sort(fields.begin(), fields.end(), [](const CAPPParamItem* a, const CAPPParamItem* b) {
        return a->name.str() < b->name.str();
    });
    for (const CAPPParamItem* field : fields) {
        if (field->children.empty()) {
            // An empty cell and a missing one are the same: a re-save may drop either.
            const std::string value = DigestValue(field->value);
            if (value.empty())
                continue;
            text += field->name.str();
            text += '=';
            text += value;
        } else {
            text += field->name.str();
            text += '{';
            AppendDigestText(*field, text);
            text += '}';
        }
        // Ends each field, so that a value does not run into the name of the next field and make
        // two different rows read alike.
        text += '\x1e';
    }
}

// The hex digits of a value's digest a fingerprint keeps: enough that two values seldom share
// them, few enough that a place's rows stay short.
constexpr size_t kFieldDigestLength = 8;

// The fields of a fingerprint.
std::set<std::string> SplitFields(const std::string& fingerprint)
{
    std::set<std::string> fields;
    for (size_t start = 0; start < fingerprint.size();) {
        // The last field has no comma after it: find returns npos, min turns that into the text's
        // length, and start then passes the end and stops the loop.
        const size_t end = std::min(fingerprint.find(',', start), fingerprint.size());
        fields.insert(fingerprint.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// A place's rows as the place table keeps them: each key and fingerprint by a unit separator,
// the rows by a record separator. A text without them is the key an earlier version kept.
constexpr char kFieldSeparator = '\x1f';
constexpr char kRowSeparator = '\x1e';

// Rows past kRowsPerPlace are dropped from the end, so the caller's order decides which ones are
// kept.
std::string EncodePlacedRows(const std::vector<CImportRowLedger::PlacedRow>& rows)
{
    std::string text;
    for (size_t i = 0; i < rows.size() && i < CImportRowLedger::kRowsPerPlace; ++i) {
        if (i > 0)
            text += kRowSeparator;
        text += rows[i].key + kFieldSeparator + rows[i].fingerprint;
    }
    return text;
}

std::vector<CImportRowLedger::PlacedRow> DecodePlacedRows(const std::string& text)
{
    std::vector<CImportRowLedger::PlacedRow> rows;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(kRowSeparator, start), text.size());
        const std::string row = text.substr(start, end - start);
        // A row without the separator gets an empty fingerprint, which IsCorrectionOf accepts as
        // an earlier form of any row.
        const size_t split = row.find(kFieldSeparator);
        if (split == std::string::npos)
            rows.push_back({row, std::string()});
        else
            rows.push_back({row.substr(0, split), row.substr(split + 1)});
        start = end + 1;
    }
    return rows;
}

// Covers the whole row in one digest, so a change in any field that counts gives another key;
// RowFingerprint is the form that shows which fields differ.
std::string ValuesDigest(const CAPPParamItem& row)
{
    std::string text;
    AppendDigestText(row, text);
    CMD5Builder md5;
    md5.Append(text);
    return md5.HexDigest();
}

} // namespace

bool CImportRowLedger::Open()
{
    return m_db.Execute(kCreateImportRowMarks) && m_db.Execute(kCreateImportRowPlaces) &&
           MakeCommitsDurable(m_db);
}

std::map<std::string, CImportRowLedger::Outcome>
CImportRowLedger::Outcomes(const std::vector<std::string>& keys)
{
    std::map<std::string, Outcome> outcomes;
    // Each key asked for gets an entry first, and the rows read below overwrite it, so a key with
    // no stored row stays NeverSent.
    for (const std::string& key : keys)
        outcomes[key] = Outcome::NeverSent;
    // The keys go in batches: 900 of them take three queries, of 400, 400 and 100.
    for (size_t first = 0; first < keys.size(); first += kKeysPerQuery) {
        CSqlText query("select row_key,outcome from IMPORT_ROW_UPLOAD where row_key in (");
        const size_t end = std::min(keys.size(), first + kKeysPerQuery);
        for (size_t i = first; i < end; ++i) {
            if (i > first)
                query.Add(",");
            query.BindText(keys[i]);
        }
        query.Add(")");
        (void)m_db.ReadRows(query, [&](CSqlStatement& row) {
            const long long outcome = row.Int64(1);
            // Any stored number other than kAccepted reads as Unknown.
            outcomes[row.Text(0).str()] = outcome == kAccepted ? Outcome::Accepted : Outcome::Unknown;
        });
    }
    return outcomes;
}

bool CImportRowLedger::MarkSent(const std::vector<std::string>& keys)
{
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    const std::string now = std::to_string(static_cast<long long>(GetWallClockTime()));
    for (const std::string& key : keys) {
        // A key that is already stored goes back to unknown here, even if it was accepted before.
        CSqlText mark("insert or replace into IMPORT_ROW_UPLOAD(row_key,outcome,marked_time) values(");
        mark.BindText(key).Add(",").BindNumber(std::to_string(kUnknown)).Add(",").BindNumber(now).Add(")");
        if (!m_db.Execute(mark))
            return false;
    }
    // Reached only when every mark was written; a failed one returns earlier and leaves the unit
    // uncommitted.
    return unit.Commit();
}

// An update that finds no such key still counts as success: true means that the statement ran, not
// that a mark was there.
bool CImportRowLedger::Accept(const std::string& key)
{
    CSqlText accept("update IMPORT_ROW_UPLOAD set outcome=");
    accept.BindNumber(std::to_string(kAccepted)).Add(" where row_key=").BindText(key);
    if (m_db.Execute(accept))
        return true;
    theLog.Write(kLogError, "%s,%d\n import row %s: acceptance not written", "Tavo", __LINE__, key.c_str());
    return false;
}

// Without its mark the key reads as NeverSent in Outcomes, so a refused row looks like one that
// was not sent.
bool CImportRowLedger::Forget(const std::string& key)
{
    CSqlText forget("delete from IMPORT_ROW_UPLOAD where row_key=");
    forget.BindText(key);
    if (m_db.Execute(forget))
        return true;
    theLog.Write(kLogError, "%s,%d\n import row %s: refusal not written", "Tavo", __LINE__, key.c_str());
    return false;
}

bool CImportRowLedger::Settle(const std::vector<std::string>& accepted,
                              const std::vector<std::string>& refused)
{
    if (accepted.empty() && refused.empty())
        return true;
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    // Accept and Forget run inside this unit, so the outcomes of one call are committed together,
    // and the first failure ends the call without a commit.
    for (const std::string& key : accepted)
        if (!Accept(key))
            return false;
    for (const std::string& key : refused)
        if (!Forget(key))
            return false;
    return unit.Commit();
}

bool CImportRowLedger::Rekey(const std::vector<std::pair<std::string, std::string>>& keys)
{
    if (keys.empty())
        return true;
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    for (const auto& [before, now] : keys) {
        // With "or ignore", a row whose new key would break a uniqueness rule keeps its old key
        // and the other pairs still go through. The pairs run in order, so a later one sees the
        // keys that earlier ones wrote.
        CSqlText rekey("update or ignore IMPORT_ROW_UPLOAD set row_key=");
        rekey.BindText(now).Add(" where row_key=").BindText(before);
        if (!m_db.Execute(rekey))
            return false;
    }
    return unit.Commit();
}

std::map<std::string, std::vector<CImportRowLedger::PlacedRow>>
CImportRowLedger::RowsAtPlaces(const std::vector<std::string>& places)
{
    // Unlike in Outcomes, a place with nothing stored gets no entry in the result.
    std::map<std::string, std::vector<PlacedRow>> rows;
    for (size_t first = 0; first < places.size(); first += kKeysPerQuery) {
        CSqlText query("select place_key,row_key from IMPORT_ROW_PLACE where place_key in (");
        const size_t end = std::min(places.size(), first + kKeysPerQuery);
        for (size_t i = first; i < end; ++i) {
            if (i > first)
                query.Add(",");
            query.BindText(places[i]);
        }
        query.Add(")");
        (void)m_db.ReadRows(query, [&](CSqlStatement& row) {
            rows[row.Text(0).str()] = DecodePlacedRows(row.Text(1).str());
        });
    }
    return rows;
}

bool CImportRowLedger::KeepPlaces(const std::vector<std::pair<std::string, std::vector<PlacedRow>>>& places)
{
    if (places.empty())
        return true;
    CStoreTransaction unit(m_db);
    if (!unit.IsOpen())
        return false;
    for (const auto& [place, rows] : places) {
        // The row_key column of this table holds the whole encoded list of a place, and the new
        // list replaces the stored one instead of adding to it.
        CSqlText keep("insert or replace into IMPORT_ROW_PLACE(place_key,row_key) values(");
        keep.BindText(place).Add(",").BindText(EncodePlacedRows(rows)).Add(")");
        if (!m_db.Execute(keep))
            return false;
    }
    return unit.Commit();
}

bool CImportRowLedger::Prune(long long keepMarks, long long keepBytes)
{
    // Newest first by the order the marks were made in, not by their times: a clock set wrong
    // at one import or the other neither ages a mark out early nor keeps one for ever.
    CSqlText prune(
        "delete from IMPORT_ROW_UPLOAD where rowid in (select rowid from (select rowid,"
        "row_number() over newest as place,sum(length(cast(row_key as blob))) over newest as bytes "
        "from IMPORT_ROW_UPLOAD window newest as (order by rowid desc)) where place>");
    // A mark goes when either limit is passed. With keepMarks 3, keepBytes 100 and keys of 40
    // bytes, the running totals from the newest are 40, 80 and 120, so the third mark goes
    // although its place is within the count. The cast to blob makes length count bytes, not
    // characters.
    prune.BindNumber(std::to_string(keepMarks))
        .Add(" or bytes>")
        .BindNumber(std::to_string(keepBytes))
        .Add(")");
    CSqlText prunePlaces(
        "delete from IMPORT_ROW_PLACE where rowid not in (select rowid from IMPORT_ROW_PLACE "
        "order by rowid desc limit ");
    // Places share the limit on the count but have none on bytes.
    prunePlaces.BindNumber(std::to_string(keepMarks)).Add(")");
    if (m_db.Execute(prune) && m_db.Execute(prunePlaces))
        return true;
    theLog.Write(kLogError, "%s,%d\n import rows: old marks not pruned", "Tavo", __LINE__);
    return false;
}

const char* ImportNaturalKeyField(const CString& kind)
{
    for (const NaturalKey& key : kNaturalKeys)
        if (kind == key.kind)
            return key.field;
    return nullptr;
}

// The result runs parallel to records.children: the key at an index belongs to the row at the same
// index.
std::vector<std::string> ImportRowKeys(const CAPPParamItem& records, const std::string& import,
                                       const char* naturalKeyField, bool withValues)
{
    std::vector<std::string> keys;
    keys.reserve(records.children.size());
    std::unordered_map<std::string, int> seen;
    for (const auto& row : records.children) {
        const std::string natural =
            naturalKeyField != nullptr ? DigestValue(row->GetChildValue(naturalKeyField)) : std::string();
        // With import "t_order" and the number "12.50" the key is "t_order:n:12.5". Asking for
        // values appends ":d:" and the digest, so an edited row then gets a new key; a row without
        // a number gets the digest either way.
        std::string key = import;
        if (!natural.empty())
            key += ":n:" + natural;
        if (natural.empty() || withValues)
            key += ":d:" + ValuesDigest(*row);
        // Equal keys are counted in row order: three like rows get the key itself, then the key
        // with "#2" and with "#3", so that repeated rows are not taken for one.
        const int times = ++seen[key];
        if (times > 1)
            key += "#" + std::to_string(times);
        keys.push_back(std::move(key));
    }
    return keys;
}

// The ":s:" here and the ":p:" in NamedSheetPlaceKey keep the two forms apart under one import.
std::string SheetPlaceKey(const std::string& import, size_t record)
{
    return import + ":s:" + std::to_string(record);
}

std::string NamedSheetPlaceKey(const std::string& import, const std::string& workbookName, size_t record)
{
    return import + ":p:" + workbookName + ":" + std::to_string(record);
}

// Each field has a digest of its own, written as the name, "=" and the first hex digits, so that
// two rows can be compared field by field. Empty cells are left out, as in AppendDigestText.
std::string RowFingerprint(const CAPPParamItem& row)
{
    std::vector<std::string> fields;
    for (const auto& child : row.children) {
        if (LeftOutOfDigest(child->name.str()))
            continue;
        std::string text;
        if (child->children.empty()) {
            text = DigestValue(child->value);
            if (text.empty())
                continue;
        } else {
            AppendDigestText(*child, text);
        }
        CMD5Builder md5;
        md5.Append(text);
        fields.push_back(child->name.str() + "=" + md5.HexDigest().substr(0, kFieldDigestLength));
    }
    // Sorting makes the text independent of the order of the sheet's columns.
    std::sort(fields.begin(), fields.end());
    std::string fingerprint;
    for (const std::string& field : fields)
        fingerprint += (fingerprint.empty() ? "" : ",") + field;
    return fingerprint;
}

// Keeps the fields that occur with the same value in all the fingerprints: "a=1,b=2" and "a=1,b=3"
// share only "a=1". A single fingerprint gives back all its fields.
std::set<std::string> SharedFields(const std::vector<std::string>& fingerprints)
{
    if (fingerprints.empty())
        return {};
    std::set<std::string> shared = SplitFields(fingerprints.front());
    for (size_t i = 1; i < fingerprints.size() && !shared.empty(); ++i) {
        const std::set<std::string> fields = SplitFields(fingerprints[i]);
        std::erase_if(shared, [&](const std::string& field) { return fields.count(field) == 0; });
    }
    return shared;
}

// The fields in alike are taken out on both sides before counting, because a value that all rows
// have in common does not show that two rows belong together.
bool IsCorrectionOf(const std::string& fingerprint, const std::string& earlier,
                    const std::set<std::string>& alike)
{
    if (earlier.empty())
        return true;
    std::set<std::string> now = SplitFields(fingerprint);
    std::set<std::string> before = SplitFields(earlier);
    for (const std::string& field : alike) {
        now.erase(field);
        before.erase(field);
    }
    size_t same = 0;
    for (const std::string& field : now)
        same += before.count(field);
    // At least half of the larger set must agree: with four fields on each side two equal ones are
    // enough and one is not. The test for more than zero matters when both sets are empty, where 0
    // >= 0 would pass.
    return same > 0 && 2 * same >= std::max(now.size(), before.size());
}

bool IsKeyedByValues(const std::string& key)
{
    // A key with both a number and a digest also holds ":n:", so it does not count as keyed by
    // values.
    return key.find(":n:") == std::string::npos;
}

// The workbook's digest is part of the key, so the same row gets another key once the file's bytes
// change, unlike the keys of ImportRowKeys.
std::string FileRowKey(const std::string& workbookDigest, const std::string& import, size_t record)
{
    return workbookDigest + ":" + import + ":" + std::to_string(record);
}

std::string WorkbookFileDigest(const char* path)
{
    if (path == nullptr)
        return {};
    // Binary mode keeps line-end translation out of the digest. The pointer closes the file on
    // each return and does not call fclose when the open failed.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(platform::NativePath(path).c_str(), "rb"),
                                                     &std::fclose);
    if (!file)
        return {};
    std::string bytes;
    char buffer[65536];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, read);
    // An empty file still gets the digest of no bytes, so an empty result means that there was no
    // path or the file did not open.
    CMD5Builder md5;
    md5.Append(bytes);
    return md5.HexDigest();
}
