// A skeleton from a pack: a file that reads is one that poses without a check of its own.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/anim/skeleton.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  (void)brevik::SkeletonData::pagesOf(json);
  auto parsed = brevik::SkeletonData::parse(json);
  if (!parsed) return 0;
  const auto file = std::make_shared<const brevik::SkeletonData>(std::move(*parsed));
  brevik::Skeleton skeleton(file);
  for (const auto& [name, skin] : file->skins) skeleton.setSkin(name);
  skeleton.setSkin("");
  for (const auto& animation : file->animations) {
    skeleton.play(animation.name);
    for (const float frame : {0.f, animation.frames / 2.f, float(animation.frames), animation.frames * 1.5f}) {
      (void)skeleton.pose(frame);
    }
  }
  return 0;
}
