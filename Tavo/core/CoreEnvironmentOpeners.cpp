// What the editors opened for a row read of the login session.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/Session.h"
#include "platform/base/CodePage.h"

CString CCoreEnvironment::GetDepartmentShortName() const
{
    return theSession ? theSession->departmentShortName : CString();
}

CString CCoreEnvironment::GetDepartmentMobile() const
{
    return theSession ? theSession->departmentMobile : CString();
}

CString CCoreEnvironment::GetCurrentWarehouseName() const
{
    return theSession ? theSession->currentWarehouseName : CString();
}

const CAPPParamItem* CCoreEnvironment::FindOrderRFees(const CString& orderName) const
{
    return theSession ? theSession->FindOrderRFees(orderName) : nullptr;
}

CString CCoreEnvironment::GetWmsOrderUi() const
{
    if (!theSession || theSession->wmsOrderUi.IsEmpty())
        return "w2";
    return theSession->wmsOrderUi;
}

CString CCoreEnvironment::GetWmsInOutType() const
{
    return theSession ? theSession->wmsInOutType : CString();
}

bool CCoreEnvironment::IsWmsInOutDateHasTime() const
{
    return theSession && theSession->wmsInOutDateHasTime;
}

CDialogEnvironment::WmsEditorOptions CCoreEnvironment::GetWmsEditorOptions() const
{
    WmsEditorOptions options;
    if (!theSession)
        return options;
    options.businessType = theSession->wmsBusinessType;
    options.feeChargeType = theSession->inOutFeeChargeType;
    options.dispatchType = theSession->dispatchType;
    options.employeeName = theSession->employeeName;
    options.weightUnitType = theSession->weightUnit;
    options.volumeUnitType = theSession->volumeUnit;
    options.outStockLimit = theSession->wmsOutStockLimit;
    options.packageBulk = theSession->packageBulk;
    options.fifo = theSession->wmsFifo;
    const CString& title =
        theSession->departmentTitle.IsEmpty() ? theSession->companyName : theSession->departmentTitle;
    options.formTitle = platform::Utf8ToGbkString(title.str()).c_str();
    return options;
}

CString CCoreEnvironment::GetServerAddress() const
{
    if (!theSession || theSession->serverHost.IsEmpty())
        return {};
    CString address;
    address.Format("http://%s:%d", theSession->serverHost.GetString(), theSession->serverPort);
    return address;
}
