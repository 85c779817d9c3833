#include "Tavo/schema/registry/ControlItemKind.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr std::pair<std::string_view, ControlKind> kControlKinds[] = {
    {"edit", ControlKind::Edit},
    {"edit_r", ControlKind::EditRight},
    {"edit_button", ControlKind::EditButton},
    {"combo", ControlKind::Combo},
    {"list", ControlKind::List},
    {"date", ControlKind::Date},
    {"datemin", ControlKind::DateMin},
    {"datetime", ControlKind::DateTime},
    {"time", ControlKind::Time},
    {"unit", ControlKind::Unit},
    {"checkbox", ControlKind::Checkbox},
    {"radio", ControlKind::Radio},
    {"text", ControlKind::Text},
    {"static", ControlKind::Static},
    {"capital", ControlKind::Capital},
    {"capital_unit", ControlKind::CapitalUnit},
    {"capital_dec", ControlKind::CapitalDec},
    {"capital_dec_unit", ControlKind::CapitalDecUnit},
    {"table", ControlKind::Table},
    {"note", ControlKind::Note},
    {"group", ControlKind::Group},
    {"container", ControlKind::Container},
    {"button", ControlKind::Button},
    {"push_button", ControlKind::PushButton},
    {"small_button", ControlKind::SmallButton},
    {"selector", ControlKind::Selector},
    {"null", ControlKind::Null},
    {"id", ControlKind::Id},
    {"jpg", ControlKind::Jpg},
    {"png", ControlKind::Png},
    {"logo", ControlKind::Logo},
    {"pic", ControlKind::Pic},
    {"pic_url", ControlKind::PicUrl},
    {"qr_code", ControlKind::QrCode},
    {"code_128", ControlKind::Code128},
    {"code_39", ControlKind::Code39},
    {"title_bar", ControlKind::TitleBar},
    {"info_bar", ControlKind::InfoBar},
    {"spliter", ControlKind::Spliter},
    {"region", ControlKind::Region},
    {"bar", ControlKind::Bar},
    {"line", ControlKind::Line},
    {"holder", ControlKind::Holder},
    {"percent", ControlKind::Percent},
    {"datesp", ControlKind::PrintedDate},
    {"datesp_1", ControlKind::PrintedDate1},
    {"datesp_2", ControlKind::PrintedDate2},
    {"datesp_4", ControlKind::PrintedDate4},
};

constexpr std::pair<std::string_view, ValueKind> kValueKinds[] = {
    {"string", ValueKind::String},     {"int", ValueKind::Int},       {"bool", ValueKind::Bool},
    {"float", ValueKind::Float},       {"money", ValueKind::Money},   {"price", ValueKind::Price},
    {"volume", ValueKind::Volume},     {"weight", ValueKind::Weight}, {"id", ValueKind::Id},
    {"table", ValueKind::Table},       {"list", ValueKind::List},     {"date", ValueKind::Date},
    {"datetime", ValueKind::DateTime},
};

template <class Kind, size_t N>
Kind Lookup(const std::pair<std::string_view, Kind> (&rows)[N], std::string_view text)
{
    if (text.empty())
        return Kind::None;
    const auto* row =
        std::find_if(std::begin(rows), std::end(rows), [text](const auto& r) { return r.first == text; });
    return row != std::end(rows) ? row->second : Kind::Other;
}

} // namespace

ControlKind ParseControlKind(std::string_view text)
{
    return Lookup(kControlKinds, text);
}

ValueKind ParseValueKind(std::string_view text)
{
    return Lookup(kValueKinds, text);
}

bool IsDateKind(ControlKind kind)
{
    return kind == ControlKind::Date || kind == ControlKind::DateMin || kind == ControlKind::DateTime ||
           kind == ControlKind::Time;
}

bool IsNumberKind(ValueKind kind)
{
    return kind == ValueKind::Int || kind == ValueKind::Float || kind == ValueKind::Money ||
           kind == ValueKind::Price || kind == ValueKind::Volume || kind == ValueKind::Weight;
}
