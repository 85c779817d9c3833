#pragma once
// The configuration caches the start-up chain fills: constants, rights, UI tables and user
// layouts, print templates and printer bindings, fee lists, regions, vehicle types and the
// options after a department switch. Each reply handler stores what it got, then starts the
// chain's next step; the three work queues of versions to fetch live here.

#include "src/params/ParamItem.h"

class CSession;
class CStartupSync;

// Rows per page of the print template version list.
inline constexpr size_t kPrintTemplateVersionPage = 200;

class CConfigCaches
{
  public:
    CConfigCaches(CStartupSync& sync, CSession& session);
    CConfigCaches(const CConfigCaches&) = delete;
    CConfigCaches& operator=(const CConfigCaches&) = delete;

    void OnGlobalParamsReply(CAPPParamItem* reply);
    void OnPermissionReply(CAPPParamItem* reply);
    void OnUITableVersionReply(CAPPParamItem* reply);
    void OnUITableReply(CAPPParamItem* reply);
    void OnUserUITableVersionReply(CAPPParamItem* reply);
    void OnUserUITableReply(CAPPParamItem* reply);
    void OnPrintTemplateVersionReply(CAPPParamItem* reply);
    void OnPrintTemplateReply(CAPPParamItem* reply);
    void OnPrintTemplateRefreshReply(CAPPParamItem* reply);
    void OnPrinterSetupReply(CAPPParamItem* reply);
    void OnOrderFeeItemReply(CAPPParamItem* reply);
    void OnOrderRFeeReply(CAPPParamItem* reply);
    void OnFeeNameReply(CAPPParamItem* reply);
    void OnFeeItemReply(CAPPParamItem* reply);
    void OnParamsSettingReply(CAPPParamItem* reply);
    void OnRegionReply(CAPPParamItem* reply);
    void OnVehicleTypeReply(CAPPParamItem* reply);

    // The next entry of each work queue; an empty queue posts the chain's next step.
    void RequestNextUITable();
    void RequestNextUserUITable();
    void RequestNextPrintTemplate();
    // Queues the templates whose version or identity changed and, when the list is complete,
    // drops those no longer listed.
    void ReconcilePrintTemplates(CAPPParamItem* list, bool complete = true);
    void StorePrintTemplates(CAPPParamItem* list);
    void StorePrinterSetup(CAPPParamItem* list);

  private:
    CStartupSync& m_sync;
    CSession& m_session;
    CAPPParamItem m_uiTableQueue;
    CAPPParamItem m_userUITableQueue;
    CAPPParamItem m_printTemplateQueue;
    // The pages of the template version list gathered so far.
    CAPPParamItem m_printTemplateVersions;
    int m_printTemplateOffset = 0;
};
