#pragma once
// The editors' form fields placed as PlaceFormFields and PlaceFormCells place them, but each field
// the form lacks is made, defined by the UI table and placed before it joins the form: the form
// admits a field as what it then is, so that a number gets its numeric mark and its 12-digit
// limit, as the editors' own loops always gave it.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CControlItem;
class CMyDialog;
class UITableDef;

// The fields side by side on a row of the grid from a column; the column after them.
int PlaceAdmittedFormFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                            const FormGrid& grid, std::span<const FormField> fields, int row, int column = 0);
// Each field at its own cell (FormField::at) of the grid.
void PlaceAdmittedFormCells(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                            const FormGrid& grid, std::span<const FormField> fields);
