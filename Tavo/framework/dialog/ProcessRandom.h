#pragma once
// The one random generator of the process, seeded once on first use; dialogs and painters
// draw from it instead of reseeding the C library's generator.

#include <random>

std::mt19937& ProcessRandom();
