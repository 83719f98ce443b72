#pragma once
// Shows the translation of a term on a text, and shows it again whenever the language
// changes. The text is an explicit target (SetTarget) or, without one, the component on the
// same node that implements ITextTarget.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/localization/text_target.h"

namespace engine {

class Localize : public Component {
 public:
  Localize() = default;
  explicit Localize(std::string term) : _term(std::move(term)) {}
  ~Localize() override;

  // Changes the term and shows its translation at once. An empty term leaves the text alone.
  void SetTerm(std::string term);
  const std::string& Term() const { return _term; }
  void SetTarget(std::function<void(const std::string&)> target);
  // Translates the term again and writes it to the target.
  void Refresh();
  // The text last written.
  const std::string& Text() const { return _text; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _term;
  std::string _text;
  std::function<void(const std::string&)> _target;
  Event<const std::string&>::Token _subscription = 0;
};

}  // namespace engine
