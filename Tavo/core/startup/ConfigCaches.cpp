// The reply handlers that fill the configuration caches during the start-up chain: constants,
// rights, UI tables and user layouts, print templates and printer bindings, fee lists, regions,
// vehicle types and the options after a department switch.
#include "Tavo/core/startup/ConfigCaches.h"
#include "Tavo/core/Session.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

#include <memory>

namespace
{

// A list that has not been fetched yet counts as holding no right.
bool HoldsRight(const CSession& session, const char* key)
{
    return session.rightsList && session.rightsList->FindChildWhere("name", key) != nullptr;
}

bool IsCustomAccount(const CSession& session)
{
    return session.accountType == "custom";
}

// Takes the node out of its parent and deletes it.
void DeleteChild(CAPPParamItem& parent, CAPPParamItem* node)
{
    // Detached first, since the parent owns its children and would otherwise delete the node a
    // second time.
    parent.DetachChild(node);
    delete node;
}

// Writes each child of the list, taken out one by one, in one batch.
bool StoreEachChild(const char* what, CAPPParamItem* list, bool (*store)(const CAPPParamItem*))
{
    return RunLocalBatch(what, [&] {
        bool stored = true;
        while (CAPPParamItem* child = list->PopFirstChild()) {
            std::unique_ptr<CAPPParamItem> owned(child);
            // The store call stands on the left, so a failure does not stop the later children
            // from being tried. With results true, false, true all three are attempted and the
            // batch still reports false.
            stored = store(owned.get()) && stored;
        }
        return stored;
    });
}

// A layout with its columns; a layout without "id" or "code" is not a layout.
bool StoreLayout(const CAPPParamItem* layout, bool user)
{
    // Reported as success, so that one unusable entry does not fail the batch it is in.
    if (layout->GetChildValue("id").empty() || layout->GetChildValue("code").empty())
        return true;
    const CString id(layout->GetChildValue("id"));
    if (user) {
        // The layout row is replaced first, and its columns only if that worked. A layout that
        // brings no column node is complete without them.
        if (!theLogisticsDB.ReplaceUITableUser(layout))
            return false;
        const CAPPParamItem* columns = layout->FindChild("UI_TABLE_USER_ITEM");
        return columns == nullptr || theLogisticsDB.ReplaceUITableUserItems(id, columns);
    }
    if (!theLogisticsDB.ReplaceUITable(layout))
        return false;
    const CAPPParamItem* columns = layout->FindChild("UI_TABLE_ITEM");
    return columns == nullptr || theLogisticsDB.ReplaceUITableItems(id, columns);
}

// StoreEachChild takes a plain function with one argument, so this and the next function each fix
// the user flag.
bool StoreUITable(const CAPPParamItem* layout)
{
    return StoreLayout(layout, false);
}

bool StoreUITableUser(const CAPPParamItem* layout)
{
    return StoreLayout(layout, true);
}

bool StoreTemplate(const CAPPParamItem* printTemplate)
{
    return theLogisticsDB.SavePrintTemplate(printTemplate);
}

} // namespace

CConfigCaches::CConfigCaches(CStartupSync& sync, CSession& session) : m_sync(sync), m_session(session)
{
}

// First handler of this chain section. A failed reply stops the start-up, whereas a section absent
// from a good reply is just skipped.
void CConfigCaches::OnGlobalParamsReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取常量表返回错误，错误号为", reply));
        return;
    }
    if (const CAPPParamItem* constants = reply->FindChild("RZ_CONSTANT"))
        (void)m_session.StoreConstants(constants, true);
    if (CAPPParamItem* warehouses = reply->FindChild("WAREHOUSE"))
        m_session.SetWarehouses(warehouses);
    if (CAPPParamItem* options = reply->FindChild("RZ_PARAMS_SETTING"))
        m_session.LoadOptions(options, true);
    // Rights that are already loaded are not requested again, and the chain goes straight to the
    // layout versions.
    if (m_session.rightsList && !m_session.rightsList->children.empty()) {
        m_sync.RequestUITableVersions();
        return;
    }
    m_sync.RequestPermission();
}

void CConfigCaches::OnPermissionReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取权限返回错误，错误号为", reply));
        return;
    }
    // A good reply without items keeps the rights held before, and the chain still goes on.
    // Otherwise the list is emptied before copying, so old and new rights do not mix.
    if (const CAPPParamItem* items = reply->FindChild("items")) {
        if (!m_session.rightsList)
            m_session.rightsList = std::make_unique<CAPPParamItem>();
        m_session.rightsList->Clear();
        m_session.rightsList->CopyFrom(items);
    }
    m_sync.RequestUITableVersions();
}

