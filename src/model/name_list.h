#pragma once
// The sorted name lists of the model. A list maps names to entities, stays sorted by name
// without regard to letter case (the one name order of names.h), and either rejects a
// name already present or keeps equal names side by side in the order they were added.
// OwnedNameList destroys its entities with itself; LinkNameList only references them.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/names.h"

namespace tavimor {

enum class DuplicateNames { Rejected, Accepted };

template <class T, class Holder, DuplicateNames Policy>
class SortedNameList {
 public:
  struct Item {
    std::string name;
    Holder object;
  };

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
    auto pos = std::upper_bound(items_.begin(), items_.end(), name,
                                [](std::string_view n, const Item& item) { return compareNames(n, item.name) < 0; });
    if (Policy == DuplicateNames::Rejected && pos != items_.begin() && compareNames((pos - 1)->name, name) == 0)
      return nullptr;
    T* stored = pointerOf(object);
    items_.insert(pos, Item{std::string(name), std::move(object)});
    return stored;
  }

  // Adds the entity under its own Name.
  T* add(Holder object) {
    const std::string name = pointerOf(object)->Name;
    return add(name, std::move(object));
  }

  // The first entity of that name (letter case ignored), or nullptr.
  T* find(std::string_view name) const {
    std::size_t i = indexOf(name);
    return i == npos ? nullptr : pointerOf(items_[i].object);
  }
  bool contains(std::string_view name) const { return indexOf(name) != npos; }

  // Position of the first entity of that name, or npos.
  std::size_t indexOf(std::string_view name) const {
    auto pos = std::lower_bound(items_.begin(), items_.end(), name,
                                [](const Item& item, std::string_view n) { return compareNames(item.name, n) < 0; });
    if (pos == items_.end() || compareNames(pos->name, name) != 0) return npos;
    return static_cast<std::size_t>(pos - items_.begin());
  }

  // Every entity of that name, in the order added (overloads of a function).
  std::vector<T*> findAll(std::string_view name) const {
    std::vector<T*> found;
    for (std::size_t i = indexOf(name); i != npos && i < items_.size() && compareNames(items_[i].name, name) == 0; ++i)
      found.push_back(pointerOf(items_[i].object));
    return found;
  }

  // Removes the entity (destroying it when owned); false when the list does not hold it.
  bool remove(const T* object) {
    auto pos = std::find_if(items_.begin(), items_.end(),
                            [object](const Item& item) { return pointerOf(item.object) == object; });
    if (pos == items_.end()) return false;
    items_.erase(pos);
    return true;
  }

  void clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(std::size_t i) const { return pointerOf(items_.at(i).object); }
  const std::string& nameAt(std::size_t i) const { return items_.at(i).name; }

  iterator begin() const { return iterator(items_.begin()); }
  iterator end() const { return iterator(items_.end()); }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  static T* pointerOf(const std::unique_ptr<T>& p) { return p.get(); }
  static T* pointerOf(T* p) { return p; }

  std::vector<Item> items_;
};

template <class T, DuplicateNames Policy>
using OwnedNameList = SortedNameList<T, std::unique_ptr<T>, Policy>;

template <class T, DuplicateNames Policy>
using LinkNameList = SortedNameList<T, T*, Policy>;

}  // namespace tavimor
