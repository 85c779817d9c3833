#pragma once
// What sets one bill of materials apart from another: the design BOM and the production BOM share
// the manager's and the line editor's code, and differ only in their table, paths, buttons,
// form fields and a few switches, which these records carry.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

struct BomToolButton {
    const char* right;
    int id;
    const char* caption;
};

struct BomManagerSetup {
    const char* title;
    const char* table;
    const char* uiTable;
    // The list item's name, also the tag of its query.
    const char* list;
    const char* queryPath;
    const char* deletePath;
    // The data-change event whose lines the list follows.
    const char* event;
    // Only rows whose is_invalid is "1" are deleted.
    bool deleteInvalidOnly;
    // A tick box on every row.
    bool rowTicks;
    // A 10 px bottom margin (else the framework's).
    bool ownBottomMargin;
    std::span<const BomToolButton> buttons;
    int editorWidth;
    int editorHeight;
};

struct BomEditorSetup {
    const char* title;
    const char* table;
    const char* uiTable;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    // One a row; a caption only where the UI table has no column of the name.
    std::span<const FormField> fields;
    // is_replace enables replace_part_no, which is searched like sub_part_no.
    bool substituteSwitch;
    // Values drawn in the form's own blue.
    bool ownValueColour;
};
