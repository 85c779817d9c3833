// The incremental fetch of the consignor and consignee address book from the service. Each side
// runs four passes (names, contacts, then the names and contacts deleted on the service), each
// paging until a short page; records are matched by id. Nothing in the program starts it.
#include "Tavo/core/startup/AddressBookSync.h"

#include "Tavo/core/TavoDlg.h"
#include "Tavo/core/startup/LocalColumnTypes.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>

// Drives the address book fetch from constant pass records, each pointing to the one that follows
// it. A start method enters the chain, RequestAddressBookPage sends one page, and the matching
// reply method hands the answer to HandleAddressBookPage, which writes it and asks for the next
// page or the next pass. The passes share one state per list, holding watermark and page size. A
// deletion pass does not read a watermark of its own, so the list's normal pass has to come first
// to set it.
struct AddressBookPass {
    AddressBookList list;
    // Selects deletion of the returned ids instead of replacement, and adds the is_deleted
    // parameter to the request.
    bool deleted;
    // Goes out with the request and differs for each pass, while the service path is the same for
    // all.
    const char* tag;
    const AddressBookPass* next; // null: the side is complete
};

namespace
{

constexpr const char* kAddressBookPath = "/api/queryHistory";
// Quiet: a failed page is not reported to the user.
constexpr int kAddressBookFlags = 1;

struct AddressBookListInfo {
    const char* table;
    const char* type;
};

// Indexed by the enum's value, so the rows must keep the order of AddressBookList: ConsigneeNames
// is 2 and picks the third row.
constexpr AddressBookListInfo kAddressBookLists[kAddressBookListCount] = {
    {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "consignor_name"},
    {"RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", "consignor_contact"},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "consignee_name"},
    {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", "consignee_contact"},
};

const AddressBookListInfo& AddressBookListOf(AddressBookList list)
{
    return kAddressBookLists[static_cast<int>(list)];
}

// Each side is defined from its last pass to its first, because a pass takes the address of its
// successor. At run time the order is the reverse: names, contacts, deleted names, deleted
// contacts.
constexpr AddressBookPass kDeletedConsignorContacts{AddressBookList::ConsignorContacts, true,
                                                    "get_deleted_consignor_contact", nullptr};
constexpr AddressBookPass kDeletedConsignorNames{AddressBookList::ConsignorNames, true,
                                                 "get_deleted_consignor_name", &kDeletedConsignorContacts};
constexpr AddressBookPass kConsignorContacts{AddressBookList::ConsignorContacts, false,
                                             "get_consignor_contact", &kDeletedConsignorNames};
constexpr AddressBookPass kConsignorNames{AddressBookList::ConsignorNames, false, "get_consignor_name",
                                          &kConsignorContacts};
constexpr AddressBookPass kDeletedConsigneeContacts{AddressBookList::ConsigneeContacts, true,
                                                    "get_deleted_consignee_contact", nullptr};
constexpr AddressBookPass kDeletedConsigneeNames{AddressBookList::ConsigneeNames, true,
                                                 "get_deleted_consignee_name", &kDeletedConsigneeContacts};
constexpr AddressBookPass kConsigneeContacts{AddressBookList::ConsigneeContacts, false,
                                             "get_consignee_contact", &kDeletedConsigneeNames};
constexpr AddressBookPass kConsigneeNames{AddressBookList::ConsigneeNames, false, "get_consignee_name",
                                          &kConsigneeContacts};

} // namespace

void CTavoDlg::StartConsignorSync()
{
    StartAddressBookPass(kConsignorNames);
}

void CTavoDlg::StartConsigneeSync()
{
    StartAddressBookPass(kConsigneeNames);
}

// Enters the chain at its second pass. The deleted names still follow, with whatever watermark the
// names list holds, which is empty if its own pass has not run.
void CTavoDlg::StartConsignorContactSync()
{
    StartAddressBookPass(kConsignorContacts);
}

void CTavoDlg::StartConsigneeContactSync()
{
    StartAddressBookPass(kConsigneeContacts);
}

// This and the seven methods after it differ only in the pass they name; that is how the shared
// page handler knows the list and the kind of page.
void CTavoDlg::OnConsignorNameReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kConsignorNames, reply);
}

void CTavoDlg::OnConsignorContactReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kConsignorContacts, reply);
}

void CTavoDlg::OnDeletedConsignorNameReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kDeletedConsignorNames, reply);
}

void CTavoDlg::OnDeletedConsignorContactReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kDeletedConsignorContacts, reply);
}

void CTavoDlg::OnConsigneeNameReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kConsigneeNames, reply);
}

void CTavoDlg::OnConsigneeContactReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kConsigneeContacts, reply);
}

void CTavoDlg::OnDeletedConsigneeNameReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kDeletedConsigneeNames, reply);
}

void CTavoDlg::OnDeletedConsigneeContactReply(CAPPParamItem* reply)
{
    HandleAddressBookPage(kDeletedConsigneeContacts, reply);
}

