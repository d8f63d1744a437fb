#pragma once
// A hand-built object model for the tests of what the Variables and Functions panes list:
// classes with their ancestors, variables and functions, in a controller whose entries are
// sorted as after a load (the globals object among them).

#include <string>

#include "browser/entry_lookup.h"
#include "support/parser_fixture.h"

namespace tavimor::testing {

struct ClassFamily : ParserFixture {
  ClassFamily() { controller.Entries.push_back({"globals", nullptr, globals}); }

  // A window class (entry type 7) under its ancestor.
  TpLibObject& addClass(const std::string& name, const std::string& ancestor) {
    TpLibObject& object = newEntry(name, 7);
    object.AncestorName = ancestor;
    object.Parsed = true;
    controller.Entries.push_back({name, nullptr, &object});
    sortEntries(controller.Entries);
    return object;
  }

  TpVariable& addVariable(TpLibObject& owner, const std::string& scope, const std::string& access,
                          const std::string& type, const std::string& name) {
    auto variable = controller.ObjectManager->NewVariable();
    variable->Name = name;
    variable->Parent = &owner;
    variable->Scope = scope;
    variable->Access = access;
    variable->DataType = type;
    return *owner.Variables.add(std::move(variable));
  }

  TpFunction& addFunction(TpLibObject& owner, const std::string& name, const std::string& arguments = "") {
    auto function = controller.ObjectManager->NewFunction();
    function->Name = name;
    function->Parent = &owner;
    function->Arguments = arguments;
    return *owner.Functions.add(std::move(function));
  }
};

}  // namespace tavimor::testing
