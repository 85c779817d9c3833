// Stored codes to the texts users see and back: lookups in the customers, vehicle types and
// constants, yes/no labels and the item's own choices.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/CustomerNameMemo.h"
#include "Tavo/schema/registry/FlagLabel.h"

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string_view>
#include <vector>

namespace
{

// The pieces come back by value, so a range-for can run over the call itself: the temporary vector
// lives until the loop ends.
std::vector<std::string> Split(const std::string& text, const char* delimiters)
{
    std::vector<std::string> pieces;
    SplitString(text, delimiters, pieces);
    return pieces;
}

// Compared as views, so that texts of another length are told apart without reading them.
bool IsWord(const CString& text, std::string_view word)
{
    return std::string_view(text.str()) == word;
}

// Kinds whose text goes through TrimItemNumber, both when shown and when read back.
bool IsTrimmedNumberKind(const CString& dbType)
{
    return IsWord(dbType, "int") || IsWord(dbType, "float") || IsWord(dbType, "money") ||
           IsWord(dbType, "price");
}

bool IsPaidFlag(const CString& name)
{
    return IsWord(name, "is_rebate_paid") || IsWord(name, "is_info_paid");
}

// Returns the first row whose member equals the value exactly; rows without that member are passed
// over, and null rows give null. The result points into the rows, so it is good only while their
// owner keeps them, and for constants only while the constants lock is held.
const CAPPParamItem* FindRow(const CAPPParamItem* rows, const char* member, const std::string& value)
{
    if (rows == nullptr)
        return nullptr;
    for (const auto& row : rows->children) {
        const CAPPParamItem* field = row->FindChild(member);
        if (field != nullptr && field->value == value)
            return row.get();
    }
    return nullptr;
}

} // namespace

// The shape rests on the item's own fields, not on a value, so a caller can work it out once and
// pass it along for many values. Coded is tested first: an "int" item with a table name is Coded,
// not Number, and so takes the full lookup.
CControlItem::ValueShape CControlItem::ShapeOfValues() const
{
    if (!table_name.IsEmpty() || !m_children.empty() || IsWord(db_type, "bool") || IsPaidFlag(name))
        return ValueShape::Coded;
    return IsTrimmedNumberKind(db_type) ? ValueShape::Number : ValueShape::GbkText;
}

bool CControlItem::ShowsValueAsGbkText(const CString& storedValue) const
{
    return ShowsValueAsGbkText(storedValue, ShapeOfValues());
}

bool CControlItem::ShowsValueAsGbkText(const CString& storedValue, ValueShape shape) const
{
    // A '|' means several parts, which GetDisplayText joins with "/", so "a|b" is not shown as it
    // stands even for a plain text item.
    return shape == ValueShape::GbkText && storedValue.str().find('|') == std::string::npos;
}

CString CControlItem::GetDisplayText(const CString& storedValue) const
{
    // The empty test comes first to spare working out the shape; the overload repeats it because
    // it can be called directly.
    return storedValue.IsEmpty() ? CString() : GetDisplayText(storedValue, ShapeOfValues());
}

