#include "Tavo/tms/support/WaybillReceiptSections.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "src/text/Encoding.h"

#include <span>

namespace
{

constexpr FormField ReceiptField(const char* name, const char* caption, FormCell at,
                                 const char* dbType = "string")
{
    return {.name = name, .caption = caption, .fmt = kFmtReadOnly, .at = at, .dbType = dbType};
}
// A section's remark, spanning the second row's first two cells.
constexpr FormField ReceiptRemark(const char* name)
{
    return {
        .name = name, .caption = "备注:", .span = 2, .fmt = kFmtReadOnly, .at = {1, 0}, .dbType = "string"};
}

constexpr FormField kReceiptSignedFields[] = {
    ReceiptField("receipt_signed_date", "签收日期:", {0, 0}),
    ReceiptField("receipt_signer", "签收人:", {0, 1}),
    ReceiptField("number_of_signed", "签收份数:", {0, 2}),
    ReceiptField("receipt_signer_idnumber", "身份证号:", {1, 0}),
    ReceiptField("receipt_signed_remark", "备注:", {1, 1}),
};
constexpr FormField kReceiptSignedHandler[] = {ReceiptField("receipt_signed_op_name", "经手人:", {1, 2})};
constexpr FormField kReceiptRecvedFields[] = {
    ReceiptField("receipt_recved_date", "收回日期:", {0, 0}),
    ReceiptField("receipt_recved_op_name", "经手人:", {0, 1}),
    ReceiptField("number_of_recved", "收回份数:", {0, 2}, "int"),
    ReceiptRemark("receipt_recved_remark"),
};
constexpr FormField kReceiptReturnedFields[] = {
    ReceiptField("receipt_returned_date", "返厂日期:", {0, 0}),
    ReceiptField("receipt_returned_op_name", "经手人:", {0, 1}),
    ReceiptField("number_of_returned", "返厂份数:", {0, 2}, "int"),
    ReceiptRemark("receipt_returned_remark"),
};

constexpr int kReceiptSectionPitch = 107;
constexpr int kReceiptBarHeight = 30;
constexpr int kReceiptFieldsBelowBar = 37;
constexpr int kReceiptRowHeight = 30;

} // namespace

void AddWaybillReceiptSections(CMyDialog& page, CControlItem* form, int unit, int left, int top, int right,
                               WaybillReceiptLook look)
{
    struct Section {
        const char* caption;
        std::span<const FormField> fields;
        std::span<const FormField> more;
    };
    const Section sections[] = {
        {"回单签收信息", kReceiptSignedFields,
         look.signedHandler ? kReceiptSignedHandler : std::span<const FormField>{}},
        {"回单收回信息", kReceiptRecvedFields, {}},
        {"回单返厂信息", kReceiptReturnedFields, {}},
    };
    int sectionTop = top;
    for (const Section& section : sections) {
        auto* bar = new CControlItem;
        bar->name = "bar";
        bar->displayname = section.caption;
        bar->type = "bar";
        bar->name_rc.SetRect(left, sectionTop, right, sectionTop + kReceiptBarHeight);
        bar->bk_color = kPaletteBarBack;
        if (look.paletteTexts)
            bar->text_color = kPaletteBarText;
        bar->namealign = kAlignLeft;
        page.AddItem(bar);
        const FormGrid grid{.left = left,
                            .top = sectionTop + kReceiptFieldsBelowBar,
                            .captionWidth = unit,
                            .valueWidth = 2 * unit,
                            .rowHeight = kReceiptRowHeight};
        for (std::span<const FormField> fields : {section.fields, section.more}) {
            if (form == nullptr)
                break;
            PlaceFormCells(page, *form, nullptr, grid, fields);
            for (const FormField& field : fields)
                if (CControlItem* item = form->FindItemSz(field.name))
                    item->namealign = kAlignLeft;
        }
        sectionTop += kReceiptSectionPitch;
    }

    CString countText = "电子回单0份";
    GbkToUtf8(countText);
    const int countTop = top + kReceiptFieldsBelowBar;
    auto* count = new CControlItem;
    count->name = "receipt_count";
    count->type = "edit";
    count->db_type = "string";
    count->name_rc.SetRect(left + 9 * unit, countTop, left + 9 * unit, countTop + kReceiptRowHeight);
    count->value_rc.SetRect(left + 9 * unit, countTop, left + 10 * unit + 20, countTop + kReceiptRowHeight);
    count->value_font_size = 12;
    count->value_font_weight = 500;
    if (look.paletteTexts) {
        count->text_color = kPaletteText;
        count->namealign = kAlignLeft;
    }
    count->fmt |= kFmtReadOnly;
    count->default_value = countText;
    count->value = countText;
    page.AddItem(count);
    page.AddButtonItem("small_button", "查看回单", kCmdViewReceipt, left + 10 * unit + 46, top + 42, 70, 20);
    // A stamp beside each section's caption.
    for (int section = 0; section < 3; ++section) {
        page.m_stampPositions[2 + 2 * section] = 150;
        page.m_stampPositions[3 + 2 * section] = top - 20 + section * kReceiptSectionPitch;
    }
}
