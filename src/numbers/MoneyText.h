#pragma once
// How a money text is completed for a field, shown and sent: the one rule behind fee texts, money
// fields of two decimals and written amounts. The service reads each of its forms as it is, so a
// caller names the form it sends rather than picking digits of its own.

#include <string>

enum class MoneyPlaces {
    // Exactly `decimals` fraction digits: a point added when missing, further digits cut (never
    // rounded), missing ones padded with "0"; the empty text becomes "." and the zeros.
    CutOrPadded,
    // The value read with its first dropped digit rounding half away from zero, written with
    // exactly `decimals` places and one whole digit at least ("0.00" for the empty text).
    Rounded,
    // The first 30 characters without redundant zeros, whatever `decimals`; zero becomes the
    // empty text.
    Trimmed,
};

struct MoneyTextForm {
    int decimals = 2;
    MoneyPlaces places = MoneyPlaces::CutOrPadded;
};

// A money field that always carries two decimals, whatever the fee setting.
inline constexpr MoneyTextForm kTwoDecimalMoney{2, MoneyPlaces::CutOrPadded};

[[nodiscard]] std::string MoneyText(const std::string& text, MoneyTextForm form);
