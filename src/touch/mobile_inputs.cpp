#include "touch/mobile_inputs.h"

#include <algorithm>

#include "base/static_state.h"
#include "engine/node.h"
#include "persistence/options.h"

void MobileInputs::Refresh() {
  const bool pad = Options().Controls() == Options::OPTIONS_CONTROLS_PAD;
  if (padControlsRoot) padControlsRoot->SetActive(pad);
  if (touchControlsRoot) touchControlsRoot->SetActive(!pad);
}

void MobileInputs::RefreshAll() {
  // By copy: a refresh may enable or disable instances.
  const std::vector<MobileInputs*> all = mobileInputCpnts;
  for (MobileInputs* m : all) m->Refresh();
}

void MobileInputs::OnEnable() {
  if (std::find(mobileInputCpnts.begin(), mobileInputCpnts.end(), this) == mobileInputCpnts.end())
    mobileInputCpnts.push_back(this);
  Refresh();
}

void MobileInputs::OnDisable() { std::erase(mobileInputCpnts, this); }

// Reset with the rest of the process-wide state (base/static_state.h).
static const base::StaticState::Registration kMobileInputs{"MobileInputs", base::StaticState::GAME,
                                                           [] { MobileInputs::ResetStatics(); }};
