/*
 * Reads warehouse goods rows, stores unit words as codes and keeps one record per distinct goods.
 * The cell rule fills the row; the row callback then tidies the name, takes the pieces per package
 * from the packing text, computes per-piece values from them and tests the goods key against those
 * seen. That order matters, since each step uses what the earlier ones left in the row. Rows that
 * get through are numbered.
 */
#include "Tavo/excel/import/WmsGoodsImport.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportCellCheck.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

struct UnitWord {
    const char16_t* word;
    const char* code;
};

// The words are matched exactly as spelt, so "Kg", which is not listed, has no code.
constexpr UnitWord kWeightUnits[] = {
    {u"公斤", "kg"}, {u"kg", "kg"}, {u"KG", "kg"}, {u"吨", "t"},  {u"t", "t"},   {u"T", "t"},
    {u"克", "g"},    {u"g", "g"},   {u"G", "g"},   {u"磅", "lb"}, {u"lb", "lb"}, {u"LB", "lb"},
};

constexpr UnitWord kVolumeUnits[] = {
    {u"方", "m3"},   {u"立方米", "m3"}, {u"立方", "m3"},  {u"m3", "m3"},   {u"升", "dm3"},
    {u"dm3", "dm3"}, {u"公升", "dm3"},  {u"毫升", "cm3"}, {u"cm3", "cm3"},
};

template <size_t N> const char* WgiUnitCode(const UnitWord (&table)[N], const std::string& text)
{
    const std::u16string word = platform::Utf8ToUtf16String(text);
    for (const UnitWord& unit : table)
        if (word == unit.word)
            return unit.code;
    return nullptr;
}

// Leading decimal digits as an integer; -1 when there are none or they do not fit.
long long WgiLeadingInteger(const std::string& text)
{
    long long value = -1;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        const int digit = c - '0';
        // Testing before the multiplication keeps the value within 9000000000000000000, so it
        // cannot overflow. The -1 start marks that no digit has been read yet: "12kg" goes -1, 1,
        // 12 and stops at the letter.
        if (value > (9000000000000000000LL - digit) / 10)
            return -1;
        value = (value < 0 ? 0 : value * 10) + digit;
    }
    return value;
}

std::string WgiTidyName(std::string name)
{
    for (char& c : name)
        if (c == '\r')
            c = ' ';
    // Takes one blank out of the first double and searches again, until runs of any length are
    // down to one.
    for (size_t at; (at = name.find("  ")) != std::string::npos;)
        name.erase(at, 1);
    return name;
}

// Expects a value of zero or more, as quotient and remainder would each carry a minus sign; the
// caller passes results from positive totals and pieces.
std::string WgiEightDecimals(INT64 value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%lld.%08lld", static_cast<long long>(value / 100000000),
                  static_cast<long long>(value % 100000000));
    return text;
}

// The goods key as a tuple, so that parts never run into one another.
std::vector<std::string> WgiGoodsKey(const CAPPParamItem& row)
{
    // The number decides when the row has that field; otherwise the fields named in "key" do, and
    // failing that the name. A key of "name|spec" gives the values of those two fields.
    std::vector<std::string> key;
    if (const CAPPParamItem* number = row.FindChild("number")) {
        key.push_back(number->value);
    } else if (const std::string fields = row.GetChildValue("key"); !fields.empty()) {
        std::string rest = fields;
        for (size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
            key.push_back(row.GetChildValue(rest.substr(0, bar)));
        key.push_back(row.GetChildValue(rest));
    } else {
        key.push_back(row.GetChildValue("name"));
    }
    const CAPPParamItem* customer = row.FindChild("customer_name");
    // The mark keeps a row without a customer field apart from one whose customer is empty.
    key.push_back(customer != nullptr ? "1" : "0");
    key.push_back(customer != nullptr ? customer->value : std::string());
    return key;
}

} // namespace

