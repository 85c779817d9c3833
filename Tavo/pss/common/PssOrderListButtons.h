#pragma once
// The workflow buttons the purchase-order and sales-order lists enable, by the effective state of
// the current row (pss_state::EffectiveState).

struct PssOrderListButtons {
    bool invalidate = false;
    bool remove = false;
    bool submit = false;
    bool unsubmit = false;
    bool approve = false;
    bool unapprove = false;
    bool move = false;   // 入库 / 出库
    bool unmove = false; // 取消入库 / 取消出库
    bool verify = false;
    bool unverify = false;
};
