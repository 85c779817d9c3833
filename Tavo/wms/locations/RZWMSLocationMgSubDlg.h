#pragma once
// CRZWMSLocationMgSubDlg: 库位管理, the storage locations of one warehouse: listed by warehouse,
// code and emptiness, coloured by their state, held and released, given a zone, created in a
// block through the batch creation, given an aisle, imported, exported, deleted and printed as labels.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <vector>

class CRZWMSLocationMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "wms_location_list_table";
    // The print-data item that carries one location's code to a label.
    static constexpr const char* kLabelData = "WMS_LOCATION_PRINTER";
    static constexpr const char* kLabelType = "wms_location_label";

    explicit CRZWMSLocationMgSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int id) override;
    void UpdateButtons() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    void OpenLocationEditor(int mode);
    void OpenBatchCreate();
    void HoldSelected();
    void ReleaseSelected();
    void SetZoneSelected();
    // Every ticked location saved with the aisle typed, as its editor would save it.
    void SetLaneSelected();
    // One label job per ticked row, with that row's code; nothing without a ticked row.
    void PrintLabels();

  private:
    // The ticked rows in grid order, else the current row.
    [[nodiscard]] std::vector<CRZTable*> ConsideredRows() const;
    [[nodiscard]] std::vector<CRZTable*> TickedRows() const;
    [[nodiscard]] CString ChosenWarehouse() const;
    void AddLabelData();
    void PostLocations(const std::vector<CRZTable*>& rows, const char* path);
};
