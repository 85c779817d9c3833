#pragma once
// What the dialog base needs of the login session and of the API client. Both live in the
// application core, which sits above the framework; the core installs an implementation once
// (tests install their own). Until then the do-nothing default answers: no session, no client.

#include "Tavo/controls/ControlsContext.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CApiGateway;
class CRegionSource;

class CDialogEnvironment
{
  public:
    virtual ~CDialogEnvironment() = default;

    // ---- the session (only asked while one exists) ----
    [[nodiscard]] virtual bool HasSession() const { return false; }
    // The font-size setting, 0, 1 or 2.
    [[nodiscard]] virtual int GetFontSize() const { return 0; }
    [[nodiscard]] virtual CString GetCurrentDepartmentId() const { return {}; }
    // The user logged in offline and works from the local store.
    [[nodiscard]] virtual bool IsOffline() const { return false; }

    // ---- departments, warehouses and rights of the session ----
    // The session's department list ("item" nodes with "id" and "name", UTF-8); null for none.
    [[nodiscard]] virtual const CAPPParamItem* GetDepartmentList() const { return nullptr; }
    // The session's warehouses ("item" nodes with "id" and "name", UTF-8); null for none.
    [[nodiscard]] virtual CAPPParamItem* GetWarehouseList() const { return nullptr; }
    // The fee items the company charges on orders of that name ("WMS_SORTING", ...); null without.
    [[nodiscard]] virtual const CAPPParamItem* GetOrderFeeItems(const CString& /*orderName*/) const
    {
        return nullptr;
    }
    [[nodiscard]] virtual CString GetCurrentWarehouseId() const { return CString(); }
    // The user's privilege mask (bit 31: may see every department at once).
    [[nodiscard]] virtual UINT GetPrivilegeMask() const { return 0; }
    // The login name, as typed.
    [[nodiscard]] virtual CString GetLoginName() const { return CString(); }
    // The user's own name (the account's employee name, UTF-8); empty when it has none.
    [[nodiscard]] virtual CString GetEmployeeName() const { return CString(); }
    // The session's permission entries ("name"); null without them.
    [[nodiscard]] virtual const CAPPParamItem* GetPermissionList() const { return nullptr; }
    // The company works with projects ("is_project" = "1").
    [[nodiscard]] virtual bool IsProjectEnabled() const { return false; }
    // The address of the login reply's host of that type ("web", ...); empty when none.
    [[nodiscard]] virtual CString GetHostUrl(const char* /*hostType*/) const { return {}; }
    // Subscribes the dialog to a named data event; false without an event bus.
    virtual bool SubscribeDataEvent(const CString& /*name*/, UINT /*dialogId*/) { return false; }

    // ---- what list queries, column layouts and row colours read of the session ----
    // The user type ("custom" for a customer's account) and that customer's name (UTF-8).
    [[nodiscard]] virtual CString GetUserType() const { return {}; }
    [[nodiscard]] virtual CString GetCustomerName() const { return {}; }
    [[nodiscard]] virtual CString GetCompanyId() const { return {}; }
    // The company's kind of business ("warehouse", "e-commerce" or another text).
    [[nodiscard]] virtual CString GetBusinessKind() const { return {}; }
    // The option "query_time_range" in days; below 1 when not set.
    [[nodiscard]] virtual int GetQueryTimeRange() const { return 0; }
    // The options "not_use_bkcolor" and "fee_right_align".
    [[nodiscard]] virtual bool IsRowColoringOff() const { return false; }
    [[nodiscard]] virtual bool IsFeeRightAligned() const { return false; }
    // The description (UTF-8) of a constant of the type; empty when unknown.
    [[nodiscard]] virtual CString GetConstantDescr(const char* /*type*/, const CString& /*code*/) const
    {
        return {};
    }
    // The fee decimals: "s_order_fee_decimal_2" for waybills, else "fee_decimal_2".
    [[nodiscard]] virtual int GetFeeDecimals(bool /*waybill*/) const { return 2; }
    // The option "fee_fill_zero": fees and prices show all their decimals.
    [[nodiscard]] virtual bool IsFeeFillZero() const { return false; }
    // The option "price_decimal" (0 to 4).
    [[nodiscard]] virtual int GetPriceDecimals() const { return 3; }
    // ---- end of list queries ----

