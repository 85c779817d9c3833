#pragma once
// CRZDamagedFormDlg: what the damage entry form and the damage process dialog share: the
// record RZ_DAMAGED with its hidden keys, laid out in 32 px rows of two fields from the damage
// UI table.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <initializer_list>

// One field of a damage form row.
struct DamagedField {
    const char* name = nullptr;
    const char* kind = "edit";
    bool locked = false;   // read-only edit, or pick-only combo
    bool wide = false;     // spans the row
};

// A row of the form: one or two fields (a null name leaves the place empty).
struct DamagedRow {
    DamagedField left;
    DamagedField right;
};

class CRZDamagedFormDlg : public CRZBaseDlg
{
  public:
    explicit CRZDamagedFormDlg(CWnd* pParentWnd);

  protected:
    // Builds the form container once, the rows in order; op_name takes the user's name.
    void AddDamagedForm(std::initializer_list<DamagedRow> rows);
    [[nodiscard]] CControlItem* DamagedForm() const;
};
