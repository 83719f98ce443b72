// nonoquest-balance: the headless balance run. A model player plays every level of the map
// against its monsters, timers and items, many seeded tries each, and the report shows how
// hard each level is against the curve of its neighbours.
#include <CLI/CLI.hpp>
#include <iostream>

#include "balance_run.h"
#include "engine/log.h"

#ifndef NONOQUEST_CONTENT_DIR
#define NONOQUEST_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
  CLI::App app{"Plays every level with a model player and reports win rates and times against the curve."};
  balance::BalanceOptions options;
  options.contentDir = NONOQUEST_CONTENT_DIR;
  std::vector<std::string> bag;
  bool noItems = false;
  app.add_option("CONTENT_DIR", options.contentDir, "The content folder")->capture_default_str();
  app.add_option("--tries", options.tries, "Tries per level, each with its own seed")
      ->check(CLI::Range(1, 100000))
      ->capture_default_str();
  app.add_option("--seed", options.seed, "The run's seed; the same seed gives the same report")->capture_default_str();
  app.add_option("--out", options.outDir, "Folder for balance.md, balance.csv and balance.png");
  app.add_option("--pace", options.profile.pace,
                 "Time factor of the model player (1: the average player's target times, 1.7: struggling)")
      ->check(CLI::Range(0.1, 10.0))
      ->capture_default_str();
  app.add_option("--mistakes", options.profile.mistakes,
                 "Factor on the average player's wrong fills (0.5, 1, 1.5, 2, 2.5 per level by size)")
      ->check(CLI::Range(0.0, 20.0))
      ->capture_default_str();
  app.add_flag("--no-items", noItems, "The model player never uses an item");
  app.add_option("--bag", bag, "Items carried into every level: HeartHalf, Heart, Ice, Fire, Thunder (up to 5)")
      ->delimiter(',');
  app.add_option("--level", options.only, "Only these levels")->delimiter(',');
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  options.profile.useItems = !noItems;
  for (const std::string& name : bag) {
    const std::optional<ItemID> id = ItemFromName(name);
    if (!id || *id == ItemID::None || *id == ItemID::AdditionalHeart || options.profile.bag.size() >= 5) {
      std::cerr << "--bag: \"" << name << "\" is not an item a level uses, or the bag is full\n";
      return 2;
    }
    options.profile.bag.push_back(*id);
  }
  // The readers report content problems through the game's log; here they go to stderr as well.
  engine::Log::SetConsoleEnabled(true);
  return balance::RunBalanceCommand(options, std::cout, std::cerr);
}
