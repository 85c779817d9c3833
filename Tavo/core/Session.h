#pragma once
// The login session: who is logged in, what the server told the client at login and during
// the start-up synchronisation, the company's business options and its constants. One object
// lives for the whole run, owned by the main dialog; the program reads it through theSession.

#include "Tavo/schema/registry/SessionInfo.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "src/system/Lock.h"

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAPPParamItem;

// A host the login reply named ("file", "web", ...).
struct SessionHost {
    CString hostType;
    CString url;
    CString md5;
};

using UserPrivilegeMask = UINT;
using DepartmentPrivilegeMask = UINT;

class CSession : public CSessionInfo
{
  public:
    CSession();
    ~CSession() override;
    CSession(const CSession&) = delete;
    CSession& operator=(const CSession&) = delete;

    // --- User information of the login reply ---------------------------------------------
    // Takes the "data" node of a login reply and saves the local account row for the offline
    // login. now is the local clock in seconds since 1970. Returns true when the clock warning
    // changed, so the caller can announce it (WM_API_NOTIFY code 2).
    bool ApplyUserInfo(const CAPPParamItem* info, time_t now);
    // A login the user starts (not the repeated one after "401") begins from nothing the
    // attempt before left: who, where, rights, hosts, lists, constants, options and marks go;
    // the server settings and the program's own facts stay.
    void ForgetLogin();
    // The user's font-size setting (0, 1, 2; anything else is 0): the dialogs' font points and
    // the grids' row height, those already open included.
    void SetFontSize(int setting);

    // --- Loaders and writers (UI thread) ----------------------------------------------------
    void LoadConstants();
    void LoadRegions();
    void StoreRegions();
    void LoadLocalOptions();
    void ClearHosts();
    void AddHost(const CString& hostType, const CString& url, const CString& md5);
    void ClearOrderFeeItems();
    void ClearOrderRFees();

    // --- Business options -------------------------------------------------------------------
    // Reads the option rows into the fields; with mirror set also writes them to the local
    // store for the company and the working department. Rules may rewrite a row's "value".
    void LoadOptions(CAPPParamItem* rows, bool mirror);
    void ResetOptions();
    // An option's current value as its rows carry it (flags "1"/"0", numbers in decimal);
    // empty for a key the session does not keep.
    [[nodiscard]] CString OptionText(const char* key) const;

    // --- Constants, lists and department info -------------------------------------------------
    bool StoreConstants(const CAPPParamItem* constants, bool write);
    // Replaces the chosen options of a type, locally and in the tree; chosen is emptied.
    void ReplaceOptions(const CString& type, CAPPParamItem* chosen);
    void ApplyUnitDescriptions();
    void SetFeeItems(CAPPParamItem* list);
    void SetFeeNames(CAPPParamItem* list);
    void SetWarehouses(CAPPParamItem* list);
    void AppendRegions(CAPPParamItem* list, bool clearFirst);
    void AppendVehicleTypes(CAPPParamItem* list, bool clearFirst);
    void SetOrderFeeItems(CAPPParamItem* list);
    void SetOrderRFees(CAPPParamItem* list);
    void ApplyDepartmentInfo();

    // --- Lookups (none changes the session) -------------------------------------------------
    [[nodiscard]] CString GetConstantDescr(const char* type, const CString& code);
    [[nodiscard]] CString GetConstantCode(const char* type, const CString& descr);
    [[nodiscard]] CAPPParamItem* FindConstantGroup(const char* type) const;
    [[nodiscard]] CAPPParamItem* GetConstants() const { return constantsTree.get(); }
    [[nodiscard]] CString DefaultPieceCode();
    [[nodiscard]] CString DefaultPieceDescr();
    [[nodiscard]] CString DefaultVolumeDescr();
    [[nodiscard]] CAPPParamItem* FindDepartmentNode(const CString& departmentId) const;
    [[nodiscard]] bool FindDepartment(const CString& departmentId) const;
    [[nodiscard]] CString GetDepartmentIds() const;
    [[nodiscard]] bool HasDepartmentPrivilege(const CString& departmentId,
                                              DepartmentPrivilegeMask mask) const;
    [[nodiscard]] CAPPParamItem* FindWarehouse(const CString& warehouseId) const;
    [[nodiscard]] CAPPParamItem* FindWarehouseByName(const CString& name) const;
    [[nodiscard]] const SessionHost* FindHost(const CString& hostType) const;
    [[nodiscard]] CAPPParamItem* FindOrderFeeItems(const CString& orderName) const;
    [[nodiscard]] CAPPParamItem* FindOrderRFees(const CString& orderName) const;
    [[nodiscard]] CString GetUnitOfWeight() const { return unitOfWeight; }
    [[nodiscard]] static COLORREF InvertColor(COLORREF color);

