#pragma once
// Something that can show a text: a UI text implements this so that a Localize component on
// the same node finds it and writes the translation into it.
#include <string>

namespace engine {

class ITextTarget {
 public:
  virtual ~ITextTarget() = default;
  virtual void SetLocalizedText(const std::string& text) = 0;
};

}  // namespace engine
