/*
 * Maps the fixed Windows paths of three accessories to an Accessory kind, lists the programs that
 * can stand in for each kind, and resolves a path to the first of those programs that can be
 * found. Paths are compared as strings only; an unknown path gives Accessory::None, so no
 * candidates and an empty result.
 */
#include "platform/accessories.h"

#include <QStandardPaths>

namespace platform {

Accessory accessoryForPath(const QString& path)
{
    if (path.compare(QLatin1String("C:\\Windows\\Calc.EXE"), Qt::CaseInsensitive) == 0)
        return Accessory::Calculator;
    if (path.compare(QLatin1String("C:\\Windows\\Notepad.EXE"), Qt::CaseInsensitive) == 0)
        return Accessory::TextEditor;
    if (path.compare(QLatin1String("C:\\Windows\\Write.EXE"), Qt::CaseInsensitive) == 0)
        return Accessory::WordProcessor;
    return Accessory::None;
}

QStringList accessoryCandidates(Accessory accessory)
{
    switch (accessory) {
    case Accessory::Calculator:
        return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
    case Accessory::TextEditor:
        return {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"), QStringLiteral("kate"),
                QStringLiteral("kwrite"), QStringLiteral("mousepad"), QStringLiteral("pluma"),
                QStringLiteral("xed"), QStringLiteral("leafpad")};
    case Accessory::WordProcessor:
        return {QStringLiteral("lowriter"), QStringLiteral("libreoffice"),
                QStringLiteral("abiword"), QStringLiteral("calligrawords")};
    case Accessory::None:
        break;
    }
    return {};
}

QString resolveProgram(const QString& path, const std::function<QString(const QString&)>& find)
{
    // With no finder given, candidates are looked up by name on PATH; tests can pass their own
    // finder instead.
    const auto lookup = find ? find : [](const QString& name) {
        return QStandardPaths::findExecutable(name);
    };
    const QStringList candidates = accessoryCandidates(accessoryForPath(path));
    // Candidates are tried in list order, so the first one installed wins; for the calculator,
    // gnome-calculator is preferred over kcalc when both are present.
    for (const QString& name : candidates) {
        const QString found = lookup(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace platform
