#pragma once
// Extra asset bundles requested at start-up. The desktop game ships every asset beside the
// binary, so its delivery service answers every request with code 0 and no extra assets.
#include <functional>
#include <string>

namespace core {

class IAssetDelivery {
 public:
  virtual ~IAssetDelivery() = default;
  // Completes on a later frame with the service's error code (0 = success).
  virtual void Request(const std::string& bundleName, std::function<void(int errorCode)> done) = 0;
};

class LocalAssetDelivery final : public IAssetDelivery {
 public:
  void Request(const std::string& bundleName, std::function<void(int errorCode)> done) override;
};

}  // namespace core
