#pragma once
// The words an opener and the Excel importer share through the dialog factory.

// A field "column.<name>" of the importer's open arguments maps the sheet heading it holds to
// the record field <name>; the fields keep the sheet's column order.
inline constexpr const char* kImportColumnPrefix = "column.";
