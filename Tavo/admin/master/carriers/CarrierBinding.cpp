#include "Tavo/admin/master/carriers/CarrierBinding.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

bool PickBindCompany(CMyDialog& owner, CRZTable& chosen)
{
    DialogOpenArgs args = SizedOpenArgs(&owner, 400, 300);
    if (OpenDialogModal("CRZCarrierBindCompanyDlg", args, &chosen) != IDOK)
        return false;
    return IsPositiveIntString(chosen.GetValue("company_id").str());
}

void PostCarrierBind(CMyDialog& owner, const char* tag, const CString& carrierId, const CString& companyId)
{
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("bind_company_id", companyId.str());
    item->AddChild("id", carrierId.str());
    (void)owner.PostSave(owner.m_apiPaths[kPathBind], tag, &params, 0);
}
