#pragma once
// Text listings of registered definitions, one line per table and per column, captions in
// UTF-8, so that a family's definitions can be read against their description and kept in a
// reviewed file beside the tests.

#include <string>

class CControlItem;
class CTableContainer;
struct UITableDef;

// One column on one line: every field a column definition can set.
std::string ListColumn(const CControlItem* column);
std::string ListTable(const CControlItem* table);
// A UI table's columns name where they come from: the table that owns them, or "own".
std::string ListUITable(const UITableDef* uiTable);
std::string ListLocalTables(const CTableContainer& registry);
// The listing file beside the tests, or empty text when there is none.
std::string ReadListing(const std::string& fileName);
// Empty when the listing equals the file line by line; else which line differs first. With
// TAVO_WRITE_LISTINGS set in the environment the file is rewritten from the listing instead,
// for review before it is committed.
std::string CompareListing(const std::string& fileName, const std::string& actual);
