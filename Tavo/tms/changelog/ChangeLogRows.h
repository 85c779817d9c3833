#pragma once
// The rows of a document's change log as the list shows them: one row per changed field, the
// time shown once per group of changes made at the same moment, captions and display texts from
// the document's own table.

#include "platform/base/CString.h"

#include <vector>

class CAPPParamItem;
class CControlItem;

class CChangeLogRows
{
  public:
    // The caption sources of the document table, in search order; none for a table the log
    // cannot name.
    explicit CChangeLogRows(const CString& documentTable, bool inOrder = false);

    // Rewrites the reply's rows in place: rows that name no field, or name the change counter,
    // go first; then a time equal to the one before is blanked; "op" becomes the arrow; field
    // names and values become captions and display texts. The time is remembered from call to
    // call, so a group that runs over a page keeps its time on its first row only.
    void Arrange(CAPPParamItem& rows);
    // Forgets the remembered time, as a new query starts.
    void Restart();
    [[nodiscard]] bool HasSources() const { return !m_sources.empty(); }

  private:
    [[nodiscard]] const CControlItem* FindColumn(const CString& name) const;

    std::vector<const CControlItem*> m_tables;
    std::vector<const struct UITableDef*> m_uiTables;
    std::vector<int> m_sources; // index into m_tables (>= 0) or -1 - index into m_uiTables
    CString m_lastTime;
    bool m_anyShown = false;
};
