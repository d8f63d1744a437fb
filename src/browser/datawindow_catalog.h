#pragma once
// The DataWindow objects of the loaded application: listed from the library directories the
// load reads anyway, each exported and read the first time it is shown. They are kept apart
// from the entry list, so the class tree, "Objects = N" and the Duplicate Objects List never
// count them.

#include <string>
#include <vector>

#include "datawindow/datawindow_model.h"
#include "platform/local_time.h"

namespace tavimor {

class TController;

struct DataWindowEntry {
  std::string Name;     // as the library spells it
  std::string Library;  // the library path as configured
  std::string Comment;
  DateTime Modified = 0;
  bool Read = false;  // exported and read (successfully or not) once
  bool Exported = false;
  std::string Source;
  DataWindowModel Model;
};

// Replaces the controller's DataWindows by those the last directory read listed, sorted by
// name, none read yet; forgets the users found for the previous ones.
void listDataWindows(TController& controller);

// The listed DataWindow of that name (letter case ignored), or null.
DataWindowEntry* findDataWindow(TController& controller, const std::string& name);

// The DataWindow of that name, exported and read on first use; null when none is listed. An
// export that fails has said why, and gives an entry that is read but not exported.
DataWindowEntry* OpenDataWindow(TController& controller, const std::string& name);

}  // namespace tavimor