// Compares the service's layouts with the local ones by code and queues those to fetch. With A at
// version 3, B at 1 and C at 2 locally, and the service listing A at 3 and B at 2, A is left
// alone, B is queued and C is deleted.
void CConfigCaches::OnUITableVersionReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取系统界面配置返回错误，错误号为", reply));
        return;
    }
    // Drops whatever an earlier run left unfetched.
    m_uiTableQueue.Clear();
    CAPPParamItem* items = reply->FindChild("items");
    // Without a list from the service nothing is compared, so no local layout is deleted either.
    if (items != nullptr) {
        CAPPParamItem local;
        (void)theLogisticsDB.GetUITable(m_session.companyId, CString(), CString(), &local);
        (void)RunLocalBatch("ui table versions", [&] {
            while (CAPPParamItem* entry = items->PopFirstChild()) {
                std::unique_ptr<CAPPParamItem> owned(entry);
                const std::string code = entry->GetChildValue("code");
                // An entry without a code matches no local row and therefore counts as newer.
                CAPPParamItem* row = code.empty() ? nullptr : local.FindChildWhere("code", code);
                const bool newer =
                    row == nullptr || ReplyNumber(row, "version") < ReplyNumber(entry, "version");
                if (newer)
                    m_uiTableQueue.AppendChild(owned.release());
                // Removes the row from the copy in memory, not from the database. What remains in
                // the copy after the loop is what the service did not list.
                if (row != nullptr)
                    DeleteChild(local, row);
            }
            // The service no longer lists these tables.
            for (const auto& row : local.children)
                theLogisticsDB.DeleteUITable(CString(row->GetChildValue("id")));
            return true;
        });
    }
    m_sync.PostStep(kSyncNextUITable);
}

// Handles one queued layout for each step. Its reply handler posts the same step again, and the
// empty queue is what moves the chain on to the user layouts.
void CConfigCaches::RequestNextUITable()
{
    std::unique_ptr<CAPPParamItem> entry(m_uiTableQueue.PopFirstChild());
    if (!entry) {
        m_sync.PostStep(kSyncUserUITableVersions);
        return;
    }
    const std::string id = entry->GetChildValue("id");
    // An entry without an id cannot be requested; the step is posted again to take the next one.
    if (id.empty()) {
        m_sync.PostStep(kSyncNextUITable);
        return;
    }
    CAPPParamItem params;
    params.AddChild("department_id", m_session.departmentId.str());
    params.AddChild("id", id);
    params.AddChild("rz_query_type", "all");
    m_sync.SendQuery("/api/queryUITable", "get_ui_table", &params, 0, 1);
}

// A layout that fails to arrive is reported and passed over, unlike a failed version list, which
// stops the chain.
void CConfigCaches::OnUITableReply(CAPPParamItem* reply)
{
    if (ReplySucceeded(reply)) {
        if (CAPPParamItem* items = reply->FindChild("items"))
            (void)StoreEachChild("ui tables", items, &StoreUITable);
    } else {
        m_sync.ShowStepFailure("获取系统列表配置返回错误，错误号为", reply);
    }
    m_sync.PostStep(kSyncNextUITable);
}

// Looks up each listed layout for the current user, one query per entry. Local layouts that the
// service does not list stay; only duplicates are deleted here.
void CConfigCaches::OnUserUITableVersionReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取用户界面配置返回错误，错误号为", reply));
        return;
    }
    m_userUITableQueue.Clear();
    CAPPParamItem* items = reply->FindChild("items");
    if (items != nullptr) {
        (void)RunLocalBatch("user ui table versions", [&] {
            while (CAPPParamItem* entry = items->PopFirstChild()) {
                std::unique_ptr<CAPPParamItem> owned(entry);
                CAPPParamItem local;
                // If the local lookup fails, the entry is skipped and not queued.
                if (!theLogisticsDB.GetUITableUser(m_session.companyId, CString(entry->GetChildValue("code")),
                                                   m_session.userName, &local))
                    continue;
                // No local row means fetch, and so do two or more. With exactly one row the
                // versions decide: local 4 against 5 fetches, 5 against 5 does not.
                bool fetch = local.children.size() != 1;
                if (local.children.size() == 1)
                    fetch =
                        ReplyNumber(local.children.front().get(), "version") < ReplyNumber(entry, "version");
                // Two copies of one layout: both go, and the layout is fetched again.
                if (local.children.size() > 1) {
                    for (const auto& row : local.children)
                        theLogisticsDB.DeleteUITableUser(CString(row->GetChildValue("id")));
                }
                if (fetch)
                    m_userUITableQueue.AppendChild(owned.release());
            }
            return true;
        });
    }
    m_sync.PostStep(kSyncNextUserUITable);
}

