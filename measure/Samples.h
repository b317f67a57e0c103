#pragma once

#include <string>
#include <vector>

// Percentile by nearest rank (0 < p <= 100); 0 for no samples.
double Percentile(std::vector<double> samples, double p);

// Prints "NAME median M p95 P max X count N" in the given unit, one line,
// the form scripts/measure.sh reads.
void PrintDistribution(const std::string& name, const std::vector<double>& samples, double divisor);
