/*
 * Keeps decoded values in a map keyed by owner and name, and lets them go by two rules: their
 * scenes are gone (sync), or the byte budget is exceeded (fitBudget). lookup and store run sync
 * first, so frame_ is current before use stamps an entry with it. Removals go through erase, which
 * keeps bytes_ and released_ in step with the table.
 */
#include "platform/media/content_cache.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/statics.h"

namespace plat {

namespace {
const bool g_resets = Statics::add([] {
  ContentCache::shared().clear();
  ContentCache::shared().setBudget(ContentCache::kDefaultBudget);
});
}  // namespace

ContentCache& ContentCache::shared() {
  (void)g_resets;
  static ContentCache cache;
  return cache;
}

ContentCache::~ContentCache() { clear(); }

void ContentCache::setBudget(size_t bytes) {
  budget_ = bytes;
  fitBudget();
}

ContentCache::Entries::iterator ContentCache::erase(Entries::iterator it) {
  bytes_ -= it->second.bytes;
  ++released_;
  // Out of the table before its value goes: a value's release may not find itself half gone.
  std::shared_ptr<void> value = std::move(it->second.value);
  it = entries_.erase(it);
  value.reset();
  return it;
}

void ContentCache::clear() {
  for (auto it = entries_.begin(); it != entries_.end();) it = erase(it);
}

void ContentCache::sync() {
  // Without an engine frame_ stands still, so entries stored meanwhile count as used in this frame
  // and the budget cannot drop them.
  if (!Engine::exists()) return;
  Engine& e = Engine::current();
  if (&e == engine_ && e.frameCount() == engineFrame_) return;
  engine_ = &e;
  engineFrame_ = e.frameCount();
  // The cache counts frames itself, one per change seen, so the stamps stay in order even when
  // another engine with a lower frame count takes over.
  ++frame_;
  // What the scenes that are gone used, unless the scenes loaded now used it too.
  std::vector<int> loaded;
  for (int i = 0; i < e.sceneCount(); ++i)
    if (Scene* s = e.sceneAt(i)) loaded.push_back(s->handle());
  for (auto it = entries_.begin(); it != entries_.end();) {
    const Entry& en = it->second;
    bool shown = en.scenes.empty() || std::any_of(en.scenes.begin(), en.scenes.end(), [&](int s) {
                   return std::find(loaded.begin(), loaded.end(), s) != loaded.end();
                 });
    // With frame_ at 10, an entry last used in 9 stays and one from 8 goes.
    if (!shown && en.frame < frame_ - 1)
      it = erase(it);
    else
      ++it;
  }
}

void ContentCache::tick() { sync(); }

void ContentCache::use(Entry& e, int scene) {
  e.frame = frame_;
  e.order = ++order_;
  if (scene != 0 && std::find(e.scenes.begin(), e.scenes.end(), scene) == e.scenes.end()) e.scenes.push_back(scene);
}

void* ContentCache::lookup(const void* owner, const std::string& name, int scene, const std::type_info& t, bool* found) {
  sync();
  auto it = entries_.find(Key{owner, name});
  if (found) *found = it != entries_.end() && *it->second.type == t;
  if (it == entries_.end() || *it->second.type != t) return nullptr;
  use(it->second, scene);
  return it->second.value.get();
}

void ContentCache::store(const void* owner, const std::string& name, std::shared_ptr<void> value, const std::type_info& t,
                         size_t bytes, int scene) {
  sync();
  Key key{owner, name};
  if (auto it = entries_.find(key); it != entries_.end()) erase(it);
  Entry& e = entries_[key];
  e.value = std::move(value);
  e.type = &t;
  e.bytes = bytes;
  bytes_ += bytes;
  ++stored_;
  // The stamp has to come before the budget check: fitBudget passes over entries of the current
  // frame, so it cannot drop the one just stored.
  use(e, scene);
  fitBudget();
}

void ContentCache::fitBudget() {
  while (bytes_ > budget_) {
    auto oldest = entries_.end();
    // Entries of zero bytes are passed over, since dropping them frees nothing. With a budget of
    // 100 and idle entries of 60 and 50, storing 30 makes 140; if the 60 is the older, it goes and
    // 80 remain.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.frame != frame_ && it->second.bytes > 0 && (oldest == entries_.end() || it->second.order < oldest->second.order))
        oldest = it;
    if (oldest == entries_.end()) return;  // all in use this frame
    erase(oldest);
  }
}

void ContentCache::dropOwner(const void* owner) {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = it->first.first == owner ? erase(it) : std::next(it);
}

std::vector<std::string> ContentCache::names() const {
  std::vector<std::string> out;
  for (const auto& [key, e] : entries_) out.push_back(key.second);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> ContentCache::releaseUnused() {
  sync();
  std::vector<std::string> names;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.frame < frame_ - 1) {
      names.push_back(it->first.second);
      it = erase(it);
    } else {
      ++it;
    }
  }
  std::sort(names.begin(), names.end());
  // Two owners can hold the same name, so it may be listed twice until here.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace plat
