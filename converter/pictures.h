// The converter windows' pictures, drawn once and kept in the pixmap cache.
#pragma once

#include "converter/window_records.h"

#include <QPixmap>

namespace converter {

// The picture of a top-panel button: a pencil, a pocket calculator, an eraser
// with crumbs, an open door with an arrow pointing out.
QPixmap buttonPicture(ButtonRole role);
// The picture of PZLabel1 and the window icon.
QPixmap motifPicture(Motif motif);

} // namespace converter
