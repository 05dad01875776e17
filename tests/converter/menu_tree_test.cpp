// The popup menu of each converter window: names, captions, Tags, order and
// separators, as the user finds them.
#include "frame_fixture.h"

#include <QAction>
#include <QMenu>

#include <array>

using namespace frame_tests;

namespace {

// Holds only what differs between the windows' menus. Every name, caption and tag the windows
// share is written into expectedTree.
struct MenuRow {
    const char* window;
    // Name of the top-level Units item, also compared with unitsMenu()'s objectName.
    const char* units;
    // frmSquare's Edit tag ends in a blank, and its Cut and Copy tags do too; comparison is exact.
    const char* editTag;
    std::array<const char*, 3> clipboardTags; // Cut, Copy, Paste
    // The ten separator names, in the order they appear in the menu. Slot 5 is nullptr where there
    // is no Factors submenu, and expectedTree reads it only when factors is set.
    std::array<const char*, 10> separators;   // the sixth only where Factors is
    // Lists the five other windows' categories in menu order; a window never lists itself.
    std::array<std::array<const char*, 3>, 5> categories; // name, caption, Tag
    // Only frmTemperature has the Factors submenu.
    bool factors;
    std::array<const char*, 2> exit; // name, caption
    // About item's name: mnuAboutBox in frmTime_Vel and mnuAbout in every other window.
    const char* about;
    std::array<const char*, 2> always; // name, caption
};

// Strings reproduce each item exactly, odd blanks included, such as frmLength's "Liquid , Power".
// The test compares text, so one blank of difference fails.
const std::array<MenuRow, 6> kMenus{{
    {"frmLength", "mnuItems", "Edit", {"Cut", "Copy", "Paste"},
     {"CC", "mnuA", "mnuWeper", "mnuBoo", "mnuSeper", nullptr, "Wee", "Ab", "mnuSeperSep", "mnuSep"},
     {{{"mnuSquareMeasure", "Area, Mass Density", "Area, Mass Density"},
       {"mnuTemperature", "Force, Pressure, Temperature ", "Force, Pressure, Temperature "},
       {"mnuLiquid", "Liquid , Power", "Liquid, Power "},
       {"mnuVelocity", "Time, Velocity ", "Time, Velocity "},
       {"mnuWeight", "Volume, Dry Weight ", "Volume, Dry Weight "}}},
     false, {"mnuExit", "E&xit Program"}, "mnuAbout", {"mAlways", "Always on Top"}},
    {"frmSquare", "menuItems", "Edit ", {"Cut ", "Copy ", "Paste"},
     {"mnuAb", "mnuAbc", "mnuSe", "mnuBoo", "mnuSeea", nullptr, "mnuSae", "mnuB", "mnuP", "mnuPe"},
     {{{"mnuLengthConversion", "Angle, Energy, Length ", "Angle, Energy, Length "},
       {"mnuTemperstureConversion", "Force, Pressure, Temperature ", "Force, Pressure, Temperature "},
       {"mnuLiquidConversion", "Liquid, Power ", "Liquid, Power "},
       {"mnuTime_Vel", "Time, Velocity", "Time, Velocity"},
       {"mnuWeightConversion", "Volume, Dry Weight ", "Volume, Dry Weight "}}},
     false, {"mnuExitProgram", "E&xit Program"}, "mnuAbout", {"mAlways", "Always On Top"}},
    {"frmLiquid", "mnuItems", "Edit", {"Cut", "Copy", "Paste"},
     {"mnuAb", "mnuAbc", "mnuWep", "mnuBoo", "Wee", nullptr, "mnuWip", "mnuB", "mnuSeperSep", "mnuSep"},
     {{{"mnuLength", "Angle, Energy, Length ", "Angle, Energy, Length"},
       {"mnuSquareMeasure", "Area, Mass Density", "Area, Mass Density"},
       {"mnuTemperature", "Force, Pressure, Temperature ", "Force, Pressure, Temperature "},
       {"mnuTime_Vel", "Time, Velocity", "Time, Velocity"},
       {"mnuWeight", "Volume, Dry Weight ", "Volume, Dry Weight "}}},
     false, {"mnuExit", "&Exit Program"}, "mnuAbout", {"mAlways", "Always on Top"}},
    {"frmTemperature", "mnuItems", "Edit", {"Cut", "Copy", "Paste"},
     {"mnuAb", "mnuA", "mnuWep", "mnuBoo", "mnuF", "Wee", "mnuWip", "mnuB", "mnuSeperSep", "mnuSep"},
     {{{"mnuLength", "Angle, Energy, Length ", "Angle, Energy, Length "},
       {"mnuSquare", "Area, Mass Density", "Area, Mass Density"},
       {"mnuLiquid", "Liquid, Power ", "Liquid, Power "},
       {"mnuTime_Vel", "Time, Velocity", "Time, Velocity"},
       {"mnuWeight", "Volume, Dry Weight ", "Volume, Dry Weight "}}},
     true, {"mnuExit", "E&xit Program"}, "mnuAbout", {"mAlways", "Always on Top"}},
    {"frmTime_Vel", "mnuItems", "Edit", {"Cut ", "Copy ", "Paste "},
     {"mnuP", "mnuPo", "mnuPoo", "mnuPoop", "mnupuck", nullptr, "mnuPec", "mnuPeck", "mnuPh", "mnuPhoo"},
     {{{"mnuLength", "Angle, Energy, Length ", "Angle, Energy, Length Conversion"},
       {"mnuSquare", "Area, Mass Density", "Area, Mass Density"},
       {"mnuTemperature", "Force, Pressure, Temperature ", "Force, Pressure, Temperature "},
       {"mnuLiquid", "Liquid, Power ", "Liquid, Power "},
       {"mnuDryWeight", "Volume, Dry Weight ", "Volume, Dry Weight "}}},
     false, {"mnuExit", "E&xit Program"}, "mnuAboutBox", {"mnuAlways", "Always on Top"}},
    {"frmWeight", "mnuItems", "Edit", {"Cut", "Copy", "Paste"},
     {"mnuA", "mnuAb", "mnuWep", "mnuBoo", "Wee", nullptr, "mnuWip", "mnuAbc", "mnuSeperSep", "mnuSep"},
     {{{"mnuLength", "Angle, Energy, Length ", "Angle, Energy, Length"},
       {"mnuSquareMeasure", "Area, Mass Density", "Area, Mass Density"},
       {"mnuTemperature", "Force, Pressure, Temperature ", "Force, Pressure, Temperature "},
       {"mnuLiquid", "Liquid, Power ", "Liquid, Power "},
       {"mnuTime_Vel", "Time, Velocity", "Time, Velocity"}}},
     false, {"mnuExit", "E&xit Program"}, "mnuAbout", {"mAlways", "Always On Top"}},
}};

// One line per entry: depth, name, then "-" for a separator or caption and Tag.
void dump(const QMenu& menu, int depth, QStringList& lines, bool skipUnits)
{
    // Indents two spaces per level, so depth 2 lines start with four spaces.
    const QString indent(depth * 2, u' ');
    // Actions come in menu order, with separators interleaved, so the dump keeps the user-visible
    // order.
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            // A separator line carries only its objectName and " -". It has no caption or tag.
            lines << indent + a->objectName() + QStringLiteral(" -");
            continue;
        }
        // Builds an item line such as `  mnuCut "Cut" [Cut]` at depth 1; expectedTree's item
        // lambda uses the same format.
        lines << indent + a->objectName() + QStringLiteral(" \"") + a->text() + QStringLiteral("\" [") +
                     a->property("tag").toString() + u']';
        // Skips descending into the Units submenu. At depth 0, lines.size() == 1 holds only right
        // after the first item, Units, has been written. Recursive calls pass false, so deeper
        // levels always descend.
        if (a->menu() && !(skipUnits && depth == 0 && lines.size() == 1))
            dump(*a->menu(), depth + 1, lines, false);
    }
}

