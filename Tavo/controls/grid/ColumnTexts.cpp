/*
 * Serves repeated codes from a small table, trying the last hit first, and asks the item for the
 * rest.
 */
#include "Tavo/controls/grid/ColumnTexts.h"

CString CColumnTexts::TextOf(const CString& value)
{
    if (m_shape != CControlItem::ValueShape::Coded || m_misses > kMostWords)
        return m_item.GetDisplayText(value, m_shape);
    if (m_last < m_words.size() && m_words[m_last].first == value)
        return m_words[m_last].second;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i].first == value) {
            m_last = i;
            return m_words[i].second;
        }
    }
    CString text = m_item.GetDisplayText(value, m_shape);
    if (m_words.size() < kMostWords) {
        m_last = m_words.size();
        m_words.emplace_back(value, text);
    } else {
        // After more than sixteen misses on a full table, TextOf stops searching it altogether.
        ++m_misses;
    }
    return text;
}
