#include "Tavo/tms/services/ReceiptBatchRecvDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/CaptionedItem.h"

namespace
{

constexpr const char* kBatchForm = "SHIPPING_ORDER";

struct BatchStepTexts {
    int step;
    const char* title;
    const char* dateCaption;
    const char* remarkCaption;
};

// Any other step is the take-back one.
constexpr BatchStepTexts kBatchSteps[] = {
    {1, "回单签收批处理", "签收日期:", "备注:"},     {2, "回单收回批处理", "收回日期:", "收回备注:"},
    {3, "回单返厂批处理", "返厂日期:", "返厂备注:"}, {4, "回单发出批处理", "发出日期:", "发出备注:"},
    {5, "回单签发批处理", "签发日期:", "签发备注:"}, {7, "回单交回批处理", "交回日期:", "交回备注:"},
};

const BatchStepTexts& TextsOf(int step)
{
    for (const BatchStepTexts& texts : kBatchSteps)
        if (texts.step == step)
            return texts;
    return kBatchSteps[1];
}

} // namespace

CReceiptBatchRecvDlg::CReceiptBatchRecvDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "回单收回批处理";
    m_buttonMargin[3] = 50;
}

BOOL CReceiptBatchRecvDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[0] = 40;
    const int y0 = 10;
    const BatchStepTexts& texts = TextsOf(m_step);
    m_captionText = texts.title;

    auto* form = new CControlItem;
    form->name = kBatchForm;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);

    CControlItem* date = NewCaptionedItem("op_date", texts.dateCaption, "datetime", "string");
    date->value = date->default_value = FormatDateTimeOffset(0).c_str();
    date->name_rc.SetRect(40, y0 + 20, 120, y0 + 56);
    date->value_rc.SetRect(120, y0 + 20, 320, y0 + 56);

    CControlItem* remark = NewCaptionedItem("remark", texts.remarkCaption, "edit", "string");
    remark->length = 255;
    remark->name_rc.SetRect(40, y0 + 56, 120, y0 + 92);
    remark->value_rc.SetRect(120, y0 + 56, 320, y0 + 92);

    for (CControlItem* item : {date, remark}) {
        item->fmt |= kFmtFramed;
        item->namealign |= kAlignRight;
        if (!form->AddChild(item))
            delete item;
    }
    AddOkCancelButtons(false);
    const BOOL result = CRZBaseDlg::OnInitDialog();
    // The step is known only now: the window took the constructor's caption.
    SetWindowText(m_captionText);
    return result;
}

int CReceiptBatchRecvDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk) {
        if (const CControlItem* date = FindItemIn(kBatchForm, "op_date"))
            m_opDate = date->GetValue();
        if (const CControlItem* remark = FindItemIn(kBatchForm, "remark"))
            m_remark = remark->GetValue();
        // The list reads the results from the dialog's record.
        m_record.SetValue("op_date", m_opDate);
        m_record.SetValue("remark", m_remark);
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
