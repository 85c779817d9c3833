#pragma once
// The shown texts of coded columns within one batch of a fill: a state, a flag or a code of
// the constants repeats down a long list, and each of its cells would otherwise split the value
// and look it up again. The texts are forgotten when any batch ends, so a code list changed
// between fills shows its new words in the next.

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CString.h"

#include <string>
#include <unordered_map>

class CGridShownTexts
{
  public:
    // The text GetDisplayText gives for value, remembered for the column's item.
    const CString& Of(const CControlItem& item, const CString& value)
    {
        Column& column = m_columns[&item];
        if (!column.kindKnown) {
            column.kindKnown = true;
            column.coded = !item.table_name.IsEmpty() || item.db_type == "bool" || !item.GetChildren().empty();
        }
        if (!column.coded) {
            m_scratch = item.GetDisplayText(value);
            return m_scratch;
        }
        if (const auto found = column.texts.find(value.str()); found != column.texts.end())
            return found->second;
        if (column.texts.size() >= kMostTexts) {
            m_scratch = item.GetDisplayText(value);
            return m_scratch;
        }
        return column.texts.emplace(value.str(), item.GetDisplayText(value)).first->second;
    }
    void Forget() { m_columns.clear(); }

  private:
    // Codes are few; a column with more distinct values than this is not a code list.
    static constexpr size_t kMostTexts = 256;
    struct Column {
        bool kindKnown = false;
        bool coded = false;
        std::unordered_map<std::string, CString> texts;
    };
    std::unordered_map<const CControlItem*, Column> m_columns;
    CString m_scratch;
};

// The UI thread's texts, used only while a grid's batch holds its painting.
inline CGridShownTexts& GridShownTexts()
{
    thread_local CGridShownTexts texts;
    return texts;
}
