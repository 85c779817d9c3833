/*
 * Creates the picker by name, runs it modally and moves its result records into unique pointers.
 * OK with an empty result gives an empty vector, which differs from no value.
 */
#include "Tavo/tms/goodspicker/PickStowedGoods.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"

std::optional<std::vector<std::unique_ptr<CRZTable>>> PickStowedGoods(const DialogOpenArgs& args,
                                                                      CRZTableContainer* loaded)
{
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CStowageAddGoodsSubDlg", args);
    auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(made.get());
    if (picker == nullptr)
        return std::nullopt;
    picker->SetLoadedTables(loaded);
    if (picker->DoModal() != IDOK)
        return std::nullopt;
    std::vector<std::unique_ptr<CRZTable>> picked;
    CRZTableContainer& chosen = picker->resultSet;
    // Detaching shortens the list, which ends the loop, and leaves the record with one owner
    // before the picker is destroyed.
    while (!chosen.Records().empty()) {
        std::unique_ptr<CRZTable> record(chosen.Records().front());
        chosen.DetachTable(record.get());
        picked.push_back(std::move(record));
    }
    return picked;
}
