#include "shell_fixture.h"

#include "shell/charts.h"
#include "shell/pictures.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/screen.h"

#include <QPointer>
#include <QTest>

using shell_tests::ShellTest;

namespace {

const QString kIntro = QStringLiteral("frmIntroBox");
const QString kToolBar = QStringLiteral("frmFloatIngToolBar");
const QString kAbout = QStringLiteral("frmAboutBox");

QRect pixels(double left, double top, double width, double height)
{
    return {platform::twipsToPixelsX(left), platform::twipsToPixelsY(top), platform::twipsToPixelsX(width),
            platform::twipsToPixelsY(height)};
}

} // namespace

TEST_F(ShellTest, StartShowsTheIntroBoxCentredOnWholeTwips)
{
    shell::start();
    platform::Form* intro = platform::loadedForm(kIntro);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_DOUBLE_EQ(intro->leftTw(), 1782);
    EXPECT_DOUBLE_EQ(intro->topTw(), 1800);
    EXPECT_EQ(intro->borderStyle(), platform::BorderStyle::None);
    EXPECT_DOUBLE_EQ(intro->widthTw(), 6036);
    EXPECT_DOUBLE_EQ(intro->heightTw(), 3600);
    EXPECT_EQ(intro->caption(), QStringLiteral("Velmar's IntroBox"));
    EXPECT_EQ(intro->property("tag").toString(), QStringLiteral("Double-Click to open program."));
    EXPECT_FALSE(intro->windowIcon().isNull());
    EXPECT_FALSE(platform::isFormLoaded(kToolBar));
    EXPECT_TRUE(trace::currentStack().isEmpty());

    const QString tag = QStringLiteral("DoubleClick to Start Velmar's Conversions");
    auto* picture = intro->findChild<platform::PictureBox*>(QStringLiteral("Picture1"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), pixels(0, 0, 6024, 3588));
    EXPECT_EQ(picture->tag(), tag);
    EXPECT_FALSE(picture->picture().isNull());
    auto* panel = picture->findChild<platform::Panel3D*>(QStringLiteral("SSPanel1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), pixels(1644, 2340, 2616, 660));
    EXPECT_EQ(panel->tag(), tag);
    EXPECT_NE(intro->findChild<QObject*>(QStringLiteral("Tips1")), nullptr);
}

TEST_F(ShellTest, DoubleClickOnThePictureOrThePanelOpensTheToolbar)
{
    for (const char* control : {"Picture1", "SSPanel1"}) {
        SCOPED_TRACE(control);
        platform::releaseAllForms();
        shell::start();
        QPointer<platform::Form> intro = platform::loadedForm(kIntro);
        ASSERT_TRUE(intro);
        auto* target = intro->findChild<QWidget*>(QString::fromLatin1(control));
        ASSERT_NE(target, nullptr);

        // A single click, a right press: nothing.
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mousePress(target, Qt::RightButton);
        EXPECT_TRUE(platform::isFormLoaded(kIntro));
        EXPECT_FALSE(platform::isFormLoaded(kToolBar));

        QTest::mouseDClick(target, Qt::LeftButton);
        EXPECT_FALSE(platform::isFormLoaded(kIntro));
        platform::Form* bar = platform::loadedForm(kToolBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_DOUBLE_EQ(bar->topTw(), 0);
        EXPECT_TRUE(trace::currentStack().isEmpty());
        platform::flushReleasedForms();
        EXPECT_FALSE(intro);
    }
}

TEST_F(ShellTest, ClosingTheIntroBoxFromOutsideEndsTheProgram)
{
    shell::start();
    platform::loadedForm(kIntro)->close();
    EXPECT_TRUE(desktop.ended);
    EXPECT_FALSE(platform::isFormLoaded(kIntro));
}

TEST_F(ShellTest, AboutBoxPlacedOnceAndClosedByItsPictureOrPanel)
{
    platform::Form& about = platform::form(kAbout);
    about.showForm();
    EXPECT_TRUE(about.isVisible());
    EXPECT_DOUBLE_EQ(about.leftTw(), 1782);
    EXPECT_DOUBLE_EQ(about.topTw(), 1950);
    EXPECT_EQ(about.borderStyle(), platform::BorderStyle::None);
    EXPECT_DOUBLE_EQ(about.clientWidthTw(), 6036);
    EXPECT_DOUBLE_EQ(about.clientHeightTw(), 3300);
    EXPECT_EQ(about.caption(), QStringLiteral("About Velmar's Conversions"));
    EXPECT_TRUE(trace::currentStack().isEmpty());
    auto* picture = about.findChild<platform::PictureBox*>(QStringLiteral("Picture1"));
    auto* panel = about.findChild<platform::Panel3D*>(QStringLiteral("SSPanel1"));
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(picture->geometry(), pixels(0, 0, 6036, 3336));
    EXPECT_EQ(panel->parentWidget(), picture);
    EXPECT_EQ(panel->geometry(), pixels(1644, 2340, 2604, 660));
    EXPECT_EQ(picture->tag(), QStringLiteral("DoubleClick to Close"));
    EXPECT_EQ(panel->tag(), QStringLiteral("DoubleClick to Close"));

    // Shown again while open: the same window, not placed again.
    about.moveTo(30, 45);
    EXPECT_EQ(&platform::form(kAbout), &about);
    platform::form(kAbout).showForm();
    EXPECT_DOUBLE_EQ(about.leftTw(), 30);

    // A single click on the picture does nothing; one on the panel closes.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(platform::isFormLoaded(kAbout));
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_FALSE(platform::isFormLoaded(kAbout));

    // Loaded again, placed again; a double-click on the picture closes.
    platform::Form& again = platform::form(kAbout);
    again.showForm();
    EXPECT_DOUBLE_EQ(again.leftTw(), 1782);
    QTest::mouseDClick(again.findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
    EXPECT_FALSE(platform::isFormLoaded(kAbout));
}

// The large pictures are drawn when their windows paint, and only then: what
// a window shows is what the picture functions draw at its holder's size.
TEST_F(ShellTest, TitleAndChartPicturesShowAsDrawn)
{
    // The pixels a holder shows of its own, its plate left out, against a picture.
    const auto showsAsDrawn = [](QWidget& holder, const QRect& area, const QPixmap& picture) {
        for (QWidget* child : holder.findChildren<QWidget*>())
            child->hide();
        const QImage shown = holder.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = picture.toImage().convertToFormat(QImage::Format_RGB32);
        if (shown.size() != drawn.size())
            return testing::AssertionFailure() << "shown at another size";
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != drawn.pixel(x, y))
                    return testing::AssertionFailure() << "first difference at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    };

    const std::pair<QString, QString> titles[] = {
        {kIntro, QStringLiteral("Unit Conversion Calculator")},
        {kAbout, QStringLiteral("Version %1").arg(QString::fromLatin1(platform::kVersion))},
    };
    for (const auto& [name, smallPrint] : titles) {
        SCOPED_TRACE(name.toStdString());
        auto* picture = platform::form(name).findChild<platform::PictureBox*>(QStringLiteral("Picture1"));
        ASSERT_NE(picture, nullptr);
        const QRect plate = picture->findChild<QWidget*>(QStringLiteral("SSPanel1"))->geometry();
        EXPECT_TRUE(showsAsDrawn(*picture, picture->rect(), shell::titlePicture(picture->size(), plate, smallPrint)));
    }

    QWidget* dewPoint = platform::form(QStringLiteral("frmDewPoint")).findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(dewPoint, nullptr);
    EXPECT_TRUE(showsAsDrawn(*dewPoint, dewPoint->rect(), shell::chartPicture(shell::dewPointTable(), dewPoint->size())));
    // The panels draw theirs inside their bevels.
    const std::pair<const char*, shell::ChartTable (*)()> panels[] = {
        {"frmHeatIndex", &shell::heatIndexTable}, {"frmWindChill", &shell::windChillTable}};
    for (const auto& [name, table] : panels) {
        SCOPED_TRACE(name);
        QWidget* panel = platform::form(QString::fromLatin1(name)).findChild<QWidget*>(QStringLiteral("PZPanel1"));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(showsAsDrawn(*panel, panel->rect().adjusted(2, 2, -2, -2),
                                 shell::chartPicture(table(), panel->size() - QSize(4, 4))));
    }
}

TEST_F(ShellTest, ChartWindowsInTheBottomLeftCornerClosedByADoubleClick)
{
    struct Row {
        const char* name;
        const char* caption;
        double clientWidth;
        const char* holder;
        double holderWidth, holderHeight;
    };
    const Row rows[] = {
        {"frmDewPoint", "Velmar's Conversions Dew Point Factor", 6996, "Picture1", 6984, 3768},
        {"frmHeatIndex", "Velmar's Conversions Heat Index Factor", 6996, "PZPanel1", 6972, 3780},
        {"frmWindChill", "Velmar's Conversions Wind Chill Factor", 6984, "PZPanel1", 6972, 3780},
    };
    const QString closeTag = QStringLiteral("DoubleClick to Close");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        platform::Form& chart = platform::form(name);
        chart.showForm();
        EXPECT_EQ(chart.caption(), QString::fromLatin1(row.caption));
        EXPECT_EQ(chart.borderStyle(), platform::BorderStyle::FixedSingle);
        EXPECT_DOUBLE_EQ(chart.clientWidthTw(), row.clientWidth);
        EXPECT_DOUBLE_EQ(chart.clientHeightTw(), 3780);
        EXPECT_EQ(chart.property("tag").toString(), closeTag);
        EXPECT_DOUBLE_EQ(chart.leftTw(), 0);
        EXPECT_DOUBLE_EQ(chart.topTw(), 7200 - chart.heightTw());
        EXPECT_GT(chart.heightTw(), 3780); // the title bar and frame count
        EXPECT_TRUE(trace::currentStack().isEmpty());

        QWidget* holder = chart.findChild<QWidget*>(QString::fromLatin1(row.holder));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->geometry(), pixels(0, 0, row.holderWidth, row.holderHeight));
        EXPECT_EQ(holder->property("tag").toString(), closeTag);
        const bool isPictureBox = qobject_cast<platform::PictureBox*>(holder) != nullptr;
        EXPECT_EQ(isPictureBox, QString::fromLatin1(row.holder) == QStringLiteral("Picture1"));
        EXPECT_EQ(qobject_cast<platform::Panel3D*>(holder) != nullptr, !isPictureBox);

        // Moved and hidden, it comes back where it was left.
        chart.moveTo(600, 900);
        chart.hideForm();
        platform::form(name).showForm();
        EXPECT_DOUBLE_EQ(chart.leftTw(), 600);
        EXPECT_DOUBLE_EQ(chart.topTw(), 900);

        // A single click does nothing; a double-click closes; the next showing
        // is placed in the corner again.
        QTest::mouseClick(holder, Qt::LeftButton);
        EXPECT_TRUE(platform::isFormLoaded(name));
        QTest::mouseDClick(holder, Qt::LeftButton);
        EXPECT_FALSE(platform::isFormLoaded(name));
        platform::Form& again = platform::form(name);
        again.showForm();
        EXPECT_DOUBLE_EQ(again.leftTw(), 0);
        EXPECT_DOUBLE_EQ(again.topTw(), 7200 - again.heightTw());
    }
}