// Works through its queue as RequestNextUITable does, and goes on to the print template versions
// when it is empty.
void CConfigCaches::RequestNextUserUITable()
{
    std::unique_ptr<CAPPParamItem> entry(m_userUITableQueue.PopFirstChild());
    if (!entry) {
        m_sync.PostStep(kSyncPrintTemplateVersions);
        return;
    }
    const std::string id = entry->GetChildValue("id");
    if (id.empty()) {
        m_sync.PostStep(kSyncNextUserUITable);
        return;
    }
    CAPPParamItem params;
    params.AddChild("department_id", m_session.departmentId.str());
    params.AddChild("id", id);
    params.AddChild("rz_query_type", "all");
    m_sync.SendQuery("/api/queryUITableUser", "get_ui_table_user", &params, 0, 1);
}

void CConfigCaches::OnUserUITableReply(CAPPParamItem* reply)
{
    if (ReplySucceeded(reply)) {
        if (CAPPParamItem* items = reply->FindChild("items"))
            (void)StoreEachChild("user ui tables", items, &StoreUITableUser);
    } else {
        m_sync.ShowStepFailure("获取用户列表配置返回错误，错误号为", reply);
    }
    m_sync.PostStep(kSyncNextUserUITable);
}

// Gathers the version list over several pages before comparing, because a local template can be
// called unlisted only when the whole list is known. The pages collect in m_printTemplateVersions,
// which is cleared on every way out except the one that asks for another page.
void CConfigCaches::OnPrintTemplateVersionReply(CAPPParamItem* reply)
{
    const int offset = m_printTemplateOffset;
    // Reset at once, so each ending leaves 0 for the next run; only a further page sets it again.
    m_printTemplateOffset = 0;
    if (!ReplySucceeded(reply)) {
        // Custom accounts get no message about a failed template step, here and in the later
        // handlers.
        if (!IsCustomAccount(m_session))
            m_sync.ShowStepFailure("获取打印模板版本信息返回错误，错误号为", reply);
        // Only the pages that came are compared; without the whole list nothing local is dropped.
        if (!m_printTemplateVersions.children.empty())
            ReconcilePrintTemplates(&m_printTemplateVersions, false);
        m_printTemplateVersions.Clear();
        m_sync.PostStep(kSyncNextPrintTemplate);
        return;
    }
    // Counts the entries whose id no earlier page had. Entries without an id are kept but not
    // counted, so a page made up of them cannot prolong the paging.
    size_t fresh = 0;
    size_t count = 0;
    if (CAPPParamItem* items = reply->FindChild("items")) {
        while (CAPPParamItem* entry = items->PopFirstChild()) {
            std::unique_ptr<CAPPParamItem> owned(entry);
            ++count;
            const std::string id = entry->GetChildValue("id");
            if (id.empty()) {
                m_printTemplateVersions.AppendChild(owned.release());
            } else if (m_printTemplateVersions.FindChildById(id) == nullptr) {
                m_printTemplateVersions.AppendChild(owned.release());
                ++fresh;
            }
        }
    }
    // The list is whole at its first short page. A page of ids already seen (a service that
    // ignores the offset) ends it too, so the paging is bounded by the templates there are.
    if (count >= kPrintTemplateVersionPage && fresh > 0) {
        m_printTemplateOffset = offset + static_cast<int>(count);
        m_sync.RequestPrintTemplateVersions(m_printTemplateOffset);
        return;
    }
    ReconcilePrintTemplates(&m_printTemplateVersions, true);
    m_printTemplateVersions.Clear();
    m_sync.PostStep(kSyncNextPrintTemplate);
}

