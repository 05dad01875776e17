// The measures of the converter windows, as data.
//
// A measure is one constant table: its title item, the menu tree under it (the
// Source and Target submenus, unit groups and named separators, in menu order),
// its units with the texts of their two menu items, and its scaled factors.
// One mechanism (mechanism.h) builds the menus of every measure and runs their
// handlers; nothing in it knows a measure by name. Each converter window lists
// its measures, in menu order, in the registry (registry.h).
#pragma once

#include "platform/currency.h"

#include <QString>

#include <span>

namespace measures {

// One menu item of a unit. `shown` is what its handler writes on the caption
// panel (Label2 for a source item, Label3 for a target item); as a rule it is
// the tag, but not always.
struct UnitItem {
    const char* name;
    const char* caption;
    const char* tag;
    const char* shown;
};

// Computes a result value from the text of the value box by formula, for a
// target unit that has no scaled factors.
using Formula = platform::Currency (*)(const QString& typedText);

struct Unit {
    const char* key;  // names the unit in factor exceptions and checks
    UnitItem source;  // the From item
    UnitItem target;  // the To item
    // The unit's size in the measure's base unit, as exact decimal text, where
    // the factors follow from such values (see FactorRule); null otherwise.
    const char* value = nullptr;
    // Set where the target converts by formula instead of by factor.
    Formula formula = nullptr;
    // The result value is shown divided by this.
    double shownDivisor = 100.0;
};

enum class MenuKind { Submenu, EndSubmenu, Separator, SourceItems, TargetItems };

// One line of a measure's menu tree. Submenu ... EndSubmenu nest; SourceItems
// and TargetItems place the From or To items of `count` units from unit
// `first` on, in table order.
struct MenuEntry {
    MenuKind kind;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* tag = nullptr;
    int first = 0;
    int count = 0;
};

constexpr MenuEntry submenu(const char* name, const char* caption, const char* tag)
{
    return {.kind = MenuKind::Submenu, .name = name, .caption = caption, .tag = tag};
}
constexpr MenuEntry endSubmenu()
{
    return {.kind = MenuKind::EndSubmenu};
}
constexpr MenuEntry separator(const char* name)
{
    return {.kind = MenuKind::Separator, .name = name};
}
constexpr MenuEntry sourceItems(int first, int count)
{
    return {.kind = MenuKind::SourceItems, .first = first, .count = count};
}
constexpr MenuEntry targetItems(int first, int count)
{
    return {.kind = MenuKind::TargetItems, .first = first, .count = count};
}

// The title item in the window's "&Units" menu; opening it writes twelve
// blanks and `title` on the window's ToolBar.
struct TitleItem {
    const char* name;
    const char* caption;
    const char* tag;
    const char* title;
};

// A constant that departs from the rounded rule.
struct FactorException {
    const char* source; // unit keys
    const char* target;
    double factor;
};

// How a measure's factors follow from its unit values: F(S -> T) =
// 100 x value(S) / value(T), rounded to `digits` significant digits, except
// the listed pairs. The constants themselves are written out in the factor
// table (tools/gen_factors.py writes them); this is what they are checked against.
struct FactorRule {
    int digits;
    std::span<const FactorException> exceptions;
};

struct Measure {
    TitleItem title;
    const char* resultValue; // the window-level result value its targets write
    std::span<const MenuEntry> menu; // the title item's submenu, in menu order
    std::span<const Unit> units;
    // Scaled factors, units x units, row = source, column = target; 0 on the
    // diagonal, where there is no factor.
    std::span<const double> factors;
    const FactorRule* rule = nullptr; // null: the factors are a table of their own

    int unitCount() const { return static_cast<int>(units.size()); }
    double factor(int source, int target) const
    {
        return factors[static_cast<std::size_t>(source * unitCount() + target)];
    }
};

// One line of a window's "&Units" menu: a measure's title item or a named separator.
struct UnitsEntry {
    const Measure* measure = nullptr;
    const char* separator = nullptr;
};

// The index of the unit with that key, or -1.
int unitIndex(const Measure& measure, const char* key);

} // namespace measures