CString CControlItem::GetDisplayText(const CString& storedValue, ValueShape shape) const
{
    if (storedValue.IsEmpty())
        return CString();
    // Most list columns show their value as it is: one part, no code list, no choices.
    if (shape != ValueShape::Coded && storedValue.str().find('|') == std::string::npos)
        return shape == ValueShape::Number ? TrimItemNumber(ItemTextToGbk(storedValue.str()), 30)
                                           : ItemTextToGbk(storedValue.str());
    // Only the first part counts for these flags: "1|2" shows as paid. Codes other than "1" and
    // "2" show as empty text.
    if (IsPaidFlag(name)) {
        const std::string first = Split(storedValue.str(), "|").front();
        return first == "1" ? "已付" : first == "2" ? "未付" : "";
    }
    CString result;
    // Each part is translated on its own and the texts are joined with "/". A plain text item
    // holding "a|b" shows "a/b".
    for (const std::string& part : Split(storedValue.str(), "|")) {
        CString partText;
        if (table_name == "RZ_CUSTOMER") {
            // The memo is optional. When there is one, a part it knows costs no query of the local
            // store, which matters when a list shows the same customers in many rows.
            CCustomerNameMemo* memo = CCustomerNameMemo::Current();
            if (!part.empty() && (memo == nullptr || !memo->Find(part, partText))) {
                // The query hands over ownership, and the row found below points into this tree,
                // so the name must be taken out before the block ends.
                std::unique_ptr<CAPPParamItem> rows(
                    ControlItemContext().QueryLocalCustomersById(CString(part)));
                const CAPPParamItem* row = FindRow(rows.get(), "id", part);
                if (row != nullptr)
                    partText = ItemTextToGbk(row->GetChildValue("name"));
                // Reached with an empty text too, when the store has no such customer.
                if (memo != nullptr)
                    memo->Remember(part, partText);
            }
        } else if (table_name == "VEHICLE_TYPE") {
            const CAPPParamItem* types = ControlItemContext().GetVehicleTypes();
            const CAPPParamItem* row = FindRow(types, "vehicle_type", storedValue.str());
            partText =
                row != nullptr ? ItemTextToGbk(row->GetChildValue("name")) : ItemTextToGbk(storedValue.str());
        } else if (!table_name.IsEmpty()) {
            const CAPPParamItem* group = nullptr;
            // Declared outside the condition so that the lock outlasts it: the group's rows are
            // read further down, until the texts are built. Moving the guard into the inner block
            // would release the lock before those reads.
            std::unique_ptr<CLockGuard> guard;
            if (table_name == "RZ_CONSTANT" && (fmt & kFmtCoded) != 0) {
                guard = std::make_unique<CLockGuard>(ControlItemContext().GetConstantsLock());
                group = ControlItemContext().FindConstantGroup(table_type_item_value);
            }
            // No group means another table, an item without kFmtCoded, or a constant type that is
            // not there; the part then shows as it is stored.
            if (group == nullptr) {
                partText = ItemTextToGbk(part);
            } else {
                std::vector<std::string> found;
                // A part can itself hold several codes. If a, b and c stand for X, Y and Z,
                // "a,b|c" shows as "X,Y/Z".
                for (const std::string& code : Split(part, ",")) {
                    const CAPPParamItem* row = FindRow(group, table_code_item_name, code);
                    // Null both when the code has no row and when its row lacks the description
                    // member; the branches below treat the two alike.
                    const CAPPParamItem* descr =
                        row != nullptr ? row->FindChild(table_descr_item_name.str()) : nullptr;
                    // A code the service sent no word for is shown as it stands, never as a
                    // blank the clerk cannot tell from an empty field.
                    if (table_type_item_value == "split_type" && code == "not")
                        found.push_back(" ");
                    // The lists mark an invalidated record's state "invalid" themselves
                    // (FormatRecord); a code list without that word still shows a word.
                    else if (descr == nullptr && code == "invalid")
                        found.push_back("已作废");
                    else if (descr == nullptr)
                        found.push_back(platform::Utf8ToGbkString(code));
                    else
                        found.push_back(platform::Utf8ToGbkString(descr->value));
                }
                // The comma goes by position, not by whether a word is empty, so each code keeps
                // its place: X, an empty word and Y give "X,,Y".
                for (size_t i = 0; i < found.size(); ++i) {
                    if (i > 0)
                        partText += ",";
                    partText += found[i].c_str();
                }
            }
        } else if (db_type == ValueKind::Bool) {
            partText = FormatFlagLabel(name, CString(part));
        } else if (!m_children.empty()) {
            // The stored part is matched against the choices' names. The first match supplies its
            // displayname, or its value when that is empty; without a match the part adds nothing.
            for (const CControlItem* child : m_children) {
                if (child->name != part.c_str())
                    continue;
                partText =
                    child->displayname.IsEmpty() ? ItemTextToGbk(child->value.str()) : child->displayname;
                break;
            }
        } else {
            partText = ItemTextToGbk(part);
        }
        // Needed here as well as in the short path above, since a number kind with a table or
        // choices, or with several parts, comes this way.
        if (IsTrimmedNumberKind(db_type))
            partText = TrimItemNumber(partText, 30);
        if (partText.IsEmpty())
            continue;
        // Tests the result rather than the part's position, so skipped parts leave no stray slash:
        // "", "X" and "Y" give "X/Y".
        if (!result.IsEmpty())
            result += "/";
        result += partText;
    }
    return result;
}

