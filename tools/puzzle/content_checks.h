#pragma once
// The rules a level record and the shared content files must follow, beyond the picture's own
// puzzle: level names, the registry, the monsters and their art, the chest rewards, the level
// titles and the drop tables. Each check writes one line per problem to the log.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "lint_problems.h"
#include "puzzle/int2.h"

namespace puzzle_tool {

// The grid sizes the level screen frames, width by height.
bool IsFramedSize(puzzle::Int2 size);

// The size a story level's name starts with ("20x15_inn" is 20 wide and 15 high); none for
// quests and for names without a size.
std::optional<puzzle::Int2> SizeInName(const std::string& name);

// Lower snake case; a story name starts with a framed size and "_", a quest name is quest_01
// to quest_20.
void CheckLevelName(const std::string& name, const std::string& where, ProblemLog& log);

// A story level's picture has the size its name says; a quest's any framed size. Sizes the
// game does not frame are reported by the picture check, not again here.
void CheckPictureSize(const std::string& name, puzzle::Int2 size, const std::string& picture, ProblemLog& log);

// The monster templates the levels use, (template, is a boss) -> the first record using it, so
// that each template's art is checked once however many levels it fights in.
using TemplateUses = std::map<std::pair<std::string, bool>, std::string>;

// The opponents or the chest of one level record (content.json, named `where`); adds the
// record's templates to `uses`.
void CheckLevelRecord(const nlohmann::ordered_json& record, const std::string& where, TemplateUses& uses,
                      ProblemLog& log);

// Each template's art folder: CONTENT_DIR/Art/Monsters/<id>/ with idle_0, idle_1, hit and attack,
// or for a boss CONTENT_DIR/Art/Bosses/<id>/ with projectile and blast as well.
void CheckTemplateArt(const std::string& contentDir, const TemplateUses& uses, ProblemLog& log);

// Every level folder is listed in descriptionRegistry.json and every listed name has a folder.
void CheckRegistry(const std::string& contentDir, const std::vector<std::string>& levels, ProblemLog& log);

// Every level's title: its lower-case name is a term of Localization/english.json.
void CheckLevelTerms(const std::string& contentDir, const std::vector<std::string>& levels, ProblemLog& log);

// DropRates.json: one entry per biome, each with a positive weight, never AdditionalHeart.
void CheckDropRates(const std::string& contentDir, ProblemLog& log);

}  // namespace puzzle_tool
