// Everything that a level is built from.
#pragma once

#include <fmt/core.h>

#include "audio/sounds.hpp"
#include "audio/voices.hpp"
#include "core/drawing.hpp"
#include "core/room_change.hpp"
#include "core/shaders.hpp"
#include "core/sprites.hpp"
#include "core/utilities.hpp"
#include "course/fox.hpp"
#include "course/hands.hpp"
#include "course/level.hpp"
#include "course/motion.hpp"
#include "engine/random.hpp"
#include "services/analytics.hpp"
#include "ui/backgrounds.hpp"
#include "ui/buttons.hpp"
