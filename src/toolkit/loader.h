#pragma once
// Something that loads assets by resource path and hands them out once they are there.
#include <memory>
#include <string>

namespace Zuvo {

template <class T>
class ILoader {
 public:
  virtual ~ILoader() = default;
  virtual void Load(const std::string& path) = 0;
  virtual void Unload(const std::string& path) = 0;
  virtual bool IsLoaded(const std::string& path) const = 0;
  // The asset, or null when it is not (or not yet, or not validly) loaded.
  virtual std::shared_ptr<const T> Get(const std::string& path) const = 0;
};

}  // namespace Zuvo
