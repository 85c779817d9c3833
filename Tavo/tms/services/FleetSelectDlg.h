#pragma once
// The fleet picker "车队选择" of the waybill list: the department's fleets in a grid; OK or a
// double click takes the current fleet. The opener reads "id" of the chosen fleet (also the
// picker's record as it closes); an empty id means nothing was chosen.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CFleetSelectDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kFleetList = "SELECT_FLEET_LIST";

    explicit CFleetSelectDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    // The fleet list and the OK/Cancel pair.
    void BuildForm();
    // Every field of the grid's current fleet into selectedFleet (and the record).
    void TakeCurrentRow();

    CRZTable selectedFleet;
};
