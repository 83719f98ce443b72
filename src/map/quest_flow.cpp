#include "map/quest_flow.h"

#include "core/quest_reward.h"

namespace QuestFlow {

MapStep OnUseLevel(const WaypointData& w) {
  if (w.IsQuest()) return MapStep::To(MapInnerState::QuestIntro);
  if (w.dialog && !w.dialog->Empty()) return MapStep::To(MapInnerState::LevelIntroDialog);
  return MapStep::StartLevel();
}

MapStep OnDialogEnded(MapInnerState state, QuestStateModel& model) {
  switch (state) {
    case MapInnerState::QuestIntro:
      if (!model.currentQuest || model.IsAlreadyDone) {
        model.Reset(nullptr, false);
        return MapStep::To(MapInnerState::Navigation);
      }
      return MapStep::To(MapInnerState::QuestPopup);
    case MapInnerState::QuestOutro: model.Reset(nullptr, false); return MapStep::To(MapInnerState::Navigation);
    case MapInnerState::LevelIntroDialog: return MapStep::StartLevel();
    default: return MapStep::To(MapInnerState::Navigation);
  }
}

const WaypointDialog* GiverDialog(MapInnerState state, const QuestStateModel& model) {
  const Quest* quest = model.currentQuest;
  if (!quest) return nullptr;
  if (state == MapInnerState::QuestIntro) return model.IsAlreadyDone ? &quest->done : &quest->intro;
  if (state == MapInnerState::QuestOutro) return model.hasFailed ? &quest->fail : &quest->outro;
  return nullptr;
}

bool PayOnReturn(QuestStateModel& model, Save& save) { return QuestReward::Pay(model, save); }

MapInnerState FirstStateOnReturn(const QuestStateModel& model) {
  return model.currentQuest ? MapInnerState::QuestOutro : MapInnerState::Navigation;
}

}  // namespace QuestFlow