void FillItemWeightVolume(CAPPParamItem& row)
{
    const long long pieces = WgiLeadingInteger(row.GetChildValue("package_piece"));
    // Zero pieces, or -1 for no leading digits, must not reach the division below.
    if (pieces <= 0 || row.GetChildValue("stock_meter") != "piece")
        return;
    for (const auto& [package, perPiece] :
         {std::pair{"package_weight", "item_weight"}, std::pair{"package_volume", "item_volume"}}) {
        INT64 total = 0, given = 0, doubled = 0;
        const std::string totalText = row.GetChildValue(package);
        const std::string givenText = row.GetChildValue(perPiece);
        if (!ParseFixedPointChecked(totalText.c_str(), 8, total) || total <= 0)
            continue;
        // A zero counts as not given and is replaced, while text that cannot be parsed stays as
        // the sheet had it.
        if (!givenText.empty() && (!ParseFixedPointChecked(givenText.c_str(), 6, given) || given != 0))
            continue;
        // The package value over its pieces, rounded half up at the eighth decimal.
        if (FixedCheckedMulDiv(total, 2, static_cast<INT64>(pieces), doubled))
            row.SetChildValue(perPiece, WgiEightDecimals((doubled + 1) / 2));
    }
}

bool ImportWmsGoods(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                    CString& error, int& repeated)
{
    repeated = 0;
    ImportReadOptions options;
    options.skippedTexts = {"#N/A", platform::Utf16ToUtf8String(u"无资料")};
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string&, const std::string&,
                           const std::string& value, CAPPParamItem& row, int dataRow) {
        const std::string field = column.name.str();
        // When several columns map to one field, the first cell stored wins.
        if (row.FindChild(field) != nullptr)
            return true;
        if (field == "weight_unit" || field == "volume_unit") {
            const char* code =
                field == "weight_unit" ? WgiUnitCode(kWeightUnits, value) : WgiUnitCode(kVolumeUnits, value);
            // An unknown unit word leaves the field out, and the import goes on.
            if (code != nullptr)
                row.AddChild(field, code, "");
            return true;
        }
        if (column.IsConstantLookup()) {
            const std::string code = lookup ? lookup(column, value) : std::string();
            if (!code.empty())
                row.AddChild(field, code, "");
            return true;
        }
        std::string checked = value;
        if (!CheckCellValue(column, checked, dataRow, error))
            return false;
        row.AddChild(field, checked, column.kind.str());
        return true;
    };
    std::set<std::vector<std::string>> seen;
    int accepted = 0;
    int dropped = 0;
    const bool read = reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int dataRow) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        // Blank rows are dropped ahead of the name check, which would otherwise end the import on
        // them.
        if (row.children.empty())
            return ImportRowVerdict::Drop;
        const CAPPParamItem* number = row.FindChild("number");
        if (number == nullptr && row.GetChildValue("name").empty()) {
            error.Format("【商品编号】为的【商品名称】为空，请把为空的填写后再导入！第%d行", dataRow);
            return ImportRowVerdict::Abort;
        }
        if (CAPPParamItem* name = row.FindChild("name"))
            name->value = WgiTidyName(name->value);
        const std::string packing = row.GetChildValue("spec");
        const size_t star = packing.find('*');
        // Reads the digits after the first "*", so "10*20" gives 20 pieces, while "10*1" sets
        // nothing. Pieces the sheet gave are kept.
        if (!packing.empty() && row.GetChildValue("package_piece").empty() && star != std::string::npos) {
            const long long pieces = WgiLeadingInteger(packing.substr(star + 1));
            if (pieces > 1) {
                row.SetChildValue("package_piece", std::to_string(pieces));
                if (row.GetChildValue("package_unit").empty())
                    row.SetChildValue("package_unit", platform::Utf16ToUtf8String(u"箱"));
            }
        }
        FillItemWeightVolume(row);
        // The name is tidied by now, so where it is part of the key, repeated blanks do not make
        // two goods out of one.
        if (!seen.insert(WgiGoodsKey(row)).second) {
            ++dropped;
            return ImportRowVerdict::Drop;
        }
        // Numbered after the repeat test, so the sequence has no gaps.
        row.SetChildValue("seq", std::to_string(++accepted));
        return ImportRowVerdict::Keep;
    });
    repeated = read ? dropped : 0;
    return read;
}
