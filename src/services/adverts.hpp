// Interstitial adverts between levels.
#pragma once

namespace brevik {

/// Shows an advert if the ads switch is on and one is ready.
void requestInterstitial();

}  // namespace brevik
