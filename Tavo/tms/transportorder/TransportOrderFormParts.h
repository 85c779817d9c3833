#pragma once
// What the transport order's info page and the direct note build alike on their forms: the
// lookups of their combo fields and the two stations, kept by name.

#include "Tavo/framework/forms/FormFields.h"

#include <span>

class CControlItem;
class CMyDialog;

// Each combo field of the rows gets the lookup its column names.
void AddComboLookups(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields);
// The dispatching and the destination station are kept by their names, picked or typed: neither
// read-only nor coded, with no code item; the destination shows its badge.
void KeepStationsByName(CControlItem& form);
