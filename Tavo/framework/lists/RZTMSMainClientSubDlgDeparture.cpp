// Departure, its cancel, arrival and its cancel of the transport documents of a page: the rows in
// the required state, the time the user confirms in the arrival dialog, one request.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Each kind of transport document: the arrival dialog's mode and the departure paths. A table
// that is not here departs nothing: its ids must never reach another table's action.
struct TransportDocumentKind {
    const char* table;
    int arrivalMode;
    const char* departPath;
    const char* undepartPath;
};
constexpr TransportDocumentKind kTransportDocumentKinds[] = {
    {"RZ_TRANSPORT_ORDER", 1, "/api/departRZTransportOrder", "/api/undepartRZTransportOrder"},
    {"RZ_TRANSFER_ORDER", 2, "/api/departRZTransportOrder", "/api/undepartRZTransportOrder"},
    {"RZ_DRAYAGE_ORDER", 3, "/api/departRZDrayageOrder", "/api/undepartRZDrayageOrder"},
    {"RZ_DRAYAGE_ORDER_RELATE_GOODS", 3, "/api/departRZDrayageOrder", "/api/undepartRZDrayageOrder"},
    {"RZ_TMS_DISPATCH", 10, "/api/v1/tms/dispatch/depart", "/api/v1/tms/dispatch/undepart"},
    {"RZ_DISPATCH", 11, "/api/departRZTransportOrder", "/api/undepartRZTransportOrder"},
    {"RZ_TRANSPORT", 12, "/api/v1/transport/depart", "/api/v1/transport/undepart"},
    {"RZ_T_ORDER_TASK", 12, "/api/v1/OrderTask/depart", "/api/v1/OrderTask/undepart"},
};

constexpr int kDepartureMode = 4;

const TransportDocumentKind* FindDocumentKind(const CString& table)
{
    for (const TransportDocumentKind& kind : kTransportDocumentKinds) {
        if (table == kind.table)
            return &kind;
    }
    return nullptr;
}

bool IsDrayageTable(const CString& table)
{
    return table == "RZ_DRAYAGE_ORDER" || table == "RZ_DRAYAGE_ORDER_RELATE_GOODS";
}

// The drayage order a goods row belongs to, else the row itself.
CString DrayageOrderIdOf(const CRZTable& record)
{
    const CString drayage = record.GetValue("drayage_order_id");
    return IsPositiveIntString(drayage.str()) ? drayage : record.GetValue("id");
}

// Adds an item of that id unless the id is already in the request.
CAPPParamItem* AddOnce(CAPPParamItem* items, std::vector<std::string>& sent, const CString& id)
{
    if (std::find(sent.begin(), sent.end(), id.str()) != sent.end())
        return nullptr;
    sent.push_back(id.str());
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", id.str());
    return item;
}

// The dialog's result items moved into the request, each then given the fields.
void MoveResultItems(CAPPParamItem& results, CAPPParamItem* items)
{
    for (auto& node : results.children)
        items->AppendChild(node.release());
    results.children.clear();
}

} // namespace

int CRZTMSMainClientSubDlg::ArrivalMode() const
{
    const TransportDocumentKind* kind = FindDocumentKind(m_tableName);
    return kind ? kind->arrivalMode : 0;
}

INT_PTR CRZTMSMainClientSubDlg::RunArrivalDialog(int mode, unsigned options, int height,
                                                 const CRZTable& merged, CString& time,
                                                 CAPPParamItem* results)
{
    DialogOpenArgs args = DialogArgs(320, height, false);
    args.mode = mode;
    args.options = options;
    for (const auto& [name, value] : merged.Fields())
        args.SetField(name.c_str(), value);
    CAPPParamItem returned;
    args.resultTree = results ? results : &returned;
    CRZTable confirmed;
    const INT_PTR code = OpenDialogModal("CArrivedConfirmDlg", args, &confirmed);
    if (code == 1)
        time = confirmed.GetValue("arrived_date");
    return code;
}

void CRZTMSMainClientSubDlg::DepartRows()
{
    CControlItem* list = MainListWithGrid();
    const TransportDocumentKind* kind = FindDocumentKind(m_tableName);
    if (!list || !kind)
        return;
    CString time;
    if (RunArrivalDialog(kDepartureMode, kArrivalEditable | kArrivalBatch, 300, m_record, time, nullptr) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const bool drayage = IsDrayageTable(m_tableName);
    std::vector<std::string> sent;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
        if (record.GetValue(m_stateField) != "loaded")
            return;
        // Several goods rows of one drayage order depart that order once.
        const CString id = drayage ? DrayageOrderIdOf(record) : record.GetValue("id");
        CAPPParamItem* item = drayage ? AddOnce(items, sent, id) : items->AddChild("item", "");
        if (!item)
            return;
        if (!drayage)
            item->AddChild("id", id.str());
        item->AddChild("dispatch_time", time.str());
    });
    if (!items->children.empty())
        PostSave(kind->departPath, m_mainListName, &params, 0);
}

