/*
 * Checks the decisions that lead from a level waypoint through a quest giver's lines into the
 * level, and from a finished quest level back to walking the map. QuestFlow answers with a step or
 * a state, which the tests feed into the MapInnerStates machine, while one QuestStateModel carries
 * the quest and its outcome from call to call. On a return the reward is paid first, then the
 * giver speaks, and the end of that dialog clears the quest from the model. The last test stands
 * apart: it turns a waypoint's dialog into DialogData for either hero.
 */
#include "map/quest_flow.h"
#include "core/quest_reward.h"

#include <gtest/gtest.h>

#include <string>

#include "map/map_dialog.h"
#include "persistence/save.h"

namespace {

// The parts are added without a text id, and the tests expect ids numbered from the story name:
// the first intro line is quest_02_intro_01. The lines for a quest already done or failed do not
// come from the two stories set here but show up as pnj_ texts.
Quest MakeQuest(ItemID item, int gold) {
  Quest q;
  q.condition = Quest::Condition::Perfect;
  q.rewardItem = item;
  q.rewardGold = gold;
  q.characterName = "chara_farmer_hobb";
  q.intro.storyName = "quest_02_intro";
  q.intro.AddPart();
  q.intro.AddPart();
  q.outro.storyName = "quest_02_outro";
  q.outro.AddPart();
  q.SetSharedDialogs();
  return q;
}

WaypointData LevelWaypoint() {
  WaypointData w;
  w.typeID = WaypointTypeID::Level;
  w.levelName = "5x5_coin";
  return w;
}

// Drives the map's inner machine as the map does: each step either starts the level or is a
// request applied on the next frame.
struct Map {
  MapInnerStates states;
  bool levelStarted = false;
  Map() {
    states.Reset(MapInnerState::Navigation);
    states.Apply();
  }
  void Go(MapStep step) {
    if (step.startLevel)
      levelStarted = true;
    else
      states.Request(step.state);
    // Applied at once, so Current() already shows the new state when Go returns. After a step that
    // starts the level no request was made, and the state stays as it was.
    states.Apply();
  }
};

}  // namespace

TEST(QuestFlow, UsingALevelLeadsToTheGiverTheIntroDialogOrTheLevel) {
  WaypointData plain = LevelWaypoint();
  EXPECT_EQ(QuestFlow::OnUseLevel(plain), MapStep::StartLevel());
  WaypointData withDialog = LevelWaypoint();
  withDialog.dialog = WaypointDialog{};
  EXPECT_EQ(QuestFlow::OnUseLevel(withDialog), MapStep::StartLevel()) << "an empty dialog is no dialog";
  withDialog.dialog->AddPart("dlg_5x5_coin_01");
  EXPECT_EQ(QuestFlow::OnUseLevel(withDialog), MapStep::To(MapInnerState::LevelIntroDialog));
  // The copy keeps its dialog part, so both a quest and a level dialog are present and the test
  // shows which of them wins.
  WaypointData quest = withDialog;
  quest.quest = MakeQuest(ItemID::Heart, 25);
  EXPECT_EQ(QuestFlow::OnUseLevel(quest), MapStep::To(MapInnerState::QuestIntro)) << "a giver speaks, not the level";

  Map map;
  map.Go(QuestFlow::OnUseLevel(withDialog));
  EXPECT_EQ(map.states.Current(), MapInnerState::LevelIntroDialog);
  // A model that was never given a quest: the end of a level's own intro must start the level
  // without one.
  QuestStateModel none;
  map.Go(QuestFlow::OnDialogEnded(map.states.Current(), none));
  EXPECT_TRUE(map.levelStarted);
}

TEST(QuestFlow, AnOfferedQuestGoesFromTheGiverToThePopupAndADoneOneBackToWalking) {
  const Quest quest = MakeQuest(ItemID::Heart, 25);
  for (bool done : {false, true}) {
    SCOPED_TRACE(done ? "already done" : "new");
    QuestStateModel model;
    // The model keeps the address of the quest, as the comparison with &quest below shows, so the
    // quest has to outlive the model.
    model.Reset(&quest, done);
    Map map;
    map.Go(MapStep::To(MapInnerState::QuestIntro));
    const WaypointDialog* lines = QuestFlow::GiverDialog(map.states.Current(), model);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->parts.front().textID, done ? "pnj_intro_already_done" : "quest_02_intro_01");
    map.Go(QuestFlow::OnDialogEnded(map.states.Current(), model));
    EXPECT_FALSE(map.levelStarted);
    EXPECT_EQ(map.states.Current(), done ? MapInnerState::Navigation : MapInnerState::QuestPopup);
    EXPECT_EQ(model.currentQuest, done ? nullptr : &quest) << "the done quest is over; the offer keeps it";
  }
  // The giver's state without a quest has no lines to show, and ending it leads back to walking
  // instead of to the popup.
  QuestStateModel empty;
  EXPECT_EQ(QuestFlow::GiverDialog(MapInnerState::QuestIntro, empty), nullptr);
  EXPECT_EQ(QuestFlow::OnDialogEnded(MapInnerState::QuestIntro, empty), MapStep::To(MapInnerState::Navigation));
}

