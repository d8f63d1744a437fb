#pragma once
// One element of the controller's entry list: an entry record while the load is reading
// and exporting (owned by the library access), then the model object that replaces it
// (owned by the object manager).

#include <string>

namespace tavimor {

struct TLibEntryInfo;
class TpLibObject;

struct EntryRef {
  std::string Name;
  TLibEntryInfo* Info = nullptr;
  TpLibObject* Object = nullptr;
};

}  // namespace tavimor
