/*
 * Builds the toolbar window and dispatches its button clicks. The constructor lays a 3D panel over
 * the window and places ten picture buttons from kButtons on it. Each button's click goes through
 * platform::entry into ToolImage_Click with the button's index, and the index, not the button's
 * position, picks the action: 0 and 7 start an external program, 1 to 6 show one converter window
 * and hide the others, 12 shows the help message and 13 ends the program. Loading makes the window
 * topmost and moves it to the top centre of the screen. Close requests are refused, and every
 * handler runs inside a trace::plusProc entry under kSource.
 */
#include "shell/floating_toolbar.h"

#include "shell/help.h"
#include "shell/korval.h"
#include "shell/pictures.h"

#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/entry.h"
#include "trace/trace.h"

#include <QCloseEvent>
#include <QPalette>

#include <array>

namespace shell {

namespace {

// The source name under which every handler of this window is traced.
const QString kSource = QStringLiteral("FRMFLOAT");

// One toolbar button: the index handed to ToolImage_Click and the button's left edge and width in
// the units platform::placeTw takes; tag becomes the button's hint text.
struct ButtonRow {
    int index;
    double left;
    double width;
    const char* tag;
    Motif picture;
};

// Left to right.
constexpr std::array<ButtonRow, 10> kButtons{{
    {0, 84, 468, "WordPad", Motif::Pencil},
    {7, 552, 480, "Calculator", Motif::Calculator},
    {1, 1032, 492, "Volume, Dry Weight", Motif::Scales},
    {2, 1524, 468, "Angle, Energy, Length", Motif::Compasses},
    {3, 1992, 468, "Liquid, Power", Motif::Tap},
    {4, 2460, 468, "Force, Pressure, Temperature", Motif::Thermometer},
    {5, 2928, 480, "Time, Velocity", Motif::Stopwatch},
    {6, 3408, 468, "Area, Mass Density", Motif::SetSquareCalculator},
    {12, 3876, 456, "Help", Motif::QuestionMark},
    {13, 4332, 444, "Exit Program", Motif::ExitDoor},
}};
// Every button shares this top and height; the top equals the first button's left margin.
constexpr double kButtonTop = 84;
constexpr double kButtonHeight = 480;

// The converter windows of the buttons 1 to 6, by index.
constexpr std::array<const char*, 6> kConverters{
    "frmWeight", "frmLength", "frmLiquid", "frmTemperature", "frmTime_Vel", "frmSquare"};

// Absolute paths, passed unchanged to platform::startProgram.
const QString kWordPad = QStringLiteral("C:\\Windows\\Write.exe");
const QString kCalculator = QStringLiteral("C:\\Windows\\Calc.exe");

// Shows one converter window and hides the other five; hiding one that was
// never loaded loads it.
void showConverter(int index)
{
    // index - 1 maps button indices 1 to 6 onto slots 0 to 5, so index 3 picks "frmLiquid"; any
    // other index would fall outside the array.
    const QString chosen = QString::fromLatin1(kConverters[static_cast<std::size_t>(index - 1)]);
    // The chosen window is shown before the others are hidden.
    platform::form(chosen).showForm();
    for (const char* name : kConverters) {
        const QString other = QString::fromLatin1(name);
        // Compared by name so that the window just shown is not hidden again.
        if (other != chosen)
            platform::form(other).hideForm();
    }
}

} // namespace

// A fixed single border, 4836 by 660 in the form's units.
FloatingToolBar::FloatingToolBar()
    : platform::Form(QStringLiteral("frmFloatIngToolBar"), platform::BorderStyle::FixedSingle, 4836, 660)
{
    setCaption(QStringLiteral("Velmar's Conversions Floating ToolBar"));
    setWindowIcon(programIcon());
    // The palette is copied, its window colour changed to light grey and set back; autoFill makes
    // the widget paint that colour behind its children.
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor::fromRgb(platform::kLightGrey));
    setPalette(background);
    setAutoFillBackground(true);

    // The panel starts 48 left of the window and is 4884 wide, so its right edge lands exactly on
    // the window's 4836 edge; its height of 672 overhangs the window's 660 by 12.
    auto* toolBar = new platform::Panel3D(QStringLiteral("ToolBar"), this);
    platform::placeTw(*toolBar, -48, 0, 4884, 672);

    // All buttons share the name "ToolImage" and are told apart only by row.index, which is why
    // the indices skip 8 to 11.
    for (const ButtonRow& row : kButtons) {
        auto* button = new platform::PictureButton(QStringLiteral("ToolImage"), row.index, toolBar);
        platform::placeTw(*button, row.left, kButtonTop, row.width, kButtonHeight);
        button->setTag(QString::fromLatin1(row.tag));
        // The button draws its picture inside a three-pixel bevel.
        button->setPicture(motifPicture(row.picture, button->size() - QSize(6, 6)));
        // Copied so that each button's lambda captures its own index by value.
        const int index = row.index;
        connect(button, &QAbstractButton::clicked, this,
                [this, index] { platform::entry([&] { ToolImage_Click(index); }); });
    }

    // An empty object named "Tips1" is parented to the panel, and the button tags set above are in
    // place before showTagsAsHints is called on the form.
    auto* tips = new QObject(toolBar);
    tips->setObjectName(QStringLiteral("Tips1"));
    platform::showTagsAsHints(*this);
}

void FloatingToolBar::formLoad()
{
    Form_Load();
}

void FloatingToolBar::formUnload()
{
    Form_Unload();
}

void FloatingToolBar::closeEvent(QCloseEvent* event)
{
    // The toolbar has no control box and stays for the whole run: it is the
    // only way left to the other windows and to the end of the program.
    platform::entry([&] { event->ignore(); });
}

// Topmost first, then moved: left (screen width - window width) / 2, top 0.
void FloatingToolBar::Form_Load()
{
    trace::plusProc(kSource, QStringLiteral("+Form_Load"), [&] {
        KORVAL::StayOnTop(*this);
        KORVAL::TopAlign(*this);
    });
}

// The body is empty; the wrapper only records the procedure entry in the trace.
void FloatingToolBar::Form_Unload()
{
    trace::plusProc(kSource, QStringLiteral("+Form_Unload"), [] {});
}

void FloatingToolBar::ToolImage_Click(int index)
{
    // Kept in a variable because case 13 must name this procedure again for trace::popBeforeEnd.
    const QString label = QStringLiteral("+ToolImage_Click");
    trace::plusProc(kSource, label, [&] {
        switch (index) {
        case 0:
        case 7: {
            // The pointer comes back also when the program cannot be started.
            platform::BusyPointer busy;
            platform::doEvents();
            // Index 0 starts kWordPad, index 7 starts kCalculator.
            platform::startProgram(index == 0 ? kWordPad : kCalculator);
            break;
        }
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            // The busy pointer is scoped to this block and doEvents lets it show before the window
            // switch.
            platform::BusyPointer busy;
            platform::doEvents();
            showConverter(index);
            break;
        }
        case 12: {
            platform::BusyPointer busy;
            platform::doEvents();
            showHelpMessage();
            break;
        }
        // The hourglass is set directly rather than scoped, and this handler's trace entry is
        // popped before endProgram is called.
        case 13:
            platform::setMousePointer(platform::kPointerHourglass);
            trace::popBeforeEnd(kSource, label);
            platform::endProgram();
        // Any index outside 0 to 7, 12 and 13 does nothing.
        default:
            break;
        }
    });
}

} // namespace shell
