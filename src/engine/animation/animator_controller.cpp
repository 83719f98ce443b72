#include "engine/animation/animator_controller.h"

#include <cmath>

namespace engine {

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  for (const AnimatorState& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorState* AnimatorController::DefaultState() const {
  if (states.empty()) return nullptr;
  if (defaultState.empty()) return &states.front();
  return FindState(defaultState);
}

namespace {

bool ReadState(const std::string& name, const Json& j, const std::string& where,
               const AnimatorController::ClipLoader& loadClip, AnimatorState& out, std::string& error) {
  out.name = name;
  if (!j.is_object()) return error = where + ": a state must be an object", false;
  if (auto it = j.find("clip"); it != j.end()) {
    if (it->is_string()) {
      if (!loadClip) return error = where + ": clips by path cannot be loaded here", false;
      std::string why;
      out.clip = loadClip(it->get<std::string>(), why);
      if (!out.clip) return error = where + ": " + why, false;
    } else {
      auto clip = std::make_shared<AnimationClip>();
      if (!AnimationClip::FromJson(*it, where + ".clip", *clip, error)) return false;
      if (clip->name.empty()) clip->name = name;
      out.clip = std::move(clip);
    }
  }
  if (auto it = j.find("speed"); it != j.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0)
      return error = where + ": \"speed\" must be a number >= 0", false;
    out.speed = it->get<float>();
  }
  if (auto it = j.find("next"); it != j.end()) {
    if (!it->is_string()) return error = where + ": \"next\" must be a state name", false;
    out.next = it->get<std::string>();
  }
  return true;
}

}  // namespace

bool AnimatorController::FromJson(const Json& json, const std::string& source, const ClipLoader& loadClip,
                                  AnimatorController& out, std::string& error) {
  AnimatorController c;
  if (!json.is_object()) return error = source + ": an animator controller must be a JSON object", false;
  if (auto it = json.find("name"); it != json.end() && it->is_string()) c.name = it->get<std::string>();
  auto states = json.find("states");
  if (states == json.end() || !states->is_object() || states->empty())
    return error = source + ": \"states\" must be an object with at least one state", false;
  for (auto& [name, state] : states->items()) {
    AnimatorState s;
    if (!ReadState(name, state, source + ": states." + name, loadClip, s, error)) return false;
    c.states.push_back(std::move(s));
  }
  for (const AnimatorState& s : c.states)
    if (!s.next.empty() && !c.FindState(s.next))
      return error = source + ": states." + s.name + ": \"next\" names no state: \"" + s.next + "\"", false;
  if (auto it = json.find("defaultState"); it != json.end()) {
    if (!it->is_string() || !c.FindState(it->get<std::string>()))
      return error = source + ": \"defaultState\" must name one of the states", false;
    c.defaultState = it->get<std::string>();
  }
  if (auto it = json.find("parameters"); it != json.end()) {
    if (!it->is_object()) return error = source + ": \"parameters\" must be an object of name: true/false", false;
    for (auto& [name, value] : it->items()) {
      if (!value.is_boolean()) return error = source + ": parameters." + name + " must be true or false", false;
      c.parameters.emplace_back(name, value.get<bool>());
    }
  }
  if (auto it = json.find("transitions"); it != json.end()) {
    if (!it->is_array()) return error = source + ": \"transitions\" must be an array", false;
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& t = (*it)[i];
      const std::string where = source + ": transitions[" + std::to_string(i) + "]";
      auto text = [&](const char* key) -> std::string {
        auto f = t.find(key);
        return f != t.end() && f->is_string() ? f->get<std::string>() : std::string();
      };
      if (!t.is_object()) return error = where + ": a transition must be an object", false;
      AnimatorTransition tr{text("from"), text("to"), text("when"), true};
      if (tr.from.empty()) tr.from = "*";
      if (tr.from != "*" && !c.FindState(tr.from)) return error = where + ": \"from\" names no state", false;
      if (!c.FindState(tr.to)) return error = where + ": \"to\" must name a state", false;
      bool declared = false;
      for (auto& [name, _] : c.parameters) declared |= name == tr.parameter;
      if (!declared) return error = where + ": \"when\" must name a declared parameter", false;
      if (auto is = t.find("is"); is != t.end()) {
        if (!is->is_boolean()) return error = where + ": \"is\" must be true or false", false;
        tr.value = is->get<bool>();
      }
      c.transitions.push_back(std::move(tr));
    }
  }
  out = std::move(c);
  return true;
}

}  // namespace engine
