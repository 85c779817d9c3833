#pragma once
// Turning address-book rows into result nodes: key children are typed "id", all others
// "string"; a child is added always, when its column is present (not NULL) or when it is also
// not empty.

#include <string>
#include <string_view>

#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

namespace addressbook
{

enum class When { Always, Present, NotEmpty };

inline void AddColumn(CAPPParamItem* node, const char* name, const CSqlStatement& row, int column, When when,
                      const char* type = "string")
{
    const bool null = row.IsNull(column);
    if (when != When::Always && null)
        return;
    const CString text = null ? CString() : row.Text(column);
    if (when == When::NotEmpty && text.IsEmpty())
        return;
    node->AddChild(name, text.str(), type);
}

inline void AddKey(CAPPParamItem* node, const char* name, const CSqlStatement& row, int column)
{
    AddColumn(node, name, row, column, When::Present, "id");
}

// The pattern of a LIKE ... ESCAPE '\' that matches texts beginning with the prefix: '%', '_'
// and '\' in it stand for themselves.
inline std::string LikePrefixPattern(std::string_view prefix)
{
    std::string pattern;
    for (char c : prefix) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// column LIKE 'prefix%' with the prefix's wildcards literal.
inline void AddStartsWith(CSqlText& sql, std::string_view column, std::string_view prefix)
{
    sql.Add(column).Add(" like ").BindText(LikePrefixPattern(prefix)).Add(" escape '\\'");
}

} // namespace addressbook
