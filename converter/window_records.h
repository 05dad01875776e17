// What sets the six converter windows apart: one record per window, read by
// the one frame class that all six share.
#pragma once

#include "platform/form.h"

#include <QString>

#include <array>

namespace converter {

// What a picture button of the top panel does. The buttons stand left to
// right in this order in every window; their indices in the control array
// differ between windows, so a button always acts by its role.
enum class ButtonRole { WordPad, Calculator, Erase, ExitProgram };
inline constexpr std::array kButtonRoles{ButtonRole::WordPad, ButtonRole::Calculator, ButtonRole::Erase,
                                         ButtonRole::ExitProgram};

// The picture of PZLabel1, which is also the window's icon.
enum class Motif { Compass, CalculatorAndSetSquare, RunningTap, Thermometer, Stopwatch, BalanceScale };

// The window's own background, seen only where the panels leave it uncovered.
enum class WindowColour { ButtonFace, LightGrey };
// The colour of the panel captions.
enum class CaptionColour { WindowText, ButtonText };

// A menu item's name, caption and hint text.
struct ItemText {
    const char* name;
    const char* caption;
    const char* tag;
};

// An item of "&Unit Categories" and the converter window it shows.
struct CategoryItem {
    const char* name;
    const char* caption;
    const char* tag;
    const char* window;
};

// Separators of the popup menu, in menu order.
enum SeparatorSlot {
    kSepAfterUnits,
    kSepAfterEdit,
    kSepAfterCategories,
    kSepInExtras,
    kSepAfterExtras,
    kSepAfterFactors, // only where the window has the Factors submenu
    kSepAfterFont,
    kSepAfterOptions,
    kSepAfterContents,
    kSepAfterAbout,
    kSeparatorSlots
};

struct WindowRecord {
    const char* name;
    const char* caption;
    platform::BorderStyle border;
    bool inTaskBar;
    WindowColour background;
    CaptionColour captionColour;
    // Source-file name for the procedure trace; empty in an untraced window.
    const char* traceSource;
    Motif motif;
    const char* hintFont; // family of the hint control's font

    // Layout differences, in twips.
    int toolBarBlanks; // blanks before the title on the top panel
    double pzPanel1Left;
    double pzPanel1Width;
    bool pzPanel1Tagged;
    double text1Top;
    double exitButtonHeight;

    // Index of each role's button in the control array, in the order of ButtonRole.
    std::array<int, 4> buttonIndex;

    // Behaviour switches.
    bool doEventsOnButtonEntry; // every button first lets pending events run
    bool hasFactors;            // Options has the Factors submenu with the charts

    // The popup menu.
    const char* unitsName;
    const char* editTag;
    const char* cutTag;
    const char* copyTag;
    const char* pasteTag;
    ItemText exitItem;
    const char* aboutName;
    ItemText alwaysItem;
    std::array<const char*, kSeparatorSlots> separators;
    std::array<CategoryItem, 5> categories;

    bool traced() const { return traceSource[0] != '\0'; }
    int indexOf(ButtonRole role) const { return buttonIndex[static_cast<int>(role)]; }
};

const std::array<WindowRecord, 6>& windowRecords();
// The record of a converter window by its name, or nullptr.
const WindowRecord* findWindowRecord(const QString& name);

} // namespace converter
