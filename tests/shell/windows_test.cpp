#include "shell_fixture.h"

#include "shell/charts.h"
#include "shell/pictures.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/screen.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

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

// The pictures are checked by the colour of what is drawn on them, not by
// exact pixels: anti-aliased edges and the shapes of the letters are the
// fonts' business.

// The gold of the title's letters, never met in the blue ground and its lattice.
bool isGold(QRgb c) { return qRed(c) >= 150 && qRed(c) >= qBlue(c) + 50; }
// The near-white of the small print.
bool isSmallPrint(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 200 && qBlue(c) >= qRed(c); }
// The black print and rules of the charts on their grey, and the darker grey
// of the rules between their rows.
bool isInk(QRgb c) { return qGray(c) < 128; }

// The pixels of one kind in an area: how many, and the rectangle round them.
struct Marks {
    int count = 0;
    QRect extent;
};

Marks marks(const QImage& image, const QRect& area, bool (*is)(QRgb))
{
    Marks found;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (is(image.pixel(x, y))) {
                ++found.count;
                found.extent |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// The rules of a chart running one way: the lines of pixels inked along most
// of the picture, neighbours taken together.
struct Span {
    int first, last;
};

std::vector<Span> rules(const QImage& image, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const int lines = horizontal ? image.height() : image.width();
    const int length = horizontal ? image.width() : image.height();
    std::vector<Span> found;
    for (int i = 0; i < lines; ++i) {
        const QRect line = horizontal ? QRect(0, i, length, 1) : QRect(i, 0, 1, length);
        if (marks(image, line, isInk).count < length * 7 / 10)
            continue;
        if (!found.empty() && found.back().last == i - 1)
            found.back().last = i;
        else
            found.push_back({i, i});
    }
    return found;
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

// What the title boxes and the chart windows show, found by the colours of
// their lettering and rules where these belong.
TEST_F(ShellTest, TitleBoxesShowTheTitleAndTheSmallPrintAboveThePlate)
{
    for (const QString& name : {kIntro, kAbout}) {
        SCOPED_TRACE(name.toStdString());
        auto* picture = platform::form(name).findChild<platform::PictureBox*>(QStringLiteral("Picture1"));
        ASSERT_NE(picture, nullptr);
        const QRect plate = picture->findChild<QWidget*>(QStringLiteral("SSPanel1"))->geometry();
        const QImage shown = picture->grab().toImage();
        const int w = shown.width();
        const int h = shown.height();
        const QRect abovePlate(0, 0, w, plate.top());

        // The title in gold letters over two lines, each across the middle
        // of the picture; the small print in one line under it.
        const Marks title = marks(shown, abovePlate, isGold);
        EXPECT_GT(title.count, w * h / 50);
        int gap = -1;
        for (int y = title.extent.top(); y <= title.extent.bottom() && gap < 0; ++y) {
            if (marks(shown, QRect(0, y, w, 1), isGold).count == 0)
                gap = y;
        }
        ASSERT_GT(gap, 0) << "the title is not on two lines";
        for (const QRect& line : {QRect(0, 0, w, gap), QRect(0, gap, w, title.extent.bottom() + 1 - gap)}) {
            const Marks letters = marks(shown, line, isGold);
            EXPECT_GT(letters.extent.width(), w / 3);
            EXPECT_NEAR(letters.extent.center().x(), w / 2, w / 20);
        }

        const Marks print = marks(shown, abovePlate, isSmallPrint);
        EXPECT_GT(print.count, 20);
        EXPECT_GT(print.extent.top(), title.extent.bottom()) << "small print in the title";
        EXPECT_NEAR(print.extent.center().x(), w / 2, w / 20);
        EXPECT_LT(print.extent.width(), w * 9 / 10);
        EXPECT_LT(print.extent.height(), h / 10);

        // Beside and under the plate, the bare ground.
        for (const QRect& around : {QRect(0, plate.top(), plate.left(), h - plate.top()),
                                    QRect(plate.right() + 1, plate.top(), w - plate.right() - 1, h - plate.top()),
                                    QRect(plate.left(), plate.bottom() + 1, plate.width(), h - plate.bottom() - 1)}) {
            EXPECT_EQ(marks(shown, around, isGold).count, 0);
            EXPECT_EQ(marks(shown, around, isSmallPrint).count, 0);
        }
    }
}

TEST_F(ShellTest, ChartWindowsShowTheirTablesInTheirGrids)
{
    struct Chart {
        const char* window;
        const char* holder;
        int bevel; // the holder's own edge, around the chart
        shell::ChartTable (*table)();
    };
    const Chart charts[] = {
        {"frmDewPoint", "Picture1", 0, &shell::dewPointTable},
        {"frmHeatIndex", "PZPanel1", 2, &shell::heatIndexTable},
        {"frmWindChill", "PZPanel1", 2, &shell::windChillTable},
    };
    for (const Chart& chart : charts) {
        SCOPED_TRACE(chart.window);
        QWidget* holder =
            platform::form(QString::fromLatin1(chart.window)).findChild<QWidget*>(QString::fromLatin1(chart.holder));
        ASSERT_NE(holder, nullptr);
        const QImage shown =
            holder->grab(holder->rect().adjusted(chart.bevel, chart.bevel, -chart.bevel, -chart.bevel)).toImage();
        const shell::ChartTable table = chart.table();
        const int w = shown.width();
        const int h = shown.height();

        // The rules: a frame, the heavier rule under the headings and one
        // between every two rows of cells; down, the frame and the heavier
        // rule beside the heading columns.
        const std::vector<Span> across = rules(shown, Qt::Horizontal);
        const std::vector<Span> down = rules(shown, Qt::Vertical);
        ASSERT_EQ(across.size(), table.cells.size() + 2);
        ASSERT_EQ(down.size(), 3u);

        // What stands in each cell: something, centred in it, or nothing.
        const auto expectText = [&](const QRect& cell, const QString& text) {
            SCOPED_TRACE(testing::Message() << "\"" << text.toStdString() << "\" at " << cell.x() << ", " << cell.y());
            const Marks print = marks(shown, cell.adjusted(2, 2, -2, -2), isInk);
            if (text.isEmpty()) {
                EXPECT_EQ(print.count, 0);
                return;
            }
            EXPECT_GT(print.count, 3);
            EXPECT_NEAR(print.extent.center().x(), cell.center().x(), cell.width() / 5.0);
            EXPECT_NEAR(print.extent.center().y(), cell.center().y(), cell.height() / 4.0);
        };
        // The index-th of `count` equal shares of [from, to).
        const auto share = [](int from, int to, int index, int count) {
            return std::pair{from + (to - from) * index / count, from + (to - from) * (index + 1) / count};
        };
        const auto cell = [](std::pair<int, int> x, std::pair<int, int> y) {
            return QRect(QPoint(x.first, y.first), QPoint(x.second - 1, y.second - 1));
        };
        // The rows between the rules; the three heading rows share the height
        // above the heavier rule, the heading columns the width beside it.
        std::vector<std::pair<int, int>> rows;
        for (int r = 0; r < 3; ++r)
            rows.push_back(share(across[0].last + 1, across[1].first, r, 3));
        for (std::size_t r = 1; r + 1 < across.size(); ++r)
            rows.push_back({across[r].last + 1, across[r + 1].first});
        const std::pair<int, int> headings{down[0].last + 1, down[1].first};
        const std::pair<int, int> air{down[1].last + 1, down[2].first};

        const int leftColumns = static_cast<int>(table.left.size());
        for (int c = 0; c < leftColumns; ++c) {
            const auto x = share(headings.first, headings.second, c, leftColumns);
            const bool last = c == leftColumns - 1;
            expectText(cell(x, rows[0]), table.left[c].caption);
            expectText(cell(x, rows[1]), last ? QStringLiteral("\u00B0C") : QString());
            expectText(cell(x, rows[2]), last ? QStringLiteral("\u00B0F") : QString());
            for (std::size_t r = 0; r < table.cells.size(); ++r)
                expectText(cell(x, rows[3 + r]), table.left[c].values[r]);
        }
        expectText(cell(air, rows[0]), table.acrossCaption);
        const int columns = static_cast<int>(table.fahrenheit.size());
        for (int c = 0; c < columns; ++c) {
            const auto x = share(air.first, air.second, c, columns);
            expectText(cell(x, rows[1]), table.celsius[c]);
            expectText(cell(x, rows[2]), table.fahrenheit[c]);
            for (std::size_t r = 0; r < table.cells.size(); ++r)
                expectText(cell(x, rows[3 + r]), table.cells[r][c]);
        }

        // The title above the grid, across its middle (the heavy rule's
        // square end reaches a pixel above the frame); nothing beside or
        // under the grid.
        const Marks title = marks(shown, QRect(0, 0, w, across.front().first - 1), isInk);
        EXPECT_GT(title.count, 20);
        EXPECT_NEAR(title.extent.center().x(), w / 2, w / 20);
        EXPECT_EQ(marks(shown, QRect(0, 0, down.front().first, h), isInk).count, 0);
        EXPECT_EQ(marks(shown, QRect(down.back().last + 1, 0, w, h), isInk).count, 0);
        EXPECT_EQ(marks(shown, QRect(0, across.back().last + 1, w, h), isInk).count, 0);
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
