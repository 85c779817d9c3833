#include "Tavo/core/CoreEnvironment.h"

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/core/Session.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/core/startup/LocalRegionSource.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

bool CCoreEnvironment::HasSession() const
{
    return theSession != nullptr;
}

int CCoreEnvironment::GetFontSize() const
{
    return theSession ? theSession->fontSize : 0;
}

CString CCoreEnvironment::GetCurrentDepartmentId() const
{
    return theSession ? theSession->workingDepartmentId : CString();
}

bool CCoreEnvironment::IsOffline() const
{
    return theSession && theSession->offlineMark;
}

CDialogEnvironment::InputPrecisions CCoreEnvironment::GetInputPrecisions() const
{
    if (!theSession)
        return {};
    return {theSession->priceDecimal, theSession->volumeDecimal, theSession->weightDecimal,
            theSession->feeDecimal2};
}

CString CCoreEnvironment::GetProductCode() const
{
    return theSession ? theSession->appType : CString();
}

CString CCoreEnvironment::GetMoneySymbol() const
{
    // The option arrives from the service in UTF-8.
    return theSession ? CString(platform::Utf8ToGbkString(theSession->moneySymbol.str()).c_str()) : CString();
}

int CCoreEnvironment::GetAcceptDateDelta() const
{
    return theSession ? theSession->acceptDateDelta : 0;
}

const CAPPParamItem* CCoreEnvironment::GetDepartmentList() const
{
    return theSession ? theSession->departmentList.get() : nullptr;
}

UINT CCoreEnvironment::GetPrivilegeMask() const
{
    return theSession ? theSession->privilegeMask : 0;
}

CAPPParamItem* CCoreEnvironment::GetWarehouseList() const
{
    return theSession ? theSession->warehouseList.get() : nullptr;
}

const CAPPParamItem* CCoreEnvironment::GetOrderFeeItems(const CString& orderName) const
{
    return theSession ? theSession->FindOrderFeeItems(orderName) : nullptr;
}

CString CCoreEnvironment::GetCurrentWarehouseId() const
{
    return theSession ? theSession->currentWarehouseId : CString();
}

CString CCoreEnvironment::GetLoginName() const
{
    return theSession ? theSession->userName : CString();
}

CString CCoreEnvironment::GetEmployeeName() const
{
    return theSession ? theSession->employeeName : CString();
}

bool CCoreEnvironment::PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params)
{
    return theEventManager && theEventManager->Publish(name, code, senderId, params);
}

CApiGateway* CCoreEnvironment::GetApiClient() const
{
    return theApiClient;
}

void CCoreEnvironment::StartDownload(const CString& url, const CString& path)
{
    if (theMainDlg != nullptr)
        theMainDlg->DownloadToFile(url, path);
}

void CCoreEnvironment::RefreshRegions()
{
    // The main window keeps the tree; its reply replaces the one held.
    if (theMainDlg != nullptr)
        theMainDlg->RequestRegions(0, 200);
}

CRegionSource& CCoreEnvironment::GetRegionSource()
{
    // It holds nothing of its own: each question goes to the region table of the open store.
    static CLocalRegionSource regions;
    return regions;
}
