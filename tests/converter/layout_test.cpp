// The converter windows as they come up: caption, border, size, place,
// controls with their places, captions, Tags and fonts, and the buttons.
#include "frame_fixture.h"

#include "platform/screen.h"

#include <QApplication>

using namespace frame_tests;

namespace {

// Holds the expected layout of one window. Each field covers something that differs between the
// six windows; everything they share is written directly into the tests below.
struct LayoutRow {
    const char* window;
    // Drives two checks at once: the showInTaskBar property, and whether the window is a Qt::Tool
    // window.
    const char* caption;
    // True only for frmWeight. It expects a FixedSingle border with no FramelessWindowHint, and it
    // skips the exact-position check that frameless windows get.
    bool titleBar;
    bool inTaskBar;
    // Counts the blanks in front of the tool bar's title. It is 25 for frmLiquid and 26 for the
    // other windows.
    int toolBarBlanks;
    QRect pzPanel1; // pixels at 15 twips per pixel
    // When false, PZPanel1's tag is expected to be empty instead of the right-button hint the
    // other panels carry.
    bool pzPanel1Tagged;
    // Gives Text1's y inside PZPanel3. It is 3 for frmWeight and 4 elsewhere.
    int text1Top;      // pixels
    // Applies only to the rightmost button; the other three buttons are always 32 high.
    int exitHeight;    // pixels
    // Lists the control-array index of each ToolImage button in screen order. The tags run in a
    // fixed order, so this row maps a position to an index.
    std::array<int, 4> indexLeftToRight;
    QRgb background; // 0: the system's button face
    // Font family expected on the Tips1 child, which differs between windows.
    const char* hintFont;
};

// One row per window, in the same order as kWindows. The captions are pinned exactly, trailing
// blanks included.
const std::array<LayoutRow, 6> kLayouts{{
    {"frmLength", "Velmar's Conversions  Angle, Energy, Length ", false, true, 26, QRect(0, 33, 344, 81), true, 4,
     32, {0, 1, 2, 3}, 0, "Arial"},
    {"frmSquare", "Velmar's Conversions  Area, Mass Density", false, false, 26, QRect(0, 33, 344, 81), true, 4, 32,
     {0, 3, 1, 2}, 0, "Arial"},
    {"frmLiquid", "Velmar's Conversions  Liquid, Power", false, false, 25, QRect(0, 33, 343, 81), false, 4, 32,
     {0, 3, 1, 2}, 0xC0C0C0, "Arial"},
    {"frmTemperature", "Velmar's Conversions  Force, Pressure, Temperature", false, false, 26,
     QRect(0, 33, 344, 81), true, 4, 31, {0, 3, 1, 2}, 0xC0C0C0, "MS Sans Serif"},
    {"frmTime_Vel", "Velmar's Conversions  Time, Velocity", false, false, 26, QRect(2, 33, 344, 81), true, 4, 32,
     {0, 3, 1, 2}, 0, "Arial"},
    {"frmWeight", "Velmar's Conversions  Volume, Dry Weight", true, true, 26, QRect(0, 33, 344, 81), true, 3, 32,
     {0, 3, 1, 2}, 0xC0C0C0, "MS Sans Serif"},
}};

// Lets gtest print only the window name when it reports a failing row.
void PrintTo(const LayoutRow& r, std::ostream* os)
{
    *os << r.window;
}

// Combines the fixture's fresh setup with a value parameter, so each row runs against newly
// registered windows.
class LayoutTest : public FrameTest, public ::testing::WithParamInterface<LayoutRow> {};

} // namespace

