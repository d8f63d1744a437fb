#pragma once
// The object model of a loaded PowerBuilder application: one TpLibObject per library entry
// (plus the "globals" object), and under each the controls, events, functions, structures
// and variables its source declares. Entities are plain records: the parser fills them, the
// analyser and the inheritance resolution link them, the panes read them.
//
// Ownership: the object manager owns every TpLibObject; an object owns the entities of its
// lists. Parent, AncestorLink and Descendants are non-owning links.
//
// Every text is a plain string, kept whole: names of PowerBuilder 10 and later libraries run
// well past the 40 characters of older releases, and a cut name would merge two classes. An
// absent text is an empty string.

#include <cstdint>
#include <memory>
#include <string>

#include "model/kind_table.h"
#include "model/name_list.h"

namespace tavimor {

class TpObject;
class TpEvent;
class TpStructure;
class TpFunction;
class TpVariable;
class TpControl;
class TpLibObject;

class TpRoot {
 public:
  TpRoot() = default;
  TpRoot(const TpRoot&) = delete;
  TpRoot& operator=(const TpRoot&) = delete;
  virtual ~TpRoot() = default;

  std::string Name;
  // Entries: the ancestor class in lower case; the globals object "globals"; controls: the
  // type they derive from as written, or "ancestor`control" for an inherited control;
  // functions "function_object"; structures "structure".
  std::string AncestorName;
  TpRoot* AncestorLink = nullptr;  // ancestor entry, or the ancestor's control or event
  bool Inherited = false;          // AncestorLink has been set
  ObjectKind Kind = kKindUnknown;
  TpObject* Parent = nullptr;  // the object whose list holds this entity
  // Events: the script body; functions: the section text after the opening keywords;
  // structures: the section text after "type".
  std::string Text;
};

class TpEvent : public TpRoot {
 public:
  TpEvent() { Kind = kKindEventNew; }

  bool AncestorOnly = false;       // present only because an ancestor has it
  bool OverridesAncestor = false;  // the script does not begin with "call"
};

class TpStructure : public TpRoot {
 public:
  TpStructure() { Kind = kKindStructure; }

  std::string Scope;   // "global" or "instance"
  std::string Access;  // "public"
};

class TpFunction : public TpRoot {
 public:
  TpFunction() { Kind = kKindFunction; }

  std::string Scope;       // "global", "object", "global external", "local external"
  std::string Access;      // "public", "protected", "private"; "(public)" when global
  std::string ReturnType;  // "(none)" for a subroutine
  std::string Arguments;   // the prototype's text between the parentheses
};

class TpToken : public TpRoot {
 public:
  std::string DataType;  // the declared type of the name
};

class TpVariable : public TpToken {
 public:
  TpVariable() { Kind = kKindVariable; }

  std::string Access;        // "public", ..., or "(public)" / "(private)"
  std::string Scope;         // "global", "shared", "instance"
  std::string InitialValue;  // text after "=", tabs turned into spaces
  bool IsConstant = false;
  bool ProtectedRead = false;
  bool ProtectedWrite = false;
  bool PrivateRead = false;
  bool PrivateWrite = false;
};

using EventList = OwnedNameList<TpEvent, DuplicateNames::Rejected>;
using ControlList = OwnedNameList<TpControl, DuplicateNames::Rejected>;
using FunctionList = OwnedNameList<TpFunction, DuplicateNames::Accepted>;  // overloads share a name
using StructureList = OwnedNameList<TpStructure, DuplicateNames::Rejected>;
using VariableList = OwnedNameList<TpVariable, DuplicateNames::Rejected>;
using DescendantList = LinkNameList<TpLibObject, DuplicateNames::Rejected>;

class TpObject : public TpRoot {
 public:
  ~TpObject() override;

  std::string Declaration;  // the type block's lines after its first line
  EventList Events;
};

class TpControl : public TpObject {};

class TpLibObject : public TpObject {
 public:
  ~TpLibObject() override;

  int LibraryIndex = 0;  // 1-based position of the entry's library in the library list
  bool Parsed = false;   // the whole source has been parsed
  bool AncestryResolved = false;
  double Modified = 0;  // time stamp, days
  std::int32_t EntrySize = 0;
  std::int32_t SourceSize = 0;
  std::int32_t EntryType = 0;
  std::string Comment;
  ControlList Controls;
  FunctionList Functions;
  StructureList Structures;
  VariableList Variables;
  DescendantList Descendants;  // entries whose ancestor is this entry (non-owning)

  // Destroys what a full parse recorded (members, Declaration, Text, Parsed and
  // AncestryResolved), keeping the entry's identity, library information, AncestorName and
  // hierarchy links, so that the entry can be parsed again from a clean slate.
  void clearParsedContent();
};

}  // namespace tavimor
