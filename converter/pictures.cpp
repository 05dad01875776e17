#include "converter/pictures.h"

#include "shell/pictures.h"

namespace converter {

namespace {

constexpr int kButtonSize = 32;
constexpr int kMotifSize = 64;

// The program draws every motif in one place; the converter windows keep what
// they use in the pixmap cache, so that loading six windows draws each once.
QPixmap cached(shell::Motif motif, int size)
{
    return shell::cachedPicture(QStringLiteral("converter-motif-%1-%2").arg(static_cast<int>(motif)).arg(size),
                                [=] { return shell::motifPicture(motif, QSize(size, size)); });
}

shell::Motif buttonMotif(ButtonRole role)
{
    switch (role) {
    case ButtonRole::WordPad:
        return shell::Motif::Pencil;
    case ButtonRole::Calculator:
        return shell::Motif::Calculator;
    case ButtonRole::Erase:
        return shell::Motif::Eraser;
    case ButtonRole::ExitProgram:
        break;
    }
    return shell::Motif::ExitDoor;
}

shell::Motif windowMotif(Motif motif)
{
    switch (motif) {
    case Motif::Compass:
        return shell::Motif::Compasses;
    case Motif::CalculatorAndSetSquare:
        return shell::Motif::SetSquareCalculator;
    case Motif::RunningTap:
        return shell::Motif::Tap;
    case Motif::Thermometer:
        return shell::Motif::Thermometer;
    case Motif::Stopwatch:
        return shell::Motif::Stopwatch;
    case Motif::BalanceScale:
        break;
    }
    return shell::Motif::Scales;
}

} // namespace

QPixmap buttonPicture(ButtonRole role)
{
    return cached(buttonMotif(role), kButtonSize);
}

QPixmap motifPicture(Motif motif)
{
    return cached(windowMotif(motif), kMotifSize);
}

} // namespace converter
