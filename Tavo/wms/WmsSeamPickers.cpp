/*
 * Opens a picker by class name, runs it modally and passes its records to the caller as owned
 * tables.
 */
#include "Tavo/wms/WmsSeamPickers.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/RZTable.h"
#include "Tavo/schema/RZTableContainer.h"

INT_PTR RunSeamPicker(const char* className, const DialogOpenArgs& args,
                      std::vector<std::unique_ptr<CRZTable>>& chosen)
{
    // Emptied first, so that a cancelled picker or an unknown name leaves no earlier choice
    // behind.
    chosen.clear();
    if (!HasDialogCreator(className))
        return 0;
    std::unique_ptr<CMyDialog> picker = CreateDialogByName(className, args);
    if (!picker)
        return 0;
    const INT_PTR result = picker->DoModal();
    if (result == IDOK) {
        if (CRZTableContainer* records = picker->GetMainTableContainer()) {
            // Unlinked one by one from the front: the picker keeps nothing it handed over.
            while (!records->Records().empty()) {
                CRZTable* record = records->Records().front();
                // Detached before the null test; otherwise a null entry would stay in front and
                // the loop would never end.
                records->DetachTable(record);
                if (!record)
                    continue;
                // A borrowing container does not own its records, so the caller gets copies;
                // otherwise the detached table itself changes owner.
                if (records->m_borrowsRecords) {
                    auto copy = std::make_unique<CRZTable>();
                    copy->CopyFrom(*record);
                    chosen.push_back(std::move(copy));
                } else {
                    chosen.emplace_back(record);
                }
            }
        }
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    return result;
}
