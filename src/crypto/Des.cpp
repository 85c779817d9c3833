/*
 * Implements the DES block cipher with one key, or with two keys in the triple form, for two ways
 * of numbering the bits in a byte. Data is spread out to one bit per array element, so that
 * permutations become table lookups, and packed again at the end of each block. DesEncrypt and
 * DesDecrypt take the lock of their bit order's process-wide key state, build the round keys there
 * and run the blocks one by one with no chaining. The lock is held from setting the key to the
 * last block, so another thread cannot change the key midway.
 */
#include "src/crypto/Des.h"

#include <cstring>
#include <mutex>

namespace
{

// Entries in the permutation tables are bit positions counted from 1, and the entry at index i
// names the input bit that lands there.
constexpr unsigned char kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                   62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                   57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                   61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
// Undoes kIP: kIP brings bit 58 to position 1, and the 58th entry here is 1.
constexpr unsigned char kFP[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                                   38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                                   36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                                   34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
constexpr unsigned char kE[48] = {32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
                                  12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
                                  22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};
constexpr unsigned char kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                  2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr unsigned char kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr unsigned char kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// The shifts add up to 28, the length of one key half, so both halves are back where they began
// after the last round.
constexpr unsigned char kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// Each box is four rows of 16 laid end to end, indexed as row * 16 + column.
constexpr unsigned char kSBox[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

// The table's length sets how many elements are written, so one input bit may be used twice, as in
// kE, or dropped, as in kPC1. The output must not overlap the input, which is still being read
// while out is filled.
template <size_t N> void Permute(const unsigned char* in, const unsigned char (&table)[N], unsigned char* out)
{
    for (size_t i = 0; i < N; ++i)
        out[i] = in[table[i] - 1];
}

// The process-wide key of one bit order and the lock every use of it holds.
struct DesKeyState {
    // Guards the three fields below. The second schedule means something only while triple is
    // true; a short key leaves older contents in it.
    std::mutex lock;
    unsigned char first[16][48] = {};
    unsigned char second[16][48] = {};
    bool triple = false;
};

template <DesBitOrder Order> DesKeyState& KeyState()
{
    // One state per bit order, created on first use. The two orders have separate locks and do not
    // wait for each other.
    static DesKeyState state;
    return state;
}

// The caller must hold state.lock and pass a non-null key with at least min(keyLength, 16)
// readable bytes.
template <DesBitOrder Order> void SetKeyLocked(DesKeyState& state, const unsigned char* key, int keyLength)
{
    // The zero fill pads short keys. With 12 bytes, the first eight make the first key, and the
    // remaining four plus four zeros make the second; bytes past the sixteenth are ignored.
    unsigned char block[16] = {};
    const int n = keyLength < 0 ? 0 : (keyLength > 16 ? 16 : keyLength);
    std::memcpy(block, key, static_cast<size_t>(n));
    DesKeySchedule<Order>(state.first, block);
    // Length alone picks the form: 8 bytes or fewer give single DES, 9 or more give the triple
    // form.
    state.triple = keyLength > 8;
    if (state.triple)
        DesKeySchedule<Order>(state.second, block + 8);
}

// One block through the single or the triple form.
template <DesBitOrder Order> void CryptBlock(const DesKeyState& state, unsigned char block[8], bool decrypt)
{
    // Working in place is fine because DesBlock has read its whole input before it writes any
    // output.
    DesBlock<Order>(block, block, state.first, decrypt);
    if (state.triple) {
        // The middle pass runs in the opposite direction with the second key. Decrypting therefore
        // undoes the three passes in reverse, and two equal key halves give the same result as
        // single DES.
        DesBlock<Order>(block, block, state.second, !decrypt);
        DesBlock<Order>(block, block, state.first, decrypt);
    }
}

} // namespace

template <DesBitOrder Order>
void DesBytesToBits(const unsigned char* bytes, int byteCount, unsigned char* bits)
{
    for (int k = 0; k < byteCount * 8; ++k) {
        // The Program order puts a byte's lowest bit first, the Standard order its highest. The
        // byte 0x01 sets bits[0] in the former and bits[7] in the latter. DesBitsToBytes must use
        // the same rule to reverse this.
        const int shift = Order == DesBitOrder::Program ? k % 8 : 7 - k % 8;
        bits[k] = (bytes[k / 8] >> shift) & 1;
    }
}

template <DesBitOrder Order>
void DesBitsToBytes(const unsigned char* bits, int byteCount, unsigned char* bytes)
{
    // Bits are merged in with OR, so the bytes have to start at zero. Each input element must be
    // exactly 0 or 1, as a larger value would reach into other bits.
    std::memset(bytes, 0, static_cast<size_t>(byteCount));
    for (int k = 0; k < byteCount * 8; ++k) {
        const int shift = Order == DesBitOrder::Program ? k % 8 : 7 - k % 8;
        bytes[k / 8] = static_cast<unsigned char>(bytes[k / 8] | (bits[k] << shift));
    }
}

template <DesBitOrder Order> void DesKeySchedule(unsigned char roundKeys[16][48], const unsigned char key[8])
{
    unsigned char bits[64];
    DesBytesToBits<Order>(key, 8, bits);
    unsigned char cd[56];
    // kPC1 skips positions 8, 16 and so on up to 64, so one bit of each key byte has no effect:
    // the highest in the Program order, the lowest in the Standard order.
    Permute(bits, kPC1, cd);
    for (int round = 0; round < 16; ++round) {
        // Rotates both 28-bit halves left by one place per pass. The array is carried over from
        // round to round, so the shifts accumulate and the rounds must be computed in sequence.
        for (int s = 0; s < kShifts[round]; ++s) {
            const unsigned char c0 = cd[0];
            const unsigned char d0 = cd[28];
            // The ranges overlap by 26 elements, which memmove allows and memcpy does not. The
            // saved first bit then goes to the end of its own half.
            std::memmove(cd, cd + 1, 27);
            cd[27] = c0;
            std::memmove(cd + 28, cd + 29, 27);
            cd[55] = d0;
        }
        Permute(cd, kPC2, roundKeys[round]);
    }
}

template <DesBitOrder Order>
void DesRoundFunction(const unsigned char in[32], unsigned char out[32], const unsigned char roundKey[48])
{
    unsigned char x[48];
    // Widens 32 bits to 48 by repeating the edge bits of each group of four, to match the round
    // key's length.
    Permute(in, kE, x);
    for (int i = 0; i < 48; ++i)
        x[i] ^= roundKey[i];
    unsigned char s[32];
    for (int box = 0; box < 8; ++box) {
        const unsigned char* b = x + 6 * box;
        // The outer two of the six bits choose the row, the inner four the column. For 0 1 1 0 1 1
        // the row is 1 and the column 13, which is index 29 of the box.
        const int row = (b[0] << 1) | b[5];
        const int column = (b[1] << 3) | (b[2] << 2) | (b[3] << 1) | b[4];
        const int value = kSBox[box][row * 16 + column];
        for (int j = 0; j < 4; ++j) {
            // The four result bits are laid out in the same order as bits within a byte: a value
            // of 5 becomes 1 0 1 0 in the Program order and 0 1 0 1 in the Standard order.
            const int shift = Order == DesBitOrder::Program ? j : 3 - j;
            s[4 * box + j] = (value >> shift) & 1;
        }
    }
    Permute(s, kP, out);
}

template <DesBitOrder Order>
void DesBlock(unsigned char out[8], const unsigned char in[8], const unsigned char roundKeys[16][48],
              bool decrypt)
{
    unsigned char bits[64];
    DesBytesToBits<Order>(in, 8, bits);
    unsigned char lr[64];
    Permute(bits, kIP, lr);
    unsigned char* left = lr;
    unsigned char* right = lr + 32;
    for (int round = 0; round < 16; ++round) {
        unsigned char f[32];
        // Decryption is the same sequence of rounds with the round keys taken from last to first.
        DesRoundFunction<Order>(right, f, roundKeys[decrypt ? 15 - round : round]);
        for (int i = 0; i < 32; ++i)
            f[i] ^= left[i];
        // The old right half must be saved into left before f overwrites it; the XOR above has
        // already used the old left half.
        std::memcpy(left, right, 32);
        std::memcpy(right, f, 32);
    }
    unsigned char preoutput[64];
    // The halves are joined with right in front, which cancels the swap of the last round. Without
    // this, running the rounds with reversed keys would not restore the input.
    std::memcpy(preoutput, right, 32);
    std::memcpy(preoutput + 32, left, 32);
    Permute(preoutput, kFP, bits);
    DesBitsToBytes<Order>(bits, 8, out);
}

template <DesBitOrder Order> void DesSetKey(const unsigned char* key, int keyLength)
{
    if (key == nullptr)
        return;
    DesKeyState& state = KeyState<Order>();
    std::lock_guard guard(state.lock);
    // Building the schedules under the lock keeps a running encryption or decryption from seeing a
    // half-written key.
    SetKeyLocked<Order>(state, key, keyLength);
}

template <DesBitOrder Order>
int DesEncrypt(unsigned char* out, const unsigned char* in, int length, const unsigned char* key,
               int keyLength)
{
    // Rounds up to whole blocks: 1 and 8 both give 8, and 9 gives 16. The out buffer must hold
    // this many bytes, which may be more than length.
    const int rounded = length > 0 ? (length + 7) / 8 * 8 : 0;
    if (out == nullptr || in == nullptr || key == nullptr || rounded == 0)
        return -1;
    DesKeyState& state = KeyState<Order>();
    std::lock_guard guard(state.lock);
    SetKeyLocked<Order>(state, key, keyLength);
    for (int at = 0; at < rounded; at += 8) {
        // Only the caller's bytes are read; the last block is padded with zeros.
        unsigned char block[8] = {};
        // Each block is copied before its output is written, so out may be the same buffer as in
        // if it has room for the padding.
        std::memcpy(block, in + at, static_cast<size_t>(length - at < 8 ? length - at : 8));
        CryptBlock<Order>(state, block, false);
        std::memcpy(out + at, block, 8);
    }
    // The padded size is returned and the original length is stored nowhere, so the caller has to
    // keep it to tell padding from data.
    return rounded;
}

template <DesBitOrder Order>
int DesDecrypt(unsigned char* out, const unsigned char* in, int length, const unsigned char* key,
               int keyLength)
{
    // Ciphertext comes in whole blocks, so a length such as 12 is refused before the key state is
    // touched.
    if (out == nullptr || in == nullptr || key == nullptr || length <= 0 || length % 8 != 0)
        return -1;
    DesKeyState& state = KeyState<Order>();
    std::lock_guard guard(state.lock);
    SetKeyLocked<Order>(state, key, keyLength);
    for (int at = 0; at < length; at += 8) {
        unsigned char block[8];
        std::memcpy(block, in + at, 8);
        CryptBlock<Order>(state, block, true);
        std::memcpy(out + at, block, 8);
    }
    // Zeros added by DesEncrypt are still part of the output: 5 bytes that were encrypted come
    // back as 8.
    return length;
}

// The template bodies are visible in this source file alone, so callers elsewhere can link only
// against the versions instantiated here. A template added to the header needs a line in this
// macro, and a further bit order needs its own use of it.
#define TAVO_DES_INSTANTIATE(order)                                                                          \
    template void DesBytesToBits<order>(const unsigned char*, int, unsigned char*);                          \
    template void DesBitsToBytes<order>(const unsigned char*, int, unsigned char*);                          \
    template void DesKeySchedule<order>(unsigned char[16][48], const unsigned char[8]);                      \
    template void DesRoundFunction<order>(const unsigned char[32], unsigned char[32],                        \
                                          const unsigned char[48]);                                          \
    template void DesBlock<order>(unsigned char[8], const unsigned char[8], const unsigned char[16][48],     \
                                  bool);                                                                     \
    template void DesSetKey<order>(const unsigned char*, int);                                               \
    template int DesEncrypt<order>(unsigned char*, const unsigned char*, int, const unsigned char*, int);    \
    template int DesDecrypt<order>(unsigned char*, const unsigned char*, int, const unsigned char*, int);

TAVO_DES_INSTANTIATE(DesBitOrder::Program)
TAVO_DES_INSTANTIATE(DesBitOrder::Standard)
