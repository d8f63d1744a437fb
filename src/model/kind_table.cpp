#include "model/kind_table.h"

namespace tavimor {
namespace {

// Indexed by ObjectKind. The order is fixed ("multilineedit" stands before "menu").
constexpr KindInfo kKinds[kKindCount] = {
    {"unknown", "UNKNOWN"},               // 0
    {"application", "APP"},               // 1
    {"cplusplus", "UO"},                  // 2
    {"checkbox", "CBX"},                  // 3
    {"commandbutton", "CB"},              // 4
    {"connection", "UO"},                 // 5
    {"contextinformation", "UO"},         // 6
    {"contextkeyword", "UO"},             // 7
    {"datastore", "UO"},                  // 8
    {"datawindow", "DW"},                 // 9
    {"datawindowcontrol", "DW"},          // 10
    {"dropdownlistbox", "DDLB"},          // 11
    {"dropdownpicturelistbox", "DDPLB"},  // 12
    {"dynamicdescriptionarea", "UO"},     // 13
    {"dynamicstagingarea", "UO"},         // 14
    {"editmask", "EM"},                   // 15
    {"error", "UO"},                      // 16
    {"eventancestor", "SCRANC"},          // 17
    {"eventextend", "SCREXT"},            // 18
    {"eventnew", "SCRNEW"},               // 19
    {"eventoverride", "SCRANO"},          // 20
    {"funca", "FUNCA"},                   // 21
    {"function", "FUNC"},                 // 22
    {"globals", "GLOBALS"},               // 23
    {"graph", "GRAPH"},                   // 24
    {"groupbox", "GBX"},                  // 25
    {"hscrollbar", "HSB"},                // 26
    {"inet", "UO"},                       // 27
    {"internetresult", "UO"},             // 28
    {"line", "LINE"},                     // 29
    {"listbox", "LBX"},                   // 30
    {"listview", "LV"},                   // 31
    {"multilineedit", "MLE"},             // 32
    {"menu", "MENU"},                     // 33
    {"menucascade", "MENU"},              // 34
    {"mailsession", "UO"},                // 35
    {"message", "UO"},                    // 36
    {"nonvisualobject", "UO"},            // 37
    {"omcontrol", "UO"},                  // 38
    {"olecontrol", "UO"},                 // 39
    {"oleobject", "UO"},                  // 40
    {"olestorage", "UO"},                 // 41
    {"olestream", "UO"},                  // 42
    {"oval", "OVAL"},                     // 43
    {"picture", "P"},                     // 44
    {"picturebutton", "PB"},              // 45
    {"picturelistbox", "PLB"},            // 46
    {"pipeline", "PIPE"},                 // 47
    {"profiling", "UO"},                  // 48
    {"project", "PROJ"},                  // 49
    {"query", "QUERY"},                   // 50
    {"radiobutton", "RB"},                // 51
    {"rectangle", "RECT"},                // 52
    {"roundrectangle", "RRECT"},          // 53
    {"richtextedit", "RTE"},              // 54
    {"service", "UO"},                    // 55
    {"singlelineedit", "SLE"},            // 56
    {"statictext", "ST"},                 // 57
    {"structure", "STRUC"},               // 58
    {"tab", "TAB"},                       // 59
    {"timing", "UO"},                     // 60
    {"tracetree", "UO"},                  // 61
    {"transaction", "UO"},                // 62
    {"transport", "UO"},                  // 63
    {"treeview", "TV"},                   // 64
    {"userobject", "UO"},                 // 65
    {"variable", "UNKNOWN"},              // 66
    {"vscrollbar", "VSB"},                // 67
    {"window", "WIN"},                    // 68
};

}  // namespace

const KindInfo& kindInfo(ObjectKind kind) { return kind < kKindCount ? kKinds[kind] : kKinds[kKindUnknown]; }

ObjectKind SystemClassKind(std::string_view name) {
  for (int code = 0; code < kKindCount; ++code)
    if (name == kKinds[code].keyword) return static_cast<ObjectKind>(code);
  return kKindUnknown;
}

ObjectKind kindOfEntryType(int entryType) {
  switch (entryType) {
    case 0: return kKindApplication;
    case 1: return kKindDatawindow;
    case 2: return kKindFunction;
    case 3: return kKindMenu;
    case 5: return kKindStructure;
    case 6: return kKindUserobject;
    case 7: return kKindWindow;
    default: return kKindUnknown;
  }
}

}  // namespace tavimor
