// Window placement: the routines the windows' load procedures call to put
// themselves in place. Positions are in twips and work from the window's outer
// size; halves of a twip are kept and nothing is clamped to the screen.
#pragma once

namespace platform {
class Form;
}

namespace shell {

// The placement module, traced as "-" procedures under the source name "KORVAL".
// An error inside a routine passes to the caller with the routine's entry still
// on the procedure stack.
namespace KORVAL {

// Makes the window topmost without moving or sizing it.
void StayOnTop(platform::Form& window);
// Left (SW - W) / 2, top (SH - H) / 2.
void CenterForm(platform::Form& window);
// Left (SW - W) / 2, top 0.
void TopAlign(platform::Form& window);
// Left 0, top SH - H.
void BLAlign(platform::Form& window);

} // namespace KORVAL

// Centres a window on whole twips: each free space (SW - W, SH - H) rounded to a
// whole twip (halves to even), then halved with the fraction cut off. The
// start-up box and the About box place themselves this way after CenterForm.
// Untraced.
void centreOnWholeTwips(platform::Form& window);

} // namespace shell

// The routines are called by their module name: KORVAL::CenterForm(window).
namespace KORVAL = shell::KORVAL;
