/*
 * Helpers for the gtest suites that drive units menus and converter windows. fillUnitsMenu builds
 * items into a QMenu bound to a fake host. Triggering those items changes the host's fields, and
 * the helpers read them back as item states, label texts or an indented outline. A separate
 * fixture drives the real converter window through the test desktop, and the last helpers check
 * conversion factors against published tables and Currency limits. outline needs the map that
 * writtenTexts returns, so writtenTexts must run first.
 */
#include "measures_fixture.h"

#include "converter/windows.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/tab_list.h"
#include "trace/error_window.h"
#include "trace/trace.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace measures_test {

QString latin(const char* text)
{
    // Every name and caption written as a C literal goes through this, so the tests compare
    // QStrings rather than raw bytes.
    return QString::fromLatin1(text);
}

QStringList path(std::initializer_list<const char*> names)
{
    // Keeps the order of the names given, so path({"A", "B"}) yields the two-step list A then B.
    QStringList p;
    for (const char* n : names)
        p << latin(n);
    return p;
}

// ---- A stand-in window -------------------------------------------------------

void TracedHost::setToolBarCaption(const QString& caption)
{
    // Calls the base setter first, then records the space-joined trace stack at that moment, so
    // each caption change adds exactly one entry to stacks.
    FakeHost::setToolBarCaption(caption);
    stacks << trace::currentStack().join(u' ');
}

void TracedHost::setSourceCaption(const QString& caption)
{
    FakeHost::setSourceCaption(caption);
    stacks << trace::currentStack().join(u' ');
}

void TracedHost::setTargetCaption(const QString& caption)
{
    FakeHost::setTargetCaption(caption);
    stacks << trace::currentStack().join(u' ');
}

platform::MenuItem* unitItem(const QMenu& units, const QString& name)
{
    // A missing item records a failure without stopping the test and returns nullptr, so callers
    // must still check the result.
    platform::MenuItem* found = platform::findItem(units, name);
    EXPECT_NE(found, nullptr) << "no menu item " << name.toStdString();
    return found;
}

std::map<QString, ItemState> itemStates(const QMenu& units)
{
    std::map<QString, ItemState> all;
    // findChildren searches recursively, so items in nested submenus are included; the map is
    // keyed by object name, so a repeated name keeps only the last item's state.
    for (platform::MenuItem* it : units.findChildren<platform::MenuItem*>())
        all[it->objectName()] = {it->isMenuChecked(), it->isEnabled()};
    return all;
}

void expectNothingChosen(const QMenu& units)
{
    // Passes only when every item in the menu, nested ones included, is both unchecked and
    // enabled.
    for (const platform::MenuItem* it : units.findChildren<platform::MenuItem*>()) {
        EXPECT_FALSE(it->isMenuChecked()) << it->objectName().toStdString();
        EXPECT_TRUE(it->isEnabled()) << it->objectName().toStdString();
    }
}

FreshWindow::FreshWindow(const QString& window, const QString& traceSource)
{
    // The trace source is set on the host before the menu is filled, so it is already in place
    // when fillUnitsMenu receives this host.
    host.source = traceSource;
    measures::fillUnitsMenu(units, window, host);
}

void FreshWindow::choose(const char* name) const
{
    // A name with no item triggers nothing.
    if (platform::MenuItem* found = item(name))
        found->trigger();
}

void FreshWindow::convert(const char* typed, const char* source, const char* target)
{
    // Follows the order a user would: choose the source unit, type into the first box, then choose
    // the target, with the text written between the two choices.
    choose(source);
    host.text1 = latin(typed);
    choose(target);
}

UnitsMenuTest::UnitsMenuTest(QString window, QString menuName, QString traceSource)
    : m_window(std::move(window)), m_menuName(std::move(menuName)), m_traceSource(std::move(traceSource))
{
}

void UnitsMenuTest::SetUp()
{
    // Runs the base setup first, then names the menu before filling it, just as FreshWindow fills
    // it but under the fixture's menu name.
    GuiTest::SetUp();
    host.source = m_traceSource;
    units.setObjectName(m_menuName);
    measures::fillUnitsMenu(units, m_window, host);
}

void UnitsMenuTest::choose(const QString& name) const
{
    if (platform::MenuItem* found = item(name))
        found->trigger();
}

void UnitsMenuTest::open(const QString& titleName) const
{
    // ASSERT only returns from this helper, not from the calling test.
    QMenu* menu = platform::findSubmenu(units, titleName);
    ASSERT_NE(menu, nullptr) << titleName.toStdString();
    // Emits aboutToShow directly, so the slots connected to it run without the submenu ever being
    // shown.
    emit menu->aboutToShow();
}

