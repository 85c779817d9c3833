#pragma once
// CRZTMSSmartDispatchVehicleSubDlg: the vehicle pane of the loading workbench. It keeps the
// vehicles being loaded (one document each, of the workbench's kind), shows them as a list with
// one current, draws the current vehicle's weight and volume fill bars, and sends the loads and
// removals of goods. Replies are matched by their tag and find their vehicle by its document id.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/tms/loading/DispatchVehicle.h"
#include "platform/controls/ProgressCtrl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CRZTMSSmartDispatchSubDlg;
class CRZTMSSmartDispatchLoadingInfoSubDlg;

// One goods load on its way: the vehicle's document id when it was sent and the records sent,
// by waybill id.
struct PendingGoodsRequest {
    CString vehicleId;
    std::map<std::string, std::unique_ptr<CRZTable>> goods;
};

class CRZTMSSmartDispatchVehicleSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kList = "vehicle_list";

    explicit CRZTMSSmartDispatchVehicleSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZTMSSmartDispatchVehicleSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    // A load whose reply did not bring its goods gives its waybills back to the waiting list.
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void FormatRow(CMyListCtrl* /*grid*/, int /*rowId*/, CRZTable* /*record*/) override {}
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;

    void QueryVehicles();
    void PickVehicles();
    // The vehicle of the record: the one with its document id, or (a picked vehicle) a new one
    // whose document is inserted.
    CDispatchVehicle* AddVehicle(const CRZTable& record);
    void SelectVehicle(CDispatchVehicle* vehicle);
    void DeleteCurrentVehicle();
    void RemoveVehicle(CDispatchVehicle* vehicle);
    [[nodiscard]] CDispatchVehicle* FindVehicle(const CString& vehicleNumber) const;
    [[nodiscard]] CDispatchVehicle* FindVehicleById(const CString& id) const;
    void UpdateVehicleFromReply(CAPPParamItem* item);
    void ShowVehicle(CDispatchVehicle* vehicle);
    void RecomputeLoaded(CDispatchVehicle* vehicle);
    int UpdateFillBar(const char* name);

    // Loads: the records go to the current (saved) vehicle; each call takes the records it sent
    // out of the list. 0 without a saved current vehicle or when a record has no waybill id, in
    // which case nothing is sent.
    int AddGoodsList(std::vector<CRZTable*>& records);
    // True when sent; the pane owns the record then.
    bool AddGoods(CRZTable* record);
    int RemoveGoodsList(const std::vector<const CRZTable*>& records);
    int RemoveGoods(const CRZTable* record);

    [[nodiscard]] CDispatchVehicle* GetCurrentVehicle() const { return m_current; }
    // Loads may go only to a current vehicle whose document the server has given an id.
    [[nodiscard]] bool CanLoad() const { return m_current != nullptr && m_current->IsSaved(); }
    [[nodiscard]] const std::vector<std::unique_ptr<CDispatchVehicle>>& Vehicles() const
    {
        return m_vehicles;
    }
    [[nodiscard]] size_t PendingLoads() const { return m_pending.size(); }
    [[nodiscard]] CProgressCtrl& WeightBar() { return m_weightBar; }
    [[nodiscard]] CProgressCtrl& VolumeBar() { return m_volumeBar; }

    CRZTMSSmartDispatchSubDlg* m_page = nullptr;
    CRZTMSSmartDispatchLoadingInfoSubDlg* m_info = nullptr;
    CString m_queryPath = "/api/queryRZTransportOrder";
    CString m_insertPath = "/api/insertRZTransportOrder";
    CString m_invalidPath = "/api/invalidRZTransportOrder";
    CString m_goodsTable = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
    CString m_goodsKey = "transport_order_id";
    CString m_goodsInsertPath = "/api/insertRZTransportOrderRelateGoods";
    CString m_goodsDeletePath = "/api/deleteRZTransportOrderRelateGoods";

  private:
    void ChooseModePaths();
    void CreateList();
    void PlaceLabel(const char* name, const char* text, int top, int bottom);
    void ApplyLoadReply(const std::string& tag, CAPPParamItem* items);
    void ApplyRemovalReply(CAPPParamItem* items);
    // A load that failed: its request is dropped and each of its waybills is looked up again.
    void GiveBackLoad(const std::string& tag);
    int PostLoad(std::vector<std::unique_ptr<CRZTable>>& records);
    [[nodiscard]] CDispatchVehicle* FindVehicleByKey(uint64_t key) const;
    [[nodiscard]] CDispatchVehicle* VehicleOfRecord(const CRZTable* record) const;
    void DeleteVehicleRow(const CDispatchVehicle& vehicle);

    std::vector<std::unique_ptr<CDispatchVehicle>> m_vehicles;
    // The pane's own numbers of its vehicles, through which a vehicle is found again after a
    // modal box.
    std::map<const CDispatchVehicle*, uint64_t> m_keys;
    uint64_t m_nextKey = 1;
    CDispatchVehicle* m_current = nullptr;
    std::map<std::string, PendingGoodsRequest> m_pending;
    unsigned long m_tagCounter = 1;
    CProgressCtrl m_weightBar;
    CProgressCtrl m_volumeBar;
    COLORREF m_weightColor = kPaletteVehicleWeight;
    COLORREF m_volumeColor = kPaletteVehicleVolume;
};
