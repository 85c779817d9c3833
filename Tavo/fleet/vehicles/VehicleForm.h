#pragma once
// What the vehicle editor's pages and dialogs build alike: the form container `RZ_VEHICLE`
// with its hidden fields, fields placed two to a row with captions from `ui_table_vehicle`,
// and the record query of a page.

#include <cstddef>

class CControlItem;
class CMyDialog;

inline constexpr const char* kVehicleTable = "RZ_VEHICLE";

struct VehicleFormField {
    const char* name;
    const char* kind; // "edit", "combo", "date", "checkbox", "pic_url"
    int row;
    int column;        // 0 left, 1 right
    bool wide = false; // across both columns
    unsigned flags = 0; // added to the column's flags (0x200: read-only edit, pick-only combo)
    int extraTop = 0;   // pixels above this row, as the block gaps of the driver page
};

struct VehicleFormGrid {
    int left;
    int top;
    int captionWidth;
    int valueWidth; // P; a wide value box is 2P + caption
    int rowHeight;
};

// The container, found or made and added to the dialog, with the hidden fields it lacks.
CControlItem* VehicleFormContainer(CMyDialog& dialog, const char* const* hidden, std::size_t hiddenCount);
// Makes the fields the container lacks and places every one by the grid; returns the bottom of
// the last row.
int PlaceVehicleFields(CMyDialog& dialog, CControlItem& form, const VehicleFormField* fields, std::size_t count,
                       const VehicleFormGrid& grid);
// The page's record query: the path with `id` and `department_id` as the record holds them (and
// the query type when given), one row, under the form's tag. Nothing for a vehicle not saved.
void QueryVehiclePart(CMyDialog& dialog, const char* path, const char* queryType, int flags);
