#pragma once
// One to twelve in Chinese (GBK), for weekday and month names. Constant, so it is ready before
// any initialiser runs.

#include <string_view>

inline constexpr std::string_view theChineseNumerals[12] = {"一", "二", "三", "四", "五",   "六",
                                                            "七", "八", "九", "十", "十一", "十二"};
