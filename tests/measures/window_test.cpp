// The measures in the real frmLength, chosen from its popup menu.
#include "measures_fixture.h"

#include "converter/converter_window.h"
#include "converter/windows.h"
#include "measures/length_window.h"
#include "platform/form.h"
#include "trace/trace.h"

#include <QTest>

using converter::ConverterWindow;

namespace {

const QString kUnits = QStringLiteral("mnuItems");

class LengthWindowTest : public testing_support::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        trace::resetForTests();
        converter::registerWindows();
    }
    void TearDown() override
    {
        trace::resetForTests();
        GuiTest::TearDown();
    }

    static ConverterWindow& window()
    {
        ConverterWindow& w = ConverterWindow::window(QStringLiteral("frmLength"));
        w.showForm();
        return w;
    }
    // A right press on ToolBar, answered with the item at the end of `path`.
    void choose(ConverterWindow& w, const QStringList& path)
    {
        desktop.choose(QStringList{kUnits} + path);
        QTest::mousePress(&w.toolBar(), Qt::RightButton);
    }
    // Opens a measure's title item in the popup menu and closes the menu.
    void openTitle(ConverterWindow& w, const QString& title)
    {
        desktop.answerPopup([title](QMenu& menu) {
            QAction* item = testing_support::TestDesktop::findAction(menu, {kUnits, title});
            ASSERT_TRUE(item && item->menu());
            item->menu()->popup(QPoint(0, 0));
            item->menu()->hide();
        });
        QTest::mousePress(&w.toolBar(), Qt::RightButton);
    }
    static platform::MenuItem* item(ConverterWindow& w, const char* name)
    {
        return platform::findItem(w.unitsMenu(), QString::fromLatin1(name));
    }
};

QStringList path(const char* a, const char* b, const char* c, const char* d = nullptr)
{
    QStringList p{QString::fromLatin1(a), QString::fromLatin1(b), QString::fromLatin1(c)};
    if (d)
        p << QString::fromLatin1(d);
    return p;
}

// The menu path of a unit item below the "&Units" menu of frmLength.
QStringList pathOf(const platform::MenuItem& item, const QMenu& units)
{
    QStringList p{item.objectName()};
    for (const QObject* o = item.parent(); o && o != &units; o = o->parent())
        p.prepend(o->objectName());
    return p;
}

} // namespace

