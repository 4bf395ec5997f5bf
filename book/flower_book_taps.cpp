// The flower book's taps and back key: opening the pages from the overview, turning pages,
// asking for an ad, replanting a kept flower, and the ways back.
#include <algorithm>
#include <string>

#include "book/flower_book.h"
#include "core/game.h"
#include "core/mainc.h"

namespace bp {

namespace {

bool tapped(const MainC& m, const char* button) {
  return m.g.scene.find(button).containsPoint(m.tapPoint());
}

void setBarsOrder(Scene& sc, int order) {
  sc.find("bar0").setOrder(order);
  sc.find("bar1").setOrder(order);
}

// Everything a page shows, and the page's dressing.
void clearPages(MainC& m) {
  Scene& sc = m.g.scene;
  sc.destroy("bt3");
  sc.destroy("bt5");
  sc.destroy("bt4");
  sc.destroy("flored");
  m.scalea = 0.64f;
  sc.destroyTag("plus");
  sc.destroy("dags");
}

void openPagesFromOverview(MainC& m) {
  const Content& c = m.content();
  Scene& sc = m.g.scene;
  sc.destroy("dags0");
  m.ustage = 1;
  m.sge0 = true;
  sc.destroy("bt3");
  sc.instantiate(c.bt3, "bt3");
  setBarsOrder(sc, 2);
  sc.destroyTag("sfs");
  sc.instantiate(c.dagall[2], "dags");
  m.florpage = 0;
  if (m.flors.empty()) {
    sc.instantiate(c.dagall[0], "dags0");
  } else {
    m.openbook();
    m.pricebutton();
    if (m.flors.size() > 1) {
      sc.destroy("bt2");
      sc.instantiate(c.bt2, "bt2");
    }
  }
  if (m.flors.size() <= 1) sc.destroy("bt2");
}

void backToOverview(MainC& m) {
  Scene& sc = m.g.scene;
  clearPages(m);
  sc.destroy("dags0");
  m.ustage = 0;
  m.sge0 = true;
  if (m.lockt == 0) sc.instantiate(m.content().dagall[0], "dags0");
  sc.destroy("bt2");
  m.bookoverview();
}

void watchAdForPrice(MainC& m) {
  if (m.g.ads.canShow(m.g.settings.adScene))
    m.g.ads.show(m.g.settings.adScene);
  else
    m.g.scene.instantiate(m.content().xgs);
}

// Pays the page's price and resumes the kept flower's battle at its level: the book's pot
// becomes the battle's pot, and the growth goes on from the kept stage and size.
void replant(MainC& m) {
  const int page = m.florpage - 1;
  const int q = m.flors[page][0];
  if (q < 0 || q > 12) return;  // a damaged record names no battle to resume
  Scene& sc = m.g.scene;
  const Content& c = m.content();

  m.score -= m.wp;
  m.scos -= m.wp;

  sc.destroy("dags");
  Obj pot = sc.find("flored");
  pot.setName("flor");
  pot.setPos(Vec3{0, -5, 0});
  sc.find("flor/nm5").setOrder(10);
  sc.instantiate(c.vsa, "vs00");

  const std::string flower = "flor/" + flowerStageName(m.fl);
  m.objs = sc.find(flower);
  m.objs.setScale({m.scalea, m.scalea});

  if (q < 12)
    m.wars(q + 1);
  else
    m.bigbattle();

  // A full-grown flower: the faces the battle shows from its last stage on.
  if (m.fl == 6) {
    sc.find("boss0/eye00").setOrder(-1);
    sc.find("boss0/eye01").setOrder(5);
    for (int i = 0; i < m.s; ++i) {
      std::string fig = "boys" + std::to_string(i);
      sc.find(fig + "/mou1").setOrder(5);
      sc.find(fig + "/mou0").setOrder(-1);
    }
  }

  sc.destroy("bt4");
  sc.destroy("bt2");
  sc.destroy("bt3");
  sc.find("flor").setColor({1, 1, 1, 1});
  float alpha = std::min(1.f, static_cast<float>(55 - m.levels) * 0.02f);
  sc.find(flower).setColor({1, 1, 1, alpha});
  sc.destroyTag("plus");

  if (m.score != 0)
    m.sge = true;
  else
    sc.instantiate(c.scores[0]).setPos(Vec2{0, 8.8f});

  m.flors.erase(m.flors.begin() + page);
  if (page < static_cast<int>(m.cues.size())) m.cues.erase(m.cues.begin() + page);
}

void pagesTap(MainC& m) {
  const Content& c = m.content();
  Scene& sc = m.g.scene;
  const int pages = static_cast<int>(m.flors.size());

  if (m.florpage <= 1 && tapped(m, "bt3")) {
    m.click();
    backToOverview(m);
    return;
  }
  // Without a page shown nothing else answers: every branch below reads the page's record.
  if (m.flors.empty() || m.florpage < 1 || m.florpage > pages) return;

  if (m.score >= m.wp && tapped(m, "bt4")) {
    m.click();
    replant(m);
  } else if (m.score < m.wp && tapped(m, "bt5")) {
    m.click();
    watchAdForPrice(m);
  } else if (m.florpage < pages && tapped(m, "bt2")) {
    m.click();
    m.florpage += 1;
    if (m.florpage == pages) sc.destroy("bt2");
    sc.destroy("bt3");
    sc.instantiate(c.bt3, "bt3");
    m.showpage();
  } else if (m.florpage >= 2 && tapped(m, "bt3")) {
    m.click();
    m.florpage -= 1;
    sc.destroy("bt2");
    sc.instantiate(c.bt2, "bt2");
    m.showpage();
  }
}

}  // namespace

void flowerBookTap(MainC& m) {
  if (m.ustage == 0) {
    if (tapped(m, "bt2")) {
      m.click();
      openPagesFromOverview(m);
    }
  } else {
    pagesTap(m);
  }
}

void flowerBookBack(MainC& m) {
  Scene& sc = m.g.scene;
  sc.destroy("bt2");
  sc.destroy("dags0");
  if (m.ustage != 0) {
    clearPages(m);
  } else {
    sc.destroyTag("sfs");
    setBarsOrder(sc, 2);
  }
  m.stage = code::kMenu;
  m.menuup();
  m.sge0 = true;
  m.putlocks(m.lockn);
}

}  // namespace bp
