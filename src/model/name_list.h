#pragma once
// The sorted name lists of the model. A list maps names to entities, stays sorted by name
// without regard to letter case (the one name order of names.h), and either rejects a
// name already present or keeps equal names side by side in the order they were added.
// OwnedNameList destroys its entities with itself; LinkNameList only references them.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/text/names.h"

namespace tavimor {

enum class DuplicateNames { Rejected, Accepted };

template <class T, class Holder, DuplicateNames Policy>
class SortedNameList {
  // A tree, so that adding n names costs n log n wherever they fall. Equal names, where
  // they are accepted, follow each other in the order added (a multimap puts a new one after
  // those already there).
  using Items = std::conditional_t<Policy == DuplicateNames::Rejected, std::map<std::string, Holder, NameLess>,
                                   std::multimap<std::string, Holder, NameLess>>;

 public:
  // Iterates the entities (as T*) in name order.
  class iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = T*;
    iterator() = default;
    explicit iterator(typename Items::const_iterator it) : it_(it) {}
    T* operator*() const { return pointerOf(it_->second); }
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
    const std::string& name() const { return it_->first; }

   private:
    typename Items::const_iterator it_;
  };

  SortedNameList() = default;
  SortedNameList(const SortedNameList&) = delete;
  SortedNameList& operator=(const SortedNameList&) = delete;

  // Adds the entity under name. Returns the stored entity, or nullptr when the list rejects
  // duplicates and holds the name already (an owned entity is then destroyed).
  T* add(std::string_view name, Holder object) {
    T* stored = pointerOf(object);
    if constexpr (Policy == DuplicateNames::Rejected) {
      // A name already there leaves `object` as it is, to be destroyed on return.
      if (!items_.try_emplace(std::string(name), std::move(object)).second) return nullptr;
    } else {
      items_.emplace(std::string(name), std::move(object));
    }
    positions_.clear();
    return stored;
  }

  // Adds the entity under its own Name.
  T* add(Holder object) {
    const std::string name = pointerOf(object)->Name;
    return add(name, std::move(object));
  }

  // The first entity of that name (letter case ignored), or nullptr.
  T* find(std::string_view name) const {
    auto it = first(name);
    return it == items_.end() ? nullptr : pointerOf(it->second);
  }
  bool contains(std::string_view name) const { return first(name) != items_.end(); }

  // Position of the first entity of that name, or npos (counted from the start).
  std::size_t indexOf(std::string_view name) const {
    auto it = first(name);
    return it == items_.end() ? npos : static_cast<std::size_t>(std::distance(items_.begin(), it));
  }

  // Every entity of that name, in the order added (overloads of a function).
  std::vector<T*> findAll(std::string_view name) const {
    std::vector<T*> found;
    auto [from, to] = items_.equal_range(name);
    for (; from != to; ++from) found.push_back(pointerOf(from->second));
    return found;
  }

  // Removes the entity (destroying it when owned); false when the list does not hold it.
  bool remove(const T* object) {
    auto pos = std::find_if(items_.begin(), items_.end(),
                            [object](const auto& item) { return pointerOf(item.second) == object; });
    if (pos == items_.end()) return false;
    items_.erase(pos);
    positions_.clear();
    return true;
  }

  void clear() {
    items_.clear();
    positions_.clear();
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(std::size_t i) const { return pointerOf(positions().at(i)->second); }
  const std::string& nameAt(std::size_t i) const { return positions().at(i)->first; }

  iterator begin() const { return iterator(items_.begin()); }
  iterator end() const { return iterator(items_.end()); }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  static T* pointerOf(const std::unique_ptr<T>& p) { return p.get(); }
  static T* pointerOf(T* p) { return p; }
  template <class Pointer>
  static T* pointerOf(const Pointer& p) {
    return p.get();
  }

  typename Items::const_iterator first(std::string_view name) const {
    auto it = items_.lower_bound(name);
    return it != items_.end() && compareNames(it->first, name) == 0 ? it : items_.end();
  }

  // The items in order, for access by position: made on the first such access after a change.
  const std::vector<typename Items::const_iterator>& positions() const {
    if (positions_.size() != items_.size()) {
      positions_.clear();
      positions_.reserve(items_.size());
      for (auto it = items_.begin(); it != items_.end(); ++it) positions_.push_back(it);
    }
    return positions_;
  }

  Items items_;
  mutable std::vector<typename Items::const_iterator> positions_;
};

template <class T, DuplicateNames Policy>
using OwnedNameList = SortedNameList<T, std::unique_ptr<T>, Policy>;

template <class T, DuplicateNames Policy>
using LinkNameList = SortedNameList<T, T*, Policy>;

}  // namespace tavimor
