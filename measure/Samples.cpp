#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double Percentile(std::vector<double> samples, double p)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * samples.size()));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

void PrintDistribution(const std::string& name, const std::vector<double>& samples, double divisor)
{
    std::printf("%s median %.3f p95 %.3f max %.3f count %zu\n", name.c_str(), Percentile(samples, 50) / divisor,
                Percentile(samples, 95) / divisor, Percentile(samples, 100) / divisor, samples.size());
    std::fflush(stdout);
}
