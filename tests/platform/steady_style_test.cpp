#include "platform/desktop.h"
#include "platform/menu.h"
#include "platform/steady_style.h"

#include "support/heap.h"
#include "support/test_desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include <memory>
#include <vector>

using testing_support::GuiTest;

namespace {

class SteadyStyleTest : public GuiTest {};

// A window built as the program builds its windows: a palette of its own set
// on it, controls that inherit it, a list with its scroll bars inside.
std::unique_ptr<QWidget> colouredWindow()
{
    auto window = std::make_unique<QWidget>();
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::Button, pal.color(QPalette::Base));
    window->setPalette(pal);
    new QPushButton(QStringLiteral("&Close"), window.get());
    new QListWidget(window.get());
    return window;
}

std::vector<QWidget*> allWidgets(QWidget& window)
{
    std::vector<QWidget*> widgets{&window};
    for (QWidget* w : window.findChildren<QWidget*>())
        widgets.push_back(w);
    return widgets;
}

// Whether Qt still links the window of a closed menu to the application
// (disconnecting is the only way to ask; it also drops the link).
bool stillLinked(QMenu& menu)
{
    return menu.windowHandle()
        && QObject::disconnect(menu.windowHandle(), SIGNAL(focusObjectChanged(QObject*)), qApp,
                               SLOT(_q_updateFocusObject(QObject*)));
}

} // namespace

TEST_F(SteadyStyleTest, WindowsBuiltAlikeKeepTheirColoursAndShareTheirPalettes)
{
    std::vector<QPalette> colours;
    std::vector<std::vector<qint64>> keys;
    for (int built = 0; built < 2; ++built) {
        auto window = colouredWindow();
        const auto widgets = allWidgets(*window);
        std::vector<QPalette> before;
        for (QWidget* w : widgets)
            before.push_back(w->palette());
        platform::keepPalettes(*window);
        window->show();
        std::vector<qint64> windowKeys;
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            EXPECT_EQ(widgets[i]->palette(), before[i]) << "widget " << i << " changed colours";
            windowKeys.push_back(widgets[i]->palette().cacheKey());
        }
        keys.push_back(windowKeys);
        if (colours.empty())
            colours = before;
    }
    EXPECT_EQ(keys[0], keys[1]);
    // The window's own colours are not the application's.
    EXPECT_NE(colours[0], QApplication::palette());
}

TEST_F(SteadyStyleTest, MenusPoppedUpAllDayLeaveTheHeapAsItWas)
{
    platform::QtDesktop real;
    QWidget owner;
    owner.resize(200, 100);
    owner.show();
    QMenu menu(&owner);
    QMenu* units = platform::addSubmenu(menu, QStringLiteral("mnuUnits"), QStringLiteral("&Units"), QString());
    platform::addItem(*units, QStringLiteral("mnuMetre"), QStringLiteral("Metre"), QString())->setMenuChecked(true);
    platform::addSeparator(menu, QStringLiteral("sep1"));
    platform::addItem(menu, QStringLiteral("mnuAbout"), QStringLiteral("&About"), QString());
    auto popUp = [&] {
        testing_support::whenShown([](QWidget* popup) {
            // Highlight the submenu's item, as the pointer resting on it does.
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(popup, &down);
            popup->repaint();
            popup->close();
        });
        real.popupMenu(menu, owner.mapToGlobal(QPoint(10, 10)));
    };

    popUp();
    EXPECT_FALSE(stillLinked(menu)) << "the closed menu's window is still linked to the application";
    if (!testing_support::kHeapFiguresHold)
        GTEST_SKIP() << "heap figures mean nothing under AddressSanitizer";
    const std::ptrdiff_t growth = testing_support::heapGrowth(100, 1000, popUp);
    EXPECT_LT(growth, 256 << 10) << "the heap grew by " << growth << " bytes over 1000 menus";
}

TEST_F(SteadyStyleTest, StandardIconsAreMadeOnceAndPaintedFromOnePicture)
{
    // What the buttons of every message box and dialog ask for (with their
    // icons shown, as on X11).
    QStyle* style = QApplication::style();
    QPushButton button;
    EXPECT_EQ(style->standardIcon(QStyle::SP_DialogOkButton, nullptr, &button).cacheKey(),
              style->standardIcon(QStyle::SP_DialogOkButton, nullptr, &button).cacheKey());
    if (!testing_support::kHeapFiguresHold)
        GTEST_SKIP() << "heap figures mean nothing under AddressSanitizer";
    const std::ptrdiff_t growth = testing_support::heapGrowth(100, 2000, [&] {
        style->standardIcon(QStyle::SP_DialogOkButton, nullptr, &button).pixmap(QSize(16, 16));
        style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &button).pixmap(QSize(32, 32));
    });
    EXPECT_LT(growth, 256 << 10) << "the heap grew by " << growth << " bytes over 2000 icons";
}
