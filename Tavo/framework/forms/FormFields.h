#pragma once
// What an editor's form holds, field by field, apart from where it stands: each field's name,
// control, caption, width class, marks, default and colour role; and the grid of caption/value
// cells the fields are laid on, with its named measures. An editor writes its fields as a table
// of these and places them row by row, in place of a row struct and a prologue of sizes of its own.

#include "platform/base/WinTypes.h"

#include <span>

class CControlItem;
class CMyDialog;
class UITableDef;

// The colour a field's caption and value take.
enum class FieldColour {
    Plain,           // the form's own
    Required,        // a field the record cannot be saved without
    RequiredValue,   // the same, marked on its value alone (the caption keeps the form's colour)
    RequiredCaption, // the same, marked on its caption alone
    MarkedCaption,   // a caption in red that is not required: a field the record's kind calls for
    TotalCaption,    // the caption of a sum the form works out
    FlowCaption,     // the caption of the order's task flow
};

// What a form row asks of its field beyond the item's own marks (FormField::marks).
inline constexpr UINT kFieldNoCaption = 0x1;          // the value alone, over the caption's room too
inline constexpr UINT kFieldNoValue = 0x2;            // the caption alone: a tick drawn on its caption
inline constexpr UINT kFieldNoColon = 0x4;            // the caption without the colon the form gives it
inline constexpr UINT kFieldLockedWhenVerified = 0x8; // disabled once the record is verified

// Where a field stands on the grid, for a form placed as one table (PlaceFormCells).
struct FormCell {
    int row = 0;
    int column = 0;
};

struct FormField {
    const char* name;
    const char* kind = "edit";     // the control: "edit", "combo", "date", "datetime", ...
    const char* caption = nullptr; // null: the UI table's
    int span = 1;                  // width class: the grid cells the field takes, caption included
    UINT fmt = 0;                  // marks added to the UI table's
    const char* defaultValue = nullptr;
    FieldColour colour = FieldColour::Plain;
    FormCell at = {};             // its cell, where the form is placed by PlaceFormCells
    int length = 0;               // the longest text the value takes; 0: the form's (a number: 12)
    const char* dbType = nullptr; // the value's kind where the UI table has no column of the name
    int valueWidth = 0;           // a value wider or narrower than its span gives; 0: the span's
    int captionWidth = 0;         // a caption of its own width; 0: the grid's
    int height = 0;               // a field taller or lower than the grid's fields; 0: the grid's
    UINT marks = 0;               // the row's marks (kFieldNoCaption...)
    const char* column = nullptr; // the UI table's column that defines it; null: the one of its name
};

// The grid of caption/value cells: a cell is a caption captionWidth wide and its value beside it;
// rows stand rowHeight apart.
struct FormGrid {
    int left = 0;
    int top = 0;
    int captionWidth = 80;
    int valueWidth = 120;
    int rowHeight = 30;
    int fieldHeight = 0; // a field's own height; 0: the row's

    [[nodiscard]] int CellWidth() const { return captionWidth + valueWidth; }
    [[nodiscard]] int CellLeft(int column) const { return left + column * CellWidth(); }
    [[nodiscard]] int RowTop(int row) const { return top + row * rowHeight; }
    // The value's width of a field spanning cells: the cells less its own caption.
    [[nodiscard]] int ValueWidth(int span) const { return span * CellWidth() - captionWidth; }
    [[nodiscard]] int FieldHeight() const { return fieldHeight > 0 ? fieldHeight : rowHeight; }
};

// Where a field stands off the grid: its caption from (x, y) captionWidth wide, its value beside it
// valueWidth wide, both height high.
struct FieldPlace {
    int x = 0;
    int y = 0;
    int captionWidth = 0;
    int valueWidth = 0;
    int height = 0;
    bool colon = true;     // the caption ends in a colon
    UINT captionAlign = 0; // the caption's alignment over the column's (kAlignRight...); 0: the column's
};

