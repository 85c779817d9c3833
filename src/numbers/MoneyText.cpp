/*
 * Completes a money text for one of three forms, working either on the characters alone or, for
 * the rounded form, by way of a scaled integer.
 */
#include "src/numbers/MoneyText.h"

#include "src/numbers/FixedPoint.h"

namespace
{

std::string CutOrPadded(const std::string& text, int decimals)
{
    std::string result = text;
    size_t dot = result.find('.');
    if (dot == std::string::npos) {
        dot = result.size();
        result += '.';
    }
    // One resize both cuts and pads: with 2 decimals "12.345" becomes "12.34" and "12." becomes
    // "12.00".
    result.resize(dot + 1 + static_cast<size_t>(decimals < 0 ? 0 : decimals), '0');
    return result;
}

std::string Trimmed(const std::string& text)
{
    // At most 30 characters are copied, so the zero-filled last byte always ends the string.
    char buffer[31] = {};
    text.copy(buffer, sizeof(buffer) - 1);
    TrimNumberZeros(buffer);
    return buffer;
}

} // namespace

std::string MoneyText(const std::string& text, MoneyTextForm form)
{
    switch (form.places) {
    case MoneyPlaces::CutOrPadded:
        return CutOrPadded(text, form.decimals);
    case MoneyPlaces::Rounded:
        return FixedPlacesText(ParseFixedPoint(text, form.decimals), form.decimals);
    case MoneyPlaces::Trimmed:
        return Trimmed(text);
    }
    return text;
}
