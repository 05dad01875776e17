/*
 * Builds and drives one converter window from a WindowRecord. The constructor lays out the panels,
 * two value boxes and a row of picture buttons in twips, then a popup menu whose names, tags and
 * separators come from the record. Every user event goes through runEvent under a label built from
 * the control's name, such as "+mnuCut_Click". Panels open the menu on a right button press and
 * unload the window on a double-click. Buttons and menu items start accessories, swap windows,
 * move selected text through the clipboard or end the program. Handlers copy what they need out of
 * the window before letting events run, because those events may unload it.
 */
#include "converter/converter_window.h"

#include "converter/pictures.h"
#include "measures/registry.h"
#include "platform/entry.h"
#include "platform/errors.h"
#include "platform/screen.h"
#include "shell/help.h"
#include "shell/korval.h"
#include "trace/trace.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>

#include <optional>

namespace converter {

namespace {

// The client area in twips; the toolbar takes its full width.
constexpr double kClientWidth = 5160;
constexpr double kClientHeight = 1680;

// The accessories, by their fixed paths.
constexpr const char* kButtonWordPad = "C:\\Windows\\Write.exe";
// The button paths and the menu paths are separate constants, and the menu ones differ only in
// letter case.
constexpr const char* kButtonCalculator = "C:\\Windows\\Calc.exe";
constexpr const char* kMenuCalculator = "C:\\Windows\\Calc.EXE";
constexpr const char* kMenuNotepad = "C:\\Windows\\Notepad.EXE";
constexpr const char* kMenuWordPad = "C:\\Windows\\Write.EXE";

// Given as the tag of most panels and of the picture, and of PZPanel1 only when the record asks
// for it.
constexpr const char* kPanelTag = "Right Mouse Button for Menu";

// Records hold Latin-1 C strings, and every text taken from them goes through here.
QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The sizes used are fractional, 7.8 and 10.8 points, hence setPointSizeF.
QFont boldFont(const char* family, double points)
{
    QFont f{latin(family)};
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// The tag shown on each button; the empty fallback is reached only by a value outside the four
// roles.
const char* buttonTag(ButtonRole role)
{
    switch (role) {
    case ButtonRole::WordPad:
        return "WordPad";
    case ButtonRole::Calculator:
        return "Calculator";
    case ButtonRole::Erase:
        return "Erase";
    case ButtonRole::ExitProgram:
        return "Exit Program";
    }
    return "";
}

// Runs an event procedure for Qt: traced in a traced window, and never
// letting an error unwind into Qt. The source name is a copy of its own: a
// window unloaded by events let run inside the procedure may be gone before
// the procedure pops its entry.
template <class Body>
void runEvent(const QString source, const QString& label, Body&& body)
{
    // The body is taken by reference and runs inside this call, so nothing it captures has to
    // outlive it.
    platform::entry([&] { trace::eventProc(source, label, body); });
}

// WordPad and Calculator of the top panel: the hourglass, pending events let
// run, the start, and the kept pointer back on every way out. Touches no
// window, so it may go on after its window was closed meanwhile.
void startFromButton(const char* path, int keptPointer)
{
    const platform::BusyPointer busy(keptPointer);
    platform::doEvents();
    platform::startProgram(latin(path));
}

} // namespace

// As a QObject child of the owner it is deleted with the window; m_owner is kept as the parent
// widget for the font dialog.
CommonDialog::CommonDialog(QWidget* owner)
    : QObject(owner)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("CommonDialog1"));
}

// On Cancel m_font keeps its old value; with the cancel-error flag set, Cancel is also raised as
// kErrDialogCancelled, otherwise it returns quietly.
void CommonDialog::showFont()
{
    const auto chosen = platform::chooseFont(m_font, m_owner);
    if (!chosen) {
        if (m_cancelError)
            platform::raiseError(platform::kErrDialogCancelled);
        return;
    }
    m_font = *chosen;
}

