#pragma once
// Who uses a DataWindow object: the classes whose controls (or which themselves) name it as
// their dataobject in a declaration, the script lines that assign it to a DataObject, and the
// DataWindows that nest it (a report object, a drop-down DataWindow column).

#include <string>
#include <string_view>
#include <vector>

#include "browser/application_search.h"
#include "browser/object_locator.h"

namespace tavimor {

class TController;
class TpRoot;

struct DataWindowUse {
  std::string DataWindow;  // the DataWindow used, as the user writes it
  std::string EntryName;   // the class, or the DataWindow that nests it
  bool ByDataWindow = false;
  std::string How;        // "dataobject", "assignment", "report", "dropdown"
  std::string Item;       // the --item locator in the class; in a DataWindow, the object's name
  ObjectLocator Locator;  // the Hierarchy pane's node of a class's use (hitItemLocator)
  int Line = 0;           // as the Script pane counts it for an assignment, else the source's line
  int Column = 0;         // in characters, from 1; 0 where unknown
  std::string Text;
  SearchHit Hit;  // a class's use as Find in Application finds it: opening it opens the hit
};

// The search that finds the DataObject lines of a class's source (a regular expression, letter
// case ignored).
inline constexpr const char* kDataObjectPattern = R"(dataobject\s*=\s*["'])";

// The DataWindow named by a DataObject hit's line ("dw_1.DataObject = 'd_x'"), or empty when the
// text after the match is not a quoted name or the match lies in a // comment.
std::string dataObjectNameOf(std::string_view line);

// The DataWindow object a control (or a class, such as a DataWindow user object) is declared
// with: the dataobject of its declaration, else of the control or class it inherits from;
// empty when none names one.
std::string declaredDataObject(const TpRoot* entity);

// The tool tip and status hint of such a control's node: "DataWindow object d_x"; empty
// when it names none.
std::string dataObjectHint(const TpRoot* entity);

// The uses of a class's source: one per DataObject line, with the entry name set.
void classDataWindowUses(std::string_view className, std::string_view source, std::vector<DataWindowUse>& uses);

// Every use of DataWindow `name`, letter case ignored, classes first in entry order, then the
// DataWindows. The first call exports every class and reads every DataWindow, inside the
// operation bracket; what it found is kept for the load when it ran to its end.
std::vector<DataWindowUse> DataWindowUsers(TController& controller, const std::string& name);

}  // namespace tavimor