TEST_P(LayoutTest, WindowComesUpCentredWithItsCaptionAndBorder)
{
    const LayoutRow& r = GetParam();
    // open loads the window if it is not loaded yet and shows it, so size and position are final
    // before they are checked.
    ConverterWindow& w = open(QString::fromLatin1(r.window));
    EXPECT_EQ(w.caption(), QString::fromLatin1(r.caption));
    // The client area is 5160 x 1680 twips. At 15 twips per pixel that is 344 x 112 pixels, which
    // the size check below confirms.
    EXPECT_EQ(w.clientWidthTw(), 5160);
    EXPECT_EQ(w.clientHeightTw(), 1680);
    EXPECT_EQ(w.size(), QSize(344, 112));
    // Only the titled window has a FixedSingle border; the others must be frameless.
    EXPECT_EQ(w.borderStyle() == platform::BorderStyle::FixedSingle, r.titleBar);
    EXPECT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), !r.titleBar);
    // None of the windows offers a close or minimize button.
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(w.property("showInTaskBar").toBool(), r.inTaskBar);
    // Windows kept out of the task bar are tool windows.
    EXPECT_EQ(w.windowType() == Qt::Tool, !r.inTaskBar);
    // The window is not topmost at load, which matches the Always on Top item starting unchecked.
    EXPECT_FALSE(platform::isTopmost(w));
    // Centred on the 9600 x 7200 twip screen by its outer size.
    EXPECT_DOUBLE_EQ(w.leftTw(), (9600 - w.widthTw()) / 2);
    EXPECT_DOUBLE_EQ(w.topTw(), (7200 - w.heightTw()) / 2);
    // A frameless window's outer size equals its client size, so the centring gives exact numbers:
    // left = (9600 - 5160) / 2 = 2220 and top = (7200 - 1680) / 2 = 2760. A titled window's frame
    // enlarges its outer size, so only the formula above is checked for it.
    if (!r.titleBar) {
        EXPECT_DOUBLE_EQ(w.leftTw(), 2220);
        EXPECT_DOUBLE_EQ(w.topTw(), 2760);
    }
    // A zero in the row stands for the application palette's button colour instead of a fixed RGB.
    const QColor background =
        r.background ? QColor::fromRgb(r.background) : QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(w.palette().color(QPalette::Window), background);
    EXPECT_FALSE(w.windowIcon().isNull());
    // Loading and showing must leave no procedure behind on the trace stack.
    EXPECT_TRUE(trace::currentStack().isEmpty());
}

