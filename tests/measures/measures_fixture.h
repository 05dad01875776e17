// What the measures tests share: a stand-in for a converter window (the panels
// and boxes the measures write, and a "&Units" menu filled from the registry),
// the outline of such a menu, the real converter windows driven through their
// popup menus, the error window's answer, and the arithmetic of factor checks.
#pragma once

#include "converter/converter_window.h"
#include "measures/measure.h"
#include "measures/mechanism.h"
#include "measures/registry.h"
#include "measures/units_host.h"
#include "platform/menu.h"

#include "support/test_desktop.h"

#include <QMenu>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

namespace measures_test {

QString latin(const char* text);

// Object names: a path through menus, or a list to compare with.
QStringList path(std::initializer_list<const char*> names);

// ---- A stand-in window -------------------------------------------------------

class FakeHost : public measures::UnitsHost {
public:
    void setToolBarCaption(const QString& caption) override { toolBar = caption; }
    void setSourceCaption(const QString& caption) override { label2 = caption; }
    void setTargetCaption(const QString& caption) override { label3 = caption; }
    QString valueText() const override { return text1; }
    void setResultText(const QString& text) override { text2 = text; }
    platform::Currency& resultValue(const QString& name) override { return results[name]; }
    QString traceSource() const override { return source; }

    QString toolBar = QStringLiteral("ToolBar");
    QString label2 = QStringLiteral("Source Units");
    QString label3 = QStringLiteral("Target Units");
    QString text1;
    QString text2;
    std::map<QString, platform::Currency> results;
    QString source;
};

// Notes the procedure stack each time a handler writes a caption panel.
class TracedHost : public FakeHost {
public:
    void setToolBarCaption(const QString& caption) override;
    void setSourceCaption(const QString& caption) override;
    void setTargetCaption(const QString& caption) override;

    QStringList stacks;
};

// The unit item of that name in a menu; a failure where there is none.
platform::MenuItem* unitItem(const QMenu& units, const QString& name);

// A unit item's check mark and whether it can be chosen.
struct ItemState {
    bool checked;
    bool enabled;
    friend bool operator==(const ItemState&, const ItemState&) = default;
};

// Every unit item of a menu, by name.
std::map<QString, ItemState> itemStates(const QMenu& units);

// No source chosen: no item checked, none disabled.
void expectNothingChosen(const QMenu& units);

// A window's "&Units" menu on a stand-in window of its own, as one row of a
// conversion table wants it.
class FreshWindow {
public:
    explicit FreshWindow(const QString& window, const QString& traceSource = {});

    platform::MenuItem* item(const char* name) const { return unitItem(units, latin(name)); }
    // Chooses an item as the user does: a disabled item does nothing.
    void choose(const char* name) const;
    // Chooses the source item, types the text, chooses the target item.
    void convert(const char* typed, const char* source, const char* target);

    FakeHost host;
    QMenu units;
};

// One row of a conversion table: typed text, source item, target item, and
// the text shown.
struct Conversion {
    const char* typed;
    const char* source;
    const char* target;
    const char* shown; // kOverflow (or a table's own mark): nothing is shown
};

// The product does not fit the result value.
constexpr const char* kOverflow = nullptr;

// A window's "&Units" menu on a stand-in window; items are chosen directly.
class UnitsMenuTest : public testing_support::GuiTest {
protected:
    explicit UnitsMenuTest(QString window, QString menuName = QStringLiteral("mnuItems"), QString traceSource = {});
    void SetUp() override;

    platform::MenuItem* item(const QString& name) const { return unitItem(units, name); }
    platform::MenuItem* item(const char* name) const { return item(latin(name)); }
    // Chooses an item as the user does: a disabled item does nothing.
    void choose(const QString& name) const;
    void choose(const char* name) const { choose(latin(name)); }
    // Opens a measure's title item, as the popup menu does.
    void open(const QString& titleName) const;
    void open(const char* titleName) const { open(latin(titleName)); }
    // Pops up a measure's title submenu and closes it again.
    void popUp(const char* titleName) const;
    bool checked(const char* name) const { return item(name)->isMenuChecked(); }
    bool enabled(const char* name) const { return item(name)->isEnabled(); }
    std::map<QString, ItemState> states() const { return itemStates(units); }
    // The states as they are, but for `unit`'s measure as choosing its source
    // leaves it: that source alone checked, that target alone disabled.
    std::map<QString, ItemState> statesAfterSource(const measures::Measure& measure,
                                                   const measures::Unit& unit) const;
    platform::Currency& result(const QString& name) { return host.results[name]; }
    platform::Currency& result(const char* name) { return result(latin(name)); }
    std::int64_t count(const QString& name) { return result(name).count(); }
    platform::Currency cyResult() { return result(QStringLiteral("cyResult")); }

    // One conversion on a stand-in window of its own, as an earlier one left
    // it: `box` in the result box, `before` in the result values. Drops the
    // messages so far, chooses the source, types the text, chooses the target.
    std::unique_ptr<FreshWindow> convertAfresh(const char* typed, const char* source, const char* target,
                                               const std::map<QString, platform::Currency>& before,
                                               const QString& box = QStringLiteral(" 7"));
    std::unique_ptr<FreshWindow> convertAfresh(const Conversion& row,
                                               const std::map<QString, platform::Currency>& before)
    {
        return convertAfresh(row.typed, row.source, row.target, before);
    }

