// What list queries, column layouts and row colours read of the login session.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/Session.h"

#include <string>

CString CCoreEnvironment::GetUserType() const
{
    return theSession ? theSession->accountType : CString();
}

CString CCoreEnvironment::GetCustomerName() const
{
    return theSession ? theSession->customerName : CString();
}

CString CCoreEnvironment::GetCompanyId() const
{
    return theSession ? theSession->companyId : CString();
}

CString CCoreEnvironment::GetBusinessKind() const
{
    return theSession ? theSession->companyBusinessType : CString();
}

int CCoreEnvironment::GetQueryTimeRange() const
{
    return theSession ? theSession->queryTimeRange : 0;
}

bool CCoreEnvironment::IsRowColoringOff() const
{
    return theSession && theSession->notUseBkcolor;
}

bool CCoreEnvironment::IsFeeRightAligned() const
{
    return theSession && theSession->feeRightAlign;
}

CString CCoreEnvironment::GetConstantDescr(const char* type, const CString& code) const
{
    return theSession ? theSession->GetConstantDescr(type, code) : CString();
}

int CCoreEnvironment::GetFeeDecimals(bool waybill) const
{
    if (!theSession)
        return 2;
    return waybill ? theSession->sOrderFeeDecimal2 : theSession->feeDecimal2;
}

bool CCoreEnvironment::IsFeeFillZero() const
{
    return theSession && theSession->feeFillZero;
}

bool CCoreEnvironment::IsMultiTemplate() const
{
    return theSession && theSession->multiTemp;
}

CString CCoreEnvironment::GetLogoFileKey() const
{
    return theSession ? theSession->companyCode : CString();
}

int CCoreEnvironment::GetPriceDecimals() const
{
    return theSession ? theSession->priceDecimal : 3;
}

// ---- list pages: business options of the list-page base ----
bool CCoreEnvironment::IsMarkNotVerification() const
{
    return theSession && theSession->markNotVerification;
}

CString CCoreEnvironment::GetDispatchUi() const
{
    return theSession ? theSession->dispatchUi : CString();
}

CString CCoreEnvironment::GetLocationServiceState(const char* service) const
{
    if (!theSession || service == nullptr)
        return {};
    const std::string name(service);
    return name == "BDS"   ? theSession->bdsServiceState
           : name == "LBS" ? theSession->lbsServiceState
                           : CString();
}

CString CCoreEnvironment::GetLoginDepartmentId() const
{
    return theSession ? theSession->departmentId : CString();
}

CString CCoreEnvironment::GetDepartmentBusinessType() const
{
    return theSession ? theSession->departmentBusinessType : CString();
}

bool CCoreEnvironment::IsNoAdvanced() const
{
    return theSession && theSession->noAdvanced;
}

bool CCoreEnvironment::IsWriteOffToJournal() const
{
    return theSession && theSession->vToJournal;
}

void CCoreEnvironment::SetCurrentDepartmentId(const CString& departmentId)
{
    if (theSession)
        theSession->workingDepartmentId = departmentId;
}

bool CCoreEnvironment::IsMultiBill() const
{
    return theSession && theSession->multiBill;
}

CString CCoreEnvironment::GetMultiWarehouse() const
{
    return theSession ? theSession->multiWarehouse : CString();
}

CString CCoreEnvironment::GetCustomerId() const
{
    // A customer's own login is bound to that customer.
    return theSession ? theSession->bindingCustom : CString();
}
