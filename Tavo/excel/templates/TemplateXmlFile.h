#pragma once
// The XML form of a column template: written from the editor's items list, read back from a
// file the user chooses. Reading is checked before anything is used, so that a damaged or
// hostile file changes nothing and says why.

#include <string>
#include <vector>

#include "platform/base/CString.h"

class CAPPParamItem;

// Template files larger than this are not read.
inline constexpr size_t kTemplateFileLimit = 1024 * 1024;
// Nor files with more items than this.
inline constexpr size_t kTemplateFileItemLimit = 2000;

// The fields a template file may bring back into the editor (UTF-8): nothing else of a file
// reaches a request.
struct TemplateFileItem {
    std::string key;     // "name" of an import item, "code" of an export item
    std::string inName;  // "in_name"
    std::string heading; // "out_name" of an import item, "name" of an export item
    std::string type;    // "type"
};

// The key and heading fields of an import template's items, or of an export template's.
[[nodiscard]] const char* TemplateKeyField(bool exportTemplate);
[[nodiscard]] const char* TemplateHeadingField(bool exportTemplate);

// The file text of a collected items list (the node named after the items table, one "item"
// per row): root start tag with type="list", then each item with its fields in ascending byte
// order of their names, one per line.
[[nodiscard]] std::string WriteTemplateXml(const CAPPParamItem& items);

// Reads the bytes of a template file (a UTF-8 byte-order mark and a declaration are accepted;
// a DOCTYPE, an over-large file, text that is not UTF-8 or not XML is refused). False, with
// the reason in `error` (GBK) and `items` untouched, when the file cannot be used.
[[nodiscard]] bool ReadTemplateXml(const std::string& bytes, bool exportTemplate,
                                   std::vector<TemplateFileItem>& items, CString& error);
