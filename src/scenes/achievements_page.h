#pragma once
// The achievements' screens: the toast over every screen and the "Achievements" page. The
// global scene builds both once; any scene opens the page with OpenAchievementsPage.
class AchievementToast;
class AchievementsView;

namespace engine {
class Node;
}
namespace Zuvo {
class INode;
}

namespace scenes {

// Builds the hidden page under `root`, a node outside any canvas (the page brings its own,
// drawn above the screens and below the fade).
AchievementsView* BuildAchievementsPage(engine::Node* root);
// Builds the toast's canvas under `root`, a node outside any canvas.
AchievementToast* BuildAchievementToast(engine::Node* root);
// Opens the page built by the global scene. The focus is taken from `returnTo` (a title menu's
// view, say) and given back when the page closes; null when nothing should get it back.
// Nothing happens (one error in the log) when there is no page.
AchievementsView* OpenAchievementsPage(Zuvo::INode* returnTo);

}  // namespace scenes
