#pragma once
// The object manager: the owner of every entry object of the loaded application, in
// creation order (the globals object first). It is replaced at each load; destroying it
// destroys every entry object and, through them, every entity. There is no fixed limit on
// the number of entries.

#include <memory>
#include <vector>

#include "model/object_model.h"

namespace tavimor {

class TObjectManager {
 public:
  TObjectManager() = default;
  TObjectManager(const TObjectManager&) = delete;
  TObjectManager& operator=(const TObjectManager&) = delete;
  // Destroys the entry objects in creation order.
  ~TObjectManager();

  // A new, empty entry object that the manager owns.
  TpLibObject* NewLibObject();

  // A new "globals" pseudo-object (kind 23, parsed) that holds the application's global
  // variables, functions and structures.
  TpLibObject* newGlobalsObject();

  // New entities for the caller to put into an owning list of an object.
  std::unique_ptr<TpStructure> NewStructure() const;
  std::unique_ptr<TpControl> NewControl() const;
  std::unique_ptr<TpFunction> NewFunction() const;
  std::unique_ptr<TpEvent> NewEvent() const;
  std::unique_ptr<TpVariable> NewVariable() const;

  // Number of entry objects created so far.
  int count() const { return static_cast<int>(items_.size()); }
  // The entry object at 1-based position (1 = first created), or nullptr out of range.
  TpLibObject* item(int position) const;
  // All entry objects in creation order.
  const std::vector<std::unique_ptr<TpLibObject>>& items() const { return items_; }

 private:
  std::vector<std::unique_ptr<TpLibObject>> items_;
};

}  // namespace tavimor
