#pragma once
// DES (FIPS 46-3) in ECB mode with a single key or two keys (encrypt-decrypt-encrypt).
//
// The program's cipher numbers the bits of each byte, and the four output bits of each S-box,
// from the least significant bit, so its ciphertexts are not those of standard DES. The bit
// order is a compile-time choice; the standard order exists so that the tables and rounds can be
// checked against published vectors. Key and work storage are process-wide, one key at a time,
// behind one lock.

enum class DesBitOrder { Program, Standard };

// Bit k of a block is bit (k mod 8) of byte k / 8, counted from the least (Program) or the most
// (Standard) significant end.
template <DesBitOrder Order>
void DesBytesToBits(const unsigned char* bytes, int byteCount, unsigned char* bits);
template <DesBitOrder Order>
void DesBitsToBytes(const unsigned char* bits, int byteCount, unsigned char* bytes);

// PC-1, the sixteen shifts and PC-2 over the 64 bits of key.
template <DesBitOrder Order> void DesKeySchedule(unsigned char roundKeys[16][48], const unsigned char key[8]);
// Expansion, round-key XOR, the eight S-boxes and P.
template <DesBitOrder Order>
void DesRoundFunction(const unsigned char in[32], unsigned char out[32], const unsigned char roundKey[48]);
// One block; out may be in.
template <DesBitOrder Order>
void DesBlock(unsigned char out[8], const unsigned char in[8], const unsigned char roundKeys[16][48],
              bool decrypt);

// Sets the process-wide key: bytes 0-7 the first key; above 8 bytes, bytes 8-15 the second key
// and triple mode.
template <DesBitOrder Order = DesBitOrder::Program> void DesSetKey(const unsigned char* key, int keyLength);
// Encrypts length bytes, the last block padded with zeros; the rounded length, or -1 for a null
// pointer or nothing to encrypt. out holds the rounded length.
template <DesBitOrder Order = DesBitOrder::Program>
int DesEncrypt(unsigned char* out, const unsigned char* in, int length, const unsigned char* key,
               int keyLength);
// The length, or -1 for a null pointer or a length that is not a whole number of blocks.
template <DesBitOrder Order = DesBitOrder::Program>
int DesDecrypt(unsigned char* out, const unsigned char* in, int length, const unsigned char* key,
               int keyLength);
