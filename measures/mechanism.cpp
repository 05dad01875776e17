/*
 * Builds one measure's menus inside a window's "&Units" submenu and handles their clicks.
 * addMeasure walks the measure's menu tree, adding source and target items and recording them by
 * unit index in a MeasureItems that their click handlers share. Opening the title submenu sets the
 * ToolBar caption, a source click checks that source alone, and a target click converts the value
 * box text from the checked source into the window's result value and shows it. Each handler runs
 * as a traced event procedure.
 */
#include "measures/mechanism.h"

#include "platform/entry.h"
#include "platform/menu.h"
#include "platform/numtext.h"
#include "trace/trace.h"

#include <QMenu>

#include <cstring>
#include <memory>
#include <vector>

namespace measures {

// Linear search by strcmp; with duplicate keys the first unit wins.
int unitIndex(const Measure& measure, const char* key)
{
    for (int i = 0; i < measure.unitCount(); ++i) {
        if (std::strcmp(measure.units[static_cast<std::size_t>(i)].key, key) == 0)
            return i;
    }
    return -1;
}

QString shownNumber(platform::Currency result, double divisor)
{
    return platform::formatSigned(result.toDouble() / divisor);
}

namespace {

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// The menu items of one measure in one window, by unit.
struct MeasureItems {
    const Measure* measure = nullptr;
    UnitsHost* host = nullptr;
    std::vector<platform::MenuItem*> sources;
    std::vector<platform::MenuItem*> targets;
};

// Runs a handler as the window's event procedure named after the object.
template <class Body>
void runEvent(UnitsHost& host, const QObject& item, Body body)
{
    // The trace names the procedure '+', the object name and '_Click', so an item named mnuX
    // traces as +mnuX_Click.
    platform::entry([&] {
        trace::eventProc(host.traceSource(), QLatin1Char('+') + item.objectName() + QLatin1String("_Click"),
                         body);
    });
}

void onTitle(UnitsHost& host, const Measure& measure)
{
    host.setToolBarCaption(QString(12, QLatin1Char(' ')) + text(measure.title.title));
}

// Works as a radio group: clicking unit 1 of three checks source 1, unchecks sources 0 and 2, and
// disables target 1 alone, so no unit converts to itself. Both vectors are read at every index.
void onSource(const MeasureItems& items, int unit)
{
    for (std::size_t i = 0; i < items.sources.size(); ++i) {
        const bool own = static_cast<int>(i) == unit;
        items.sources[i]->setMenuChecked(own);
        items.targets[i]->setEnabled(!own);
    }
    items.host->setSourceCaption(text(items.measure->units[static_cast<std::size_t>(unit)].source.shown));
}

// Only the first checked source other than the target counts, and a formula ignores it. By factor,
// a typed 3 times 100000 gives 300000, shown as 3000. With no checked source the result keeps its
// old value and is shown again.
void onTarget(const MeasureItems& items, int target)
{
    const Measure& measure = *items.measure;
    const Unit& unit = measure.units[static_cast<std::size_t>(target)];
    UnitsHost& host = *items.host;
    host.setTargetCaption(text(unit.target.shown));
    platform::Currency& result = host.resultValue(text(measure.resultValue));
    for (int source = 0; source < measure.unitCount(); ++source) {
        if (source == target || !items.sources[static_cast<std::size_t>(source)]->isMenuChecked())
            continue;
        // An overflow raises error 6 here, before the result value is written.
        if (unit.formula) {
            result = unit.formula(host.valueText());
        } else {
            const double value = platform::readNumber(host.valueText());
            result = platform::Currency::fromDouble(value * measure.factor(source, target));
        }
        break;
    }
    host.setResultText(shownNumber(result, unit.shownDivisor));
}

} // namespace

QMenu* addMeasure(QMenu& units, const Measure& measure, UnitsHost& host)
{
    // Shared so that each click handler keeps the unit items alive for as long as its menu item
    // exists.
    auto items = std::make_shared<MeasureItems>();
    items->measure = &measure;
    items->host = &host;
    items->sources.resize(measure.units.size());
    items->targets.resize(measure.units.size());

    const TitleItem& title = measure.title;
    QMenu* titleMenu = platform::addSubmenu(units, text(title.name), text(title.caption), text(title.tag));
    // Runs every time the title submenu opens; host and measure are held by reference and must
    // outlive the menu.
    QObject::connect(titleMenu, &QMenu::aboutToShow, titleMenu, [titleMenu, &host, &measure] {
        runEvent(host, *titleMenu, [&] { onTitle(host, measure); });
    });

    // Entries go into the innermost open menu; Submenu and EndSubmenu must balance without closing
    // the title menu, since each entry reads open.back().
    std::vector<QMenu*> open{titleMenu};
    for (const MenuEntry& entry : measure.menu) {
        QMenu& current = *open.back();
        switch (entry.kind) {
        case MenuKind::Submenu:
            open.push_back(platform::addSubmenu(current, text(entry.name), text(entry.caption), text(entry.tag)));
            break;
        case MenuKind::EndSubmenu:
            open.pop_back();
            break;
        case MenuKind::Separator:
            platform::addSeparator(current, text(entry.name));
            break;
        case MenuKind::SourceItems:
            for (int u = entry.first; u < entry.first + entry.count; ++u) {
                const UnitItem& def = measure.units[static_cast<std::size_t>(u)].source;
                auto* item = platform::addItem(current, text(def.name), text(def.caption), text(def.tag));
                items->sources[static_cast<std::size_t>(u)] = item;
                QObject::connect(item, &platform::MenuItem::click, item, [items, item, u] {
                    runEvent(*items->host, *item, [&] { onSource(*items, u); });
                });
            }
            break;
        case MenuKind::TargetItems:
            for (int u = entry.first; u < entry.first + entry.count; ++u) {
                const UnitItem& def = measure.units[static_cast<std::size_t>(u)].target;
                auto* item = platform::addItem(current, text(def.name), text(def.caption), text(def.tag));
                items->targets[static_cast<std::size_t>(u)] = item;
                QObject::connect(item, &platform::MenuItem::click, item, [items, item, u] {
                    runEvent(*items->host, *item, [&] { onTarget(*items, u); });
                });
            }
            break;
        }
    }
    return titleMenu;
}

} // namespace measures
