#pragma once

class GspriteView;
class InfoMom;

namespace business {

// Puts the next tip, the rank and the grade on the overlay behind which the day loads.
void dressReadyOverlay(GspriteView& view, InfoMom& mom);

} // namespace business
