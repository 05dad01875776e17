/*
 * Implements the window placement routines. Each KORVAL routine reads the screen size and the
 * window's outer size and moves the window inside a trace::minusProc entry under kSource, so a
 * failure leaves its entry on the trace stack. centreOnWholeTwips is untraced and rounds each free
 * space to a whole twip before halving it.
 */
#include "shell/korval.h"

#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "trace/trace.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace shell {

namespace {
// Source name for the "-" procedure entries of the placement routines.
const QString kSource = QStringLiteral("KORVAL");
}

namespace KORVAL {

void StayOnTop(platform::Form& window)
{
    trace::minusProc(kSource, QStringLiteral("-StayOnTop"), [&] {
        platform::setTopmost(window, true);
    });
}

void CenterForm(platform::Form& window)
{
    trace::minusProc(kSource, QStringLiteral("-CenterForm"), [&] {
        const platform::ScreenMetrics s = platform::screen();
        // For a 9600-twip screen and a 6036-twip window the left edge is (9600 - 6036) / 2 = 1782;
        // a window larger than the screen gets a negative position.
        window.moveTo((s.width - window.widthTw()) / 2, (s.height - window.heightTw()) / 2);
    });
}

void TopAlign(platform::Form& window)
{
    trace::minusProc(kSource, QStringLiteral("-TopAlign"), [&] {
        const platform::ScreenMetrics s = platform::screen();
        // Same left edge as CenterForm, top pinned to the screen's top edge.
        window.moveTo((s.width - window.widthTw()) / 2, 0);
    });
}

void BLAlign(platform::Form& window)
{
    trace::minusProc(kSource, QStringLiteral("-BLAlign"), [&] {
        const platform::ScreenMetrics s = platform::screen();
        // The bottom edge meets the screen's bottom: a 660-high window on a 7200-high screen goes
        // to top 6540.
        window.moveTo(0, s.height - window.heightTw());
    });
}

} // namespace KORVAL

namespace {

// Half of a free space in whole twips: rounded to the nearest twip with halves
// to even, then divided by two and cut toward zero.
double halfInWholeTwips(double space)
{
    // nearbyint rounds in the current mode, so the mode is forced to nearest-even and the caller's
    // mode is restored afterwards.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const auto whole = static_cast<std::int64_t>(std::nearbyint(space));
    std::fesetround(saved);
    // Integer division cuts toward zero: 3564.5 rounds to 3564 and gives 1782; 3565 gives 1782; -3
    // gives -1.
    return static_cast<double>(whole / 2);
}

} // namespace

void centreOnWholeTwips(platform::Form& window)
{
    const platform::ScreenMetrics s = platform::screen();
    window.moveTo(halfInWholeTwips(s.width - window.widthTw()),
                  halfInWholeTwips(s.height - window.heightTw()));
}

} // namespace shell