// Begins a normal pass: reads the newest update time of the local table for the current company
// and department, then asks for the first page. Must not be used for a deletion pass, since rows
// just written would have moved that time.
void CTavoDlg::StartAddressBookPass(const AddressBookPass& pass)
{
    AddressBookListState& state = m_addressBookLists[static_cast<int>(pass.list)];
    CAPPParamItem latest;
    theLogisticsDB.GetLatestUpdateTime(AddressBookListOf(pass.list).table, theLogisticsDB.GetCompanyId(),
                                       theLogisticsDB.GetDepartmentId(), &latest);
    state.watermark = latest.GetChildValue("update_time");
    state.pageSize = kAddressBookPageRows;
    RequestAddressBookPage(pass, 0);
}

void CTavoDlg::RequestAddressBookPage(const AddressBookPass& pass, int offset)
{
    // The watermark read when the list's pass started goes with every page of it and of its
    // deletion pass: rows written meanwhile do not move it.
    const AddressBookListState& state = m_addressBookLists[static_cast<int>(pass.list)];
    CAPPParamItem params;
    params.AddChild("order_type", "shipping_order");
    params.AddChild("type", AddressBookListOf(pass.list).type);
    params.AddChild("department_id", m_session.departmentId.str());
    // Without a watermark the parameter is left out altogether, not sent empty.
    if (!state.watermark.IsEmpty())
        params.AddChild("update_time", state.watermark.str());
    if (pass.deleted)
        params.AddChild("is_deleted", "1");
    APPRequestIdentity request = MainDialogRequest(kAddressBookPath, pass.tag);
    request.flag = kAddressBookFlags;
    (void)Query(request, &params, offset, state.pageSize);
}

// Writes one page and decides what comes next. A failed reply or a failed write ends the chain
// silently; nothing here retries it.
void CTavoDlg::HandleAddressBookPage(const AddressBookPass& pass, CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply))
        return;
    const char* table = AddressBookListOf(pass.list).table;
    // A reply without items writes nothing, but its row count below still decides how the chain
    // goes on.
    if (CAPPParamItem* items = reply->FindChild("items")) {
        const bool written =
            pass.deleted ? DeleteLocalRecords(table, items) : UpsertLocalRecords(table, items);
        // The page was rolled back: going on would move past records that never arrived.
        if (!written)
            return;
    }
    const int offset = ReplyNumber(reply, "offset");
    const int rows = ReplyNumber(reply, "rows");
    const AddressBookListState& state = m_addressBookLists[static_cast<int>(pass.list)];
    // A full page means there may be more: offset 500 with 500 rows asks for offset 1000, while
    // 120 rows end the pass. The second condition keeps an empty page from asking for the same
    // offset again.
    if (rows >= state.pageSize && rows > 0) {
        RequestAddressBookPage(pass, offset + rows);
        return;
    }
    if (pass.next == nullptr)
        return;
    // A deletion pass keeps the watermark its list already has; a normal pass goes through the
    // start method to read its own.
    if (pass.next->deleted)
        RequestAddressBookPage(*pass.next, 0);
    else
        StartAddressBookPass(*pass.next);
}

// Replaces local rows with the page's records in one batch, emptying the list as it goes. An
// unknown table or an empty page counts as success, so the paging carries on.
bool CTavoDlg::UpsertLocalRecords(const char* table, CAPPParamItem* items)
{
    const CControlItem* definition = theTableContainer.FindLocalTable(table);
    if (definition == nullptr || items == nullptr || items->children.empty())
        return true;
    return RunLocalBatch(table, [&] {
        while (CAPPParamItem* record = items->PopFirstChild()) {
            // The popped record belongs to this loop; the smart pointer frees it on every way out,
            // including the skip and the failure below.
            std::unique_ptr<CAPPParamItem> owned(record);
            // InsertRecord is given no table, so the record carries the table's name itself.
            record->name = table;
            ApplyLocalColumnTypes(definition, record);
            const CString id(record->GetChildValue("id"));
            // A record without a positive id is passed over and does not fail the page.
            if (!IsPositiveIntString(id.str()))
                continue;
            // The service's version replaces the local row of the same id.
            if (theLogisticsDB.DeleteById(table, id) != 0 || theLogisticsDB.InsertRecord(record) != 0)
                return false;
        }
        return true;
    });
}

bool CTavoDlg::DeleteLocalRecords(const char* table, CAPPParamItem* items)
{
    // Looked up only to make sure that the table is known; the deletion needs no column types.
    const CControlItem* definition = theTableContainer.FindLocalTable(table);
    if (definition == nullptr || items == nullptr || items->children.empty())
        return true;
    return RunLocalBatch(table, [&] {
        for (const auto& record : items->children) {
            // Unlike the upsert, this loop leaves the records in the list and reads nothing but
            // their ids.
            const CString id(record->GetChildValue("id"));
            if (IsPositiveIntString(id.str()) && theLogisticsDB.DeleteById(table, id) != 0)
                return false;
        }
        return true;
    });
}
