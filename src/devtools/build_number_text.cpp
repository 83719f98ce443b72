#include "devtools/build_number_text.h"

#include "engine/node.h"
#include "engine/ui/text.h"

void BuildNumberText::Start() {
  if (!text) text = GetNode()->GetComponent<engine::ui::Text>();
  if (text && !versionFile.empty()) text->SetText(versionFile);
}