    // What the registry reads of the session.
    CString GetCompanyIdText() const override { return companyId; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override
    {
        return orderFeeItemMap;
    }
    CString GetBusinessType() const override { return companyBusinessType; }
    CString GetEdition() const override { return companyEdition; }
    const CAPPParamItem* GetFeeNames() const override { return feeNameList.get(); }
    const CAPPParamItem* GetFeeItems() const override { return feeItemList.get(); }

    // --- Who and where ----------------------------------------------------------------------
    CString programFileName;
    CString userName; // as typed, code page 936
    CString password; // as typed; memory only, never logged
    // ---- the screen cover's password check ----
    // A salted slow hash of the login's password, made once the login succeeded.
    std::string unlockVerifier;
    void RememberUnlockPassword(const CString& typed);
    // The typed text is the login's password, every byte alike; false before a login.
    [[nodiscard]] bool IsLoginPassword(const CString& typed) const;
    CString serverHost;
    CString fallbackAddress;
    CString accountType;
    CString appType;
    CString bindingCustom;
    CString customerName;
    int serverPort = 0;
    CString roleName, roleType, roleVersion;
    CString employeeName;
    CString companyId;
    CString companyBusinessType;
    CString companyEdition; // "PSI" for the purchase-sales-stock edition
    CString companyCode, companyOrgCode, companyName, companyShortName, companyPhone, companyAddress;
    CString customerContact, customerPhone, customerMobile, customerAddress;
    CString departmentId;
    CString workingDepartmentId;
    CString departmentBusinessType, departmentName, departmentShortName, departmentTitle, departmentType,
        departmentPhone, departmentMobile, departmentContact, departmentFax, departmentAddress;
    CString fleetName, fleetId;
    CString jobNumber, userPhone, jobTitle, employeeId;
    CString versionText;
    CString programFolder;
    CString appId;
    CString shippingOrderNumberType;
    CString currentWarehouseId, currentWarehouseName;
    // The states of the company's vehicle-location services; "enabled" while one is in use.
    CString bdsServiceState, lbsServiceState;
    CLock sessionLock;
    CString personName, personMobile;
    bool isProject = false;
    bool syncFinishedMark = false;
    bool onlineMark = true;
    bool loggedInMark = false;
    bool offlineMark = false;
    UINT versionCode = 0;
    UserPrivilegeMask privilegeMask = 0;
    bool newWaybillMark = false;
    time_t loginLocalTime = 0;
    time_t serverTime = 0;

    // --- Business options (see the option table in SessionOptions.cpp) ---------------------
    int queryTimeRange = 31;
    bool packageBulk = false, tOrderAddGoods = false;
    int feeDecimal2 = 2, sOrderFeeDecimal2 = 2;
    CString moneySymbol;
    int volumeDecimal = 4, weightDecimal = 4, densityDecimal = 4;
    bool feeFillZero = false, weightFillZero = false, unitFixed = false, volumeFillZero = false,
         densityFillZero = false;
    CString unitOfWeight, unitOfVolume;
    bool notShowConsignmentHistory = false, vToJournal = false, markNotVerification = true,
         verificationDefaultClosed = false, verificationBillDefaultClosed = false, accountSetLimit = false,
         tOrderWithProvinceCityCounty = false;
    int billingWindow = 0;
    bool sOrderWithProvinceCityCounty = false, useMeter = false, checkCustomer = false, checkSupplier = false,
         checkCarrier = false, reviewReceipt = false, multiTemp = false, collectNotAddRebate = false,
         noAdvanced = false, transportOrderHasLoaded = false, driverFixed = false, useLine = false,
         drayageHasLoaded = false, transferHasWaiting = false, dispatchingHasTime = false,
         acceptDateHasTime = false, keepDateHasTime = false, preTimeHasTime = false, multiBill = false,
         sNumberDestInitial = false, transferHasTime = false;
    int inspectAdvanceDays = 0, secondMaintenanceAdvanceDays = 0, nextMaintainAdvanceDays = 0,
        cpInsuranceAdvanceDays = 0, cmInsuranceAdvanceDays = 0, scrapAdvanceDays = 0;
    bool useHw = false, comboUp = false, transferNoSiteName = false, wmsInOutDateHasTime = false,
         notUseBkcolor = false, oneOrderOneGoods = false, useCity = false, autoSign = false,
         dispatchPicLimit = false, signedPicLimit = false, pwvToTransfer = false, useTransfer = false,
         ltllAdvance = false, sOrderCopyNewClearConsignee = false, vehicleNumberNotNull = false,
         warehouseInFeeToShippingOrder = false, advancedFeeToShippingOrder = false, feeRightAlign = false,
         wmsFifo = true, wmsExpiredLimit = false, wmsOutStrict = false, wmsOutStockLimit = false,
         wmsOutNotLimit = false, wmsOutToShippingOrder = false, wmsOutToSOrder = false;
    CString wmsToSGoods;
    bool wmsInToSOrder = false;
    CString wmsToDep, drayageType, weightUnit, volumeUnit;
    int priceDecimal = 3;
    CString sOrderUi, tOrderUi, dispatchUi, wmsOrderUi, inOutFeeChargeType, dispatchType, multiWarehouse,
        wmsBusinessType, wmsInOutType;
    bool newOrderNotify = false;
    // The option row "so_no_exp" is in use (its "is_used"): the waybill list offers no export.
    bool sOrderNoExport = false;

    // --- Further fields that ResetOptions sets ----------------------------------------------
    CString sOrderExport;
    bool notMemoryGoodsNamePackage = false;
    bool shippingOrderFeeSumManual = false;
    bool fleetDispatchNoContacts = false;
    bool clockWarning = false;
    int queryRangeLimitDays = 0;
    int paymentLimitDays = 0, receiptLimitDays = 0, dispatchLimitDays = 0;
    int acceptDateDelta = 0, transitDateDelta = 0;
    int quantityDecimals = 6, volumeFactorDecimals = 4, dimensionDecimals = 4, feeQuantityDecimals = 0;
    int fontSize = 0;
    int dialogFontPoints = 9, dialogBoldFontPoints = 10, sharedFontPoints = 9, sharedLargeFontPoints = 10;
    COLORREF highlightBkColor = 0, highlightTextColor = 0;
    COLORREF openFeeBkColor = 0, openFeeTextColor = 0;
    COLORREF closedFeeBkColor = 0, closedFeeTextColor = 0;

    // --- Lists --------------------------------------------------------------------------------
    std::vector<SessionHost> hostList;
    std::unique_ptr<CAPPParamItem> rightsList;
    std::map<std::string, DepartmentPrivilegeMask> departmentPrivilegeMap;
    std::unique_ptr<CAPPParamItem> feeNameList;
    std::unique_ptr<CAPPParamItem> feeItemList;
    std::unique_ptr<CAPPParamItem> vehicleTypeList;
    std::unique_ptr<CAPPParamItem> regionList;
    std::unique_ptr<CAPPParamItem> departmentList;
    std::unique_ptr<CAPPParamItem> warehouseList;
    std::unique_ptr<CAPPParamItem> constantsTree;
    // The warehouse customers a "init_wms_customer" reply hands over; null until one does.
    std::unique_ptr<CAPPParamItem> wmsCustomerList;
    // Order name -> list of fee-item nodes; the session owns the lists.
    std::map<std::string, CAPPParamItem*> orderFeeItemMap;
    std::map<std::string, CAPPParamItem*> orderRFeeMap;
};

// The one session of the process: the main dialog's member.
extern CSession* theSession;

// The login session, or one with every option at its default while none is logged in (a form
// borrowed by another page, or tests without a login).
[[nodiscard]] CSession& SessionOrDefaults();