void CRZTMSMainClientSubDlg::UndepartRows()
{
    CControlItem* list = MainListWithGrid();
    const TransportDocumentKind* kind = FindDocumentKind(m_tableName);
    if (!list || !kind)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    // The goods page calls back the drayage orders its rows belong to, as it departs them.
    const bool goods = m_tableName == "RZ_DRAYAGE_ORDER_RELATE_GOODS";
    std::vector<std::string> sent;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
        if (record.GetValue(m_stateField) != "working")
            return;
        if (!goods) {
            items->AddChild("item", "")->AddChild("id", record.GetValue("id").str());
            return;
        }
        const CString drayage = record.GetValue("drayage_order_id");
        if (IsPositiveIntString(drayage.str()))
            (void)AddOnce(items, sent, drayage);
    });
    if (!items->children.empty())
        PostSave(kind->undepartPath, m_mainListName, &params, 0);
}

void CRZTMSMainClientSubDlg::ConfirmArrivalOfCurrentRow()
{
    const CRZTable* row = CurrentRow();
    const int mode = ArrivalMode();
    if (!row || mode == 0 || m_arrivalPath.IsEmpty())
        return;
    const CString id = row->GetValue("id");
    if (!IsPositiveIntString(id.str()) || row->GetValue(m_stateField) != "working")
        return;
    CString time;
    CAPPParamItem results;
    if (RunArrivalDialog(mode, kArrivalEditable, 400, *row, time, &results) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    if (m_tableName == "RZ_TRANSPORT_ORDER" && !results.children.empty()) {
        // One item per unloading point the user ticked.
        MoveResultItems(results, items);
        for (auto& item : items->children) {
            item->SetChildValue("arrived_time", time.str());
            item->SetChildValue("id", id.str());
        }
    } else {
        // A through transport has no unloading points: the order arrives as a whole.
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", id.str());
        item->AddChild("arrived_time", time.str());
    }
    PostSave(m_arrivalPath, m_mainListName, &params, 0);
}

void CRZTMSMainClientSubDlg::ConfirmArrivalOfCheckedRows()
{
    CControlItem* list = MainListWithGrid();
    const int mode = ArrivalMode();
    if (!list || mode == 0 || m_arrivalPath.IsEmpty())
        return;
    CString time;
    if (RunArrivalDialog(mode, kArrivalEditable | kArrivalBatch, 400, m_record, time, nullptr) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
        if (record.GetValue(m_stateField) != "working")
            return;
        const CString station = record.GetValue("dest_station_name");
        if (m_dcMode && station.IsEmpty())
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record.GetValue("id").str());
        item->AddChild("arrived_time", time.str());
        if (m_dcMode)
            item->AddChild("dest_station_name", station.str());
    });
    if (!items->children.empty())
        PostSave(m_arrivalPath, m_mainListName, &params, 0);
}

void CRZTMSMainClientSubDlg::CancelArrivalOfCheckedRows()
{
    CControlItem* list = MainListWithGrid();
    if (!list || m_cancelArrivalPath.IsEmpty())
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) {
        if (record.GetValue(m_stateField) != "arrived")
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record.GetValue("id").str());
        const CString station = record.GetValue("dest_station_name");
        if (!station.IsEmpty())
            item->AddChild("dest_station_name", station.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("您确认要对选择的%d票做【取消到货】操作吗？", static_cast<int>(items->children.size()));
    if (AskYesNo(question) == 1)
        PostSave(m_cancelArrivalPath, m_mainListName, &params, 0);
}

void CRZTMSMainClientSubDlg::CancelArrivalOfCurrentRow()
{
    const CRZTable* row = CurrentRow();
    const int mode = ArrivalMode();
    if (!row || mode == 0 || m_cancelArrivalPath.IsEmpty())
        return;
    const CString id = row->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CString time;
    CAPPParamItem results;
    if (RunArrivalDialog(mode, kArrivalCancel, 400, *row, time, &results) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    if (m_tableName == "RZ_TRANSPORT_ORDER")
        MoveResultItems(results, items);
    if (items->children.empty())
        items->AddChild("item", "");
    for (auto& item : items->children)
        item->SetChildValue("id", id.str());
    PostSave(m_cancelArrivalPath, m_mainListName, &params, 0);
}
