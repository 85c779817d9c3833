/*
 * Encodes bytes to Base64 and decodes them again, into strings or into buffers the caller
 * provides. The encoders share EncodeInto, which needs its output sized beforehand by
 * EncodedLength. The decoders share Decode, which hands each byte to a callback and so knows
 * nothing of the destination; the wrappers supply the room and work out the final length from how
 * far the callback advanced.
 */
#include "src/crypto/Base64.h"

#include <array>

namespace
{

// Real values stop at 63, so the high bit of 255 marks a foreign character, and one test on four
// values joined by OR finds it.
constexpr unsigned char kNotInAlphabet = 255;

constexpr std::array<unsigned char, 256> MakeDecodeTable()
{
    std::array<unsigned char, 256> table{};
    for (auto& value : table)
        value = kNotInAlphabet;
    for (size_t i = 0; i < Base64Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Base64Alphabet[i])] = static_cast<unsigned char>(i);
    return table;
}

constexpr std::array<unsigned char, 256> kDecode = MakeDecodeTable();

size_t EncodedLength(size_t length)
{
    // Rounds up to whole groups of three: 1 to 3 bytes take 4 characters, 4 bytes take 8.
    return (length + 2) / 3 * 4;
}

// Writes the encoded form of length bytes to out, which holds EncodedLength(length) chars.
void EncodeInto(const unsigned char* in, size_t length, char* out)
{
    const char* alphabet = Base64Alphabet.data();
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const unsigned int group = (unsigned(in[i]) << 16) | (unsigned(in[i + 1]) << 8) | in[i + 2];
        // The group holds 24 bits, so this shift leaves six and needs no mask.
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[(group >> 12) & 63];
        out[2] = alphabet[(group >> 6) & 63];
        out[3] = alphabet[group & 63];
        out += 4;
    }
    const size_t rest = length - i;
    if (rest == 0)
        return;
    // One or two bytes remain. The single byte 77 gives 77 >> 2 = 19 and (77 & 3) << 4 = 16, which
    // are T and Q, so the result is "TQ==".
    const unsigned int b0 = in[i];
    const unsigned int b1 = rest == 2 ? in[i + 1] : 0;
    out[0] = alphabet[b0 >> 2];
    out[1] = alphabet[((b0 & 3) << 4) | (b1 >> 4)];
    out[2] = rest == 2 ? alphabet[(b1 & 15) << 2] : '=';
    out[3] = '=';
}

bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// The decoder shared by every form; Out receives each byte.
template <typename Out> void Decode(const char* text, size_t length, Out&& emit)
{
    size_t pos = 0;
    const auto skipBreaks = [&] {
        while (pos < length && IsLineBreak(text[pos]))
            ++pos;
    };
    for (;;) {
        // Fast path: a whole group of four alphabet characters.
        while (pos + 4 <= length) {
            const unsigned a = kDecode[static_cast<unsigned char>(text[pos])];
            const unsigned b = kDecode[static_cast<unsigned char>(text[pos + 1])];
            const unsigned c = kDecode[static_cast<unsigned char>(text[pos + 2])];
            const unsigned d = kDecode[static_cast<unsigned char>(text[pos + 3])];
            if (((a | b | c | d) & 0x80) != 0)
                break;
            emit(static_cast<char>((a << 2) | (b >> 4)));
            emit(static_cast<char>(((b << 4) & 0xFF) | (c >> 2)));
            emit(static_cast<char>(((c << 6) & 0xFF) | d));
            pos += 4;
        }
        // Reached for a line break, padding, a foreign character or fewer than four characters
        // left. One group is read here character by character, with breaks allowed between them,
        // and then the fast path resumes.
        skipBreaks();
        if (pos >= length)
            return;
        // A single character left at the end is consumed without emitting anything, as six bits do
        // not make a byte.
        const unsigned a = kDecode[static_cast<unsigned char>(text[pos++])];
        skipBreaks();
        if (pos >= length)
            return;
        const unsigned b = kDecode[static_cast<unsigned char>(text[pos++])];
        // The masks here and for the next byte keep the 255 of a foreign character from spilling
        // into the neighbouring bits.
        emit(static_cast<char>((a << 2) | ((b >> 4) & 3)));
        skipBreaks();
        if (pos >= length || text[pos] == '=')
            return;
        const unsigned c = kDecode[static_cast<unsigned char>(text[pos++])];
        emit(static_cast<char>(((b << 4) & 0xFF) | ((c >> 2) & 15)));
        skipBreaks();
        if (pos >= length || text[pos] == '=')
            return;
        const unsigned d = kDecode[static_cast<unsigned char>(text[pos++])];
        emit(static_cast<char>(((c << 6) & 0xFF) | d));
    }
}

} // namespace

std::string Base64Encode(const unsigned char* bytes, int length)
{
    std::string out;
    if (bytes == nullptr || length < 1)
        return out;
    out.resize(EncodedLength(static_cast<size_t>(length)));
    EncodeInto(bytes, static_cast<size_t>(length), out.data());
    return out;
}

std::string Base64Encode(const std::string& bytes)
{
    std::string out(EncodedLength(bytes.size()), '\0');
    EncodeInto(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out.data());
    return out;
}

int Base64EncodeToBuffer(const unsigned char* bytes, int length, char* buffer, int size)
{
    if (bytes == nullptr || length < 1)
        return 0;
    const std::string encoded = Base64Encode(bytes, length);
    const int total = static_cast<int>(encoded.size());
    // An exact fit counts as full: 3 bytes encode to 4 characters, so size 4 receives all of them
    // and still returns -1, while size 5 returns 4. No terminating zero is written in either case.
    if (total >= size) {
        // The old writer stopped once the buffer was full, even after the last character.
        for (int i = 0; i < size; ++i)
            buffer[i] = encoded[static_cast<size_t>(i)];
        return -1;
    }
    encoded.copy(buffer, encoded.size());
    return total;
}

std::string Base64Decode(const char* text, int length)
{
    std::string out;
    if (text == nullptr || length <= 0)
        return out;
    // Upper bound for any input: three bytes per whole group, plus three for a partial one, which
    // yields two at most. The surplus is cut off after decoding.
    out.resize(static_cast<size_t>(length) / 4 * 3 + 3);
    char* next = out.data();
    Decode(text, static_cast<size_t>(length), [&next](char c) { *next++ = c; });
    out.resize(static_cast<size_t>(next - out.data()));
    return out;
}

std::string Base64Decode(const std::string& text)
{
    return Base64Decode(text.data(), static_cast<int>(text.size()));
}

int Base64DecodeToBuffer(unsigned char* buffer, const char* text, int length)
{
    if (buffer == nullptr || text == nullptr || length <= 0)
        return 0;
    unsigned char* out = buffer;
    Decode(text, static_cast<size_t>(length), [&out](char c) { *out++ = static_cast<unsigned char>(c); });
    return static_cast<int>(out - buffer);
}

// Counts the unbroken run at the start and stops at the first other character: CR, LF, A, LF with
// a count of 4 gives 2. Null text gives 0.
int CountLeadingLineBreaks(const char* text, int count)
{
    int n = 0;
    while (text != nullptr && n < count && IsLineBreak(text[n]))
        ++n;
    return n;
}
