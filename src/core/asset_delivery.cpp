#include "core/asset_delivery.h"

#include "engine/scene.h"

namespace core {

void LocalAssetDelivery::Request(const std::string&, std::function<void(int)> done) {
  engine::World::PostNextFrame([done = std::move(done)] { done(0); });
}

}  // namespace core