TEST_P(LayoutTest, ControlsStandInTheirPanelsWithTheirCaptionsTagsAndFonts)
{
    const LayoutRow& r = GetParam();
    ConverterWindow& w = open(QString::fromLatin1(r.window));
    // The panels and labels all carry this same hint as their tag.
    const QString panelTag = QStringLiteral("Right Mouse Button for Menu");
    // Each entry gives the expected parent's objectName, the geometry relative to that parent, and
    // the tag.
    struct Control {
        const char* name;
        const char* parent;
        QRect geometry;
        QString tag;
    };
    // Controls nest: Label3 and PZLabel1 sit inside Label2, Text1 inside PZPanel3, and Text2
    // inside Label1.
    const std::vector<Control> controls{
        {"ToolBar", r.window, QRect(0, 0, 344, 33), QStringLiteral("DoubleClick to Close")},
        {"PZPanel1", r.window, r.pzPanel1, r.pzPanel1Tagged ? panelTag : QString()},
        {"Label2", "PZPanel1", QRect(6, 4, 170, 72), panelTag},
        {"Label3", "Label2", QRect(4, 53, 162, 16), panelTag},
        {"PZLabel1", "Label2", QRect(69, 18, 38, 34), panelTag},
        {"PZPanel3", "PZPanel1", QRect(179, 4, 159, 33), panelTag},
        {"Text1", "PZPanel3", QRect(4, r.text1Top, 150, 25), QString()},
        {"Label1", "PZPanel1", QRect(179, 42, 159, 33), panelTag},
        {"Text2", "Label1", QRect(4, 4, 150, 25), QString()},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = w.findChild<QWidget*>(QString::fromLatin1(c.name));
        // ASSERT ends the test at the first missing control, because the lines below dereference
        // widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(widget->geometry(), c.geometry);
        EXPECT_EQ(widget->property("tag").toString(), c.tag);
    }

    // The caption is toolBarBlanks spaces followed by the title. For frmLiquid that is 25 spaces.
    EXPECT_EQ(w.toolBar().caption(), QString(r.toolBarBlanks, u' ') + QStringLiteral("Velmar's Conversions"));
    EXPECT_EQ(w.label2().caption(), QStringLiteral("Source Units"));
    EXPECT_EQ(w.label3().caption(), QStringLiteral("Target Units"));
    EXPECT_EQ(w.text1().text(), QString());
    EXPECT_EQ(w.text2().text(), QString());
    EXPECT_FALSE(w.text2().isReadOnly());
    // The tool bar and both unit labels share a 7.8-point bold Arial.
    for (QWidget* captioned : {static_cast<QWidget*>(&w.toolBar()), static_cast<QWidget*>(&w.label2()),
                               static_cast<QWidget*>(&w.label3())}) {
        EXPECT_EQ(captioned->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(captioned->font().pointSizeF(), 7.8);
        EXPECT_TRUE(captioned->font().bold());
    }
    // Both boxes use 10.8-point bold Arial and prevent Qt's own context menu, so a right press on
    // them does not pop the edit menu.
    for (const platform::ValueBox* box : {&w.text1(), &w.text2()}) {
        EXPECT_EQ(box->font().family(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 10.8);
        EXPECT_TRUE(box->font().bold());
        EXPECT_EQ(box->contextMenuPolicy(), Qt::PreventContextMenu);
    }
    auto* tips = w.findChild<QWidget*>(QStringLiteral("Tips1"));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->parentWidget(), &w.toolBar());
    EXPECT_EQ(tips->font().family(), QString::fromLatin1(r.hintFont));
    // CommonDialog1 must exist, because the Font command opens its dialog through it.
    EXPECT_NE(w.findChild<converter::CommonDialog*>(QStringLiteral("CommonDialog1")), nullptr);
    EXPECT_FALSE(w.pzLabel1().picture().isNull());
    EXPECT_EQ(w.label2().toolTip(), panelTag);
}

TEST_P(LayoutTest, ButtonsStandLeftToRightWithTheirTagsAndTheWindowsIndices)
{
    const LayoutRow& r = GetParam();
    ConverterWindow& w = open(QString::fromLatin1(r.window));
    // Buttons are ordered by x, so positions are compared visually rather than by index.
    const auto buttons = buttonsLeftToRight(w);
    const std::array<const char*, 4> tags{"WordPad", "Calculator", "Erase", "Exit Program"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(tags[i]);
        platform::PictureButton* b = buttons[i];
        EXPECT_EQ(b->objectName(), QStringLiteral("ToolImage"));
        EXPECT_EQ(b->parentWidget(), &w.toolBar());
        EXPECT_EQ(b->property("tag").toString(), QString::fromLatin1(tags[i]));
        // frmLength's buttons run 0,1,2,3 from left to right. In every other window, the second
        // button from the left has index 3.
        EXPECT_EQ(b->index(), r.indexLeftToRight[i]);
        // Buttons start at x = 2 and step 32. For example, i = 3 gives QRect(98, 2, 32,
        // exitHeight), which is 31 high in frmTemperature.
        EXPECT_EQ(b->geometry(), QRect(2 + 32 * static_cast<int>(i), 2, 32, i == 3 ? r.exitHeight : 32));
    }
}

TEST_P(LayoutTest, ValueBoxComesFirstInTheTabOrderAndHasTheFocus)
{
    ConverterWindow& w = open(QString::fromLatin1(GetParam().window));
    // Text1 holds the focus right after open.
    EXPECT_EQ(w.focusWidget(), &w.text1());
    QStringList order;
    // Walks the focus chain from the window back around to itself, keeping only widgets that
    // accept Tab focus.
    for (QWidget* f = w.nextInFocusChain(); f != &w; f = f->nextInFocusChain()) {
        if (f->focusPolicy() & Qt::TabFocus)
            order << f->objectName() + f->property("tag").toString();
    }
    // Six tab stops in all; only the first two, the value boxes, are pinned here.
    EXPECT_EQ(order.size(), 6);
    EXPECT_EQ(order.value(0), QStringLiteral("Text1"));
    EXPECT_EQ(order.value(1), QStringLiteral("Text2"));
}

// Names each instance after its window, so a failure reads as, for example,
// Windows/LayoutTest.X/frmWeight.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.window); });
