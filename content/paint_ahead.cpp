// What each screen leads to, for a window to paint ahead of need: a screen's first picture (its
// backdrop or board) leads to the rest of that screen, which shows up as it plays (digits,
// faces, talks), and to the screens one tap or one intro away. The lists go most needed first.
// A picture missing here is painted when first shown, as it always could be.
#include <initializer_list>

#include "content/content.h"

namespace bp {

namespace {

using List = std::vector<Picture>;

List join(std::initializer_list<List> lists) {
  List out;
  for (const List& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

template <size_t N>
List arrayOf(const std::array<Picture, N>& a) {
  return List(a.begin(), a.end());
}

template <size_t N>
std::vector<Template> templates(const std::array<Template, N>& a) {
  return std::vector<Template>(a.begin(), a.end());
}

Picture first(const Template& t) {
  const List l = picturesOf(t);
  return l.empty() ? kNoPicture : l.front();
}

}  // namespace

void addPaintAhead(Content& c) {
  Pictures& p = c.pictures;
  const List figures = join({arrayOf(c.images), arrayOf(c.images01), arrayOf(c.eyes),
                             arrayOf(c.mouths), List{c.talkMark}});
  const List digits =
      join({picturesOf(templates(c.scores)), picturesOf(templates(c.scns)),
            picturesOf(templates(c.scpls)), picturesOf(std::vector<Template>{c.nja, c.njan})});
  const List backdrop = picturesOf(c.initialScene);
  const List opening = picturesOf({c.opens, c.bty, c.bfy, c.bal3, c.cracks[7], c.bal2});
  const List menu = join({picturesOf({c.menus, c.ptn0, c.gate, c.locks, c.xgs}),
                          picturesOf(templates(c.trs)), digits});
  const List versus = picturesOf({c.vsb, c.vsa});
  // What the versus intro shows behind its banner: the battle's boss and meadow.
  const List battleScene = picturesOf({c.buy, c.dagall[5], c.dagall[6], c.dagall[7], c.dagall[8]});
  const List list = picturesOf({c.listboy, c.lists, c.dagall[4], c.bvy, c.bal2, c.locks});
  const List bookIndex = join({picturesOf({c.bt2, c.dagall[0]}), picturesOf(templates(c.sfl))});
  const List bookPage = picturesOf({c.bt3, c.btn4, c.btn5, c.dagall[2], c.florx[0]});
  const List garden =
      join({picturesOf({c.garden0, c.mys, c.bey, c.xgs}), picturesOf(templates(c.gz)),
            picturesOf(templates(c.treasure)), picturesOf(c.flrs)});
  const List battle = join(
      {picturesOf({c.buy, c.bal1, c.bal2, c.bal4, c.bey, c.florx[0], c.florx[1], c.dagall[5],
                   c.dagall[6], c.dagall[7], c.dagall[8], c.dagall[1], c.dagall[2], c.btn, c.xgs}),
       digits});
  const List results = join({picturesOf({c.bby, c.bsy, c.bcy, c.bdy, c.btp, c.dagall[3], c.bvy}),
                             picturesOf(c.speecha), picturesOf(c.speechb), picturesOf(c.cash)});

  p.leadsTo(first(c.opens), join({opening, figures, backdrop, menu}));
  p.leadsTo(first(c.menus),
            join({menu, backdrop, versus, battleScene, list, bookIndex, garden, figures}));
  p.leadsTo(first(c.listboy), join({list, versus, battleScene, figures, menu}));
  p.leadsTo(first(c.bt2), join({bookIndex, bookPage, menu}));
  p.leadsTo(first(c.bt3), join({bookPage, bookIndex, versus, battleScene, menu}));
  p.leadsTo(first(c.vsb), join({versus, battle, figures}));
  p.leadsTo(first(c.buy), join({battle, figures, results}));
  p.leadsTo(first(c.bsy), join({results, figures, menu, backdrop}));
  p.leadsTo(first(c.dagall[3]), join({results, figures, menu, backdrop}));
  p.leadsTo(first(c.garden0), join({garden, figures, menu}));

  // A battle's flower: its page's title leads to the first stages, each stage to the next.
  constexpr int kStages = 7;
  const List titles = picturesOf(c.vsb);  // the ribbon, then the page titles 1 … 13
  for (size_t page = 1; page < titles.size(); ++page) {
    const size_t k = kStages * (page - 1);
    if (k + 1 < c.fls.size()) p.leadsTo(titles[page], {c.fls[k], c.fls[k + 1]});
  }
  for (size_t k = 0; k + 1 < c.fls.size(); ++k)
    if ((k + 1) % kStages != 0) p.leadsTo(c.fls[k], {c.fls[k + 1]});
}

}  // namespace bp
