// Saving a 3PL order: an existing order as one row; a new order of the part-number forms as
// one row per chosen part number, in a single insert.

#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/threepl/ThreePLSerialItems.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <vector>

void CRZTMS3PLOrderInputDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* form = FindItem(kTable);
    if (m_tableName.IsEmpty() || form == nullptr || !CheckRequiredFields())
        return;
    EnableItemById(kCmdSave, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* item = items->FindChild(kTable);
    if (item != nullptr)
        item->name = "item";
    if (item == nullptr) {
        UpdateButtons();
        return;
    }
    if (IsPositiveIntString(item->GetChildValue("id"))) {
        (void)PostSave(m_apiPaths[kPathUpdate], kTable, &request, 0);
        return;
    }
    const CString odType = item->GetChildValue("od_type").c_str();
    if (odType == "temp" || odType == "back_box") {
        (void)PostSave(m_apiPaths[kPathInsert], kTable, &request, 0);
        return;
    }
    CRZTableContainer* serialRows =
        FindItem(kSerialRows) != nullptr ? FindTableContainer(kSerialRows) : nullptr;
    if (serialRows == nullptr || serialRows->Records().empty()) {
        ShowWarning("缺少零件号，请添加零件号后再保存!");
        // Nothing went out: the save stays at hand once a part number is added.
        UpdateButtons();
        EnableItemById(kCmdSave, TRUE);
        return;
    }
    SerialItemsPlan plan;
    plan.odType = odType;
    if (odType == "vehicle" || odType == "ocean")
        plan.vehicleBatch = NewVehicleBatch();
    plan.feeDecimals = GetFeeDecimals();
    plan.formatFee = [this](INT64 amount) { return FormatFixed(amount); };
    const std::vector<const CRZTable*> rows(serialRows->Records().begin(), serialRows->Records().end());
    if (!BuildSerialOrderItems(*items, rows, plan)) {
        ShowWarning(kAmountOverflowMessage);
        UpdateButtons();
        EnableItemById(kCmdSave, TRUE);
        return;
    }
    (void)PostSave(m_apiPaths[kPathInsert], kTable, &request, 0);
}