// Decides for each listed template whether to fetch it, update one flag or leave it. The given
// list is emptied on the way. The complete flag says whether local templates missing from it may
// be deleted.
void CConfigCaches::ReconcilePrintTemplates(CAPPParamItem* list, bool complete)
{
    m_printTemplateQueue.Clear();
    CAPPParamItem local;
    (void)theLogisticsDB.QueryPrintTemplatesOfDepartments(m_session.companyId, m_session.departmentList.get(),
                                                          &local);
    (void)RunLocalBatch("print template versions", [&] {
        bool written = true;
        while (CAPPParamItem* entry = list->PopFirstChild()) {
            std::unique_ptr<CAPPParamItem> owned(entry);
            CAPPParamItem* row = local.FindChildById(entry->GetChildValue("id"));
            // The id alone is not enough: with another type or name the entry is queued and the
            // local row stays in the copy. With a complete list that row is then deleted, and the
            // fetched template is stored in its place.
            const bool same = row != nullptr && row->GetChildValue("type") == entry->GetChildValue("type") &&
                              row->GetChildValue("name") == entry->GetChildValue("name");
            if (!same) {
                m_printTemplateQueue.AppendChild(owned.release());
                continue;
            }
            if (ReplyNumber(row, "version") < ReplyNumber(entry, "version")) {
                m_printTemplateQueue.AppendChild(owned.release());
            } else if (ReplyNumber(row, "is_used") != ReplyNumber(entry, "is_used")) {
                CSqlText update("update RZ_PRINT_TEMP set is_used=");
                update.BindNumber(ReplyNumber(entry, "is_used") != 0 ? "1" : "0");
                update.Add(" where id=").BindNumber(row->GetChildValue("id"));
                // Executed before the earlier result is looked at, so one failed update does not
                // hold back the others.
                written = theLogisticsDB.Execute(update) && written;
            }
            // Reached for matched rows only, which takes them out of the deletion below.
            DeleteChild(local, row);
        }
        // Templates the service no longer lists; one queued under the same id is written again.
        // A list cut short by a failed page says nothing of the rows it did not reach.
        if (complete) {
            for (const auto& row : local.children)
                theLogisticsDB.DeletePrintTemplate(CString(row->GetChildValue("id")));
        }
        return written;
    });
}

void CConfigCaches::RequestNextPrintTemplate()
{
    // Custom accounts leave the queue as it is and go straight to the printer bindings.
    if (IsCustomAccount(m_session)) {
        m_sync.PostStep(kSyncPrinterSetup);
        return;
    }
    std::unique_ptr<CAPPParamItem> entry(m_printTemplateQueue.PopFirstChild());
    if (!entry) {
        m_sync.PostStep(kSyncPrinterSetup);
        return;
    }
    const std::string id = entry->GetChildValue("id");
    if (id.empty()) {
        m_sync.PostStep(kSyncNextPrintTemplate);
        return;
    }
    CAPPParamItem params;
    params.AddChild("id", id);
    // Sends the session's department ids, where the layout requests send the single current one.
    params.AddChild("department_id", m_session.GetDepartmentIds().str());
    m_sync.SendQuery("/api/queryBillTemp", "get_print_bill_temp", &params, 0, 1);
}

void CConfigCaches::StorePrintTemplates(CAPPParamItem* list)
{
    (void)StoreEachChild("print templates", list, &StoreTemplate);
}

// A failure ends the template phase and goes on to the printer bindings. Entries still queued are
// not fetched; the next comparison clears them.
void CConfigCaches::OnPrintTemplateReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        if (!IsCustomAccount(m_session))
            m_sync.ShowStepFailure("获取打印模板返回错误，错误号为", reply);
        m_sync.PostStep(kSyncPrinterSetup);
        return;
    }
    if (CAPPParamItem* items = reply->FindChild("items"))
        StorePrintTemplates(items);
    // Called directly, not posted as a step, so the next request leaves from within this handler.
    RequestNextPrintTemplate();
}

// Stores templates outside the start-up chain: no step follows, and a failed reply is ignored
// without a message.
void CConfigCaches::OnPrintTemplateRefreshReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply))
        return;
    if (CAPPParamItem* items = reply->FindChild("items"))
        StorePrintTemplates(items);
}

void CConfigCaches::StorePrinterSetup(CAPPParamItem* list)
{
    (void)RunLocalBatch("printer bindings", [&] {
        bool written = true;
        for (const auto& item : list->children) {
            // Children under any other name are not bindings and are passed over.
            if (item->name != "item")
                continue;
            const std::string id = item->GetChildValue("id");
            // The same binding under another id replaces the local one too.
            CSqlText same("delete from RZ_SETUP_PRINTER where department_id=");
            same.BindNumber(item->GetChildValue("department_id"));
            // Within the department, a row goes if it has the same id, or if printer name, type
            // and template all agree. A local id 5 is thus replaced by an incoming id 9 for the
            // same printer, type and template.
            same.Add(" and (id=").BindNumber(id);
            same.Add(" or (printer_name=").BindText(item->GetChildValue("printer_name"));
            same.Add(" and type=").BindText(item->GetChildValue("type"));
            same.Add(" and print_temp_id=").BindNumber(item->GetChildValue("print_temp_id")).Add("))");
            // Here the earlier result stands on the left, so after one failure the remaining
            // statements are not run.
            written = written && theLogisticsDB.Execute(same);
            // The statement above is limited to the item's department. This one also removes a row
            // with the same id under another department, so the insert does not meet it.
            written = written && theLogisticsDB.DeleteById("RZ_SETUP_PRINTER", CString(id)) == 0;
            written = written && theLogisticsDB.InsertLocalRow("RZ_SETUP_PRINTER", item.get()) == 0;
        }
        return written;
    });
}

