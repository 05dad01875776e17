// A stand-in for a converter window: the panels and boxes the measures write,
// and a "&Units" menu filled from the registry.
#pragma once

#include "measures/measure.h"
#include "measures/mechanism.h"
#include "measures/registry.h"
#include "measures/units_host.h"
#include "platform/menu.h"

#include "support/test_desktop.h"

#include <QMenu>

#include <map>

namespace measures_test {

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

// frmLength's "&Units" menu on a fake window; menu items are chosen directly.
class UnitsMenuTest : public testing_support::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        units.setObjectName(QStringLiteral("mnuItems"));
        measures::fillUnitsMenu(units, QStringLiteral("frmLength"), host);
    }

    platform::MenuItem* item(const QString& name) const
    {
        platform::MenuItem* found = platform::findItem(units, name);
        EXPECT_NE(found, nullptr) << "no menu item " << name.toStdString();
        return found;
    }
    // Chooses an item as the user does: a disabled item does nothing.
    void choose(const QString& name) const
    {
        if (platform::MenuItem* found = item(name))
            found->trigger();
    }
    // Opens a measure's title item, as the popup menu does.
    void open(const QString& titleName) const
    {
        QMenu* menu = platform::findSubmenu(units, titleName);
        ASSERT_NE(menu, nullptr) << titleName.toStdString();
        emit menu->aboutToShow();
    }
    platform::Currency cyResult() { return host.results[QStringLiteral("cyResult")]; }

    FakeHost host;
    QMenu units;
};

} // namespace measures_test
