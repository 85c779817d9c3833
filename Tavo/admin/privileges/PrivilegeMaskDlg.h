#pragma once
// CPrivilegeMaskDlg: a form of tick boxes over one privilege mask, read from the service once and
// sent back whole. Until the read has arrived 保存 stays grey and does nothing: boxes never read
// would go back as all cleared.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <functional>

class CAPPParamItem;

// One tick box: the form item, its caption and the bit it stands for.
struct PrivilegeMaskBox {
    const char* key;
    const char* caption;
    UINT bit;
};

class CPrivilegeMaskDlg : public CRZBaseDlg
{
  public:
    using CRZBaseDlg::CRZBaseDlg;

    // The read: every box on the form from its bit, then the rest through ShowRead.
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void UpdateButtons() override;
    // One item with what FillSave writes, to the update path; nothing before the read.
    void SaveForm(int code, int id) override;

  protected:
    // Every box the form may carry, in the form's order.
    virtual void ForEachBox(const std::function<void(const PrivilegeMaskBox&)>& each) const = 0;
    // The read row beyond the boxes.
    virtual void ShowRead(const CAPPParamItem& row) = 0;
    virtual void FillSave(CAPPParamItem& item) = 0;

    // A box placed at x, y on the form, its caption w wide.
    static void PlaceBox(CControlItem& form, const PrivilegeMaskBox& box, int x, int y, int w, int height);
    // `kept` with every box on the form set or cleared as shown; a box absent from the form
    // leaves its bit as `kept` has it.
    [[nodiscard]] UINT MaskOverBoxes(UINT kept) const;

    bool m_loaded = false;
    UINT m_loadedMask = 0;
};
