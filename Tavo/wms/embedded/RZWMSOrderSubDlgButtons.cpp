// The embedded warehouse order form: which commands are enabled, from the order's state, the
// edit flags and the goods grid's selection; then the owner's own commands.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/orders/OrderEffectiveState.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "src/text/StrUtil.h"

#include <initializer_list>
#include <utility>
#include <vector>

// Collects id and flag pairs first and applies them in order at the end, so a later entry for the
// same id overrides an earlier one.
void CRZWMSOrderSubDlg::UpdateButtons()
{
    // Without a host order the state is empty and the last branch applies. There neither open nor
    // waiting holds, which leaves only modify, save and set-location able to be on.
    const CString state = parentRecord ? EffectiveOrderState(parentRecord->GetValue("is_invalid"),
                                                             parentRecord->GetValue("is_verified"),
                                                             parentRecord->GetValue(m_stateField))
                                       : CString();
    const bool edit = m_editModify != 0;
    const bool isNew = m_editNew != 0;
    // Unsaved changes hold back stock-in, stock-out and done, which would otherwise run on an
    // order that differs from what the form shows.
    const int changes = ModifiedItemCount(*this);
    // The id comes from the page's own record, so a new order without one reads as 0 and is not
    // saved.
    const bool saved = AtoiClamp(m_record.GetValue("id").GetString()) >= 1;
    const bool open = state == "draft" || state == "waiting";
    const bool waiting = state == "waiting";
    std::vector<std::pair<int, bool>> out;
    const auto set = [&](int id, bool enabled) { out.emplace_back(id, enabled); };
    const auto off = [&](std::initializer_list<int> ids) {
        for (const int id : ids)
            set(id, false);
    };

    // By state; an id a state leaves out keeps what it had.
    if (state == "verified") {
        off({kCmdAdd, kCmdDelete, kCmdModify, kCmdSave, kCmdInvalidateForm, kCmdStockOut, kCmdStockIn,
             kCmdUndone, kCmdDone, kCmdSetLocation});
    } else if (state == "done") {
        off({kCmdAdd, kCmdDelete, kCmdInvalidateForm, kCmdStockOut, kCmdStockIn, kCmdDone, kCmdCopyLine,
             kCmdSetLocation});
        set(kCmdUndone, true);
        // A done order can still be modified when the table is one of these three; the constructor
        // sets WMS_ORDER, which passes. Saving then needs at least one change in edit mode, or a
        // new order.
        const bool wmsTable =
            m_tableName == "WMS_IN_ORDER" || m_tableName == "WMS_OUT_ORDER" || m_tableName == "WMS_ORDER";
        set(kCmdModify, wmsTable && !edit);
        set(kCmdSave, (changes >= 1 && edit) || isNew);
    } else if (state == "in") {
        off({kCmdAdd, kCmdDelete, kCmdModify, kCmdSave, kCmdInvalidateForm, kCmdStockOut, kCmdStockIn,
             kCmdCopyLine, kCmdUndone, kCmdDone, kCmdSetLocation});
    } else if (state == "working") {
        // Done depends here on there being no changes, without the saved test that a waiting order
        // must pass.
        off({kCmdAdd, kCmdDelete, kCmdModify, kCmdSave, kCmdInvalidateForm, kCmdUndone});
        set(kCmdSetLocation, edit);
        set(kCmdDone, changes < 1);
    } else {
        set(kCmdUndone, false);
        set(kCmdSetLocation, edit);
        set(kCmdInvalidateForm, saved && waiting);
        set(kCmdAdd, open && (edit || isNew));
        set(kCmdModify, !edit && !isNew);
        set(kCmdSave, (changes >= 1 && edit) || isNew);
        set(kCmdStockIn, changes < 1 && waiting && saved);
        set(kCmdStockOut, changes < 1 && waiting && saved);
        set(kCmdDone, saved && waiting && changes < 1);
    }

    // By the goods grid, after the state: its values win for 1547.
    if (CMyListCtrl* grid = GoodsGrid()) {
        // A selected item of 0 counts as no selection.
        const bool selected = grid->GetSelectedItem() != 0;
        const bool rows = grid->GetItemCount() > 0;
        // The order must also be draft or waiting: a done order in edit mode with a row selected
        // can be saved, yet its line commands stay off.
        const bool lineCommands = (edit || isNew) && open && selected;
        set(kCmdUploadPictures, GetCurrentRecord(GoodsList()) != nullptr);
        set(kCmdPrintGoodsLabels, rows);
        set(kCmdPrintPalletLabels, rows);
        set(kCmdCopyLine, lineCommands);
        set(kCmdTakeOff, lineCommands);
        set(kCmdCopyNew, lineCommands);
        set(kCmdDeleteRow, lineCommands);
    } else {
        // These are the same ids the branch above sets, so none keeps a value from an earlier
        // grid.
        off({kCmdUploadPictures, kCmdCopyNew, kCmdDeleteRow, kCmdCopyLine, kCmdTakeOff, kCmdPrintGoodsLabels,
             kCmdPrintPalletLabels});
    }

    // For a done order copy-line is entered twice, first off by state and then by the grid, and
    // the second call stands.
    for (const auto& [id, enabled] : out)
        EnableItemById(id, enabled ? TRUE : FALSE);
    // The host comes last, after the page's own commands are settled, and is skipped while none is
    // set.
    if (ownerDialog)
        ownerDialog->UpdateButtons();
}
