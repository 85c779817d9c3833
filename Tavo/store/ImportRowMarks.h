#pragma once
// The tables of the Excel import's row marks (IMPORT_ROW_UPLOAD): one row per record sent, by the
// record's key, outcome 1 unknown or 2 taken; a refused record has none. Beside them the key that
// each place of a sheet held (IMPORT_ROW_PLACE), for rows known by their values alone. The import
// keeps them; a damaged store's marks come along with its offline waybills, so that no row goes
// twice.

inline constexpr const char* kCreateImportRowMarks = "create table if not exists IMPORT_ROW_UPLOAD("
                                                     "row_key text primary key,outcome integer default 1,"
                                                     "marked_time integer default 0)";

inline constexpr const char* kCreateImportRowPlaces = "create table if not exists IMPORT_ROW_PLACE("
                                                      "place_key text primary key,row_key text)";
