#include "Tavo/print/RZSelectBillDesignTypeDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

struct DesignKind {
    const char* caption;
    const char* key;
    const char* right;
    const char* otherRight; // a second right that also shows the button, or null
    bool offline;           // shown in an offline session without the right
};

// Rows 1-30 are the transport group, 31-49 the warehouse group, 50-54 fleet and finance.
constexpr DesignKind kDesignKinds[] = {
    {"托运界面", "s_order_ui", "tms_design_s_order_ui", nullptr, false},
    {"托运单", "s_order_temp", "tms_design_s_order", nullptr, true},
    {"专线标签", "s_order_label", "tms_design_label", nullptr, true},
    {"专线信封", "s_order_envelope", "tms_design_envelope", nullptr, true},
    {"回单", "s_order_receipt", "tms_design_receipt", nullptr, true},
    {"订单界面", "t_order_ui", "t_order_ui", nullptr, false},
    {"订单", "t_order", "t_order", nullptr, true},
    {"标签", "t_order_label", "t_label", nullptr, true},
    {"信封", "t_order_envelope", "t_envelope", nullptr, true},
    {"回单", "t_order_receipt", "t_receipt", nullptr, true},
    {"装车清单", "ltll_goods_list_temp", "tms_design_goods_list", nullptr, false},
    {"运输合同", "ltll_agreement", "tms_design_driver_protocl", nullptr, false},
    {"中转单界面", "transfer_order_ui", "rz_transfer_order_mg", nullptr, false},
    {"中转单", "transfer_order", "rz_transfer_order_mg", nullptr, false},
    {"派车单", "tms_dispatch", "3pl_bill_dispatch", nullptr, false},
    {"提货单界面", "pickup_ui", "rz_drayage_mg", "v1_drayage_mg", false},
    {"提货单", "pickup_bill", "tms_design_pickup_bill", nullptr, false},
    {"送货单界面", "delivery_ui", "rz_drayage_mg", "v1_drayage_mg", false},
    {"送货单", "delivery_bill", "tms_design_delivery_bill", nullptr, false},
    {"运输单", "transport", "transport_mg", nullptr, false},
    {"三方客户对账", "t_order_statement", "rz_t_order_mg", nullptr, false},
    {"客户对账", "shipping_order_statement", "tms_design_customer_settlement", nullptr, false},
    {"大车对账", "transport_order_statement", "tms_design_transport_settlement", nullptr, false},
    {"中转对账", "transfer_order_statement", "tms_design_transfer_settlement", nullptr, false},
    {"短驳对账", "drayage_order_statement", "tms_design_drayage_settlement", nullptr, false},
    {"短驳对账(V1)", "v1_drayage_statement", "v1_drayage_statement_mg", nullptr, false},
    {"分流对账", "distribution_statement", "tms_design_distribution_settlement", nullptr, false},
    {"回单列表", "receipt_list", "tms_receipt_list", nullptr, false},
    {"短驳单列表", "drayage_list", "v1_drayage_mg", nullptr, false},
    {"中转单列表", "transfer_order_list", "rz_transfer_order_mg", nullptr, false},
    {"收货单", "wms_receiving_order", "wms_order_in_mg", nullptr, false},
    {"入库单", "wms_in_order", "wms_order_in_mg", nullptr, false},
    {"拣货单", "wms_pick_bill", "wms_design_pickup_order", nullptr, false},
    {"出库单", "wms_out_order", "wms_order_out_mg", nullptr, false},
    {"送货单", "wms_delivery_order", "wms_order_out_mg", nullptr, false},
    {"过户单", "wmns_transfer", "wms_transfer_mg", nullptr, false},
    {"分拣单", "wms_sorting", "wms_sorting_mg", nullptr, false},
    {"分拣出库单", "wms_sorting_out", "wms_sorting_mg", nullptr, false},
    {"分拣入库单", "wms_sorting_in", "wms_sorting_mg", nullptr, false},
    {"进销入库单", "pss_p_order", "pss_p_order_mg", nullptr, false},
    {"进销收货单", "pss_receiving_order", "pss_p_order_mg", nullptr, false},
    {"进销出库单", "pss_s_order", "pss_s_order_mg", nullptr, false},
    {"进销送货单", "pss_delivery_order", "pss_s_order_mg", nullptr, false},
    {"商品标签", "wms_goods_label", "wms_design_goods_label", nullptr, false},
    {"快递面单", "wms_express_order", "wms_e_order_mg", nullptr, false},
    {"追踪码", "wms_tracing_code", "wms_design_tracing_code", nullptr, false},
    {"库位标签", "wms_location_label", "wms_design_location_label", nullptr, false},
    {"托盘标签", "wms_pallet_label", "wms_design_pallet_label", nullptr, false},
    {"仓储托运单", "wms_shipping_order", "wms_design_wms_shipping_order", nullptr, false},
    {"派车单界面", "dispatch_ui", "fleet_bill_dispatch_ui", nullptr, false},
    {"派车单", "dispatch_print", "fleet_dispatch", nullptr, false},
    {"维修单", "dispatch_ui", "fleet_m_order", nullptr, false},
    {"日记账", "journal", "rz_finance_journal_mg", nullptr, false},
    {"日记账列表", "journal_list", "rz_finance_journal_mg", nullptr, false},
};

