/*
 * Opens a picker by class name, runs it modally and moves what the user chose into a vector of
 * owning pointers. The vector is emptied first and filled only after IDOK, while the picker object
 * still exists. Which container is drained depends on the picker's dynamic type, with its main
 * container as the fallback.
 */
#include "Tavo/wms/orders/WmsSeamPickers.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/orders/RZWMSAddGoodsForTakeDownDlg.h"
#include "Tavo/wms/putaway/RZWMSPutawayDlg.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsDlg.h"
#include "Tavo/wms/stockviews/WarehouseAddGoodsForOutDlg.h"

namespace
{

// The records of the container, unlinked one by one from the front: the picker keeps nothing it
// handed over.
void TakeRecordsOf(CRZTableContainer& records, std::vector<std::unique_ptr<CRZTable>>& chosen)
{
    // The loop relies on DetachTable shortening the list, since it rereads the front on each pass.
    while (!records.Records().empty()) {
        CRZTable* record = records.Records().front();
        records.DetachTable(record);
        if (!record)
            continue;
        // Borrowed records belong to someone else, so the caller gets a copy to own; otherwise the
        // detached pointer itself changes hands.
        if (records.m_borrowsRecords) {
            auto copy = std::make_unique<CRZTable>();
            copy->CopyFrom(*record);
            chosen.push_back(std::move(copy));
        } else {
            chosen.emplace_back(record);
        }
    }
}

// What the picker chose, by the kind of picker it is.
void TakeChosenRecords(CMyDialog& picker, std::vector<std::unique_ptr<CRZTable>>& chosen)
{
    // The first type that matches decides and returns, even with nothing chosen, so the fallback
    // below never adds to a specific picker's result.
    if (auto* goods = dynamic_cast<CWarehouseSelectGoodsDlg*>(&picker)) {
        for (CRZTable* record : goods->TakeSelectedRecords())
            chosen.emplace_back(record);
        return;
    }
    if (auto* takeDown = dynamic_cast<CRZWMSAddGoodsForTakeDownDlg*>(&picker)) {
        TakeRecordsOf(takeDown->GetSelectedGoods(), chosen);
        return;
    }
    if (auto* putaway = dynamic_cast<CRZWMSPutawayDlg*>(&picker)) {
        TakeRecordsOf(putaway->ResultRecords(), chosen);
        return;
    }
    if (auto* outStock = dynamic_cast<CWarehouseAddGoodsForOutDlg*>(&picker)) {
        TakeRecordsOf(outStock->GetSelectedGoods(), chosen);
        return;
    }
    if (CRZTableContainer* records = picker.GetMainTableContainer())
        TakeRecordsOf(*records, chosen);
}

} // namespace

INT_PTR RunSeamPicker(const char* className, const DialogOpenArgs& args,
                      std::vector<std::unique_ptr<CRZTable>>& chosen,
                      const std::function<void(CMyDialog&)>& prepare)
{
    // Cleared before the early returns, so records from an earlier run cannot pass for a new
    // choice.
    chosen.clear();
    if (!HasDialogCreator(className))
        return 0;
    std::unique_ptr<CMyDialog> picker = CreateDialogByName(className, args);
    if (!picker)
        return 0;
    if (prepare)
        prepare(*picker);
    const INT_PTR result = picker->DoModal();
    // Must come before the picker goes out of scope, as the records are taken from its own
    // containers.
    if (result == IDOK)
        TakeChosenRecords(*picker, chosen);
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    return result;
}