    FakeHost host;
    QMenu units;

private:
    QString m_window;
    QString m_menuName;
    QString m_traceSource;
};

// ---- The outline of a "&Units" menu --------------------------------------------
//
// One line per menu entry, indented by level:
//   name "caption" [tag] Label2|Label3 <text the handler writes>
//   name "caption" [tag] ToolBar "<caption>"      (a measure's title item)
//   ---- name                                      (a separator)

// The unit items of a menu and its submenus, in menu order.
QStringList unitItemNames(const QMenu& menu);

// How the outline writes a caption panel's text: as it is, or in quotes.
enum class Quoting { Plain, Quoted };

// What each unit item's handler writes on Label2 or Label3, by item. Choosing
// the items from the last back to the first chooses every measure's targets
// before its sources, so no target item is disabled when its turn comes.
std::map<QString, QString> writtenTexts(QMenu& units, FakeHost& host, Quoting quoting = Quoting::Plain);
// The same on a stand-in window of its own.
std::map<QString, QString> writtenTexts(const QString& window, Quoting quoting = Quoting::Plain);

// The outline of a menu; opens each title item to see what it writes.
QString outline(QMenu& units, FakeHost& host, const std::map<QString, QString>& texts);

// Reports the first line that differs, not the whole tree.
void expectSameLines(const QString& actual, const char* expected);

// ---- The real converter window ---------------------------------------------------

class ConverterWindowTest : public testing_support::GuiTest {
protected:
    explicit ConverterWindowTest(QString window, QString unitsName = QStringLiteral("mnuItems"));
    void SetUp() override;

    // The window, loaded and shown.
    converter::ConverterWindow& window() const;
    // Unloads the window and loads it afresh.
    converter::ConverterWindow& reloaded(converter::ConverterWindow& w) const;
    static platform::MenuItem* item(converter::ConverterWindow& w, const char* name);
    static std::int64_t count(converter::ConverterWindow& w, const QString& resultValue);
    static std::int64_t count(converter::ConverterWindow& w, const char* resultValue);

    // A right press on `panel`, answered with the item at the end of `path`
    // below "&Units".
    void chooseOn(QWidget& panel, const QStringList& path);
    // The same on ToolBar.
    void choose(converter::ConverterWindow& w, const QStringList& path) { chooseOn(w.toolBar(), path); }
    // The same for a unit item, wherever it stands below "&Units".
    void chooseItem(converter::ConverterWindow& w, const char* name);
    // Opens a measure's title item in the popup menu and closes the menu.
    void openTitle(converter::ConverterWindow& w, const QString& title);
    void openTitle(converter::ConverterWindow& w, const char* title) { openTitle(w, latin(title)); }

    // Every pair of the measures, a typed 1: the target item converts with
    // its own pair's factor (and shows the factor / 100), or reports the
    // overflow and keeps the box. `choose` chooses an item of a measure
    // (by default through chooseItem).
    void expectEveryPairConverts(converter::ConverterWindow& w, std::initializer_list<const measures::Measure*> all,
                                 const std::function<void(const measures::Measure&, const char*)>& choose = {});

private:
    QString m_window;
    QString m_units;
};

// The one message box of an overflow.
void expectOverflowMessage(const testing_support::TestDesktop& desktop);

// What the error window showed before the test closed it.
struct ErrorReport {
    bool shown = false;
    QString number;
    QString text;
    QStringList stack;       // the procedure stack list, line by line
    QStringList traceDuring; // the procedure stack while the window was open

    QString lastEntry() const { return stack.isEmpty() ? QString() : stack.last(); }
};

// Answers the next error window: notes what it shows, then presses "&Close".
std::shared_ptr<ErrorReport> closeNextErrorWindow();

// ---- Units, factors and published tables -------------------------------------

// The largest result value.
constexpr double kLargestResult = 922337203685477.5807;

// A unit's value as printed, by its source item, target item or key.
struct PublishedValue {
    const char* name;
    const char* value;
};

// A constant as printed, by source and target items or by unit keys.
struct PublishedFactor {
    const char* source;
    const char* target;
    double factor;
};

// A decimal number given as text: digits x 10^exponent.
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// The digits as written.
Decimal parseDecimal(const char* text);
// Times 10^shift, without trailing zeros; zero has the exponent 0.
Decimal decimal(const char* text, int shift = 0);

// The index of the unit whose source or target item has that name, or -1.
int unitIndexOfItem(const measures::Measure& m, const char* item);
// The factor of a pair; a failure where either unit is missing.
double factorOf(const measures::Measure& m, const char* sourceItem, const char* targetItem);
double factorOfKeys(const measures::Measure& m, const char* sourceKey, const char* targetKey);

// The measure of a window that holds an item, and the unit of the item; a
// failure where there is none.
struct ItemUnit {
    const measures::Measure* measure = nullptr;
    const measures::Unit* unit = nullptr;
};
ItemUnit unitOfItem(const QString& window, const char* item);

// What a target item writes on Label3.
QString targetShown(const QString& window, const char* targetItem);
QString targetShown(const measures::Measure& m, const char* targetItem);

// The factors are the table: a line per source unit, "| shown name | factor
// into each target ... |", empty on the diagonal.
void expectPublishedTable(const measures::Measure& m, const char* table);

// Every pair of different units for a typed 1.
struct FactorSpread {
    int overflows = 0; // beyond the result value's range
    int zeros = 0;     // stores 0
    double largest = 0;
    double smallest = 1e300;
};
FactorSpread factorSpread(const measures::Measure& m);

} // namespace measures_test