// The chain goes on to the fee items whether or not the bindings arrived.
void CConfigCaches::OnPrinterSetupReply(CAPPParamItem* reply)
{
    if (ReplySucceeded(reply)) {
        if (CAPPParamItem* items = reply->FindChild("items"))
            StorePrinterSetup(items);
    } else if (!IsCustomAccount(m_session)) {
        m_sync.ShowStepFailure("获取打印设置返回错误，错误号为", reply);
    }
    m_sync.RequestOrderFeeItems();
}

// Fee items are required: a failed reply stops the chain, as it also does in OnOrderRFeeReply.
void CConfigCaches::OnOrderFeeItemReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取单据费用项返回错误，错误号为", reply));
        return;
    }
    if (CAPPParamItem* items = reply->FindChild("items"))
        m_session.SetOrderFeeItems(items);
    m_sync.RequestOrderRFees();
}

void CConfigCaches::OnOrderRFeeReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取单据费用项返回错误，错误号为", reply));
        return;
    }
    if (CAPPParamItem* items = reply->FindChild("items"))
        m_session.SetOrderRFees(items);
    m_sync.RequestFeeNames();
}

// A failed reply is shown but does not stop the start-up; the fee columns are then not added here.
void CConfigCaches::OnFeeNameReply(CAPPParamItem* reply)
{
    if (ReplySucceeded(reply)) {
        if (CAPPParamItem* items = reply->FindChild("items")) {
            m_session.SetFeeNames(items);
            // The layouts were built before the names came: their fee columns follow now.
            theTableContainer.AddArrivedFeeNameColumns();
        }
    } else {
        m_sync.ShowStepFailure("获取费用类型返回错误，错误号为", reply);
    }
    // Relies on the rights list, which the permission step has filled by now. Without this right
    // the fee items are not requested and the chain ends here.
    if (HoldsRight(m_session, "fleet_mg"))
        m_sync.RequestFeeItems();
    else
        m_sync.PostStep(kSyncFinished);
}

void CConfigCaches::OnFeeItemReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.StopChain(StepFailureText("获取费用类型返回错误，错误号为", reply));
        return;
    }
    if (CAPPParamItem* items = reply->FindChild("items"))
        m_session.SetFeeItems(items);
    m_sync.PostStep(kSyncFinished);
}

// Stands apart from the chain and posts no step. On failure the options in force stay as they are.
void CConfigCaches::OnParamsSettingReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        m_sync.ShowStepFailure("获取参数设置返回错误，错误号为", reply);
        return;
    }
    if (CAPPParamItem* items = reply->FindChild("items")) {
        // Reset before loading, so that an option absent from the reply does not keep the value it
        // had before.
        m_session.ResetOptions();
        m_session.LoadOptions(items, true);
    }
}

// Collects the regions page by page and stores them only after the last one. Offset 500 with 500
// rows asks for offset 1000, while 37 rows end the list. A failed page stops the paging before
// anything is stored.
void CConfigCaches::OnRegionReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply))
        return;
    const int offset = ReplyNumber(reply, "offset");
    const int rows = ReplyNumber(reply, "rows");
    if (CAPPParamItem* items = reply->FindChild("items"))
        m_session.AppendRegions(items, offset == 0);
    // The limit must equal the page size requested below. If the total is an exact multiple of it,
    // one more, empty page ends the list.
    if (rows < 500)
        m_session.StoreRegions();
    else
        m_sync.RequestRegions(offset + rows, 500);
}

// Pages as OnRegionReply does, but by 100 rows, and it makes no storing call after the last page.
void CConfigCaches::OnVehicleTypeReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply))
        return;
    const int offset = ReplyNumber(reply, "offset");
    const int rows = ReplyNumber(reply, "rows");
    if (CAPPParamItem* items = reply->FindChild("items"))
        m_session.AppendVehicleTypes(items, offset == 0);
    if (rows >= 100)
        m_sync.RequestVehicleTypes(offset + rows, 100);
}
