#pragma once
// The sorted name lists of the model. A list maps names to entities, stays sorted by name
// without regard to letter case (the one name order of names.h), and either rejects a
// name already present or keeps equal names side by side in the order they were added.
// OwnedNameList destroys its entities with itself; LinkNameList only references them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/names.h"

namespace tavimor {

enum class DuplicateNames { Rejected, Accepted };

// Adding n names costs about n log n however they come, with little memory traffic: names
// added are kept at the end in the order added, a hash table of positions finds a name, and
// the added names are put in name order (sorted among themselves and merged in after the
// equal names already in order) when the list is next read in order.
template <class T, class Holder, DuplicateNames Policy>
class SortedNameList {
  struct Item {
    std::string name;
    Holder object;
    std::size_t hash;  // nameHash(name)
  };

 public:
  // Iterates the entities (as T*) in name order.
  class iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = T*;
    iterator() = default;
    explicit iterator(typename std::vector<Item>::const_iterator it) : it_(it) {}
    T* operator*() const { return pointerOf(it_->object); }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const iterator& other) const { return it_ == other.it_; }
    const std::string& name() const { return it_->name; }

   private:
    typename std::vector<Item>::const_iterator it_;
  };

  SortedNameList() = default;
  SortedNameList(const SortedNameList&) = delete;
  SortedNameList& operator=(const SortedNameList&) = delete;

  // Adds the entity under name. Returns the stored entity, or nullptr when the list rejects
  // duplicates and holds the name already (an owned entity is then destroyed).
  T* add(std::string_view name, Holder object) {
    const std::size_t hash = nameHash(name);
    const bool known = firstOf(name, hash) != npos;
    if (Policy == DuplicateNames::Rejected && known) return nullptr;
    T* stored = pointerOf(object);
    items_.push_back(Item{std::string(name), std::move(object), hash});
    if (!known) index(items_.size() - 1);
    return stored;
  }

  // Adds the entity under its own Name.
  T* add(Holder object) {
    const std::string name = pointerOf(object)->Name;
    return add(name, std::move(object));
  }

  // The first entity of that name (letter case ignored), or nullptr.
  T* find(std::string_view name) const {
    const std::size_t i = firstOf(name, nameHash(name));
    return i == npos ? nullptr : pointerOf(items_[i].object);
  }
  bool contains(std::string_view name) const { return firstOf(name, nameHash(name)) != npos; }

  // Position of the first entity of that name in name order, or npos.
  std::size_t indexOf(std::string_view name) const {
    inOrder();
    return firstOf(name, nameHash(name));
  }

  // Every entity of that name, in the order added (overloads of a function).
  std::vector<T*> findAll(std::string_view name) const {
    std::vector<T*> found;
    for (std::size_t i = indexOf(name); i != npos && i < items_.size() && sameName(items_[i].name, name); ++i)
      found.push_back(pointerOf(items_[i].object));
    return found;
  }

  // Removes the entity (destroying it when owned); false when the list does not hold it.
  bool remove(const T* object) {
    auto pos = std::find_if(items_.begin(), items_.end(),
                            [object](const Item& item) { return pointerOf(item.object) == object; });
    if (pos == items_.end()) return false;
    if (static_cast<std::size_t>(pos - items_.begin()) < ordered_) --ordered_;
    items_.erase(pos);
    reindex();
    return true;
  }

  void clear() {
    items_.clear();
    ordered_ = 0;
    slots_.clear();
    slotsUsed_ = 0;
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(std::size_t i) const { return pointerOf(inOrder().at(i).object); }
  const std::string& nameAt(std::size_t i) const { return inOrder().at(i).name; }

  iterator begin() const { return iterator(inOrder().begin()); }
  iterator end() const { return iterator(inOrder().end()); }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  static T* pointerOf(const std::unique_ptr<T>& p) { return p.get(); }
  static T* pointerOf(T* p) { return p; }
  template <class Pointer>
  static T* pointerOf(const Pointer& p) {
    return p.get();
  }

  // The items in name order, equal names in the order added.
  const std::vector<Item>& inOrder() const {
    if (ordered_ < items_.size()) {
      auto byName = [](const Item& a, const Item& b) { return compareNames(a.name, b.name) < 0; };
      const auto placed = items_.begin() + static_cast<std::ptrdiff_t>(ordered_);
      std::stable_sort(placed, items_.end(), byName);
      std::inplace_merge(items_.begin(), placed, items_.end(), byName);
      ordered_ = items_.size();
      reindex();
    }
    return items_;
  }

  // The hash table: a slot holds the upper half of a name's hash and 1 + the position of the
  // first entity of that name, 0 when free; a name's slots follow each other from its hash's.
  std::size_t firstOf(std::string_view name, std::size_t hash) const {
    if (slots_.empty()) return npos;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
      const std::uint64_t slot = slots_[s];
      if (slot == 0) return npos;
      const std::size_t position = static_cast<std::uint32_t>(slot) - 1;
      if ((slot >> 32) == (static_cast<std::uint64_t>(hash) >> 32) && sameName(items_[position].name, name))
        return position;
    }
  }

  // Records `position` as the first entity of its name, the table kept at least half free.
  void index(std::size_t position) const {
    if (2 * (slotsUsed_ + 1) > slots_.size()) {
      const std::vector<std::uint64_t> old = std::move(slots_);
      slots_.assign(std::max<std::size_t>(16, 2 * old.size()), 0);
      slotsUsed_ = 0;
      for (std::uint64_t slot : old)
        if (slot != 0) place(static_cast<std::uint32_t>(slot) - 1);
    }
    place(position);
  }

  void place(std::size_t position) const {
    const std::size_t hash = items_[position].hash;
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = ((static_cast<std::uint64_t>(hash) >> 32) << 32) | (position + 1);
    ++slotsUsed_;
  }

  // Makes the table again after the positions have changed.
  void reindex() const {
    std::fill(slots_.begin(), slots_.end(), 0);
    slotsUsed_ = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      // Equal names follow each other in name order; among those added since, look it up.
      const bool first =
          i < ordered_ ? i == 0 || !sameName(items_[i - 1].name, item.name) : firstOf(item.name, item.hash) == npos;
      if (first) index(i);
    }
  }

  // The first ordered_ in name order, then those added since, in the order added.
  mutable std::vector<Item> items_;
  mutable std::size_t ordered_ = 0;
  mutable std::vector<std::uint64_t> slots_;
  mutable std::size_t slotsUsed_ = 0;
};

template <class T, DuplicateNames Policy>
using OwnedNameList = SortedNameList<T, std::unique_ptr<T>, Policy>;

template <class T, DuplicateNames Policy>
using LinkNameList = SortedNameList<T, T*, Policy>;

}  // namespace tavimor