// The field placed: the form's item of its name, or one made for it, defined by the UI table's
// column of its name with the field's caption, marks, text limit and default over the column's.
// A made field joins the form only once it is defined, as the form admits it as what it then is:
// a number takes its numeric mark and its 12-digit limit there. Null when the form refuses it.
CControlItem* PlaceFormField(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                             const FormField& field, const FieldPlace& place);
// Places the fields side by side on a row of the grid from a column, each as PlaceFormField
// places it; the column after them.
int PlaceFormFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                    std::span<const FormField> fields, int row, int column = 0);
// Places the fields one below the other from a row, in a column of the grid; the row after them.
int PlaceFormColumn(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                    std::span<const FormField> fields, int firstRow, int column = 0);
// Places each field at its own cell (FormField::at) of the grid.
void PlaceFormCells(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                    std::span<const FormField> fields);
// Whether the captions of a row end in the colon the form gives them, or stay as their columns
// write them.
enum class CaptionColon { Added, Left };
// Places the fields one after the other along a row from x on the row at y, for a row whose fields
// differ in width: each takes its own caption and value widths (or its span of the grid's cells)
// and the next starts where it ends, each placed as PlaceFormField places it; the x after them.
int PlaceFormFieldsAlong(CMyDialog& dialog, CControlItem& form, const UITableDef* table, const FormGrid& grid,
                         std::span<const FormField> fields, int x, int y,
                         CaptionColon colon = CaptionColon::Added);
// Gives each field its colour role; after the form's styling, which sets the form's own colours.
void ColourFormFields(CControlItem& form, std::span<const FormField> fields);
// Disables the fields marked kFieldLockedWhenVerified, for a record already verified.
void LockVerifiedFields(CControlItem& form, std::span<const FormField> fields);
// The named fields' values in the colour of a field the record's kind calls for, which a save
// does not refuse without.
void ColourMarkedValues(CControlItem& form, std::span<const char* const> names);
// The named fields' captions as their columns write them, without the colon the form gave them.
void BareCaptions(CControlItem& form, const UITableDef* table, std::span<const char* const> names);

// A form laid out field by field along rows, for a form whose fields differ in width from field
// to field: the form's usual caption and value widths, and where the next field goes.
struct FormCursor {
    CMyDialog* dialog = nullptr;
    CControlItem* form = nullptr;
    const UITableDef* layout = nullptr;
    int left = 0;
    int x = 0;
    int y = 0;
    int rowHeight = 32;
    int captionWidth = 80;
    int valueWidth = 120;
    UINT captionAlign = 0; // every caption's alignment over its column's (kAlignRight...); 0: the column's
    bool colon = true;     // the captions end in the colon the form gives them

    // The field placed at the cursor as PlaceFormField places it, its caption and value as wide as
    // given and as high as the field asks (0: the row's); the cursor moves past it. Null when the
    // form refuses a new field.
    CControlItem* Place(const FormField& field, int fieldCaptionWidth, int fieldValueWidth);
    // The field placed at the cursor in its own caption and value widths, else the cursor's over
    // the cells it spans (FormField::span); the cursor moves past it.
    CControlItem* Place(const FormField& field);
    // The fields placed one after the other from the cursor, each as Place(field) places it.
    void PlaceAll(std::span<const FormField> fields);
    // The field of the name placed at the cursor as PlaceFormField places it, with the caption
    // (null: the column's) and marks given; the cursor moves past it. Null when the form refuses
    // a new field.
    CControlItem* Field(const char* name, const char* caption, const char* kind, int fieldCaptionWidth,
                        int fieldValueWidth, UINT flags = 0);
    void NextRow()
    {
        x = left;
        y += rowHeight;
    }
};

// The form's item of the name, or a bare field of that value kind (and item kind) added where the
// form has none; null only when the form refuses the item.
CControlItem* FieldOrAdded(CControlItem& form, const char* name, const char* dbType,
                           const char* kind = nullptr);