void UnitsMenuTest::popUp(const char* titleName) const
{
    QMenu* menu = platform::findSubmenu(units, latin(titleName));
    ASSERT_NE(menu, nullptr) << titleName;
    // Unlike open, this really shows and then hides the submenu, so the show and hide handling
    // runs as it would for an actual popup.
    menu->popup(QPoint(0, 0));
    menu->hide();
}

std::unique_ptr<FreshWindow> UnitsMenuTest::convertAfresh(const char* typed, const char* source, const char* target,
                                                          const std::map<QString, platform::Currency>& before,
                                                          const QString& box)
{
    // A new window on each call keeps earlier choices on the fixture's menu from affecting this
    // conversion.
    auto fresh = std::make_unique<FreshWindow>(m_window, m_traceSource);
    fresh->host.text2 = box;
    for (const auto& [name, value] : before)
        fresh->host.results[name] = value;
    // Clearing the desktop messages leaves only those raised by this conversion for the caller to
    // check.
    desktop.messages.clear();
    fresh->convert(typed, source, target);
    return fresh;
}

std::map<QString, ItemState> UnitsMenuTest::statesAfterSource(const measures::Measure& measure,
                                                              const measures::Unit& unit) const
{
    // Starts from the current states and overrides only the units of this measure. Units are
    // matched by address, so unit must be an element of measure.units. For units A and B with A
    // chosen, A's source is checked and B's is not, both sources are enabled, both targets are
    // unchecked, and only A's own target is disabled.
    std::map<QString, ItemState> expected = states();
    for (const measures::Unit& other : measure.units) {
        const bool own = &other == &unit;
        expected[latin(other.source.name)] = {own, true};
        expected[latin(other.target.name)] = {false, !own};
    }
    return expected;
}

// ---- The outline of a "&Units" menu --------------------------------------------

QStringList unitItemNames(const QMenu& menu)
{
    QStringList names;
    // Depth first, so items inside a submenu appear at the submenu's place; separators and actions
    // that are not MenuItems are skipped.
    for (QAction* action : menu.actions()) {
        if (action->menu())
            names += unitItemNames(*action->menu());
        else if (qobject_cast<platform::MenuItem*>(action))
            names << action->objectName();
    }
    return names;
}

std::map<QString, QString> writtenTexts(QMenu& units, FakeHost& host, Quoting quoting)
{
    // With Quoted, a label text x comes out wrapped in double quotes; otherwise it is left as is.
    const auto quoted = [quoting](const QString& text) {
        return quoting == Quoting::Quoted ? QStringLiteral("\"") + text + u'"' : text;
    };
    std::map<QString, QString> texts;
    const QStringList names = unitItemNames(units);
    // Triggers every item from last to first. Before each trigger both labels are reset to "?", so
    // only the labels that item wrote are reported. An item that writes "?" itself looks as if it
    // wrote nothing.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        const QString unset = QStringLiteral("?");
        host.label2 = host.label3 = unset;
        platform::MenuItem* item = platform::findItem(units, *it);
        EXPECT_TRUE(item->isEnabled()) << it->toStdString();
        item->trigger();
        // Each visited name gets an entry, so an item that writes neither label maps to an empty
        // string.
        QString& text = texts[*it];
        if (host.label2 != unset)
            text += QStringLiteral(" Label2 ") + quoted(host.label2);
        if (host.label3 != unset)
            text += QStringLiteral(" Label3 ") + quoted(host.label3);
    }
    return texts;
}

std::map<QString, QString> writtenTexts(const QString& window, Quoting quoting)
{
    // Uses a window filled from scratch, so the triggers do not touch any fixture menu.
    FreshWindow fresh(window);
    return writtenTexts(fresh.units, fresh.host, quoting);
}