    // ---- what typing into and saving a form read of the session ----
    // Decimal places of typed numbers by field role (the session's options).
    using InputPrecisions = CControlsContext::InputPrecisions;
    [[nodiscard]] virtual InputPrecisions GetInputPrecisions() const { return {}; }
    // The product code ("WMS", "IWD", ...).
    [[nodiscard]] virtual CString GetProductCode() const { return {}; }
    // The option "money_symbol" in code page 936.
    [[nodiscard]] virtual CString GetMoneySymbol() const { return {}; }
    // Days added to today for the plausible acceptance date of a waybill.
    [[nodiscard]] virtual int GetAcceptDateDelta() const { return 0; }

    // ---- what the editors opened for a row read of the session ----
    [[nodiscard]] virtual CString GetDepartmentShortName() const { return {}; }
    [[nodiscard]] virtual CString GetDepartmentMobile() const { return {}; }
    [[nodiscard]] virtual CString GetCurrentWarehouseName() const { return {}; }
    // The option "wms_order_ui" ("w2" when not set).
    [[nodiscard]] virtual CString GetWmsOrderUi() const { return "w2"; }
    // The order receivable-fee settings loaded at login for an order table; null when it has none.
    [[nodiscard]] virtual const CAPPParamItem* FindOrderRFees(const CString& /*orderName*/) const
    {
        return nullptr;
    }
    // The option "wms_in_out_type": which ways of making a WMS order the lists offer.
    [[nodiscard]] virtual CString GetWmsInOutType() const { return {}; }
    // The option "wms_in_out_date_has_time": a new order's making time is sent as entered.
    [[nodiscard]] virtual bool IsWmsInOutDateHasTime() const { return false; }
    // What the warehouse order editors read of the session.
    struct WmsEditorOptions {
        CString businessType = "wms_3p";      // "wms_business_type"
        CString feeChargeType = "simple";     // "in_out_fee_charge_type"
        CString dispatchType = "vehicle";     // "dispatch_type"
        CString employeeName;                 // the login's employee name (UTF-8)
        CString formTitle;                    // the department's title, else the company name (GBK)
        CString weightUnitType = "weight_en"; // "weight_unit": the constants naming weight units
        CString volumeUnitType = "volume_en"; // "volume_unit": the constants naming volume units
        bool outStockLimit = false;           // "wms_out_stock_limit": only goods in stock go out
        bool packageBulk = false;             // "package_bulk": box and loose counts are shown
        bool fifo = true;                     // "wms_fifo": first in, first out
    };
    [[nodiscard]] virtual WmsEditorOptions GetWmsEditorOptions() const { return {}; }
    // "http://" + server host + ":" + port; empty without a session.
    [[nodiscard]] virtual CString GetServerAddress() const { return {}; }

    // ---- print engine ----
    // The business option "multi_temp": printer bindings and offsets per template.
    [[nodiscard]] virtual bool IsMultiTemplate() const { return false; }
    // The file name, without ".jpg", of the company logo under the program's "data/" folder.
    [[nodiscard]] virtual CString GetLogoFileKey() const { return {}; }

    // ---- order-entry forms: the business options their scaffolding and computations read ----
    struct OrderFormOptions {
        bool unitFixed = false;           // "unit_fixed": unit fields are plain edits
        CString unitOfWeight = "t";       // "unit_of_weight": the default weight unit
        CString unitOfVolume = "m3";      // "unit_of_volume": the default volume unit
        bool collectNotAddRebate = false; // "collect_not_add_rebate"
        CString dispatchType = "vehicle"; // "dispatch_type": what leads a dispatch form
        // Goods computations: decimals of weights, volumes and densities, and "use_meter" (the
        // customer's quotation prices the goods).
        int weightDecimals = 4;
        int volumeDecimals = 4;
        int densityDecimals = 4;
        bool useMeter = false;
    };
    [[nodiscard]] virtual OrderFormOptions GetOrderFormOptions() const { return {}; }
    // A unit the user chose on a form becomes the session's current weight (or volume) unit.
    virtual void SetCurrentUnit(bool /*weight*/, const CString& /*code*/) {}
    // The session's region tree ("id", "pid", "name" in UTF-8, "level"); null without one.
    [[nodiscard]] virtual const CAPPParamItem* GetRegionTree() const { return nullptr; }
    // ---- end of order-entry forms ----

