#include "content/content.h"

namespace bp {

Content::Content() {
  eyes.fill(kNoPicture);
  mouths.fill(kNoPicture);
  images.fill(kNoPicture);
  images01.fill(kNoPicture);
  fls.fill(kNoPicture);
  // Figures first: the other screens' templates use the figure pictures.
  addFigureContent(*this);
  addSceneContent(*this);
  addMenuContent(*this);
  addOpeningContent(*this);
  addBattleContent(*this);
  addResultsContent(*this);
  addBookContent(*this);
  addGardenContent(*this);
  addPaintAhead(*this);
}

}  // namespace bp