TEST_F(LengthWindowTest, ConvertsThroughThePopupMenu)
{
    ConverterWindow& w = window();
    openTitle(w, QStringLiteral("mnuLengthConversion"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Length Measure"));

    choose(w, path("mnuLengthConversion", "FromSourceLengthConversion", "mnuSAmericanMeasure", "FromMiles"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Mile"));
    EXPECT_TRUE(item(w, "FromMiles")->isMenuChecked());
    EXPECT_FALSE(item(w, "ToMiles")->isEnabled());
    QTest::keyClicks(&w.text1(), QStringLiteral("-2.5"));
    choose(w, path("mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTAmericanMeasure", "ToFeet"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Feet"));
    EXPECT_EQ(w.text2().text(), QStringLiteral("-13200"));

    openTitle(w, QStringLiteral("mnuAngles"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Angle Measure"));
    choose(w, path("mnuAngles", "mnuSourceAngle", "FromRadians"));
    w.text1().setText(QStringLiteral("1"));
    choose(w, path("mnuAngles", "mnuTargetAngle", "ToMils"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1018.6"));

    openTitle(w, QStringLiteral("mnuEnergyMeasure"));
    EXPECT_EQ(w.toolBar().caption(), QStringLiteral("            Energy Measure"));
    choose(w, path("mnuEnergyMeasure", "mnuSourceEnergyMeasure", "FromBritishThermalUnitIntl"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("BTU (International)"));
    choose(w, path("mnuEnergyMeasure", "mnuTargetEnergyMeasure", "ToJoule"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 1055.056"));
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")).count(), 1055056000);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(LengthWindowTest, SharedResultShownAgainByATargetWithoutSource)
{
    ConverterWindow& w = window();
    choose(w, path("mnuEnergyMeasure", "mnuTargetEnergyMeasure", "ToQuad"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Quad"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 0"));

    choose(w, path("mnuAngles", "mnuSourceAngle", "FromDegrees"));
    w.text1().setText(QStringLiteral("1"));
    choose(w, path("mnuAngles", "mnuTargetAngle", "ToMils"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 17.777921"));
    w.text2().clear();
    choose(w, path("mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTMetricMeasure", "ToMeters"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Meter"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 17.777921"));
}

TEST_F(LengthWindowTest, OverflowTellsTheUserAndKeepsTheResult)
{
    ConverterWindow& w = window();
    choose(w, path("mnuAngles", "mnuSourceAngle", "FromRevolutions"));
    w.text1().setText(QStringLiteral("7116799.99"));
    choose(w, path("mnuAngles", "mnuTargetAngle", "ToSeconds"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223372026866.13"));
    const platform::Currency before = w.resultValue(QStringLiteral("cyResult"));

    w.text1().setText(QStringLiteral("7116800"));
    choose(w, path("mnuAngles", "mnuTargetAngle", "ToSeconds"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Second"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223372026866.13"));
    EXPECT_EQ(w.resultValue(QStringLiteral("cyResult")), before);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Overflow"));
    EXPECT_TRUE(w.isVisible());

    // The window goes on: a Length overflow, then a conversion that fits.
    choose(w, path("mnuLengthConversion", "FromSourceLengthConversion", "mnuSAstronomical", "FromLightYears"));
    w.text1().setText(QStringLiteral("1"));
    choose(w, path("mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTNauticalMeasure", "ToFathom"));
    EXPECT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Fathom"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 9223372026866.13"));
    choose(w, path("mnuLengthConversion", "mnuToSourceLenghtConversion", "mnuTNauticalMeasure", "ToNauticalMiles"));
    EXPECT_EQ(w.text2().text(), QStringLiteral(" 5108278380560.8"));
}

TEST_F(LengthWindowTest, UnloadingForgetsSourcesAndDisabledTargets)
{
    ConverterWindow* w = &window();
    choose(*w, path("mnuLengthConversion", "FromSourceLengthConversion", "mnuSMetricMeasure", "FromDecimeters"));
    choose(*w, path("mnuAngles", "mnuSourceAngle", "FromMils"));
    EXPECT_FALSE(item(*w, "ToDecimeters")->isEnabled());
    w->unload();
    platform::flushReleasedForms();
    w = &window();
    for (platform::MenuItem* it : w->unitsMenu().findChildren<platform::MenuItem*>()) {
        EXPECT_FALSE(it->isMenuChecked()) << it->objectName().toStdString();
        EXPECT_TRUE(it->isEnabled()) << it->objectName().toStdString();
    }
}

// Every source and target of the three measures, through the popup menu: the
// item converts with its own pair's factor (a typed 1 shows the factor / 100),
// or reports the overflow.
TEST_F(LengthWindowTest, EveryPairConvertsThroughThePopupMenu)
{
    ConverterWindow& w = window();
    w.text1().setText(QStringLiteral("1"));
    for (const measures::Measure* m :
         {&measures::angleMeasure(), &measures::energyMeasure(), &measures::lengthMeasure()}) {
        for (int s = 0; s < m->unitCount(); ++s) {
            const measures::Unit& source = m->units[static_cast<std::size_t>(s)];
            choose(w, pathOf(*item(w, source.source.name), w.unitsMenu()));
            ASSERT_TRUE(item(w, source.source.name)->isMenuChecked());
            for (int t = 0; t < m->unitCount(); ++t) {
                if (t == s)
                    continue;
                const measures::Unit& target = m->units[static_cast<std::size_t>(t)];
                SCOPED_TRACE(std::string(source.source.name) + " -> " + target.target.name);
                const double f = m->factor(s, t);
                const bool fits = f < 922337203685477.5;
                const QString expected = fits ? measures::shownNumber(platform::Currency::fromDouble(f))
                                              : QStringLiteral("kept");
                w.text2().setText(QStringLiteral("kept"));
                const std::size_t messages = desktop.messages.size();
                choose(w, pathOf(*item(w, target.target.name), w.unitsMenu()));
                EXPECT_EQ(w.label3().caption(), QString::fromUtf8(target.target.shown));
                EXPECT_EQ(w.text2().text(), expected);
                EXPECT_EQ(desktop.messages.size(), messages + (fits ? 0 : 1));
            }
        }
    }
}
