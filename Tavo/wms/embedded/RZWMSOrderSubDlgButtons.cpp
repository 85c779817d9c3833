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

void CRZWMSOrderSubDlg::UpdateButtons()
{
    const CString state = parentRecord ? EffectiveOrderState(parentRecord->GetValue("is_invalid"),
                                                             parentRecord->GetValue("is_verified"),
                                                             parentRecord->GetValue(m_stateField))
                                       : CString();
    const bool edit = m_editModify != 0;
    const bool isNew = m_editNew != 0;
    const int changes = ModifiedItemCount(*this);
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
        off({1912, 1903, 1938, 1901, 1937, 1553, 1552, 1358, 1357, 1460});
    } else if (state == "done") {
        off({1912, 1903, 1937, 1553, 1552, 1357, 1547, 1460});
        set(1358, true);
        const bool wmsTable = m_tableName == "WMS_IN_ORDER" || m_tableName == "WMS_OUT_ORDER" ||
                              m_tableName == "WMS_ORDER";
        set(1938, wmsTable && !edit);
        set(1901, (changes >= 1 && edit) || isNew);
    } else if (state == "in") {
        off({1912, 1903, 1938, 1901, 1937, 1553, 1552, 1547, 1358, 1357, 1460});
    } else if (state == "working") {
        off({1912, 1903, 1938, 1901, 1937, 1358});
        set(1460, edit);
        set(1357, changes < 1);
    } else {
        set(1358, false);
        set(1460, edit);
        set(1937, saved && waiting);
        set(1912, open && (edit || isNew));
        set(1938, !edit && !isNew);
        set(1901, (changes >= 1 && edit) || isNew);
        set(1552, changes < 1 && waiting && saved);
        set(1553, changes < 1 && waiting && saved);
        set(1357, saved && waiting && changes < 1);
    }

    // By the goods grid, after the state: its values win for 1547.
    if (CMyListCtrl* grid = GoodsGrid()) {
        const bool selected = grid->GetSelectedItem() != 0;
        const bool rows = grid->GetItemCount() > 0;
        const bool lineCommands = (edit || isNew) && open && selected;
        set(1346, GetCurrentRecord(GoodsList()) != nullptr);
        set(1350, rows);
        set(1352, rows);
        set(1547, lineCommands);
        set(1543, lineCommands);
        set(1557, lineCommands);
        set(1449, lineCommands);
    } else {
        off({1346, 1557, 1449, 1547, 1543, 1350, 1352});
    }

    for (const auto& [id, enabled] : out)
        EnableItemById(id, enabled ? TRUE : FALSE);
    if (ownerDialog)
        ownerDialog->UpdateButtons();
}
