#pragma once
// What the controller asks of the browser panes. The UI host hands out the panes that exist
// (any may be absent); pumping messages can close a pane, so a caller asks the host again
// after every pump and never keeps a pane across one.

namespace tavimor {

class TpLibObject;
class TpRoot;
struct ObjectLocator;

class FunctionsPaneView {
 public:
  virtual ~FunctionsPaneView() = default;
  // Shows the functions of the class (and, as the settings say, of its ancestors); none empties.
  virtual void ShowFunctions(TpLibObject* object) = 0;
};

class VariablesPaneView {
 public:
  virtual ~VariablesPaneView() = default;
  virtual void ShowVariables(TpLibObject* object) = 0;
};

class HierarchyPaneView {
 public:
  virtual ~HierarchyPaneView() = default;
  // The class with its events, functions, structures and controls; none empties the tree.
  virtual void ShowHierarchy(TpLibObject* object) = 0;
  // Selects the node the locator names (showing its script); false when there is none.
  virtual bool SelectHierarchyItem(const ObjectLocator& locator) = 0;
};

class ScriptPaneView {
 public:
  virtual ~ScriptPaneView() = default;
  // The declaration and script of the model object; none empties the pane.
  virtual void ShowScript(TpRoot* object) = 0;
  // Puts the caret on line `line` as the pane counts it (the pane adds its RowOffset) at
  // `column` (from 0) and selects `length` characters from there.
  virtual void selectScriptText(int line, int column, int length) {}
};

}  // namespace tavimor
