#pragma once
// CRZTMSTransportOrderInfoSubPage (配载信息): the main page of a transport order. It edits the
// order itself (truck, driver, stations, dates, costs) and the waybills loaded onto the truck;
// an LTL order keeps its waybills in a route tree of stops and cities that filters the grid. It
// is the only page that loads and saves the order; the grid's record container owns the loaded
// records, while the tree and the other pages only borrow them.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/transportorder/LoadGauges.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderSubPage.h"
#include "Tavo/tms/transportorder/RouteNode.h"

#include "platform/controls/ProgressCtrl.h"
#include "platform/controls/TreeCtrl.h"
#include "platform/gdi/GdiImageList.h"

#include <memory>
#include <span>

class CMenu;

class CRZTMSTransportOrderInfoSubPage : public CRZTMSTransportOrderSubPage
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kGoodsList = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
    static constexpr int kTreeId = 4000;
    static constexpr int kTreeWidth = 180;
    static constexpr int kRowHeight = 26;
    static constexpr int kTopMargin = 20;
    static constexpr int kLeftMargin = 10;
    // Commands of the page and of the tree's menu 1293.
    enum : int {
        kTreeMenu = 1293,
    };

    explicit CRZTMSTransportOrderInfoSubPage(CWnd* pParentWnd);
    ~CRZTMSTransportOrderInfoSubPage() override;

    BOOL OnInitDialog() override;
    CRZTableContainer* GetMainTableContainer() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnModify(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void OnDeleteItemsReply(CAPPParamItem* reply) override;
    void OnItemChanged(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void UpdateButtons() override;
    void AddExportParams(CAPPParamItem* request) override;
    void ReloadPage() override;
    void OnSaveItems(CAPPParamItem* request) override;
    void OnListActivate(int code, int listId) override;
    // The loaded waybills' row menu 1294 for the current row.
    void OnRightClick(int code, int listId) override;
    // The menu with its entries greyed by the current row's state; false without a current row.
    [[nodiscard]] bool BuildGoodsMenu(CMenu& menu) const;

    // ---- layout ----
    void BuildLayout();
    void BuildButtonBar();
    // The parts of the layout, band by band, over the measures they share.
    struct InfoForm;
    CControlItem* PrepareOrderForm();
    void BuildOrderRows(const InfoForm& layout);
    void BuildDatesRow(const InfoForm& layout, int y);
    // The cost group below the dates; the top of its last row.
    int BuildCostGroup(const InfoForm& layout, int datesTop);
    void BuildGridStrip(const InfoForm& layout, int stripTop);
    void BuildGoodsGrid(const InfoForm& layout, int gridTop);
    void BuildTotalsBand(const InfoForm& layout);
    // A row of the order's cells from its left; the x after them.
    int AddFieldGroup(const InfoForm& layout, std::span<const FormField> fields, int y);
    // A region field read-only with its picker button after it; the x after the button.
    int AddRegionField(const InfoForm& layout, const char* name, int command, int x, int y, int captionWidth,
                       int valueWidth);

    // ---- the route tree ----
    // Places one loaded record (the grid container takes it); false only without a grid.
    bool InsertLoadedWaybill(CRZTable* record, bool show);
    void AddUnloadingPoint();
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeleteUnloadingPoint();
    void OnDeleteCity();
    void OnMoveCity();
    void OnMoveCheckedCities();
    // The grid shows the waybills of the checked cities of the checked stops, in tree order.
    void RefillGridFromTree();
    // Every waybill of the city takes the stop's name; their rows are refilled.
    void SetCityStation(RouteNode* city, const CString& stopName);
    [[nodiscard]] RouteNode& Route() { return m_route; }
    [[nodiscard]] RouteNode* SelectedStop() const { return m_selectedStop; }
    [[nodiscard]] bool IsFlat() const { return m_flat != 0; }
    [[nodiscard]] CTreeCtrl* RouteTree()
    {
        return m_routeTree.GetSafeHwnd() != nullptr ? &m_routeTree : nullptr;
    }

    // ---- goods, totals and sharing ----
    void OrderRowsByAddress();
    void UpdateFeeSums();
    void UpdateLoadPercent(const char* capacityField);
    void ShareFreight();
    void SyncSharedRecord();
    void ReloadOrder(bool withGoods);
    void FillFromWaybill(CRZTable* record);
    void OpenCurrentWaybill();

    // ---- the page's own commands ----
    // Runs a command of the form or the row menu; false for any other id.
    bool RunPageCommand(int id);
    // 添加油卡: the picked cards' numbers and their balances as the oil advance.
    void PickOilCards();
    // The region picker for the field; its joined region then shows there, marked modified.
    void PickRegion(const char* field);
    // Arrival, its undoing or truck delivery of the ticked rows, else the current one: only
    // stored, valid rows in the state the command starts from are posted.
    void PostLoadedGoodsChange(int command);
    // The form's value of the field, else the page record's.
    [[nodiscard]] CString FieldValue(const char* name) const;
    [[nodiscard]] CControlItem* GoodsList() const;
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    [[nodiscard]] CRZTableContainer* GoodsRecords();
    [[nodiscard]] int CheckedRowCount() const;
    // The records of the grid rows in row order, borrowed: what the other pages are shown.
    [[nodiscard]] CRZTableContainer* SharedGoods() { return &m_sharedGoods; }

    int m_flat = 0;
    int m_treeWidth = kTreeWidth;
    CString m_lastDestination;

  protected:
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void CreateRouteTree();
    void LoadLookupLists();
    // The driver's list shows employees by their name, vehicle drivers by their driver name.
    void ShowDriversAs(bool staff);
    // The company's own fleet: its drivers are employees.
    [[nodiscard]] bool OwnFleet() const;
    void QueryThroughWaybill();
    void OnDestinationPicked(CControlItem* item);
    // A stock or reply row made a loaded record: id → shipping_order_id, quantities loaded whole.
    static void NormaliseStockRecord(CRZTable& record);
    // Frees every loaded record after the grid rows, the tree and the other pages let go of them.
    void DropAllRecords();
    void AfterWaybillsChanged();
    [[nodiscard]] bool CanSave() const;
    void MoveCityTo(RouteNode* city, RouteNode* stop);
    // After cities moved: only an order the service keeps is saved at once.
    void SaveStoredOrderAfterMove();

    void FillGoodsFromRows(CAPPParamItem* rows, bool fromStock);

    CRZTableContainer m_sharedGoods;
    RouteNode m_route;
    RouteNode* m_selectedStop = nullptr;
    CTreeCtrl m_routeTree;
    CImageList m_treeImages;
    LoadGauges m_gauges;
    // A save sent and not answered yet: no second one goes out meanwhile.
    bool m_savePending = false;
};
