#include "Tavo/tms/waybillbooking/RZTMSBookinCollectDlg.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <string_view>

namespace
{

constexpr const char* kBookinTable = "RZ_SHIPPING_ORDER";
constexpr int kBookinMargin = 10;
constexpr int kBookinRow = 34;

enum class BookinSpan { Full, Left, Right };

struct BookinField {
    const char* name;
    const char* caption;
    const char* dbType;
    bool editable;
    int rowTop; // below the top margin
    BookinSpan span;
};

// In the order they join the form; the gaps between the rows part facts, freight and collection.
constexpr BookinField kBookinFields[] = {
    {"number", "托运单号:", "string", false, 0, BookinSpan::Full},
    {"origin_station", "发站:", "string", false, 34, BookinSpan::Left},
    {"dest_station", "到站:", "string", false, 34, BookinSpan::Right},
    {"consignor_name", "发货人:", "string", false, 68, BookinSpan::Full},
    {"consignee_name", "收货人:", "string", false, 102, BookinSpan::Full},
    {"goods_name", "货物名称:", "string", false, 170, BookinSpan::Left},
    {"piece", "件数:", "int", false, 170, BookinSpan::Right},
    {"weight", "重量:", "float", false, 204, BookinSpan::Left},
    {"volume", "体积:", "float", false, 204, BookinSpan::Right},
    {"remark", "备　　注:", "string", false, 238, BookinSpan::Full},
    {"collect", "到付运费:", "float", false, 292, BookinSpan::Left},
    {"r_c_collect", "实收:", "float", true, 292, BookinSpan::Right},
    {"r_c_collect_remark", "备　　注:", "string", true, 326, BookinSpan::Full},
    {"collection_fee", "代收货款:", "float", false, 380, BookinSpan::Left},
    {"r_c_collection_fee", "实收:", "float", true, 380, BookinSpan::Right},
    {"r_c_collection_fee_remark", "备　　注:", "string", true, 414, BookinSpan::Full},
};

} // namespace

CRZTMSBookinCollectDlg::CRZTMSBookinCollectDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kBookinTable;
    m_captionText = "到付运费提交";
    m_profileSection = "bookin_collect";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_apiPaths[kPathUpdate] = "/api/bookinCollection";
    // The amounts are typed at once: the dialog opens editing.
    m_editModify = 1;
    m_buttonMargin[0] = kBookinMargin;
    m_buttonMargin[1] = kBookinMargin;
    m_buttonMargin[3] = 50;
}

void CRZTMSBookinCollectDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int margin = kBookinMargin;
    const int formTop = m_buttonMargin[1];
    const int valueWidth = width - 2 * margin - 20;
    const int h = valueWidth / 2;
    const int b = valueWidth / 4 - 10;

    auto* form = new CControlItem;
    form->name = kBookinTable;
    form->table_name = kBookinTable;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);
    // The waybill's id travels with the form without a field of its own.
    (void)form->AddItem("id", "", "", "id", "", 0);
    for (const BookinField& field : kBookinFields) {
        CControlItem* item = form->AddItem(field.name, field.caption, "", field.dbType, "edit", 0);
        if (item == nullptr)
            continue;
        const int x = field.span == BookinSpan::Right ? margin + h : margin;
        const int end = field.span == BookinSpan::Left ? margin + h : margin + 2 * h;
        const int top = formTop + field.rowTop;
        item->name_rc.SetRect(x, top, x + b, top + kBookinRow);
        item->value_rc.SetRect(x + b, top, end, top + kBookinRow);
        item->fmt |= kFmtFramed;
        if (!field.editable)
            item->fmt |= kFmtReadOnly;
        else if (field.dbType == std::string_view("string"))
            item->valuealign = kAlignLeft;
        item->namealign = kAlignRight;
    }
    AddSaveExitButtons(true);
}

BOOL CRZTMSBookinCollectDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    SetItemValue(kBookinTable, "id", m_record.GetValue("id"));
    ReloadRecord("fee|receipt");
    CControlItem* received = FindItemIn(kBookinTable, "r_c_collect");
    if (received == nullptr || received->window == nullptr)
        return TRUE;
    received->window->SetFocus();
    return FALSE;
}

int CRZTMSBookinCollectDlg::OnCommandId(int code, int id)
{
    if (id == kCmdSave) {
        SaveForm(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
