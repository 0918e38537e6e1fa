#ifndef KARN07_TESTS_GEDRUCKTE_ZAHLEN_H
#define KARN07_TESTS_GEDRUCKTE_ZAHLEN_H

// Comparing files that print the same numbers, but for round-off in the
// last digit printed: result files of the plate solver, report documents.

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gedruckt {

// The difference of two printed numbers in units of the last digit the
// first one prints ("0.00546537": 1e-8, "1.040857e+03": 1e-3); -1 when
// either is no number.
inline double Printed_Units_Apart(const std::string& a, const std::string& b)
{
    char* end_a = nullptr;
    char* end_b = nullptr;
    const double x = std::strtod(a.c_str(), &end_a);
    const double y = std::strtod(b.c_str(), &end_b);
    if (a.empty() || b.empty() || *end_a || *end_b)
        return -1.0;
    const size_t point = a.find('.');
    const size_t exponent = a.find_first_of("eE");
    int decimals = 0;
    if (point != std::string::npos)
        decimals = static_cast<int>((exponent == std::string::npos ? a.size() : exponent) - point - 1);
    const int power = exponent == std::string::npos ? 0 : std::atoi(a.c_str() + exponent + 1);
    return std::abs(x - y) / std::pow(10.0, power - decimals);
}

// The words of a text, split at blanks and line ends.
inline std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The words of text that differ from those of reference, the two being of
// the same length: each word's index and how many units of its last digit
// apart the two print (-1 when either is no number).
inline std::vector<std::pair<size_t, double>> Differing_Words(const std::vector<std::string>& reference,
                                                              const std::vector<std::string>& words)
{
    std::vector<std::pair<size_t, double>> differing;
    for (size_t i = 0; i < words.size() && i < reference.size(); ++i)
        if (words[i] != reference[i])
            differing.emplace_back(i, Printed_Units_Apart(reference[i], words[i]));
    return differing;
}

}  // namespace gedruckt

#endif
