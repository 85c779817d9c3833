#pragma once
// CRZFleetVehicleMaintenanceOrderDlg: "维修单", one vehicle's repair at one shop, with its repair
// items, its materials and the fee totals they add up to. The whole order, both lists included,
// is saved by one request.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZFleetVehicleMaintenanceOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "VEHICLE_MAINTENANCE_ORDER";
    static constexpr const char* kItemList = "VEHICLE_MAINTENANCE_ORDER_ITEM";
    static constexpr const char* kPartsList = "VEHICLE_MAINTENANCE_ORDER_PARTS";

    explicit CRZFleetVehicleMaintenanceOrderDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The form: heading, order fields, the two lists with their buttons, the bottom row.
    void BuildForm();
    // The bottom buttons; the materials list's 添加材料 is moved into the row, not doubled.
    void AddButtonRow();
    // 添加项目 / 删除项目 and 添加材料 / 删除材料; the rest goes to the base.
    int OnCommandId(int code, int id) override;
    // An in-place edit while new or modifying: the row's product and the form's fee.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override { OnListRowChanged(listId, lParam); }
    // hours x rate into the labour fee, quantity x price into the parts fee, a fee column's
    // total into the form.
    void RecalcListRow(CMyListCtrl* grid, int rowId, int column);
    // Both column totals into the form at the fee precision.
    void RecalcFeeTotals();
    // The editor's own rules: locked orders, the company account, the modes.
    void UpdateButtons() override;
    // The cells typed in place: hours, rate and fee of an item; quantity, price, class, supplier
    // and fee of a material.
    void SetupEditableColumns(CControlItem* list) override;
    // The reply's repair items and materials go into their lists, the rest into the form.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

  private:
    // The order's fields on a grid of four cells below the heading.
    void PlaceOrderFields(CControlItem& form, int width);
    // The repair items and the materials with their buttons; the bottom of the materials.
    int AddOrderLists(CControlItem& form, int width, int height);
    // A row entered in the sub-editor appended to the list; false when nothing was added.
    bool AddRowFromEditor(const char* editorClass, const char* listName);
    void DeleteSelectedRow(const char* listName, const char* question);
    [[nodiscard]] CMyListCtrl* ListGrid(const char* listName) const;
};
