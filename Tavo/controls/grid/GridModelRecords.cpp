// CGridModel's rows by their record's id: a reply of k rows merged into a grid of n rows finds
// each row in O(1) instead of reading every row.

#include "Tavo/controls/grid/GridModel.h"

#include "Tavo/schema/registry/RZTable.h"

#include <cstdlib>

namespace
{

// A record's "id" when it is a positive decimal integer of digits only, else 0.
long long FiledRecordId(const CRZTable* record)
{
    if (record == nullptr)
        return 0;
    const CString text = record->GetValue("id");
    if (text.IsEmpty())
        return 0;
    long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9')
            return 0;
        value = value * 10 + (*p - '0');
        if (value > 0x7FFFFFFFFFFFLL)
            return 0;
    }
    return value;
}

} // namespace

void CGridModel::UnfileRow(RowInfo* row)
{
    // The row's marks may be left from before a reset emptied the index: only an entry that is
    // this row's own goes.
    if (row->m_filedId > 0) {
        const auto found = m_byRecordId.find(row->m_filedId);
        if (found != m_byRecordId.end() && found->second == row)
            m_byRecordId.erase(found);
    }
    const int at = row->m_unfiledAt;
    if (at >= 0 && at < static_cast<int>(m_unfiled.size()) && m_unfiled[static_cast<size_t>(at)] == row) {
        RowInfo* last = m_unfiled.back();
        m_unfiled[static_cast<size_t>(at)] = last;
        last->m_unfiledAt = at;
        m_unfiled.pop_back();
    }
    row->m_filedId = 0;
    row->m_unfiledAt = -1;
}

void CGridModel::FileRow(RowInfo* row)
{
    UnfileRow(row);
    if (row->m_data == nullptr)
        return;
    if (const long long id = FiledRecordId(row->m_data); id > 0 && m_byRecordId.emplace(id, row).second) {
        row->m_filedId = id;
        return;
    }
    // No id yet, or a second row of the same id: it is read again when a find misses.
    row->m_unfiledAt = static_cast<int>(m_unfiled.size());
    m_unfiled.push_back(row);
}

void CGridModel::SetRowData(RowInfo* row, CRZTable* record)
{
    row->m_data = record;
    FileRow(row);
}

void CGridModel::RefileRowData(RowInfo* row)
{
    FileRow(row);
}

RowInfo* CGridModel::FindRowByRecordId(long long id)
{
    if (id <= 0)
        return nullptr;
    if (const auto found = m_byRecordId.find(id); found != m_byRecordId.end()) {
        RowInfo* row = found->second;
        ++m_recordLookupVisits;
        if (FiledRecordId(row->m_data) == id)
            return row;
        // Its record was loaded with another id since: the row is filed under that one.
        FileRow(row);
    }
    // Rows that had no id may have been given one (a new line saved): read them again.
    for (size_t i = 0; i < m_unfiled.size();) {
        RowInfo* row = m_unfiled[i];
        ++m_recordLookupVisits;
        const long long now = FiledRecordId(row->m_data);
        if (now > 0 && m_byRecordId.find(now) == m_byRecordId.end()) {
            FileRow(row); // leaves the list; the row swapped into place i is read next
            if (now == id)
                return row;
            continue;
        }
        if (now == id)
            return row;
        ++i;
    }
    return nullptr;
}

RowInfo* CGridModel::FindUnfiledRowBySeq(int seq)
{
    if (seq <= 0)
        return nullptr;
    for (RowInfo* row : m_unfiled) {
        ++m_recordLookupVisits;
        if (FiledRecordId(row->m_data) == 0 && std::atoi(row->m_data->GetValue("iseq")) == seq)
            return row;
    }
    return nullptr;
}
