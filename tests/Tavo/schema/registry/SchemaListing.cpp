/*
 * Turns registered definitions into text lines and compares such text with listing files kept in
 * the test directory. ListColumn writes the line for one column, and ListTable and ListUITable put
 * a header above those lines; ListLocalTables joins the tables of a whole registry. CompareListing
 * reads the stored text through ReadListing, or overwrites the file when the environment asks for
 * it.
 */
#include "SchemaListing.h"

#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{

// Uses its own stream, so std::hex cannot leak into the decimal numbers of the caller's line.
// 65536 becomes "0x10000".
std::string Hex(UINT value)
{
    std::ostringstream out;
    out << "0x" << std::hex << value;
    return out.str();
}

std::string Utf8(const CString& gbk)
{
    return platform::GbkToUtf8String(gbk.str());
}

} // namespace

// The first part is written for every column, even where fields are empty; later parts appear only
// when set. Changing a label or the order here changes every stored listing.
std::string ListColumn(const CControlItem* c)
{
    std::ostringstream out;
    out << "  " << c->name.str() << " | " << c->db_type.str() << " | len " << c->length << " | width "
        << c->name_rc.right << " | \"" << Utf8(c->displayname) << "\" | fmt " << Hex(c->fmt) << " | fmt2 "
        << Hex(c->fmt2) << " | align " << Hex(c->namealign) << "/" << Hex(c->valuealign) << " | lookup "
        << c->table_name.str() << "/" << c->table_code_item_name.str() << "/"
        << c->table_descr_item_name.str() << "/" << c->table_type_item_name.str() << "/"
        << c->table_type_item_value.str() << " | default \"" << c->default_value.str() << "\"";
    // Kinds and colours only where a column has them, so the common line stays short.
    if (!c->type.IsEmpty())
        out << " | kind " << c->type.str();
    if (!c->alias.IsEmpty())
        out << " | alias " << c->alias.str();
    if (c->name_rc.bottom != 0)
        out << " | height " << c->name_rc.bottom;
    // One set colour is enough to print all three, so their positions stay readable.
    if (c->bk_color.IsSet() || c->text_color.IsSet() || c->alt_bk_color.IsSet())
        out << " | colors " << Hex(c->bk_color) << "/" << Hex(c->text_color) << "/" << Hex(c->alt_bk_color);
    // Either a column other than -1 or a preset width brings out the whole group. The cast makes
    // the flag print as a number even if its type is character-sized.
    if (c->preset_column != -1 || c->has_preset_width != 0)
        out << " | preset " << c->preset_column << "/" << static_cast<int>(c->has_preset_width) << "/"
            << c->preset_width;
    if (IsSecretColumn(c))
        out << " | secret";
    return out.str();
}

namespace
{

std::string ListingPath(const std::string& fileName)
{
    return std::string(TAVO_SCHEMA_TEST_DIR) + "/" + fileName;
}

} // namespace

std::string ListTable(const CControlItem* table)
{
    std::ostringstream out;
    out << "TABLE " << table->name.str() << " | alias " << table->alias.str() << " | \""
        << Utf8(table->displayname) << "\" | db_type " << table->db_type.str() << " | type "
        << table->type.str() << " | fmt2 " << Hex(table->fmt2) << " | " << table->GetChildCount()
        << " columns";
    if (!table->ui_table.IsEmpty())
        out << " | list layout " << table->ui_table.str();
    out << "\n";
    // Only direct children are listed; columns nested below them are not followed.
    for (const CControlItem* c : table->GetChildren())
        out << ListColumn(c) << "\n";
    return out.str();
}

std::string ListUITable(const UITableDef* uiTable)
{
    std::ostringstream out;
    out << "UI_TABLE " << uiTable->name << " | table " << uiTable->table << " | \""
        << platform::GbkToUtf8String(uiTable->caption) << "\" | kind " << uiTable->kind << " | privilege "
        << uiTable->privilege_code << " | " << uiTable->columns.size() << " columns\n";
    for (const CControlItem* c : uiTable->columns) {
        out << ListColumn(c) << " | ";
        // The bit 0x10000 marks a column the UI table owns: fmt2 0x10004 gives "own", 0x4 gives
        // "from" and the parent's name. A borrowed column without a parent prints "?".
        if ((c->fmt2 & 0x10000) != 0)
            out << "own";
        else
            out << "from " << (c->parent != nullptr ? c->parent->name.str() : std::string("?"));
        out << "\n";
    }
    return out.str();
}

std::string ListLocalTables(const CTableContainer& registry)
{
    std::string out;
    for (const CControlItem* table : registry.m_localTables)
        out += ListTable(table);
    return out;
}

std::string ReadListing(const std::string& fileName)
{
    // Binary mode keeps the bytes as stored, without newline translation. If the file cannot be
    // opened, nothing is copied and the result is empty.
    std::ifstream in(ListingPath(fileName), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string CompareListing(const std::string& fileName, const std::string& actual)
{
    // Only the presence of the variable counts, not its value. In this mode nothing is compared,
    // so the caller always gets the empty result that means success.
    if (std::getenv("TAVO_WRITE_LISTINGS") != nullptr) {
        std::ofstream(ListingPath(fileName), std::ios::binary) << actual;
        return {};
    }
    std::istringstream want(ReadListing(fileName)), got(actual);
    std::string wantLine, gotLine;
    int line = 0;
    while (std::getline(want, wantLine)) {
        ++line;
        if (!std::getline(got, gotLine))
            return fileName + ": listing ends before line " + std::to_string(line);
        if (gotLine != wantLine)
            return fileName + " line " + std::to_string(line) + "\n  want: " + wantLine +
                   "\n  got:  " + gotLine;
    }
    // No line was read, which means the file is missing or empty; this is reported before any
    // extra line.
    if (line == 0)
        return fileName + ": no listing file";
    if (std::getline(got, gotLine))
        return fileName + ": extra line " + gotLine;
    return {};
}
