/*
 * Wraps scene lookups in Seen handles, whose bool test decides what counts as there.
 */
#include "bot/view.h"

namespace bp::bot {

Seen View::find(std::string_view path) const {
  return Seen(g_.scene.find(path));
}

Seen View::shown(std::string_view path) const {
  Seen s = find(path);
  // An undrawn object comes back empty, just like a missing one.
  return s.drawn() ? s : Seen();
}

std::vector<Seen> View::tagged(std::string_view tag) const {
  std::vector<Obj> objs;
  g_.scene.findTag(tag, objs);
  std::vector<Seen> out;
  for (Obj o : objs)
    if (Seen s(o); s) out.push_back(s);
  return out;
}

}  // namespace bp::bot
