#pragma once
// The fleet master-data sets (brands, fault codes, maintenance classes and items, vehicle
// models, part classes, parts), each a list page and an editor, described by one table; the tab
// area hosts the list under the page catalogue's row.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/lists/ListPageDef.h"

#include <cstddef>

// The lookup that fills an editor's linked combo.
enum class FleetMasterLookup { None, MaintenanceClassify, VehicleBrand, PartsClassify };

struct FleetMasterFamily {
    const char* listClass;
    const char* editorClass;
    const char* table;
    const char* listName;
    const char* uiTable;
    const char* pagePath;
    const char* entity; // "/api/v1/" entity "/" verb
    bool withInvalidate;
    bool deleteInvalidOnly;
    const char* event;
    std::span<const QueryFieldDef> bar;
    const char* caption;
    std::span<const ToolButtonDef> tools;
    const char* editorTitle;
    int editorWidth;
    int editorHeight;
    // The editor's fields: each at its row (from 0) and column (0 or 1; the single-column editors
    // use only 0).
    const FormField* fields;
    std::size_t fieldCount;
    // Two fields to a row instead of one.
    bool twoColumns;
    // The combo that names a linked record, the field that keeps that record's id ("0" when
    // none is chosen) and the lookup that fills it.
    const char* linkCombo = nullptr;
    const char* linkIdField = nullptr;
    FleetMasterLookup lookup = FleetMasterLookup::None;
    // Looked up only for a new record and on 修改 (else on every opening).
    bool lookupWhenEditing = false;
    // The state field of 停用 and 启用, whose paths are the entity's "disable" and "enable".
    const char* stateField = nullptr;
    // The field shown in a taller multi-line box (the fault description).
    const char* multiLineField = nullptr;
};

// The families in the order of their pages; null when the name is none of them.
[[nodiscard]] const FleetMasterFamily* FindFleetMasterFamily(const char* className);
[[nodiscard]] const FleetMasterFamily* FleetMasterFamilies(std::size_t& count);
// The family's list page: its table, list, bar, buttons, event and the entity's paths.
[[nodiscard]] const ListPageDef& FleetMasterPageDef(const FleetMasterFamily& family);