// Builds the full expected dump for one row in menu order. The shared items are literal; the
// per-window parts come from the row.
QStringList expectedTree(const MenuRow& r)
{
    auto item = [](int depth, const QString& name, const QString& caption, const QString& tag) {
        return QString(depth * 2, u' ') + name + QStringLiteral(" \"") + caption + QStringLiteral("\" [") + tag + u']';
    };
    // slot indexes r.separators. Slot 5 is used only inside the factors block, so a nullptr there
    // is never read.
    auto sep = [&r](int depth, int slot) {
        return QString(depth * 2, u' ') + QString::fromLatin1(r.separators[static_cast<std::size_t>(slot)]) +
               QStringLiteral(" -");
    };
    // Converts the row's Latin-1 literals to QString.
    auto L = [](const char* s) { return QString::fromLatin1(s); };
    QStringList t;
    // The top level begins with Units, then the first separator.
    t << item(0, L(r.units), QStringLiteral("&Units"), QStringLiteral("Units")) << sep(0, 0);
    t << item(0, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"), L(r.editTag))
      << item(1, QStringLiteral("mnuCut"), QStringLiteral("Cut"), L(r.clipboardTags[0]))
      << item(1, QStringLiteral("mnuCopy"), QStringLiteral("Copy"), L(r.clipboardTags[1]))
      << item(1, QStringLiteral("mnuPaste"), QStringLiteral("Paste"), L(r.clipboardTags[2])) << sep(0, 1);
    // Options holds Unit Categories, whose five entries sit at depth 2.
    t << item(0, QStringLiteral("mnuOptions"), QStringLiteral("&Options"), QStringLiteral("Options"))
      << item(1, QStringLiteral("mnuUnitCategories"), QStringLiteral("&Unit Categories"),
              QStringLiteral("Unit Categories"));
    for (const auto& c : r.categories)
        t << item(2, L(c[0]), L(c[1]), L(c[2]));
    // Extras holds a calculator item, a separator, and a Notes submenu whose two items sit at
    // depth 3.
    t << sep(1, 2) << item(1, QStringLiteral("mnuExtras"), QStringLiteral("&Extras"), QStringLiteral("Extras"))
      << item(2, QStringLiteral("mnuWinCalc"), QStringLiteral("Windows Calculator"),
              QStringLiteral("Windows Calculator"))
      << sep(2, 3) << item(2, QStringLiteral("mnuNotes"), QStringLiteral("&Notes"), QStringLiteral("Notes"))
      << item(3, QStringLiteral("mnuWinNote"), QStringLiteral("Windows Notepad"), QStringLiteral("Windows Notepad"))
      << item(3, QStringLiteral("mnuWinWrite"), QStringLiteral("Windows WordPad"), QStringLiteral("Windows Write"))
      << sep(1, 4);
    // The Factors block adds three items and separator slot 5. Without it, separator slot 4 is
    // followed directly by Font.
    if (r.factors) {
        t << item(1, QStringLiteral("mnuFactors"), QStringLiteral("&Factors"), QStringLiteral("Factors"))
          << item(2, QStringLiteral("mnuDewPoint"), QStringLiteral("Dew Point"), QStringLiteral("Dew Point"))
          << item(2, QStringLiteral("mnuHeatIndex"), QStringLiteral("Heat Index"), QStringLiteral("Heat Index"))
          << item(2, QStringLiteral("mnuWindChill"), QStringLiteral("Wind Chill"), QStringLiteral("Wind Chill"))
          << sep(1, 5);
    }
    // The exit item's tag is "Exit Program" in every window, while its name and caption vary per
    // row.
    t << item(1, QStringLiteral("mnuFont"), QStringLiteral("&Font"), QStringLiteral("Font")) << sep(1, 6)
      << item(1, L(r.exit[0]), L(r.exit[1]), QStringLiteral("Exit Program")) << sep(0, 7);
    // Help ends with About, separator slot 9, and the Always on Top item.
    t << item(0, QStringLiteral("mnuHelp"), QStringLiteral("&Help"), QStringLiteral("Help"))
      << item(1, QStringLiteral("mnuContents"), QStringLiteral("Contents"), QStringLiteral("Contents")) << sep(1, 8)
      << item(1, L(r.about), QStringLiteral("About Velmar"), QStringLiteral("About Velmar")) << sep(1, 9)
      << item(1, L(r.always[0]), L(r.always[1]), QStringLiteral("Always on Top"));
    return t;
}

void PrintTo(const MenuRow& r, std::ostream* os)
{
    *os << r.window;
}

// Parameterized over kMenus, with a fresh fixture for each row.
class MenuTreeTest : public FrameTest, public ::testing::WithParamInterface<MenuRow> {};

} // namespace