// Goes from the shown text to the stored code by the same table and kind tests as GetDisplayText.
// The text is taken as one value: "/" does not separate here, and only coded constants are split,
// at commas.
CString CControlItem::ParseDisplayText(const CString& shownText) const
{
    // Other words fall through to the general lookup below.
    if (name == "sex") {
        const CString gbk = ItemTextToGbk(shownText.str());
        if (gbk == "男" || gbk == "先生")
            return "m";
        if (gbk == "女" || gbk == "女士")
            return "f";
    }
    // Any other text, the empty one included, becomes "0", which GetDisplayText in turn shows as
    // empty.
    if (name == "is_rebate_paid" || name == "is_info_paid") {
        const CString gbk = ItemTextToGbk(shownText.str());
        return gbk == "已付" ? "1" : gbk == "未付" ? "2" : "0";
    }
    CString result;
    if (table_name == "RZ_CUSTOMER") {
        if (!shownText.IsEmpty()) {
            // The query matches part of a name and orders by name, so of several matches the first
            // by name is taken. Without a match the result stays empty; the typed text is not
            // kept.
            std::unique_ptr<CAPPParamItem> rows(ControlItemContext().QueryLocalCustomersByName(shownText));
            if (rows != nullptr && !rows->children.empty())
                result = CString(rows->children.front()->GetChildValue("id"));
        }
    } else if (table_name == "VEHICLE_TYPE") {
        // Kept as the answer when no vehicle type matches.
        result = shownText;
        const CAPPParamItem* types = ControlItemContext().GetVehicleTypes();
        const std::string& text = shownText.str();
        // One pass over all types, by name and then spec within each row. The exact pass must
        // finish before the containing one starts: with the types "Van Long" and "Van" in that
        // order, the text "Van" has to find the second, while "Lo" finds the first only in the
        // containing pass.
        auto pass = [&](bool exact) -> const CAPPParamItem* {
            if (types == nullptr)
                return nullptr;
            for (const auto& row : types->children) {
                for (const char* member : {"name", "spec"}) {
                    const CAPPParamItem* field = row->FindChild(member);
                    if (field == nullptr)
                        continue;
                    if (exact ? field->value == text : field->value.find(text) != std::string::npos)
                        return row.get();
                }
            }
            return nullptr;
        };
        // An empty text would be "contained" in the first type's name.
        const CAPPParamItem* row = text.empty() ? nullptr : pass(true);
        if (row == nullptr && !text.empty())
            row = pass(false);
        if (row != nullptr)
            result = CString(row->GetChildValue("vehicle_type"));
    } else if (!table_name.IsEmpty()) {
        result = shownText;
        if (table_name == "RZ_CONSTANT" && (fmt & kFmtCoded) != 0) {
            // Held while the group's rows are read; the codes are copied out, so nothing points
            // into the constants once it is released.
            CLockGuard guard(ControlItemContext().GetConstantsLock());
            const CAPPParamItem* group = ControlItemContext().FindConstantGroup(table_type_item_value);
            if (group != nullptr) {
                std::vector<std::string> codes;
                for (std::string piece : Split(shownText.str(), ",")) {
                    // Both sides are raised to upper case for the comparison only; the code
                    // returned keeps its own case. The first row with an equal description wins.
                    StrToUpper(piece);
                    for (const auto& row : group->children) {
                        const CAPPParamItem* descr = table_descr_item_name.IsEmpty()
                                                         ? nullptr
                                                         : row->FindChild(table_descr_item_name.str());
                        if (descr == nullptr)
                            continue;
                        std::string upper = descr->value;
                        StrToUpper(upper);
                        if (upper == piece) {
                            codes.push_back(row->GetChildValue(table_code_item_name.str()));
                            break;
                        }
                    }
                }
                // Once a group is found, only matched codes count: "X,foo,Y" gives the codes of X
                // and Y, and a text with no match gives an empty result. Without a group the text
                // itself stays.
                result.Empty();
                for (size_t i = 0; i < codes.size(); ++i) {
                    if (i > 0)
                        result += ",";
                    result += codes[i].c_str();
                }
            }
        }
    } else if (db_type == ValueKind::Bool) {
        result = ParseFlagLabel(name, shownText);
    } else if (!m_children.empty()) {
        for (const CControlItem* child : m_children) {
            if (child->name == shownText) {
                result = child->value;
                break;
            }
        }
    } else {
        result = shownText;
    }
    if (IsTrimmedNumberKind(db_type))
        result = TrimItemNumber(result, 30);
    return result;
}
