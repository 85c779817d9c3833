#include "Tavo/finance/transport/StatementListPageDef.h"

#include "Tavo/finance/transport/TransportStatementFamily.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ItemFlags.h"

void StatementListPageDef::Describe(const StatementListType& type, const StatementListVariant& variant)
{
    m_fields.clear();
    if (type.numberField)
        m_fields.push_back({.name = "number",
                            .caption = type.numberCaption,
                            .halfCaption = true,
                            .length = 16,
                            .rightCaption = true,
                            .onFace = true,
                            .captionFitsText = type.wideCaptions,
                            .captionTextRoom = 8});
    m_fields.push_back({.name = type.partyField,
                        .caption = type.partyCaption,
                        .kind = "combo",
                        .captionLess = type.partyCaptionCut,
                        .rightCaption = true,
                        .valueMore = 40,
                        .captionFitsText = type.wideCaptions,
                        .captionTextRoom = 8});
    m_fields.push_back({.name = "statement_state",
                        .kind = "combo",
                        .halfCaption = true,
                        .narrow = true,
                        .selectFirst = true,
                        .flags = kFmtCoded | kFmtReadOnly | kFmtFramed});
    m_fields.push_back({.name = "is_closed",
                        .caption = "结清:",
                        .kind = "combo",
                        .halfCaption = true,
                        .narrow = true,
                        .ownField = true,
                        .length = 64,
                        .dbType = "bool",
                        .flags = kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly | kFmtFramed,
                        .entriesOnce = &CMyDialog::FillClosedFilterCombo});
    // The variant's condition has no control: it goes with every query and 清除 keeps it.
    m_fixed.clear();
    if (variant.outType != nullptr)
        m_fixed.push_back({"out_type", variant.outType});
    if (type.hiddenName != nullptr)
        m_fixed.push_back({type.hiddenName, type.hiddenValue});
    m_events.clear();
    if (type.departmentEvent)
        m_events.push_back("event_department_changed");
    m_events.push_back(type.statementEvent);
    m_def = {
        .table = type.serverTable,
        .mainList = variant.listName,
        .uiTable = type.layoutUiTable,
        .caption = variant.gridCaption,
        .stateField = "statement_state",
        .events = m_events,
        .queryFields = m_fields,
        .fixedQuery = m_fixed,
        .excelKind = 1,
        .minCaption = 80,
        .departmentCombo = type.departmentCombo,
        .flatGrid = false,
        .dateCaption = "账单日期从",
        .listGap = 13,
        .paletteGridLines = false,
        .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow,
        .excelOnCaptionRow = true,
        .ownToolRow = true,
        .departmentHalfCaption = true,
        .queryButtonsGap = type.queryButtonGap,
    };
}
