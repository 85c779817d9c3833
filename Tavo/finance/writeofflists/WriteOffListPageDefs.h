#pragma once
// The write-off list pages as data: one row per page class with its table, list name, state
// field, event, query words, server paths, lookups and list, plus the page's query bar and its
// row of tool buttons. The page classes read their row; they add only what differs.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

// The query bar of a write-off page: the date range of its caption, the project combo after it
// where the page has one, then its fields.
struct WriteOffBar {
    const char* dateCaption;
    std::span<const QueryFieldDef> fields;
    bool projectCombo = false;
};

// The names the query bar's choices are filled with when the page opens.
enum class WriteOffNames : unsigned char {
    None,
    Consignors,
    Customers,
    Suppliers,
    Carriers,
    DriversAndVehicles,
};

struct WriteOffPageDef {
    const char* className;
    const char* table;
    const char* uiTable;
    const char* stateField;
    const char* eventKey;
    const char* queryType;
    const char* queryPath;
    const char* verifyPath;
    const char* unverifyPath;
    const char* closePath;
    const char* unclosePath;
    const char* deletePath;
    const char* driverLookup;
    const char* vehicleLookup;
    const char* carrierLookup;
    const char* keyColumn;
    const char* printType;
    int dcsMode;
    // The registry UI table the list's columns and the bar's items come from.
    const char* columnSource;
    // The table name of the list item (most pages: the page's table).
    const char* listTable;
    const char* listCaption;
    // The text the bar's usual caption width is measured on.
    const char* labelText;
    // The row of tool buttons starts with 只显选中.
    bool showSelectedOnly;
    const WriteOffBar& bar;
    std::span<const ToolButtonDef> tools;
    std::span<const char* const> columns;
    // The registry UI table of the bar's items; null takes the list's column source.
    const char* barSource = nullptr;
    // The names asked for when the page opens.
    WriteOffNames names = WriteOffNames::None;
    // An event of the documents' table the page hears besides its event key; null: none.
    const char* tableEvent = nullptr;
    // The grid is disabled when the page opens: its rows are chosen and ticked, never edited.
    bool lockedGrid = false;
    // The project users are asked for, for the project combo, where the company works by projects.
    bool projectUsers = false;
    // With no columns: every column of the column source that has a caption, in its order.
    bool captionedColumns = false;
};

// The page's row as the list-page base lays it out (ListPageDef.h): the bar, the list under it
// with its caption, the tool buttons on the caption row after 只显选中 where the row has it, the
// export button; the base's rules enable the buttons, then the tools' own.
[[nodiscard]] ListPageDef WriteOffListForm(const WriteOffPageDef& page);

// Every page row, in the order of the family's class table.
[[nodiscard]] std::span<const WriteOffPageDef> WriteOffPageDefs();
// The row of the class; null for a class that has none.
[[nodiscard]] const WriteOffPageDef* FindWriteOffPageDef(const char* className);

// Indices of the page's server paths in the dialog's path table.
inline constexpr int kWoQueryPath = 0;
inline constexpr int kWoDeletePath = 9;
inline constexpr int kWoVerifyPath = 10;
inline constexpr int kWoUnverifyPath = 11;
inline constexpr int kWoClosePath = 21;
inline constexpr int kWoUnclosePath = 22;
inline constexpr int kWoCarrierPath = 28;
inline constexpr int kWoDriverPath = 30;
inline constexpr int kWoVehiclePath = 31;
