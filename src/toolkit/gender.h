#pragma once
// The hero chosen at the intro, stored in the save as its integer value.
enum class Gender {
  None = 0,   // no hero chosen yet: the game has never been started
  Man = 1,    // the boy hero
  Woman = 2,  // the girl hero
};
