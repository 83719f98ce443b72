#include "ui/dialog_data.h"

#include <fmt/format.h>

#include "engine/json_fields.h"
#include "engine/log.h"

bool DialogPartData::IsLeft() const { return charaNameID && charaNameID->find("hero") != std::string::npos; }

void DialogData::AddPart(std::string textID) {
  DialogPartData part;
  part.textID = std::move(textID);
  parts.push_back(std::move(part));
}

void DialogData::AddPart() { AddPart(fmt::format("{}_{:02}", storyName, parts.size() + 1)); }

DialogData DialogData::FromJson(const engine::Json& json, const std::string& source) {
  DialogData d;
  if (!json.is_object()) {
    engine::Log::Error("{0}: a dialog must be an object.", source);
    return d;
  }
  engine::JsonFields fields(json, source);
  fields.String("storyName", d.storyName);
  const engine::Json* parts = fields.Find("parts");
  if (!parts) return d;
  if (!parts->is_array()) {
    fields.Refuse("parts", "a list of parts");
    return d;
  }
  for (size_t i = 0; i < parts->size(); ++i) {
    const std::string prefix = fmt::format("parts[{}].", i);
    const engine::Json& p = (*parts)[i];
    if (!p.is_object()) {
      engine::Log::Error("{0}: {1} must be an object.", source, fmt::format("parts[{}]", i));
      continue;
    }
    engine::JsonFields pf(p, source, prefix);
    DialogPartData part;
    pf.String("textID", part.textID);
    std::string name;
    if (pf.Find("charaNameID") && pf.String("charaNameID", name) && !name.empty()) part.charaNameID = name;
    pf.String("sound", part.sound);
    pf.String("portrait", part.portrait);
    if (part.textID.empty()) {
      engine::Log::Error("{0}: {1} has no textID and is left out.", source, fmt::format("parts[{}]", i));
      continue;
    }
    d.parts.push_back(std::move(part));
  }
  return d;
}
