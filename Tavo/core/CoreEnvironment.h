#pragma once
// What the dialog base asks of the application core: the session's settings and the API
// client. The main dialog installs one as the dialog environment.

#include "Tavo/framework/dialog/DialogEnvironment.h"

class CCoreEnvironment : public CDialogEnvironment
{
  public:
    [[nodiscard]] bool HasSession() const override;
    [[nodiscard]] int GetFontSize() const override;
    [[nodiscard]] CString GetCurrentDepartmentId() const override;
    [[nodiscard]] bool IsOffline() const override;
    [[nodiscard]] const CAPPParamItem* GetDepartmentList() const override;
    [[nodiscard]] UINT GetPrivilegeMask() const override;
    [[nodiscard]] CAPPParamItem* GetWarehouseList() const override;
    [[nodiscard]] const CAPPParamItem* GetOrderFeeItems(const CString& orderName) const override;
    [[nodiscard]] CString GetCurrentWarehouseId() const override;
    [[nodiscard]] CString GetLoginName() const override;
    [[nodiscard]] CString GetEmployeeName() const override;
    [[nodiscard]] InputPrecisions GetInputPrecisions() const override;
    [[nodiscard]] CString GetProductCode() const override;
    [[nodiscard]] CString GetMoneySymbol() const override;
    [[nodiscard]] int GetAcceptDateDelta() const override;
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override;
    [[nodiscard]] const CAPPParamItem* GetPermissionList() const override;
    [[nodiscard]] bool IsProjectEnabled() const override;
    [[nodiscard]] CString GetHostUrl(const char* hostType) const override;
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override;
    [[nodiscard]] CApiGateway* GetApiClient() const override;
    // Through the main dialog, while there is one.
    void StartDownload(const CString& url, const CString& path) override;
    // The region table of the local store.
    [[nodiscard]] CRegionSource& GetRegionSource() override;
    // The main window asks the service for the regions again.
    void RefreshRegions() override;

    // ---- list queries, column layouts and row colours (CoreEnvironmentLists.cpp) ----
    [[nodiscard]] CString GetUserType() const override;
    [[nodiscard]] CString GetCustomerName() const override;
    [[nodiscard]] CString GetCompanyId() const override;
    [[nodiscard]] CString GetBusinessKind() const override;
    [[nodiscard]] int GetQueryTimeRange() const override;
    [[nodiscard]] bool IsRowColoringOff() const override;
    [[nodiscard]] bool IsFeeRightAligned() const override;
    [[nodiscard]] CString GetConstantDescr(const char* type, const CString& code) const override;
    [[nodiscard]] int GetFeeDecimals(bool waybill) const override;
    [[nodiscard]] bool IsFeeFillZero() const override;
    [[nodiscard]] int GetPriceDecimals() const override;
    [[nodiscard]] CString GetDepartmentShortName() const override;
    [[nodiscard]] CString GetDepartmentMobile() const override;
    [[nodiscard]] CString GetCurrentWarehouseName() const override;
    [[nodiscard]] CString GetWmsOrderUi() const override;
    [[nodiscard]] const CAPPParamItem* FindOrderRFees(const CString& orderName) const override;
    [[nodiscard]] CString GetWmsInOutType() const override;
    [[nodiscard]] bool IsWmsInOutDateHasTime() const override;
    [[nodiscard]] WmsEditorOptions GetWmsEditorOptions() const override;
    [[nodiscard]] CString GetServerAddress() const override;

    // ---- list pages: business options of the list-page base (CoreEnvironmentLists.cpp) ----
    [[nodiscard]] bool IsMarkNotVerification() const override;
    [[nodiscard]] CString GetDispatchUi() const override;
    [[nodiscard]] CString GetLocationServiceState(const char* service) const override;
    [[nodiscard]] CString GetLoginDepartmentId() const override;
    [[nodiscard]] CString GetDepartmentBusinessType() const override;
    [[nodiscard]] bool IsNoAdvanced() const override;
    [[nodiscard]] bool IsWriteOffToJournal() const override;
    void SetCurrentDepartmentId(const CString& departmentId) override;
    [[nodiscard]] bool IsMultiBill() const override;
    [[nodiscard]] CString GetMultiWarehouse() const override;
    [[nodiscard]] CString GetCustomerId() const override;

    // ---- warehouse order grids (CoreEnvironmentWmsGrids.cpp) ----
    [[nodiscard]] WmsGridOptions GetWmsGridOptions() const override;

    // ---- print engine ----
    [[nodiscard]] bool IsMultiTemplate() const override;
    // The company's logo is the picture under "data/" named by its company code.
    [[nodiscard]] CString GetLogoFileKey() const override;

    // ---- order-entry forms (CoreEnvironmentOrderForms.cpp) ----
    [[nodiscard]] OrderFormOptions GetOrderFormOptions() const override;
    void SetCurrentUnit(bool weight, const CString& code) override;
    [[nodiscard]] const CAPPParamItem* GetRegionTree() const override;
};
