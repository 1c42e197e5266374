#pragma once
// Decoded content kept while it shows: the pictures a front end has made into textures and the
// samples of the clips it has played. Nothing is decoded up front: the renderer asks the cache for
// a picture when a scene draws it and stores it there when it had to decode it; the mixer does the
// same with a clip when it first sounds.
//
//   auto& cache = plat::ContentCache::shared();
//   auto* pic = cache.find<Picture>(this, name, scene);       // null: not decoded yet
//   if (!pic) pic = cache.put(this, name, decode(name), bytes, scene);
//
// Every entry remembers the scenes that used it; once none of them is loaded, and the entry was
// not used in this frame or the one before, it is released. The cache holds at most budget() bytes:
// storing beyond that drops the least recently used entries, never one used in this frame (so a
// frame that shows more than the budget goes over it, until the next entry is stored).
//
// Frames are the engine's: an entry used twice in one engine frame (two draws) was used in that
// frame. The owner of an entry (the renderer or mixer that made it) drops its entries when it goes,
// before the device they belong to.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace plat {

class ContentCache {
 public:
  static constexpr size_t kDefaultBudget = size_t{64} << 20;
  // The cache the front end uses (emptied, budget back to the default, by Statics::resetAll()).
  static ContentCache& shared();

  ContentCache() = default;
  ~ContentCache();
  ContentCache(const ContentCache&) = delete;
  ContentCache& operator=(const ContentCache&) = delete;

  void setBudget(size_t bytes);
  size_t budget() const { return budget_; }
  size_t bytes() const { return bytes_; }
  size_t size() const { return entries_.size(); }
  // How many entries were stored (each one a decoding) and released since the start.
  int64_t stored() const { return stored_; }
  int64_t released() const { return released_; }
  // The names of what it holds (of every owner), sorted.
  std::vector<std::string> names() const;

  // The entry of `owner` under `name`, marked as used now by scene `scene` (a scene handle; 0 for
  // the scene kept across loads or none: then only the budget lets it go); null when there is
  // none. An entry that holds nothing (a picture whose file is missing) is found with `found` set
  // and gives null.
  template <class T>
  T* find(const void* owner, const std::string& name, int scene, bool* found = nullptr) {
    return static_cast<T*>(lookup(owner, name, scene, typeid(T), found));
  }
  // Stores what was decoded (may be null: nothing to show, and nothing to try again) as `bytes`
  // bytes; gives it back. To make room, the least recently used entries not used in this frame go.
  template <class T>
  T* put(const void* owner, const std::string& name, std::shared_ptr<T> value, size_t bytes, int scene) {
    T* raw = value.get();
    store(owner, name, std::shared_ptr<void>(std::move(value)), typeid(T), bytes, scene);
    return raw;
  }
  // Drops every entry of `owner`.
  void dropOwner(const void* owner);
  // Drops every entry not used in this frame or the one before; gives their names, sorted.
  std::vector<std::string> releaseUnused();
  // Brings the cache to the current frame: releases what the unloaded scenes left. The renderer
  // and the mixer call it each frame, so that a scene that draws or plays nothing still lets go of
  // what the last one left.
  void tick();
  void clear();

 private:
  using Key = std::pair<const void*, std::string>;  // owner, name
  struct Entry {
    std::shared_ptr<void> value;
    const std::type_info* type = nullptr;
    size_t bytes = 0;
    std::vector<int> scenes;  // the scenes that used it
    int64_t frame = 0;        // the last frame it was used in
    uint64_t order = 0;       // when it was last used (for least recently used)
  };
  using Entries = std::map<Key, Entry>;
  void* lookup(const void* owner, const std::string& name, int scene, const std::type_info& t, bool* found);
  void store(const void* owner, const std::string& name, std::shared_ptr<void> value, const std::type_info& t,
             size_t bytes, int scene);
  void use(Entry& e, int scene);
  void sync();
  void fitBudget();
  Entries::iterator erase(Entries::iterator it);

  Entries entries_;
  size_t budget_ = kDefaultBudget;
  size_t bytes_ = 0;
  int64_t stored_ = 0, released_ = 0;
  int64_t frame_ = 0;
  uint64_t order_ = 0;
  const void* engine_ = nullptr;  // the engine and frame the cache last saw
  int64_t engineFrame_ = -1;
};

}  // namespace plat
