#pragma once
// What the vehicle editor's pages and dialogs build alike: the form container `RZ_VEHICLE`
// with its hidden fields, fields placed two to a row with captions from `ui_table_vehicle`,
// and the record query of a page.

#include "Tavo/framework/forms/FormFields.h"

#include <cstddef>
#include <span>

class CControlItem;
class CMyDialog;

inline constexpr const char* kVehicleTable = "RZ_VEHICLE";

// The container, found or made and added to the dialog, with the hidden fields it lacks.
CControlItem* VehicleFormContainer(CMyDialog& dialog, const char* const* hidden, std::size_t hiddenCount);
// Makes the fields the container lacks and places every one at its cell of the grid (two columns;
// a field of span 2 across both, a tick box after the field before it on its row), the field's
// marks over its column's; returns the bottom of the last row.
int PlaceVehicleFields(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields,
                       const FormGrid& grid);
// The page's record query: the path with `id` and `department_id` as the record holds them (and
// the query type when given), one row, under the form's tag. Nothing for a vehicle not saved.
void QueryVehiclePart(CMyDialog& dialog, const char* path, const char* queryType, int flags);
