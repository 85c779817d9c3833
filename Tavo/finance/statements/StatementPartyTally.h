#pragma once
// The counterparts of a statement's lines: per name (byte order) its phone and line count, and
// the top one, the name with the most lines (the first name on ties), kept in O(log p).
// Counts only grow, one line at a time, so the top can change only to the party just counted.

#include "platform/base/CString.h"

#include <map>
#include <string>

class CRZTable;

class CStatementPartyTally
{
  public:
    struct Entry {
        CString name;
        CString phone;
        int count = 0;
        bool top = false;
    };

    // Counts one line of the party; the phone is kept when the party has none yet. True when
    // the top party changed.
    bool Add(const CString& name, const CString& phone);
    // Empties the tally.
    void Clear();

    // The party's entry; null when it has no line.
    [[nodiscard]] const Entry* Find(const CString& name) const;
    // The party with the most lines; null while the tally is empty.
    [[nodiscard]] const Entry* Top() const;
    [[nodiscard]] size_t Size() const { return m_entries.size(); }

    // The party a statement line counts under in this statement table: the waybill
    // statement's consignor (its contact when the name is empty); empty for other tables.
    [[nodiscard]] static CString PartyOfLine(const CString& table, const CRZTable& line);

  private:
    std::map<std::string, Entry> m_entries;
    std::string m_topName; // empty while the tally is empty
    int m_topCount = 0;
};
