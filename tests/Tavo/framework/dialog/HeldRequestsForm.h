#pragma once
// A customer form whose requests the service never answers by itself: the test answers each when
// it chooses, as a slow service would.

#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <vector>

// Records every query and post and answers none of them.
class HeldRequestsEnvironment : public TestEnvironment
{
  public:
    int Query(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows) override
    {
        asked.push_back(request);
        return TestEnvironment::Query(request, params, offset, rows);
    }
    int Post(const APPRequestIdentity& request, CAPPParamItem* params) override
    {
        sent.push_back(request);
        return TestEnvironment::Post(request, params);
    }
    std::vector<APPRequestIdentity> asked;
    std::vector<APPRequestIdentity> sent;
};

class CCustomerFormDlg : public CMyDialog
{
  public:
    CCustomerFormDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(400, 300);
        m_tableName = "RZ_CUSTOMER";
        m_apiPaths[kPathInsert] = "/api/insertRZCustomer";
        m_apiPaths[kPathUpdate] = "/api/updateRZCustomer";
        auto* form = new CControlItem;
        form->name = "RZ_CUSTOMER";
        form->type = "table";
        form->db_type = "table";
        form->AddItem("id", "编号", nullptr, "string", "edit", 0)->id = 2601;
        form->AddItem("name", "客户名称", nullptr, "string", "edit", 0)->id = 2602;
        form->AddItem("remark", "备注", nullptr, "string", "edit", 0)->id = 2603;
        // Given by the service, never typed.
        form->AddItem("code", "客户编码", nullptr, "string", "edit", 0)->id = 2604;
        AddItem(form);
        AddButtonItem("small_button", "保存", 1901, 10, 200, 60, 24);
    }
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override
    {
        // An editor's own guard: the request is kept back and nothing goes out.
        if (keepBack) {
            keepBack = false;
            return 1;
        }
        return CMyDialog::PostSave(api, tag, params, flags);
    }
    bool keepBack = false;
};
