#pragma once
// CMaintenanceLineDlg: what the two line editors of a maintenance order share, a repair item and
// a material: the form two fields to a row, the fee as the product of two of its fields, and OK
// leaving the kind's fields in the dialog's record, from which the order editor makes a row.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <span>

class CControlItem;

// One kind of maintenance line.
struct MaintenanceLineKind {
    const char* caption;
    const char* table;
    const char* uiTable;
    // The fee is factor times factor, shown read-only.
    const char* factor;
    const char* otherFactor;
    const char* fee;
    // What OK copies into the record.
    std::span<const char* const> kept;
};

class CMaintenanceLineDlg : public CRZBaseDlg
{
  public:
    CMaintenanceLineDlg(CWnd* pParentWnd, const MaintenanceLineKind& kind);

    BOOL OnInitDialog() override;
    // Copies the kind's fields into the record; always passes.
    BOOL ValidateForm() override;
    // An edit of a factor recomputes the fee; nothing else happens on edits.
    void OnItemModified(int code, int id) override;

    // Set by the opener: the form is open for input from the start.
    BOOL m_editable = FALSE;

  protected:
    // The form container and its fields; the choices it asks the service for.
    virtual void BuildForm() = 0;
    virtual void QueryChoices() = 0;

    // The form added to the dialog, and a field of the kind's layout at the row's left or right.
    CControlItem* AddLineForm();
    CControlItem* AddLineField(CControlItem& form, const char* name, const char* controlKind, int row,
                               bool right);
    // The buttons under the fields, the fields styled.
    void FinishLineForm(CControlItem& form);

    const MaintenanceLineKind& m_kind;
};
