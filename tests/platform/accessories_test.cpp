/*
 * Checks how fixed Windows accessory paths map to accessory kinds and how a local program is
 * looked up for each one. accessoryForPath matches the whole path and ignores case. resolveProgram
 * asks the given finder for candidate names in order and returns the first answer that is not
 * empty.
 */
#include "platform/accessories.h"

#include <gtest/gtest.h>

using platform::Accessory;
using platform::accessoryForPath;
using platform::resolveProgram;

TEST(Accessories, FixedPathsMapCaseInsensitively)
{
    EXPECT_EQ(accessoryForPath(QStringLiteral("C:\\Windows\\Calc.EXE")), Accessory::Calculator);
    EXPECT_EQ(accessoryForPath(QStringLiteral("C:\\Windows\\Calc.exe")), Accessory::Calculator);
    EXPECT_EQ(accessoryForPath(QStringLiteral("C:\\Windows\\Notepad.EXE")), Accessory::TextEditor);
    EXPECT_EQ(accessoryForPath(QStringLiteral("C:\\Windows\\Write.exe")), Accessory::WordProcessor);
    EXPECT_EQ(accessoryForPath(QStringLiteral("c:\\windows\\write.EXE")), Accessory::WordProcessor);
    EXPECT_EQ(accessoryForPath(QStringLiteral("/usr/bin/xcalc")), Accessory::None);
    // Any text after a known path gives None, so the path must match in full.
    EXPECT_EQ(accessoryForPath(QStringLiteral("C:\\Windows\\Calc.EXE; rm -rf ~")), Accessory::None);
}

TEST(Accessories, FirstCandidateFoundWinsAndUnknownPathsAreNeverLookedUp)
{
    QStringList asked;
    const auto finder = [&asked](const QString& name) {
        asked << name;
        return name == QLatin1String("galculator") || name == QLatin1String("xcalc")
            ? QStringLiteral("/usr/bin/") + name
            : QString();
    };
    EXPECT_EQ(resolveProgram(QStringLiteral("C:\\Windows\\Calc.exe"), finder),
              QStringLiteral("/usr/bin/galculator"));
    // galculator is found first, so xcalc is never asked.
    EXPECT_FALSE(asked.contains(QStringLiteral("xcalc")));

    asked.clear();
    EXPECT_TRUE(resolveProgram(QStringLiteral("C:\\Windows\\Write.exe"), finder).isEmpty());
    // Candidates were asked, but the finder found none of them, so the result is empty.
    EXPECT_FALSE(asked.isEmpty());

    asked.clear();
    EXPECT_TRUE(resolveProgram(QStringLiteral("calc"), finder).isEmpty());
    // A path with no mapping returns empty before the finder is ever called.
    EXPECT_TRUE(asked.isEmpty());
}
