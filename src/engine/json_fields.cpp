#include "engine/json_fields.h"

#include <cmath>

#include "engine/log.h"

namespace engine {

bool JsonToInt(const Json& value, int min, int max, int& out) {
  // Compared as the JSON value's own type, so no conversion can overflow before the check.
  if (value.is_number_unsigned()) {
    const auto v = value.get<Json::number_unsigned_t>();
    if (max < 0 || v > static_cast<Json::number_unsigned_t>(max) || static_cast<long long>(v) < min) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_integer()) {
    const auto v = value.get<Json::number_integer_t>();
    if (v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (value.is_number_float()) {
    // 3.0 is a whole number as JSON writes it; 2.5, 1e20 and NaN are not ints.
    const double v = value.get<double>();
    if (!std::isfinite(v) || v != std::floor(v) || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
  }
  return false;
}

bool JsonToFloat(const Json& value, float min, float max, float& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  if (!std::isfinite(v) || v < min || v > max) return false;
  out = static_cast<float>(v);
  return true;
}

std::string IntExpectation(int min, int max) { return Log::Format("a whole number from {0} to {1}", min, max); }
std::string FloatExpectation(float min, float max) { return Log::Format("a number from {0} to {1}", min, max); }

JsonFields::JsonFields(const Json& record, std::string_view source, std::string prefix)
    : _record(record), _source(source), _prefix(std::move(prefix)) {}

const Json* JsonFields::Find(const char* key) const {
  if (!_record.is_object()) return nullptr;
  auto it = _record.find(key);
  return it == _record.end() || it->is_null() ? nullptr : &*it;
}

void JsonFields::Refuse(std::string_view key, std::string_view expected) {
  ++_errors;
  Log::Error("{0}: \"{1}{2}\" must be {3}; keeping its default.", _source, _prefix, key, expected);
}

bool JsonFields::Int(const char* key, int& out, int min, int max) {
  const Json* v = Find(key);
  if (!v) return false;
  if (JsonToInt(*v, min, max, out)) return true;
  Refuse(key, IntExpectation(min, max));
  return false;
}

bool JsonFields::Float(const char* key, float& out, float min, float max) {
  const Json* v = Find(key);
  if (!v) return false;
  if (JsonToFloat(*v, min, max, out)) return true;
  Refuse(key, FloatExpectation(min, max));
  return false;
}

bool JsonFields::Bool(const char* key, bool& out) {
  const Json* v = Find(key);
  if (!v) return false;
  if (v->is_boolean()) return out = v->get<bool>(), true;
  Refuse(key, "true or false");
  return false;
}

bool JsonFields::String(const char* key, std::string& out) {
  const Json* v = Find(key);
  if (!v) return false;
  if (v->is_string()) return out = v->get<std::string>(), true;
  Refuse(key, "a string");
  return false;
}

}  // namespace engine
