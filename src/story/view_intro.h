#pragma once
// The intro's screen: the opening story page by page, then the choice of hero as its last page.
#include "ui/view.h"

class StorySequence;
class GenderChoice;

class ViewIntro : public View {
 public:
  StorySequence* sequence = nullptr;
  GenderChoice* genderChoice = nullptr;
};
