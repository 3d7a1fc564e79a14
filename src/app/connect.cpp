#include "app/launch.hpp"

namespace brevik {

Services connectServices(const Options&, const Record&) { return {}; }

}  // namespace brevik
