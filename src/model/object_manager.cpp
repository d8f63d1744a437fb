#include "model/object_manager.h"

namespace tavimor {

TObjectManager::~TObjectManager() {
  for (auto& object : items_) object.reset();
}

TpLibObject* TObjectManager::NewLibObject() {
  items_.push_back(std::make_unique<TpLibObject>());
  return items_.back().get();
}

TpLibObject* TObjectManager::newGlobalsObject() {
  TpLibObject* globals = NewLibObject();
  globals->Name = "globals";
  globals->AncestorName = "globals";
  globals->Kind = kKindGlobals;
  globals->Parsed = true;
  return globals;
}

std::unique_ptr<TpStructure> TObjectManager::NewStructure() const { return std::make_unique<TpStructure>(); }
std::unique_ptr<TpControl> TObjectManager::NewControl() const { return std::make_unique<TpControl>(); }
std::unique_ptr<TpFunction> TObjectManager::NewFunction() const { return std::make_unique<TpFunction>(); }
std::unique_ptr<TpEvent> TObjectManager::NewEvent() const { return std::make_unique<TpEvent>(); }
std::unique_ptr<TpVariable> TObjectManager::NewVariable() const { return std::make_unique<TpVariable>(); }

TpLibObject* TObjectManager::item(int position) const {
  if (position < 1 || position > count()) return nullptr;
  return items_[static_cast<std::size_t>(position - 1)].get();
}

}  // namespace tavimor
