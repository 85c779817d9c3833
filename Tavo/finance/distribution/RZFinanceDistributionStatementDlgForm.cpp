// The distribution statement's form: number, period, station, phone and state; the remark; the
// receivable and payable of each fee kind with 核销; the settlement filter with 运费计算 and
// 核销记录; the lines.

#include "Tavo/finance/distribution/RZFinanceDistributionStatementDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

struct DistributionAmount {
    const char* name;
    const char* caption;
};

constexpr DistributionAmount kDistributionReceivables[] = {
    {"receivable", "应收金额:"},    {"v_receivable", "应收已核:"},         {"c_total_fee", "应收分流费:"},
    {"c_collect", "应收到付运费:"}, {"c_collection_fee", "应收代收货款:"}, {"c_damaged_fee", "应收货损赔款:"},
};
// Keeps the same order of fees as the receivables, so each payable stands below its receivable.
constexpr DistributionAmount kDistributionPayables[] = {
    {"payable", "应付金额:"},
    {"v_payable", "应付已核:"},
    {"o_total_fee", "应付分流费:"},
    {"o_collect", "应付到付运费:"},
    {"o_collection_fee", "应付代收货款:"},
    {"o_damaged_fee", "应付货损赔款:"},
};

} // namespace

// One cursor carries the position through the whole form, so the order of the calls is the order
// on the screen. A field inserted in a row moves the ones after it.
void CRZFinanceDistributionStatementDlg::BuildForm()
{
    FormCursor c = BeginForm();
    CSize measured;
    MeasureText("对账单号:", measured);
    // At least 70, otherwise the measured text plus 4: a text 60 wide gives 70, one 80 wide gives
    // 84.
    c.captionWidth = std::max(70, static_cast<int>(measured.cx) + 4);
    // Has no caption or size and only carries the station's id, which OnItemChanged writes and
    // PresetPicker reads. The lookup before it prevents a second copy.
    if (c.form->FindItemSz("dest_station_id") == nullptr)
        (void)c.form->AddItem("dest_station_id", "", m_record.GetValue("dest_station_id").str().c_str(),
                              "string", nullptr, 0);

    AddNumberAndPeriod(c, "对账单号:", c.captionWidth / 4 + 2);
    if (CControlItem* station =
            c.Field("station_name", nullptr, "combo", c.captionWidth, c.valueWidth + 40)) {
        // Names already set on the combo are kept; id and name only fill the gaps. OnItemChanged
        // reads the station's key through this same name.
        if (station->table_code_item_name.IsEmpty())
            station->table_code_item_name = "id";
        if (station->table_descr_item_name.IsEmpty())
            station->table_descr_item_name = "name";
        GetOrAddTableContainer(*station);
    }
    c.Field("station_phone", "电话:", "edit", c.captionWidth, c.valueWidth + 20);
    AddStateField(c, c.captionWidth);

    c.NextRow();
    c.Field("remark", "备注:", "edit", c.captionWidth, c.captionWidth + 2 * c.valueWidth);

    // The amounts are read-only because the service works them out. An item with no type or a
    // plain string type becomes money, while any other type is kept.
    const auto amounts = [&](std::span<const DistributionAmount> row) {
        for (const DistributionAmount& amount : row) {
            if (CControlItem* item = c.Field(amount.name, amount.caption, "edit", c.captionWidth + 20,
                                             c.valueWidth - 30, kFmtReadOnly))
                if (item->db_type.IsEmpty() || item->db_type == ValueKind::String)
                    item->db_type = "money";
        }
    };
    c.NextRow();
    amounts(kDistributionReceivables);
    c.NextRow();
    amounts(kDistributionPayables);
    // Remembers the payables' row, from which the settlement row, its buttons and the rest of the
    // form are placed.
    const int payableRow = c.y;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, c.x + 8, c.y + 5, 70, 22);

    // Steps back by one button of 70 and a gap of 8. If the settlement row ends at 500, 运费计算
    // starts at 422 and 核销记录 at 500.
    const int radiosEnd = AddSettlementRow(payableRow) - 78;
    // 运费计算 takes the place of 核销记录, which moves on beside it.
    if (HasPermission("distribution_statement_freight_calc")) {
        AddButtonItem("small_button", "运费计算", kCmdCalculateFees, radiosEnd, payableRow + 37, 70, 22);
        AddButtonItem("small_button", "核销记录", kCmdView, radiosEnd + 78, payableRow + 37, 70, 22);
    }
    FinishForm(c, payableRow);
    // Two header rows: the 收 and 支 groups above their fees.
    if (CControlItem* list = FindItem(m_itemTable); list != nullptr && list->GetChildCount() > 0) {
        list->GetChild(0)->name_rc.top = 0;
        list->GetChild(0)->name_rc.bottom = 58;
    }
    // The grid's header gets the same height as the first column's caption area, so that both
    // header rows fit.
    if (CMyListCtrl* grid = ItemGrid())
        grid->SetHeaderHeight(58);
}