    // ---- the data-change bus: false when there is none or the name is not registered ----
    virtual bool PublishDataEvent(const CString& /*name*/, int /*code*/, UINT /*senderId*/,
                                  CAPPParamItem* /*params*/)
    {
        return false;
    }

    // ---- list pages: business options the list-page base reads ----
    // "mark_not_verification": fees not yet written off are marked on list rows.
    [[nodiscard]] virtual bool IsMarkNotVerification() const { return false; }
    // "dispatch_ui": the layout of the fleet dispatch editor ("d1" is the taller one).
    [[nodiscard]] virtual CString GetDispatchUi() const { return {}; }
    // The state of a vehicle-location service ("BDS", "LBS"); "enabled" when it is on.
    [[nodiscard]] virtual CString GetLocationServiceState(const char* /*service*/) const { return {}; }
    // The department the user logged in to (the working one may differ).
    [[nodiscard]] virtual CString GetLoginDepartmentId() const { return GetCurrentDepartmentId(); }
    // "no_advanced": no vehicle advances are kept, so no form shows them.
    [[nodiscard]] virtual bool IsNoAdvanced() const { return false; }
    // The business option "v_to_journal": write-offs post to the journal.
    [[nodiscard]] virtual bool IsWriteOffToJournal() const { return false; }
    // The working department's business type ("d_business_type"; "V_DIRECT" for direct transport).
    [[nodiscard]] virtual CString GetDepartmentBusinessType() const { return {}; }
    // Makes another department the working one (the Excel import's, while it runs).
    virtual void SetCurrentDepartmentId(const CString& /*departmentId*/) {}
    // "multi_bill": several new waybills may be open at once.
    [[nodiscard]] virtual bool IsMultiBill() const { return false; }
    // "multi_warehouse" ("multi" when the company works with several warehouses).
    [[nodiscard]] virtual CString GetMultiWarehouse() const { return {}; }
    // The customer a customer's own login belongs to.
    [[nodiscard]] virtual CString GetCustomerId() const { return {}; }
    // ---- end of list pages ----

    // ---- the warehouse order grids: the business options they read ----
    struct WmsGridOptions {
        bool packageBulk = false;             // "package_bulk": lines split packages and units
        CString weightUnitType = "weight_en"; // "weight_unit": the constants naming weight units
        CString volumeUnitType = "volume_en"; // "volume_unit": the constants naming volume units
        bool tOrderPlaces = false; // "t_order_with_province_city_county": T orders list their places
    };
    [[nodiscard]] virtual WmsGridOptions GetWmsGridOptions() const { return {}; }

    // ---- the API client behind ApiQuery and ApiPost; null when there is none ----
    [[nodiscard]] virtual CApiGateway* GetApiClient() const { return nullptr; }

    // ---- what exports and region pickers reach beyond the framework ----
    // Downloads an exported file to the path; nothing without a main window to do it.
    virtual void StartDownload(const CString& /*url*/, const CString& /*path*/) {}
    // The regions the region pickers list; by default a source without any.
    [[nodiscard]] virtual CRegionSource& GetRegionSource();
    // Asks the service for the region tree again (更新省市); nothing without a main window.
    virtual void RefreshRegions() {}
};

// The installed environment, or the do-nothing default.
[[nodiscard]] CDialogEnvironment& DialogEnvironment();
// Installs the environment the dialogs read from now on; null restores the default.
void InstallDialogEnvironment(CDialogEnvironment* environment);

// The session's font-size setting, 0 when there is no session.
[[nodiscard]] int SessionFontSize();
// The user works offline from the local store; false when there is no session.
[[nodiscard]] bool SessionIsOffline();
