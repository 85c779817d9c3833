/*
 * Turns a statement type and one page variant into the definition of a list page. Describe fills
 * the query fields, the fixed conditions and the events as members, then builds m_def from them
 * together with the type's table, captions and lookups.
 */
#include "Tavo/finance/transport/StatementListPageDef.h"

#include "Tavo/finance/statements/StatementListForm.h"
#include "Tavo/finance/transport/TransportStatementFamily.h"
#include "Tavo/schema/registry/ItemFlags.h"

void StatementListPageDef::Describe(const StatementListType& type, const StatementListVariant& variant)
{
    // Each of the three lists is cleared before it is filled, so a second Describe replaces the
    // first instead of adding to it.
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
    // The party combo is added for every type, while the number field before it depends on
    // type.numberField; the order of the calls is the order of the fields in the list.
    m_fields.push_back({.name = type.partyField,
                        .caption = type.partyCaption,
                        .kind = "combo",
                        .captionLess = type.partyCaptionCut,
                        .rightCaption = true,
                        .valueMore = 40,
                        .captionFitsText = type.wideCaptions,
                        .captionTextRoom = 8});
    m_fields.push_back(StatementStateField(nullptr));
    m_fields.push_back(StatementClosedField());
    // The variant's condition has no control: it goes with every query and 清除 keeps it.
    m_fixed.clear();
    // A variant without an outType adds no condition, so its queries are not narrowed by out_type.
    // The type's hidden pair is independent of this, and both can apply together.
    if (variant.outType != nullptr)
        m_fixed.push_back({"out_type", variant.outType});
    if (type.hiddenName != nullptr)
        m_fixed.push_back({type.hiddenName, type.hiddenValue});
    m_events.clear();
    // The department event is optional and goes in ahead of the statement event, which every type
    // has.
    if (type.departmentEvent)
        m_events.push_back("event_department_changed");
    m_events.push_back(type.statementEvent);
    // Comes last because it takes the three lists as they stand; an entry pushed after this point
    // would come too late for the definition being built.
    m_def = StatementListDef({
        .table = type.serverTable,
        .mainList = variant.listName,
        .uiTable = type.layoutUiTable,
        .caption = variant.gridCaption,
        .events = m_events,
        .queryFields = m_fields,
        .fixedQuery = m_fixed,
        .bar = {.buttonsGap = type.queryButtonGap},
        .combos = {.branch = type.departmentCombo},
        .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow,
        .lookups = {.suppliers = type.supplierNames, .customers = type.customerNames},
    });
}
