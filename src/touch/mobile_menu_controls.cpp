#include "touch/mobile_menu_controls.h"

#include "engine/audio/audio_source.h"
#include "engine/node.h"
#include "engine/ui/rect_transform.h"
#include "persistence/options.h"
#include "ui/menu_button.h"

void MobileMenuControls::OnEnable() {
  if (padButton) _padToken = padButton->onClick.Subscribe([this] { OnPadButton(); });
  if (touchButton) _touchToken = touchButton->onClick.Subscribe([this] { OnTouchButton(); });
  RefreshUI();
}

void MobileMenuControls::OnDisable() {
  if (padButton) padButton->onClick.Unsubscribe(_padToken);
  if (touchButton) touchButton->onClick.Unsubscribe(_touchToken);
}

void MobileMenuControls::OnPadButton() { Choose(Options::OPTIONS_CONTROLS_PAD); }
void MobileMenuControls::OnTouchButton() { Choose(Options::OPTIONS_CONTROLS_TOUCH); }

void MobileMenuControls::Choose(int controls) {
  if (selectionSound) {
    if (!_source) _source = GetNode()->AddComponent<engine::AudioSource>();
    _source->SetClip(selectionSound);
    _source->Play();
  }
  Options().SetControls(controls);
  RefreshUI();
}

void MobileMenuControls::RefreshUI() {
  const bool pad = Options().Controls() == Options::OPTIONS_CONTROLS_PAD;
  Zuvo::MenuButton* chosen = pad ? padButton : touchButton;
  Zuvo::MenuButton* other = pad ? touchButton : padButton;
  if (selector && chosen) {
    // Laid out by the canvas: the marker takes the chosen button's place among its siblings.
    auto* marker = selector->GetComponent<engine::ui::RectTransform>();
    auto* target = chosen->GetNode()->GetComponent<engine::ui::RectTransform>();
    if (marker && target) {
      marker->SetAnchors(target->AnchorMin(), target->AnchorMax());
      marker->SetAnchoredPosition(target->AnchoredPosition());
    } else {
      selector->SetWorldPosition(chosen->GetNode()->WorldPosition());
    }
  }
  if (chosen) chosen->GetNode()->SetLocalScale({initialScale, initialScale, initialScale});
  if (other) other->GetNode()->SetLocalScale({scaleUnset * initialScale, scaleUnset * initialScale, initialScale});
}
