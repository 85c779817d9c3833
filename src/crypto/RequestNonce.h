#pragma once
// The random key each upload request carries (and the goods numbers of WMS orders embed).

#include <string>

// Fills out with 32 lower-case hex digits and returns it.
std::string& MakeRequestNonce(std::string& out);
