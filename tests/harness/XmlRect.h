#pragma once
// A rectangle of a stored layout or print template as its XML writes it:
// <tag><left>..</left><top>..</top><right>..</right><bottom>..</bottom></tag>.

#include <string>

inline std::string XmlRect(const char* tag, long left, long top, long right, long bottom)
{
    return std::string("<") + tag + "><left>" + std::to_string(left) + "</left><top>" + std::to_string(top) +
           "</top><right>" + std::to_string(right) + "</right><bottom>" + std::to_string(bottom) +
           "</bottom></" + tag + ">";
}
