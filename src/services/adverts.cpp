#include "services/adverts.hpp"

#include "core/shared.hpp"
#include "engine/events.hpp"

namespace brevik {

void requestInterstitial() {
  if (shared().ad) emit(Event::Kind::Service, "interstitial", "request");
}

}  // namespace brevik