namespace {

void outlineLevel(QMenu& menu, int level, FakeHost& host, const std::map<QString, QString>& texts, QString& out)
{
    // Each nesting level indents by two spaces.
    const QString indent(2 * level, u' ');
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            out += indent + QStringLiteral("---- ") + action->objectName() + u'\n';
            continue;
        }
        const auto* item = qobject_cast<platform::MenuItem*>(action);
        // MenuItems report their own tag; other actions, such as submenu titles, fall back to a
        // "tag" property, which gives an empty tag when it is absent.
        const QString tag = item ? item->tag() : action->property("tag").toString();
        out += indent + action->objectName() + QStringLiteral(" \"") + action->text() + QStringLiteral("\" [") + tag
            + u']';
        if (QMenu* sub = action->menu()) {
            // Only top-level submenus have their toolbar text captured. The host's toolbar is
            // cleared and aboutToShow is emitted, so the text shown is exactly what opening that
            // submenu wrote.
            if (level == 0) {
                host.toolBar.clear();
                emit sub->aboutToShow();
                out += QStringLiteral(" ToolBar \"") + host.toolBar + u'"';
            }
            out += u'\n';
            outlineLevel(*sub, level + 1, host, texts, out);
        } else {
            const auto found = texts.find(action->objectName());
            // A leaf with no entry in texts is marked "(no handler)", so every leaf ends in either
            // that mark or its recorded label text.
            out += (found == texts.end() ? QStringLiteral(" (no handler)") : found->second) + u'\n';
        }
    }
}

} // namespace

QString outline(QMenu& units, FakeHost& host, const std::map<QString, QString>& texts)
{
    QString out;
    outlineLevel(units, 0, host, texts, out);
    return out;
}

void expectSameLines(const QString& actual, const char* expected)
{
    const QStringList got = actual.split(u'\n');
    const QStringList want = QString::fromUtf8(expected).split(u'\n');
    // Stops at the first differing line and reports it numbered from 1; the shorter side shows
    // "(end)". A trailing newline splits into an empty last line, so both sides must agree on it.
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QString g = i < got.size() ? got[i] : QStringLiteral("(end)");
        const QString w = i < want.size() ? want[i] : QStringLiteral("(end)");
        if (g != w) {
            ADD_FAILURE() << "line " << i + 1 << "\n  actual:   [" << g.toStdString() << "]\n  expected: ["
                          << w.toStdString() << "]";
            return;
        }
    }
}

// ---- The real converter window ---------------------------------------------------

ConverterWindowTest::ConverterWindowTest(QString window, QString unitsName)
    : m_window(std::move(window)), m_units(std::move(unitsName))
{
}

void ConverterWindowTest::SetUp()
{
    GuiTest::SetUp();
    // The converter windows are registered after the base setup, so ConverterWindow::window can
    // find them by name in each test.
    converter::registerWindows();
}

converter::ConverterWindow& ConverterWindowTest::window() const
{
    converter::ConverterWindow& w = converter::ConverterWindow::window(m_window);
    // Shows the form every time it is fetched, so callers always get a shown window.
    w.showForm();
    return w;
}

converter::ConverterWindow& ConverterWindowTest::reloaded(converter::ConverterWindow& w) const
{
    // The form is unloaded and released forms are flushed before fetching again, so the window
    // returned has been through a full reload.
    w.unload();
    platform::flushReleasedForms();
    return window();
}

platform::MenuItem* ConverterWindowTest::item(converter::ConverterWindow& w, const char* name)
{
    return platform::findItem(w.unitsMenu(), latin(name));
}

std::int64_t ConverterWindowTest::count(converter::ConverterWindow& w, const QString& resultValue)
{
    // Returns the raw count stored in the Currency result, not a formatted number.
    return w.resultValue(resultValue).count();
}

std::int64_t ConverterWindowTest::count(converter::ConverterWindow& w, const char* resultValue)
{
    return count(w, latin(resultValue));
}

void ConverterWindowTest::chooseOn(QWidget& panel, const QStringList& path)
{
    // The path is given to the desktop, prefixed with the units menu name, before the right-button
    // press on the panel.
    desktop.choose(QStringList{m_units} + path);
    QTest::mousePress(&panel, Qt::RightButton);
}

void ConverterWindowTest::chooseItem(converter::ConverterWindow& w, const char* name)
{
    platform::MenuItem* found = item(w, name);
    ASSERT_NE(found, nullptr) << name;
    // Builds the path by walking the item's parents up to the units menu itself, which is
    // excluded. An item inside the submenu Length gives the path Length then the item name.
    QStringList itemPath{found->objectName()};
    for (const QObject* o = found->parent(); o && o != &w.unitsMenu(); o = o->parent())
        itemPath.prepend(o->objectName());
    choose(w, itemPath);
}

void ConverterWindowTest::openTitle(converter::ConverterWindow& w, const QString& title)
{
    // The popup answer is registered before the right-button press on the toolbar. It looks up the
    // title under the units menu, then pops up and hides that title's submenu.
    desktop.answerPopup([units = m_units, title](QMenu& menu) {
        QAction* item = testing_support::TestDesktop::findAction(menu, {units, title});
        ASSERT_TRUE(item && item->menu());
        item->menu()->popup(QPoint(0, 0));
        item->menu()->hide();
    });
    QTest::mousePress(&w.toolBar(), Qt::RightButton);
}

