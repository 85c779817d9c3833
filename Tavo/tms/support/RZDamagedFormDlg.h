#pragma once
// CRZDamagedFormDlg: what the damage entry form and the damage process dialog share: the
// record RZ_DAMAGED with its hidden keys, laid out in 32 px rows of two fields from the damage
// UI table.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <initializer_list>

// A row of the form: one or two fields, a field of span 2 taking the whole row; a read-only
// combo is pick-only.
using DamagedRow = std::initializer_list<FormField>;

class CRZDamagedFormDlg : public CRZBaseDlg
{
  public:
    explicit CRZDamagedFormDlg(CWnd* pParentWnd);

  protected:
    // Builds the form container once, the rows in order; op_name takes the user's name.
    void AddDamagedForm(std::initializer_list<DamagedRow> rows);
    [[nodiscard]] CControlItem* DamagedForm() const;
};