// The rows (counted from 1) after which a new group starts on a new row.
constexpr int kKindGroupEnds[] = {30, 49};
constexpr int kKindButtonWidth = 140;
constexpr int kKindButtonHeight = 48;
constexpr int kKindColumnStep = 150;
constexpr int kKindRowStep = 60;

bool KindShown(const DesignKind& kind, bool offline)
{
    if (kind.offline && offline)
        return true;
    return HasPermission(kind.right) || (kind.otherRight != nullptr && HasPermission(kind.otherRight));
}

} // namespace

CRZSelectBillDesignTypeDlg::CRZSelectBillDesignTypeDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择单据类型";
}

BOOL CRZSelectBillDesignTypeDlg::OnInitDialog()
{
    BuildButtons();
    return CRZBaseDlg::OnInitDialog();
}

void CRZSelectBillDesignTypeDlg::BuildButtons()
{
    const bool offline = SessionIsOffline();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : m_initialWidth;
    const int margin = (width - 440) / 2;
    int x = margin;
    int y = 10;
    int count = 0;
    int row = 0;
    for (const DesignKind& kind : kDesignKinds) {
        ++row;
        if (KindShown(kind, offline)) {
            AddButtonItem("big_button", kind.caption, m_nextControlId++, x, y, kKindButtonWidth,
                          kKindButtonHeight)
                ->name = kind.key;
            ++count;
            if (count % 3 == 0) {
                x = margin;
                y += kKindRowStep;
            } else {
                x += kKindColumnStep;
            }
        }
        if (std::find(std::begin(kKindGroupEnds), std::end(kKindGroupEnds), row) !=
                std::end(kKindGroupEnds) &&
            count % 3 != 0) {
            count = 0;
            x = margin;
            y += kKindRowStep;
        }
    }
    // y is the top of the row a further button would take.
    const int height = std::max(m_requestedHeight, y + 90);
    m_requestedHeight = height;
    m_initialHeight = std::max(m_initialHeight, height);
}

int CRZSelectBillDesignTypeDlg::OnCommandId(int code, int id)
{
    const CControlItem* button = FindItemById(id);
    const bool isKind = button != nullptr && button->type == ControlKind::Button &&
                        std::any_of(std::begin(kDesignKinds), std::end(kDesignKinds),
                                    [button](const DesignKind& kind) { return button->name == kind.key; });
    if (isKind) {
        m_chosenKey = button->name;
        m_chosenCaption = button->displayname;
        m_record.SetValue("code", m_chosenKey);
        m_record.SetValue("name", m_chosenCaption);
        CDialog::OnOK();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
