// What the randomized tests share: a generator that the seed alone decides,
// the seed and the number of steps from the environment, a loop of cases that
// reports how to replay a failure, and random texts of the kind users paste.
//
//   VELMAR_SEED   the seed (default: each test's own fixed seed)
//   VELMAR_STEPS  the number of cases or actions of each test
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace random_tests {

// splitmix64: the same seed gives the same numbers with every compiler and
// library, unlike the distributions of <random>.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1; n > 0.
    std::uint64_t below(std::uint64_t n) { return next() % n; }
    // lo to hi, both included.
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<std::uint64_t>(hi - lo + 1))); }
    // True in `in` cases out of `of`.
    bool chance(int in, int of) { return below(static_cast<std::uint64_t>(of)) < static_cast<std::uint64_t>(in); }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N])
    {
        return items[below(N)];
    }
    // One item of a list that is not empty.
    template <class List>
        requires requires(const List& l) { l.size(); }
    const auto& pick(const List& items)
    {
        return items[static_cast<decltype(items.size())>(below(static_cast<std::uint64_t>(items.size())))];
    }

private:
    std::uint64_t m_state;
};

// VELMAR_SEED when it is set, otherwise `fixed`.
std::uint64_t seed(std::uint64_t fixed);
// VELMAR_STEPS when it is set, otherwise `fixed`.
long long steps(long long fixed);

// Runs the cases of a test against its reference, in the C locale: `problem`
// draws one case from the generator and tells what is wrong with it (empty
// when nothing). Each failing case is reported with the seed and its number;
// after ten the test stops. Returns the number of cases run.
long long runCases(std::uint64_t fixedSeed, long long fixedCases, const std::function<std::string(Rng&)>& problem);

// A double exactly, and as it reads: "0x1.8p+1 (3)".
std::string describe(double value);

// The longest text a value box holds.
inline constexpr int kLongestText = 32767;

// A random text of the kind that reaches a value box by pasting: digits,
// "-", ".", blanks and tabs, letters, signs and separators, control
// characters, characters beyond ASCII, runs of zeros, long runs of digits
// and, now and then, a run of 32,767 digits.
QString randomText(Rng& rng);

} // namespace random_tests
