#include "src/http/headers/HTTPAuthParams.h"

#include "src/text/StrUtil.h"

#include <cstring>
#include <utility>

namespace
{

// Collects bytes up to one of stops; false when the text ends first.
bool CollectAuthRun(const char* text, int length, int& pos, const char* stops, size_t stopCount,
                    std::string& out)
{
    while (pos < length && std::memchr(stops, text[pos], stopCount) == nullptr)
        out.push_back(text[pos++]);
    return pos < length;
}

} // namespace

int ParseAuthParams(const char* text, int length, const AuthParamRules& rules, std::string* scheme,
                    const std::function<void(const std::string&, std::string&&, bool quoted)>& store)
{
    int pos = 0;
    if (rules.scheme != AuthParamRules::kNoScheme) {
        std::string word;
        const char* stops = rules.schemeStopsAtComma ? " \t\r\n," : " \t\r\n";
        if (!CollectAuthRun(text, length, pos, stops, std::strlen(stops), word))
            return -1;
        if (rules.scheme == AuthParamRules::kStoreScheme && scheme != nullptr)
            *scheme = std::move(word);
        pos += SkipLws(text + pos, length - pos);
    }
    for (;;) {
        pos += SkipLws(text + pos, length - pos);
        std::string name;
        if (!CollectAuthRun(text, length, pos, " \t\r\n=", 5, name))
            return -1;
        pos += SkipLws(text + pos, length - pos);
        if (name.empty() && rules.emptyNameEnds)
            return pos;
        if (pos >= length || text[pos] != '=')
            return -1;
        ++pos;
        pos += SkipLws(text + pos, length - pos);
        if (pos >= length)
            return -1;
        std::string value;
        const bool quoted = text[pos] == '"';
        if (quoted) {
            ++pos;
            pos += SkipLws(text + pos, length - pos);
            if (!CollectAuthRun(text, length, pos, "\"", 1, value))
                return -1;
            ++pos;
        } else if (rules.unquotedValues) {
            // The NUL stop needs an explicit count: it is part of the set.
            const size_t stopCount = rules.unquotedStopsAtNul ? 6 : 5;
            if (!CollectAuthRun(text, length, pos, " \t\r\n,\0", stopCount, value))
                return -1;
        } else {
            return -1;
        }
        pos += SkipLws(text + pos, length - pos);
        store(name, std::move(value), quoted);
        if (pos >= length || text[pos] != ',')
            return pos;
        ++pos;
    }
}

namespace
{

// Read by name, written in this order.
constexpr AuthField<HTTPDigestChallenge> kChallengeFields[] = {{"realm", &HTTPDigestChallenge::realm},
                                                               {"domain", &HTTPDigestChallenge::domain},
                                                               {"qop", &HTTPDigestChallenge::qop},
                                                               {"nonce", &HTTPDigestChallenge::nonce},
                                                               {"algorithm", &HTTPDigestChallenge::algorithm},
                                                               {"opaque", &HTTPDigestChallenge::opaque},
                                                               {"stale", &HTTPDigestChallenge::stale}};

} // namespace

bool HTTPDigestChallenge::Store(const std::string& name, std::string&& value)
{
    return StoreAuthField(*this, kChallengeFields, name, std::move(value));
}

void HTTPDigestChallenge::Write(std::string& out, bool& first) const
{
    for (const auto& entry : kChallengeFields)
        AppendQuotedParam(out, first, entry.first, this->*entry.second);
}