TEST_P(MenuTreeTest, TreeHasTheWindowsNamesCaptionsTagsAndSeparatorsInOrder)
{
    const MenuRow& r = GetParam();
    // Uses window() without showing it: the menu already exists at load, and it must stay hidden
    // until it is popped.
    ConverterWindow& w = ConverterWindow::window(QString::fromLatin1(r.window));
    QMenu& menu = w.menu();
    EXPECT_EQ(menu.objectName(), QStringLiteral("Menu"));
    EXPECT_EQ(menu.title(), QStringLiteral("&Menu"));
    EXPECT_FALSE(menu.isVisible());
    // unitsMenu() must return the item named in the row, whose name differs in frmSquare.
    EXPECT_EQ(w.unitsMenu().objectName(), QString::fromLatin1(r.units));

    QStringList lines;
    // Passing skipUnits keeps the Units submenu's contents out of the comparison.
    dump(menu, 0, lines, true);
    const QStringList expected = expectedTree(r);
    // Compares the joined text so that a failure prints both whole trees, and the first differing
    // line is easy to spot.
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_P(MenuTreeTest, NoItemIsCheckedOrDisabledAtLoadAndTheClipboardItemsShowTheirShortcuts)
{
    const MenuRow& r = GetParam();
    ConverterWindow& w = ConverterWindow::window(QString::fromLatin1(r.window));
    // Gathers every action found under the menu, so each item is checked, separators included.
    const auto actions = w.menu().findChildren<QAction*>();
    for (QAction* a : actions) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isChecked());
        EXPECT_TRUE(a->isEnabled());
    }
    // Only the three clipboard items carry shortcuts; those shortcuts are the standard cut, copy
    // and paste keys.
    EXPECT_EQ(w.menuItem(QStringLiteral("mnuCut"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_EQ(w.menuItem(QStringLiteral("mnuCopy"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(w.menuItem(QStringLiteral("mnuPaste"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
}

// Instance names are the window names, as in the layout suite.
INSTANTIATE_TEST_SUITE_P(Windows, MenuTreeTest, ::testing::ValuesIn(kMenus),
                         [](const auto& info) { return std::string(info.param.window); });

TEST_F(FrameTest, ItemNamesAreLookedUpInTheirOwnWindow)
{
    // The same name stands for different items in different windows.
    ConverterWindow& length = ConverterWindow::window(QStringLiteral("frmLength"));
    ConverterWindow& weight = ConverterWindow::window(QStringLiteral("frmWeight"));
    // The same name resolves differently per window: frmLength's mnuLiquid reads "Liquid , Power",
    // while frmWeight's reads "Liquid, Power ".
    EXPECT_EQ(length.menuItem(QStringLiteral("mnuLiquid"))->text(), QStringLiteral("Liquid , Power"));
    EXPECT_EQ(weight.menuItem(QStringLiteral("mnuLiquid"))->text(), QStringLiteral("Liquid, Power "));
    // A name a window lacks yields nullptr rather than some other window's item.
    EXPECT_EQ(length.menuItem(QStringLiteral("mnuFactors")), nullptr);
    EXPECT_EQ(weight.menuItem(QStringLiteral("mnuAboutBox")), nullptr);
    // mnuAboutBox exists only in frmTime_Vel.
    EXPECT_NE(ConverterWindow::window(QStringLiteral("frmTime_Vel")).menuItem(QStringLiteral("mnuAboutBox")), nullptr);
}
