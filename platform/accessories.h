// The accessory programs the program starts by their old fixed paths.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

enum class Accessory { None, Calculator, TextEditor, WordProcessor };

// Which accessory a fixed path stands for, judged case-insensitively; None for
// any other path. A path is never looked up as a file: on Linux such a string
// would be a legal relative file name.
Accessory accessoryForPath(const QString& path);

// The well-known programs that can stand in for an accessory, in the order tried.
QStringList accessoryCandidates(Accessory accessory);

// The program to start for a fixed path: the first candidate that `find`
// locates (by default on PATH), or empty when there is none.
QString resolveProgram(const QString& path,
                       const std::function<QString(const QString&)>& find = {});

} // namespace platform
