/*
 * Drives the Panel3D, PictureButton and ValueBox controls with synthetic mouse and key events
 * under the test desktop. The panel reports mouse downs and double clicks as signals, with
 * positions in twips. Child buttons and boxes keep their own right presses and double clicks from
 * the panel. The value box passes only typed characters through a key filter that can cancel them.
 */
#include "platform/controls.h"

#include "support/test_desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace platform;
using testing_support::GuiTest;

class ControlsTest : public GuiTest {};

TEST_F(ControlsTest, PanelReportsButtonsAndDoubleClicks)
{
    QWidget window;
    Panel3D panel(QStringLiteral("Label2"), &window);
    placeTw(panel, 84, 60, 2556, 1080);
    // Twips map to pixels at 15 a pixel, rounded: 84 → 5.6 → 6, and 2556 → 170.4 → 170.
    EXPECT_EQ(panel.geometry(), QRect(6, 4, 170, 72));
    window.show();
    QSignalSpy down(&panel, &Panel3D::mouseDown);
    QSignalSpy dbl(&panel, &Panel3D::doubleClicked);
    QTest::mousePress(&panel, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 4));
    QTest::mousePress(&panel, Qt::MiddleButton, {}, QPoint(1, 1));
    QTest::mouseDClick(&panel, Qt::LeftButton);
    ASSERT_GE(down.size(), 2);
    EXPECT_EQ(down[0][0].toInt(), kRightButton);
    EXPECT_EQ(down[0][1].toInt(), 1);
    // The arguments are the button, the shift state and x in twips: Shift gives 1, and pixel 10
    // gives 150.
    EXPECT_EQ(down[0][2].toDouble(), 150.0);
    EXPECT_EQ(down[1][0].toInt(), kMiddleButton);
    EXPECT_EQ(dbl.size(), 1);
    panel.setCaption(QStringLiteral("Source Units"));
    EXPECT_EQ(panel.property("caption").toString(), QStringLiteral("Source Units"));
}

TEST_F(ControlsTest, ButtonsAndBoxesKeepRightPressesAndDoubleClicksFromThePanel)
{
    QWidget window;
    Panel3D panel(QStringLiteral("ToolBar"), &window);
    panel.resize(300, 60);
    PictureButton button(QStringLiteral("ToolImage"), 2, &panel);
    button.setGeometry(2, 2, 32, 32);
    ValueBox box(QStringLiteral("Text1"), &panel);
    box.setGeometry(50, 2, 150, 25);
    window.show();
    QSignalSpy down(&panel, &Panel3D::mouseDown);
    QSignalSpy dbl(&panel, &Panel3D::doubleClicked);
    QSignalSpy clicks(&button, &PictureButton::clicked);
    for (QWidget* w : {static_cast<QWidget*>(&button), static_cast<QWidget*>(&box)}) {
        QTest::mousePress(w, Qt::RightButton);
        QTest::mouseRelease(w, Qt::RightButton);
        QTest::mouseDClick(w, Qt::LeftButton);
    }
    // Neither child's right presses nor its double clicks reach the panel's signals.
    EXPECT_EQ(down.size(), 0);
    EXPECT_EQ(dbl.size(), 0);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_GE(clicks.size(), 1);
    EXPECT_EQ(button.property("index").toInt(), 2);
}

TEST_F(ControlsTest, ValueBoxFilterSeesTypedCharactersOnly)
{
    ValueBox box(QStringLiteral("Text1"), nullptr);
    box.show();
    std::vector<int> seen;
    box.setKeyFilter([&seen](int& code) {
        seen.push_back(code);
        if (code == 'x')
            code = 0;
    });
    QTest::keyClicks(&box, QStringLiteral("1x2"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Backspace);
    // Left arrow moves the cursor between 1 and 2 without reaching the filter; Backspace reaches
    // it as 8 and removes the 1.
    EXPECT_EQ(box.text(), QStringLiteral("2"));
    EXPECT_EQ(seen, (std::vector<int>{'1', 'x', '2', 8}));

    // Delete types no character, though X11 gives it the text 127.
    box.setText(QStringLiteral("45"));
    box.setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(&box, &del);
    EXPECT_EQ(box.text(), QStringLiteral("5"));
    // Delete removed the 4 without adding any code to seen.
    EXPECT_EQ(seen.size(), 4u);

    box.setText(QStringLiteral("12345"));
    box.setSelection(1, 2);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selText(), QStringLiteral("23"));
    // An empty SelText deletes the selection; with no selection, SelText inserts at the cursor
    // instead.
    box.setSelText(QString());
    EXPECT_EQ(box.text(), QStringLiteral("145"));
    box.setCursorPosition(1);
    box.setSelText(QStringLiteral("ab"));
    EXPECT_EQ(box.text(), QStringLiteral("1ab45"));
}