// The controls are built before the menu, and the tags are turned into hints last, once every
// control has its tag.
ConverterWindow::ConverterWindow(const WindowRecord& record)
    : platform::Form(latin(record.name), record.border, kClientWidth, kClientHeight)
    , m_record(record)
    , m_source(latin(record.traceSource))
{
    setCaption(latin(record.caption));
    setInTaskBar(record.inTaskBar);
    setWindowIcon(QIcon(motifPicture(record.motif)));
    QPalette pal = palette();
    // LightGrey takes the fixed grey; any other colour takes the application palette's Button
    // colour.
    pal.setColor(QPalette::Window, record.background == WindowColour::LightGrey
                                       ? QColor::fromRgb(platform::kLightGrey)
                                       : QApplication::palette().color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    buildControls();
    buildMenu();
    platform::showTagsAsHints(*this);
}

ConverterWindow& ConverterWindow::window(const QString& name)
{
    return platform::form<ConverterWindow>(name);
}

void ConverterWindow::buildControls()
{
    // The caption colour is read from the application palette, so it follows the palette rather
    // than a fixed value.
    const QColor captionColour = QApplication::palette().color(
        m_record.captionColour == CaptionColour::ButtonText ? QPalette::ButtonText : QPalette::WindowText);
    const QFont captionFont = boldFont("Arial", 7.8);
    const QFont boxFont = boldFont("Arial", 10.8);
    auto panel = [&](const char* name, QWidget* parent, const char* tag) {
        auto* p = new platform::Panel3D(latin(name), parent);
        p->setCaptionColor(captionColour);
        p->setTag(latin(tag));
        return p;
    };

    m_toolBar = panel("ToolBar", this, "DoubleClick to Close");
    platform::placeTw(*m_toolBar, 0, 0, kClientWidth, 492);
    m_toolBar->setFont(captionFont);
    // The record gives a count of leading blanks; for example, 3 puts three spaces before the
    // title.
    m_toolBar->setCaption(QString(m_record.toolBarBlanks, u' ') + QStringLiteral("Velmar's Conversions"));

    // Kept hidden; it only carries the record's hint font under the object name Tips1.
    auto* tips = new QWidget(m_toolBar);
    tips->setObjectName(QStringLiteral("Tips1"));
    tips->setFont(boldFont(m_record.hintFont, 7.8));
    tips->setVisible(false);

    m_pzPanel1 = panel("PZPanel1", this, m_record.pzPanel1Tagged ? kPanelTag : "");
    platform::placeTw(*m_pzPanel1, m_record.pzPanel1Left, 492, m_record.pzPanel1Width, 1212);

    m_label2 = panel("Label2", m_pzPanel1, kPanelTag);
    platform::placeTw(*m_label2, 84, 60, 2556, 1080);
    m_label2->setFont(captionFont);
    m_label2->setCaptionPlace(platform::Panel3D::CaptionPlace::TopCentre);
    m_label2->setCaption(QStringLiteral("Source Units"));

    m_label3 = panel("Label3", m_label2, kPanelTag);
    platform::placeTw(*m_label3, 60, 792, 2424, 240);
    m_label3->setFont(captionFont);
    m_label3->setCaption(QStringLiteral("Target Units"));

    m_pzLabel1 = new platform::PictureBox(QStringLiteral("PZLabel1"), m_label2);
    platform::placeTw(*m_pzLabel1, 1032, 276, 564, 516);
    m_pzLabel1->setTag(latin(kPanelTag));
    m_pzLabel1->setBorder(true);
    m_pzLabel1->setPicture(motifPicture(m_record.motif));

    m_pzPanel3 = panel("PZPanel3", m_pzPanel1, kPanelTag);
    platform::placeTw(*m_pzPanel3, 2688, 60, 2388, 492);

    m_text1 = new platform::ValueBox(QStringLiteral("Text1"), m_pzPanel3);
    // Only Text1's top comes from the record; Text2 always sits 60 twips down inside Label1.
    platform::placeTw(*m_text1, 60, m_record.text1Top, 2256, 372);
    m_text1->setFont(boxFont);

    m_label1 = panel("Label1", m_pzPanel1, kPanelTag);
    platform::placeTw(*m_label1, 2688, 636, 2388, 492);

    m_text2 = new platform::ValueBox(QStringLiteral("Text2"), m_label1);
    platform::placeTw(*m_text2, 60, 60, 2256, 372);
    m_text2->setFont(boxFont);

    m_dialog = new CommonDialog(this);

    // The buttons come last, so that Text1 is first in the tab order and has
    // the focus when the window opens.
    for (std::size_t position = 0; position < kButtonRoles.size(); ++position) {
        const ButtonRole role = kButtonRoles[position];
        const int index = m_record.indexOf(role);
        auto* b = new platform::PictureButton(QStringLiteral("ToolImage"), index, m_toolBar);
        const double height = role == ButtonRole::ExitProgram ? m_record.exitButtonHeight : 480;
        // Slots run left to right in steps of 480 twips, so position 2 starts at 24 + 960 = 984;
        // only the exit button's height comes from the record.
        platform::placeTw(*b, 24 + 480 * static_cast<double>(position), 24, 480, height);
        b->setTag(latin(buttonTag(role)));
        b->setPicture(buttonPicture(role));
        // m_buttons is filled by the record's index, not by slot, so the record must give each
        // role a distinct index within the array before the loop below reads every slot.
        m_buttons[static_cast<std::size_t>(index)] = b;
    }

    // Focus is set before the window is shown, so Text1 holds it when the window opens.
    m_text1->setFocus();

    wireEventPanel(m_toolBar);
    wireEventPanel(m_pzPanel1);
    wireEventPanel(m_label2);
    wireEventPanel(m_label3);
    wireEventPanel(m_pzLabel1);
    wireEventPanel(m_pzPanel3);
    wireEventPanel(m_label1);
    // The filter gets the key code by reference, and text1KeyPress rejects a key by setting it to
    // 0.
    m_text1->setKeyFilter([this](int& code) { text1KeyPress(code); });
    for (platform::PictureButton* b : m_buttons) {
        const int index = b->index();
        // The index is captured by value, so each click reports its own button.
        connect(b, &QAbstractButton::clicked, this, [this, index] { toolImageClick(index); });
    }
}

void ConverterWindow::buildMenu()
{
    using platform::addItem;
    using platform::addSeparator;
    using platform::addSubmenu;
    const auto& sep = m_record.separators;

    m_menu = new QMenu(QStringLiteral("&Menu"), this);
    m_menu->setObjectName(QStringLiteral("Menu"));
    QMenu& menu = *m_menu;

    // The Units submenu starts empty and is filled by measures::fillUnitsMenu once the rest of the
    // menu is built.
    m_units = addSubmenu(menu, latin(m_record.unitsName), QStringLiteral("&Units"), QStringLiteral("Units"));
    addSeparator(menu, latin(sep[kSepAfterUnits]));

    QMenu& edit = *addSubmenu(menu, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"), latin(m_record.editTag));
    auto* cutItem = addItem(edit, QStringLiteral("mnuCut"), QStringLiteral("Cut"), latin(m_record.cutTag));
    cutItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    auto* copyItem = addItem(edit, QStringLiteral("mnuCopy"), QStringLiteral("Copy"), latin(m_record.copyTag));
    copyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    auto* pasteItem = addItem(edit, QStringLiteral("mnuPaste"), QStringLiteral("Paste"), latin(m_record.pasteTag));
    pasteItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    addSeparator(menu, latin(sep[kSepAfterEdit]));
    onCommand(cutItem, &ConverterWindow::cut);
    onCommand(copyItem, &ConverterWindow::copy);
    onCommand(pasteItem, &ConverterWindow::paste);

    QMenu& options = *addSubmenu(menu, QStringLiteral("mnuOptions"), QStringLiteral("&Options"),
                                 QStringLiteral("Options"));
    QMenu& categories = *addSubmenu(options, QStringLiteral("mnuUnitCategories"), QStringLiteral("&Unit Categories"),
                                    QStringLiteral("Unit Categories"));
    // Each category item switches to the window named in the record; the target name is copied
    // into the handler.
    for (const CategoryItem& c : m_record.categories) {
        const QString target = latin(c.window);
        onCommand(addItem(categories, latin(c.name), latin(c.caption), latin(c.tag)),
                  [this, target] { switchTo(target); });
    }
    addSeparator(options, latin(sep[kSepAfterCategories]));

    QMenu& extras = *addSubmenu(options, QStringLiteral("mnuExtras"), QStringLiteral("&Extras"),
                                QStringLiteral("Extras"));
    onCommand(addItem(extras, QStringLiteral("mnuWinCalc"), QStringLiteral("Windows Calculator"),
                      QStringLiteral("Windows Calculator")),
              [this] { startAccessory(kMenuCalculator); });
    addSeparator(extras, latin(sep[kSepInExtras]));
    QMenu& notes = *addSubmenu(extras, QStringLiteral("mnuNotes"), QStringLiteral("&Notes"), QStringLiteral("Notes"));
    onCommand(addItem(notes, QStringLiteral("mnuWinNote"), QStringLiteral("Windows Notepad"),
                      QStringLiteral("Windows Notepad")),
              [this] { startAccessory(kMenuNotepad); });
    onCommand(addItem(notes, QStringLiteral("mnuWinWrite"), QStringLiteral("Windows WordPad"),
                      QStringLiteral("Windows Write")),
              [this] { startAccessory(kMenuWordPad); });
    addSeparator(options, latin(sep[kSepAfterExtras]));

    // Only records with hasFactors get the three chart items, and each one shows its chart and
    // hides the other two.
    if (m_record.hasFactors) {
        QMenu& factors = *addSubmenu(options, QStringLiteral("mnuFactors"), QStringLiteral("&Factors"),
                                     QStringLiteral("Factors"));
        onCommand(addItem(factors, QStringLiteral("mnuDewPoint"), QStringLiteral("Dew Point"),
                          QStringLiteral("Dew Point")),
                  [this] { showChart("frmDewPoint", "frmHeatIndex", "frmWindChill"); });
        onCommand(addItem(factors, QStringLiteral("mnuHeatIndex"), QStringLiteral("Heat Index"),
                          QStringLiteral("Heat Index")),
                  [this] { showChart("frmHeatIndex", "frmDewPoint", "frmWindChill"); });
        onCommand(addItem(factors, QStringLiteral("mnuWindChill"), QStringLiteral("Wind Chill"),
                          QStringLiteral("Wind Chill")),
                  [this] { showChart("frmWindChill", "frmDewPoint", "frmHeatIndex"); });
        addSeparator(options, latin(sep[kSepAfterFactors]));
    }

    auto* font = addItem(options, QStringLiteral("mnuFont"), QStringLiteral("&Font"), QStringLiteral("Font"));
    // Font bypasses onCommand because fontClick does its own entry and tracing, under a '-' label.
    connect(font, &platform::MenuItem::click, this, [this] { fontClick(); });
    addSeparator(options, latin(sep[kSepAfterFont]));
    m_exit = addItem(options, latin(m_record.exitItem.name), latin(m_record.exitItem.caption),
                     latin(m_record.exitItem.tag));
    onCommand(m_exit, &ConverterWindow::exitProgram);
    addSeparator(menu, latin(sep[kSepAfterOptions]));

    QMenu& help = *addSubmenu(menu, QStringLiteral("mnuHelp"), QStringLiteral("&Help"), QStringLiteral("Help"));
    onCommand(addItem(help, QStringLiteral("mnuContents"), QStringLiteral("Contents"), QStringLiteral("Contents")),
              &ConverterWindow::contents);
    addSeparator(help, latin(sep[kSepAfterContents]));
    onCommand(addItem(help, latin(m_record.aboutName), QStringLiteral("About Velmar"), QStringLiteral("About Velmar")),
              &ConverterWindow::about);
    addSeparator(help, latin(sep[kSepAfterAbout]));
    m_always = addItem(help, latin(m_record.alwaysItem.name), latin(m_record.alwaysItem.caption),
                       latin(m_record.alwaysItem.tag));
    onCommand(m_always, &ConverterWindow::alwaysOnTop);

    measures::fillUnitsMenu(*m_units, objectName(), *this);
}

template <class Panel>
void ConverterWindow::wireEventPanel(Panel* panel)
{
    // The signal's second argument is ignored; x and y arrive in twips relative to the panel.
    connect(panel, &Panel::mouseDown, this, [this, panel](int button, int, double x, double y) {
        panelMouseDown(*panel, button, x, y);
    });
    connect(panel, &Panel::doubleClicked, this, [this, panel] { panelDblClick(*panel); });
}

void ConverterWindow::onCommand(platform::MenuItem* item, void (ConverterWindow::*command)())
{
    // Wraps a member command in a lambda, so both overloads share the labelled, traced path below.
    onCommand(item, [this, command] { (this->*command)(); });
}

template <class Command>
void ConverterWindow::onCommand(platform::MenuItem* item, Command command)
{
    // For example, an item named mnuCut gives the label "+mnuCut_Click".
    const QString label = QLatin1Char('+') + item->objectName() + QStringLiteral("_Click");
    connect(item, &platform::MenuItem::click, this,
            [this, label, command] { runEvent(m_source, label, command); });
}

platform::PictureButton& ConverterWindow::toolImage(int index) const
{
    // Checked only in debug builds; a release build trusts the index.
    Q_ASSERT(index >= 0 && index < static_cast<int>(m_buttons.size()));
    return *m_buttons[static_cast<std::size_t>(index)];
}

platform::PictureButton& ConverterWindow::button(ButtonRole role) const
{
    return toolImage(m_record.indexOf(role));
}

std::array<QWidget*, 7> ConverterWindow::eventPanels() const
{
    return {m_toolBar, m_pzPanel1, m_label2, m_label3, m_pzLabel1, m_pzPanel3, m_label1};
}

platform::MenuItem* ConverterWindow::menuItem(const QString& name) const
{
    // Returns the item as platform::findItem finds it in the menu by object name; callers such as
    // the benchmark check for null.
    return platform::findItem(*m_menu, name);
}

void ConverterWindow::setToolBarCaption(const QString& caption)
{
    m_toolBar->setCaption(caption);
}

void ConverterWindow::setSourceCaption(const QString& caption)
{
    m_label2->setCaption(caption);
}

void ConverterWindow::setTargetCaption(const QString& caption)
{
    m_label3->setCaption(caption);
}

QString ConverterWindow::valueText() const
{
    return m_text1->text();
}

void ConverterWindow::setResultText(const QString& text)
{
    m_text2->setText(text);
}

platform::Currency& ConverterWindow::resultValue(const QString& name)
{
    // operator[] creates an empty entry the first time a name is asked for, so the returned
    // reference is always usable.
    return m_results[name];
}

void ConverterWindow::formLoad()
{
    trace::eventProc(m_source, QStringLiteral("+Form_Load"), [this] { KORVAL::CenterForm(*this); });
}

void ConverterWindow::panelMouseDown(QWidget& panel, int button, double xTw, double yTw)
{
    runEvent(m_source, QLatin1Char('+') + panel.objectName() + QStringLiteral("_MouseDown"), [&] {
        // The button argument is a bit mask, so a press that includes the right button opens the
        // menu even with other buttons down.
        if (!(button & platform::kRightButton))
            return;
        // Twips are turned into pixels relative to the panel, then mapped to screen coordinates
        // for the popup.
        const QPoint at = panel.mapToGlobal(QPoint(platform::twipsToPixelsX(xTw), platform::twipsToPixelsY(yTw)));
        platform::desktop().popupMenu(*m_menu, at);
    });
}

void ConverterWindow::panelDblClick(QWidget& panel)
{
    // A double-click on any of the seven panels unloads this window.
    runEvent(m_source, QLatin1Char('+') + panel.objectName() + QStringLiteral("_DblClick"), [this] { unload(); });
}

void ConverterWindow::text1KeyPress(int& code)
{
    runEvent(m_source, QStringLiteral("+Text1_KeyPress"), [&] {
        // Control codes such as Backspace (8) pass, and so do digits and '.', even a second '.'. A
        // '-' passes only with the caret or selection at position 0. Anything else, for example
        // 'a' or '-' with the caret at 3, is turned to 0.
        if (code < ' ')
            return;
        if (code >= '0' && code <= '9')
            return;
        if (code == '.')
            return;
        if (code == '-' && m_text1->selStart() == 0)
            return;
        code = 0;
    });
}

void ConverterWindow::toolImageClick(int index)
{
    // An index that matches no role leaves role empty, and the click is neither traced nor acted
    // on.
    std::optional<ButtonRole> role;
    for (ButtonRole r : kButtonRoles) {
        if (m_record.indexOf(r) == index)
            role = r;
    }
    if (!role)
        return;
    // Events let run inside the click may close this window; what the click
    // needs afterwards does not live in it.
    const QString source = m_source;
    const bool eventsOnEntry = m_record.doEventsOnButtonEntry;
    // QPointer becomes null if the window is deleted while events run inside the click.
    const QPointer<ConverterWindow> self(this);
    runEvent(source, QStringLiteral("+ToolImage_Click"), [&] {
        // The pointer is read before anything changes, so every branch that comes back sets the
        // same pointer again.
        const int kept = platform::mousePointer();
        if (eventsOnEntry)
            platform::doEvents();
        switch (*role) {
        case ButtonRole::WordPad:
            startFromButton(kButtonWordPad, kept);
            break;
        case ButtonRole::Calculator:
            startFromButton(kButtonCalculator, kept);
            break;
        case ButtonRole::Erase:
            // A window closed meanwhile has no boxes left to empty.
            if (self && self->isLoaded()) {
                self->m_text1->setText(QString());
                self->m_text2->setText(QString());
            }
            break;
        case ButtonRole::ExitProgram:
            if (!source.isEmpty())
                trace::popBeforeEnd(source, QStringLiteral("+ToolImage_Click"));
            platform::endProgram();
        }
        // Erase also reaches this line; the button cases come back through startFromButton, which
        // has already set the pointer back.
        platform::setMousePointer(kept);
    });
}

platform::ValueBox& ConverterWindow::focusedBox()
{
    // A null focus widget, or one that is not a ValueBox, raises kErrNoSuchProperty instead of
    // acting on some other control.
    auto* box = qobject_cast<platform::ValueBox*>(focusWidget());
    if (!box)
        platform::raiseError(platform::kErrNoSuchProperty);
    return *box;
}

// Cut and Copy find the box before they touch the clipboard, so that a failed
// command leaves the user's clipboard as it was.
void ConverterWindow::cut()
{
    platform::ValueBox& box = focusedBox();
    const QString selected = box.selText();
    // The clipboard is cleared and then set, so cutting with nothing selected leaves it holding
    // empty text.
    platform::clearClipboard();
    platform::setClipboardText(selected);
    box.setSelText(QString());
}

void ConverterWindow::copy()
{
    const QString selected = focusedBox().selText();
    platform::clearClipboard();
    platform::setClipboardText(selected);
}

void ConverterWindow::paste()
{
    platform::ValueBox& box = focusedBox();
    const std::optional<QString> text = platform::readClipboard();
    if (!text)
        platform::raiseError(platform::kErrClipboard); // the box stays as it was
    box.pasteText(*text);
}

// The Font command ends silently on Cancel or any other failure; in a traced
// window it leaves with SYNC_POP_PROC on both ways out and never reports.
void ConverterWindow::fontClick()
{
    // Copied before entry, for the same reason as in toolImageClick: the dialog runs its own event
    // loop.
    const QString source = m_source;
    const QString label = QStringLiteral("-mnuFont_Click");
    platform::entry([&] {
        if (!source.isEmpty())
            trace::TraceCommand(trace::PUSH_PROC, 0, QString(), source, label);
        try {
            // Both settings are made again on every call, so the dialog always raises Cancel as an
            // error.
            m_dialog->setCancelError(true);
            m_dialog->setFlags(CommonDialog::kFontFlags);
            m_dialog->showFont();
            applyChosenFont();
        } catch (const platform::ProgramEnded&) {
            throw;
        } catch (...) {
            // Cancel, or any other failure: the command ends here, silently.
        }
        // Because the catch-all swallows failures, control always reaches this pop after the push
        // above.
        if (!source.isEmpty())
            trace::TraceCommand(trace::SYNC_POP_PROC, 0, QString(), source, label);
    });
}

void ConverterWindow::applyChosenFont()
{
    const platform::FontChoice& c = m_dialog->font();
    QFont f = m_text1->font();
    // An empty name or a size of 0 keeps the box's current family or size, while bold, italic and
    // underline are always applied; Text2 gets the same font as Text1.
    if (!c.name.isEmpty())
        f.setFamily(c.name);
    if (c.size > 0)
        f.setPointSizeF(c.size);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    f.setUnderline(c.underline);
    m_text1->setFont(f);
    m_text2->setFont(f);
}

void ConverterWindow::switchTo(const QString& window)
{
    const platform::BusyPointer busy;
    // The target is shown before this window is hidden.
    platform::form(window).showForm();
    hideForm();
}

void ConverterWindow::showChart(const char* shown, const char* hiddenFirst, const char* hiddenSecond)
{
    const platform::BusyPointer busy;
    // For example, Dew Point shows frmDewPoint and hides frmHeatIndex and frmWindChill.
    platform::form(latin(shown)).showForm();
    platform::form(latin(hiddenFirst)).hideForm();
    platform::form(latin(hiddenSecond)).hideForm();
}

void ConverterWindow::startAccessory(const char* path)
{
    const platform::BusyPointer busy;
    platform::startProgram(latin(path));
}

void ConverterWindow::contents()
{
    const platform::BusyPointer busy;
    shell::showHelpMessage();
}

void ConverterWindow::about()
{
    const platform::BusyPointer busy;
    platform::form(QStringLiteral("frmAboutBox")).showForm();
}

void ConverterWindow::alwaysOnTop()
{
    // The check mark is toggled first, and the topmost state then follows whatever the mark now
    // reads.
    m_always->setMenuChecked(!m_always->isMenuChecked());
    platform::setTopmost(*this, m_always->isMenuChecked());
}

void ConverterWindow::exitProgram()
{
    // The hourglass is set before anything else, and a traced window pops the exit item's entry,
    // such as "+mnuExit_Click", before the program ends.
    platform::setMousePointer(platform::kPointerHourglass);
    if (m_record.traced())
        trace::popBeforeEnd(m_source, QLatin1Char('+') + m_exit->objectName() + QStringLiteral("_Click"));
    platform::endProgram();
}

} // namespace converter