TEST(QuestFlow, ComingBackFromAQuestLevelPaysAWonQuestOnlyThenTheGiverSpeaksAndTheQuestEnds) {
  struct Case {
    const char* name;
    ItemID item;
    int gold;
    bool failed;
    int goldAfter;
    int hearts;
    const char* line;
  };
  // Each case starts with 10 gold: a win adds 25 and a heart, giving 35 and 1, while a failure
  // leaves 10 and 0. The last case still counts as paid although its reward changes nothing.
  const Case cases[] = {
      {"won", ItemID::Heart, 25, false, 35, 1, "quest_02_outro_01"},
      {"failed", ItemID::Heart, 25, true, 10, 0, "pnj_outro_fail"},
      {"won, no item, no gold", ItemID::None, 0, false, 10, 0, "quest_02_outro_01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quest quest = MakeQuest(c.item, c.gold);
    QuestStateModel model;
    model.Reset(&quest, false);
    model.hasFailed = c.failed;
    Save save;
    save.SetGold(10);
    EXPECT_EQ(QuestFlow::PayOnReturn(model, save), !c.failed);
    EXPECT_EQ(save.Gold(), c.goldAfter);
    EXPECT_EQ(save.CountReward(ItemID::Heart), c.hearts);
    // Hearts are the one item these cases can win, so equal sizes prove that ItemID::None leaves
    // no entry in the list.
    EXPECT_EQ(save.GetRewardList().size(), static_cast<size_t>(c.hearts));

    MapInnerStates states;
    states.Reset(QuestFlow::FirstStateOnReturn(model));
    states.Apply();
    EXPECT_EQ(states.Current(), MapInnerState::QuestOutro);
    EXPECT_EQ(QuestFlow::GiverDialog(states.Current(), model)->parts.front().textID, c.line);
    // Taking only the state is enough here, since the end of an outro leads to Navigation and does
    // not start a level.
    states.Request(QuestFlow::OnDialogEnded(states.Current(), model).state);
    states.Apply();
    EXPECT_EQ(states.Current(), MapInnerState::Navigation);
    EXPECT_EQ(model.currentQuest, nullptr);
  }
}

TEST(QuestFlow, RewardsAddUpAcrossQuestsAndGoldStopsAtItsCap) {
  // 50000 and two rewards of 60000 would come to 170000, so the total has to end at MAX_GOLD.
  const Quest quest = MakeQuest(ItemID::Ice, 60000);
  QuestStateModel model;
  model.Reset(&quest, false);
  Save save;
  save.SetGold(50000);
  QuestFlow::PayOnReturn(model, save);
  // Resetting the model offers the quest afresh. Payment is remembered in the model, so a second
  // reward needs this call.
  model.Reset(&quest, false);  // won again, a second time round
  QuestFlow::PayOnReturn(model, save);
  EXPECT_EQ(save.Gold(), Save::MAX_GOLD);
  EXPECT_EQ(save.CountReward(ItemID::Ice), 2) << "the same item won twice is held twice";
  QuestStateModel none;
  EXPECT_FALSE(QuestFlow::PayOnReturn(none, save));
  EXPECT_EQ(QuestFlow::FirstStateOnReturn(none), MapInnerState::Navigation);
}

// The level pays a won quest at the win; back on the map nothing is paid a second time.
TEST(QuestFlow, AQuestPaidAtTheWinIsNotPaidAgainOnTheMap) {
  const Quest quest = MakeQuest(ItemID::Heart, 25);
  QuestStateModel model;
  model.Reset(&quest, false);
  Save save;
  save.SetGold(10);
  EXPECT_TRUE(QuestReward::Pay(model, save));
  EXPECT_FALSE(QuestFlow::PayOnReturn(model, save));
  EXPECT_EQ(save.Gold(), 35);
  EXPECT_EQ(save.CountReward(ItemID::Heart), 1);
  // Being paid does not end the quest: the model still holds it, and the outro is still due.
  EXPECT_EQ(QuestFlow::FirstStateOnReturn(model), MapInnerState::QuestOutro);  // the giver still speaks
}

TEST(MapDialog, TheHerosLinesShowTheChosenHeroAndOthersKeepTheirOwnPicture) {
  WaypointDialog d;
  d.storyName = "dlg_5x5_coin";
  d.parts.push_back({"dlg_5x5_coin_01", "chara_granny_wren", "", ""});
  d.parts.push_back({"dlg_5x5_coin_02", "chara_hero", "", ""});
  // Same speaker as the next part but without a picture of its own, so this one takes the portrait
  // of the chosen hero, while the next keeps hero_cloaked for either gender.
  d.parts.push_back({"dlg_5x5_coin_03", "chara_hero", "", "Art/Story/hero_cloaked"});
  d.parts.push_back({"dlg_5x5_coin_04", "", "", ""});
  const DialogData girl = ToDialogData(d, Gender::Woman);
  ASSERT_EQ(girl.parts.size(), 4u);
  EXPECT_EQ(girl.storyName, "dlg_5x5_coin");
  EXPECT_EQ(girl.parts[0].portrait, "");
  EXPECT_FALSE(girl.parts[0].IsLeft());
  EXPECT_EQ(girl.parts[1].portrait, "Art/Story/hero_girl");
  EXPECT_TRUE(girl.parts[1].IsLeft());
  EXPECT_EQ(girl.parts[2].portrait, "Art/Story/hero_cloaked");
  // An empty speaker name becomes an absent one, not an empty string.
  EXPECT_FALSE(girl.parts[3].charaNameID.has_value());
  EXPECT_EQ(ToDialogData(d, Gender::Man).parts[1].portrait, "Art/Story/hero_boy");
  // The name plate: the heroine for the girl, the hero for the boy, others their own.
  EXPECT_EQ(girl.parts[1].charaNameID, "chara_hero_girl");
  EXPECT_EQ(ToDialogData(d, Gender::Man).parts[1].charaNameID, "chara_hero");
  EXPECT_EQ(girl.parts[0].charaNameID, "chara_granny_wren");
}
