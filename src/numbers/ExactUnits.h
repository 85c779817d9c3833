#pragma once
// Exact conversions of weights ("g", "kg", "lb", "t") and volumes ("cm3", "dm3", "m3") held as
// CBigInteger values; steps by a pound factor go through a double and cut the fraction.

#include <string>

#include "src/numbers/BigInteger.h"

// x as text with decimals places ("%.*f"), or with 4 places when decimals is 0.
std::string FormatFixed(double x, int decimals);

CBigInteger WeightToGramExact(const std::string& unit, CBigInteger value);
CBigInteger WeightToKgExact(const std::string& unit, CBigInteger value);
CBigInteger WeightToTonExact(const std::string& unit, CBigInteger value);
CBigInteger WeightToPoundExact(const std::string& unit, CBigInteger value);
CBigInteger VolumeToCm3Exact(const std::string& unit, CBigInteger value);
CBigInteger VolumeToDm3Exact(const std::string& unit, CBigInteger value);
CBigInteger VolumeToM3Exact(const std::string& unit, CBigInteger value);

// Equal units give the value itself; an unknown target gives the value too.
CBigInteger ConvertWeightExact(const std::string& source, const std::string& target, CBigInteger value);
CBigInteger ConvertVolumeExact(const std::string& source, const std::string& target, CBigInteger value);
// An unknown target gives 0.
CBigInteger ConvertVolumeToExact(const std::string& target, const std::string& source, CBigInteger value);

// From the base unit of the name into target; an unknown target gives 0.
CBigInteger WeightFromGramExact(const std::string& target, CBigInteger value);
CBigInteger WeightFromKgExact(const std::string& target, CBigInteger value);
CBigInteger WeightFromTonExact(const std::string& target, CBigInteger value);
CBigInteger WeightFromPoundExact(const std::string& target, CBigInteger value);
CBigInteger VolumeFromCm3Exact(const std::string& target, CBigInteger value);
CBigInteger VolumeFromDm3Exact(const std::string& target, CBigInteger value);
CBigInteger VolumeFromM3Exact(const std::string& target, CBigInteger value);
