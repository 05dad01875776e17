/*
 * Tests that hiding a window releases its backing-store pixels, and that showing it again repaints
 * them; Canvas counts its paints so the test can wait for them.
 */
#include "platform/window_pixels.h"

#include "support/test_desktop.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QPainter>
#include <QTest>

using testing_support::GuiTest;

namespace {

class WindowPixelsTest : public GuiTest {};

// Counts its paints.
class Canvas : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::darkCyan);
    }
};

} // namespace

TEST_F(WindowPixelsTest, HiddenWindowsGiveBackTheirPixelsAndPaintAnewWhenShownAgain)
{
    // This is called before the window exists, so the window is covered from its first show.
    platform::releasePixelsOfHiddenWindows();
    Canvas window;
    window.setFixedSize(120, 80);
    window.show();
    // The backing store is only sized after the first paint, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.paints > 0; }));
    ASSERT_NE(window.backingStore(), nullptr);
    EXPECT_EQ(window.backingStore()->size(), QSize(120, 80));

    // A window minimised is hidden but still visible: it keeps its pixels.
    QHideEvent minimised;
    // A bare QHideEvent, as minimising sends, leaves the widget visible, and the store must keep
    // its size.
    QCoreApplication::sendEvent(&window, &minimised);
    EXPECT_EQ(window.backingStore()->size(), QSize(120, 80));

    window.hide();
    EXPECT_TRUE(window.backingStore()->size().isEmpty());

    const int paints = window.paints;
    window.show();
    // A fresh paint after show proves the released pixels were drawn again, not just reallocated.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.paints > paints; }));
    EXPECT_EQ(window.backingStore()->size(), QSize(120, 80));
}
