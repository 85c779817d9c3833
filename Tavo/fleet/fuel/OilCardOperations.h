#pragma once
// The operations on one fuel card the card list offers, by the code it passes: the window title,
// the caption of the date, the service path and the fields posted besides `id`.

#include <cstddef>

struct OilCardOperation {
    int kind;
    const char* title;       // null: the dialog keeps "油卡信息"
    const char* dateCaption; // null: the date's own caption
    const char* path;
    const char* const* fields;
    std::size_t fieldCount;
    bool modifyMode;
};

// The operation of that code; null for a code without one.
[[nodiscard]] const OilCardOperation* FindOilCardOperation(int kind);

inline constexpr int kOilCardHandOut = 2;
inline constexpr int kOilCardTakeBack = 7;
inline constexpr int kOilCardRecharge = 9;
inline constexpr int kOilCardFuel = 10;
