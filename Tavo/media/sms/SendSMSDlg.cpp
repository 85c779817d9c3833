#include "Tavo/media/sms/SendSMSDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SmsVocabulary.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

namespace
{

constexpr int kSmsMargin = 20;
constexpr int kSmsRow = 32;
constexpr int kSmsCaptionWidth = 70;
constexpr int kSmsButtonBar = 50;
constexpr UINT kSmsComboFormat = kFmtCoded | kFmtReadOnly | kFmtFramed;
constexpr UINT kSmsContentFormat = kFmtFramed | kFmtEnterBreaksLine;

CControlItem* MakeSmsField(const char* name, const char* caption, const char* kind)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = "string";
    return item;
}

} // namespace

CSendSMSDlg::CSendSMSDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "发送短信";
    m_tableName = kSmsTemplateTable;
    m_apiPaths[kPathMainQuery] = kSmsTemplateQueryPath;
    m_apiPaths[kPathInsert] = kSmsTemplateUpdatePath;
    m_apiPaths[kPathUpdate] = kSmsTemplateUpdatePath;
    m_buttonMargin[3] = kSmsButtonBar;
    m_captionStyle = 1;
}

BOOL CSendSMSDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // The window carries its caption from the start, not only after the first reply.
    UpdateCaption();
    for (const char* name : {"sms_type", "sms_receiver"})
        if (CControlItem* item = FindItemIn(m_tableName, name))
            item_windows::Enable(*item, TRUE);
    return TRUE;
}

void CSendSMSDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 520;
    const int half = (width - 44) / 2;
    const int x = kSmsMargin;
    int y = kSmsMargin;

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);

    CControlItem* type = MakeSmsField("sms_type", "短信类型:", "combo");
    type->fmt = kSmsComboFormat;
    type->namealign = kAlignRight;
    if (m_customerMode) {
        for (const SmsChoice& choice : kFixedSmsTypes)
            (void)type->AddItem(choice.code, choice.caption, nullptr, nullptr, nullptr, 0);
    } else {
        type->table_name = "RZ_CONSTANT";
        type->table_code_item_name = "code";
        type->table_descr_item_name = "descr";
        type->table_type_item_name = "type";
        type->table_type_item_value = "sms_type";
    }
    type->name_rc.SetRect(x, y, x + kSmsCaptionWidth, y + kSmsRow);
    type->value_rc.SetRect(x + kSmsCaptionWidth, y, half - 20, y + kSmsRow);
    if (!form->AddChild(type))
        delete type;

    if (!m_customerMode) {
        CControlItem* receiver = MakeSmsField("sms_receiver", "收信人:", "combo");
        receiver->fmt = kSmsComboFormat;
        receiver->namealign = kAlignRight;
        for (const SmsChoice& choice : kSmsReceivers)
            (void)receiver->AddItem(choice.code, choice.caption, nullptr, nullptr, nullptr, 0);
        receiver->value = kSmsReceivers[0].code;
        receiver->name_rc.SetRect(half - 20, y, half + 50, y + kSmsRow);
        receiver->value_rc.SetRect(half + 50, y, 2 * half + 20, y + kSmsRow);
        if (!form->AddChild(receiver))
            delete receiver;
    }

    y = 68;
    if (m_templateMode)
        (void)AddButtonItem("small_button", "添加词条", kCmdAdd, 170, y, 70, 22);
    CControlItem* content = MakeSmsField(kSmsContentItem, "短信内容:", "edit");
    content->fmt = kSmsContentFormat | (m_templateMode || m_customerMode ? 0 : kFmtReadOnly);
    content->valuealign |= kAlignMultiLine;
    content->namealign = kAlignLeft;
    content->text_color = kPaletteSmsContentText;
    content->name_rc.SetRect(x, y, x + kSmsCaptionWidth, y + kSmsRow);
    content->value_rc.SetRect(x, 100, x + 2 * half, 276);
    if (!form->AddChild(content))
        delete content;

    AddModeButtons();
}

void CSendSMSDlg::AddModeButtons()
{
    if (m_templateMode) {
        // Closed with Esc or the caption's close button; without the right nothing can be saved.
        if (HasPermission(kTemplateRight))
            AddEditButtons(true, false);
        return;
    }
    if (!m_customerMode) {
        AddOkCancelButtons(true);
        return;
    }
    int w = 80;
    int h = 32;
    (void)MeasureButtonText("big_button", "保存", w, h, nullptr);
    const int gap = std::min(w / 2, 30);
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 520;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 380;
    const int y = height - m_captionHeight - m_buttonMargin[2] - kSmsButtonBar + (kSmsButtonBar - h) / 2;
    int left = (width - 3 * w - 2 * gap) / 2;
    for (const auto& [id, caption] :
         {std::pair{kCmdSave, "保存"}, std::pair{kCmdOk, "确定"}, std::pair{kCmdCancel, "取消"}}) {
        (void)AddButtonItem("big_button", caption, id, left, y, w, h);
        left += w + gap;
    }
}

void CSendSMSDlg::OnItemChanged(int code, int id)
{
    CRZBaseDlg::OnItemChanged(code, id);
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "sms_type" || item->window == nullptr)
        return;
    // Order types are edited only as templates; what is sent for an order is the service's text.
    const bool editable = IsFixedSmsType(item->GetValue()) || m_templateMode;
    EnableItem(m_tableName, kSmsContentItem, editable ? TRUE : FALSE);
}

BOOL CSendSMSDlg::ValidateForm()
{
    if (const CControlItem* receiver = FindItemIn(m_tableName, "sms_receiver"))
        m_chosenReceiver = receiver->GetValue();
    if (const CControlItem* type = FindItemIn(m_tableName, "sms_type"))
        m_chosenType = type->GetValue();
    m_chosenContent = GetItemValue(m_tableName, kSmsContentItem);
    m_record.SetValue("sms_type", m_chosenType);
    m_record.SetValue("sms_receiver", m_chosenReceiver);
    m_record.SetValue("sms_content", m_chosenContent);
    return TRUE;
}