void ConverterWindowTest::expectEveryPairConverts(
    converter::ConverterWindow& w, std::initializer_list<const measures::Measure*> all,
    const std::function<void(const measures::Measure&, const char*)>& choose)
{
    // An empty choose falls back to choosing items through the units menu.
    const auto chooseIn = [&](const measures::Measure& m, const char* name) {
        if (choose)
            choose(m, name);
        else
            chooseItem(w, name);
    };
    // With 1 in the first box, each converted result should equal the factor itself.
    w.text1().setText(QStringLiteral("1"));
    for (const measures::Measure* m : all) {
        for (int s = 0; s < m->unitCount(); ++s) {
            const measures::Unit& source = m->units[static_cast<std::size_t>(s)];
            chooseIn(*m, source.source.name);
            ASSERT_TRUE(item(w, source.source.name)->isMenuChecked());
            for (int t = 0; t < m->unitCount(); ++t) {
                if (t == s)
                    continue;
                const measures::Unit& target = m->units[static_cast<std::size_t>(t)];
                SCOPED_TRACE(std::string(source.source.name) + " -> " + target.target.name);
                const double f = m->factor(s, t);
                // Factors at or above this limit are expected to leave the preset "kept" text in
                // place and to add exactly one desktop message.
                const bool fits = f < 922337203685477.5;
                const QString expected = fits ? measures::shownNumber(platform::Currency::fromDouble(f))
                                              : QStringLiteral("kept");
                // The second box is reset before every target so an unchanged box can be told
                // apart from a written one.
                w.text2().setText(QStringLiteral("kept"));
                const std::size_t messages = desktop.messages.size();
                chooseIn(*m, target.target.name);
                EXPECT_EQ(w.label3().caption(), QString::fromUtf8(target.target.shown));
                EXPECT_EQ(w.text2().text(), expected);
                EXPECT_EQ(desktop.messages.size(), messages + (fits ? 0 : 1));
            }
        }
    }
}

void expectOverflowMessage(const testing_support::TestDesktop& desktop)
{
    // Requires exactly one message, with the Exclamation icon and the text Overflow.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Overflow"));
}

std::shared_ptr<ErrorReport> closeNextErrorWindow()
{
    // The report is shared with the modal handler and filled only when the next modal window
    // appears; until then shown stays false.
    auto report = std::make_shared<ErrorReport>();
    testing_support::whenModal([report](QWidget* w) {
        auto* window = qobject_cast<trace::ErrorWindow*>(w);
        ASSERT_NE(window, nullptr) << "the modal window is not the error window";
        report->shown = true;
        report->number = window->lblErr()->text();
        report->text = window->lblErrMsg()->text();
        const platform::TabList& stack = *window->lstStack();
        for (int i = 0; i < stack.count(); ++i)
            report->stack << stack.item(i)->text();
        // Records the trace stack while the error window is open, then clicks the first button to
        // close it.
        report->traceDuring = trace::currentStack();
        window->cmdButton(0)->click();
    });
    return report;
}

// ---- Units, factors and published tables -------------------------------------

Decimal parseDecimal(const char* text)
{
    // Only digits, one point and an optional exponent are read. Each digit after the point lowers
    // the exponent by one, and the exponent after the e is added at the end. Example: "1.25e3"
    // gives digits 125 and exponent -2 + 3 = 1.
    Decimal d;
    bool point = false;
    const char* p = text;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            point = true;
            continue;
        }
        d.digits = d.digits * 10 + static_cast<std::uint64_t>(*p - '0');
        if (point)
            --d.exponent;
    }
    if (*p)
        d.exponent += std::atoi(p + 1);
    return d;
}

Decimal decimal(const char* text, int shift)
{
    Decimal d = parseDecimal(text);
    d.exponent += shift;
    // Normalizes by moving trailing zeros into the exponent and giving zero exponent 0. Example:
    // "1200" with shift 0 gives digits 12 and exponent 2, and "0.0" gives 0 and 0.
    while (d.digits != 0 && d.digits % 10 == 0) {
        d.digits /= 10;
        ++d.exponent;
    }
    if (d.digits == 0)
        d.exponent = 0;
    return d;
}

