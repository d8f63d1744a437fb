#pragma once
// Navigation through a loaded application: the selected class and the panes that show it,
// the selected item's script with its Ancestor/Descendent history, and the recent classes.
// The panes are reached through the UI host and asked for again after every pump.

#include <string>
#include <string_view>

#include "platform/command_names.h"

namespace tavimor {

class TController;
class TpLibObject;
class TpRoot;

// The command names of the history: the Options menu item, the pane pop-up item and the
// tool button of each direction.
inline constexpr const char* kAncestorCommands[] = {command::Ancestor1, command::Ancestor2, command::tbAncestorBtn};
inline constexpr const char* kDescendentCommands[] = {command::Descendent1, command::Descendent2,
                                                      command::tbDescendentBtn};

// The most recent classes kept in RecentClasses and the File menu.
constexpr size_t kMaxRecentClasses = 9;

// Selects the class (by its whole name): completes it with what it inherits,
// refills the Functions, Variables, Hierarchy and Script panes and the Object Information
// window, and clears the history. A name without an entry (a word picked by Jump to Class)
// shows the globals and keeps the current class; an empty name empties every pane and the
// three status cells.
void SelectClass(TController& controller, const std::string& name);

// Shows the item's script; the item's class (for the globals, the item itself) enters the
// recent classes. With startHistory the Ancestor/Descendent history starts at the item.
void SelectScript(TController& controller, TpRoot* object, bool startHistory);

// The model object of the entry of that name (letter case ignored), or null.
TpLibObject* FindClassObject(const TController& controller, std::string_view name);

// With an object: records it at the deepest history entry (entry 0 after a clear); Ancestor
// is enabled when it is inherited, Descendent disabled. With none: clears the history and
// disables both.
void BeginHistory(TController& controller, TpRoot* object);

enum class HistoryDirection { Ancestor, Descendent };

// Shows the ancestor's (or, back down, the descendant's) script of the entry shown, reusing
// the recorded entries; only a step beyond the deepest entry extends the history.
void StepAncestry(TController& controller, HistoryDirection direction);

// Shows the entry's name and library in status cells 1 and 2 and returns that library; a
// name without an entry shows nothing and returns the application library.
std::string ShowLibraryOf(TController& controller, std::string_view name);

// Moves the name to the head of the recent classes (at most nine, newest first) and rebuilds
// the menu, unless it is at the head already.
void AddRecentClass(TController& controller, const std::string& name);

// Selects the current class again, so that the panes follow a changed display setting.
void ReselectClass(TController& controller);

}  // namespace tavimor
