#include "model/kind_table.h"

#include <algorithm>
#include <iterator>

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

// Sorted by keyword, so a lookup is a binary search.
constexpr ObjectKind kPicture = 44, kEditMask = 15, kHScroll = 26, kVScroll = 67, kMle = 32, kStatic = 57,
                     kOleControl = 39, kNonVisual = 37, kDataStore = 8, kTab = 59, kTreeView = 64, kListView = 31,
                     kDropDown = 11, kCommandButton = 4, kCheckBox = 3, kTraceTree = 61, kError = 16, kProfiling = 48,
                     kTransaction = 62, kInet = 27;

constexpr LaterBuiltInClass kLaterClasses[] = {
    {"adoresultset", kNonVisual},
    {"animation", kPicture},
    {"arraybounds", kNonVisual},
    {"batchdataobjects", kNonVisual},
    {"classdefinition", kNonVisual},
    {"classdefinitionobject", kNonVisual},
    {"coderobject", kNonVisual},
    {"compressorobject", kNonVisual},
    {"connectioninfo", kKindStructure},
    {"corbacurrent", kNonVisual},
    {"corbaobject", kNonVisual},
    {"corbasystemexception", kError},
    {"corbaunion", kNonVisual},
    {"corbauserexception", kError},
    {"crypterobject", kNonVisual},
    {"datawindowchild", kDataStore},
    {"datepicker", kEditMask},
    {"dividebyzeroerror", kError},
    {"dotnetassembly", kNonVisual},
    {"dotnetobject", kNonVisual},
    {"dragobject", kKindUserobject},
    {"dwobject", kDataStore},
    {"dwruntimeerror", kError},
    {"ejbconnection", kNonVisual},
    {"ejbtransaction", kNonVisual},
    {"enumerationdefinition", kNonVisual},
    {"enumerationitemdefinition", kNonVisual},
    {"environment", kNonVisual},
    {"errorlogging", kNonVisual},
    {"exception", kError},
    {"extobject", kNonVisual},
    {"extractorobject", kNonVisual},
    {"graphicobject", kKindUserobject},
    {"graxis", kNonVisual},
    {"grdispattr", kNonVisual},
    {"hprogressbar", kHScroll},
    {"htrackbar", kHScroll},
    {"httpclient", kInet},
    {"inkedit", kMle},
    {"inkpicture", kPicture},
    {"jsongenerator", kNonVisual},
    {"jsonpackage", kNonVisual},
    {"jsonparser", kNonVisual},
    {"listviewitem", kListView},
    {"mailfiledescription", kKindStructure},
    {"mailmessage", kKindStructure},
    {"mailrecipient", kKindStructure},
    {"mdiclient", kKindWindow},
    {"mimemessage", kNonVisual},
    {"mlsync", kNonVisual},
    {"mlsynchronization", kNonVisual},
    {"monthcalendar", kEditMask},
    {"nullobjecterror", kError},
    {"oauthclient", kInet},
    {"oauthrequest", kNonVisual},
    {"olecustomcontrol", kOleControl},
    {"oletxnobject", kNonVisual},
    {"omcustomcontrol", kOleControl},
    {"omembeddedcontrol", kOleControl},
    {"omobject", kNonVisual},
    {"omstorage", kNonVisual},
    {"omstream", kNonVisual},
    {"pbdom_attribute", kNonVisual},
    {"pbdom_builder", kNonVisual},
    {"pbdom_cdata", kNonVisual},
    {"pbdom_characterdata", kNonVisual},
    {"pbdom_comment", kNonVisual},
    {"pbdom_doctype", kNonVisual},
    {"pbdom_document", kNonVisual},
    {"pbdom_element", kNonVisual},
    {"pbdom_entityreference", kNonVisual},
    {"pbdom_exception", kError},
    {"pbdom_object", kNonVisual},
    {"pbdom_processinginstruction", kNonVisual},
    {"pbdom_text", kNonVisual},
    {"pdfattachment", kNonVisual},
    {"pdfdocextractor", kNonVisual},
    {"pdfdocproperties", kNonVisual},
    {"pdfdocument", kNonVisual},
    {"pdffont", kNonVisual},
    {"pdfimage", kNonVisual},
    {"pdfimportcontent", kNonVisual},
    {"pdfmultilinetext", kNonVisual},
    {"pdfpage", kNonVisual},
    {"pdfrichtext", kNonVisual},
    {"pdfsecurity", kNonVisual},
    {"pdftext", kNonVisual},
    {"picturehyperlink", kPicture},
    {"powerobject", kNonVisual},
    {"profilecall", kProfiling},
    {"profileclass", kProfiling},
    {"profileline", kProfiling},
    {"profileroutine", kProfiling},
    {"resourceresponse", kNonVisual},
    {"restclient", kInet},
    {"ribbonapplicationbuttonitem", kCommandButton},
    {"ribbonapplicationmenu", kKindMenu},
    {"ribbonbar", kKindMenu},
    {"ribboncategoryitem", kTab},
    {"ribboncheckboxitem", kCheckBox},
    {"ribboncomboboxitem", kDropDown},
    {"ribbongroupitem", kKindMenu},
    {"ribbonlargebuttonitem", kCommandButton},
    {"ribbonmenu", kKindMenu},
    {"ribbonmenuitem", kKindMenu},
    {"ribbonpanelitem", kKindMenu},
    {"ribbonsmallbuttonitem", kCommandButton},
    {"ribbontabbuttonitem", kCommandButton},
    {"runtimeerror", kError},
    {"scriptdefinition", kNonVisual},
    {"simpletypedefinition", kNonVisual},
    {"smtpclient", kInet},
    {"soapconnection", kNonVisual},
    {"soapexception", kError},
    {"sslcallback", kNonVisual},
    {"sslserviceprovider", kNonVisual},
    {"statichyperlink", kStatic},
    {"syncparm", kNonVisual},
    {"tabbedbar", kTab},
    {"tabbedbaritem", kTab},
    {"throwable", kError},
    {"tokenrequest", kNonVisual},
    {"tokenresponse", kNonVisual},
    {"traceactivitynode", kTraceTree},
    {"tracebeginend", kTraceTree},
    {"traceerror", kTraceTree},
    {"traceesql", kTraceTree},
    {"tracefile", kTraceTree},
    {"tracegarbagecollect", kTraceTree},
    {"traceline", kTraceTree},
    {"traceobject", kTraceTree},
    {"traceroutine", kTraceTree},
    {"tracetreeerror", kTraceTree},
    {"tracetreeesql", kTraceTree},
    {"tracetreegarbagecollect", kTraceTree},
    {"tracetreeline", kTraceTree},
    {"tracetreenode", kTraceTree},
    {"tracetreeobject", kTraceTree},
    {"tracetreeroutine", kTraceTree},
    {"tracetreeuser", kTraceTree},
    {"traceuser", kTraceTree},
    {"transactionserver", kTransaction},
    {"treeviewitem", kTreeView},
    {"typedefinition", kNonVisual},
    {"variablecardinalitydefinition", kNonVisual},
    {"variabledefinition", kNonVisual},
    {"vprogressbar", kVScroll},
    {"vtrackbar", kVScroll},
    {"webbrowser", kOleControl},
    {"websocketclient", kInet},
    {"windowobject", kKindUserobject},
    {"wsconnection", kNonVisual},
};

}  // namespace

const KindInfo& kindInfo(ObjectKind kind) { return kind < kKindCount ? kKinds[kind] : kKinds[kKindUnknown]; }

std::span<const LaterBuiltInClass> laterBuiltInClasses() { return kLaterClasses; }

ObjectKind SystemClassKind(std::string_view name) {
  for (int code = 0; code < kKindCount; ++code)
    if (name == kKinds[code].keyword) return static_cast<ObjectKind>(code);
  const auto* later =
      std::lower_bound(std::begin(kLaterClasses), std::end(kLaterClasses), name,
                       [](const LaterBuiltInClass& row, std::string_view key) { return row.keyword < key; });
  if (later != std::end(kLaterClasses) && later->keyword == name) return later->family;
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