int unitIndexOfItem(const measures::Measure& m, const char* item)
{
    // Matches either the source or the target item name and returns the first such unit; -1 means
    // neither matched.
    for (int i = 0; i < m.unitCount(); ++i) {
        const measures::Unit& u = m.units[static_cast<std::size_t>(i)];
        if (std::strcmp(u.source.name, item) == 0 || std::strcmp(u.target.name, item) == 0)
            return i;
    }
    return -1;
}

namespace {

double factorOfUnits(const measures::Measure& m, int s, int t, const char* source, const char* target)
{
    // A missing unit records a failure and yields 0.0 instead of calling factor with a negative
    // index.
    EXPECT_TRUE(s >= 0 && t >= 0) << source << " -> " << target;
    return s >= 0 && t >= 0 ? m.factor(s, t) : 0.0;
}

} // namespace

double factorOf(const measures::Measure& m, const char* sourceItem, const char* targetItem)
{
    // Looks units up by their menu item names, while factorOfKeys looks them up by unit key.
    return factorOfUnits(m, unitIndexOfItem(m, sourceItem), unitIndexOfItem(m, targetItem), sourceItem, targetItem);
}

double factorOfKeys(const measures::Measure& m, const char* sourceKey, const char* targetKey)
{
    return factorOfUnits(m, measures::unitIndex(m, sourceKey), measures::unitIndex(m, targetKey), sourceKey,
                         targetKey);
}

ItemUnit unitOfItem(const QString& window, const char* item)
{
    // Searches only the measures of the named window, skips entries without a measure, and returns
    // the first unit whose item name matches; otherwise it records a failure and returns an empty
    // result.
    for (const measures::WindowMeasures& w : measures::windowMeasures()) {
        if (latin(w.window) != window)
            continue;
        for (const measures::UnitsEntry& entry : w.units) {
            if (!entry.measure)
                continue;
            const int u = unitIndexOfItem(*entry.measure, item);
            if (u >= 0)
                return {entry.measure, &entry.measure->units[static_cast<std::size_t>(u)]};
        }
    }
    ADD_FAILURE() << "no unit item " << item << " in " << window.toStdString();
    return {};
}

QString targetShown(const QString& window, const char* targetItem)
{
    const ItemUnit found = unitOfItem(window, targetItem);
    // An item that is not found gives a placeholder text instead of an empty one, so the resulting
    // mismatch is easy to read.
    return found.unit ? QString::fromUtf8(found.unit->target.shown) : QStringLiteral("(no such target)");
}

QString targetShown(const measures::Measure& m, const char* targetItem)
{
    for (const measures::Unit& u : m.units) {
        if (std::strcmp(u.target.name, targetItem) == 0)
            return QString::fromUtf8(u.target.shown);
    }
    return QStringLiteral("(no such target)");
}

void expectPublishedTable(const measures::Measure& m, const char* table)
{
    // Expects one row per unit. Splitting on '|' gives unitCount + 3 cells, because of the leading
    // and trailing pipes and the name column: a two-unit row "| name | a | b |" yields five cells.
    const QStringList rows = latin(table).trimmed().split(u'\n');
    ASSERT_EQ(rows.size(), m.unitCount());
    for (int s = 0; s < m.unitCount(); ++s) {
        const QStringList cells = rows[s].split(u'|');
        ASSERT_EQ(cells.size(), m.unitCount() + 3) << rows[s].toStdString();
        EXPECT_EQ(cells[1].trimmed(), latin(m.units[s].source.shown));
        for (int t = 0; t < m.unitCount(); ++t) {
            const QString cell = cells[t + 2].trimmed();
            // An empty cell counts as factor 0.0, and the comparison is exact with no tolerance.
            const double published = cell.isEmpty() ? 0.0 : std::strtod(cell.toLatin1().constData(), nullptr);
            EXPECT_EQ(m.factor(s, t), published) << m.units[s].key << " -> " << m.units[t].key;
        }
    }
}

FactorSpread factorSpread(const measures::Measure& m)
{
    FactorSpread spread;
    // Only pairs of different units are examined. zeros counts factors whose Currency count is 0,
    // and overflows counts factors for which fromDouble throws a RuntimeError.
    for (int s = 0; s < m.unitCount(); ++s) {
        for (int t = 0; t < m.unitCount(); ++t) {
            if (s == t)
                continue;
            const double f = m.factor(s, t);
            spread.largest = std::max(spread.largest, f);
            spread.smallest = std::min(spread.smallest, f);
            try {
                spread.zeros += platform::Currency::fromDouble(f).count() == 0;
            } catch (const platform::RuntimeError&) {
                ++spread.overflows;
            }
        }
    }
    return spread;
}

} // namespace measures_test
