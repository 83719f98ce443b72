#pragma once
// Reading fields of a JSON record that comes from outside the program (content, the save).
// Every number is range-checked into the type of its field before any conversion, so 1e20 in
// an int field or a fraction where a count belongs is refused instead of truncated or
// overflowed. A refused or mistyped field is one logged error naming the file and the field,
// and the field keeps its value (its default); nothing throws.
#include <string>
#include <string_view>

#include "engine/resources.h"

namespace engine {

// A JSON number into an int field: whole and within [min, max]. False, `out` unchanged, otherwise.
bool JsonToInt(const Json& value, int min, int max, int& out);
// A JSON number into a float field: finite and within [min, max]. False, `out` unchanged, otherwise.
bool JsonToFloat(const Json& value, float min, float max, float& out);
// What a field of that range must be, for error texts: "a whole number from 0 to 99999".
std::string IntExpectation(int min, int max);
std::string FloatExpectation(float min, float max);

class JsonFields {
 public:
  // `record` need not be an object (then every field is absent). `prefix` names the record
  // inside its file in the errors ("levels[2]."); empty for the top level.
  JsonFields(const Json& record, std::string_view source, std::string prefix = "");

  // Each returns true when the field was present, of the right shape, and stored. An absent
  // or null field is false without a word; a wrong one is false with one error.
  bool Int(const char* key, int& out, int min, int max);
  bool Float(const char* key, float& out, float min, float max);
  bool Bool(const char* key, bool& out);
  bool String(const char* key, std::string& out);

  // Logs "<source>: "<prefix><key>" must be <expected>; keeping its default." once.
  void Refuse(std::string_view key, std::string_view expected);
  // The field, or null when absent or null.
  const Json* Find(const char* key) const;
  int Errors() const { return _errors; }

 private:
  const Json& _record;
  std::string _source;
  std::string _prefix;
  int _errors = 0;
};

}  // namespace engine
