/*
 * Runs the randomized tests' cases and supplies their inputs. The seed and the case count come
 * from the environment or from a fixed default. One Rng, seeded once, feeds every case in turn,
 * and the whole loop runs in the C locale. Each case draws from where the previous one stopped, so
 * replaying case i needs the same seed and a run from case 0.
 */
#include "random_run.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <locale.h>

#include <cstdio>

namespace random_tests {

namespace {

// Puts this thread in the C locale while it lives, so that printf and strtod
// (the references of the number tests) use "." whatever the user's settings.
class CLocaleScope {
public:
    // m_c is declared first, so it exists before uselocale installs it; m_old keeps the thread's
    // previous locale.
    CLocaleScope()
        : m_c(newlocale(LC_ALL_MASK, "C", nullptr))
        , m_old(uselocale(m_c))
    {
    }
    ~CLocaleScope()
    {
        // Switches back before freeing, so the C locale is no longer in use when it is freed.
        uselocale(m_old);
        freelocale(m_c);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_c;
    locale_t m_old;
};

// Unset or empty gives fixed; base 0 also accepts 0x hex and leading-0 octal; text that does not
// parse gives fixed with a note on stderr.
long long fromEnvironment(const char* name, long long fixed)
{
    const QByteArray text = qgetenv(name);
    if (text.isEmpty())
        return fixed;
    bool ok = false;
    const long long value = text.toLongLong(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "%s=%s is not a number; using %lld\n", name, text.constData(), fixed);
        return fixed;
    }
    return value;
}

QString digitRun(Rng& rng, int length)
{
    QString run(length, u'0');
    for (QChar& c : run)
        c = QChar(u'0' + static_cast<char16_t>(rng.below(10)));
    return run;
}

} // namespace

std::uint64_t seed(std::uint64_t fixed)
{
    return static_cast<std::uint64_t>(fromEnvironment("VELMAR_SEED", static_cast<long long>(fixed)));
}

long long steps(long long fixed)
{
    return fromEnvironment("VELMAR_STEPS", fixed);
}

long long runCases(std::uint64_t fixedSeed, long long fixedCases, const std::function<std::string(Rng&)>& problem)
{
    const std::uint64_t s = seed(fixedSeed);
    const long long cases = steps(fixedCases);
    Rng rng(s);
    const CLocaleScope cLocale;
    int failures = 0;
    long long i = 0;
    // Stops at the tenth failure; i then counts only the cases actually run, so the result can be
    // less than asked.
    for (; i < cases && failures < 10; ++i) {
        const std::string wrong = problem(rng);
        if (!wrong.empty()) {
            ++failures;
            // The seed is printed as the variable assignment that replays it.
            ADD_FAILURE() << wrong << "; seed " << s << ", case " << i << " (VELMAR_SEED=" << s << ")";
        }
    }
    return i;
}

std::string describe(double value)
{
    char text[80];
    // %a shows the exact binary value, and %.17g gives enough decimal digits to tell any two
    // doubles apart.
    std::snprintf(text, sizeof text, "%a (%.17g)", value, value);
    return text;
}

QString randomText(Rng& rng)
{
    // Characters that look like parts of a number to someone, but not to the grammar.
    static const char16_t kOthers[] = {u'e', u'E', u'+', u',', u'x', u'a', u'Z', u'\n', u'\r', u'\x01', u'\0',
                                       u'\x7f', u'\x1b', u'\u00a0', u'\u0663', u'\uff11', u'\u2212', u'\u00b7',
                                       u'\u00e9', u'\xd800'};
    QString text;
    // Zero pieces gives an empty text; the default case adds a run of kLongestText digits only 1
    // time in 40.
    const int pieces = rng.between(0, 7);
    for (int i = 0; i < pieces; ++i) {
        switch (rng.below(12)) {
        case 0:
        case 1:
        case 2:
            text += digitRun(rng, rng.between(1, 18));
            break;
        case 3:
            text += QChar(u'-');
            break;
        case 4:
            text += QChar(u'.');
            break;
        case 5:
            text += rng.chance(1, 2) ? QChar(u' ') : QChar(u'\t');
            break;
        case 6:
            text += QChar(rng.pick(kOthers));
            break;
        case 7:
            text += QString(rng.between(1, 400), u'0');
            break;
        case 8:
            text += digitRun(rng, rng.between(300, 700));
            break;
        case 9:
            text += QChar(u'A' + static_cast<char16_t>(rng.below(26)));
            break;
        case 10:
            text += QStringLiteral("0.");
            break;
        default:
            if (rng.chance(1, 40))
                text += digitRun(rng, kLongestText);
            else
                text += QString(rng.between(1, 20), rng.chance(1, 2) ? u' ' : u'9');
            break;
        }
    }
    return text;
}

} // namespace random_tests
